// Several workstations at once on one server made by norda-host init --server. Eight
// norda-host processes start together, two of them on the same loads, each printing
// the graphic loading sheet (with its stock calculation, and the summary that reads
// the calculation's work tables) and then the dot-matrix sheet: every output equals
// what a lone run printed, and every run ends within a bound. Another workstation's
// locks: rows of the loads and of the stock locked for update do not hold a run up (a
// run writes no shared row); a table held whole makes the run wait the busy timeout
// and then fail saying so, or go on when it is let go in time. The stock calculation
// reads the stock once, whatever another workstation ships meanwhile.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "hostserver/demoprints.h"
#include "support/pgtestserver.h"
#include "support/program.h"

namespace norda::host {
namespace {

// A run of norda-host print: the document and its loads, and the file it writes,
// whose extension names the output option.
struct Print {
  QStringList arguments;
  QString file;
};

// What a workstation prints of its loads: the sheet, then the dot-matrix sheet.
std::vector<Print> printsOf(const QString& loads) {
  return {{{QStringLiteral("sheet"), QStringLiteral("--loads"), loads}, QStringLiteral("sheet.pdf")},
          {{QStringLiteral("manifest"), QStringLiteral("--loads"), loads}, QStringLiteral("manifest.escp")}};
}

QStringList printArguments(const QString& server, const Print& run, const QString& folder) {
  return QStringList{QStringLiteral("print")} + run.arguments +
         QStringList{QStringLiteral("--server"),
                     server,
                     QStringLiteral("--module"),
                     QStringLiteral(NORDA_MODULE_PATH),
                     QStringLiteral("--") + run.file.section(QLatin1Char('.'), -1),
                     QDir(folder).filePath(run.file)};
}

struct Ended {
  int exitCode;  // -1: crashed, or still running at the bound and killed
  QString err;
  double seconds;
};

// Runs chains of norda-host processes side by side, all starting together; a chain's
// next process starts when its previous one ends. whileRunning is called every 50 ms
// with the seconds since the start. What still runs at the bound is killed.
std::vector<std::vector<Ended>> runSideBySide(const std::vector<std::vector<QStringList>>& chains,
                                              const QProcessEnvironment& environment, int boundMs,
                                              const std::function<void(double)>& whileRunning) {
  std::vector<std::vector<Ended>> ended(chains.size());
  std::vector<std::unique_ptr<QProcess>> processes;
  QEventLoop loop;
  QElapsedTimer wall;
  wall.start();
  std::size_t chainsRunning = chains.size();
  std::function<void(std::size_t)> startNext = [&](std::size_t chain) {
    if (ended[chain].size() == chains[chain].size()) {
      if (--chainsRunning == 0) loop.quit();
      return;
    }
    auto& process = processes.emplace_back(std::make_unique<QProcess>());
    QProcess* started = process.get();
    const double startedAt = wall.elapsed() / 1000.0;
    started->setProcessEnvironment(environment);
    QObject::connect(started, &QProcess::finished, &loop, [&, started, chain, startedAt] {
      const int exitCode = started->exitStatus() == QProcess::NormalExit ? started->exitCode() : -1;
      ended[chain].push_back(
          {exitCode, QString::fromUtf8(started->readAllStandardError()), wall.elapsed() / 1000.0 - startedAt});
      startNext(chain);
    });
    started->start(QStringLiteral(NORDA_HOST_PROGRAM), chains[chain][ended[chain].size()]);
  };
  for (std::size_t chain = 0; chain < chains.size(); ++chain) startNext(chain);
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, &loop, [&] { whileRunning(wall.elapsed() / 1000.0); });
  tick.start(50);
  QTimer::singleShot(boundMs, &loop, &QEventLoop::quit);
  if (chainsRunning > 0) loop.exec();
  for (auto& process : processes) {
    QObject::disconnect(process.get(), nullptr, &loop, nullptr);
    if (process->state() == QProcess::NotRunning) continue;
    process->kill();
    process->waitForFinished();
  }
  for (std::size_t chain = 0; chain < chains.size(); ++chain)
    while (ended[chain].size() < chains[chain].size())
      ended[chain].push_back({-1, QStringLiteral("still running at the bound"), boundMs / 1000.0});
  return ended;
}

// The test's own connection to the server: another workstation's.
class OtherWorkstation {
 public:
  explicit OtherWorkstation(const QString& conninfo) : connection_(PQconnectdb(conninfo.toUtf8().constData())) {
    PQsetNoticeProcessor(
        connection_, [](void*, const char*) {}, nullptr);
  }
  ~OtherWorkstation() { PQfinish(connection_); }
  OtherWorkstation(const OtherWorkstation&) = delete;
  OtherWorkstation& operator=(const OtherWorkstation&) = delete;

