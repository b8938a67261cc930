// The pattern is first split into tokens, so that escapes are resolved once; matching
// then backtracks only to the last '%', which keeps it to one pass in common patterns.
#include "platform/db/oracle/runtime/likepattern.h"

#include <optional>
#include <vector>

namespace norda::db::oracle::runtime {
namespace {

enum class TokenKind { Character, AnyOne, AnyRun };

struct Token {
  TokenKind kind;
  char32_t character = 0;  // for Character
};

std::vector<Token> tokenize(const std::u32string& pattern, std::optional<char32_t> escape) {
  std::vector<Token> tokens;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char32_t c = pattern[i];
    if (escape && c == *escape) {
      if (i + 1 == pattern.size() || (pattern[i + 1] != U'%' && pattern[i + 1] != U'_' && pattern[i + 1] != *escape))
        throw OracleError("ORA-01424: missing or illegal character following the escape character");
      tokens.push_back({TokenKind::Character, pattern[++i]});
    } else if (c == U'%') {
      tokens.push_back({TokenKind::AnyRun});
    } else if (c == U'_') {
      tokens.push_back({TokenKind::AnyOne});
    } else {
      tokens.push_back({TokenKind::Character, c});
    }
  }
  return tokens;
}

bool matches(const std::u32string& text, const std::vector<Token>& tokens) {
  size_t t = 0, p = 0;
  std::optional<size_t> runToken;  // the last '%' seen
  size_t runText = 0;              // where the text stood when that '%' was taken
  while (t < text.size()) {
    if (p < tokens.size() && tokens[p].kind == TokenKind::AnyRun) {
      runToken = p++;
      runText = t;
    } else if (p < tokens.size() && (tokens[p].kind == TokenKind::AnyOne || tokens[p].character == text[t])) {
      ++p;
      ++t;
    } else if (runToken) {  // let the last '%' take one more character and retry
      p = *runToken + 1;
      t = ++runText;
    } else {
      return false;
    }
  }
  while (p < tokens.size() && tokens[p].kind == TokenKind::AnyRun) ++p;
  return p == tokens.size();
}

}  // namespace

Value oraLike(const Args& args) {
  if (args.anyNull()) return {};
  std::optional<char32_t> escape;
  if (args.size() > 2) {
    const std::u32string escapeText = args.characters(2);
    if (escapeText.size() != 1) throw OracleError("ORA-01425: escape character must be character string of length 1");
    escape = escapeText.front();
  }
  return matches(args.characters(0), tokenize(args.characters(1), escape)) ? 1LL : 0LL;
}

}  // namespace norda::db::oracle::runtime
