// The database utility routines against a small host database.
#include "module/data/dbroutines.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/formatsettings.h"
#include "platform/db/query.h"
#include "support/hostfixture.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace norda::module;
using norda::db::Variant;
using norda::db::VariantKind;

namespace {

class DbRoutines : public ::testing::Test {
 protected:
  void SetUp() override {
    database.setDatabaseName(QStringLiteral("Data_Base"));
    database.attach(host.handle());
  }
  norda::test::HostFixture host;
  norda::db::Database database;
};

}  // namespace

TEST_F(DbRoutines, NomeEmpresaCapitalisesOnlyPlainLetters) {
  host.exec("INSERT INTO NORDA_FIS.EMPRESA VALUES (2, 'Frigorífico São João ltda', NULL, 'carnes')");
  EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
  EXPECT_EQ(NomeEmpresa(-1), QStringLiteral("<Todas>"));
  EXPECT_EQ(NomeEmpresa(2), QStringLiteral("FRIGORíFICO SãO JOãO LTDA"));
  EXPECT_EQ(NomeEmpresa(99), QString());
  EXPECT_EQ(RamoAtividadeEmpresa(2), QStringLiteral("carnes"));
  EXPECT_EQ(RamoAtividadeEmpresa(99), QString());
}

TEST_F(DbRoutines, LogotipoEmpresaGivesAPictureOrNothing) {
  host.exec("INSERT INTO NORDA_FIS.EMPRESA VALUES (1, 'A', NULL, NULL), (2, 'B', x'00010203', NULL)");
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(host.handle(), "INSERT INTO NORDA_FIS.EMPRESA VALUES (3, 'C', ?1, NULL)", -1, &stmt, nullptr);
  sqlite3_bind_blob(stmt, 1, png.constData(), static_cast<int>(png.size()), SQLITE_TRANSIENT);
  sqlite3_step(stmt);
  sqlite3_finalize(stmt);

  struct Case {
    int company;
    bool picture;
  } cases[] = {{1, false}, {2, false}, {3, true}, {7, false}};
  for (const Case& c : cases) {
    host.exec("SELECT norda__pkg_norda__set_empresa(" + std::to_string(c.company) + ")");
    const auto logo = LogotipoEmpresa();
    EXPECT_EQ(logo.has_value(), c.picture) << "company " << c.company;
    if (logo) {
      EXPECT_EQ(logo->size(), QSize(4, 3));
    }
  }
  host.exec("DROP TABLE NORDA_FIS.EMPRESA");
  EXPECT_FALSE(LogotipoEmpresa().has_value());  // a failing statement gives no picture
}

TEST_F(DbRoutines, SessionValues) {
  host.exec("SELECT norda__pkg_norda__set_empresa(12)");
  const Variant empresa = EmpresaAtual();
  EXPECT_EQ(empresa.kind(), VariantKind::Int32);
  EXPECT_EQ(empresa.toInt(), 12);
  EXPECT_EQ(UsuarioBanco(), QStringLiteral("NORDA"));
  const double before = norda::db::now();
  EXPECT_NEAR(DataServidor(), before, 2.0 / 86400);
  EXPECT_TRUE(TemPermissao(QStringLiteral("print"), QStringLiteral("F_Rel_Expedicao")));
}

TEST_F(DbRoutines, ValorConfiguracao) {
  EXPECT_TRUE(ValorConfiguracao(QStringLiteral("calculo_faturamento")).isNull());
  host.exec("INSERT INTO NORDA.CONFIG_NORDA VALUES (2, 1058)");
  EXPECT_EQ(ValorConfiguracao(QStringLiteral("codigo_pais_empresa")).toInt(), 1058);
  EXPECT_THROW(ValorConfiguracao(QStringLiteral("coluna_ausente")), norda::db::DatabaseError);
}

