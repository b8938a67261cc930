// The tokenizer: one pass over the text, byte offsets kept in every token; blanks,
// "--" and "/* */" comments (hints and tag comments included) are skipped.
#include "platform/db/oracle/tokenizer.h"

#include <array>
#include <cctype>
#include <string_view>

#include "platform/db/oracle/translationerror.h"

namespace norda::db::oracle {

namespace {

// Two-character operators first, so that "<=" is not read as "<" and "=".
constexpr std::array<std::string_view, 6> kTwoCharSymbols{"<=", ">=", "<>", "!=", "^=", "||"};
constexpr std::string_view kOneCharSymbols = "(),.;+-*/=<>";

bool isWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '$' || c == '#'; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

class Tokenizer {
 public:
  explicit Tokenizer(const std::string& text) : text_(text) {}

  std::vector<Token> run() {
    tokens_.reserve(text_.size() / 4 + 1);  // about one token per four characters of SQL
    while (skipBlanksAndComments()) tokens_.push_back(next());
    tokens_.push_back({TokenKind::End, {}, text_.size()});
    return std::move(tokens_);
  }

 private:
  char at(size_t i) const { return i < text_.size() ? text_[i] : '\0'; }

  [[noreturn]] void fail(const std::string& what, size_t offset) const { throw TranslationError(what, text_, offset); }

  // Moves past blanks and comments; false at the end of the text.
  bool skipBlanksAndComments() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++pos_;
      } else if (c == '-' && at(pos_ + 1) == '-') {
        const size_t end = text_.find('\n', pos_);
        pos_ = end == std::string::npos ? text_.size() : end + 1;
      } else if (c == '/' && at(pos_ + 1) == '*') {
        const size_t end = text_.find("*/", pos_ + 2);
        if (end == std::string::npos) fail("Unterminated comment", pos_);
        pos_ = end + 2;
      } else {
        return true;
      }
    }
    return false;
  }

  Token next() {
    const size_t start = pos_;
    const char c = text_[pos_];
    if (isWordStart(c)) return word(start);
    if (isDigit(c) || (c == '.' && isDigit(at(pos_ + 1)))) return number(start);
    if (c == '\'') return quoted(start, '\'', TokenKind::String, "Unterminated string literal");
    if (c == '"') return quoted(start, '"', TokenKind::QuotedName, "Unterminated quoted name");
    if (c == ':') return bind(start);
    if (c == '(' && outerJoinMarkEnds()) return {TokenKind::OuterJoinMark, "(+)", start};
    return symbol(start);
  }

  Token word(size_t start) {
    while (isWordChar(at(pos_))) ++pos_;
    return {TokenKind::Word, text_.substr(start, pos_ - start), start};
  }

  Token number(size_t start) {
    while (isDigit(at(pos_))) ++pos_;
    if (at(pos_) == '.' && isDigit(at(pos_ + 1))) {
      ++pos_;
      while (isDigit(at(pos_))) ++pos_;
    }
    const bool signedExponent = (at(pos_ + 1) == '+' || at(pos_ + 1) == '-') && isDigit(at(pos_ + 2));
    if ((at(pos_) == 'e' || at(pos_) == 'E') && (isDigit(at(pos_ + 1)) || signedExponent)) {
      pos_ += signedExponent ? 2 : 1;
      while (isDigit(at(pos_))) ++pos_;
    }
    if (isWordChar(at(pos_))) fail("Malformed number", start);
    return {TokenKind::Number, text_.substr(start, pos_ - start), start};
  }

  // A literal between quotes; a doubled quote stands for one (Oracle names have none).
  Token quoted(size_t start, char quote, TokenKind kind, const char* unterminated) {
    std::string value;
    ++pos_;
    for (;;) {
      if (pos_ >= text_.size()) fail(unterminated, start);
      const char c = text_[pos_++];
      if (c != quote) {
        value += c;
      } else if (kind == TokenKind::String && at(pos_) == quote) {
        value += quote;
        ++pos_;
      } else {
        break;
      }
    }
    if (kind == TokenKind::QuotedName && value.empty()) fail("Empty quoted name", start);
    return {kind, value, start};
  }

  Token bind(size_t start) {
    ++pos_;
    const size_t nameStart = pos_;
    while (isWordChar(at(pos_))) ++pos_;
    if (pos_ == nameStart) fail("Bind variable without a name", start);
    return {TokenKind::Bind, text_.substr(nameStart, pos_ - nameStart), start};
  }

  // "(+)" with optional blanks inside; moves past it when found.
  bool outerJoinMarkEnds() {
    size_t i = pos_ + 1;
    while (at(i) == ' ' || at(i) == '\t') ++i;
    if (at(i) != '+') return false;
    ++i;
    while (at(i) == ' ' || at(i) == '\t') ++i;
    if (at(i) != ')') return false;
    pos_ = i + 1;
    return true;
  }

  Token symbol(size_t start) {
    const std::string_view two(text_.data() + pos_, pos_ + 1 < text_.size() ? 2 : 1);
    for (const std::string_view s : kTwoCharSymbols) {
      if (two != s) continue;
      pos_ += 2;
      return {TokenKind::Symbol, std::string(s), start};
    }
    if (kOneCharSymbols.find(text_[pos_]) == std::string_view::npos) fail("Unexpected character", start);
    ++pos_;
    return {TokenKind::Symbol, std::string(1, text_[start]), start};
  }

  const std::string& text_;
  size_t pos_ = 0;
  std::vector<Token> tokens_;
};

}  // namespace

std::vector<Token> tokenize(const std::string& text) { return Tokenizer(text).run(); }

}  // namespace norda::db::oracle
