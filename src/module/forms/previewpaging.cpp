#include "module/forms/previewpaging.h"

#include <QString>
#include <algorithm>
#include <stdexcept>

#include "platform/db/formatsettings.h"

namespace norda::module {
namespace {

constexpr int kPageScrollLines = 10;

int scrolledBy(const ScrollState& scroll, int lines) {
  return std::clamp(scroll.position + lines * scroll.lineStep, 0, scroll.maximum);
}

PagingStep moveTo(PageMove page, std::optional<int> vertical = std::nullopt) { return {page, vertical, std::nullopt}; }
PagingStep scrollVertically(int position) { return {PageMove::None, position, std::nullopt}; }
PagingStep scrollHorizontally(int position) { return {PageMove::None, std::nullopt, position}; }

}  // namespace

PagingStep pagingStep(int key, Qt::KeyboardModifiers modifiers, const ScrollState& vertical,
                      const ScrollState& horizontal) {
  const bool ctrlAlone = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return moveTo(PageMove::Typed);
    case Qt::Key_PageUp:
      if (vertical.position == 0) return moveTo(PageMove::Prior, vertical.maximum);
      return scrollVertically(scrolledBy(vertical, -kPageScrollLines));
    case Qt::Key_PageDown:
      if (vertical.position == vertical.maximum) return moveTo(PageMove::Next, 0);
      return scrollVertically(scrolledBy(vertical, kPageScrollLines));
    case Qt::Key_End:
      return ctrlAlone ? moveTo(PageMove::Last) : scrollVertically(vertical.maximum);
    case Qt::Key_Home:
      return ctrlAlone ? moveTo(PageMove::First) : scrollVertically(0);
    case Qt::Key_Left:
      return scrollHorizontally(scrolledBy(horizontal, -1));
    case Qt::Key_Right:
      return scrollHorizontally(scrolledBy(horizontal, 1));
    case Qt::Key_Up:
      return scrollVertically(scrolledBy(vertical, -1));
    case Qt::Key_Down:
      return scrollVertically(scrolledBy(vertical, 1));
    default:
      return moveTo(PageMove::None);
  }
}

int typedPageNumber(double value) {
  const QString text = db::formatFloat(value);
  bool whole = false;
  const int number = text.toInt(&whole);
  if (!whole) throw std::runtime_error("'" + text.toStdString() + "' is not a valid integer value");
  return number;
}

}  // namespace norda::module
