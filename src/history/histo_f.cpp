#include "history/histo_f.h"

Thisto_f::Thisto_f(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
}
