#include "about/form3.h"

Tform3::Tform3(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
}
