// The verbs on a PostgreSQL server made by norda-host init: each takes either --db or
// --server, refuses an address that carries a password, and names a server whose
// database init did not make.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "hostserver/demoprints.h"
#include "support/pgtestserver.h"
#include "support/program.h"

namespace norda::host {
namespace {

using norda::test::Outcome;

class VerbsOnServer : public DemoOnBothEngines {
 protected:
  static void SetUpTestSuite() { makeDemos(QStringLiteral("norda_serververbs")); }
};

// Each verb takes one database, the server's address without a password, and a server
// whose database init did not make is named in the one line of the refusal.
TEST_F(VerbsOnServer, EveryVerbTakesOneDatabase) {
  const QString empty = norda::test::freshPgDatabase(QStringLiteral("norda_nohost"));
  const QString withPassword = *server_ + QStringLiteral(" password=s3cr3t-Pw");
  const QString output = folder_->filePath(QStringLiteral("never.text"));
  const QStringList verbs[] = {
      {QStringLiteral("run")},
      {QStringLiteral("demo")},
      {QStringLiteral("print"), QStringLiteral("sheet"), QStringLiteral("--loads"), QStringLiteral("17"),
       QStringLiteral("--pdf"), output},
      {QStringLiteral("print"), QStringLiteral("summary"), QStringLiteral("--loads"), QStringLiteral("17"),
       QStringLiteral("--pdf"), output},
      {QStringLiteral("print"), QStringLiteral("manifest"), QStringLiteral("--loads"), QStringLiteral("17"),
       QStringLiteral("--text"), output},
      {QStringLiteral("print"), QStringLiteral("mirror"), QStringLiteral("--layout"), QStringLiteral("pinel"),
       QStringLiteral("--invoices"), QStringLiteral("1"), QStringLiteral("--text"), output},
  };
  const struct {
    QStringList where;
    const char* says;
  } refusals[] = {
      {onEmbedded() + onServer(), "informe --db ou --server, um só"},
      {{QStringLiteral("--server"), withPassword}, "--server não pode trazer a senha"},
      {{QStringLiteral("--server"), QStringLiteral("not an address")}, "--server deve ser um URI"},
  };
  for (const QStringList& verb : verbs) {
    for (const auto& refusal : refusals) {
      const Outcome outcome = runHost(verb + refusal.where);
      EXPECT_EQ(outcome.exitCode, 2) << verb.join(' ').toStdString();
      EXPECT_TRUE(outcome.err.contains(QString::fromUtf8(refusal.says))) << outcome.err.toStdString();
      EXPECT_FALSE(outcome.err.contains(QStringLiteral("s3cr3t-Pw"))) << outcome.err.toStdString();
      EXPECT_EQ(outcome.err.count(QLatin1Char('\n')), 1) << outcome.err.toStdString();
    }
  }
  for (const QStringList& verb : verbs) {
    if (verb.first() != QLatin1String("print")) continue;  // the windows need a display
    const Outcome outcome = runHost(verb + QStringList{QStringLiteral("--server"), empty});
    EXPECT_EQ(outcome.exitCode, 2) << verb.join(' ').toStdString();
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("não tem o banco do host"))) << outcome.err.toStdString();
    EXPECT_EQ(outcome.err.count(QLatin1Char('\n')), 1) << outcome.err.toStdString();
  }
  EXPECT_FALSE(QFile::exists(output));
}

}  // namespace
}  // namespace norda::host
