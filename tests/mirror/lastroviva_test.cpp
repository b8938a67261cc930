// Layout lastroviva over the host's invoice window on the demo database: whole pages
// compared with golden text grids (tests/golden/lastroviva/).
//
// The goldens were checked by hand against the layout's tables when written (the
// dovesca page with lastroviva's four differences):
// - pedido (invoice 30015, made from an order, 2.5 % promotional and 1.5 % granted
//   discounts, a body remark of two lines, freight): header rows 4-17 as dovesca;
//   product rows 21-25 with the net weight at column 97 for every item, the boxed
//   items included (dovesca prints their quantity there); row 26 blank, discounts on
//   rows 27-28 at columns 9 and 135; the body remark's two lines on rows 29-30 from
//   column 22 without accents; the tax-group remarks on rows 31-32 at column 9; no
//   freight clause, the freight only at 45/26; totals, carrier, guideline list, ICMS
//   summary and order lines as dovesca.
// - suframa (invoice 10011 of the free-zone customer): the Suframa row prints as a
//   product row on row 25: blanks at columns 5 to 84, ",00" right-aligned in 7 at
//   column 97, "0,00" right-aligned in 10 at columns 113 and 135, "0,0" at column 149;
//   neither its text nor its value.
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
