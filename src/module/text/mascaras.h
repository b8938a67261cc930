// The number mask of each kind of figure: every window and report shows a figure of
// one kind the same way, so a total reads like the rows above it. Grouping and decimal
// characters are those of db::formatSettings() ("1.234,50" in Brazil).
#pragma once

#include <QString>

#include "platform/report/displayformat.h"

namespace norda::module {

inline const QString kMascaraQuantidade = QStringLiteral("#,0.00");     // units and pieces: "1.479,61", "67,00"
inline const QString kMascaraPeso = QStringLiteral("#,0.000");          // kilograms: "8.506,169"
inline const QString kMascaraMoeda = QStringLiteral("###,###,##0.00");  // reais: "47.018,01"

// The zero that the invoice forms print as a fixed text where a money value is left
// out, with the decimal separator of the values beside it.
inline QString ZeroMoeda() { return report::formatNumber(kMascaraMoeda, 0); }

}  // namespace norda::module
