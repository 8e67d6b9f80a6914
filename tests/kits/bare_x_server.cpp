// A bare X server has no window manager, and with it none of the window
// manager's atoms (WM_PROTOCOLS and the like): the framework looks them up
// once when it opens the display, and its window creation then names atom 0,
// which makes X stop the process. Make them before main() runs; the
// connection stays open so that the server does not reset and forget them.
// (A file of its own: Xlib's macros and the framework's names do not mix.)
#include <X11/Xlib.h>

#include <initializer_list>
#include <memory>

namespace
{

using Connection = std::unique_ptr<Display, int (*) (Display*)>;

Connection makeWindowManagerAtoms()
{
    Connection display (XOpenDisplay (nullptr), XCloseDisplay);
    if (display == nullptr)
        return display;
    for (auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_CHANGE_STATE",
                        "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_STATE" })
        XInternAtom (display.get(), name, False);
    XSync (display.get(), False);
    return display;
}

const Connection atomsHeld = makeWindowManagerAtoms();

} // namespace
