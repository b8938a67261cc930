// The application object's guard: no exception leaves an event handler; the silent
// abort is dropped, every other exception reaches the exception handler, and without
// one (or when the handler itself fails) the message is shown in an error box.
#include "forms/formtesting.h"
#include "platform/db/dberror.h"
#include "platform/ui/modulewindow.h"
#include "platform/ui/silentabort.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace norda;

namespace {

enum class Thrown { Nothing, DatabaseError, SilentAbort, NotAnException };

void throwIt(Thrown thrown) {
  switch (thrown) {
    case Thrown::Nothing:
      return;
    case Thrown::DatabaseError:
      throw db::DatabaseError(QStringLiteral("ORA-01476: divisor is equal to zero"));
    case Thrown::SilentAbort:
      ui::abortSilently();
    case Thrown::NotAnException:
      throw 42;
  }
}

}  // namespace

TEST(Guard, AnExceptionInAClickHandlerEndsInTheHandler) {
  const struct {
    Thrown thrown;
    QStringList errors;
  } cases[] = {
      {Thrown::Nothing, {}},
      {Thrown::DatabaseError, {"ORA-01476: divisor is equal to zero"}},
      {Thrown::SilentAbort, {}},
      {Thrown::NotAnException, {"Erro desconhecido."}},
  };
  for (const auto& c : cases) {
    test::GuardedApplication guarded;
    QPushButton button;
    int ran = 0;
    QObject::connect(&button, &QPushButton::clicked, &button, guarded.app.guarded([&] {
      ++ran;
      throwIt(c.thrown);
    }));
    QTest::mouseClick(&button, Qt::LeftButton);  // would terminate if the exception escaped
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(guarded.errors, c.errors);
    EXPECT_TRUE(guarded.dialogs.messages.empty()) << "the handler, not a box, shows the error";
  }
}

TEST(Guard, WithoutAHandlerTheMessageIsAnErrorBox) {
  test::GuardedApplication guarded;
  guarded.app.setExceptionHandler({});
  guarded.app.guard([] { throwIt(Thrown::DatabaseError); });
  guarded.app.guard([] { throwIt(Thrown::SilentAbort); });
  ASSERT_EQ(guarded.dialogs.messages.size(), 1u);
  EXPECT_EQ(guarded.dialogs.messages[0].kind, ui::MessageKind::Error);
  EXPECT_EQ(guarded.dialogs.messages[0].text, QStringLiteral("ORA-01476: divisor is equal to zero"));
}

TEST(Guard, AFailingHandlerStillShowsTheOriginalMessage) {
  test::GuardedApplication guarded;
  guarded.app.setExceptionHandler([](const std::exception&) { throw std::runtime_error("error window broken"); });
  guarded.app.guard([] { throwIt(Thrown::DatabaseError); });
  ASSERT_EQ(guarded.dialogs.messages.size(), 1u);
  EXPECT_EQ(guarded.dialogs.messages[0].text, QStringLiteral("ORA-01476: divisor is equal to zero"));
}

TEST(Guard, PassesTheSignalsArgumentsOn) {
  test::GuardedApplication guarded;
  QPushButton button;
  button.setCheckable(true);
  bool seen = false;
  QObject::connect(&button, &QPushButton::toggled, &button, guarded.app.guarded([&](bool checked) { seen = checked; }));
  button.toggle();
  EXPECT_TRUE(seen);
}

// A window's event overrides run inside the guard too: here the key preview.
TEST(Guard, AnExceptionInAKeyPreviewEndsInTheHandler) {
  class FailingWindow : public ui::ModuleWindow {
   public:
    explicit FailingWindow(ui::ModuleApplication& app) : ui::ModuleWindow(app) { setKeyPreview(true); }

   protected:
    bool FormKeyPress(QKeyEvent&) override {
      throwIt(Thrown::DatabaseError);
      return true;
    }
  };
  test::GuardedApplication guarded;
  FailingWindow window(guarded.app);
  auto* edit = new QLineEdit(&window);
  (new QVBoxLayout(&window))->addWidget(edit);
  test::showActive(window);
  edit->setFocus();
  test::pressKey(Qt::Key_A);
  EXPECT_EQ(guarded.errors, QStringList{"ORA-01476: divisor is equal to zero"});
  EXPECT_EQ(edit->text(), QStringLiteral("a")) << "a failed preview does not swallow the key";
}
