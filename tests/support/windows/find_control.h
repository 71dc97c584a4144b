#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

// A window's control of the given type by its object name, as the window
// names it. A control that is not there ends the test run with its name,
// rather than a later step failing on a null pointer. A control that a
// window makes late (the help's text, the month calendar) is looked for with
// findChild, which may find nothing.
template<typename Control = QWidget>
Control *control(const QObject &window, const char *objectName)
{
    auto *found = window.findChild<Control *>(QString::fromLatin1(objectName));
    if (!found)
        qFatal("%s has no %s named \"%s\"", window.metaObject()->className(), Control::staticMetaObject.className(),
               objectName);
    return found;
}

// A text as a menu or a button shows it: an "&" marks the letter that is
// underlined and is not shown itself, and "&&" shows one "&".
inline QString withoutMnemonic(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}
