// Demo accounting postings: one per outgoing invoice. Some of company 1's postings
// cannot be accounted (no debit account, equal accounts, zero value); company 3's
// are all sound, so its check finds nothing.
#include "host/demo/democontext.h"
#include "host/demo/tablewriter.h"
#include "host/routines/sqlstatement.h"

namespace norda::host {

void writeAccounting(DemoContext& context) {
  TableWriter postings(context.handle, "NORDA_FIS.LANCAMENTO_CONTABIL",
                       {"ID_LANCAMENTO", "CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "CONTA_DEBITO",
                        "CONTA_CREDITO", "HISTORICO", "VALOR"});
  SqlStatement invoices(context.handle,
                        "SELECT SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, DATA_EMISSAO, NOTA_SAIDA, VALOR_TOTAL"
                        "  FROM NORDA_MAT.NOTA_SAIDA ORDER BY SEQUENCIAL_NOTA_SAIDA");
  const char* const receivable = "1.1.2.01.001";
  const char* const revenue = "3.1.1.01.001";
  std::int64_t id = 0;
  int invoicesOfCompanyOne = 0;
  while (invoices.next()) {
    const auto company = invoices.asInteger(1);
    // Every fourth invoice of company 1 has a faulty posting, the three faults in turn.
    const bool faulty = company == 1 && invoicesOfCompanyOne++ % 4 == 0;
    const int fault = faulty ? (invoicesOfCompanyOne / 4) % 3 : -1;
    postings.insert(
        {++id, company, invoices.asDouble(2), invoices.asInteger(0), "NFS", QString::number(invoices.asInteger(3)),
         fault == 0 ? "" : receivable, fault == 1 ? receivable : revenue,
         QStringLiteral("Venda conforme NF %1").arg(invoices.asInteger(3)), fault == 2 ? 0.0 : invoices.asDouble(4)});
  }
}

}  // namespace norda::host