  // The server's error, or "" when the statement ran.
  std::string run(const char* sql) {
    PGresult* result = PQexec(connection_, sql);
    const ExecStatusType status = PQresultStatus(result);
    std::string error = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK ? "" : PQresultErrorMessage(result);
    PQclear(result);
    return error;
  }

  // The first row of a statement's result, its cells separated by '|'; the server's
  // error when it fails.
  std::string row(const char* sql) {
    PGresult* result = PQexec(connection_, sql);
    std::string cells = PQresultStatus(result) == PGRES_TUPLES_OK ? "" : PQresultErrorMessage(result);
    for (int column = 0; PQntuples(result) > 0 && column < PQnfields(result); ++column)
      cells += (column ? "|" : "") + std::string(PQgetvalue(result, 0, column));
    PQclear(result);
    return cells;
  }

  // The other connections to the database now, and those of them waiting for a lock.
  struct Activity {
    int connections = 0;
    std::set<int> waitingForALock;
  };
  Activity activity() {
    PGresult* result = PQexec(connection_,
                              "SELECT pid, wait_event_type = 'Lock' FROM pg_stat_activity"
                              " WHERE datname = current_database() AND pid <> pg_backend_pid()"
                              "   AND backend_type = 'client backend'");
    Activity now;
    for (int row = 0; row < PQntuples(result); ++row) {
      ++now.connections;
      if (*PQgetvalue(result, row, 1) == 't') now.waitingForALock.insert(std::atoi(PQgetvalue(result, row, 0)));
    }
    PQclear(result);
    return now;
  }

 private:
  PGconn* connection_;
};

class Workstations : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (norda::test::pgServer().isEmpty()) return;
    folder_ = new QTemporaryDir;
    server_ = new QString(norda::test::freshPgDatabase(QStringLiteral("norda_workstations")));
    const norda::test::Outcome init = norda::test::runProgram(
        QStringLiteral(NORDA_HOST_PROGRAM),
        QStringList{QStringLiteral("init"), QStringLiteral("--server"), *server_} + demoArguments(), {},
        QProcessEnvironment::systemEnvironment());
    ASSERT_EQ(init.exitCode, 0) << init.err.toStdString();
    // The statistics of the fresh tables, gathered once before the runs rather than by
    // the server at some moment among them, so that the lone and the concurrent runs
    // run the same plans.
    ASSERT_EQ(OtherWorkstation(*server_).run("ANALYZE"), "");
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
    delete folder_;
    folder_ = nullptr;
  }
  void SetUp() override { NORDA_REQUIRE_PGSERVER(); }

  // A folder of its own for the outputs of one workstation.
  static QString outputFolder(const QString& name) {
    const QString folder = folder_->filePath(name);
    QDir().mkpath(folder);
    return folder;
  }

  // What the loads print when nothing else runs, one output per run of printsOf.
  static std::vector<QByteArray> printedAlone(const QString& loads) {
    static std::map<QString, std::vector<QByteArray>> printed_;
    if (const auto known = printed_.find(loads); known != printed_.end()) return known->second;
    const QString folder = outputFolder(QStringLiteral("alone-") + loads);
    std::vector<QByteArray> outputs;
    for (const Print& run : printsOf(loads)) {
      const norda::test::Outcome alone =
          norda::test::runProgram(QStringLiteral(NORDA_HOST_PROGRAM), printArguments(*server_, run, folder), {},
                                  QProcessEnvironment::systemEnvironment());
      EXPECT_EQ(alone.exitCode, 0) << loads.toStdString() << " " << run.file.toStdString() << ": "
                                   << alone.err.toStdString();
      outputs.push_back(printed(QDir(folder).filePath(run.file)));
      EXPECT_FALSE(outputs.back().isEmpty()) << loads.toStdString() << " " << run.file.toStdString();
    }
    return printed_[loads] = outputs;
  }

  static QTemporaryDir* folder_;
  static QString* server_;
};

QTemporaryDir* Workstations::folder_ = nullptr;
QString* Workstations::server_ = nullptr;

// The loads of each workstation: one company and period each (the stock calculation
// runs for the company and the days of the loads), so that their work tables differ;
// the first two print the same loads.
const QString kLoadsOfWorkstations[] = {
    QStringLiteral("17,19"), QStringLiteral("17,19"),    QStringLiteral("12,13,15"), QStringLiteral("22,26"),
    QStringLiteral("9,16"),  QStringLiteral("23,27,28"), QStringLiteral("4,5"),      QStringLiteral("7,8"),
};

