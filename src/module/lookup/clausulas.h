// The statements of the lookup dialogs. The dialogs that write their own WHERE and
// ORDER BY lines wrap the caller's statement in a list of lines with two marker
// comments that tell where those lines go:
//   SELECT * FROM (
//   <the caller's statement>
//   )
//   /* Clausula WHERE */
//   WHERE Upper("NOME") LIKE :PESQUISA_VALOR ESCAPE '\'   (after a search)
//   /* Clausula ORDER BY */
//   ORDER BY "NOME"                                        (after a sort)
// TF_PesquisaGlobal instead edits the caller's one-line statement (ordenaGrade).
#pragma once

#include <QString>
#include <QStringList>

namespace norda::module {

inline const QString kMarcadorWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString kMarcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// abertura, sql, fechamento and the two markers, one line each.
QStringList consultaComMarcadores(const QString& abertura, const QString& sql, const QString& fechamento);

// Replaces the WHERE line after the last WHERE marker (when the ORDER BY marker
// follows it) with "WHERE " + condicao + " ".
void insereWhere(QStringList& linhas, const QString& condicao);

// Drops everything from the last ORDER BY marker on (all lines when there is none)
// and puts the marker back followed by ORDER BY of the column, ascending.
void ordenaPor(QStringList& linhas, const QString& campo);

// The statement T sorted by a clicked column: its WHERE condition kept, its ORDER BY
// replaced by the column ascending, or descending when T is sorted by that column
// ascending already; a statement that ends sorted by exactly that column (as the
// caller wrote it) gets no ORDER BY at all.
QString ordenaGrade(const QString& T, const QString& campo);

}  // namespace norda::module
