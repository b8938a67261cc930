// Cost of translating a statement: the full pipeline on the largest statement of the
// module (uncached), for SQLite and for PostgreSQL, whose ratio is reported as the
// counter postgres_over_sqlite of translateUncachedPostgres (one parser: it should
// stay near 1); the cache hit that a new query with the same text pays; what a query
// pays when its text did not change since it last ran; and the growth with the number
// of binds and of outer-joined tables, which must stay linear.
#include <benchmark/benchmark.h>

#include <QStringList>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/db/oracle/translation.h"
#include "platform/db/oracle/translator.h"
#include "platform/db/query.h"

namespace {

std::string largeStatement() {
  std::ifstream file(NORDA_MODULE_STATEMENTS "/production_date_summary.sql");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

using norda::db::oracle::Target;

void translateUncached(benchmark::State& state) {
  const std::string text = largeStatement();
  const auto target = static_cast<Target>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(norda::db::oracle::translateUncached(text, target));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetLabel(target == Target::SQLite ? "sqlite" : "postgresql");
}
BENCHMARK(translateUncached)->Arg(static_cast<int>(Target::SQLite))->Arg(static_cast<int>(Target::PostgreSQL));

double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Processor seconds per uncached translation of text for target, over enough runs to
// be steady; processor time, so that other work on the machine does not count.
double secondsPerTranslation(const std::string& text, Target target) {
  constexpr int kRuns = 200;
  const double start = threadSeconds();
  for (int i = 0; i < kRuns; ++i) benchmark::DoNotOptimize(norda::db::oracle::translateUncached(text, target));
  return (threadSeconds() - start) / kRuns;
}

// PostgreSQL's time over SQLite's for the same statement, measured in alternating
// rounds so that a noisy machine slows both alike: the counter postgres_over_sqlite.
void postgresOverSqlite(benchmark::State& state) {
  const std::string text = largeStatement();
  double postgres = 0, sqlite = 0;
  for (auto _ : state) {
    sqlite += secondsPerTranslation(text, Target::SQLite);
    postgres += secondsPerTranslation(text, Target::PostgreSQL);
  }
  state.counters["postgres_over_sqlite"] = postgres / sqlite;
}
BENCHMARK(postgresOverSqlite)->Iterations(10)->Unit(benchmark::kMillisecond);

void translateCacheHit(benchmark::State& state) {
  const std::string text = largeStatement();
  norda::db::oracle::translate(text);
  for (auto _ : state) benchmark::DoNotOptimize(norda::db::oracle::translate(text));
}
BENCHMARK(translateCacheHit);

void translateCacheHitPostgres(benchmark::State& state) {
  const std::string text = largeStatement();
  norda::db::oracle::translate(text, Target::PostgreSQL);
  for (auto _ : state) benchmark::DoNotOptimize(norda::db::oracle::translate(text, Target::PostgreSQL));
}
BENCHMARK(translateCacheHitPostgres);

void unchangedQueryText(benchmark::State& state) {
  norda::db::Query query;
  query.sql() = QString::fromStdString(largeStatement()).split(QLatin1Char('\n'));
  query.paramCount();
  for (auto _ : state) benchmark::DoNotOptimize(query.paramCount());
}
BENCHMARK(unchangedQueryText);

void translateManyBinds(benchmark::State& state) {
  std::string text = "SELECT 1 FROM DUAL WHERE 1 IN (:b0";
  for (int64_t i = 1; i < state.range(0); ++i) text += ", :b" + std::to_string(i);
  text += ")";
  for (auto _ : state) benchmark::DoNotOptimize(norda::db::oracle::translateUncached(text));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(translateManyBinds)->RangeMultiplier(2)->Range(10000, 80000)->Unit(benchmark::kMillisecond)->Complexity();

void translateManyOuterJoins(benchmark::State& state) {
  std::string from = "T0";
  std::string where = "1 = 1";
  for (int64_t i = 1; i < state.range(0); ++i) {
    from += ", T" + std::to_string(i);
    where += " AND T" + std::to_string(i - 1) + ".A = T" + std::to_string(i) + ".A(+)";
  }
  const std::string text = "SELECT T0.A FROM " + from + " WHERE " + where;
  for (auto _ : state) benchmark::DoNotOptimize(norda::db::oracle::translateUncached(text));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(translateManyOuterJoins)->RangeMultiplier(2)->Range(1000, 8000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
