// The query component: parameters, navigation in both directions, typed fields and
// the errors that name what is missing.
#include "platform/db/query.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/db/database.h"
#include "platform/db/dberror.h"

using namespace norda::db;

namespace {

class QueryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sqlite3_open(":memory:", &handle);
    sqlite3_exec(handle,
                 "CREATE TABLE item(id INTEGER, nome TEXT, peso NUMERIC, emissao DATE);"
                 "INSERT INTO item VALUES (1,'Picanha',1.5,45000),(2,'Alcatra',NULL,45001.5),(3,'Maminha',3,NULL);",
                 nullptr, nullptr, nullptr);
    db.setDatabaseName(QStringLiteral("Data_Base"));
    db.attach(handle);
  }
  void TearDown() override {
    db.detach();
    sqlite3_close(handle);
  }
  sqlite3* handle = nullptr;
  Database db;
};

}  // namespace

TEST_F(QueryTest, EveryOccurrenceOfAParameterTakesTheOneValue) {
  Query q;
  q.sql() << QStringLiteral("SELECT id FROM item") << QStringLiteral("WHERE id = :Ident OR id = :IDENT + 1");
  EXPECT_EQ(q.paramCount(), 1);
  q.paramByName(QStringLiteral("ident")).setAsInteger(1);
  q.open();
  EXPECT_EQ(q.recordCount(), 2);
}

TEST_F(QueryTest, ParametersBindByType) {
  struct Case {
    const char* sql;
    std::function<void(Param&)> bind;
    int expectedRows;
  };
  const std::vector<Case> cases{
      {"SELECT id FROM item WHERE peso = :p", [](Param& p) { p.setAsFloat(1.5); }, 1},
      {"SELECT id FROM item WHERE nome = :p", [](Param& p) { p.setAsString(QStringLiteral("Alcatra")); }, 1},
      {"SELECT id FROM item WHERE emissao = :p", [](Param& p) { p.setAsDateTime(45001.5); }, 1},
      {"SELECT id FROM item WHERE :p IS NULL", [](Param& p) { p.setAsString(QString()); }, 3},
      {"SELECT id FROM item WHERE :p IS NULL", [](Param& p) { p.clear(); }, 3},
      {"SELECT id FROM item WHERE id > :p", [](Param& p) { p.setAsInteger(1); }, 2},
  };
  for (const Case& c : cases) {
    Query q;
    q.sql() << QString::fromUtf8(c.sql);
    c.bind(q.paramByName(QStringLiteral("P")));
    q.open();
    EXPECT_EQ(q.recordCount(), c.expectedRows) << c.sql;
  }
}

TEST_F(QueryTest, NavigatesBothWays) {
  Query q;
  q.sql() << QStringLiteral("SELECT id, nome FROM item ORDER BY id");
  q.open();
  EXPECT_TRUE(q.bof());
  EXPECT_FALSE(q.eof());
  QStringList forward;
  for (q.first(); !q.eof(); q.next()) forward << q.fieldByName(QStringLiteral("NOME")).asString();
  EXPECT_EQ(forward, (QStringList{"Picanha", "Alcatra", "Maminha"}));
  QStringList backward;
  for (q.last(); !q.bof(); q.prior()) backward << q.field(1).asString();
  EXPECT_EQ(backward, (QStringList{"Maminha", "Alcatra", "Picanha"}));
  EXPECT_EQ(q.recNo(), 0);
}

TEST_F(QueryTest, EmptyResultIsAtBothEnds) {
  Query q;
  q.sql() << QStringLiteral("SELECT id FROM item WHERE id < 0");
  q.open();
  EXPECT_TRUE(q.eof());
  EXPECT_TRUE(q.bof());
  EXPECT_TRUE(q.isEmpty());
  EXPECT_TRUE(q.fieldByName(QStringLiteral("id")).isNull());
}

TEST_F(QueryTest, TypedReads) {
  Query q;
  q.sql() << QStringLiteral("SELECT id, nome, peso, emissao FROM item ORDER BY id");
  q.open();
  q.next();  // Alcatra
  EXPECT_TRUE(q.fieldByName(QStringLiteral("peso")).isNull());
  EXPECT_EQ(q.fieldByName(QStringLiteral("peso")).asFloat(), 0.0);
  EXPECT_TRUE(q.fieldByName(QStringLiteral("emissao")).isDate());
  EXPECT_EQ(q.fieldByName(QStringLiteral("emissao")).value().kind(), VariantKind::DateTime);
  EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("emissao")).asDateTime(), 45001.5);
  EXPECT_EQ(q.fieldByName(QStringLiteral("id")).value().kind(), VariantKind::Double);
  q.first();
  EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("peso")).asFloat(), 1.5);
  EXPECT_EQ(q.fieldByName(QStringLiteral("emissao")).asString(), QStringLiteral("15/03/2023"));
}

TEST_F(QueryTest, ErrorsNameWhatIsMissing) {
  Query q;
  q.sql() << QStringLiteral("SELECT id FROM item WHERE id = :chave");
  try {
    q.paramByName(QStringLiteral("outra"));
    FAIL();
  } catch (const DatabaseError& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("outra")));
  }
  try {
    q.open();
    FAIL();
  } catch (const DatabaseError& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("chave")));
  }
  q.paramByName(QStringLiteral("chave")).setAsInteger(1);
  q.open();
  try {
    q.fieldByName(QStringLiteral("ausente"));
    FAIL();
  } catch (const DatabaseError& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("ausente")));
  }
  Query bad;
  bad.sql() << QStringLiteral("SELECT nada FROM tabela_inexistente");
  try {
    bad.open();
    FAIL();
  } catch (const DatabaseError& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("tabela_inexistente")));
    EXPECT_EQ(e.statement(), QStringLiteral("SELECT nada FROM tabela_inexistente"));
  }
  EXPECT_FALSE(bad.active());
}

TEST_F(QueryTest, ExecRunsStatementsAndKeepsNoRows) {
  Query q;
  q.sql() << QStringLiteral("DELETE FROM item WHERE id = :id");
  q.paramByName(QStringLiteral("id")).setAsInteger(2);
  q.execSql();
  EXPECT_FALSE(q.active());
  Query count;
  count.sql() << QStringLiteral("SELECT COUNT(*) AS n FROM item");
  count.open();
  EXPECT_EQ(count.fieldByName(QStringLiteral("N")).asInteger(), 2);
}

// Texts that repeat the row above are read once and shared; each cell still reads its
// own value, whatever the row above held.
TEST_F(QueryTest, RepeatedTextsReadAsTheirOwnValues) {
  sqlite3_exec(handle,
               "CREATE TABLE texto(n INTEGER, v);"
               "INSERT INTO texto VALUES (1,'Único'),(2,'Único'),(3,'Unico'),(4,NULL),(5,'Unico'),(6,7),(7,'7'),"
               "(8,''),(9,'Único');",
               nullptr, nullptr, nullptr);
  Query q;
  q.sql() << QStringLiteral("SELECT v FROM texto ORDER BY n");
  q.open();
  const QStringList expected = {QStringLiteral("Único"), QStringLiteral("Único"), QStringLiteral("Unico"), QString(),
                                QStringLiteral("Unico"), QStringLiteral("7"),     QStringLiteral("7"),     QString(),
                                QStringLiteral("Único")};
  QStringList read;
  QList<bool> texts;
  for (q.first(); !q.eof(); q.next()) {
    read << q.field(0).asString();
    texts << q.field(0).value().isText();
  }
  EXPECT_EQ(read, expected);
  EXPECT_EQ(texts, (QList<bool>{true, true, true, false, true, false, true, true, true}));
}
