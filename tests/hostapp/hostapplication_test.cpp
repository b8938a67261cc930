// The host binds the built module over a demo database, as a person runs it: the
// hand-over rows are written and consumed, the window offers the exports, an error
// raised by an export is shown and leaves the window usable, the manifest action opens
// its window, the invoice window previews the selected invoices through each mirror
// export, and closing releases the module while the database stays the host's.
// One test only: the module's load hook runs once per process.
#include "host/app/hostapplication.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include "host/createdatabase.h"
#include "platform/db/datetime.h"
#include "support/scripteddialogs.h"

using namespace norda::host;

namespace {

int handOverRows(sqlite3* connection) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(connection, "SELECT COUNT(*) FROM NORDA.NORDA_SESSION WHERE NAME LIKE '*BDE*%'", -1, &stmt,
                     nullptr);
  const int n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
  sqlite3_finalize(stmt);
  return n;
}

QWidget* manifestWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == QStringLiteral("F_Rel_Expedicao") && window->isVisible()) return window;
  return nullptr;
}

}  // namespace

TEST(HostApplication, BindsTheModuleShowsErrorsOfCallsAndOpensTheManifest) {
  QTemporaryDir dir;
  CreateOptions create;
  create.directory = dir.path();
  create.demo.size = 1;
  create.demo.today = norda::db::encodeDate(2024, 3, 15);
  createHostDatabase(create);

  norda::test::ScriptedDialogs dialogs;
  HostRunOptions options;
  options.databaseDirectory = dir.path();
  options.modulePath = QStringLiteral(NORDA_MODULE_PATH);
  QPointer<QWidget> manifest;
  {
    HostApplication host(options, dialogs);
    EXPECT_EQ(host.window().log().size(), 1);
    EXPECT_TRUE(host.window().log().first().endsWith(QStringLiteral("DBSync: ok")));
    EXPECT_EQ(handOverRows(host.connection().handle()), 0);  // consumed by the module

    // The hand-over table disappears: the next DBSync fails inside the module.
    sqlite3_exec(host.connection().handle(), "ALTER TABLE NORDA.NORDA_SESSION RENAME TO SESSAO_ANTIGA", nullptr,
                 nullptr, nullptr);
    EXPECT_FALSE(host.window().callModule(QStringLiteral("DBSync"), [&] { host.bind(); }));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("NORDA_SESSION")))
        << dialogs.messages[0].text.toStdString();

    // Put back, the same action works again.
    sqlite3_exec(host.connection().handle(), "ALTER TABLE NORDA.SESSAO_ANTIGA RENAME TO NORDA_SESSION", nullptr,
                 nullptr, nullptr);
    EXPECT_TRUE(host.window().callModule(QStringLiteral("DBSync"), [&] { host.bind(); }));
    EXPECT_EQ(host.window().log().size(), 3);

    // The modeless manifest action returns with the window open; LibExit frees it.
    EXPECT_TRUE(host.window().callModule(QStringLiteral("Romaneio para Carregamento (não modal)"),
                                         [&] { host.openManifest(false); }));
    manifest = manifestWindow();
    ASSERT_FALSE(manifest.isNull());
    EXPECT_EQ(manifest->windowTitle(), QStringLiteral("Romaneio para Carregamento"));
    EXPECT_EQ(dialogs.messages.size(), 1u);

    // The invoice window: two invoices selected, each layout's button previews their job.
    EspelhoNotaSaidaWindow& invoices = host.openInvoiceWindow();
    EXPECT_EQ(invoices.objectName(), QStringLiteral("F_Espelho_Nota_Saida"));
    QItemSelectionModel& selection = *invoices.DBGrid1->selectionModel();
    for (int row : {3, 1})
      selection.select(invoices.DBGrid1->model()->index(row, 0),
                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_EQ(invoices.NotasSelecionadas().size(), 2u);
    ASSERT_TRUE(invoices.CB_Visualizar->isChecked());
    const qsizetype shownBefore = dialogs.modalWindows.size();
    for (const QString& layout : {"dovesca", "lastroviva", "pinel", "bruncato", "colmeda"}) {
      auto* button = invoices.findChild<QPushButton*>(QStringLiteral("B_Espelho_") + layout);
      ASSERT_NE(button, nullptr) << layout.toStdString();
      button->click();
      EXPECT_TRUE(host.window().log().last().endsWith(QStringLiteral("Espelho %1: ok").arg(layout)))
          << host.window().log().last().toStdString();
    }
    EXPECT_EQ(dialogs.modalWindows.size(), shownBefore + 5);  // one preview per export
    EXPECT_EQ(dialogs.printDialogsShown, 0);
    EXPECT_EQ(invoices.RDprint.TamanhoQteLinhas, 96);  // bruncato's page stays set

    // An error of the run is shown and the window stays usable.
    sqlite3_exec(host.connection().handle(), "ALTER TABLE NORDA_MAT.NOTA_SAIDA RENAME TO NOTA_ANTIGA", nullptr, nullptr,
                 nullptr);
    EXPECT_FALSE(invoices.ImprimeEspelho(QStringLiteral("colmeda")));
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_FALSE(invoices.RDprint.isOpen());
    sqlite3_exec(host.connection().handle(), "ALTER TABLE NORDA_MAT.NOTA_ANTIGA RENAME TO NOTA_SAIDA", nullptr, nullptr,
                 nullptr);
    EXPECT_TRUE(invoices.ImprimeEspelho(QStringLiteral("colmeda")));
    QDir().mkpath(QStringLiteral(NORDA_TEST_OUTPUT));
    invoices.grab().save(QStringLiteral(NORDA_TEST_OUTPUT "/invoice-window.png"));
  }
  EXPECT_TRUE(manifest.isNull());
  // After the host closed, its database is intact and opens again.
  HostConnection again(dir.path());
  EXPECT_EQ(handOverRows(again.handle()), 0);
}
