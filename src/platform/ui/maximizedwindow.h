// Asks for a window to open maximised. A window manager does that; where none runs (a
// bare virtual display) the request is ignored, so the window is first given the
// screen's free area instead of being left at its small default size.
#pragma once

class QWidget;

namespace norda::ui {

void openMaximized(QWidget& window);

}  // namespace norda::ui