TEST_F(Workstations, EightAtOncePrintWhatEachPrintsAlone) {
  std::vector<std::vector<QStringList>> chains;
  for (std::size_t station = 0; station < std::size(kLoadsOfWorkstations); ++station) {
    const QString folder = outputFolder(QStringLiteral("station-%1").arg(station + 1));
    auto& chain = chains.emplace_back();
    for (const Print& run : printsOf(kLoadsOfWorkstations[station]))
      chain.push_back(printArguments(*server_, run, folder));
  }
  for (const QString& loads : kLoadsOfWorkstations) printedAlone(loads);

  OtherWorkstation observer(*server_);
  int peakConnections = 0;
  std::set<int> waited;
  QElapsedTimer wall;
  wall.start();
  const auto ended = runSideBySide(chains, QProcessEnvironment::systemEnvironment(), 120000, [&](double) {
    const OtherWorkstation::Activity now = observer.activity();
    peakConnections = std::max(peakConnections, now.connections);
    waited.insert(now.waitingForALock.begin(), now.waitingForALock.end());
  });
  const double seconds = wall.elapsed() / 1000.0;

  int runs = 0, failures = 0;
  for (std::size_t station = 0; station < chains.size(); ++station) {
    const QString& loads = kLoadsOfWorkstations[station];
    const std::vector<QByteArray> alone = printedAlone(loads);
    const QString folder = outputFolder(QStringLiteral("station-%1").arg(station + 1));
    const std::vector<Print> runsOfStation = printsOf(loads);
    for (std::size_t step = 0; step < runsOfStation.size(); ++step) {
      const Ended& run = ended[station][step];
      ++runs;
      if (run.exitCode != 0) ++failures;
      const std::string what =
          QStringLiteral("workstation %1 (%2) %3").arg(station + 1).arg(loads, runsOfStation[step].file).toStdString();
      EXPECT_EQ(run.exitCode, 0) << what << ": " << run.err.toStdString();
      EXPECT_EQ(firstDifference(printed(QDir(folder).filePath(runsOfStation[step].file)), alone[step]), "") << what;
    }
  }
  EXPECT_GE(peakConnections, 2) << "the workstations never ran at the same time";
  std::cout << "workstations at once: " << chains.size() << " processes started together, " << runs << " runs, "
            << waited.size() << " waits for a lock, " << failures << " failures, peak of " << peakConnections
            << " connections, wall time " << seconds << " s\n";
}

// Another workstation holds locks while a run prints loads 17 and 19. The run waits
// for a lock at most the busy timeout (NORDA_BUSY_TIMEOUT).
TEST_F(Workstations, ALockHeldByAnotherWorkstationIsWaitedForUpToTheBusyTimeout) {
  const QString loads = QStringLiteral("17,19");
  const Print sheet = printsOf(loads).front();
  const QByteArray alone = printedAlone(loads).front();
  const std::string busy =
      "norda-host print: ORA-00054: resource busy: a table or row the statement needs is held by another connection (";
  const struct {
    const char* what;
    const char* lock;
    const char* busyTimeout;
    bool letGo;  // let go half a second after the run starts waiting for it
    bool waits;
    std::string error;  // the first line of standard error; "" for a run that prints
  } cases[] = {
      {"the loads, their orders and items, and the stock, locked for update",
       "SELECT 1 FROM norda_ven.romaneio r JOIN norda_ven.pedido p USING (sequencial_romaneio)"
       " JOIN norda_ven.item_pedido i USING (sequencial_pedido), norda_pcp.lote_entrada l"
       " WHERE r.sequencial_romaneio IN (17, 19) FOR UPDATE",
       "1", false, false, ""},
      {"the loads' table held whole", "LOCK TABLE norda_ven.romaneio IN ACCESS EXCLUSIVE MODE", "1", false, true, busy},
      {"the loads' table held whole and let go in time", "LOCK TABLE norda_ven.romaneio IN ACCESS EXCLUSIVE MODE", "5",
       true, true, ""},
  };
  for (const auto& c : cases) {
    const QString folder = outputFolder(QStringLiteral("locked-%1").arg(&c - cases));
    OtherWorkstation holder(*server_);
    OtherWorkstation observer(*server_);
    ASSERT_EQ(holder.run("BEGIN"), "");
    ASSERT_EQ(holder.run(c.lock), "") << c.what;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NORDA_BUSY_TIMEOUT"), QString::fromLatin1(c.busyTimeout));
    double waitingSince = -1;
    bool held = true;
    const Ended run = runSideBySide({{printArguments(*server_, sheet, folder)}}, environment, 30000,
                                    [&](double seconds) {
                                      if (waitingSince < 0 && !observer.activity().waitingForALock.empty())
                                        waitingSince = seconds;
                                      if (c.letGo && held && waitingSince >= 0 && seconds >= waitingSince + 0.5) {
                                        holder.run("ROLLBACK");
                                        held = false;
                                      }
                                    })
                          .front()
                          .front();
    holder.run("ROLLBACK");

    EXPECT_EQ(waitingSince >= 0, c.waits) << c.what;
    const QString output = QDir(folder).filePath(sheet.file);
    if (c.error.empty()) {
      EXPECT_EQ(run.exitCode, 0) << c.what << ": " << run.err.toStdString();
      EXPECT_EQ(firstDifference(printed(output), alone), "") << c.what;
      std::cout << c.what << ": printed after " << run.seconds << " s (busy timeout " << c.busyTimeout << " s)\n";
      continue;
    }
    std::cout << c.what << ": exit " << run.exitCode << " after " << run.seconds << " s (busy timeout " << c.busyTimeout
              << " s)\n";
    EXPECT_EQ(run.exitCode, 2) << c.what;
    EXPECT_EQ(run.err.toStdString().substr(0, c.error.size()), c.error) << c.what;
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << c.what << ": " << run.err.toStdString();
    EXPECT_GE(run.seconds, std::atof(c.busyTimeout)) << c.what;
    EXPECT_LT(run.seconds, std::atof(c.busyTimeout) + 5) << c.what;
    EXPECT_FALSE(QFile::exists(output)) << c.what;
  }
}

