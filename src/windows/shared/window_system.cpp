#include "windows/shared/window_system.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>

#if defined(TABULO_HAVE_XCB)
#include <xcb/xcb.h>
#endif

void flushToWindowSystem()
{
#if defined(TABULO_HAVE_XCB)
    // X keeps requests in the connection's buffer until something flushes
    // it; a round trip tells that the server has carried them out.
    // (Qt's offscreen platform answers as X11 too, without a connection.)
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t *connection = x11 ? x11->connection() : nullptr)
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
    // Elsewhere a window's change takes effect when it is asked for.
}

void askForTitleWithoutButtons(QWidget &window)
{
#if defined(TABULO_HAVE_XCB)
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // The Motif hints: which fields hold, the functions, the decorations,
    // the input mode and a status.
    enum : uint32_t { Functions = 1, Decorations = 2 };
    enum : uint32_t { Resize = 2, Move = 4 };
    enum : uint32_t { Border = 2, Title = 8 };
    const uint32_t hints[5] = {Functions | Decorations, Move | Resize, Border | Title, 0, 0};
    static constexpr char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, sizeof name - 1, name), nullptr);
    if (!atom)
        return;
    // Made now if not yet: Qt writes its own hints when it makes the window.
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom->atom, atom->atom, 32, 5, hints);
    std::free(atom);
#else
    (void)window; // elsewhere the window's flags alone give the title bar
#endif
}
