// Keyboard paging of the preview window: what a key pressed in its page-number field
// does to the page viewer, as a page move followed by new scroll positions. Positions
// are those of the viewer's scroll bars: 0 is the top (or left) and `maximum` the
// bottom (or right), the scroll range minus the visible height (or width).
#pragma once

#include <QtCore/qnamespace.h>

#include <optional>

namespace norda::module {

struct ScrollState {
  int position = 0;
  int maximum = 0;
  int lineStep = 1;
};

enum class PageMove { None, First, Prior, Next, Last, Typed };

struct PagingStep {
  PageMove page = PageMove::None;
  std::optional<int> vertical;  // set after the page move
  std::optional<int> horizontal;

  bool operator==(const PagingStep&) const = default;
};

// Page Up at the top shows the bottom of the previous page and Page Down at the
// bottom the top of the next; elsewhere they scroll by ten lines. Ctrl+Home and
// Ctrl+End (Ctrl and no other modifier) go to the first and last page, Home and End
// to the top and bottom; arrows scroll a line; Enter goes to the typed page.
PagingStep pagingStep(int key, Qt::KeyboardModifiers modifiers, const ScrollState& vertical,
                      const ScrollState& horizontal);

// The page number the field's value stands for: the value's shortest text read as an
// integer. A value that is not whole fails: "'2,5' is not a valid integer value".
int typedPageNumber(double value);

}  // namespace norda::module
