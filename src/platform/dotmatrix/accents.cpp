// Accent table and printer characters.
#include "platform/dotmatrix/accents.h"

#include <array>
#include <utility>

namespace norda::dotmatrix {

namespace {

// Runs of code points and the character that replaces each of them.
struct Replacement {
  char32_t first;
  char32_t last;
  char32_t by;
};

constexpr std::array kAccentTable = {
    Replacement{34, 34, ' '},   Replacement{39, 39, ' '},   Replacement{161, 161, 'I'},   Replacement{162, 162, 'c'},
    Replacement{163, 164, ' '}, Replacement{165, 165, 'y'}, Replacement{166, 166, 'a'},   Replacement{167, 167, 'o'},
    Replacement{169, 169, ' '}, Replacement{170, 170, 'a'}, Replacement{172, 172, ' '},   Replacement{176, 176, 'o'},
    Replacement{177, 177, ' '}, Replacement{178, 178, '2'}, Replacement{179, 179, '3'},   Replacement{181, 181, 'u'},
    Replacement{182, 182, ' '}, Replacement{186, 186, 'o'}, Replacement{188, 191, ' '},   Replacement{192, 198, 'A'},
    Replacement{199, 199, 'C'}, Replacement{200, 203, 'E'}, Replacement{204, 207, 'I'},   Replacement{208, 208, 'D'},
    Replacement{209, 209, 'N'}, Replacement{210, 214, 'O'}, Replacement{216, 216, 'O'},   Replacement{217, 219, 'U'},
    Replacement{221, 221, 'Y'}, Replacement{222, 222, ' '}, Replacement{223, 223, 'b'},   Replacement{224, 230, 'a'},
    Replacement{231, 231, 'c'}, Replacement{232, 235, 'e'}, Replacement{236, 239, 'i'},   Replacement{241, 241, 'n'},
    Replacement{242, 246, 'o'}, Replacement{247, 247, ' '}, Replacement{248, 248, 'o'},   Replacement{249, 251, 'u'},
    Replacement{253, 253, 'y'}, Replacement{254, 254, ' '}, Replacement{255, 255, 'y'},   Replacement{338, 338, 'R'},
    Replacement{339, 339, 'S'}, Replacement{352, 352, 'S'}, Replacement{376, 376, 'Y'},   Replacement{381, 381, 'Z'},
    Replacement{382, 382, 'z'}, Replacement{402, 402, 'f'}, Replacement{8221, 8221, ' '}, Replacement{8224, 8225, ' '},
};

// Letters the table leaves alone that the printer still prints as their plain form.
constexpr std::array kPrinterExtras = {
    std::pair<char32_t, char>{160, ' '}, std::pair<char32_t, char>{215, 'x'}, std::pair<char32_t, char>{220, 'U'},
    std::pair<char32_t, char>{240, 'd'}, std::pair<char32_t, char>{252, 'u'},
};

constexpr bool isPrintableAscii(char32_t c) { return c >= 32 && c < 127; }

}  // namespace

char32_t withoutAccent(char32_t c) {
  for (const Replacement& r : kAccentTable)
    if (c >= r.first && c <= r.last) return r.by;
  return c;
}

std::optional<char> printerCharacter(char32_t c) {
  if (c < 128) return isPrintableAscii(c) ? std::optional<char>(static_cast<char>(c)) : std::nullopt;
  const char32_t plain = withoutAccent(c);
  if (plain != c) return static_cast<char>(plain);
  for (const auto& [from, to] : kPrinterExtras)
    if (from == c) return to;
  return std::nullopt;
}

}  // namespace norda::dotmatrix
