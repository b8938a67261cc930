// The parser's token cursor and the statements: a single SELECT, INSERT, UPDATE or
// DELETE, or a BEGIN ... END; block of procedure calls and DML in order.
#include "platform/db/oracle/parser.h"

#include "platform/db/oracle/translationerror.h"
#include "platform/db/oracle/words.h"

namespace norda::db::oracle {

// Raises the depth before comparing it, so the guard counts its own level; the destructor lowers
// it again, so depth_ is the number of guards alive on the current call path, and with kMaxNesting
// at 200 the 201st nested guard throws.
Parser::Nesting::Nesting(Parser& parser) : parser_(parser) {
  if (++parser_.depth_ > kMaxNesting)
    parser_.fail("Nesting deeper than " + std::to_string(kMaxNesting) + " levels", parser_.peek());
}

// source_ is held by reference, so the string passed in must outlive the parser; error messages
// built by fail quote it.
Parser::Parser(const std::string& source, std::vector<Token> tokens) : source_(source), tokens_(std::move(tokens)) {}

// ---- cursor ------------------------------------------------------------------------

const Token& Parser::peek(size_t ahead) const { return tokens_[std::min(pos_ + ahead, tokens_.size() - 1)]; }

// The cursor never moves past the last token, so once it is reached every further advance and peek
// returns that same token; tokens_ must hold at least one token, or peek's clamp to size() - 1
// wraps.
const Token& Parser::advance() {
  const Token& t = peek();
  if (pos_ + 1 < tokens_.size()) ++pos_;
  return t;
}

// Only plain words can match; a quoted name that spells the word never does. The comparison goes
// through sameWord.
bool Parser::isWord(std::string_view word, size_t ahead) const {
  const Token& t = peek(ahead);
  return t.kind == TokenKind::Word && sameWord(t.text, word);
}

bool Parser::isSymbol(std::string_view symbol, size_t ahead) const {
  const Token& t = peek(ahead);
  return t.kind == TokenKind::Symbol && t.text == symbol;
}

bool Parser::acceptWord(std::string_view word) {
  if (!isWord(word)) return false;
  advance();
  return true;
}

bool Parser::acceptSymbol(std::string_view symbol) {
  if (!isSymbol(symbol)) return false;
  advance();
  return true;
}

void Parser::expectWord(std::string_view word) {
  if (!acceptWord(word)) fail("Expected " + std::string(word), peek());
}

void Parser::expectSymbol(std::string_view symbol) {
  if (!acceptSymbol(symbol)) fail("Expected \"" + std::string(symbol) + "\"", peek());
}

void Parser::fail(const std::string& what, const Token& at) const { throw TranslationError(what, source_, at.offset); }

void Parser::unexpected(const Token& at) const {
  if (at.kind == TokenKind::End) fail("Unexpected end of statement", at);
  fail("Unsupported construct \"" + at.text + "\"", at);
}

// A quoted name is always a name, even when it spells a reserved word; a plain word is a name only
// when it is not reserved, so "SELECT a FROM t" never takes FROM as an alias.
bool Parser::atNameToken() const {
  const Token& t = peek();
  return t.kind == TokenKind::QuotedName || (t.kind == TokenKind::Word && !isReservedWord(t.text));
}

Name Parser::parseName() {
  if (!atNameToken()) unexpected(peek());
  const Token& t = advance();
  return {t.text, t.kind == TokenKind::QuotedName};
}

std::vector<Name> Parser::parseDottedName() {
  std::vector<Name> parts{parseName()};
  // The dot is taken only when no symbol follows it, so "T.*" stops after T and leaves ".*" for
  // the select-list code; "S.T" gives two parts.
  while (isSymbol(".") && peek(1).kind != TokenKind::Symbol) {
    advance();
    parts.push_back(parseName());
  }
  return parts;
}

// ---- statements ----------------------------------------------------------------------

Program Parser::parseProgram() {
  Program program;
  // A program is either a block or one statement; only the single-statement form may be a SELECT,
  // since parseStatement refuses SELECT inside a block.
  if (isWord("BEGIN")) {
    parseBlock(program);
  } else {
    program.statements.push_back(parseStatement(false));
  }
  // Anything after the statement or block, other than the end of the tokens, is an error pointing
  // at the first extra token.
  if (peek().kind != TokenKind::End) unexpected(peek());
  return program;
}

// BEGIN statement; ... END;  -- procedure calls and DML, run in order.
void Parser::parseBlock(Program& program) {
  expectWord("BEGIN");
  // Each statement inside the block must end with ";", and the loop runs until the word END.
  while (!isWord("END")) {
    program.statements.push_back(parseStatement(true));
    expectSymbol(";");
  }
  // Consumes END; the semicolon after it is optional, and the empty-block error points at the
  // token after END.
  advance();
  acceptSymbol(";");
  if (program.statements.empty()) fail("Empty block", peek());
}

Statement Parser::parseStatement(bool inBlock) {
  // unexpected never returns, so every path either yields a statement or throws.
  if (!inBlock && isWord("SELECT")) return parseSelect();
  if (isWord("INSERT")) return parseInsert();
  if (isWord("UPDATE")) return parseUpdate();
  if (isWord("DELETE")) return parseDelete();
  // Inside a block any statement that starts with a name is taken as a procedure call.
  if (inBlock && atNameToken()) return parseCall();
  unexpected(peek());
}

Insert Parser::parseInsert() {
  Insert insert;
  expectWord("INSERT");
  expectWord("INTO");
  insert.table = parseDottedName();
  if (acceptSymbol("(")) {
    do insert.columns.push_back(parseName());
    while (acceptSymbol(","));
    expectSymbol(")");
  }
  if (isWord("SELECT")) {
    insert.select = parseSelect();
    return insert;
  }
  expectWord("VALUES");
  expectSymbol("(");
  insert.values = parseExprList();
  expectSymbol(")");
  return insert;
}

Update Parser::parseUpdate() {
  Update update;
  expectWord("UPDATE");
  update.table = parseDottedName();
  expectWord("SET");
  do {
    Assignment a;
    a.column = parseName();
    expectSymbol("=");
    a.value = parseExpr();
    update.assignments.push_back(std::move(a));
  } while (acceptSymbol(","));
  if (acceptWord("WHERE")) update.where = parseExpr();
  return update;
}

// Oracle's FROM after DELETE is optional: "DELETE NORDA.CLAUSULA_IN WHERE ...".
Delete Parser::parseDelete() {
  Delete del;
  expectWord("DELETE");
  acceptWord("FROM");
  del.table = parseDottedName();
  if (acceptWord("WHERE")) del.where = parseExpr();
  return del;
}

// A procedure of the host: SCHEMA.PROCEDURE or SCHEMA.PACKAGE.PROCEDURE, arguments
// optional; or DBMS_SESSION.PROCEDURE.
Call Parser::parseCall() {
  // start is captured before the name is read so that both the error and the Call's offset point
  // at the first part of the name.
  const Token& start = peek();
  std::vector<Name> parts = parseDottedName();
  // Two or three parts are required and the first must be a procedure owner, checked on its text
  // whether quoted or not; "PKG.P" with an unknown owner and a lone "P" both fail.
  if (parts.size() < 2 || parts.size() > 3 || !isProcedureOwner(parts.front().text))
    fail("Not a procedure of a host schema", start);
  // The routine is parsed like one in an expression, so the parentheses and arguments are
  // optional.
  return Call{parseRoutine(std::move(parts), start.offset)};
}

}  // namespace norda::db::oracle
