#include "history/histo_f.h"

Thisto_f::Thisto_f(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
}
