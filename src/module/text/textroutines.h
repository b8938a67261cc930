// Text routines of the dot-matrix pages (the invoice mirror, the dot-matrix loading
// sheet): fitting texts into fixed-width fields of a page, and the transliteration of
// accented letters and symbols that the pre-printed forms' printers cannot print.
// A blank is the character ' ' alone.
#pragma once

#include <QString>

namespace norda::module {

// N copies of C; empty for N of 0 or less.
QString Replica(QChar c, int n);

// (Tamanho - length) blanks, then Texto; never cut, never trimmed.
QString PreencheEsquerda(const QString& texto, int tamanho);

// Texto without its leading and trailing blanks.
QString TiraBrancos(const QString& texto);

// The blanks are counted from Texto's own length before its blanks are removed, so a
// text with surrounding blanks comes out shorter than the width: ("  5", 4) is " 5".
QString AlinhaDireita(const QString& texto, int tamanho);
QString AlinhaEsquerda(const QString& texto, int tamanho);

// Each accented letter becomes its plain letter, quotes and some symbols a blank;
// the result has the same length. Characters outside the table stay as they are.
QString RemoveAcentos(const QString& texto);

}  // namespace norda::module
