#pragma once

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <functional>

// Waits in the event loop, which a modal dialog or a menu runs, until
// `find` finds a widget, and hands it to `use`.
inline void whenFound(std::function<QWidget *()> find, std::function<void(QWidget *)> use)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, find = std::move(find), use = std::move(use)] {
        QWidget *found = find();
        if (!found)
            return;
        timer->stop();
        timer->deleteLater();
        use(found);
    });
    timer->start();
}

// Answers the next modal dialog once it is up: `answer` gets the dialog
// (qobject_cast it to the class expected) and must close it. Lets a test
// drive Qt's real dialogs without ever waiting on one.
inline void whenModalShown(std::function<void(QWidget *)> answer)
{
    whenFound(&QApplication::activeModalWidget, std::move(answer));
}

// Looks at the next popup menu once it is up, and closes it: `seen` gets
// the menu. Lets a test open a menu, which runs until it is closed.
inline void whenPopupShown(std::function<void(QMenu *)> seen)
{
    whenFound([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); },
              [seen = std::move(seen)](QWidget *menu) {
                  seen(static_cast<QMenu *>(menu));
                  menu->close();
              });
}
