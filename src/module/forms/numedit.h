// TNumEdit: a single-line edit for numbers. Its text is its value: while it has the
// focus it shows the raw text in fixed form ("1234,50") and accepts only numeric input
// (typing rules in numedittyping.h); without the focus it paints the value itself, with
// thousands separators if ShowSeparator is on. Leaving it runs the range check, which
// keeps the focus in the control while the value is out of range.
#pragma once

#include <QLineEdit>
#include <functional>

namespace norda::module {

class TNumEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TNumEdit(QWidget* parent = nullptr);  // right-aligned, 2 decimals, value 0

  double value() const;  // the text as typed, read at any moment
  void setValue(double value);

  int decimals() const { return decimals_; }
  void setDecimals(int decimals);  // 0 to 255; rewrites the text with the new places

  double minValue() const { return minValue_; }
  double maxValue() const { return maxValue_; }
  void setMinValue(double value) { minValue_ = value; }
  void setMaxValue(double value) { maxValue_ = value; }

  bool showSeparator() const { return showSeparator_; }
  void setShowSeparator(bool on);

  // What the control shows when it does not have the focus.
  QString unfocusedText() const;

  // Called with the control, instead of the beep, when the range check fails. Like the
  // handlers connected to entered() and exited(), it runs inside a focus event: a
  // window binds it through its guard.
  std::function<void(TNumEdit&)> onOutOfRange;

 signals:
  void entered();  // the control received the focus (OnEnter)
  void exited();   // the control lost the focus with its value in range (OnExit)

 protected:
  virtual void beep();

  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void showFixedText();
  bool inRange() const;
  void applyCharacter(QChar c);
  bool fitsVisibleWidth(const QString& text) const;
  QRect textRect() const;

  int decimals_ = 2;
  double minValue_ = 0;  // both bounds 0: no range check
  double maxValue_ = 0;
  bool showSeparator_ = true;
  bool selectAllOnPress_ = false;  // the focus came with a mouse press
};

}  // namespace norda::module
