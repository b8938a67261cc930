// Demo stock: the slaughter lots of each company and the boxes in its cold store,
// produced over the last ninety days in the company's and two partner plants.
#include "host/demo/boxwriter.h"
#include "host/demo/catalog.h"
#include "host/demo/democontext.h"
#include "host/demo/tablewriter.h"

namespace norda::host {

namespace {

void writeSlaughterLots(DemoContext& c) {
  TableWriter lots(c.handle, "NORDA_PEC.LOTE_ABATE",
                   {"ID_LOTE_ABATE", "NUMERO_LOTE", "DATA_ABATE", "ORIGEM", "CODIGO_EMPRESA"});
  const char* farms[] = {"Fazenda Santa Fé - Bagé/RS", "Estância São Pedro - Alegrete/RS",
                         "Fazenda Boa Vista - Lajeado/RS", "Granja Três Irmãos - Chapecó/SC",
                         "Fazenda Campo Verde - Dom Pedrito/RS"};
  for (int company = 1; company <= kCompanies; ++company)
    for (int k = 1; k <= kSlaughterLotsPerCompany; ++k)
      lots.insert({(company - 1) * kSlaughterLotsPerCompany + k, company * 1000 + kSlaughterLotsPerCompany - k,
                   c.today - 3 * k - 1, farms[(company + k) % 5], company});
}

void writeColdStore(DemoContext& c) {
  BoxWriter boxes(c);
  const int productCount = static_cast<int>(demoProducts().size());
  for (int company = 1; company <= kCompanies; ++company)
    for (int product = 0; product < productCount; ++product) {
      const int count = c.random.between(8, 20 + c.size);
      for (int i = 0; i < count; ++i) boxes.write(company, product, c.today - c.random.between(1, 90));
    }
}

}  // namespace

void writeStock(DemoContext& context) {
  writeSlaughterLots(context);
  writeColdStore(context);
}

}  // namespace norda::host
