#pragma once

#include <QWidget>

// The print-font holder: a window that is never shown.
class Tfont_f : public QWidget {
    Q_OBJECT
public:
    explicit Tfont_f(QWidget *parent = nullptr);
};
