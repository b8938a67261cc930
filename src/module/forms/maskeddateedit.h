// A date field that behaves as a masked edit "dd/mm/yyyy", the way people at a
// keyboard expect: digits typed over it fill the date from the caret, stepping over
// the slashes (Ctrl+A then 06122026 gives 06/12/2026); Tab leaves the field; an empty
// field shows its mask "  /  /    ". The arrow at its right, F4 or Alt+Down open a
// calendar. The date is taken as soon as the text is a whole valid date; a field left
// with an incomplete or impossible date shows its last date again. The empty date is
// day 0, 30/12/1899, as in the module's date-time values.
#pragma once

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

namespace norda::module {

class MaskedDateEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit MaskedDateEdit(QWidget* parent = nullptr);

  static QDate emptyDate() { return QDate(1899, 12, 30); }

  QDate date() const { return date_; }  // emptyDate() while the field is empty
  void setDate(const QDate& date);      // emptyDate() or an invalid date empties it

  // The calendar pop-up, once it has been opened; for tests and pictures.
  QCalendarWidget* calendar() const { return calendar_; }
  void showCalendar();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void takeTypedDate();
  void showDate();

  QDate date_ = emptyDate();
  QCalendarWidget* calendar_ = nullptr;  // child pop-up, made on first use
};

}  // namespace norda::module
