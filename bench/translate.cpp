// Cost of translating a statement: the full pipeline on the largest statement of the
// module (uncached), and the cache hit that every later use of the same text pays.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "platform/db/oracle/translation.h"
#include "platform/db/oracle/translator.h"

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

}  // namespace

BENCHMARK_MAIN();
