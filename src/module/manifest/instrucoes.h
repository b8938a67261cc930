// The loading sheet's statements, each kept once as a resource beside this code
// (sql/NAME.sql, one Oracle text per file) and read as the list of lines a query
// takes: the report query, the stock calculation, the counts taken at report start
// and the three summary queries. The dot-matrix sheet and the expedition summary
// read the same texts.
#pragma once

#include <QStringList>

namespace norda::module {

// The lines of sql/NAME.sql; throws when the module carries no such statement.
QStringList Instrucao(const QString& nome);

// The ORDER BY lines every print run appends to the report query's base text; the
// order item closes it, so that the items of an order come in one order on every engine.
QStringList LinhasOrdemRelatorio();

}  // namespace norda::module