// The stock calculation reads the stock once. Another workstation's box shipped while
// it runs, between its statements, is played by a trigger that ships the first stock
// group as soon as the groups are written: the next statement would see it gone, as
// it would see another workstation's commit, and number the groups anew. Each box
// allocated to a restricted order must still be of a product the order asks for.
TEST_F(Workstations, TheStockCalculationReadsTheStockOnce) {
  OtherWorkstation calculating(*server_);
  ASSERT_EQ(calculating.run("BEGIN"), "");
  for (const char* table :
       {"estoque_produto_pedido_tmp", "embarque_pedidos_restricao_tmp", "estoque_alocado_embarque_tmp"})
    ASSERT_EQ(calculating.run(QStringLiteral("CREATE TEMP TABLE %1 (LIKE norda_ven.%1 INCLUDING ALL)")
                                  .arg(QLatin1String(table))
                                  .toUtf8()
                                  .constData()),
              "");
  ASSERT_EQ(calculating.run(R"sql(
      CREATE FUNCTION pg_temp.ship_first_group() RETURNS trigger LANGUAGE plpgsql AS $$
      BEGIN
        UPDATE norda_pcp.lote_entrada l SET data_movimentacao_saida = now()
          FROM norda_ven.grupos_estoque(1) g
         WHERE g.id = 1 AND l.codigo_empresa = 1 AND l.sequencial_produto = g.produto
           AND l.data_producao = g.data_producao AND l.data_validade IS NOT DISTINCT FROM g.data_validade
           AND l.codigo_sif IS NOT DISTINCT FROM g.sif
           AND l.id_item_pedido_lote IS NULL AND l.data_movimentacao_saida IS NULL;
        RETURN NULL;
      END $$)sql"),
            "");
  ASSERT_EQ(calculating.run("CREATE TRIGGER shipped AFTER INSERT ON pg_temp.estoque_produto_pedido_tmp"
                            " FOR EACH STATEMENT EXECUTE FUNCTION pg_temp.ship_first_group()"),
            "");
  ASSERT_EQ(calculating.run("SELECT norda_ven.calcula_estoque_embarque(1, '2024-01-01', '2024-12-31', 0, 0)"), "");
  EXPECT_EQ(
      calculating.row("SELECT count(*) > 0, count(*) FILTER (WHERE NOT EXISTS ("
                      "         SELECT 1 FROM norda_ven.item_pedido i WHERE i.sequencial_pedido = e.sequencial_pedido"
                      "            AND i.sequencial_produto = s.sequencial_produto))"
                      "  FROM estoque_alocado_embarque_tmp a"
                      "  JOIN embarque_pedidos_restricao_tmp e USING (id_embarque_pedidos_rest)"
                      "  LEFT JOIN estoque_produto_pedido_tmp s USING (id_estoque_produto_pedido)"),
      "t|0")
      << "allocations made, and those of a product the order does not ask for";
  EXPECT_EQ(calculating.row("SELECT count(*) > 0 FROM norda_pcp.lote_entrada WHERE data_movimentacao_saida > now() - "
                            "interval '1 minute'"),
            "t")
      << "the trigger shipped no box";
  ASSERT_EQ(calculating.run("ROLLBACK"), "");
}

}  // namespace
}  // namespace norda::host