TEST_F(DbRoutines, KeyListsChooseTheColumnByKind) {
  LimpaClausulaIn(0);
  InsereClausulaIn(0, Variant::fromDouble(1234));
  InsereClausulaIn(0, Variant::fromInt(7, VariantKind::Int16));
  InsereClausulaIn(0, Variant::fromString(QStringLiteral("abc"), VariantKind::AnsiString));
  InsereClausulaIn(0, Variant::fromDateTime(norda::db::encodeDate(2024, 3, 5)));
  InsereClausulaIn(1, Variant::fromDouble(99));
  EXPECT_EQ(host.count("SELECT COUNT(*) FROM NORDA.CLAUSULA_IN WHERE CHAVE = 0 AND NUMERO IN (1234, 7)"), 2);
  EXPECT_EQ(host.count("SELECT COUNT(*) FROM NORDA.CLAUSULA_IN WHERE CHAVE = 0 AND CARACTER = 'abc'"), 1);
  EXPECT_EQ(host.count("SELECT COUNT(*) FROM NORDA.CLAUSULA_IN WHERE CHAVE = 0 AND DATA IS NOT NULL"), 1);

  for (const Variant& bad : {Variant::fromBool(true), Variant::fromInt(1, VariantKind::Int64),
                             Variant::fromString(QStringLiteral("x"), VariantKind::OleString), Variant(),
                             Variant::null(), Variant::fromInt(1, VariantKind::Int8),
                             Variant::fromUInt(1, VariantKind::UInt16)}) {
    try {
      InsereClausulaIn(0, bad);
      ADD_FAILURE() << "accepted " << norda::db::variantKindName(bad.kind());
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Tipo de dado inválido!");
    }
  }
  EXPECT_EQ(host.count("SELECT COUNT(*) FROM NORDA.CLAUSULA_IN WHERE CHAVE = 0"), 4);
  LimpaClausulaIn(0);
  EXPECT_EQ(host.count("SELECT COUNT(*) FROM NORDA.CLAUSULA_IN WHERE CHAVE = 0"), 0);
  EXPECT_EQ(host.count("SELECT COUNT(*) FROM NORDA.CLAUSULA_IN WHERE CHAVE = 1"), 1);
}

TEST_F(DbRoutines, SubstituiSQLReplacesWithinLinesOnly) {
  norda::db::Query q;
  q.sql() << QStringLiteral("SELECT 1 FROM DUAL WHERE 1 = #MARCA#") << QStringLiteral("AND #MAR")
          << QStringLiteral("CA# = 1 AND 2 = #MARCA#");
  SubstituiSQL(q, QStringLiteral("#MARCA#"), QStringLiteral("1"));
  EXPECT_EQ(q.sql(), (QStringList{"SELECT 1 FROM DUAL WHERE 1 = 1", "AND #MAR", "CA# = 1 AND 2 = 1"}));
}

TEST(TextRoutines, SubstituiTexto) {
  struct Case {
    const char *text, *find, *replacement, *expected;
  } cases[] = {
      {"1,2,3", ",", ", ", "1, 2, 3"},
      {"aXa", "a", "aa", "aaXaa"},
      {"abc", "", "z", "abc"},
      {"abc", "B", "z", "abc"},
      {"", "a", "b", ""},
      {"aaa", "aa", "b", "ba"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SubstituiTexto(QString::fromUtf8(c.text), QString::fromUtf8(c.find), QString::fromUtf8(c.replacement)),
              QString::fromUtf8(c.expected))
        << c.text << " / " << c.find;
}

TEST(TextRoutines, JuntaLinhas) {
  struct Case {
    const char *text, *expected;
  } cases[] = {
      {"  primeira linha  \r\nsegunda", "primeira linha segunda"},
      {"", ""},
      {"a\n\nb", "a  b"},
      {"a\rb\nc\r\n", "a b c"},
      {"\t x \x01\n y", "x y"},
  };
  for (const Case& c : cases) EXPECT_EQ(JuntaLinhas(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}
