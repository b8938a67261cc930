// The request that the loading-sheet print verbs hand to the module: the loads, the
// company (by default the first load's), the period (by default the days of the
// loads) and the window's options given as flags.
#pragma once

#include <vector>

#include "norda/expedicao.h"

namespace norda::host::cli {

class Arguments;

// `loads` must outlive the request, which points into it; arquivoPdf is left null.
// The loads are read on the host's connection (HostDatabase::kAlias). Throws
// UsageError naming the first load the database does not hold, a bad
// --company, --from or --to, or a --from after --to.
NordaImpressaoRomaneio loadPrintRequest(const Arguments& args, const std::vector<double>& loads);

}  // namespace norda::host::cli
