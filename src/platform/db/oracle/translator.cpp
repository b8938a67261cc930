// The pipeline: tokens -> syntax tree -> (+) rewrite -> bind conversion -> SQLite
// text and bind names.
// Every stage throws TranslationError for what it cannot handle.
#include "platform/db/oracle/translator.h"

#include "platform/db/oracle/bindconversion.h"
#include "platform/db/oracle/generator.h"
#include "platform/db/oracle/outerjoin.h"
#include "platform/db/oracle/parser.h"
#include "platform/db/oracle/tokenizer.h"

namespace norda::db::oracle {

Translation translateUncached(const std::string& oracleText) {
  Program program = Parser(oracleText, tokenize(oracleText)).parseProgram();
  rewriteOuterJoins(program, oracleText);
  convertBindsComparedWithNumbers(program);
  Generated generated = generate(program, oracleText);
  return Translation{std::move(generated.sql), std::move(generated.binds)};
}

}  // namespace norda::db::oracle
