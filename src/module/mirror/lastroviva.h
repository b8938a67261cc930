// The lastroviva form, the table the pinel form is made from.
#pragma once

#include "module/mirror/formularionota.h"

namespace norda::module {

const FormularioNota& FormularioLastroviva();

}  // namespace norda::module
