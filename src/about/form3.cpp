#include "about/form3.h"

Tform3::Tform3(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
}
