// Listing of a job's texts.
#include "platform/dotmatrix/joblisting.h"

#include <QStringList>

#include "platform/dotmatrix/pitch.h"
#include "platform/dotmatrix/printorder.h"

namespace norda::dotmatrix {

namespace {

QString charactersPerInch(BasePitch base) {
  switch (base) {
    case BasePitch::Pica:
      return QStringLiteral("10");
    case BasePitch::Elite:
      return QStringLiteral("12");
    case BasePitch::Pitch15:
      return QStringLiteral("15");
    case BasePitch::CondensedPica:
      return QStringLiteral("17");
    case BasePitch::CondensedElite:
      return QStringLiteral("20");
  }
  return {};
}

QString attributes(TFonte fonte, const TextPitch& pitch) {
  QStringList names;
  if (fonte & negrito) names << QStringLiteral("negrito");
  if (fonte & italico) names << QStringLiteral("italico");
  if (fonte & sublinhado) names << QStringLiteral("sublinhado");
  if (pitch.expanded) names << QStringLiteral("expandido");
  if (pitch.base == BasePitch::CondensedPica || pitch.base == BasePitch::CondensedElite)
    names << QStringLiteral("condensado");
  return names.join(QLatin1Char(','));
}

// The forms framework writes colours as 0x00BBGGRR; a value with a high byte is one of
// its special colours (clNone), which prints in the ribbon's black.
QString colorName(TColor color) {
  if (color > 0xFFFFFF) return {};
  return QStringLiteral("#%1%2%3")
      .arg(color & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((color >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((color >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

}  // namespace

QByteArray listingHeader() { return QStringLiteral("página\tlinha\tcoluna\tcpp\tatributos\tcor\ttexto\n").toUtf8(); }

QByteArray listingPage(const Page& page, int pageNumber, const PageSetup& setup) {
  QString out;
  for (const PlacedText* text : printOrder(page)) {
    // Placement has turned tabs and line breaks into blanks: a text is one field.
    const TextPitch pitch = textPitch(text->fonte, setup.pitch);
    out += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\n")
               .arg(pageNumber)
               .arg(text->row)
               .arg(text->column)
               .arg(charactersPerInch(pitch.base), attributes(text->fonte, pitch), colorName(text->color), text->text);
  }
  return out.toUtf8();
}

}  // namespace norda::dotmatrix
