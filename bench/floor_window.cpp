// The floor for start-up time and memory: the least a Qt Widgets program
// does to put a window of the main window's size on the screen. It shows
// itself the way the program does, a titled top-level window painted by the
// running event loop, so that both are timed by the same X events.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Tabulo"));
    label.setWindowTitle(QStringLiteral("floor_window"));
    label.setFixedSize(776, 422);
    label.show();
    return application.exec();
}
