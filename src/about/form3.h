#pragma once

#include <QWidget>

// The about window: the maker's card. Created hidden at start.
class Tform3 : public QWidget {
    Q_OBJECT
public:
    explicit Tform3(QWidget *parent = nullptr);
};
