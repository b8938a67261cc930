// The print run that every invoice-mirror layout follows, over the host's invoice
// window on the demo database, with test layouts that print what the run gives them:
// the preview flag and the print dialog, the order and pages of the selected
// invoices, the failure rule, and the steps the layouts share (items, remarks,
// parameters and freight row, texts with line breaks). The jobs go to text grid files.
#include "module/mirror/impressaoespelho.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

#include "host/hostfixture.h"
#include "host/invoicewindow/espelhonotasaida.h"
#include "module/data/dbroutines.h"
#include "module/mirror/layouts.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/statementfault.h"
#include "support/scripteddialogs.h"

namespace norda::module {
namespace {

using host::test::number;
using host::test::run;

// The pages of a text grid file, each as its lines (row 1 first).
std::vector<QStringList> pages(const QString& path) {
  // Reads the whole job as UTF-8 and splits it at '\n'; a line that is exactly a form feed starts
  // a new page, and a file that cannot be opened gives no pages at all.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // Starts with one empty page, so the lines before the first form feed go into page 0.
  std::vector<QStringList> result(1);
  for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    // Only a line holding the form feed alone counts as a page change; a form feed with other text
    // on its line stays in that line.
    if (line == QStringLiteral("\f"))
      result.emplace_back();
    else
      result.back() << line;
  }
  // The job is expected to end with a form feed. For "95\n\f\n120\n\f\n" the split gives "95",
  // "\f", "120", "\f", "", which fills the pages [95], [120] and [""], and the last one is dropped
  // here. A job with no closing form feed would lose its real last page.
  result.pop_back();  // after the last form feed
  return result;
}

// What a test layout did, for the test to look at.
struct Seen {
  // Internal numbers (SEQUENCIAL_NOTA_SAIDA), in the order the run handed the invoices to the
  // layout.
  std::vector<double> invoices;
  // An optional hook, run after the invoice is recorded. Tests use it to call the run's shared
  // steps or to throw in the middle of a job.
  std::function<void(ImpressaoEspelho&)> onInvoice;
};
// ImprimeNumero is a free function and can capture nothing, so it reaches the running test's
// record through this pointer. The pointer is set in SetUp and cleared in TearDown.
Seen* seen = nullptr;

// Prints the invoice's printed number at row 1, column 1 and records its internal number. Both are
// read from Q_Imprime_Nota, so this relies on the run having put that query on the current
// invoice.
void ImprimeNumero(ImpressaoEspelho& impressao) {
  db::Query& nota = impressao.Janela().Q_Imprime_Nota;
  impressao.Janela().RDprint.Imp(1, 1, nota.fieldByName(QStringLiteral("NOTA_SAIDA")).asString());
  // The number is recorded before the hook runs, so a hook that throws on the second invoice still
  // leaves two entries.
  seen->invoices.push_back(nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat());
  if (seen->onInvoice) seen->onInvoice(impressao);
}
// The test layout gives only its per-invoice routine; the first and third members are left at
// nullptr and false.
const LayoutEspelho kNumero{nullptr, ImprimeNumero, false};

class MirrorRun : public ::testing::Test {
 protected:
  // The order of steps matters: the record is hooked up first, then the module's alias is attached
  // to the host's connection, and only then is the transaction opened.
  void SetUp() override {
    seen = &record;
    database.setDatabaseName(QStringLiteral("Data_Base"));
    database.attach(handle);
    // Each test runs inside one transaction that TearDown rolls back, so the UPDATE and INSERT
    // statements the tests make never stay in the demo database. If BEGIN fails, the test stops.
    ASSERT_EQ(run(handle, "BEGIN"), "");
    // With preview off, each run asks the print dialog. Tests that print push one answer into
    // dialogs.printAnswers first; the cancel test pushes none.
    window.RDprint.OpcoesPreview.Preview = false;
    window.RDprint.destination = dotmatrix::Destination::textFile(output);
  }
  // Undoes SetUp in reverse: rolls back, detaches the alias, and clears the global so no stale
  // fixture pointer is left.
  void TearDown() override {
    run(handle, "ROLLBACK");
    database.detach();
    seen = nullptr;
  }

