// The design-time statements of the host's invoice window (TF_Espelho_Nota_Saida),
// literal Oracle texts held as lists of lines. The invoice statement ends inside its
// WHERE clause, so that the print run can append its selection and order lines; the
// others take the named parameters the layouts set.
#pragma once

#include <QStringList>

namespace norda::host {

QStringList sqlNotaSaida();        // the window's invoice list
QStringList sqlImprimeNota();      // one row per invoice (SQLBaseImprimeNota)
QStringList sqlItemNotaMetodoC();  // products of an invoice made from an order
QStringList sqlItemNotaServico();  // lines of an invoice entered by hand
QStringList sqlObservacaoMetodoC();
QStringList sqlObservacaoMarchant();
QStringList sqlVerificaMarchant();
QStringList sqlVerificaDistribuicao();
QStringList sqlParametros();
QStringList sqlFrete();
QStringList sqlResumo();
QStringList sqlPesoNota();
QStringList sqlPesquisaEmpresa();
QStringList sqlNotaFarinha();

// The bruncato installation's invoice and item statements: the same rows with the
// further columns its layout reads, and the invoice's charges among the items.
QStringList sqlImprimeNotaBruncato();
QStringList sqlItemNotaMetodoCBruncato();
QStringList sqlItemNotaServicoBruncato();

}  // namespace norda::host
