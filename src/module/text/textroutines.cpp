#include "module/text/textroutines.h"

#include <algorithm>
#include <array>

namespace norda::module {

QString Replica(QChar c, int n) { return n > 0 ? QString(n, c) : QString(); }

QString PreencheEsquerda(const QString& texto, int tamanho) {
  return Replica(u' ', tamanho - static_cast<int>(texto.size())) + texto;
}

QString TiraBrancos(const QString& texto) {
  qsizetype first = 0;
  qsizetype last = texto.size();
  while (first < last && texto[first] == u' ') ++first;
  while (last > first && texto[last - 1] == u' ') --last;
  return texto.mid(first, last - first);
}

QString AlinhaDireita(const QString& texto, int tamanho) {
  return Replica(u' ', tamanho - static_cast<int>(texto.size())) + TiraBrancos(texto);
}

QString AlinhaEsquerda(const QString& texto, int tamanho) {
  return TiraBrancos(texto) + Replica(u' ', tamanho - static_cast<int>(texto.size()));
}

namespace {

struct Transliteration {
  char16_t from;
  char16_t to;
};

// Sorted by code point for the binary search below.
constexpr std::array kTransliterations{
    Transliteration{34, u' '},   Transliteration{39, u' '},  Transliteration{161, u'I'},  Transliteration{162, u'c'},
    Transliteration{163, u' '},  Transliteration{164, u' '}, Transliteration{165, u'y'},  Transliteration{166, u'a'},
    Transliteration{167, u'o'},  Transliteration{169, u' '}, Transliteration{170, u'a'},  Transliteration{172, u' '},
    Transliteration{176, u'o'},  Transliteration{177, u' '}, Transliteration{178, u'2'},  Transliteration{179, u'3'},
    Transliteration{181, u'u'},  Transliteration{182, u' '}, Transliteration{186, u'o'},  Transliteration{188, u' '},
    Transliteration{189, u' '},  Transliteration{190, u' '}, Transliteration{191, u' '},  Transliteration{192, u'A'},
    Transliteration{193, u'A'},  Transliteration{194, u'A'}, Transliteration{195, u'A'},  Transliteration{196, u'A'},
    Transliteration{197, u'A'},  Transliteration{198, u'A'}, Transliteration{199, u'C'},  Transliteration{200, u'E'},
    Transliteration{201, u'E'},  Transliteration{202, u'E'}, Transliteration{203, u'E'},  Transliteration{204, u'I'},
    Transliteration{205, u'I'},  Transliteration{206, u'I'}, Transliteration{207, u'I'},  Transliteration{208, u'D'},
    Transliteration{209, u'N'},  Transliteration{210, u'O'}, Transliteration{211, u'O'},  Transliteration{212, u'O'},
    Transliteration{213, u'O'},  Transliteration{214, u'O'}, Transliteration{216, u'O'},  Transliteration{217, u'U'},
    Transliteration{218, u'U'},  Transliteration{219, u'U'}, Transliteration{221, u'Y'},  Transliteration{222, u' '},
    Transliteration{223, u'b'},  Transliteration{224, u'a'}, Transliteration{225, u'a'},  Transliteration{226, u'a'},
    Transliteration{227, u'a'},  Transliteration{228, u'a'}, Transliteration{229, u'a'},  Transliteration{230, u'a'},
    Transliteration{231, u'c'},  Transliteration{232, u'e'}, Transliteration{233, u'e'},  Transliteration{234, u'e'},
    Transliteration{235, u'e'},  Transliteration{236, u'i'}, Transliteration{237, u'i'},  Transliteration{238, u'i'},
    Transliteration{239, u'i'},  Transliteration{241, u'n'}, Transliteration{242, u'o'},  Transliteration{243, u'o'},
    Transliteration{244, u'o'},  Transliteration{245, u'o'}, Transliteration{246, u'o'},  Transliteration{247, u' '},
    Transliteration{248, u'o'},  Transliteration{249, u'u'}, Transliteration{250, u'u'},  Transliteration{251, u'u'},
    Transliteration{253, u'y'},  Transliteration{254, u' '}, Transliteration{255, u'y'},  Transliteration{338, u'R'},
    Transliteration{339, u'S'},  Transliteration{352, u'S'}, Transliteration{376, u'Y'},  Transliteration{381, u'Z'},
    Transliteration{382, u'z'},  Transliteration{402, u'f'}, Transliteration{8221, u' '}, Transliteration{8224, u' '},
    Transliteration{8225, u' '},
};

static_assert(std::is_sorted(kTransliterations.begin(), kTransliterations.end(),
                             [](const Transliteration& a, const Transliteration& b) { return a.from < b.from; }));

}  // namespace

QString RemoveAcentos(const QString& texto) {
  QString result = texto;
  for (QChar& c : result) {
    const auto found = std::lower_bound(kTransliterations.begin(), kTransliterations.end(), c.unicode(),
                                        [](const Transliteration& t, char16_t code) { return t.from < code; });
    if (found != kTransliterations.end() && found->from == c.unicode()) c = QChar(found->to);
  }
  return result;
}

}  // namespace norda::module
