// The design-time statements of the manifest window, literal Oracle texts held as
// lists of lines: the companies the user may see (Q_Empresa), the load list
// (Q_Romaneio, with the markers the state filter rewrites) and the count that decides
// whether the line preferences option is offered.
#pragma once

#include <QStringList>

namespace norda::module {

QStringList sqlEmpresas();
QStringList sqlRomaneios();
QStringList sqlPreferenciasLinha();

// True when some product line has a shipping place or FIFO enabled, so that the
// line preferences can print.
bool ExistemPreferenciasLinha();

}  // namespace norda::module
