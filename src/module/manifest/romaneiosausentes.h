// The selected loads that give the loading sheet no row, and why: the sheet's statement
// leaves out deleted and cancelled orders (situation 'E' or 'C'), cancelled items and
// orders without a representative. The sheet's rows decide which loads a run covers:
// the expedition summary that follows it sums the same loads.
#pragma once

#include <QString>

namespace norda::db {
class Query;
}

namespace norda::module {

// The loads of `selecionados` ("57,49") that have rows in `relatorio`, the open report
// query, in the same order and form; the query is left on its first row.
QString RomaneiosComLinhas(const QString& selecionados, db::Query& relatorio);

// One line per selected load missing from `comLinhas`, with its reason; empty when
// every load has rows.
QString AvisoRomaneiosAusentes(const QString& selecionados, const QString& comLinhas);

}  // namespace norda::module
