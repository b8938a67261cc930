#include "module/forms/numedit.h"

#include "module/forms/numbertext.h"
#include "module/forms/numedittyping.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <optional>

namespace norda::module {
namespace {

constexpr int kHorizontalMargin = 2;  // QLineEdit's own margin inside its contents rectangle

// The character a key press types, as the control characters of numedittyping.h for
// the clipboard keys, backspace and Ctrl+letter; none for keys that type nothing
// (arrows, Home, Delete, ...), which the edit handles as usual.
std::optional<QChar> typedCharacter(const QKeyEvent& event) {
  if (event.matches(QKeySequence::Copy)) return QChar(kCopyChar);
  if (event.matches(QKeySequence::Paste)) return QChar(kPasteChar);
  if (event.matches(QKeySequence::Cut)) return QChar(kCutChar);
  if (event.key() == Qt::Key_Backspace) return QChar(kBackspaceChar);
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return QChar(u'\r');
  if (event.modifiers() & Qt::ControlModifier) {
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) return QChar(char16_t(event.key() - Qt::Key_A + 1));
    return std::nullopt;
  }
  if (!event.text().isEmpty() && event.text().at(0).isPrint()) return event.text().at(0);
  return std::nullopt;
}

// Focus that comes and goes with the window's activation or a popup menu does not
// enter or leave the control.
bool movesBetweenControls(const QFocusEvent& event) {
  return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

}  // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  showFixedText();
}

double TNumEdit::value() const { return numberFromText(text()); }

void TNumEdit::setValue(double value) {
  setText(fixedNumberText(value, decimals_));
  if (hasFocus()) selectAll();
  update();
}

void TNumEdit::setDecimals(int decimals) {
  const double current = value();
  decimals_ = qBound(0, decimals, 255);
  setValue(current);
}

void TNumEdit::setShowSeparator(bool on) {
  showSeparator_ = on;
  update();
}

QString TNumEdit::unfocusedText() const {
  return showSeparator_ ? groupedNumberText(value(), decimals_) : fixedNumberText(value(), decimals_);
}

void TNumEdit::beep() { QApplication::beep(); }

void TNumEdit::showFixedText() { setText(fixedNumberText(value(), decimals_)); }

bool TNumEdit::inRange() const {
  if (minValue_ == 0 && maxValue_ == 0) return true;
  const double current = value();
  return minValue_ <= current && current <= maxValue_;
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
  const std::optional<QChar> typed = typedCharacter(*event);
  if (!typed || isReadOnly()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  event->accept();
  const EditState before{text(), hasSelectedText() ? selectionStart() : cursorPosition(), int(selectedText().size())};
  const Typing typing = typeCharacter(before, *typed, decimals_);
  if (typing.refused) {
    beep();
    return;
  }
  if (typing.state != before) {
    setText(typing.state.text);
    if (typing.state.selectionLength > 0)
      setSelection(typing.state.caret, typing.state.selectionLength);
    else
      setCursorPosition(typing.state.caret);
  }
  if (typing.apply) applyCharacter(*typing.apply);
}

void TNumEdit::applyCharacter(QChar c) {
  switch (c.unicode()) {
    case kCopyChar:
      copy();
      return;
    case kPasteChar:
      paste();
      return;
    case kCutChar:
      cut();
      return;
    case kBackspaceChar:
      backspace();
      return;
  }
  // Without automatic scrolling, typing stops at the visible width.
  QString after = text();
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  after.replace(start, selectedText().size(), c);
  if (fitsVisibleWidth(after)) insert(QString(c));
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
  if (!movesBetweenControls(*event)) {
    QLineEdit::focusInEvent(event);
    return;
  }
  showFixedText();
  QLineEdit::focusInEvent(event);
  emit entered();
  selectAll();
  selectAllOnPress_ = event->reason() == Qt::MouseFocusReason;
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (!movesBetweenControls(*event)) return;
  if (!inRange()) {
    if (onOutOfRange)
      onOutOfRange(*this);
    else
      beep();
    selectAll();
    setFocus();
    return;
  }
  update();
  emit exited();
}

void TNumEdit::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  if (selectAllOnPress_ && event->button() == Qt::LeftButton) selectAll();
  selectAllOnPress_ = false;
}

QRect TNumEdit::textRect() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
  return contents.marginsRemoved(textMargins()).adjusted(kHorizontalMargin, 0, -kHorizontalMargin, 0);
}

bool TNumEdit::fitsVisibleWidth(const QString& text) const {
  return fontMetrics().horizontalAdvance(text) <= textRect().width();
}

// Unfocused, the control paints its frame and the formatted value where the edit
// would draw its text, so that the number does not jump when the focus arrives.
void TNumEdit::paintEvent(QPaintEvent* event) {
  if (hasFocus()) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter painter(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  const QRect area = textRect();
  painter.setClipRect(area);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  painter.drawText(area, int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, unfocusedText());
}

}  // namespace norda::module
