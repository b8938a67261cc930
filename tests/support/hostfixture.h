// A small host database for the module's tests: an in-memory connection with the
// NORDA and NORDA_FIS schemas attached, the tables the database routines use, and test
// doubles of the host's company package.
#pragma once

#include <sqlite3.h>

#include <string>

namespace norda::test {

class HostFixture {
 public:
  HostFixture();
  ~HostFixture();
  HostFixture(const HostFixture&) = delete;
  HostFixture& operator=(const HostFixture&) = delete;

  sqlite3* handle() const { return handle_; }
  void exec(const std::string& sql);
  int count(const std::string& sql);  // first column of the first row
  int currentCompany() const { return company_; }

 private:
  sqlite3* handle_ = nullptr;
  int company_ = 0;  // what NORDA.PKG_NORDA.SET_EMPRESA last set
};

}  // namespace norda::test
