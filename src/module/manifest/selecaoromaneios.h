// The selection collection: turns the grid's multi-selection into the input of every
// print run, the loads' numbers joined by "," in list order (clausula_in) and one row
// per load under key 0 of NORDA.CLAUSULA_IN, which the report statements read.
#pragma once

#include <QString>
#include <vector>

namespace norda::db {
class Query;
}

namespace norda::module {

inline constexpr int kChaveRomaneios = 0;  // key of the selected loads in NORDA.CLAUSULA_IN

// Walks the open load list; for each row marked in `selecionadas` (indexed by row)
// appends its SEQUENCIAL_ROMANEIO text and inserts the number under key 0. Leaves the
// query on its first row and returns the joined text.
QString ColetaRomaneios(db::Query& romaneios, const std::vector<bool>& selecionadas);

// Inserts each load under key 0, in the given order, and returns their numbers joined.
QString InsereRomaneios(const std::vector<double>& romaneios);

}  // namespace norda::module
