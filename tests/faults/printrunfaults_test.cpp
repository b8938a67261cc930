// Every print run with each of its statements failing in turn. A clean run first counts
// the statements; then statement 1, 2, ... N fails (the connection is lost), and after
// each failure: the error reaches the user once (the error window, or the host for the
// invoice-mirror exports), no print job is left open, a file destination holds nothing
// or the whole job, every window the run created is gone, the key lists hold what the
// statements that ran wrote, the host's connection still answers inside its
// transaction, and the same run then succeeds again with the same output.
#include <sqlite3.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <map>
#include <optional>

#include "forms/formtesting.h"
#include "host/hostfixture.h"
#include "host/invoicewindow/espelhonotasaida.h"
#include "manifest/manifestfixture.h"
#include "module/errors/errorwindow.h"
#include "module/exports/lifecycle.h"
#include "module/forms/preview.h"
#include "module/lookup/gradeconsulta.h"
#include "module/lookup/gradeselecao.h"
#include "module/lookup/pesquisaglobal.h"
#include "module/lookup/pesquisaglobal2.h"
#include "module/lookup/pesquisaglobal5.h"
#include "module/lookup/pesquisaglobal5report.h"
#include "module/manifest/relexpedicao.h"
#include "module/manifest/romaneiomodel.h"
#include "module/mirror/impressaoespelho.h"
#include "module/mirror/layouts.h"
#include "platform/db/formatsettings.h"
#include "platform/db/query.h"
#include "platform/db/statementfault.h"
#include "platform/report/previewwindow.h"

using namespace norda;
using namespace norda::module;
using db::StatementFault;
using norda::host::test::kDemoToday;

