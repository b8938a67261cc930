// Character functions over code points (std::u32string); REPLACE and || work on the
// UTF-8 bytes directly, which is safe because no UTF-8 character is part of another.
#include "platform/db/oracle/runtime/textfunctions.h"

#include <QChar>
#include <algorithm>

namespace norda::db::oracle::runtime {
namespace {

constexpr long long kMaxTextLength = 32767;  // Oracle's longest VARCHAR2; bounds what LPAD/RPAD build

Value changeCase(const Args& args, char32_t (*change)(char32_t)) {
  if (args.isNull(0)) return {};
  std::u32string text = args.characters(0);
  // One character at a time, as Oracle's UPPER and LOWER do: the length never changes.
  std::transform(text.begin(), text.end(), text.begin(), change);
  return textValue(text);
}

Value pad(const Args& args, bool left) {
  if (args.anyNull()) return {};
  const long long width = std::min(args.integer(1), kMaxTextLength);
  if (width < 1) return {};
  const std::u32string text = args.characters(0);
  const size_t size = static_cast<size_t>(width);
  if (text.size() >= size) return textValue(text.substr(0, size));
  const std::u32string fill = args.size() > 2 ? args.characters(2) : U" ";
  std::u32string padding;
  while (padding.size() < size - text.size()) padding += fill;
  padding.resize(size - text.size());
  return textValue(left ? padding + text : text + padding);
}

Value trimmed(const Args& args, bool left, bool right) {
  if (args.anyNull()) return {};
  const std::u32string text = args.characters(0);
  const std::u32string set = args.size() > 1 ? args.characters(1) : U" ";
  const size_t begin = left ? text.find_first_not_of(set) : 0;
  if (begin == std::u32string::npos) return {};
  const size_t end = right ? text.find_last_not_of(set) + 1 : text.size();
  return textValue(text.substr(begin, end - begin));
}

long long searchForward(const std::u32string& text, const std::u32string& search, size_t from, long long occurrence) {
  size_t found = std::u32string::npos;
  for (; occurrence > 0; --occurrence, from = found + 1) {
    found = text.find(search, from);
    if (found == std::u32string::npos) return 0;
  }
  return static_cast<long long>(found) + 1;
}

long long searchBackward(const std::u32string& text, const std::u32string& search, size_t from, long long occurrence) {
  size_t found = std::u32string::npos;
  for (; occurrence > 0; --occurrence) {
    found = text.rfind(search, from);
    if (found == std::u32string::npos || (found == 0 && occurrence > 1)) return 0;
    from = found - 1;
  }
  return static_cast<long long>(found) + 1;
}

}  // namespace

Value oraSubstr(const Args& args) {
  if (args.anyNull()) return {};
  const std::u32string text = args.characters(0);
  const auto size = static_cast<long long>(text.size());
  const long long position = args.integer(1);
  const long long start = position > 0 ? position - 1 : position == 0 ? 0 : size + position;
  if (start < 0 || start >= size) return {};
  long long count = size - start;
  if (args.size() > 2) {
    const long long length = args.integer(2);
    if (length < 1) return {};
    count = std::min(count, length);
  }
  return textValue(text.substr(static_cast<size_t>(start), static_cast<size_t>(count)));
}

Value oraInstr(const Args& args) {
  if (args.anyNull()) return {};
  const long long position = args.size() > 2 ? args.integer(2) : 1;
  const long long occurrence = args.size() > 3 ? args.integer(3) : 1;
  if (occurrence < 1) throw OracleError("ORA-01428: argument '" + std::to_string(occurrence) + "' is out of range");
  if (position == 0) return 0LL;
  const std::u32string text = args.characters(0), search = args.characters(1);
  const auto size = static_cast<long long>(text.size());
  if (position > 0) return searchForward(text, search, static_cast<size_t>(std::min(position - 1, size)), occurrence);
  if (size + position < 0) return 0LL;
  return searchBackward(text, search, static_cast<size_t>(size + position), occurrence);
}

Value oraChr(const Args& args) {
  if (args.isNull(0)) return {};
  const long long code = args.integer(0);
  if (code < 0) throw OracleError("ORA-01428: argument '" + std::to_string(code) + "' is out of range");
  return textValue(std::u32string(1, static_cast<char32_t>(code % 256)));
}

Value oraUpper(const Args& args) {
  return changeCase(args, [](char32_t c) { return QChar::toUpper(c); });
}

Value oraLower(const Args& args) {
  return changeCase(args, [](char32_t c) { return QChar::toLower(c); });
}

Value oraLpad(const Args& args) { return pad(args, true); }

Value oraRpad(const Args& args) { return pad(args, false); }

Value oraTrim(const Args& args) { return trimmed(args, true, true); }

Value oraLtrim(const Args& args) { return trimmed(args, true, false); }

Value oraRtrim(const Args& args) { return trimmed(args, false, true); }

Value oraReplace(const Args& args) {
  if (args.isNull(0)) return {};
  std::string text = args.text(0);
  if (args.isNull(1)) return text;
  const std::string search = args.text(1);
  const std::string replacement = args.size() > 2 ? args.text(2) : std::string();  // NULL removes
  std::string result;
  size_t from = 0;
  for (size_t found; (found = text.find(search, from)) != std::string::npos; from = found + search.size())
    result.append(text, from, found - from).append(replacement);
  result.append(text, from);
  return result;
}

Value oraLength(const Args& args) {
  if (args.isNull(0)) return {};
  return static_cast<long long>(args.characters(0).size());
}

Value oraConcat(const Args& args) {
  std::string result;
  for (int i = 0; i < args.size(); ++i)
    if (!args.isNull(i)) result += args.text(i);
  return result;
}

}  // namespace norda::db::oracle::runtime
