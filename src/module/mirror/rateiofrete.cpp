/*
 * Splits the freight over the bases in proportion, in cents; the last share takes up the rounding.
 */
#include "module/mirror/rateiofrete.h"

#include <cmath>
#include <numeric>

namespace norda::module {

std::vector<double> RateiaFrete(double frete, const std::vector<double>& bases) {
  std::vector<double> partes(bases.size(), 0.0);
  if (bases.empty()) return partes;
  const double total = std::accumulate(bases.begin(), bases.end(), 0.0);
  double restante = frete;
  for (size_t i = 0; i + 1 < bases.size(); ++i) {
    partes[i] = total > 0 ? std::round(frete * bases[i] / total * 100) / 100 : 0.0;
    restante -= partes[i];
  }
  // Splitting 10.00 over three equal bases gives 3.33, 3.33 and 3.34; a zero total puts the whole
  // freight here.
  partes.back() = std::round(restante * 100) / 100;
  return partes;
}

}  // namespace norda::module
