// Keyboard paging of the preview as page moves and scroll positions, and the page
// number read from the page-number field's value.
#include "module/forms/previewpaging.h"

#include <gtest/gtest.h>

#include "platform/db/formatsettings.h"

using namespace norda;
using namespace norda::module;

namespace {

PagingStep moveTo(PageMove page, std::optional<int> vertical = std::nullopt) { return {page, vertical, std::nullopt}; }
PagingStep scrollTo(int vertical) { return {PageMove::None, vertical, std::nullopt}; }
PagingStep scrollAcross(int horizontal) { return {PageMove::None, std::nullopt, horizontal}; }

}  // namespace

TEST(PreviewPaging, KeysMovePagesAndScroll) {
  const ScrollState top{0, 500, 20};
  const ScrollState middle{250, 500, 20};
  const ScrollState nearTop{30, 500, 20};
  const ScrollState bottom{500, 500, 20};
  const ScrollState fits{0, 0, 20};  // the whole page is visible
  const ScrollState across{40, 300, 15};
  const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier;
  const struct {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    ScrollState vertical;
    PagingStep expected;
  } cases[] = {
      {"Enter", Qt::Key_Return, none, middle, moveTo(PageMove::Typed)},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, middle, moveTo(PageMove::Typed)},
      {"PgUp at the top", Qt::Key_PageUp, none, top, moveTo(PageMove::Prior, 500)},
      {"PgUp inside", Qt::Key_PageUp, none, middle, scrollTo(50)},
      {"PgUp near the top", Qt::Key_PageUp, none, nearTop, scrollTo(0)},
      {"PgDn at the bottom", Qt::Key_PageDown, none, bottom, moveTo(PageMove::Next, 0)},
      {"PgDn inside", Qt::Key_PageDown, none, middle, scrollTo(450)},
      {"PgDn near the bottom", Qt::Key_PageDown, none, ScrollState{420, 500, 20}, scrollTo(500)},
      {"PgDn on a page that fits", Qt::Key_PageDown, none, fits, moveTo(PageMove::Next, 0)},
      {"Ctrl+End", Qt::Key_End, ctrl, middle, moveTo(PageMove::Last)},
      {"End", Qt::Key_End, none, middle, scrollTo(500)},
      {"Ctrl+Shift+End", Qt::Key_End, ctrl | Qt::ShiftModifier, middle, scrollTo(500)},
      {"Ctrl+Home", Qt::Key_Home, ctrl, middle, moveTo(PageMove::First)},
      {"keypad Ctrl+Home", Qt::Key_Home, ctrl | Qt::KeypadModifier, middle, moveTo(PageMove::First)},
      {"Home", Qt::Key_Home, none, middle, scrollTo(0)},
      {"Alt+Ctrl+Home", Qt::Key_Home, ctrl | Qt::AltModifier, middle, scrollTo(0)},
      {"Up", Qt::Key_Up, none, middle, scrollTo(230)},
      {"Down", Qt::Key_Down, none, middle, scrollTo(270)},
      {"Up at the top", Qt::Key_Up, none, top, scrollTo(0)},
      {"Left", Qt::Key_Left, none, middle, scrollAcross(25)},
      {"Right", Qt::Key_Right, none, middle, scrollAcross(55)},
      {"a digit", Qt::Key_5, none, middle, moveTo(PageMove::None)},
      {"Tab", Qt::Key_Tab, none, middle, moveTo(PageMove::None)},
  };
  for (const auto& c : cases) EXPECT_EQ(pagingStep(c.key, c.modifiers, c.vertical, across), c.expected) << c.what;
}

TEST(PreviewPaging, PageNumberMustBeWhole) {
  const db::FormatSettings saved = db::formatSettings();
  db::formatSettings().decimalSeparator = QLatin1Char(',');
  EXPECT_EQ(typedPageNumber(3), 3);
  EXPECT_EQ(typedPageNumber(0), 0);
  EXPECT_EQ(typedPageNumber(-2), -2);
  const struct {
    double value;
    const char* message;
  } failures[] = {{2.5, "'2,5' is not a valid integer value"}, {1e20, "'1E20' is not a valid integer value"}};
  for (const auto& f : failures) {
    try {
      typedPageNumber(f.value);
      ADD_FAILURE() << f.message;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), f.message);
    }
  }
  db::formatSettings() = saved;
}
