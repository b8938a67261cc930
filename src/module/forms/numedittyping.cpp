#include "module/forms/numedittyping.h"

#include "module/forms/numbertext.h"
#include "platform/db/formatsettings.h"

namespace norda::module {
namespace {

bool isAccepted(QChar c) {
  switch (c.unicode()) {
    case kCopyChar:
    case kBackspaceChar:
    case kPasteChar:
    case kCutChar:
    case u',':
    case u'-':
    case u'.':
      return true;
    default:
      return c >= QLatin1Char('0') && c <= QLatin1Char('9');
  }
}

// Keys that only delete or copy are never held back by the limit of decimals.
bool insertsText(QChar c) { return c != QChar(kBackspaceChar) && c != QChar(kCopyChar) && c != QChar(kCutChar); }

// A minus sign toggles the sign; the caret keeps its place among the digits.
void toggleSign(EditState& state) {
  const double value = numberFromText(state.text);
  const int lengthBefore = state.text.size();
  if (value > 0)
    state.text.prepend(QLatin1Char('-'));
  else if (value < 0)
    state.text.remove(0, 1);
  state.caret = qMax(0, state.caret + int(state.text.size()) - lengthBefore);
  state.selectionLength = 0;
}

// With all decimal places taken, a character typed among them pushes the last one out;
// at the end of the text there is no room. Returns false when the character is refused.
bool makeRoomAmongDecimals(EditState& state, QChar separator, int decimals) {
  const int separatorAt = state.text.indexOf(separator);
  if (separatorAt < 0 || state.caret <= separatorAt || state.selectionLength > 0) return true;
  if (state.text.size() - separatorAt - 1 < decimals) return true;
  if (state.caret >= state.text.size()) return false;
  state.text.chop(1);
  return true;
}

}  // namespace

Typing typeCharacter(const EditState& before, QChar typed, int decimals) {
  const QChar separator = db::formatSettings().decimalSeparator;
  Typing result{before, std::nullopt, false};
  EditState& state = result.state;
  const QChar c = (typed == QLatin1Char(',') || typed == QLatin1Char('.')) ? separator : typed;
  const bool beforeTheSign = numberFromText(before.text) < 0 && before.caret == 0 && before.selectionLength == 0;
  if (!isAccepted(c) || (beforeTheSign && c != QLatin1Char('-')) || (c == separator && decimals == 0)) {
    result.refused = true;
    return result;
  }

  const bool allSelected = before.selectionLength == before.text.size();
  if (c == QLatin1Char('-') && !allSelected) {
    toggleSign(state);
    return result;
  }
  if (c == separator && !allSelected) {
    const int existing = state.text.indexOf(separator);
    if (existing >= 0) {
      state.caret = existing + 1;
      state.selectionLength = 0;
      return result;
    }
    // Cut to `decimals` characters after the caret, then insert the separator there:
    // the selected digits become decimals instead of being replaced.
    if (state.text.size() - state.caret > decimals) {
      state.text.truncate(state.caret + decimals);
      state.selectionLength = 0;
    }
  }
  if (insertsText(c) && !makeRoomAmongDecimals(state, separator, decimals)) {
    result.state = before;
    result.refused = true;
    return result;
  }
  result.apply = c;
  return result;
}

}  // namespace norda::module
