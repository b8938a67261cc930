// The pipeline: tokens -> syntax tree -> (+) rewrite -> ROWNUM limits -> bind
// conversion -> the engine's text and bind names; the result columns are read off the
// tree as parsed. Every stage but the generator is the same for every engine. Every
// stage throws TranslationError for what it cannot handle.
#include "platform/db/oracle/translator.h"

#include "platform/db/oracle/bindconversion.h"
#include "platform/db/oracle/generator.h"
#include "platform/db/oracle/outerjoin.h"
#include "platform/db/oracle/parser.h"
#include "platform/db/oracle/resultcolumns.h"
#include "platform/db/oracle/rownumlimit.h"
#include "platform/db/oracle/tokenizer.h"

namespace norda::db::oracle {

Translation translateUncached(const std::string& oracleText, Target target) {
  Program program = Parser(oracleText, tokenize(oracleText)).parseProgram();
  std::vector<ResultColumn> columns = resultColumns(program, oracleText);
  rewriteOuterJoins(program, oracleText);
  rewriteRownumLimits(program, oracleText);
  convertBindsComparedWithNumbers(program);
  Generated generated = generate(program, oracleText, dialectOf(target));
  return Translation{std::move(generated.sql), std::move(generated.binds), std::move(generated.statements),
                     std::move(columns)};
}

}  // namespace norda::db::oracle
