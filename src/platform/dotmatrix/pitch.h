// Character widths of a dot-matrix printer, in 1/120 inch so that every pitch is a
// whole number: pica 10 characters per inch is 12, elite 12 is 10, 15 is 8, condensed
// pica (17.1) is 7, condensed elite 20 is 6; expanded doubles the width. A text's
// pitch is its pitch member, or the job's default pitch when it has none.
#pragma once

#include "platform/dotmatrix/fonte.h"

namespace norda::dotmatrix {

inline constexpr int kWidthUnitsPerInch = 120;

constexpr int linesPerInch(TTamanhoLPP spacing) { return spacing == Oito ? 8 : 6; }

enum class BasePitch { Pica, Elite, Pitch15, CondensedPica, CondensedElite };

struct TextPitch {
  BasePitch base = BasePitch::Pica;
  bool expanded = false;

  int widthUnits() const;  // of one character
  bool operator==(const TextPitch&) const = default;
};

// S05cpp is expanded pica.
TextPitch defaultPitch(TFonteTamanho pitch);

// The pitch of a text placed with the given attributes. With several pitch members the
// narrowest wins; expandido doubles the width of the pitch (an expanded default stays
// as it is).
TextPitch textPitch(TFonte fonte, TFonteTamanho defaultPitch);

}  // namespace norda::dotmatrix
