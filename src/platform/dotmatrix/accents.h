// The characters a dot-matrix printer in its ASCII character set can print, and the
// table of accented letters and symbols that stand in for others (the module's
// RemoveAcentos table: "ã" becomes "a", "ç" becomes "c", "£" becomes a blank).
#pragma once

#include <optional>

namespace norda::dotmatrix {

// The character that the table puts in place of c; c itself when the table does not
// list it.
char32_t withoutAccent(char32_t c);

// The byte that prints c: ASCII as it is, other characters through the table and a few
// more plain letters; nothing when the printer has no character for it.
std::optional<char> printerCharacter(char32_t c);

}  // namespace norda::dotmatrix
