#include "module/forms/maskeddateedit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

namespace norda::module {
namespace {

const QString kFormat = QStringLiteral("dd/MM/yyyy");

// A combo box's drop-down arrow, for the button that opens the calendar.
QIcon setaAbaixo(const QWidget& widget) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  QStyleOption option;
  option.initFrom(&widget);
  option.rect = pixmap.rect();
  widget.style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, &widget);
  return QIcon(pixmap);
}

}  // namespace

MaskedDateEdit::MaskedDateEdit(QWidget* parent) : QLineEdit(parent) {
  setInputMask(QStringLiteral("99/99/9999"));  // blanks show as spaces: "  /  /    "
  QAction* open = addAction(setaAbaixo(*this), QLineEdit::TrailingPosition);
  open->setToolTip(QStringLiteral("Calendário"));
  connect(open, &QAction::triggered, this, &MaskedDateEdit::showCalendar);
  connect(this, &QLineEdit::textEdited, this, &MaskedDateEdit::takeTypedDate);
  setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 40);
}

void MaskedDateEdit::setDate(const QDate& date) {
  date_ = date.isValid() ? date : emptyDate();
  showDate();
}

void MaskedDateEdit::showDate() { setText(date_ == emptyDate() ? QString() : date_.toString(kFormat)); }

// Runs on every edit by the user: a whole valid date is taken at once, a field with
// every digit erased is empty, anything in between waits for more typing.
void MaskedDateEdit::takeTypedDate() {
  const QString shown = displayText();
  if (std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.isDigit(); })) {
    date_ = emptyDate();
    return;
  }
  const QDate typed = QDate::fromString(shown, kFormat);
  if (typed.isValid()) date_ = typed;
}

void MaskedDateEdit::showCalendar() {
  if (!calendar_) {
    calendar_ = new QCalendarWidget(this);
    calendar_->setWindowFlags(Qt::Popup);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate chosen) {
      setDate(chosen);
      calendar_->hide();
      setFocus(Qt::PopupFocusReason);
    });
    connect(calendar_, &QCalendarWidget::activated, calendar_, &QCalendarWidget::clicked);
  }
  calendar_->setSelectedDate(date_ == emptyDate() ? QDate::currentDate() : date_);
  calendar_->move(mapToGlobal(rect().bottomLeft()));
  calendar_->show();
  calendar_->setFocus(Qt::PopupFocusReason);
}

void MaskedDateEdit::keyPressEvent(QKeyEvent* event) {
  const bool opens =
      event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier));
  if (opens)
    showCalendar();
  else
    QLineEdit::keyPressEvent(event);
}

// A click into an empty field puts the caret at its start, so the date typed next
// fills it whole wherever the click landed.
void MaskedDateEdit::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  if (date_ == emptyDate() && !hasSelectedText()) setCursorPosition(0);
}

void MaskedDateEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (event->reason() != Qt::PopupFocusReason) showDate();
}

}  // namespace norda::module
