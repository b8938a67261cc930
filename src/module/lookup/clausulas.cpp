#include "module/lookup/clausulas.h"

#include "module/lookup/predicado.h"

namespace norda::module {
namespace {

// The last line holding the marker, 0 when none does.
int ultimaLinha(const QStringList& linhas, const QString& marcador) {
  for (int i = linhas.size() - 1; i >= 0; --i)
    if (linhas[i].contains(marcador)) return i;
  return 0;
}

QString semQuebraFinal(QString texto) {
  if (texto.endsWith(QLatin1Char('\n'))) texto.chop(1);
  if (texto.endsWith(QLatin1Char('\r'))) texto.chop(1);
  return texto;
}

}  // namespace

QStringList consultaComMarcadores(const QString& abertura, const QString& sql, const QString& fechamento) {
  return {abertura, sql, fechamento, kMarcadorWhere, kMarcadorOrderBy};
}

void insereWhere(QStringList& linhas, const QString& condicao) {
  const int where = ultimaLinha(linhas, kMarcadorWhere);
  const int orderBy = ultimaLinha(linhas, kMarcadorOrderBy);
  if (orderBy > where) linhas.erase(linhas.begin() + where, linhas.begin() + orderBy);
  linhas.insert(where, kMarcadorWhere);
  linhas.insert(where + 1, QStringLiteral("WHERE ") + condicao + QLatin1Char(' '));
}

void ordenaPor(QStringList& linhas, const QString& campo) {
  const int orderBy = ultimaLinha(linhas, kMarcadorOrderBy);
  linhas.erase(linhas.begin() + orderBy, linhas.end());
  linhas << kMarcadorOrderBy << QStringLiteral("ORDER BY ") + nomeEntreAspas(campo);
}

// The parts of T: base B (before "where", or before "order by" when there is no
// where), condition C (between "where " and "order by") and order R (after
// "order by "). The words are found without regard to case.
QString ordenaGrade(const QString& T, const QString& campo) {
  const QString where = QStringLiteral("where ");
  const QString orderBy = QStringLiteral("order by ");
  const qsizetype W = T.indexOf(QStringLiteral("where"), 0, Qt::CaseInsensitive);
  const qsizetype O = T.indexOf(QStringLiteral("order by"), 0, Qt::CaseInsensitive);
  const QString semFinal = semQuebraFinal(T);
  const QString B = W >= 0 ? T.left(W) : O >= 0 ? T.left(O) : T;
  QString C;
  if (W >= 0) C = O >= 0 ? T.mid(W + where.size(), O - W - where.size()) : semFinal.mid(W + where.size());
  const QString R = O >= 0 ? semFinal.mid(O + orderBy.size()) : QString();

  QString N = B;
  if (!C.trimmed().isEmpty()) N += QStringLiteral(" where ") + C.trimmed();
  const QString F = nomeEntreAspas(campo);
  const QString ascendente = QStringLiteral(" ASC /* ORDER ASC */");
  const QString D =
      T.contains(QStringLiteral(" order by ") + F + ascendente) ? QStringLiteral(" DESC /* ORDER DESC */") : ascendente;
  if (R != F) N += QStringLiteral(" order by ") + F + D;
  return N;
}

}  // namespace norda::module
