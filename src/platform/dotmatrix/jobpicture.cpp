// Pictures of dot-matrix pages.
#include "platform/dotmatrix/jobpicture.h"

#include <algorithm>

#include "platform/dotmatrix/pitch.h"
#include "platform/report/geometry.h"

namespace norda::dotmatrix {

namespace {

// A width unit is 1/120 inch, so one unit is 25.4/120, about 0.21 mm; every horizontal distance
// below is a count of width units times this.
constexpr double kMmPerWidthUnit = report::kMmPerInch / kWidthUnitsPerInch;

// TColor keeps red in the low byte and blue in the third, as the shifts read them: 0x0000FF gives
// red 255, and 0xFF0000 gives blue 255.
QColor textColor(TColor color) {
  // Values with a high byte are the framework's special colours (clNone, clDefault).
  if (color > 0xFFFFFF) return Qt::black;
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

}  // namespace

// At 6 lines per inch a line is 25.4/6, about 4.23 mm, and the font is 72/6 × 5/6 = 10 points.
JobPicture::JobPicture(const PageSetup& setup)
    : setup_(setup),
      lineHeightMm_(report::kMmPerInch / linesPerInch(setup.linesPerInch)),
      // A font of five sixths of the line height leaves a little room between lines.
      fontSizePt_(report::kPointsPerInch / linesPerInch(setup.linesPerInch) * 5 / 6),
      columnWidthUnits_(defaultPitch(setup.pitch).widthUnits()) {
  // Columns are counted in the default pitch, so 80 pica columns are 80 × 12 = 960 units, 8 inches
  // or 203.2 mm.
  doc_.pageWidthMm = setup.columns * columnWidthUnits_ * kMmPerWidthUnit;
  // 66 lines at 6 per inch are 11 inches, 279.4 mm.
  doc_.pageHeightMm = setup.lines * report::kMmPerInch / linesPerInch(setup.linesPerInch);
}

// Texts keep the order placed here; each box is sized by the text's own pitch, not by the default
// column width.
report::Page JobPicture::page(const Page& page) {
  report::Page picture;
  picture.items.reserve(page.texts.size());
  for (const PlacedText& text : page.texts) {
    const int widthUnits = textPitch(text.fonte, setup_.pitch).widthUnits();
    report::TextItem item;
    // The left edge comes from the default-pitch column, while the width counts code points at the
    // text's pitch: 10 condensed-pica characters are 70 units, about 14.8 mm.
    item.box = {(text.column - 1) * columnWidthUnits_ * kMmPerWidthUnit, (text.row - 1) * lineHeightMm_,
                static_cast<double>(text.text.toUcs4().size()) * widthUnits * kMmPerWidthUnit, lineHeightMm_};
    item.text = text.text;
    item.font = font(text.fonte, widthUnits);
    item.color = textColor(text.color);
    item.clip = false;
    picture.items.emplace_back(std::move(item));
  }
  return picture;
}

// A 10-point font at pica (12 units) stretches to 120%, condensed pica (7) to 70%, and expanded
// pica (24) to 240%.
int JobPicture::font(TFonte fonte, int widthUnits) {
  report::FontSpec spec;
  spec.family = QStringLiteral("Liberation Mono");
  spec.sizePt = fontSizePt_;
  spec.bold = fonte.testFlag(negrito);
  spec.italic = fonte.testFlag(italico);
  spec.underline = fonte.testFlag(sublinhado);
  // The font's characters are 0.6 of its size wide; a width unit is 0.6 point.
  spec.stretchPercent = static_cast<int>(100 * widthUnits / fontSizePt_ + 0.5);
  // A linear search on FontSpec equality makes equal attribute sets share one index, so the table
  // grows only with distinct combinations.
  const auto found = std::find(doc_.fonts.begin(), doc_.fonts.end(), spec);
  if (found != doc_.fonts.end()) return static_cast<int>(found - doc_.fonts.begin());
  doc_.fonts.push_back(spec);
  return static_cast<int>(doc_.fonts.size()) - 1;
}

// The document is copied only after every page is pictured, because page() adds fonts as it meets
// them; a copy taken earlier would lack them.
report::Document jobPicture(const PrintJob& job) {
  JobPicture picture(job.setup);
  std::vector<report::Page> pages;
  pages.reserve(job.pages.size());
  for (const Page& page : job.pages) pages.push_back(picture.page(page));
  report::Document doc = picture.document();
  doc.pages = std::move(pages);
  return doc;
}

}  // namespace norda::dotmatrix
