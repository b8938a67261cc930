// The punctuation of a customer's registration number on the invoice mirror: a
// company's (person type "J") as 99.999.999/9999-99, anyone else's as
// 999.999.999-99. Characters missing from a short number are empty, so an empty
// number still prints its punctuation (".", ".", "/", "-" for a company).
#pragma once

#include <QString>

namespace norda::module {

QString PontuaDocumento(const QString& numero, const QString& tipoPessoa);

}  // namespace norda::module
