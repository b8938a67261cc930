// The host's lookup buttons over a demo database, as a person uses them: each opens the
// module's dialog through its interface, the dialog is looked at (a picture of each is
// saved for a person), searched and accepted, and the host logs what it returned.
// One test only: the module's load hook runs once per process.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <functional>

#include "forms/formtesting.h"
#include "host/app/hostapplication.h"
#include "host/createdatabase.h"
#include "platform/db/datetime.h"
#include "support/scripteddialogs.h"

using namespace norda::host;

namespace {

// Runs act on the modal dialog the next button shows, from inside its own event loop.
void onNextDialog(std::function<void(QWidget&)> act) {
  QTimer::singleShot(0, [act = std::move(act)] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) {
      ADD_FAILURE() << "no dialog shown";
      return;
    }
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    act(*dialog);
  });
}

void press(const QString& button, HostWindow& window) {
  for (QAction* action : window.findChildren<QAction*>())
    if (action->text() == button) return action->trigger();
  ADD_FAILURE() << "no button " << button.toStdString();
}

void typeAndSearch(QWidget& dialog, const QString& word) {
  auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("Word_Search"));
  ASSERT_NE(field, nullptr);
  field->setFocus();
  QTest::keyClicks(field, word);
  QTest::keyClick(field, Qt::Key_Return);
}

void acceptRow(QWidget& dialog, const char* grid, int row) {
  auto* view = dialog.findChild<QTableView*>(QString::fromLatin1(grid));
  ASSERT_NE(view, nullptr);
  view->setFocus();
  view->selectRow(row);
  QTest::keyClick(view, Qt::Key_Return);
}

}  // namespace

TEST(HostLookups, EachButtonOpensItsDialogOverTheDemoData) {
  QTemporaryDir dir;
  CreateOptions create;
  create.directory = dir.path();
  create.demo.size = 1;
  create.demo.today = norda::db::encodeDate(2024, 3, 15);
  createHostDatabase(create);

  norda::test::ScriptedDialogs dialogs;
  HostRunOptions options;
  options.database.directory = dir.path();
  options.modulePath = QStringLiteral(NORDA_MODULE_PATH);
  HostApplication host(options, dialogs);

  onNextDialog([](QWidget& dialog) {
    typeAndSearch(dialog, QStringLiteral("a"));
    norda::test::savePicture(dialog, QStringLiteral("lookup_pesquisaglobal"));
    acceptRow(dialog, "DBGrid1", 0);
  });
  press(QStringLiteral("Pesquisa Global"), host.window());

  onNextDialog([](QWidget& dialog) {
    typeAndSearch(dialog, QStringLiteral("a"));
    norda::test::savePicture(dialog, QStringLiteral("lookup_pesquisaglobal2"));
    acceptRow(dialog, "DBGrid1", 1);
  });
  press(QStringLiteral("Pesquisa Global 2"), host.window());

  onNextDialog([](QWidget& dialog) {
    norda::test::savePicture(dialog, QStringLiteral("lookup_pesquisaglobal5"));
    acceptRow(dialog, "DBGrid1", 0);
  });
  press(QStringLiteral("Pesquisa Global 5"), host.window());

  onNextDialog([](QWidget& dialog) {
    auto* grid = dialog.findChild<QTableView*>(QStringLiteral("cxGrid1"));
    ASSERT_NE(grid, nullptr);
    grid->selectRow(1);
    QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("b_SelecionarTodos")), Qt::LeftButton);
    norda::test::savePicture(dialog, QStringLiteral("lookup_pesquisaglobal5report"));
    acceptRow(dialog, "cxGrid1", 1);
  });
  press(QStringLiteral("Pesquisa para Relatório"), host.window());

  const QStringList log = host.window().log();
  ASSERT_EQ(log.size(), 9) << log.join('\n').toStdString();
  const QStringList answers{log[2], log[4], log[6], log[8]};
  for (const QString& answer : answers)
    EXPECT_TRUE(answer.startsWith(QStringLiteral("    escolhid"))) << answer.toStdString();
  EXPECT_TRUE(dialogs.messages.empty());
}
