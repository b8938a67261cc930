// Creating a host database: the schema the module's statements read, byte-for-byte
// reproducible demo files, no overwriting without force, replacement of the whole
// directory in one step, and nothing changed or left behind when creation fails.
#include "host/createdatabase.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <memory>
#include <vector>

#include "hostfixture.h"
#include "platform/db/dberror.h"
#include "platform/db/schemas.h"

namespace {

// This test program's renameat2 stands in for the C library's, so that a test can see
// the calls and make the file system refuse them.
int g_refuseRenamesWith = 0;  // errno to fail with; 0: pass every call on
std::vector<unsigned int> g_renameFlags;

}  // namespace

extern "C" int renameat2(int fromDirectory, const char* from, int toDirectory, const char* to,
                         unsigned int flags) noexcept {
  g_renameFlags.push_back(flags);
  if (g_refuseRenamesWith != 0) {
    errno = g_refuseRenamesWith;
    return -1;
  }
  using Rename = int (*)(int, const char*, int, const char*, unsigned int);
  static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "renameat2"));
  return real(fromDirectory, from, toDirectory, to, flags);
}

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

QStringList entries(const QString& directory) {
  return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A database with a row of its own in NORDA_SESSION, which no new one holds.
QString markedDatabase(const QTemporaryDir& root) {
  const QString directory = root.filePath("db");
  createHostDatabase(optionsFor(directory));
  HostConnection connection(directory, test::testSettings());
  EXPECT_EQ(test::run(connection.handle(),
                      "INSERT INTO NORDA.NORDA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('old', 1, 'old')"),
            "");
  return directory;
}

double markedRows(const QString& directory) {
  HostConnection connection(directory, test::testSettings());
  return test::number(connection.handle(), "SELECT COUNT(*) FROM NORDA.NORDA_SESSION WHERE NAME = 'old'");
}

CreateOptions replacing(const QString& directory) {
  CreateOptions options = optionsFor(directory);
  options.force = true;
  return options;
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
  EXPECT_EQ(entries(existing).size(), 8);
  EXPECT_EQ(entries(root.path()), QStringList{"existing"});
}

// The new directory takes the old one's place in a single exchange: the old one, its
// permissions aside, is gone whole, and a symbolic link to it now leads to the new one.
TEST(CreateHostDatabase, ReplacesTheWholeDirectoryInOneExchange) {
  QTemporaryDir root;
  const QString directory = markedDatabase(root);
  ASSERT_TRUE(QFile::setPermissions(
      directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
  ASSERT_TRUE(QFile::link(directory, root.filePath("link")));
  struct stat before {};
  ASSERT_EQ(stat(QFile::encodeName(directory).constData(), &before), 0);

  g_renameFlags.clear();
  createHostDatabase(replacing(root.filePath("link")));
  EXPECT_EQ(g_renameFlags, std::vector<unsigned int>{RENAME_EXCHANGE});
  struct stat after {};
  ASSERT_EQ(stat(QFile::encodeName(directory).constData(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode & 07777, 0750u);
  EXPECT_TRUE(QFileInfo(root.filePath("link")).isSymLink());
  EXPECT_EQ(entries(root.path()), (QStringList{"db", "link"}));
  EXPECT_EQ(entries(directory).size(), 8) << entries(directory).join(' ').toStdString();
  EXPECT_EQ(markedRows(directory), 0);
}

// A file system that cannot exchange directories refuses at the last step: the old
// database keeps its files, its rows and its write-ahead logging, and no staging
// folder stays behind.
TEST(CreateHostDatabase, AFailedExchangeLeavesTheOldDatabaseAsItWas) {
  QTemporaryDir root;
  const QString directory = markedDatabase(root);
  const QStringList files = entries(directory);

  g_refuseRenamesWith = EINVAL;
  try {
    createHostDatabase(replacing(directory));
    ADD_FAILURE() << "replaced the database although the exchange failed";
  } catch (const db::DatabaseError& error) {
    EXPECT_TRUE(error.message().contains("de uma só vez")) << error.what();
  }
  g_refuseRenamesWith = 0;
  EXPECT_EQ(entries(root.path()), QStringList{"db"});
  EXPECT_EQ(entries(directory), files);
  for (const QString& schema : db::schemaNames()) {
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(db::schemaFile(directory, schema)).constData(), &handle), SQLITE_OK);
    EXPECT_EQ(test::text(handle, "PRAGMA journal_mode"), "wal") << schema.toStdString();
    sqlite3_close(handle);
  }
  EXPECT_EQ(markedRows(directory), 1);
}

// Replacing a directory removes all it holds, so one with other files is refused.
TEST(CreateHostDatabase, RefusesADirectoryHoldingOtherFiles) {
  for (const bool withDatabase : {false, true}) {
    QTemporaryDir root;
    const QString directory = root.filePath("db");
    if (withDatabase) createHostDatabase(optionsFor(directory));
    ASSERT_TRUE(QDir().mkpath(directory));
    QFile notes(QDir(directory).filePath("notas.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("keep me");
    notes.close();
    try {
      createHostDatabase(replacing(directory));
      ADD_FAILURE() << "replaced a directory holding other files";
    } catch (const db::DatabaseError& error) {
      EXPECT_TRUE(error.message().contains("notas.txt")) << error.what();
    }
    EXPECT_EQ(contents(notes.fileName()), "keep me");
    EXPECT_EQ(entries(directory).size(), withDatabase ? 9 : 1);
    EXPECT_EQ(entries(root.path()), QStringList{"db"});
  }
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

  createHostDatabase(replacing(directory));
  EXPECT_EQ(entries(directory).size(), 8) << entries(directory).join(' ').toStdString();
  HostConnection connection(directory, test::testSettings());
  EXPECT_EQ(test::number(connection.handle(), "SELECT COUNT(*) FROM NORDA.NORDA_SESSION WHERE NAME = 'stale'"), 0);
}

// In use means any connection that has attached the files: the host's, and one that
// has read nothing since it opened, as the module's own connection.
TEST(CreateHostDatabase, RefusesToReplaceADatabaseInUseAndNamesIt) {
  for (const bool idle : {false, true}) {
    QTemporaryDir root;
    const QString directory = root.filePath("db");
    createHostDatabase(optionsFor(directory));
    std::unique_ptr<HostConnection> host;
    sqlite3* own = nullptr;
    if (idle)
      own = db::openHostDatabase(directory);
    else
      host = std::make_unique<HostConnection>(directory, test::testSettings());
    const QString venFile = db::schemaFile(directory, QStringLiteral("NORDA_VEN"));
    const QByteArray before = contents(venFile);

    try {
      createHostDatabase(replacing(directory));
      ADD_FAILURE() << "replaced a database in use";
    } catch (const db::DatabaseError& error) {
      EXPECT_TRUE(error.message().contains(db::schemaFile(directory, QStringLiteral("NORDA")))) << error.what();
    }
    EXPECT_TRUE(contents(venFile) == before);
    EXPECT_EQ(entries(root.path()), QStringList{"db"});
    sqlite3* handle = idle ? own : host->handle();
    EXPECT_GT(test::number(handle, "SELECT COUNT(*) FROM NORDA_VEN.ROMANEIO"), 0);
    sqlite3_close(own);
  }
}

// Interrupted runs leave their staging folders beside the directory (older versions,
// inside it); those of another directory are not this run's to remove.
TEST(CreateHostDatabase, RemovesStagingFoldersOfInterruptedRuns) {
  QTemporaryDir root;
  const QString directory = root.filePath("db");
  createHostDatabase(optionsFor(directory));
  for (const QString& leftover : {root.filePath(".norda-init-db-Ab12Cd"), root.filePath(".norda-init-db-x-Ab12Cd"),
                                  QDir(directory).filePath(".norda-init-Zz99Yy")}) {
    ASSERT_TRUE(QDir().mkpath(leftover));
    QFile file(QDir(leftover).filePath("norda.db"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  createHostDatabase(replacing(directory));
  EXPECT_EQ(entries(directory).size(), 8) << entries(directory).join(' ').toStdString();
  EXPECT_EQ(entries(root.path()), (QStringList{".norda-init-db-x-Ab12Cd", "db"}));
}

TEST(CreateHostDatabase, RejectsASizeOutOfRange) {
  QTemporaryDir root;
  EXPECT_THROW(createHostDatabase(optionsFor(root.filePath("db"), 0)), db::DatabaseError);
  EXPECT_FALSE(QDir(root.filePath("db")).exists());
}

}  // namespace
}  // namespace norda::host
