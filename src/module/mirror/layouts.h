// The five installations' invoice-mirror layouts, one file each: what each prints for
// an invoice on its pre-printed form, and the page set-up of those that set their own.
#pragma once

#include "module/mirror/impressaoespelho.h"

namespace norda::module {

extern const LayoutEspelho LayoutDovesca;
extern const LayoutEspelho LayoutLastroviva;
extern const LayoutEspelho LayoutPinel;
extern const LayoutEspelho LayoutBruncato;
extern const LayoutEspelho LayoutColmeda;

}  // namespace norda::module
