// Enter in the module's windows, seen through key preview: it moves the focus to the
// next control as Tab would, except in a data grid (any item view), where it selects
// the next column, wrapping from the last to the first, and lets the grid have the key;
// and, in windows that allow it, in a multi-line text, which keeps the key as a line break.
#pragma once

class QKeyEvent;

namespace norda::ui {
class ModuleWindow;
}

namespace norda::module {

enum class MultiLineEnter { InsertsLineBreak, MovesFocus };

// Returns true when the key was Enter and it was swallowed.
bool navigateOnEnter(ui::ModuleWindow& window, const QKeyEvent& key, MultiLineEnter multiLine);

// The column after `column` among `count`, the first after the last.
int nextColumn(int column, int count);

}  // namespace norda::module
