// Recursive-descent parser from Oracle tokens to the syntax tree (ast.h). One
// function per construct; the implementation is split by statement kind:
// parser.cpp (cursor, statements, blocks), parser_select.cpp, parser_expr.cpp.
// Nesting is capped so that no input can exhaust the stack.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/oracle/ast.h"
#include "platform/db/oracle/tokenizer.h"

namespace norda::db::oracle {

// Deeper nesting than this (parentheses, sub-queries, operator chains) is an error.
constexpr int kMaxNesting = 200;

class Parser {
 public:
  Parser(const std::string& source, std::vector<Token> tokens);

  // Throws TranslationError at the first construct it does not know.
  Program parseProgram();

 private:
  // ---- cursor (parser.cpp)
  const Token& peek(size_t ahead = 0) const;
  const Token& advance();
  bool isWord(std::string_view word, size_t ahead = 0) const;
  bool isSymbol(std::string_view symbol, size_t ahead = 0) const;
  bool acceptWord(std::string_view word);
  bool acceptSymbol(std::string_view symbol);
  void expectWord(std::string_view word);
  void expectSymbol(std::string_view symbol);
  [[noreturn]] void fail(const std::string& what, const Token& at) const;
  [[noreturn]] void unexpected(const Token& at) const;
  Name parseName();
  std::vector<Name> parseDottedName();
  bool atNameToken() const;

  // Counts the recursion depth while a construct is parsed; the cap keeps hostile
  // input from overflowing the stack here and in every later walk over the tree.
  class Nesting {
   public:
    explicit Nesting(Parser& parser);
    ~Nesting() { --parser_.depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

   private:
    Parser& parser_;
  };

  // ---- statements (parser.cpp)
  Statement parseStatement(bool inBlock);
  void parseBlock(Program& program);
  Insert parseInsert();
  Update parseUpdate();
  Delete parseDelete();
  Call parseCall();

  // ---- SELECT (parser_select.cpp)
  SelectPtr parseSelect();
  SelectCore parseSelectCore();
  SelectItem parseSelectItem();
  TableRef parseTableRef();
  void parseJoins(std::vector<TableRef>& from);
  TableRef parseTableFunction();
  Name parseOptionalAlias();
  std::vector<OrderItem> parseOrderItems();
  std::vector<ExprPtr> parseExprList();

  // ---- expressions (parser_expr.cpp)
  ExprPtr parseExpr();
  ExprPtr parseAnd();
  ExprPtr parseNot();
  ExprPtr parseComparison();
  ExprPtr parsePredicateTail(ExprPtr left, bool negated);
  ExprPtr parseIn(ExprPtr left, bool negated, size_t offset);
  ExprPtr parseAdditive();
  ExprPtr parseMultiplicative();
  ExprPtr parseUnary();
  ExprPtr parsePrimary();
  ExprPtr parseParenthesized();
  ExprPtr parseNameOrCall();
  ExprPtr parseRoutine(std::vector<Name> parts, size_t offset);
  ExprPtr parseBuiltin(const Name& name, size_t offset);
  ExprPtr parseDecode(std::vector<ExprPtr> args, size_t offset);
  ExprPtr parseCase();
  std::unique_ptr<Window> parseOver();
  ExprPtr node(ExprKind kind, size_t offset, std::vector<ExprPtr> args = {});

  const std::string& source_;
  std::vector<Token> tokens_;
  size_t pos_ = 0;
  int depth_ = 0;
};

}  // namespace norda::db::oracle
