#include "print/font_f.h"

Tfont_f::Tfont_f(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle("Fonty");
}
