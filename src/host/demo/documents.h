// Brazilian registration numbers with valid check digits: CNPJ (companies, 14 digits:
// 8 of the root, 4 of the branch, 2 check digits) and CPF (persons, 11 digits: 9 and
// 2 check digits). Plain digits; punctuate() adds the usual points, slash and hyphen.
#pragma once

#include <QString>

namespace norda::host {

QString cnpjWithCheckDigits(const QString& firstTwelveDigits);
QString cpfWithCheckDigits(const QString& firstNineDigits);
bool hasValidCnpjDigits(const QString& digits);
bool hasValidCpfDigits(const QString& digits);
QString punctuate(const QString& digits);  // 99.999.999/9999-99 or 999.999.999-99

}  // namespace norda::host
