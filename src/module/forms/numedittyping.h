// What a typed character does to TNumEdit's text, apart from the widget: the filter of
// accepted characters, the sign toggle, the single decimal separator and the limit of
// decimals. The edit state is the text, the caret (the start of the selection when
// there is one) and the selection's length. Control characters stand for keys:
// Ctrl+C 0x03, backspace 0x08, Ctrl+V 0x16, Ctrl+X 0x18.
#pragma once

#include <QString>
#include <optional>

namespace norda::module {

inline constexpr char16_t kCopyChar = 0x03;
inline constexpr char16_t kBackspaceChar = 0x08;
inline constexpr char16_t kPasteChar = 0x16;
inline constexpr char16_t kCutChar = 0x18;

struct EditState {
  QString text;
  int caret = 0;
  int selectionLength = 0;

  bool operator==(const EditState&) const = default;
};

struct Typing {
  EditState state;             // the text and caret before `apply` is applied
  std::optional<QChar> apply;  // the character the edit then applies at the caret
  bool refused = false;        // the character was refused: sound the beep
};

Typing typeCharacter(const EditState& before, QChar typed, int decimals);

}  // namespace norda::module
