/*
 * Centres a window twice. It is placed once at once, by the frame size Qt knows so far. A watcher,
 * a child of the window, then centres it again on the first move, resize or show after the window
 * handle reports frame margins, and then removes itself.
 */
#include "windows/shared/window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

void moveFrameToCentre(QWidget &window)
{
    if (const QScreen *screen = window.screen())
        window.move(screen->availableGeometry().center() - QRect({}, window.frameGeometry().size()).center());
}

// Watches the window until its frame is known, centres it then, and goes.
class FrameWatcher : public QObject {
public:
    explicit FrameWatcher(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show)
            return false;
        const QWindow *handle = m_window.windowHandle();
        // Zero margins mean the frame is not yet known, so the watcher stays until they are not
        // null.
        if (handle && !handle->frameMargins().isNull()) {
            moveFrameToCentre(m_window);
            deleteLater();
            m_window.removeEventFilter(this);
        }
        return false;
    }

private:
    QWidget &m_window;
};

} // namespace

void centreOnScreen(QWidget &window)
{
    moveFrameToCentre(window);
    new FrameWatcher(window);
}
