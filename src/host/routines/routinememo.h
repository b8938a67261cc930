// The results of the host's routines whose result depends only on their arguments,
// kept while one statement runs. A report's statement calls such a routine for every
// row, mostly with the same few arguments (the load, the customer's product line),
// and each call runs a statement of its own; with the memo each distinct call runs
// once per statement. The memo empties itself whenever a statement starts on its
// connection other than from inside a routine, so a result never outlives the
// statement that asked for it.
#pragma once

#include <QString>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_value;

namespace norda::host {

class RoutineMemo {
 public:
  RoutineMemo() = default;
  RoutineMemo(const RoutineMemo&) = delete;
  RoutineMemo& operator=(const RoutineMemo&) = delete;

  // Watches the statements that start on `handle`; the memo must live as long as the
  // connection.
  void watch(sqlite3* handle);

  // The key of a call: the routine and its arguments, with their types.
  static std::string key(const std::string& routine, int argCount, sqlite3_value** args);

  const QString* find(const std::string& key) const;
  void keep(std::string key, QString result) { results_.insert_or_assign(std::move(key), std::move(result)); }

  // Marks a routine's run: the statements it runs belong to the calling statement.
  class InsideRoutine {
   public:
    explicit InsideRoutine(RoutineMemo& memo) : memo_(memo) { ++memo_.routineDepth_; }
    ~InsideRoutine() { --memo_.routineDepth_; }
    InsideRoutine(const InsideRoutine&) = delete;
    InsideRoutine& operator=(const InsideRoutine&) = delete;

   private:
    RoutineMemo& memo_;
  };

 private:
  static int statementStarts(unsigned event, void* memo, void* statement, void* text);

  std::unordered_map<std::string, QString> results_;
  int routineDepth_ = 0;
};

}  // namespace norda::host
