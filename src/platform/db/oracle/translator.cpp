// The pipeline: tokens -> syntax tree -> (+) rewrite -> bind conversion -> SQLite
// text and bind names; the result columns are read off the tree as parsed.
// Every stage throws TranslationError for what it cannot handle.
#include "platform/db/oracle/translator.h"

#include "platform/db/oracle/bindconversion.h"
#include "platform/db/oracle/generator.h"
#include "platform/db/oracle/outerjoin.h"
#include "platform/db/oracle/parser.h"
#include "platform/db/oracle/resultcolumns.h"
#include "platform/db/oracle/tokenizer.h"

namespace norda::db::oracle {

Translation translateUncached(const std::string& oracleText) {
  Program program = Parser(oracleText, tokenize(oracleText)).parseProgram();
  std::vector<ResultColumn> columns = resultColumns(program, oracleText);
  rewriteOuterJoins(program, oracleText);
  convertBindsComparedWithNumbers(program);
  Generated generated = generate(program, oracleText);
  return Translation{std::move(generated.sql), std::move(generated.binds), std::move(columns)};
}

}  // namespace norda::db::oracle
