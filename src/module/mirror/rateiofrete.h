// The freight an invoice's ICMS summary rows hold in their bases: spread over the rows
// in proportion to their bases, in cents, the last row taking what rounding left, so
// that the shares add up to the freight once.
#pragma once

#include <vector>

namespace norda::module {

// One share per base, in the order given; with no base above 0 the first row holds it all.
std::vector<double> RateiaFrete(double frete, const std::vector<double>& bases);

}  // namespace norda::module
