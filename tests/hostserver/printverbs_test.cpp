// The print verbs on a PostgreSQL server print what they print on the embedded host
// database: both made by norda-host init with the same size and day, the dot-matrix
// loading sheet and the invoice mirrors give the same ESC/P bytes and text grids, the
// graphic sheet and the summary the same PDF text but for the time of printing.
// Bad input is refused with the same line on both. The server's database sorts text by
// a locale; its tables still sort and change case of text as the embedded ones do.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "host/hostfixture.h"
#include "hostserver/demoprints.h"
#include "support/pgtestserver.h"
#include "support/program.h"

namespace norda::host {
namespace {

using norda::test::Outcome;

class PrintVerbsOnServer : public DemoOnBothEngines {
 protected:
  // A server database made with a locale that sorts text as Portuguese does ("Fígado"
  // before "Frango"), not by bytes as SQLite does: an order left to its collation would show.
  static void SetUpTestSuite() {
    makeDemos(QStringLiteral("norda_printverbs"),
              QStringLiteral("TEMPLATE template0 LOCALE_PROVIDER icu ICU_LOCALE 'pt-BR' LOCALE 'C.UTF-8'"));
  }

  // The run's output file on one engine; a failed run is a test failure.
  static QByteArray print(const QStringList& where, const QStringList& arguments, const QString& file) {
    const QString output = folder_->filePath(file);
    QFile::remove(output);
    const Outcome run = runHost(QStringList{QStringLiteral("print")} + arguments + where +
                                QStringList{QStringLiteral("--module"), QStringLiteral(NORDA_MODULE_PATH)} +
                                QStringList{QStringLiteral("--") + file.section(QLatin1Char('.'), -1), output});
    EXPECT_EQ(run.exitCode, 0) << arguments.join(' ').toStdString() << ": " << run.err.toStdString();
    return printed(output);
  }
};

// The invoices of the companies the user sees, as the embedded database lists them.
QString invoices(const QStringList& where) {
  const Outcome listed =
      runHost(QStringList{QStringLiteral("query")} + where,
              "SELECT SEQUENCIAL_NOTA_SAIDA FROM NORDA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA IN (1, 2, 3) ORDER BY 1");
  EXPECT_EQ(listed.exitCode, 0) << listed.err.toStdString();
  return listed.out.section(QLatin1Char('\n'), 1).trimmed().replace(QLatin1Char('\n'), QLatin1Char(','));
}

TEST_F(PrintVerbsOnServer, PrintWhatTheEmbeddedDatabasePrints) {
  using namespace test::demoload;
  const QString someLoads = QStringLiteral("%1,%2,%3,%4,%5,%6,%7")
                                .arg(kWaiting)
                                .arg(kPartlyExpedited)
                                .arg(kWithLots)
                                .arg(kSealed)
                                .arg(kExport)
                                .arg(kFreeZone)
                                .arg(kWideOrders);
  const QString allInvoices = invoices(onEmbedded());
  ASSERT_FALSE(allInvoices.isEmpty());
  const struct {
    QStringList arguments;
    QString file;  // its extension names the destination option
  } cases[] = {
      {{QStringLiteral("manifest"), QStringLiteral("--loads"), someLoads}, QStringLiteral("manifest.escp")},
      {{QStringLiteral("manifest"), QStringLiteral("--loads"), someLoads}, QStringLiteral("manifest.text")},
      {{QStringLiteral("manifest"), QStringLiteral("--loads"), someLoads}, QStringLiteral("manifest.list")},
      {{QStringLiteral("manifest"), QStringLiteral("--loads"), someLoads}, QStringLiteral("manifest.pdf")},
      {{QStringLiteral("manifest"), QStringLiteral("--loads"), someLoads, QStringLiteral("--ordenar-codigo")},
       QStringLiteral("manifest-ordered.text")},
      {{QStringLiteral("sheet"), QStringLiteral("--loads"), someLoads}, QStringLiteral("sheet.pdf")},
      {{QStringLiteral("sheet"), QStringLiteral("--loads"), someLoads, QStringLiteral("--resumo-linha"),
        QStringLiteral("--preferencias"), QStringLiteral("--obs-pedido"), QStringLiteral("--ordenar-codigo")},
       QStringLiteral("sheet-options.pdf")},
      {{QStringLiteral("summary"), QStringLiteral("--loads"), someLoads, QStringLiteral("--resumo-linha")},
       QStringLiteral("summary.pdf")},
  };
  for (const auto& c : cases) {
    const QByteArray embedded = print(onEmbedded(), c.arguments, c.file);
    EXPECT_FALSE(embedded.isEmpty()) << c.file.toStdString();
    EXPECT_EQ(firstDifference(print(onServer(), c.arguments, c.file), embedded), "") << c.file.toStdString();
  }
  for (const char* layout : {"dovesca", "lastroviva", "pinel", "bruncato", "colmeda"}) {
    for (const char* destination : {"escp", "text", "list"}) {
      const QStringList arguments{QStringLiteral("mirror"), QStringLiteral("--layout"), QString::fromLatin1(layout),
                                  QStringLiteral("--invoices"), allInvoices};
      const QString file = QStringLiteral("%1.%2").arg(QLatin1String(layout), QLatin1String(destination));
      const QByteArray embedded = print(onEmbedded(), arguments, file);
      EXPECT_FALSE(embedded.isEmpty()) << file.toStdString();
      EXPECT_EQ(firstDifference(print(onServer(), arguments, file), embedded), "") << file.toStdString();
    }
  }
}

// Accented letters: by bytes "Frango" sorts before "Fígado", and UPPER changes them too.
TEST_F(PrintVerbsOnServer, TextSortsAndChangesCaseAsOnTheEmbeddedDatabase) {
  const char* statement =
      "SELECT DESCRICAO, UPPER(DESCRICAO) U, LOWER(DESCRICAO) L FROM NORDA_VEN.PRODUTO ORDER BY DESCRICAO";
  const auto rows = [statement](const QStringList& where) {
    const Outcome listed = runHost(QStringList{QStringLiteral("query")} + where, statement);
    EXPECT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    return listed.out.toStdString();
  };
  const std::string embedded = rows(onEmbedded());
  EXPECT_NE(embedded.find("FÍGADO BOVINO"), std::string::npos);
  EXPECT_LT(embedded.find("Frango"), embedded.find("Fígado"));
  EXPECT_EQ(rows(onServer()), embedded);
}

TEST_F(PrintVerbsOnServer, RefuseWhatTheEmbeddedDatabaseRefuses) {
  const QString output = folder_->filePath(QStringLiteral("refused.text"));
  const QStringList cases[] = {
      {QStringLiteral("manifest"), QStringLiteral("--loads"), QStringLiteral("999"), QStringLiteral("--text"), output},
      {QStringLiteral("mirror"), QStringLiteral("--layout"), QStringLiteral("pinel"), QStringLiteral("--invoices"),
       QStringLiteral("99999"), QStringLiteral("--text"), output},
  };
  for (const QStringList& arguments : cases) {
    const Outcome embedded = runHost(QStringList{QStringLiteral("print")} + arguments + onEmbedded());
    const Outcome server = runHost(QStringList{QStringLiteral("print")} + arguments + onServer());
    EXPECT_EQ(embedded.exitCode, 2) << embedded.err.toStdString();
    EXPECT_EQ(server.exitCode, 2) << server.err.toStdString();
    EXPECT_EQ(server.err.toStdString(), embedded.err.toStdString());
    EXPECT_FALSE(QFile::exists(output));
  }
}

}  // namespace
}  // namespace norda::host
