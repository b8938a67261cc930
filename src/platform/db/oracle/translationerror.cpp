// Builds the error message: what, line and column counted from 1, and a window of the
// source line around the position, without its trailing blanks. The statement may be
// outside input of any size and content: the window is bounded and control characters
// are shown escaped, so the message stays one short, harmless line.
#include "platform/db/oracle/translationerror.h"

#include <algorithm>
#include <cstdio>

namespace norda::db::oracle {

namespace {

constexpr size_t kQuoteReach = 40;  // bytes quoted on each side of the position
constexpr size_t kWhatLimit = 200;  // bytes of the construct's description

bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Control characters as \xNN; a text cut short ends in "...".
std::string printable(std::string_view text, size_t limit) {
  std::string shown;
  size_t end = std::min(text.size(), limit);
  while (end < text.size() && end > 0 && isUtf8Continuation(text[end])) --end;
  for (const char c : text.substr(0, end)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      shown += c;
      continue;
    }
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    shown += escaped;
  }
  if (end < text.size()) shown += "...";
  return shown;
}

}  // namespace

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
  const std::string_view text(source);
  size_t lineEnd = std::min(text.find('\n', place.lineStart), text.size());
  while (lineEnd > place.lineStart && (text[lineEnd - 1] == '\r' || text[lineEnd - 1] == ' ')) --lineEnd;
  const size_t position = place.lineStart + static_cast<size_t>(place.column - 1);
  size_t begin = position > place.lineStart + kQuoteReach ? position - kQuoteReach : place.lineStart;
  while (begin > place.lineStart && isUtf8Continuation(text[begin])) --begin;
  const std::string_view window = text.substr(begin, lineEnd > begin ? lineEnd - begin : 0);
  const std::string quote = (begin > place.lineStart ? "..." : "") + printable(window, position - begin + kQuoteReach);
  return QStringLiteral("%1 at line %2, column %3: \"%4\"")
      .arg(QString::fromStdString(printable(what, kWhatLimit)))
      .arg(place.line)
      .arg(place.column)
      .arg(QString::fromStdString(quote));
}

}  // namespace norda::db::oracle
