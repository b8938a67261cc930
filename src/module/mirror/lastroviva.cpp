// Layout lastroviva: one page per invoice on the page the host set up.
#include "module/mirror/layouts.h"

namespace norda::module {

namespace {

// Prints nothing yet: the run still walks the invoices, one page each.
void ImprimeNotaLastroviva(ImpressaoEspelho&) {}

}  // namespace

const LayoutEspelho LayoutLastroviva{nullptr, ImprimeNotaLastroviva, false};

}  // namespace norda::module
