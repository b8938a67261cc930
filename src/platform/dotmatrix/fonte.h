// The page set-up and print attributes of a dot-matrix job, with the names the layouts
// use: the attribute set TFonte (one bit per member), lines per inch, the job's default
// pitch, and the colour argument of the print calls.
#pragma once

#include <QFlags>
#include <cstdint>

namespace norda::dotmatrix {

enum TFonteMembro : unsigned {
  negrito = 1,
  italico = 2,
  sublinhado = 4,
  expandido = 8,  // double width of the text's pitch
  normal = 16,    // 10 characters per inch
  comp12 = 32,    // 12 characters per inch
  comp17 = 64,    // condensed pica, 17.1 characters per inch
  comp20 = 128,   // condensed elite, 20 characters per inch
  comp15 = 256,   // 15 characters per inch
};
Q_DECLARE_FLAGS(TFonte, TFonteMembro)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFonte)

// Lines per inch: 6 or 8.
enum TTamanhoLPP { Seis, Oito };

// The default pitch of a job: 5, 10, 12, 17, 20 or 15 characters per inch.
enum TFonteTamanho { S05cpp, S10cpp, S12cpp, S17cpp, S20cpp, S15cpp };

// A colour as the forms framework writes it (0x00BBGGRR); clNone prints in black.
using TColor = std::uint32_t;
inline constexpr TColor clNone = 0x1FFFFFFF;

}  // namespace norda::dotmatrix