  // Prints these invoices (internal numbers) through the host's window variable.
  void print(const std::vector<double>& invoices, const LayoutEspelho& layout = kNumero) {
    // Stores the selection in the window, then builds a temporary run on the host-contract pointer
    // and executes it right away.
    window.GravaSelecao(invoices);
    ImpressaoEspelho(&variable, layout).Executa();
  }
  // Returns the smallest internal number among the invoices matching the WHERE text, which is
  // pasted into the statement unquoted.
  double invoiceOf(const char* where) {
    return number(handle, QStringLiteral("SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM NORDA_MAT.NOTA_SAIDA WHERE %1")
                              .arg(QLatin1String(where)));
  }

  // Members are initialized in declaration order, and that order is needed: connection before
  // handle, handle before window, directory before output.
  host::HostConnection connection{host::test::demoDirectory(), host::test::testSettings()};
  sqlite3* handle = connection.handle();
  db::Database database;  // the module's alias on the host's connection
  test::ScriptedDialogs dialogs;
  host::EspelhoNotaSaida window{db::Engine::SQLite, handle, dialogs};
  // The run receives the window through the host-contract type.
  hostcontract::TF_Espelho_Nota_Saida* variable = &window;
  QTemporaryDir directory;
  // The file exists only once a job has been written; tests use its absence to show that nothing
  // was printed.
  QString output = directory.filePath(QStringLiteral("job.txt"));
  Seen record;
};

TEST_F(MirrorRun, InvoicesPrintInNumberOrderOnePageEach) {
  const double first = invoiceOf("ORIGEM = 'A'");
  const double second = invoiceOf("ORIGEM = 'M'");
  // The printed numbers go against the selection order: first gets 120 and second gets 95. The
  // expected order, second then first, therefore shows the sort is by printed number.
  run(handle,
      QStringLiteral("UPDATE NORDA_MAT.NOTA_SAIDA SET NOTA_SAIDA = 120 WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(first));
  run(handle,
      QStringLiteral("UPDATE NORDA_MAT.NOTA_SAIDA SET NOTA_SAIDA = 95 WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(second));
  // A single answer is enough: the dialog is asked once for the whole job, not once per invoice.
  dialogs.printAnswers.push_back({true});
  print({first, second});

  EXPECT_EQ(dialogs.printDialogsShown, 1);
  EXPECT_EQ(record.invoices, (std::vector<double>{second, first}));
  const std::vector<QStringList> job = pages(output);
  ASSERT_EQ(job.size(), 2u);  // one page change between the two
  EXPECT_EQ(job[0].value(0), QStringLiteral("95"));
  EXPECT_EQ(job[1].value(0), QStringLiteral("120"));
  // kNumero sets no page of its own, so the page keeps the component's 72 rows.
  EXPECT_EQ(job[0].size(), 72);  // the host's page
  // After a finished run, both the invoice query and the printer are closed.
  EXPECT_FALSE(window.Q_Imprime_Nota.active());
  EXPECT_FALSE(window.RDprint.isOpen());
}

// With preview on, the job goes to one modal window instead of the text file, and no print dialog
// is shown.
TEST_F(MirrorRun, PreviewShowsNoPrintDialog) {
  window.RDprint.OpcoesPreview.Preview = true;
  print({invoiceOf("1 = 1")});
  EXPECT_EQ(dialogs.printDialogsShown, 0);
  EXPECT_EQ(dialogs.modalWindows.size(), 1);  // the preview at Fechar
  EXPECT_FALSE(QFile::exists(output));
  EXPECT_EQ(record.invoices.size(), 1u);
}

// No answer is scripted. The test checks that the statement, the active state, the 72-row page and
// the absent output file are all as before, even for pinel, which otherwise sets its own page.
TEST_F(MirrorRun, CancelledPrintDialogTouchesNothing) {
  const QStringList design = window.Q_Imprime_Nota.sql();
  print({invoiceOf("1 = 1")}, LayoutPinel);  // pinel would set its own page first
  EXPECT_EQ(dialogs.printDialogsShown, 1);
  EXPECT_EQ(window.Q_Imprime_Nota.sql(), design);
  EXPECT_FALSE(window.Q_Imprime_Nota.active());
  EXPECT_EQ(window.RDprint.TamanhoQteLinhas, 72);
  EXPECT_FALSE(QFile::exists(output));
}

// Each layout's page set-up (rows, columns, eight lines per inch, font) stays on the component
// after the run, and the job's first page has exactly that many rows.
TEST_F(MirrorRun, PageSetUpOfPinelAndBruncatoStaysOnTheComponent) {
  for (const auto& [layout, name, lines, columns] :
       {std::tuple{&LayoutPinel, "pinel", 100, 165}, std::tuple{&LayoutBruncato, "bruncato", 96, 175}}) {
    window.PreparaInstalacao(QLatin1String(name));
    dialogs.printAnswers.push_back({true});
    print({invoiceOf("1 = 1")}, *layout);
    EXPECT_EQ(window.RDprint.TamanhoQteLinhas, lines);
    EXPECT_EQ(window.RDprint.TamanhoQteColunas, columns);
    EXPECT_EQ(window.RDprint.TamanhoQteLPP, dotmatrix::Oito);
    EXPECT_EQ(window.RDprint.FonteTamanhoPadrao, dotmatrix::S20cpp);
    EXPECT_EQ(pages(output).front().size(), lines);
  }
}

// An empty selection still writes a job of one blank page, and the layout is never called.
TEST_F(MirrorRun, NoInvoiceSelectedGivesAnEmptyJob) {
  dialogs.printAnswers.push_back({true});
  print({});
  EXPECT_TRUE(record.invoices.empty());
  ASSERT_EQ(pages(output).size(), 1u);
  // Joining the rows and trimming the result shows the page holds only blanks.
  EXPECT_TRUE(pages(output).front().join(QString()).trimmed().isEmpty());
}

TEST_F(MirrorRun, ErrorInAnInvoiceDropsTheJobAndReachesTheCallerUnchanged) {
  record.onInvoice = [this](ImpressaoEspelho&) {
    // When the second invoice's hook runs, two entries already exist, because ImprimeNumero
    // records before it calls the hook.
    if (record.invoices.size() == 2) throw db::DatabaseError(QStringLiteral("ORA-01722: invalid number"), {});
  };
  dialogs.printAnswers.push_back({true});
  try {
    print({invoiceOf("ORIGEM = 'A'"), invoiceOf("ORIGEM = 'M'"), invoiceOf("CODIGO_EMPRESA = 3")});
    // Reached only if print returns without throwing.
    ADD_FAILURE() << "no error";
  } catch (const db::DatabaseError& error) {
    // Only the first line of the message is compared, so any text after a line break does not
    // change the outcome.
    EXPECT_EQ(QString::fromUtf8(error.what()).section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("ORA-01722: invalid number"));
  }
  EXPECT_EQ(record.invoices.size(), 2u);         // the third is not printed
  EXPECT_FALSE(window.Q_Imprime_Nota.active());  // its statement no longer reads the database
  EXPECT_FALSE(window.RDprint.isOpen());
  EXPECT_FALSE(QFile::exists(output));  // no half-printed job
}

// A base statement over a table that does not exist makes the selection fail; the error propagates
// and neither a printer job nor a file is opened.
TEST_F(MirrorRun, FailingSelectionOpensNoJob) {
  window.SQLBaseImprimeNota = QStringLiteral("SELECT * FROM NORDA_MAT.TABELA_QUE_NAO_EXISTE NOTA_SAIDA WHERE 1 = 1");
  dialogs.printAnswers.push_back({true});
  EXPECT_THROW(print({invoiceOf("1 = 1")}), db::DatabaseError);
  EXPECT_FALSE(window.RDprint.isOpen());
  EXPECT_FALSE(QFile::exists(output));
}

// For each invoice the hook opens the items, then the parameters and freight, then the remarks.
// The freight query's TIPO_FRETE parameter is expected to equal the tipo_frete of the item row
// that is current at that moment.
TEST_F(MirrorRun, ItemsRemarksParametersAndFreightOfEachInvoice) {
  const double fromOrder = invoiceOf("ORIGEM = 'A' AND TIPO_FRETE = 'C'");
  const double byHand = invoiceOf("ORIGEM = 'M'");
  QStringList itemStatements;
  QStringList lastFreightTypes;
  record.onInvoice = [&](ImpressaoEspelho& impressao) {
    TF_Espelho_Nota_Saida& janela = impressao.Janela();
    impressao.AbreItensNota();
    // Records which statement the items query ended with by comparing its SQL text with
    // Q_Item_Nota_MetodoC's.
    itemStatements << (janela.Q_Item_Nota.sql() == janela.Q_Item_Nota_MetodoC.sql() ? "MetodoC" : "Servico");
    // The items query comes back on its first record.
    EXPECT_EQ(janela.Q_Item_Nota.recNo(), 0);
    // Moves to the last item before AbreParametrosEFrete, and the freight check compares against
    // this row's freight type.
    janela.Q_Item_Nota.last();
    lastFreightTypes << janela.Q_Item_Nota.fieldByName(QStringLiteral("tipo_frete")).asString();
    impressao.AbreParametrosEFrete();
    EXPECT_EQ(janela.Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).value().toDouble(),
              EmpresaAtual().toDouble());
    EXPECT_EQ(janela.Q_Parametros.recordCount(), 1);
    EXPECT_EQ(janela.Q_Frete.paramByName(QStringLiteral("TIPO_FRETE")).value().toText(), lastFreightTypes.last());
    impressao.AbreObservacoes();
    EXPECT_TRUE(janela.Q_Observacao.active());
  };
  dialogs.printAnswers.push_back({true});
  print({fromOrder, byHand});
  // The run prints in order of printed number, so the expected order of itemStatements depends on
  // which invoice has the smaller number, read here.
  const bool orderFirst =
      number(handle,
             QStringLiteral("SELECT (SELECT NOTA_SAIDA FROM NORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1)"
                            " < (SELECT NOTA_SAIDA FROM NORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %2)")
                 .arg(fromOrder)
                 .arg(byHand)) != 0;
  EXPECT_EQ(itemStatements, orderFirst ? QStringList({"MetodoC", "Servico"}) : QStringList({"Servico", "MetodoC"}));
  // Queries opened by the shared steps stay open after the run, unlike Q_Imprime_Nota.
  EXPECT_TRUE(window.Q_Item_Nota.active());  // left open on the last invoice's data
  EXPECT_TRUE(window.Q_Frete.active());
}

// Three loads are used: one with an order from a representative of commission type 3, one marked
// DISTRIBUIR = 'C', and one with neither. The first two are expected to give
// Q_ObservacaoMarchant's statement.
TEST_F(MirrorRun, RemarksOfMarchantAndDistributionLoadsAreTheShortOnes) {
  const double load =
      number(handle,
             "SELECT MIN(P.SEQUENCIAL_ROMANEIO) FROM NORDA_VEN.PEDIDO P"
             " JOIN NORDA_FIN.REPRESENTANTE R USING (CODIGO_REPRESENTANTE) WHERE R.ID_TIPO_COMISSAO = 3");
  const double distribution =
      number(handle, "SELECT MIN(SEQUENCIAL_ROMANEIO) FROM NORDA_VEN.ROMANEIO WHERE DISTRIBUIR = 'C'");
  const double plain = number(handle,
                              "SELECT MIN(R.SEQUENCIAL_ROMANEIO) FROM NORDA_VEN.ROMANEIO R WHERE DISTRIBUIR IS NULL"
                              " AND NOT EXISTS (SELECT 1 FROM NORDA_VEN.PEDIDO P JOIN NORDA_FIN.REPRESENTANTE A"
                              " USING (CODIGO_REPRESENTANTE) WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
                              " AND A.ID_TIPO_COMISSAO = 3)");
  for (const auto& [current, shortStatement] : {std::pair{load, true}, {distribution, true}, {plain, false}}) {
    SCOPED_TRACE(current);
    // The printed invoice is the same on every pass, so the choice of statement follows these two
    // queries as they are reopened here with each load's number.
    for (db::Query* count : {&window.Q_VerificaMarchant, &window.Q_VerificaDistribuicao}) {
      count->close();
      count->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(current);
      count->open();
    }
    bool marchant = false;
    record.onInvoice = [&](ImpressaoEspelho& impressao) {
      impressao.AbreObservacoes();
      marchant = impressao.Janela().Q_Observacao.sql() == impressao.Janela().Q_ObservacaoMarchant.sql();
    };
    dialogs.printAnswers.push_back({true});
    print({invoiceOf("ORIGEM = 'A'")});
    EXPECT_EQ(marchant, shortStatement);
  }
}

// Row by row: starting at row 21, the three CR LF lines print on rows 21, 22 and 23, leaving Linha
// at 23 and LinhasCorpo at 0 + 2. Column 9 gives eight leading blanks, and the accents are
// removed. Text with no break leaves Linha where it was.
TEST_F(MirrorRun, TextWithLineBreaksTakesOneRowPerLine) {
  int linhaAfter = 0;
  int corpoAfter = 0;
  record.onInvoice = [&](ImpressaoEspelho& impressao) {
    impressao.Linha = 21;
    impressao.LinhasCorpo = 0;
    impressao.ImprimeLinhasTexto(QStringLiteral("Pão de açúcar\r\nsegunda linha\r\núltima"), 9);
    linhaAfter = impressao.Linha;
    corpoAfter = impressao.LinhasCorpo;
    impressao.Linha = 30;
    impressao.ImprimeLinhasTexto(QStringLiteral("sem quebra"), 22);
    EXPECT_EQ(impressao.Linha, 30);
    impressao.Linha = 33;
    impressao.ImprimeLinhasTexto(QStringLiteral("so\rretorno"), 9);
  };
  dialogs.printAnswers.push_back({true});
  print({invoiceOf("1 = 1")});
  EXPECT_EQ(linhaAfter, 23);  // the row of the last line
  EXPECT_EQ(corpoAfter, 2);
  const QStringList page = pages(output).front();
  EXPECT_EQ(page.value(20),
            QStringLiteral("        Pao de acucar"));  // the carriage return printed as a blank, trimmed
  EXPECT_EQ(page.value(21), QStringLiteral("        segunda linha"));
  EXPECT_EQ(page.value(22), QStringLiteral("        ultima"));
  EXPECT_EQ(page.value(29), QStringLiteral("                     sem quebra"));
  // A lone carriage return also starts a new row: "so" prints on row 33 and "retorno" on row 34.
  EXPECT_EQ(page.value(32), QStringLiteral("        so"));
  EXPECT_EQ(page.value(33), QStringLiteral("        retorno"));
}

// Each layout sends the same statements for an invoice whatever its items: nothing is
// read once per item (the guideline prices included: every item is priced below its
// guideline, so the list is printed).
TEST_F(MirrorRun, EveryLayoutSendsAsManyStatementsWhateverTheItems) {
  const std::pair<const char*, const LayoutEspelho*> layouts[] = {{"dovesca", &LayoutDovesca},
                                                                  {"lastroviva", &LayoutLastroviva},
                                                                  {"pinel", &LayoutPinel},
                                                                  {"bruncato", &LayoutBruncato},
                                                                  {"colmeda", &LayoutColmeda}};
  const double invoice = invoiceOf("NOTA_SAIDA = 30015");
  // The upsert gives every product of the invoice the guideline price 99999, whether or not it
  // already had a row, so every item is below its guideline and the list is printed.
  run(handle, QStringLiteral("INSERT INTO NORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO)"
                             " SELECT DISTINCT (SELECT TABELA_PAUTA FROM NORDA.CONFIG_NORDA), SEQUENCIAL_PRODUTO, 99999"
                             " FROM NORDA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = %1"
                             " ON CONFLICT DO UPDATE SET PRECO = 99999")
                  .arg(invoice));
  // Locating and loading the invoice comes before any print, because the layouts read the current
  // invoice.
  window.LocalizaNota(invoice);  // the user stands on it, as the real layouts need
  window.CarregaNotaAtual();
  // The recorder exists only during one print, so its count covers that run alone.
  const auto statementsSent = [&](const char* name, const LayoutEspelho& layout) {
    window.PreparaInstalacao(QString::fromLatin1(name));
    db::StatementFault recorder(handle, 0);
    dialogs.printAnswers.push_back({true});
    print({invoice}, layout);
    return recorder.count();
  };
  std::vector<int> before;
  for (const auto& [name, layout] : layouts) before.push_back(statementsSent(name, *layout));
  // Copies the first two items, with their ids shifted by 1000000. The copies have the same
  // products, so they already have guideline prices; each layout's count must stay as it was.
  run(handle, QStringLiteral("INSERT INTO NORDA_VEN.ITEM_SAIDA_PRODUTO SELECT SEQUENCIAL_ITEM_SAIDA + 1000000,"
                             " SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE,"
                             " PESO_LIQUIDO, VALOR_UNITARIO, PERCENTUAL_DESCONTO, CODIGO_UNIDADE_MEDIDA,"
                             " CODIGO_SITUACAO_TRIBUTARIA, CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ICMS, ALIQUOTA_IPI,"
                             " VALOR_IPI, ID_CLASSIFICACAO_FISCAL FROM NORDA_VEN.ITEM_SAIDA_PRODUTO"
                             " WHERE SEQUENCIAL_NOTA_SAIDA = %1 ORDER BY SEQUENCIAL_ITEM_SAIDA LIMIT 2")
                  .arg(invoice));
  for (size_t i = 0; i < std::size(layouts); ++i)
    EXPECT_EQ(statementsSent(layouts[i].first, *layouts[i].second), before[i]) << layouts[i].first;
}

}  // namespace
}  // namespace norda::module
