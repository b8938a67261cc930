// The state filter rewrites the load list's design statement into the texts kept in
// the statement corpus for each state; every rebuild starts from the design text.
#include "module/manifest/statefilter.h"

#include <gtest/gtest.h>

#include <QFile>

#include "module/manifest/manifeststatements.h"
#include "platform/db/query.h"

using namespace norda;
using namespace norda::module;

namespace {

QStringList corpusLines(const char* file) {
  QFile f(QStringLiteral(NORDA_TEST_DATA "/oracle/statements/") + QString::fromLatin1(file));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
  QString text = QString::fromUtf8(f.readAll());
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text.split(QLatin1Char('\n'));
}

}  // namespace

TEST(StateFilter, DesignTextIsTheCorpusLoadList) { EXPECT_EQ(sqlRomaneios(), corpusLines("load_list.sql")); }

TEST(StateFilter, RewritesTheDesignTextIntoEachState) {
  const struct {
    EstadosExpedicao estados;
    const char* file;
  } states[] = {
      {{true, false}, "load_list_not_expedited.sql"},
      {{false, true}, "load_list_expedited.sql"},
      {{true, true}, "load_list_all_states.sql"},
  };
  for (const auto& state : states) {
    SCOPED_TRACE(state.file);
    db::Query query;
    query.setSql(sqlRomaneios());
    EXPECT_TRUE(AplicaFiltroEstado(query, state.estados));
    EXPECT_EQ(query.sql(), corpusLines(state.file));
  }
}

TEST(StateFilter, NeitherStateLeavesTheStatementAndListsNothing) {
  db::Query query;
  query.setSql(sqlRomaneios());
  EXPECT_FALSE(AplicaFiltroEstado(query, {false, false}));
  EXPECT_EQ(query.sql(), corpusLines("load_list.sql"));
}
