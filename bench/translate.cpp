// Cost of translating a statement: the full pipeline on the largest statement of the
// module (uncached); the cache hit that a new query with the same text pays; what a
// query pays when its text did not change since it last ran; and the growth with
// the number of binds and of outer-joined tables, which must stay linear.
#include <benchmark/benchmark.h>

#include <QStringList>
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

void translateUncached(benchmark::State& state) {
  const std::string text = largeStatement();
  for (auto _ : state) benchmark::DoNotOptimize(norda::db::oracle::translateUncached(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(translateUncached);

void translateCacheHit(benchmark::State& state) {
  const std::string text = largeStatement();
  norda::db::oracle::translate(text);
  for (auto _ : state) benchmark::DoNotOptimize(norda::db::oracle::translate(text));
}
BENCHMARK(translateCacheHit);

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
