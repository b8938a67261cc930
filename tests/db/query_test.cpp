// The query component: parameters, navigation in both directions, forward-only
// stepping, typed fields and the errors that name what is missing.
#include "platform/db/query.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTemporaryDir>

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

TEST_F(QueryTest, ForwardOnlyStepsRowsAndRefusesGoingBack) {
  Query q;
  q.setUniDirectional(true);
  q.sql() << QStringLiteral("SELECT id, nome FROM item ORDER BY id");
  q.open();
  q.first();  // already there
  QStringList names;
  QList<int> recNos;
  for (; !q.eof(); q.next()) {
    names << q.fieldByName(QStringLiteral("NOME")).asString();
    recNos << q.recNo();
  }
  EXPECT_EQ(names, (QStringList{"Picanha", "Alcatra", "Maminha"}));
  EXPECT_EQ(recNos, (QList<int>{0, 1, 2}));
  EXPECT_FALSE(q.isEmpty());
  EXPECT_EQ(q.field(1).asString(), QStringLiteral("Maminha"));  // past the end, the last row stays
  const std::vector<std::pair<const char*, std::function<void()>>> refused{
      {"prior", [&] { q.prior(); }},
      {"last", [&] { q.last(); }},
      {"recordCount", [&] { q.recordCount(); }},
      {"first", [&] { q.first(); }},
      {"forward-only", [&] { q.setUniDirectional(false); }},
  };
  for (const auto& [operation, call] : refused) {
    try {
      call();
      ADD_FAILURE() << operation;
    } catch (const DatabaseError& e) {
      EXPECT_TRUE(e.message().contains(QLatin1String(operation))) << e.message().toStdString();
    }
  }
  q.close();
  q.setUniDirectional(false);
  q.open();
  EXPECT_EQ(q.recordCount(), 3);
}

// The running statement holds its read of the file, so a writer on another connection
// waits, until the rows end or the query closes.
TEST(QueryForwardOnly, HoldsTheDatabaseOnlyUntilItsRowsEndOrItCloses) {
  QTemporaryDir dir;
  const QByteArray path = dir.filePath(QStringLiteral("item.db")).toUtf8();
  sqlite3* reader = nullptr;
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open(path.constData(), &reader), SQLITE_OK);
  ASSERT_EQ(sqlite3_open(path.constData(), &writer), SQLITE_OK);
  sqlite3_exec(reader, "CREATE TABLE item(id INTEGER); INSERT INTO item VALUES (1),(2);", nullptr, nullptr, nullptr);
  Database db;
  db.setDatabaseName(QStringLiteral("Data_Base"));
  db.attach(reader);
  const auto write = [&] { return sqlite3_exec(writer, "INSERT INTO item VALUES (9)", nullptr, nullptr, nullptr); };
  {
    Query q;
    q.setUniDirectional(true);
    q.sql() << QStringLiteral("SELECT id FROM item ORDER BY id");
    q.open();
    EXPECT_EQ(write(), SQLITE_BUSY);
    q.next();
    EXPECT_EQ(q.fieldByName(QStringLiteral("id")).asInteger(), 2);
    EXPECT_EQ(write(), SQLITE_BUSY);
    q.next();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(write(), SQLITE_OK);

    q.open();
    EXPECT_EQ(write(), SQLITE_BUSY);
    q.close();
    EXPECT_EQ(write(), SQLITE_OK);
    q.open();
  }  // destroyed while running
  EXPECT_EQ(write(), SQLITE_OK);
  db.detach();
  EXPECT_EQ(sqlite3_close(reader), SQLITE_OK);
  EXPECT_EQ(sqlite3_close(writer), SQLITE_OK);
}

TEST_F(QueryTest, EmptyResultIsAtBothEnds) {
  for (const bool forwardOnly : {false, true}) {
    Query q;
    q.setUniDirectional(forwardOnly);
    q.sql() << QStringLiteral("SELECT id FROM item WHERE id < 0");
    q.open();
    EXPECT_TRUE(q.eof()) << forwardOnly;
    EXPECT_TRUE(q.bof()) << forwardOnly;
    EXPECT_TRUE(q.isEmpty()) << forwardOnly;
    EXPECT_TRUE(q.fieldByName(QStringLiteral("id")).isNull()) << forwardOnly;
  }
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

// Dates that come out of aggregates, NVL, DECODE, CASE, TRUNC and date arithmetic are
// dates, as in Oracle, whether their columns come from a table, a view or a subquery
// (also through "V.*" of an inline view); numbers made of them are not.
TEST_F(QueryTest, ExpressionsOfDateColumnsAreDates) {
  sqlite3_exec(handle,
               "CREATE VIEW validade AS SELECT id, emissao vence FROM item;"
               "CREATE TABLE prazo(id INTEGER, dias NUMERIC, limite DATE); INSERT INTO prazo VALUES (1, 2, 45010);",
               nullptr, nullptr, nullptr);
  const struct {
    const char* sql;
    bool date;
  } cases[] = {
      {"SELECT MIN(emissao) FROM item", true},
      {"SELECT MAX(i.emissao) OVER () ultima FROM item i", true},
      {"SELECT MIN(v.vence) FROM validade v", true},
      {"SELECT NVL(emissao, emissao + 1) FROM item", true},
      {"SELECT DECODE(id, 1, emissao, NULL) FROM item", true},
      {"SELECT CASE WHEN id = 1 THEN emissao END FROM item", true},
      {"SELECT TRUNC(emissao) FROM item", true},
      {"SELECT emissao - 1 FROM item", true},
      {"SELECT emissao + p.dias FROM item, prazo p", true},
      {"SELECT emissao - dias FROM item i, prazo p WHERE i.id = p.id", true},
      {"SELECT MAX(limite) FROM item, prazo", true},
      {"SELECT MAX(x) FROM (SELECT emissao x FROM item)", true},
      {"SELECT (SELECT MAX(emissao) FROM item) FROM prazo", true},
      {"SELECT v.* FROM (SELECT TRUNC(emissao) dia, peso FROM item) v, prazo", true},
      {"SELECT * FROM (SELECT v.*, 1 um FROM (SELECT MIN(emissao) FROM item) v)", true},
      {"SELECT v.*, emissao FROM (SELECT TRUNC(peso) dia FROM item) v, item", false},
      {"SELECT limite - emissao FROM item, prazo", false},
      {"SELECT MIN(peso) FROM item", false},
      {"SELECT TRUNC(peso) + 1 FROM item", false},
      {"SELECT NVL(dias, 0) FROM prazo", false},
      {"SELECT COUNT(emissao) FROM item", false},
  };
  for (const bool forwardOnly : {false, true})
    for (const auto& c : cases) {
      Query q;
      q.setUniDirectional(forwardOnly);
      q.sql() << QString::fromUtf8(c.sql);
      q.open();
      EXPECT_EQ(q.field(0).isDate(), c.date) << c.sql << " forward-only " << forwardOnly;
      EXPECT_EQ(q.field(0).value().kind() == VariantKind::DateTime, c.date) << c.sql << " forward-only " << forwardOnly;
    }
  Query q;
  q.sql() << QStringLiteral("SELECT MIN(emissao) primeira, :dia dia FROM item");
  q.paramByName(QStringLiteral("dia")).setAsDateTime(45000);
  q.open();
  EXPECT_EQ(q.fieldByName(QStringLiteral("primeira")).asString(), QStringLiteral("15/03/2023"));
  EXPECT_TRUE(q.fieldByName(QStringLiteral("dia")).isDate());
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
