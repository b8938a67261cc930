// The expedition-state filter of the load list: text rewrites of the list's statement
// (SubstituiSQL over every line) chosen by the two state check boxes. The seal
// condition becomes "IS NULL", "IS NOT NULL" or a comment, and the /*FILTRO*/ marker
// line becomes the filter on shipped orders and lot rows or stays a marker.
#pragma once

namespace norda::db {
class Query;
}

namespace norda::module {

struct EstadosExpedicao {
  bool naoExpedidos;  // "Não Expedidos"
  bool expedidos;     // "Expedidos"
};

// Rewrites the design statement for the chosen states; of each state's rewrites only
// the one matching the design text takes effect, the others are harmless. Returns
// false when neither state is chosen: the statement is left alone and the list is not
// to be opened.
bool AplicaFiltroEstado(db::Query& romaneios, EstadosExpedicao estados);

}  // namespace norda::module
