// TNumEdit under Portuguese separators (decimal comma, thousands full stop), driven
// with simulated keys and mouse: reading the value, the focus rewriting the text, the
// typing rules, the range check on leaving, and the unfocused display.
#include "module/forms/numedit.h"

#include <QHBoxLayout>

#include "forms/formtesting.h"
#include "module/forms/numbertext.h"
#include "platform/db/formatsettings.h"

using namespace norda;
using namespace norda::module;

namespace {

class CountingNumEdit : public TNumEdit {
 public:
  using TNumEdit::TNumEdit;
  int beeps = 0;

 protected:
  void beep() override { ++beeps; }
};

class NumEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = db::formatSettings();
    db::formatSettings().decimalSeparator = QLatin1Char(',');
    db::formatSettings().thousandSeparator = QLatin1Char('.');
    edit = new CountingNumEdit(&window);
    other = new QLineEdit(&window);
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(other);
    edit->setMinimumWidth(200);
    test::showActive(window);
  }
  void TearDown() override { db::formatSettings() = saved; }

  // The control with `text`, focused, the caret at `caret` and nothing selected.
  void editAt(const QString& text, int caret) {
    edit->setFocus();
    edit->setText(text);
    edit->setCursorPosition(caret);
  }
  void type(const QString& keys) { QTest::keyClicks(edit, keys); }

  db::FormatSettings saved;
  QWidget window;
  CountingNumEdit* edit = nullptr;
  QLineEdit* other = nullptr;
};

}  // namespace

TEST_F(NumEditTest, ValueReadsDigitsAndTheFirstSeparator) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"1.234,5", 1234.5}, {"-", 0},    {"12-3", 123},  {"-12,5", -12.5}, {"abc", 0},
               {"1,2,3", 1.23},     {"12,", 12}, {"  -7 kg", 7}, {"", 0},          {",5", 0.5}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(numberFromText(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST_F(NumEditTest, FocusShowsTheFixedFormAndLeavingShowsSeparators) {
  other->setFocus();
  edit->setText(QStringLiteral("1.234,5"));
  EXPECT_DOUBLE_EQ(edit->value(), 1234.5);
  edit->setFocus();
  EXPECT_EQ(edit->text(), QStringLiteral("1234,50"));
  EXPECT_EQ(edit->selectedText(), edit->text());
  other->setFocus();
  EXPECT_EQ(edit->unfocusedText(), QStringLiteral("1.234,50"));
  edit->setShowSeparator(false);
  EXPECT_EQ(edit->unfocusedText(), QStringLiteral("1234,50"));

  edit->setShowSeparator(true);
  edit->setValue(-1234567.891);
  EXPECT_EQ(edit->unfocusedText(), QStringLiteral("-1.234.567,89"));
  edit->setDecimals(0);
  EXPECT_EQ(edit->text(), QStringLiteral("-1234568"));
  EXPECT_EQ(edit->unfocusedText(), QStringLiteral("-1.234.568"));
  edit->setValue(999);
  EXPECT_EQ(edit->unfocusedText(), QStringLiteral("999"));
}

TEST_F(NumEditTest, MinusTogglesTheSignOrReplacesASelection) {
  editAt(QStringLiteral("5"), 1);
  type(QStringLiteral("-"));
  EXPECT_EQ(edit->text(), QStringLiteral("-5"));
  EXPECT_EQ(edit->cursorPosition(), 2) << "the caret stays after the digit";
  type(QStringLiteral("-"));
  EXPECT_EQ(edit->text(), QStringLiteral("5"));

  editAt(QStringLiteral("0,00"), 2);
  type(QStringLiteral("-"));
  EXPECT_EQ(edit->text(), QStringLiteral("0,00"));

  other->setFocus();
  edit->setFocus();  // selects all of "0,00"
  type(QStringLiteral("-"));
  EXPECT_EQ(edit->text(), QStringLiteral("-"));
  EXPECT_DOUBLE_EQ(edit->value(), 0);
  EXPECT_EQ(edit->beeps, 0);
}

TEST_F(NumEditTest, TypingKeepsTheLimitOfDecimals) {
  editAt(QStringLiteral("3,14"), 3);
  type(QStringLiteral("9"));
  EXPECT_EQ(edit->text(), QStringLiteral("3,19"));
  EXPECT_EQ(edit->cursorPosition(), 4);
  type(QStringLiteral("7"));
  EXPECT_EQ(edit->text(), QStringLiteral("3,19"));
  EXPECT_EQ(edit->beeps, 1);
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(edit->text(), QStringLiteral("3,1"));
  EXPECT_EQ(edit->beeps, 1);
}

TEST_F(NumEditTest, TheSeparatorIsTypedOnce) {
  editAt(QStringLiteral("12,50"), 0);
  type(QStringLiteral(","));
  EXPECT_EQ(edit->text(), QStringLiteral("12,50"));
  EXPECT_EQ(edit->cursorPosition(), 3) << "the caret jumps behind the existing separator";

  // A full stop is the decimal separator too; typed where more than two characters
  // follow, the text is cut to two places after it.
  editAt(QStringLiteral("12345"), 1);
  type(QStringLiteral("."));
  EXPECT_EQ(edit->text(), QStringLiteral("1,23"));
  EXPECT_EQ(edit->beeps, 0);

  // Over a partial selection too: the selected digits stay, as decimals.
  editAt(QStringLiteral("12345"), 1);
  edit->setSelection(1, 2);
  type(QStringLiteral(","));
  EXPECT_EQ(edit->text(), QStringLiteral("1,23"));

  edit->setDecimals(0);
  editAt(QStringLiteral("12"), 2);
  type(QStringLiteral(","));
  EXPECT_EQ(edit->text(), QStringLiteral("12"));
  EXPECT_EQ(edit->beeps, 1);
}

TEST_F(NumEditTest, OnlyNumericInputIsAccepted) {
  const struct {
    const char* text;
    int caret;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* after;
    int beeps;
  } cases[] = {
      {"12", 2, Qt::Key_A, Qt::NoModifier, "12", 1},
      {"12", 2, Qt::Key_Space, Qt::NoModifier, "12", 1},
      {"12", 2, Qt::Key_Return, Qt::NoModifier, "12", 1},
      {"12", 2, Qt::Key_Z, Qt::ControlModifier, "12", 1},
      {"12", 2, Qt::Key_3, Qt::NoModifier, "123", 0},
      {"-5", 0, Qt::Key_1, Qt::NoModifier, "-5", 1},  // nothing goes in front of the sign
      {"-5", 2, Qt::Key_1, Qt::NoModifier, "-51", 0},
      {"12", 1, Qt::Key_Delete, Qt::NoModifier, "1", 0},  // keys that type nothing work as usual
      {"12", 1, Qt::Key_Left, Qt::NoModifier, "12", 0},
  };
  for (const auto& c : cases) {
    edit->beeps = 0;
    editAt(QString::fromUtf8(c.text), c.caret);
    QTest::keyClick(edit, Qt::Key(c.key), c.modifiers);
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.after)) << c.text << " key " << c.key;
    EXPECT_EQ(edit->beeps, c.beeps) << c.text << " key " << c.key;
  }
}

