/*
 * Holds the manifest window's statements as lists of lines and two helpers that open a count and
 * test it. linhasRegioesUsuario is spliced into both the load list and the single-load count, so
 * both apply one sales-region rule for the session user. The helpers build a fresh query each
 * time, bind the load and company where they are needed, and report whether the count is above
 * zero.
 */
#include "module/manifest/manifeststatements.h"

#include "platform/db/query.h"

namespace norda::module {

// Lists only the companies for which NORDA.PERMISSAO_EMPRESA returns 1. The outer ORDER BY uses
// the alias razao_social, which is the bracketed-code label and not the bare name, so the sort
// follows the code first. Oracle's to_char with '09' leaves a blank for the sign, so company 5 is
// labelled "( 05) " followed by the name.
QStringList sqlEmpresas() {
  return {
      QStringLiteral("select /*PRG #325*/ * from("),
      QStringLiteral("select codigo_empresa,"),
      QStringLiteral("       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social"),
      QStringLiteral("from norda_fis.empresa"),
      QStringLiteral("where NORDA.PERMISSAO_EMPRESA( empresa.codigo_empresa) = 1"),
      QStringLiteral(")order by razao_social"),
  };
}

// The loads of the user's sales regions, or of every region when he may see them all;
// R is the load, F the user's staff row.
QStringList linhasRegioesUsuario() {
  // Every line starts with AND, so the block can only follow a WHERE that already exists. A user
  // whose staff row has VISUALIZAR_REGIOES = 0 sees a load only when its region is linked to him
  // in REGIAO_USUARIO; a value of 1 shows all regions. When no staff row matches USER, no rows
  // come back.
  return {
      QStringLiteral("   AND F.USERNAME LIKE USER"),
      QStringLiteral("   AND ((F.VISUALIZAR_REGIOES = 0) AND EXISTS (SELECT 1 FROM NORDA_FIN.REGIAO_USUARIO U"),
      QStringLiteral("                                               WHERE U.SEQUENCIAL_REGIAO_VENDA = "
                     "R.SEQUENCIAL_REGIAO_VENDA"),
      QStringLiteral("                                                 AND U.USUARIO LIKE USER)"),
      QStringLiteral("    OR (F.VISUALIZAR_REGIOES = 1))"),
  };
}

// The lines "AND R.NUMERO_LACRE IS NULL" and "/*FILTRO*/" are the markers of the state
// filter; the filter line stays outside the ordered inner select.
QStringList sqlRomaneios() {
  // The inner select computes the counts for each load. PEDIDOS counts all orders. EXPEDIDOS
  // counts orders with no item still at EXPEDIDO = 0, so an order without items counts as
  // expedited. TEM_ITEM_LOTE counts lot rows across the load's items. The region lines sit between
  // the date test and the inner ORDER BY.
  return QStringList{
             QStringLiteral("SELECT /*PRG #325*/ V.* FROM"),
             QStringLiteral("("),
             QStringLiteral("SELECT /*+RULE*/"),
             QStringLiteral("       R.*,"),
             QStringLiteral("       SUBSTR(R.OBSERVACOES, 1, 250) OBSERVACAO,"),
             QStringLiteral("       ( SELECT COUNT(1)"),
             QStringLiteral("           FROM NORDA_VEN.PEDIDO P2"),
             QStringLiteral("          WHERE P2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO ) PEDIDOS,"),
             QStringLiteral("       ( SELECT COUNT(1)"),
             QStringLiteral("           FROM NORDA_VEN.PEDIDO P2"),
             QStringLiteral("          WHERE P2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
             QStringLiteral("            AND NOT EXISTS ( SELECT 1"),
             QStringLiteral("                               FROM NORDA_VEN.ITEM_PEDIDO"),
             QStringLiteral("                              WHERE ITEM_PEDIDO.SEQUENCIAL_PEDIDO = P2.SEQUENCIAL_PEDIDO"),
             QStringLiteral("                                AND EXPEDIDO = 0 ) ) EXPEDIDOS,"),
             QStringLiteral("       ( SELECT COUNT(1)"),
             QStringLiteral(
                 "           FROM NORDA_VEN.PEDIDO P, NORDA_VEN.ITEM_PEDIDO I, NORDA_VEN.ITEM_PEDIDO_LOTE IL"),
             QStringLiteral("          WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
             QStringLiteral("            AND IL.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"),
             QStringLiteral("            AND P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO ) TEM_ITEM_LOTE,"),
             QStringLiteral(
                 "       SUBSTR(NORDA_VEN.PKG_ROMANEIO.concatena_agente(R.SEQUENCIAL_ROMANEIO), 1, 250) Agente"),
             QStringLiteral("  FROM NORDA_VEN.V_ROMANEIO R,"),
             QStringLiteral("       NORDA_RH.FUNCIONARIO F"),
             QStringLiteral(" WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
             QStringLiteral("   AND R.NUMERO_LACRE IS NULL"),
             QStringLiteral("   AND TRUNC(R.DATA) BETWEEN :DATA_INICIAL AND :DATA_FINAL"),
         } +
         linhasRegioesUsuario() +
         QStringList{
             QStringLiteral("ORDER BY R.SEQUENCIAL_ROMANEIO DESC) V"),
             QStringLiteral("/*FILTRO*/"),
         };
}

// Applies the same company and region rule as the load list to one load given by its number.
QStringList sqlRomaneioDoUsuario() {
  return QStringList{
             QStringLiteral("SELECT /*PRG #325*/ COUNT(1) CONT"),
             QStringLiteral("  FROM NORDA_VEN.V_ROMANEIO R,"),
             QStringLiteral("       NORDA_RH.FUNCIONARIO F"),
             QStringLiteral(" WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
             QStringLiteral("   AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
         } +
         linhasRegioesUsuario();
}

// NVL turns a null HABILITA_PEPS into 0, so a line with no value counts only when it has a
// shipping place.
QStringList sqlPreferenciasLinha() {
  return {
      QStringLiteral("SELECT COUNT(1) CONT                  "),
      QStringLiteral("  FROM NORDA_VEN.LINHA                "),
      QStringLiteral(" WHERE LOCAL_EMBARQUE IS NOT NULL     "),
      QStringLiteral("    OR NVL(HABILITA_PEPS,0) in (1,2)  "),
  };
}

bool RomaneioDoUsuario(double romaneio, double empresa) {
  db::Query q;
  q.setSql(sqlRomaneioDoUsuario());
  q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
  q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  q.open();
  // COUNT without GROUP BY always returns exactly one row, so CONT can be read without an eof
  // check.
  return q.fieldByName(QStringLiteral("CONT")).asInteger() > 0;
}

bool ExistemPreferenciasLinha() {
  db::Query q;
  q.setSql(sqlPreferenciasLinha());
  // This count needs no parameters; it looks at every product line.
  q.open();
  return q.fieldByName(QStringLiteral("CONT")).asInteger() > 0;
}

}  // namespace norda::module
