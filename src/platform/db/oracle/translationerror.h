// The error for Oracle text the translator does not know. Its message names the
// construct, its line and column (both from 1) and quotes the source line, so that
// a developer can find it in the statement; the statement itself rides along.
#pragma once

#include <string>

#include "platform/db/dberror.h"

namespace norda::db::oracle {

class TranslationError : public DatabaseError {
 public:
  // offset: byte position of the construct in source.
  TranslationError(const std::string& what, const std::string& source, size_t offset);

  int line() const { return place_.line; }
  int column() const { return place_.column; }

 private:
  struct Place {
    int line = 1;
    int column = 1;
    size_t lineStart = 0;  // byte offset of the line's first character
  };
  TranslationError(const std::string& what, const std::string& source, const Place& place);
  static Place locate(const std::string& source, size_t offset);
  static QString describe(const std::string& what, const std::string& source, const Place& place);

  Place place_;
};

}  // namespace norda::db::oracle
