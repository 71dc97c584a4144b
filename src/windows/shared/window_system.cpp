#include "windows/shared/window_system.h"

#include <QGuiApplication>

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
