// The expedition summary divides a weighed item's quantity by its product's net weight
// without a guard, so a product registered with net weight 0 makes it fail with the
// database's division error. This names the product and the load instead.
#pragma once

#include <QString>

namespace norda::module {

// Throws the data error naming the first weighed, not yet expedited product of the
// loads ("57,49") whose net weight is zero; returns when there is none.
void VerificaPesoLiquidoZerado(const QString& romaneios);

}  // namespace norda::module
