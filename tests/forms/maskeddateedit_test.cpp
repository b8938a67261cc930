// The masked date field driven by simulated keys and mouse: typing over a filled or
// an empty field, leaving it half typed or with an impossible date, Tab leaving it,
// erasing it, and choosing a day in the calendar pop-up.
#include "module/forms/maskeddateedit.h"

#include <QCalendarWidget>
#include <QHBoxLayout>

#include "forms/formtesting.h"

using namespace norda;
using namespace norda::module;

namespace {

class MaskedDateEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    edit = new MaskedDateEdit(&window);
    other = new QLineEdit(&window);
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(other);
    test::showActive(window);
  }

  QWidget window;
  MaskedDateEdit* edit = nullptr;
  QLineEdit* other = nullptr;
};

const QDate kFilled(2024, 3, 15);
const QString kEmptyMask = QStringLiteral("  /  /    ");

}  // namespace

TEST_F(MaskedDateEditTest, DigitsFillTheDateFromTheCaret) {
  enum class Start { SelectAll, ClickAtStart, ClickInTheMiddle, CaretAtMonth, TabIn };
  const struct {
    const char* name;
    QDate before;
    Start start;
    const char* keys;
    QDate after;
  } cases[] = {
      {"Ctrl+A over a date", kFilled, Start::SelectAll, "06122026", QDate(2026, 12, 6)},
      {"click at the start of a date", kFilled, Start::ClickAtStart, "06122026", QDate(2026, 12, 6)},
      {"click into an empty field", MaskedDateEdit::emptyDate(), Start::ClickInTheMiddle, "06122026",
       QDate(2026, 12, 6)},
      {"Tab into a date", kFilled, Start::TabIn, "01012025", QDate(2025, 1, 1)},
      {"only the month", kFilled, Start::CaretAtMonth, "07", QDate(2024, 7, 15)},
      {"letters and signs are refused", kFilled, Start::SelectAll, "a-0x6+12.2026", QDate(2026, 12, 6)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    edit->setDate(c.before);
    switch (c.start) {
      case Start::SelectAll:
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        break;
      case Start::ClickAtStart:
        other->setFocus();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
        break;
      case Start::ClickInTheMiddle:
        other->setFocus();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 3, edit->height() / 2));
        break;
      case Start::CaretAtMonth:
        edit->setFocus();
        edit->setCursorPosition(3);
        break;
      case Start::TabIn:
        other->setFocus();
        QTest::keyClick(other, Qt::Key_Backtab);
        break;
    }
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClicks(edit, QString::fromLatin1(c.keys));
    EXPECT_EQ(edit->date(), c.after) << edit->displayText().toStdString();
  }
}

TEST_F(MaskedDateEditTest, TabLeavesTheFieldAndAnUnfinishedDateGoesBack) {
  const struct {
    const char* keys;
    QDate after;
    QString shown;
  } cases[] = {
      {"", kFilled, QStringLiteral("15/03/2024")},
      {"0612", kFilled, QStringLiteral("15/03/2024")},      // half typed
      {"31022026", kFilled, QStringLiteral("15/03/2024")},  // no such day
      {"28022026", QDate(2026, 2, 28), QStringLiteral("28/02/2026")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    edit->setDate(kFilled);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QString::fromLatin1(c.keys));
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(edit->date(), c.after);
    EXPECT_EQ(edit->displayText(), c.shown);
  }
}

TEST_F(MaskedDateEditTest, AnEmptyFieldShowsItsMask) {
  EXPECT_EQ(edit->date(), MaskedDateEdit::emptyDate());
  EXPECT_EQ(edit->displayText(), kEmptyMask);
  // Erasing every digit empties a filled field.
  edit->setDate(kFilled);
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClick(edit, Qt::Key_Tab);
  EXPECT_EQ(edit->date(), MaskedDateEdit::emptyDate());
  EXPECT_EQ(edit->displayText(), kEmptyMask);
  edit->setDate(kFilled);
  edit->setDate(QDate());
  EXPECT_EQ(edit->displayText(), kEmptyMask);
}

TEST_F(MaskedDateEditTest, TheCalendarOpensOnTheDateAndSetsTheChosenDay) {
  edit->setDate(kFilled);
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_F4);
  QCalendarWidget* calendar = edit->calendar();
  ASSERT_NE(calendar, nullptr);
  EXPECT_TRUE(calendar->isVisible());
  EXPECT_EQ(calendar->selectedDate(), kFilled);
  emit calendar->clicked(QDate(2024, 3, 20));
  EXPECT_FALSE(calendar->isVisible());
  EXPECT_EQ(edit->date(), QDate(2024, 3, 20));
  EXPECT_EQ(edit->displayText(), QStringLiteral("20/03/2024"));
}
