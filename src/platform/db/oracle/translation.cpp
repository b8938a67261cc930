// The cache in front of the translator: one entry per engine and distinct statement
// text, kept for the life of the process. A mutex makes it safe from any thread; the
// module itself calls it from one.
#include "platform/db/oracle/translation.h"

#include <array>
#include <mutex>
#include <unordered_map>

#include "platform/db/oracle/translator.h"

namespace norda::db::oracle {

std::shared_ptr<const Translation> translate(const std::string& oracleText, Target target) {
  using Cache = std::unordered_map<std::string, std::shared_ptr<const Translation>>;
  static std::mutex mutex;
  static std::array<Cache, kTargetCount> caches;
  Cache& cache = caches[targetIndex(target)];
  {
    const std::lock_guard<std::mutex> lock(mutex);
    const auto found = cache.find(oracleText);
    if (found != cache.end()) return found->second;
  }
  auto translated = std::make_shared<const Translation>(translateUncached(oracleText, target));
  const std::lock_guard<std::mutex> lock(mutex);
  return cache.emplace(oracleText, std::move(translated)).first->second;
}

}  // namespace norda::db::oracle
