// Prepared statements kept for reuse on one connection, keyed by their SQL text.
// Preparing a long statement costs more than running it once, and the same texts run
// again and again: each open of a query, each group of a report, each call of a host
// routine. A statement is lent out while it runs and comes back reset, its bindings
// cleared; one that is lent out is never lent again (a second borrower of the same
// text gets a statement of its own). The SQLite engine's connection owns the cache of
// its handle and drops it, finalizing every statement, when it lets the handle go, so
// that the handle's owner can always close it.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace norda::db {

class StatementCache : public std::enable_shared_from_this<StatementCache> {
 public:
  // A statement on loan. It goes back to its cache when the loan ends, or is finalized
  // when the cache is gone by then (or it was prepared without one).
  class Lease {
   public:
    Lease(Lease&& other) noexcept;
    Lease& operator=(Lease&&) = delete;
    ~Lease();

    sqlite3_stmt* statement() const { return stmt_; }  // nullptr: only blanks or comments
    int length() const { return length_; }             // bytes of the text the statement took

   private:
    friend class StatementCache;
    Lease(std::weak_ptr<StatementCache> cache, std::string text, sqlite3_stmt* stmt, int length)
        : cache_(std::move(cache)), text_(std::move(text)), stmt_(stmt), length_(length) {}
    std::weak_ptr<StatementCache> cache_;
    std::string text_;  // the key it goes back under
    sqlite3_stmt* stmt_;
    int length_;
  };

  // Registers the cache as the one of `handle`; make it with std::make_shared.
  explicit StatementCache(sqlite3* handle);
  ~StatementCache();  // finalizes the statements it holds
  StatementCache(const StatementCache&) = delete;
  StatementCache& operator=(const StatementCache&) = delete;

  // The first statement of `sql`, from the cache of an engine connection
  // over `handle` when there is one, prepared on its own otherwise. Throws
  // DatabaseError with the connection's message, naming `statement`, when it does not
  // prepare.
  static Lease prepare(sqlite3* handle, std::string_view sql, const QString& statement = {});

 private:
  struct Idle {
    sqlite3_stmt* stmt;
    int length;
    std::uint64_t lastUse;
  };
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  Lease lend(std::string_view sql, const QString& statement);
  void giveBack(std::string text, sqlite3_stmt* stmt, int length);

  // Enough for every statement a window runs; past it the longest unused goes.
  static constexpr std::size_t kCapacity = 64;

  sqlite3* handle_;
  std::unordered_map<std::string, Idle, TextHash, std::equal_to<>> idle_;
  std::uint64_t uses_ = 0;
};

}  // namespace norda::db
