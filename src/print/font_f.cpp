#include "print/font_f.h"

Tfont_f::Tfont_f(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle("Fonty");
}
