// Layout dovesca: one page per invoice on the page the host set up.
#include "module/mirror/layouts.h"

namespace norda::module {

namespace {

// Prints nothing yet: the run still walks the invoices, one page each.
void ImprimeNotaDovesca(ImpressaoEspelho&) {}

}  // namespace

const LayoutEspelho LayoutDovesca{nullptr, ImprimeNotaDovesca, false};

}  // namespace norda::module
