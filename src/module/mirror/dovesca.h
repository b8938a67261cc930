// The dovesca form, the table the lastroviva form (and through it pinel's) is made from.
#pragma once

#include "module/mirror/formularionota.h"

namespace norda::module {

const FormularioNota& FormularioDovesca();

// An item's net weight, right-aligned in 7 characters (the billing column of an item
// without a billing unit).
QString PesoLiquidoItem(TF_Espelho_Nota_Saida& janela);

}  // namespace norda::module
