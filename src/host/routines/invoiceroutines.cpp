// NORDA_VEN functions of an outgoing invoice (by SEQUENCIAL_NOTA_SAIDA): the code and
// description of its nature of operation, and the due dates of its installments.
#include <QStringList>

#include "host/routines/routine.h"
#include "host/routines/sqlstatement.h"
#include "platform/db/datetime.h"

namespace norda::host {

namespace {

// The invoice's own nature, then any other nature of its ICMS rows: "5101/5405".
void codigoNatureza(sqlite3_context* context, HostSession&, sqlite3_value** args) {
  SqlStatement natures(contextHandle(context),
                       "SELECT CODIGO_NATUREZA_OPERACAO, 0 FROM NORDA_MAT.NOTA_SAIDA"
                       " WHERE SEQUENCIAL_NOTA_SAIDA = ?1 AND CODIGO_NATUREZA_OPERACAO IS NOT NULL"
                       " UNION "
                       "SELECT T.CODIGO_NATUREZA_OPERACAO, 1 FROM NORDA_FIS.TRIBUTACAO_SAIDA T"
                       " WHERE T.SEQUENCIAL_NOTA_SAIDA = ?1 AND T.TIPO_IMPOSTO = 1"
                       "   AND T.CODIGO_NATUREZA_OPERACAO IS NOT NULL"
                       " ORDER BY 2, 1");
  natures.bind(1, argNumber(args[0]));
  QStringList codes;
  while (natures.next()) {
    const QString code = QString::number(natures.asInteger(0));
    if (!codes.contains(code)) codes << code;
  }
  resultText(context, codes.join(QLatin1Char('/')));
}

void descricaoNatureza(sqlite3_context* context, HostSession&, sqlite3_value** args) {
  SqlStatement nature(contextHandle(context),
                      "SELECT N.DESCRICAO FROM NORDA_MAT.NOTA_SAIDA NS JOIN NORDA_FIS.NATUREZA_OPERACAO N"
                      "    ON N.CODIGO_NATUREZA_OPERACAO = NS.CODIGO_NATUREZA_OPERACAO"
                      " WHERE NS.SEQUENCIAL_NOTA_SAIDA = ?1");
  nature.bind(1, argNumber(args[0]));
  resultText(context, nature.next() ? nature.asText(0) : QString());
}

// The issue date plus the days of each installment of the order's payment condition
// (each counted from the previous one), as "dd/mm/yyyy" separated by blanks.
void datasVencimento(sqlite3_context* context, HostSession&, sqlite3_value** args) {
  SqlStatement installments(contextHandle(context),
                            "SELECT NS.DATA_EMISSAO, PC.QUANTIDADE_DIAS"
                            "  FROM NORDA_MAT.NOTA_SAIDA NS"
                            "  JOIN NORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
                            "  JOIN NORDA_VEN.PARCELA_CONDICAO PC ON PC.ID_CONDICAO_PAGAMENTO = P.ID_CONDICAO_PAGAMENTO"
                            " WHERE NS.SEQUENCIAL_NOTA_SAIDA = ?1"
                            " ORDER BY PC.NUMERO_PARCELA");
  installments.bind(1, argNumber(args[0]));
  QStringList dates;
  double days = 0;
  while (installments.next()) {
    days += installments.asDouble(1);
    dates << db::formatDateTime(QStringLiteral("dd/mm/yyyy"), installments.asDouble(0) + days);
  }
  resultText(context, dates.join(QLatin1Char(' ')));
}

}  // namespace

std::vector<RoutineSpec> invoiceRoutines() {
  return {
      {routineName({"NORDA_VEN", "CODIGO_NATUREZA"}), 1, codigoNatureza},
      {routineName({"NORDA_VEN", "DESCRICAO_NATUREZA"}), 1, descricaoNatureza},
      {routineName({"NORDA_VEN", "F_DATAS_VENCIMENTO_NOTA_SAIDA"}), 1, datasVencimento},
  };
}

}  // namespace norda::host
