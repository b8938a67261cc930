// Builds the error message: what, line and column counted from 1, and the source
// line quoted without its trailing blanks.
#include "platform/db/oracle/translationerror.h"

#include <algorithm>

namespace norda::db::oracle {

TranslationError::TranslationError(const std::string& what, const std::string& source, size_t offset)
    : TranslationError(what, source, locate(source, offset)) {}

TranslationError::TranslationError(const std::string& what, const std::string& source, const Place& place)
    : DatabaseError(describe(what, source, place), QString::fromStdString(source)), place_(place) {}

TranslationError::Place TranslationError::locate(const std::string& source, size_t offset) {
  Place p;
  offset = std::min(offset, source.size());
  for (size_t i = 0; i < offset; ++i) {
    if (source[i] != '\n') continue;
    ++p.line;
    p.lineStart = i + 1;
  }
  p.column = static_cast<int>(offset - p.lineStart) + 1;
  return p;
}

QString TranslationError::describe(const std::string& what, const std::string& source, const Place& place) {
  const size_t end = source.find('\n', place.lineStart);
  std::string line =
      source.substr(place.lineStart, end == std::string::npos ? std::string::npos : end - place.lineStart);
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return QStringLiteral("%1 at line %2, column %3: \"%4\"")
      .arg(QString::fromStdString(what))
      .arg(place.line)
      .arg(place.column)
      .arg(QString::fromStdString(line));
}

}  // namespace norda::db::oracle
