// The database engines the translator writes for: the embedded SQLite default and a
// PostgreSQL server. Tables indexed by engine use targetIndex().
#pragma once

#include <cstddef>

namespace norda::db::oracle {

enum class Target { SQLite, PostgreSQL };

constexpr size_t kTargetCount = 2;

constexpr size_t targetIndex(Target target) { return static_cast<size_t>(target); }

}  // namespace norda::db::oracle