namespace {

constexpr std::int64_t kEarlierLoadKey = 999999;  // key 0 as a previous run left it
constexpr std::int64_t kHostKey = 555;            // key 1 of a host, for the runs that do not read it

enum class ErrorGoesTo { ErrorWindow, Host };

struct PrintRun {
  QString name;
  ErrorGoesTo errorGoesTo;
  std::function<void()> run;                // what the user or the host does
  QString output;                           // the file the run writes; empty when it writes none
  std::function<QStringList()> shown = {};  // what the run shows in its window
};

// What one run left behind.
struct Outcome {
  QStringList statements;
  int errorWindows = 0;
  QString technicalMessage;  // of the error window
  QStringList hostErrors;
  QStringList messages;  // message boxes
  std::optional<QByteArray> output;
  QStringList shown;
  bool jobOpen = false;
  int widgetsLeft = 0;  // widgets alive afterwards that were not before
  std::vector<std::int64_t> loadKey, hostKey;
};

std::optional<QByteArray> fileContents(const QString& path) {
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

// What two writings of the same job share: a text grid's bytes with the times of day
// masked (a form may print the server's clock), or a PDF's page count and its
// completion (its pages print the time of printing).
QByteArray jobBytes(const QByteArray& bytes) {
  if (!bytes.startsWith("%PDF")) {
    static const QRegularExpression timeOfDay(QStringLiteral("\\d\\d:\\d\\d:\\d\\d"));
    return QString::fromLatin1(bytes).replace(timeOfDay, QStringLiteral("hh:mm:ss")).toLatin1();
  }
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
  const QString text = QString::fromLatin1(bytes);
  return QStringLiteral("PDF of %1 pages%2")
      .arg(text.count(page))
      .arg(bytes.trimmed().endsWith("%%EOF") ? QString() : QStringLiteral(", torn"))
      .toLatin1();
}

// A failing company logo is ignored: the report prints without it.
bool failureIgnored(const QString& statement) { return statement.startsWith(QLatin1String("SELECT LOGOTIPO")); }

// Key 0 as the statements that ran left it: the module's clearing of the list and its
// inserts, which take the clean run's loads in order.
std::vector<std::int64_t> loadKeyAfter(const QStringList& ran, const std::vector<std::int64_t>& cleanLoadKey) {
  std::vector<std::int64_t> key{kEarlierLoadKey};
  size_t inserted = 0;
  for (const QString& statement : ran) {
    if (statement.startsWith(QLatin1String("DELETE NORDA.CLAUSULA_IN"))) {
      key.clear();
      inserted = 0;
    } else if (statement.startsWith(QLatin1String("INSERT INTO NORDA.CLAUSULA_IN")) && inserted < cleanLoadKey.size()) {
      key.push_back(cleanLoadKey[inserted++]);
    }
  }
  return key;
}

// How many times each statement text has run on the connection: the runs of every
// statement prepared on it, the host routines' own included.
std::map<QString, int> statementRuns(sqlite3* handle) {
  std::map<QString, int> runs;
  for (sqlite3_stmt* s = sqlite3_next_stmt(handle, nullptr); s; s = sqlite3_next_stmt(handle, s))
    runs[QString::fromUtf8(sqlite3_sql(s))] += sqlite3_stmt_status(s, SQLITE_STMTSTATUS_RUN, 0);
  return runs;
}

class PrintRunFaults : public norda::test::ModuleOverDemo {
 protected:
  void SetUp() override {
    ModuleOverDemo::SetUp();
    // The real error window, not the recorder of the shared fixture.
    moduleApplication()->setExceptionHandler([](const std::exception& e) { F_Erro->Translate(e); });
    savedFormats = db::formatSettings();
    db::formatSettings().decimalSeparator = u',';
    db::formatSettings().thousandSeparator = u'.';
    // The user looks at each preview (the sheet is made as its window shows) and closes it.
    dialogs.onModal = [this](QDialog& window) {
      if (whileLookupShown && window.objectName().startsWith(QLatin1String("F_Pesquisa"))) {
        const auto act = std::exchange(whileLookupShown, {});
        norda::test::showActive(window);
        act();
        return int(QDialog::Rejected);
      }
      if (qobject_cast<TF_Preview*>(&window)) {
        window.show();
        QCoreApplication::processEvents();
        window.hide();
      }
      return 0;
    };
    form = std::make_unique<TF_Rel_Expedicao>(*moduleApplication(), [] { return kDemoToday; });
    norda::test::showActive(*form);
    invoiceWindow = std::make_unique<host::EspelhoNotaSaida>(db::Engine::SQLite, handle(), dialogs);
    invoiceWindow->RDprint.OpcoesPreview.Preview = false;
    invoiceWindow->RDprint.destination = dotmatrix::Destination::textFile(directory.filePath("mirror.txt"));
    form->RDprint1.redirect = dotmatrix::Destination::textFile(directory.filePath("sheet.txt"));
    form->PrintDialog1.printer().setOutputFileName(directory.filePath("summary.pdf"));
  }

  void TearDown() override {
    invoiceWindow.reset();
    form.reset();
    db::formatSettings() = savedFormats;
    ModuleOverDemo::TearDown();
  }

  void selectRows(const std::vector<int>& rows) {
    QItemSelectionModel& selection = *form->DBGrid1->selectionModel();
    selection.clearSelection();
    for (const int row : rows)
      selection.select(form->DS_Romaneio->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }

  int rowOfLoad(std::int64_t load) const {
    for (int r = 0; r < form->DS_Romaneio->rowCount(); ++r)
      if (form->DS_Romaneio->index(r, RomaneioModel::Romaneio).data(RomaneioModel::RawValueRole).toLongLong() == load)
        return r;
    return -1;
  }

  double invoice(int number) {
    return host::test::number(
        handle(),
        QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA FROM NORDA_MAT.NOTA_SAIDA WHERE NOTA_SAIDA = %1").arg(number));
  }

  // The print runs of the module: the manifest window's buttons, and each invoice-mirror
  // export over the host's invoice window.
  std::vector<PrintRun> printRuns() {
    const int oneLoad = rowOfLoad(host::test::demoload::kWaiting);
    EXPECT_GE(oneLoad, 0) << form->DS_Romaneio->rowCount();
    const int otherLoad = rowOfLoad(host::test::demoload::kDistribution);  // with rows on the sheet too
    EXPECT_GE(otherLoad, 0) << form->DS_Romaneio->rowCount();
    const auto click = [this](QToolButton* button, std::vector<int> rows, bool printDialog) {
      return [this, button, rows, printDialog] {
        selectRows(rows);
        if (printDialog) dialogs.printAnswers.push_back({true});
        button->click();
      };
    };
    std::vector<PrintRun> runs{
        {"loading sheet viewed", ErrorGoesTo::ErrorWindow, click(form->B_Visualiza, {oneLoad}, false), {}},
        {"loading sheet printed", ErrorGoesTo::ErrorWindow, click(form->B_Imprime, {oneLoad}, true), {}},
        {"summary viewed", ErrorGoesTo::ErrorWindow, click(form->B_Visualiza, {otherLoad, oneLoad}, false), {}},
        {"summary printed", ErrorGoesTo::ErrorWindow, click(form->B_Imprime, {otherLoad, oneLoad}, true),
         directory.filePath("summary.pdf")},
        {"manifest dot-matrix", ErrorGoesTo::ErrorWindow, click(form->SpeedButton1, {otherLoad, oneLoad}, false),
         directory.filePath("sheet.txt")},
    };
    const struct {
      const char* name;
      const LayoutEspelho& layout;
    } layouts[] = {{"dovesca", LayoutDovesca},
                   {"lastroviva", LayoutLastroviva},
                   {"pinel", LayoutPinel},
                   {"bruncato", LayoutBruncato},
                   {"colmeda", LayoutColmeda}};
    for (const auto& layout : layouts) {
      const LayoutEspelho* chosen = &layout.layout;
      const QString name = QLatin1String(layout.name);
      runs.push_back({QStringLiteral("mirror %1").arg(name), ErrorGoesTo::Host,
                      [this, chosen, name] {
                        dialogs.printAnswers.push_back({true});
                        invoiceWindow->PreparaInstalacao(name);
                        hostcontract::TF_Espelho_Nota_Saida* variable = invoiceWindow.get();
                        try {
                          ImpressaoEspelho(&variable, *chosen).Executa();
                        } catch (const std::exception& e) {
                          hostErrors << QString::fromUtf8(e.what());
                        }
                      },
                      directory.filePath("mirror.txt")});
    }
    return runs;
  }

  Outcome runOnce(const PrintRun& printRun, int failAt) {
    Outcome outcome;
    if (!printRun.output.isEmpty()) QFile::remove(printRun.output);
    exec(QStringLiteral("DELETE FROM CLAUSULA_IN"));
    exec(QStringLiteral("INSERT INTO CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, %1)").arg(kEarlierLoadKey));
    for (const double number : hostKey)
      exec(QStringLiteral("INSERT INTO CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, %1)").arg(number, 0, 'f', 0));
    dialogs.modalWindows.clear();
    dialogs.messages.clear();
    dialogs.printAnswers.clear();
    hostErrors.clear();
    F_Erro->sMensagemTecnica.clear();
    const int widgetsBefore = QApplication::allWidgets().size();
    {
      StatementFault fault(handle(), failAt);
      printRun.run();
      outcome.statements = fault.statements();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    outcome.widgetsLeft = QApplication::allWidgets().size() - widgetsBefore + report::PreviewWindow::closeAll();
    outcome.errorWindows = int(dialogs.modalWindows.count(QStringLiteral("F_Erro")));
    outcome.technicalMessage = F_Erro->sMensagemTecnica;
    outcome.hostErrors = hostErrors;
    for (const ui::MessageRequest& message : dialogs.messages) outcome.messages << message.text;
    outcome.output = fileContents(printRun.output);
    if (printRun.shown) outcome.shown = printRun.shown();
    outcome.jobOpen = form->RDprint1.isOpen() || invoiceWindow->RDprint.isOpen();
    outcome.loadKey = keyList(0);
    for (const std::int64_t n : keyList(1)) outcome.hostKey.push_back(n);
    return outcome;
  }

  // What is wrong with a clean run, measured against the first clean run.
  QStringList cleanRunProblems(const Outcome& run, const Outcome& first, bool sameStatements = true) const {
    QStringList problems;
    if (run.errorWindows || !run.hostErrors.isEmpty() || !run.messages.isEmpty())
      problems << QStringLiteral("an error or a message: %1")
                      .arg((run.hostErrors + run.messages).join('\n') +
                           (run.errorWindows ? run.technicalMessage : QString()));
    if (sameStatements && run.statements != first.statements)
      problems << QStringLiteral("other statements than the first clean run");
    if (run.output.has_value() != first.output.has_value() ||
        (run.output && jobBytes(*run.output) != jobBytes(*first.output)))
      problems << QStringLiteral("another output than the first clean run");
    if (run.shown != first.shown) problems << QStringLiteral("shows other rows than the first clean run");
    if (run.jobOpen) problems << QStringLiteral("a print job left open");
    if (run.loadKey != first.loadKey) problems << QStringLiteral("another key 0 than the first clean run");
    return problems;
  }

  QStringList failedRunProblems(const PrintRun& printRun, const Outcome& run, const Outcome& clean, int failAt) {
    if (failureIgnored(clean.statements[failAt - 1])) return cleanRunProblems(run, clean);
    QStringList problems;
    const int expectedWindows = printRun.errorGoesTo == ErrorGoesTo::ErrorWindow ? 1 : 0;
    const int expectedHostErrors = printRun.errorGoesTo == ErrorGoesTo::Host ? 1 : 0;
    if (run.errorWindows != expectedWindows || run.hostErrors.size() != expectedHostErrors)
      problems << QStringLiteral("the error reached the error window %1 times and the host %2 times")
                      .arg(run.errorWindows)
                      .arg(run.hostErrors.size());
    const QString reported =
        printRun.errorGoesTo == ErrorGoesTo::Host ? run.hostErrors.join('\n') : run.technicalMessage;
    if (!reported.contains(StatementFault::kMessage))
      problems << QStringLiteral("another error reached the user: %1").arg(reported);
    if (!run.messages.isEmpty())
      problems << QStringLiteral("message boxes besides the error: %1").arg(run.messages.join('\n'));
    if (run.statements.mid(0, failAt) != clean.statements.mid(0, failAt))
      problems << QStringLiteral("other statements ran before the failure");
    // After the failure only the error window's translation of the message runs.
    QStringList after = run.statements.mid(failAt);
    if (printRun.errorGoesTo == ErrorGoesTo::ErrorWindow && !after.isEmpty() &&
        after.constFirst().contains(QLatin1String("pkg_erro.mensagem_erro"), Qt::CaseInsensitive))
      after.removeFirst();
    if (!after.isEmpty())
      problems << QStringLiteral("the run went on after the failure: %1").arg(after.constFirst().simplified().left(60));
    if (run.jobOpen) problems << QStringLiteral("a print job left open");
    if (run.output && jobBytes(*run.output) != jobBytes(clean.output.value_or(QByteArray())))
      problems << QStringLiteral("a torn job in %1").arg(printRun.output);
    if (run.widgetsLeft) problems << QStringLiteral("%1 windows or widgets left").arg(run.widgetsLeft);
    if (run.loadKey != loadKeyAfter(run.statements.mid(0, failAt - 1), clean.loadKey))
      problems << QStringLiteral("key 0 holds other loads than its statements wrote");
    if (run.hostKey != clean.hostKey) problems << QStringLiteral("key 1 changed");
    if (!connectionAnswers()) problems << QStringLiteral("the host's connection does not answer");
    if (sqlite3_get_autocommit(handle()) != 0) problems << QStringLiteral("the host's transaction ended");
    return problems;
  }

  static bool connectionAnswers() {
    db::Query query;
    query.sql() << QStringLiteral("SELECT 1 RESPOSTA FROM DUAL");
    query.open();
    return query.fieldByName(QStringLiteral("RESPOSTA")).asInteger() == 1;
  }

  // Fails each statement of the run in turn and prints how many of the failures passed
  // every check, the clean run that follows each included.
  void sweep(const PrintRun& printRun) {
    SCOPED_TRACE(printRun.name.toStdString());
    runOnce(printRun, 0);  // the first run creates what the window keeps
    const Outcome clean = runOnce(printRun, 0);
    const QStringList cleanProblems = cleanRunProblems(clean, clean);
    ASSERT_TRUE(cleanProblems.isEmpty()) << cleanProblems.join('\n').toStdString();
    ASSERT_GT(clean.statements.size(), 0);
    ASSERT_TRUE(printRun.output.isEmpty() || clean.output) << "no job written";
    ASSERT_TRUE(!printRun.shown || !clean.shown.isEmpty()) << "no rows found";
    int sound = 0;
    for (int failAt = 1; failAt <= clean.statements.size(); ++failAt) {
      const QString statement = clean.statements[failAt - 1].simplified().left(90);
      QStringList problems = failedRunProblems(printRun, runOnce(printRun, failAt), clean, failAt);
      for (const QString& p : cleanRunProblems(runOnce(printRun, 0), clean, false))
        problems << QStringLiteral("the next run: %1").arg(p);
      EXPECT_TRUE(problems.isEmpty()) << "statement " << failAt << " (" << statement.toStdString()
                                      << "): " << problems.join("; ").toStdString();
      if (problems.isEmpty()) ++sound;
    }
    const QString line = QStringLiteral("%1: %2 statements failed one by one, %3 clean")
                             .arg(printRun.name)
                             .arg(clean.statements.size())
                             .arg(sound);
    std::printf("%s\n", line.toUtf8().constData());
    report << line;
  }

  // A search in a lookup dialog: the host opens the dialog (open), and while it is
  // shown the user searches, with every statement of the search failing in turn.
  void sweepSearch(const QString& name, QLineEdit* word, QAbstractItemModel& rows, const std::function<void()>& search,
                   const std::function<void()>& open) {
    const auto shownRows = [&rows] {
      QStringList texts;
      for (int row = 0; row < rows.rowCount(); ++row) texts << rows.index(row, 1).data().toString();
      return texts;
    };
    const PrintRun run{QStringLiteral("lookup %1 search").arg(name),
                       ErrorGoesTo::ErrorWindow,
                       [word, search] {
                         word->setFocus();
                         word->clear();
                         QTest::keyClicks(word, QStringLiteral("a"));
                         search();
                       },
                       {},
                       shownRows};
    whileLookupShown = [&] { sweep(run); };
    open();
    EXPECT_FALSE(whileLookupShown) << name.toStdString() << " was not shown";
  }

  // The per-run lines, for a person to read beside the test log.
  void writeReport(const QString& name) const {
    const QString folder = QStringLiteral(NORDA_TEST_OUTPUT "/faults");
    QDir().mkpath(folder);
    QFile log(folder + QLatin1Char('/') + name);
    ASSERT_TRUE(log.open(QIODevice::WriteOnly | QIODevice::Text));
    log.write((report.join('\n') + '\n').toUtf8());
  }

  std::function<void()> whileLookupShown;  // what the user does in the next lookup dialog shown
  db::FormatSettings savedFormats;
  QTemporaryDir directory;
  std::unique_ptr<TF_Rel_Expedicao> form;
  std::unique_ptr<host::EspelhoNotaSaida> invoiceWindow;
  std::vector<double> hostKey;  // what the host writes under key 1 before each run
  QStringList hostErrors;       // what reached the host in the current run
  QStringList report;
};

}  // namespace

TEST_F(PrintRunFaults, EveryStatementOfEveryPrintRunFailsSoundly) {
  const std::vector<double> invoices{invoice(30015), invoice(10011)};
  invoiceWindow->LocalizaNota(invoices.front());
  invoiceWindow->CarregaNotaAtual();
  hostKey = invoices;
  for (const PrintRun& printRun : printRuns()) sweep(printRun);
  writeReport(QStringLiteral("printrunfaults.txt"));
}

// The loading sheet, its summary and the dot-matrix sheet read each statement once per
// load, order or group of the report they depend on, never once per printed row: the
// slaughter lots once per load, the statements of the host routines the report calls
// on every row once per distinct argument. (The statements' writes of the stock
// calculation's work rows are rows by nature, and are not counted.)
TEST_F(PrintRunFaults, EveryStatementOfTheManifestRunsOncePerWhatItDependsOn) {
  const QString loadsOfTheRuns =
      QStringLiteral("(%1, %2)").arg(host::test::demoload::kWaiting).arg(host::test::demoload::kDistribution);
  const auto count = [this](const QString& sql) { return static_cast<int>(host::test::number(handle(), sql)); };
  const int orders =
      count(QStringLiteral("SELECT COUNT(*) FROM NORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IN ") + loadsOfTheRuns);
  const int items = count(QStringLiteral("SELECT COUNT(*) FROM NORDA_VEN.ITEM_PEDIDO I JOIN NORDA_VEN.PEDIDO P"
                                         " ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
                                         " WHERE P.SEQUENCIAL_ROMANEIO IN ") +
                          loadsOfTheRuns);
  // Once per order and once per group (load, place, packaging type), groups being
  // fewer than orders; the loads' rows must be more, for the bound to tell them apart.
  const int perRun = 2 * orders;
  ASSERT_GT(items, perRun);
  constexpr int kLoads = 2;
  exec(QStringLiteral("UPDATE NORDA.CONFIG_NORDA SET CODIGO_PAIS_EMPRESA = 5860"));  // each load shows its lots
  for (const PrintRun& printRun : printRuns()) {
    if (printRun.errorGoesTo == ErrorGoesTo::Host) continue;  // the invoice mirrors
    SCOPED_TRACE(printRun.name.toStdString());
    runOnce(printRun, 0);  // the first run creates what the window keeps
    const std::map<QString, int> before = statementRuns(handle());
    const Outcome run = runOnce(printRun, 0);
    ASSERT_TRUE(cleanRunProblems(run, run).isEmpty()) << cleanRunProblems(run, run).join('\n').toStdString();
    int lotsRan = 0;
    for (const auto& [sql, total] : statementRuns(handle())) {
      if (!sql.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)) continue;
      const auto earlier = before.find(sql);
      const int ran = total - (earlier == before.end() ? 0 : earlier->second);
      const bool perLoad = sql.contains(QLatin1String("v_lote_abate_romaneio"), Qt::CaseInsensitive);
      if (perLoad) lotsRan += ran;
      EXPECT_LE(ran, perLoad ? kLoads : perRun) << sql.simplified().left(120).toStdString();
    }
    if (printRun.name.startsWith(QLatin1String("loading sheet"))) {
      EXPECT_GT(lotsRan, 0) << "the lots were not read";
    }
  }
}

TEST_F(PrintRunFaults, EverySearchOfEveryLookupDialogFailsSoundly) {
  const QString produtos = QStringLiteral("SELECT CODIGO_PRODUTO, DESCRICAO FROM NORDA_VEN.PRODUTO");
  const auto pressEnter = [](QLineEdit* word) { return [word] { QTest::keyClick(word, Qt::Key_Return); }; };

  TF_PesquisaGlobal& global = *F_PesquisaGlobal;
  global.Query.setSql({produtos, QStringLiteral("WHERE UPPER(DESCRICAO) LIKE :WordSearch")});
  global.ResultField = 2;
  global.WordSearch = true;
  sweepSearch(QStringLiteral("F_PesquisaGlobal"), global.Word_Search, *global.DBGrid1->model(),
              pressEnter(global.Word_Search), [&] { global.Open(); });

  TF_PesquisaGlobal2& global2 = *F_PesquisaGlobal2;
  sweepSearch(
      QStringLiteral("F_PesquisaGlobal2"), global2.Word_Search, *global2.DBGrid1->model(),
      [&] {
        global2.ComboBox1->setCurrentText(QStringLiteral("DESCRICAO"));
        global2.ComboBox2->setCurrentText(QStringLiteral("Contendo"));
        global2.RadioMaiuscula->setChecked(true);
        QTest::keyClick(global2.Word_Search, Qt::Key_Return);
      },
      [&] { global2.Open(produtos, 1, 2, 1, pgWordSearch); });

  TF_PesquisaGlobal5& global5 = *F_PesquisaGlobal5;
  sweepSearch(
      QStringLiteral("F_PesquisaGlobal5"), global5.Word_Search, *global5.DBGrid1->model(),
      [&] { QTest::mouseClick(global5.B_Localiza, Qt::LeftButton); },
      [&] { global5.Open(produtos, 1, 2, 1, pgWordSearch, QString()); });

  TF_PesquisaGlobal5Report& report = *F_PesquisaGlobal5Report;
  report.parametrosPesquisa.Sql = produtos;
  sweepSearch(QStringLiteral("F_PesquisaGlobal5Report"), report.Word_Search, *report.DataSource1,
              pressEnter(report.Word_Search), [&] { report.Open(); });
  writeReport(QStringLiteral("lookupfaults.txt"));
}