TEST_F(NumEditTest, LeavingOutOfRangeKeepsTheFocus) {
  int exits = 0;
  QObject::connect(edit, &TNumEdit::exited, [&] { ++exits; });
  std::vector<TNumEdit*> outOfRange;
  edit->onOutOfRange = [&](TNumEdit& control) { outOfRange.push_back(&control); };
  edit->setMinValue(1);
  edit->setMaxValue(10);
  for (const char* text : {"11", "0"}) {
    editAt(QString::fromUtf8(text), 0);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edit) << text;
    EXPECT_EQ(edit->selectedText(), edit->text()) << text;
  }
  EXPECT_EQ(outOfRange, (std::vector<TNumEdit*>{edit, edit}));
  EXPECT_EQ(exits, 0);
  EXPECT_EQ(edit->beeps, 0);

  editAt(QStringLiteral("10"), 0);
  QTest::keyClick(edit, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), other);
  EXPECT_EQ(exits, 1);

  // Without a handler the failure beeps; a bound of 0 still counts as a bound.
  edit->onOutOfRange = nullptr;
  edit->setMaxValue(0);
  editAt(QStringLiteral("5"), 0);
  QTest::keyClick(edit, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), edit);
  EXPECT_EQ(edit->beeps, 1);

  edit->setMinValue(0);
  editAt(QStringLiteral("-99999"), 0);
  QTest::keyClick(edit, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), other);
  EXPECT_EQ(exits, 2);
}

TEST_F(NumEditTest, AClickThatBringsTheFocusSelectsAll) {
  edit->setValue(42);
  other->setFocus();
  QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(10, edit->height() / 2));
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(edit->selectedText(), QStringLiteral("42,00"));
  QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 4, edit->height() / 2));
  EXPECT_FALSE(edit->hasSelectedText()) << "with the focus a click places the caret";
}

TEST_F(NumEditTest, Picture) {
  edit->setValue(1234567.5);
  auto* centred = new TNumEdit(&window);
  centred->setAlignment(Qt::AlignCenter);
  centred->setDecimals(0);
  centred->setValue(1);
  window.layout()->addWidget(centred);
  other->setFocus();
  QTest::qWait(20);
  test::savePicture(window, QStringLiteral("numedit"));
}
