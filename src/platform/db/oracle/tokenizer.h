// Splits an Oracle statement text into tokens. Comments, optimizer hints and tag
// comments ("/*PRG #325*/") are dropped; each token keeps its byte offset in the
// text so that errors can point at it. Keywords are plain words: the parser decides.
#pragma once

#include <string>
#include <vector>

namespace norda::db::oracle {

enum class TokenKind {
  Word,           // unquoted identifier or keyword, as written
  QuotedName,     // "Data": text without the quotes
  String,         // 'it''s': text with the doubled quotes undone
  Number,         // 12, 0.5, 1E3
  Bind,           // :name or :1, text without the colon
  Symbol,         // ( ) , . ; + - * / = < > <= >= <> != ^= ||
  OuterJoinMark,  // (+), blanks inside allowed
  End,
};

struct Token {
  TokenKind kind;
  std::string text;
  size_t offset;  // byte position in the statement text
};

// Throws TranslationError for a character or literal that cannot start a token.
std::vector<Token> tokenize(const std::string& text);

}  // namespace norda::db::oracle
