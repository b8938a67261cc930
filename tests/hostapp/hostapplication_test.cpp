// The host binds the built module over a demo database, as a person runs it: the
// hand-over rows are written and consumed, the window offers the exports (every button
// in sight; its picture is kept for a person to look at), an error raised by an export
// is shown and leaves the window usable, the manifest action opens its window, the
// invoice window previews the selected invoices through each mirror export, and
// closing releases the module while the database stays the host's. Closing the host
// window with a modeless manifest open ends the host. A second host in the process
// binds the module again through DBSync, as after any LibExit. (The error simulations
// are tested on each engine with the server's tests.)
#include "host/app/hostapplication.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include "host/createdatabase.h"
#include "host/hostconnection.h"
#include "platform/db/datetime.h"
#include "platform/dotmatrix/printerqueue.h"
#include "support/scripteddialogs.h"

using namespace norda::host;

namespace {

int handOverRows(sqlite3* connection) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(connection, "SELECT COUNT(*) FROM NORDA_SESSION WHERE NAME LIKE '*BDE*%'", -1, &stmt, nullptr);
  const int n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
  sqlite3_finalize(stmt);
  return n;
}

// Creates a small demo database in dir whose loads start today, the day the manifest
// window lists first.
void createDemo(const QTemporaryDir& dir) {
  CreateOptions create;
  create.directory = dir.path();
  create.demo.size = 1;
  create.demo.today = norda::db::today();
  createHostDatabase(create);
}

HostRunOptions optionsFor(const QTemporaryDir& dir) {
  HostRunOptions options;
  options.database.directory = dir.path();
  options.modulePath = QStringLiteral(NORDA_MODULE_PATH);
  return options;
}

QWidget* manifestWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == QStringLiteral("F_Rel_Expedicao") && window->isVisible()) return window;
  return nullptr;
}

}  // namespace

