/*
 * Installs a factory that gives screen readers the program's own interfaces for named drop-down
 * boxes, clickable labels and plain top-level windows. Qt asks the factory with a class name, and
 * a null return leaves the object to Qt's own interfaces.
 */
#include "windows/shared/accessibility.h"

#include "windows/shared/clickable_label.h"

#include <QAccessibleWidget>

namespace {

class NamedComboBoxInterface : public QAccessibleWidget {
public:
    explicit NamedComboBoxInterface(NamedComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // The value is the current text, while the name comes from the base class, so the box is
        // heard by its own name.
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        // The show-menu action is listed first, before the widget's own actions.
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name == showMenuAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
};

class LinkLabelInterface : public QAccessibleWidget {
public:
    explicit LinkLabelInterface(ClickableLabel *label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // An explicit accessible name wins; otherwise the label's text names the link.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<ClickableLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &name) override
    {
        // A press from a screen reader emits the same clicked signal as the mouse or keys.
        if (name == pressAction())
            emit static_cast<ClickableLabel *>(widget())->clicked();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface *programInterfaces(const QString &className, QObject *object)
{
    if (className == QLatin1String("NamedComboBox"))
        return new NamedComboBoxInterface(static_cast<NamedComboBox *>(object));
    if (className == QLatin1String("ClickableLabel"))
        return new LinkLabelInterface(static_cast<ClickableLabel *>(object));
    // Qt takes a plain widget for a client area ("filler"), even when it is
    // one of the program's windows.
    const QMetaObject *plain = &QWidget::staticMetaObject;
    // Only a top-level window whose class is QWidget itself or a direct subclass of it becomes a
    // Window. Deeper subclasses and child widgets are left to Qt.
    if (className == QLatin1String("QWidget") && static_cast<QWidget *>(object)->isWindow()
        && (object->metaObject() == plain || object->metaObject()->superClass() == plain))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(programInterfaces);
}
