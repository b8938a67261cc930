// Layout lastroviva over the host's invoice window on the demo database: whole pages
// compared with golden text grids (tests/golden/lastroviva/).
//
// The rows checked by hand are listed in each golden's .checked file.
#include "mirror/layoutfixture.h"
#include "module/mirror/layouts.h"

namespace norda::module {
namespace {

class Lastroviva : public test::LayoutFixture {
 protected:
  Lastroviva() : LayoutFixture(LayoutLastroviva, "lastroviva") {}
};

TEST_F(Lastroviva, InvoiceFromAnOrder) {
  print({invoiceFromAnOrder()});
  expectGolden(QStringLiteral("pedido.txt"));
}

TEST_F(Lastroviva, SuframaRowPrintsAsAProductRow) {
  print({suframaInvoice()});
  expectGolden(QStringLiteral("suframa.txt"));
}

}  // namespace
}  // namespace norda::module