TEST(HostApplication, BindsTheModuleShowsErrorsOfCallsAndOpensTheManifest) {
  QTemporaryDir dir;
  createDemo(dir);
  norda::test::ScriptedDialogs dialogs;
  QPointer<QWidget> manifest;
  {
    HostApplication host(optionsFor(dir), dialogs);
    EXPECT_EQ(host.window().log().size(), 1);
    EXPECT_TRUE(host.window().log().first().endsWith(QStringLiteral("DBSync: ok")));
    EXPECT_EQ(handOverRows(static_cast<sqlite3*>(host.database().handle())), 0);  // consumed by the module

    // At the window's own size every button is in sight, none behind an overflow arrow.
    host.window().show();
    const auto* buttons = host.window().findChild<QToolBar*>();
    ASSERT_NE(buttons, nullptr);
    for (QAction* action : buttons->actions())
      EXPECT_TRUE(buttons->widgetForAction(action)->isVisible()) << action->text().toStdString();
    QDir().mkpath(QStringLiteral(NORDA_TEST_OUTPUT));
    host.window().grab().save(QStringLiteral(NORDA_TEST_OUTPUT "/host-window.png"));

    // The hand-over table disappears: the next DBSync fails inside the module.
    // (the connection's own table, and the shared one that the bare name would reach next)
    sqlite3_exec(static_cast<sqlite3*>(host.database().handle()),
                 "ALTER TABLE temp.NORDA_SESSION RENAME TO SESSAO_PROPRIA;"
                 "ALTER TABLE NORDA.NORDA_SESSION RENAME TO SESSAO_ANTIGA",
                 nullptr, nullptr, nullptr);
    EXPECT_FALSE(host.window().callModule(QStringLiteral("DBSync"), [&] { host.bind(); }));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("NORDA_SESSION")))
        << dialogs.messages[0].text.toStdString();

    // Put back, the same action works again.
    sqlite3_exec(static_cast<sqlite3*>(host.database().handle()),
                 "ALTER TABLE temp.SESSAO_PROPRIA RENAME TO NORDA_SESSION;"
                 "ALTER TABLE NORDA.SESSAO_ANTIGA RENAME TO NORDA_SESSION",
                 nullptr, nullptr, nullptr);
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
    for (const QString& layout : QStringList{"dovesca", "lastroviva", "pinel", "bruncato", "colmeda"}) {
      auto* button = invoices.findChild<QPushButton*>(QStringLiteral("B_Espelho_") + layout);
      ASSERT_NE(button, nullptr) << layout.toStdString();
      button->click();
      EXPECT_TRUE(host.window().log().last().endsWith(QStringLiteral("Espelho %1: ok").arg(layout)))
          << host.window().log().last().toStdString();
    }
    EXPECT_EQ(dialogs.modalWindows.size(), shownBefore + 5);  // one preview per export
    EXPECT_EQ(dialogs.printDialogsShown, 0);
    EXPECT_EQ(invoices.RDprint.TamanhoQteLinhas, 96);  // bruncato's page stays set

    // Without the preview the print dialog's choice is the destination, and the status
    // line says where the job went: a PDF file, nothing when cancelled, and without a
    // default queue an error that names the printer problem and the file that keeps it.
    invoices.CB_Visualizar->setChecked(false);
    const QString pdf = dir.filePath(QStringLiteral("espelho.pdf"));
    dialogs.printAnswers.push_back({.accept = true, .pdfFile = pdf});
    EXPECT_TRUE(invoices.ImprimeEspelho(QStringLiteral("dovesca")));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_EQ(invoices.L_Status->text(), QStringLiteral("2 páginas gravadas em \"%1\".").arg(pdf));
    invoices.grab().save(QStringLiteral(NORDA_TEST_OUTPUT "/invoice-window-pdf.png"));
    EXPECT_TRUE(invoices.ImprimeEspelho(QStringLiteral("dovesca")));  // cancelled
    EXPECT_TRUE(invoices.L_Status->text().isEmpty());
    if (norda::dotmatrix::defaultQueue().isEmpty()) {
      const qsizetype boxesBefore = dialogs.messages.size();
      invoices.PrintDialog1.printer().setOutputFileName(QString());  // the dialog proposes no file now
      dialogs.printAnswers.push_back({.accept = true});
      EXPECT_FALSE(invoices.ImprimeEspelho(QStringLiteral("dovesca")));
      ASSERT_EQ(dialogs.messages.size(), boxesBefore + 1);
      const QString message = dialogs.messages.back().text;
      EXPECT_TRUE(message.startsWith(QStringLiteral("Não há fila de impressão padrão. O trabalho foi guardado em \"")))
          << message.toStdString();
      const QString kept = message.section(QLatin1Char('"'), 1, 1);
      EXPECT_TRUE(kept.endsWith(QStringLiteral(".prn")) && QFile::remove(kept)) << message.toStdString();
    }
    invoices.CB_Visualizar->setChecked(true);

    // An error of the run is shown and the window stays usable.
    const qsizetype messagesBefore = dialogs.messages.size();
    sqlite3_exec(static_cast<sqlite3*>(host.database().handle()),
                 "ALTER TABLE NORDA_MAT.NOTA_SAIDA RENAME TO NOTA_ANTIGA", nullptr, nullptr, nullptr);
    EXPECT_FALSE(invoices.ImprimeEspelho(QStringLiteral("colmeda")));
    EXPECT_EQ(dialogs.messages.size(), messagesBefore + 1);
    EXPECT_FALSE(invoices.RDprint.isOpen());
    sqlite3_exec(static_cast<sqlite3*>(host.database().handle()),
                 "ALTER TABLE NORDA_MAT.NOTA_ANTIGA RENAME TO NOTA_SAIDA", nullptr, nullptr, nullptr);
    EXPECT_TRUE(invoices.ImprimeEspelho(QStringLiteral("colmeda")));
    invoices.grab().save(QStringLiteral(NORDA_TEST_OUTPUT "/invoice-window.png"));
  }
  EXPECT_TRUE(manifest.isNull());
  // After the host closed, its database is intact and opens again.
  HostConnection again(dir.path());
  EXPECT_EQ(handOverRows(again.handle()), 0);
}

// Each simulation opens the manifest window modally; the error window shows over it,
// and when the user has closed both, no window is left, however often it is run.
// Closing the host window runs LibExit, which frees the modeless manifest window, and
// ends the event loop although that window was open. Last in the file: once the
// application's event loop has ended, no other test can run one.
TEST(HostApplication, ClosingTheWindowWithAModelessManifestOpenEndsTheHost) {
  QTemporaryDir dir;
  createDemo(dir);
  norda::test::ScriptedDialogs dialogs;
  HostApplication host(optionsFor(dir), dialogs);
  host.window().show();
  ASSERT_TRUE(host.window().callModule(QStringLiteral("Romaneio para Carregamento (não modal)"),
                                       [&] { host.openManifest(false); }));
  const QPointer<QWidget> manifest = manifestWindow();
  ASSERT_FALSE(manifest.isNull());

  bool hung = false;
  QTimer::singleShot(0, &host.window(), [&] { host.window().close(); });
  QTimer::singleShot(10000, [&] {
    hung = true;
    QApplication::exit(1);
  });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(hung);
  EXPECT_TRUE(manifest.isNull());
  EXPECT_TRUE(host.window().log().constLast().endsWith(QStringLiteral("LibExit: ok")));
}
