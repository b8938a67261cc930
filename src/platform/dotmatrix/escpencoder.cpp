// ESC/P encoding.
#include "platform/dotmatrix/escpencoder.h"

#include <initializer_list>

#include "platform/dotmatrix/accents.h"
#include "platform/dotmatrix/pitch.h"
#include "platform/dotmatrix/printerror.h"
#include "platform/dotmatrix/printorder.h"

namespace norda::dotmatrix {

namespace {

constexpr char kEsc = 0x1B;

void append(QByteArray& out, std::initializer_list<char> bytes) {
  for (char byte : bytes) out += byte;
}

void appendPitch(QByteArray& out, const TextPitch& pitch) {
  switch (pitch.base) {
    case BasePitch::Pica:
    case BasePitch::CondensedPica:
      append(out, {kEsc, 'P'});
      break;
    case BasePitch::Elite:
    case BasePitch::CondensedElite:
      append(out, {kEsc, 'M'});
      break;
    case BasePitch::Pitch15:
      append(out, {kEsc, 'g'});
      break;
  }
  const bool condensed = pitch.base == BasePitch::CondensedPica || pitch.base == BasePitch::CondensedElite;
  out += condensed ? '\x0F' : '\x12';  // SI: condensed on, DC2: off
  append(out, {kEsc, 'W', pitch.expanded ? '\x01' : '\x00'});
}

void appendAttributes(QByteArray& out, TFonte fonte, bool on) {
  if (fonte & negrito) append(out, {kEsc, on ? 'E' : 'F'});
  if (fonte & italico) append(out, {kEsc, on ? '4' : '5'});
  if (fonte & sublinhado) append(out, {kEsc, '-', on ? '\x01' : '\x00'});
}

// ESC $: the absolute horizontal position from the left margin, in 1/60 inch.
void appendPosition(QByteArray& out, int widthUnits) {
  const int sixtieths = (widthUnits + 1) / 2;
  append(out, {kEsc, '$', static_cast<char>(sixtieths % 256), static_cast<char>(sixtieths / 256)});
}

void appendText(QByteArray& out, const QString& text) {
  for (char32_t c : text.toUcs4()) out += printerCharacter(c).value_or('?');
}

}  // namespace

void checkPageSetup(const PageSetup& setup) {
  if (setup.lines < 1 || setup.lines > kMaxFormLines || setup.columns < 1)
    throw PrintError(QStringLiteral("Página de %1 linhas e %2 colunas: a impressora aceita de 1 a %3 linhas por "
                                    "formulário e ao menos uma coluna.")
                         .arg(setup.lines)
                         .arg(setup.columns)
                         .arg(kMaxFormLines));
}

EscpEncoder::EscpEncoder(const PageSetup& setup) : setup_(setup) { checkPageSetup(setup); }

QByteArray EscpEncoder::jobStart() const {
  QByteArray out;
  append(out, {kEsc, '@'});
  append(out, {kEsc, setup_.linesPerInch == Oito ? '0' : '2'});
  append(out, {kEsc, 'C', static_cast<char>(setup_.lines)});
  return out;
}

QByteArray EscpEncoder::page(const Page& page) const {
  const int columnWidth = defaultPitch(setup_.pitch).widthUnits();
  QByteArray out;
  int row = 1;
  for (const PlacedText* placed : printOrder(page)) {
    const PlacedText& text = *placed;
    if (text.row > row) {
      out += '\r';
      out += QByteArray(text.row - row, '\n');
      row = text.row;
    }
    appendPosition(out, (text.column - 1) * columnWidth);
    appendPitch(out, textPitch(text.fonte, setup_.pitch));
    appendAttributes(out, text.fonte, true);
    appendText(out, text.text);
    appendAttributes(out, text.fonte, false);
  }
  out += "\r\f";
  return out;
}

}  // namespace norda::dotmatrix
