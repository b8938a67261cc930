// Reading the host window's query columns by name and turning numbers into text with
// the picture masks, as the invoice-mirror forms print them.
#pragma once

#include <QString>

#include "module/text/mascaras.h"
#include "platform/db/query.h"
#include "platform/report/displayformat.h"

namespace norda::module {

inline QString Mascara(const QString& mascara, double valor) { return report::formatNumber(mascara, valor); }
inline QString Mascara(const char* mascara, double valor) { return Mascara(QString::fromLatin1(mascara), valor); }

inline const db::Field& Coluna(db::Query& query, const char* nome) {
  return query.fieldByName(QString::fromLatin1(nome));
}
inline QString Texto(db::Query& query, const char* nome) { return Coluna(query, nome).asString(); }
inline double Valor(db::Query& query, const char* nome) { return Coluna(query, nome).asFloat(); }

}  // namespace norda::module
