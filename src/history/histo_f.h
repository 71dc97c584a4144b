#pragma once

#include <QWidget>

// The run-history window. Created hidden at start.
class Thisto_f : public QWidget {
    Q_OBJECT
public:
    explicit Thisto_f(QWidget *parent = nullptr);
};
