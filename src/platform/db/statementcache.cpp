/*
 * Keeps idle prepared statements per SQLite handle, keyed by their exact SQL text, and lends them
 * out as Leases. prepare finds the live cache registered for the handle; with none, it prepares a
 * statement that no cache will take back. A Lease holds its cache weakly: on destruction it hands
 * the statement back, or finalizes it when the cache is gone. giveBack resets and unbinds the
 * statement, drops it if that text is already idle, and evicts the least recently returned one
 * when full.
 */
#include "platform/db/statementcache.h"

#include <sqlite3.h>

#include <algorithm>
#include <vector>

#include "platform/db/dberror.h"
#include "platform/db/schemas.h"

namespace norda::db {
namespace {

// The live caches; a connection that several components hold has one per component.
std::vector<StatementCache*>& caches() {
  // Constructors add to this list and destructors remove from it.
  static std::vector<StatementCache*> live;
  return live;
}

// Prepares the first statement of `sql`; `length` gets the bytes it took.
sqlite3_stmt* prepareNew(sqlite3* handle, std::string_view sql, const QString& statement, int& length) {
  sqlite3_stmt* stmt = nullptr;
  const char* tail = nullptr;
  const int rc = sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &stmt, &tail);
  if (rc != SQLITE_OK) throw DatabaseError(connectionError(handle, rc), statement);
  // Only the first statement is prepared. For "SELECT 1; SELECT 2", the tail follows the semicolon
  // and length is 9. Blank or comment-only text gives a null statement.
  length = static_cast<int>(tail - sql.data());
  return stmt;
}

}  // namespace

// ---- Lease --------------------------------------------------------------------------

StatementCache::Lease::Lease(Lease&& other) noexcept
    : cache_(std::move(other.cache_)), text_(std::move(other.text_)), stmt_(other.stmt_), length_(other.length_) {
  // The moved-from lease keeps no statement, so its destructor does nothing.
  other.stmt_ = nullptr;
}

StatementCache::Lease::~Lease() {
  if (!stmt_) return;
  if (const std::shared_ptr<StatementCache> cache = cache_.lock())
    cache->giveBack(std::move(text_), stmt_, length_);
  else
    sqlite3_finalize(stmt_);
}

// ---- StatementCache -----------------------------------------------------------------

StatementCache::StatementCache(sqlite3* handle) : handle_(handle) { caches().push_back(this); }

StatementCache::~StatementCache() {
  std::erase(caches(), this);
  for (auto& [text, idle] : idle_) sqlite3_finalize(idle.stmt);
}

StatementCache::Lease StatementCache::prepare(sqlite3* handle, std::string_view sql, const QString& statement) {
  const auto& live = caches();
  // The first cache registered for the handle does the lending.
  const auto found = std::find_if(live.begin(), live.end(), [handle](auto* cache) { return cache->handle_ == handle; });
  if (found != live.end()) return (*found)->lend(sql, statement);
  int length = 0;
  sqlite3_stmt* stmt = prepareNew(handle, sql, statement, length);
  // The empty weak reference means the statement is finalized when the lease ends.
  return Lease({}, {}, stmt, length);
}

StatementCache::Lease StatementCache::lend(std::string_view sql, const QString& statement) {
  if (const auto found = idle_.find(sql); found != idle_.end()) {
    // Taking the node out means two leases never hold the same statement, and its key moves over
    // without a copy.
    auto node = idle_.extract(found);
    return Lease(weak_from_this(), std::move(node.key()), node.mapped().stmt, node.mapped().length);
  }
  int length = 0;
  sqlite3_stmt* stmt = prepareNew(handle_, sql, statement, length);
  return Lease(weak_from_this(), std::string(sql), stmt, length);
}

// A statement that comes back while another of its text is already held is not
// needed any more.
void StatementCache::giveBack(std::string text, sqlite3_stmt* stmt, int length) {
  // Reset and unbound, the statement carries no state into its next use.
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (idle_.contains(text)) {
    sqlite3_finalize(stmt);
    return;
  }
  // Evicts the smallest lastUse, found by a linear scan.
  if (idle_.size() >= kCapacity) {
    const auto oldest = std::min_element(
        idle_.begin(), idle_.end(), [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    sqlite3_finalize(oldest->second.stmt);
    idle_.erase(oldest);
  }
  // uses_ grows by one on each return, so lastUse orders statements by when they came back.
  idle_.emplace(std::move(text), Idle{stmt, length, ++uses_});
}

}  // namespace norda::db
