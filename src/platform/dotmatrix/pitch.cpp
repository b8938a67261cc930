// Pitches of texts and their widths.
#include "platform/dotmatrix/pitch.h"

namespace norda::dotmatrix {

// The starting 12 stands for any base outside the cases below. Expanded doubles the width, so
// expanded elite is 20 units, 6 characters per inch.
int TextPitch::widthUnits() const {
  int width = 12;
  switch (base) {
    case BasePitch::Pica:
      width = 12;
      break;
    case BasePitch::Elite:
      width = 10;
      break;
    case BasePitch::Pitch15:
      width = 8;
      break;
    case BasePitch::CondensedPica:
      width = 7;
      break;
    case BasePitch::CondensedElite:
      width = 6;
      break;
  }
  return expanded ? 2 * width : width;
}

// A value outside these six cases gives the default TextPitch, pica not expanded.
TextPitch defaultPitch(TFonteTamanho pitch) {
  switch (pitch) {
    case S05cpp:
      return {BasePitch::Pica, true};
    case S10cpp:
      return {BasePitch::Pica, false};
    case S12cpp:
      return {BasePitch::Elite, false};
    case S17cpp:
      return {BasePitch::CondensedPica, false};
    case S20cpp:
      return {BasePitch::CondensedElite, false};
    case S15cpp:
      return {BasePitch::Pitch15, false};
  }
  return {};
}

TextPitch textPitch(TFonte fonte, TFonteTamanho defaultPitchSize) {
  TextPitch pitch = defaultPitch(defaultPitchSize);
  // The flags are tested from narrowest to widest, so comp20 with comp17 gives condensed elite;
  // normal counts only when no condensed flag is set. A pitch member clears an expanded default.
  if (fonte & comp20)
    pitch = {BasePitch::CondensedElite, false};
  else if (fonte & comp17)
    pitch = {BasePitch::CondensedPica, false};
  else if (fonte & comp15)
    pitch = {BasePitch::Pitch15, false};
  else if (fonte & comp12)
    pitch = {BasePitch::Elite, false};
  else if (fonte & normal)
    pitch = {BasePitch::Pica, false};
  // Applied after the pitch is chosen, so comp17 with expandido is 14 units.
  if (fonte & expandido) pitch.expanded = true;
  return pitch;
}

}  // namespace norda::dotmatrix
