// Whether Qt's window system can start in this process. Qt ends the whole process when
// the platform it picks cannot reach its display, so the display that the environment
// names is tried first: an X server by connecting to it (which also checks that it
// lets this user in), a Wayland compositor by connecting to its socket. The platforms
// named by QT_QPA_PLATFORM are tried in order; those that need no display (offscreen,
// vnc, ...) pass.
#pragma once

#include <QString>

namespace norda::ui {

// Empty when a display can be reached; otherwise what is wrong, e.g. "the X display
// :99 (DISPLAY) cannot be reached and WAYLAND_DISPLAY is not set".
QString displayProblem();

}  // namespace norda::ui
