#pragma once

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the next modal dialog once it is up: `answer` gets the dialog
// (qobject_cast it to the class expected) and must close it. Lets a test
// drive Qt's real dialogs without ever waiting on one.
inline void whenModalShown(std::function<void(QWidget *)> answer)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer = std::move(answer)] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        answer(dialog);
    });
    timer->start();
}

// Looks at the next popup menu once it is up, and closes it: `seen` gets
// the menu. Lets a test open a menu, which runs until it is closed.
inline void whenPopupShown(std::function<void(QMenu *)> seen)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, seen = std::move(seen)] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        timer->stop();
        timer->deleteLater();
        seen(menu);
        menu->close();
    });
    timer->start();
}
