#include "module/mirror/documentnumber.h"

namespace norda::module {

QString PontuaDocumento(const QString& numero, const QString& tipoPessoa) {
  // Characters first..last (from 1) of the number; empty past its end.
  const auto part = [&numero](int first, int last) { return numero.mid(first - 1, last - first + 1); };
  if (tipoPessoa == QLatin1String("J"))
    return part(1, 2) + u'.' + part(3, 5) + u'.' + part(6, 8) + u'/' + part(9, 12) + u'-' + part(13, 14);
  return part(1, 3) + u'.' + part(4, 6) + u'.' + part(7, 9) + u'-' + part(10, 11);
}

}  // namespace norda::module
