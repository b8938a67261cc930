// Creating a host database: the schema the module's statements read, byte-for-byte
// reproducible demo files, no overwriting without force, and nothing left behind
// when creation fails.
#include "host/createdatabase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "hostfixture.h"
#include "platform/db/dberror.h"
#include "platform/db/schemas.h"

namespace norda::host {
namespace {

using test::kDemoToday;

CreateOptions optionsFor(const QString& directory, int size = 1) {
  CreateOptions options;
  options.directory = directory;
  options.demo.size = size;
  options.demo.today = kDemoToday;
  return options;
}

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Tables and columns the module's statements name, a few per schema, each selected
// from its schema-qualified name.
TEST(HostSchema, HoldsTheTablesAndColumnsTheModuleReads) {
  const QStringList selections{
      "NORDA.NORDA_SESSION(NAME, N_VALUE, C_VALUE)",
      "NORDA.CLAUSULA_IN(CHAVE, NUMERO, DATA, CARACTER)",
      "NORDA.CONFIG_NORDA(CALCULO_FATURAMENTO, CODIGO_PAIS_EMPRESA, TABELA_PAUTA)",
      "NORDA_VEN.V_ROMANEIO(SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, NUMERO_LACRE, DATA, OBSERVACOES, REGIAO_NOME,"
      " SEQUENCIAL_REGIAO_VENDA, PLACA_VEICULO, UF_PLACA)",
      "NORDA_VEN.V_LOTE_ABATE_ROMANEIO(SEQUENCIAL_ROMANEIO, DATA_IMPRESSA, DATA_ABATE_LOTE_ENTRADA, NUMERO_LOTE,"
      " ORIGEM, DATA_VALIDADE)",
      "NORDA_VEN.ITEM_PEDIDO(QUANTIDADE, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO, TIPO_UNIDADE_MEDIDA, EXPEDIDO,"
      " MODO_EMBARQUE, ROTULO, ID_CAMPANHA_FIFO)",
      "NORDA_VEN.EMBARQUE_PEDIDOS_RESTRICAO_TMP(ID_EMBARQUE_PEDIDOS_REST, SEQUENCIAL_PEDIDO)",
      "NORDA_VEN.ESTOQUE_ALOCADO_EMBARQUE_TMP(ID_EMBARQUE_PEDIDOS_REST, ID_ESTOQUE_PRODUTO_PEDIDO, QUANTIDADE_ALOCADA)",
      "NORDA_VEN.CAMPANHA_FIFO_ITEM(DATA_PRODUCAO_INICIAL, DATA_PRODUCAO_FINAL, SEQUENCIAL_PRODUTO)",
      "NORDA_FIN.CLIENTE(NOME_FANTAZIA, CEP, SUFRAMA, DATA_VALIDADE_SUFRAMA, CIDADE)",
      "NORDA_FIN.REPRESENTANTE(CODIGO_REPRESENTANTE, NOME_FANTASIA, CIDADE, UF, ID_TIPO_COMISSAO)",
      "NORDA_MAT.NOTA_SAIDA(NOTA_SAIDA, SEQUENCIAL_PEDIDO, ALIQUOTA_FRETE, FRETE, CODIGO_CLIENTE, CODIGO_EMPRESA)",
      "NORDA_FIS.INCONSISTENCIA_CONTABILIZACAO(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)",
      "NORDA_FIS.TRIBUTACAO_SAIDA(CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO)",
      "NORDA_PCP.LOTE_ENTRADA(ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, DATA_PRODUCAO, DATA_MOVIMENTACAO_SAIDA, PESO,"
      " CODIGO_SIF)",
      "NORDA_RH.FUNCIONARIO(USERNAME, VISUALIZAR_REGIOES, CODIGO_FUNCIONARIO, NOME)",
      "NORDA_PEC.PRECO_FRETE(TIPO_FRETE, ID_CIDADE_DESTINO, CODIGO_EMPRESA)",
  };
  HostConnection connection(test::demoDirectory(), test::testSettings());
  for (const QString& selection : selections) {
    const QString table = selection.section(QLatin1Char('('), 0, 0);
    const QString columns = selection.section(QLatin1Char('('), 1).chopped(1);
    EXPECT_EQ(test::run(connection.handle(), QStringLiteral("SELECT %1 FROM %2 LIMIT 0").arg(columns, table)), "")
        << table.toStdString();
  }
}

TEST(CreateHostDatabase, IsReproducibleByteForByte) {
  QTemporaryDir root;
  createHostDatabase(optionsFor(root.filePath("a"), 2));
  createHostDatabase(optionsFor(root.filePath("b"), 2));
  for (const QString& schema : db::schemaNames()) {
    const QByteArray first = contents(db::schemaFile(root.filePath("a"), schema));
    ASSERT_FALSE(first.isEmpty()) << schema.toStdString();
    EXPECT_TRUE(first == contents(db::schemaFile(root.filePath("b"), schema))) << schema.toStdString();
  }
}

TEST(CreateHostDatabase, RefusesToOverwriteUnlessForced) {
  QTemporaryDir root;
  const QString directory = root.filePath("db");
  createHostDatabase(optionsFor(directory));
  const QString venFile = db::schemaFile(directory, QStringLiteral("NORDA_VEN"));
  const QByteArray before = contents(venFile);

  CreateOptions again = optionsFor(directory, 2);
  EXPECT_THROW(createHostDatabase(again), db::DatabaseError);
  EXPECT_TRUE(contents(venFile) == before);

  again.force = true;
  createHostDatabase(again);
  EXPECT_FALSE(contents(venFile) == before);
  EXPECT_EQ(QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 8);
}

// A cap on the file size makes the generator fail half-way, as a full disk would.
TEST(CreateHostDatabase, LeavesNothingBehindWhenItFails) {
  QTemporaryDir root;
  CreateOptions fresh = optionsFor(root.filePath("fresh"));
  fresh.maxFileBytes = 64 * 1024;
  EXPECT_THROW(createHostDatabase(fresh), db::DatabaseError);
  EXPECT_FALSE(QDir(fresh.directory).exists());

  const QString existing = root.filePath("existing");
  createHostDatabase(optionsFor(existing));
  const QByteArray before = contents(db::schemaFile(existing, QStringLiteral("NORDA_PCP")));
  CreateOptions replace = optionsFor(existing, 3);
  replace.force = true;
  replace.maxFileBytes = 64 * 1024;
  EXPECT_THROW(createHostDatabase(replace), db::DatabaseError);
  EXPECT_TRUE(contents(db::schemaFile(existing, QStringLiteral("NORDA_PCP"))) == before);
  EXPECT_EQ(QDir(existing).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 8);
}

QStringList entries(const QString& directory) {
  return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A process killed while connected leaves its write-ahead log and shared memory
// beside the file; they belong to the old database and must never reach the new one.
TEST(CreateHostDatabase, ReplacesADatabaseLeftByAKilledProcessWithoutItsLog) {
  QTemporaryDir root;
  const QString directory = root.filePath("db");
  createHostDatabase(optionsFor(directory));
  const QString file = db::schemaFile(directory, QStringLiteral("NORDA"));
  {
    HostConnection connection(directory, test::testSettings());
    ASSERT_EQ(test::run(connection.handle(),
                        "INSERT INTO NORDA.NORDA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('stale', 1, 'old')"),
              "");
    for (const char* suffix : {"-wal", "-shm"}) ASSERT_TRUE(QFile::copy(file + suffix, root.filePath(suffix)));
  }
  for (const char* suffix : {"-wal", "-shm"}) ASSERT_TRUE(QFile::copy(root.filePath(suffix), file + suffix));

  CreateOptions replace = optionsFor(directory);
  replace.force = true;
  createHostDatabase(replace);
  EXPECT_EQ(entries(directory).size(), 8) << entries(directory).join(' ').toStdString();
  HostConnection connection(directory, test::testSettings());
  EXPECT_EQ(test::number(connection.handle(), "SELECT COUNT(*) FROM NORDA.NORDA_SESSION WHERE NAME = 'stale'"), 0);
}

TEST(CreateHostDatabase, RefusesToReplaceADatabaseInUseAndNamesIt) {
  QTemporaryDir root;
  const QString directory = root.filePath("db");
  createHostDatabase(optionsFor(directory));
  HostConnection connection(directory, test::testSettings());
  EXPECT_EQ(test::number(connection.handle(), "SELECT COUNT(*) FROM NORDA.NORDA_SESSION"), 0);
  const QString venFile = db::schemaFile(directory, QStringLiteral("NORDA_VEN"));
  const QByteArray before = contents(venFile);

  CreateOptions replace = optionsFor(directory, 2);
  replace.force = true;
  try {
    createHostDatabase(replace);
    ADD_FAILURE() << "replaced a database in use";
  } catch (const db::DatabaseError& error) {
    EXPECT_TRUE(error.message().contains(db::schemaFile(directory, QStringLiteral("NORDA")))) << error.what();
  }
  EXPECT_TRUE(contents(venFile) == before);
  EXPECT_TRUE(entries(directory).filter(".norda-init-").isEmpty());
  EXPECT_GT(test::number(connection.handle(), "SELECT COUNT(*) FROM NORDA_VEN.ROMANEIO"), 0);
}

TEST(CreateHostDatabase, RemovesStagingFoldersOfInterruptedRuns) {
  QTemporaryDir root;
  const QString directory = root.filePath("db");
  createHostDatabase(optionsFor(directory));
  const QString leftover = QDir(directory).filePath(".norda-init-Ab12Cd");
  ASSERT_TRUE(QDir().mkpath(leftover));
  QFile file(QDir(leftover).filePath("norda.db"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();

  CreateOptions replace = optionsFor(directory);
  replace.force = true;
  createHostDatabase(replace);
  EXPECT_EQ(entries(directory).size(), 8) << entries(directory).join(' ').toStdString();
}

TEST(CreateHostDatabase, RejectsASizeOutOfRange) {
  QTemporaryDir root;
  EXPECT_THROW(createHostDatabase(optionsFor(root.filePath("db"), 0)), db::DatabaseError);
  EXPECT_FALSE(QDir(root.filePath("db")).exists());
}

}  // namespace
}  // namespace norda::host
