// Pictures of dot-matrix pages.
#include "platform/dotmatrix/jobpicture.h"

#include <algorithm>

#include "platform/dotmatrix/pitch.h"
#include "platform/report/geometry.h"

namespace norda::dotmatrix {

namespace {

constexpr double kMmPerWidthUnit = report::kMmPerInch / kWidthUnitsPerInch;

QColor textColor(TColor color) {
  // Values with a high byte are the framework's special colours (clNone, clDefault).
  if (color > 0xFFFFFF) return Qt::black;
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

class PagePainter {
 public:
  PagePainter(const PageSetup& setup, report::Document& doc)
      : setup_(setup),
        doc_(doc),
        lineHeightMm_(report::kMmPerInch / linesPerInch(setup.linesPerInch)),
        // A font of five sixths of the line height leaves a little room between lines.
        fontSizePt_(report::kPointsPerInch / linesPerInch(setup.linesPerInch) * 5 / 6),
        columnWidthUnits_(defaultPitch(setup.pitch).widthUnits()) {}

  report::Page picture(const Page& page) {
    report::Page picture;
    picture.items.reserve(page.texts.size());
    for (const PlacedText& text : page.texts) {
      const int widthUnits = textPitch(text.fonte, setup_.pitch).widthUnits();
      report::TextItem item;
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

 private:
  // The index of the font for these attributes in the document's table, added on first use.
  int font(TFonte fonte, int widthUnits) {
    report::FontSpec spec;
    spec.family = QStringLiteral("Liberation Mono");
    spec.sizePt = fontSizePt_;
    spec.bold = fonte.testFlag(negrito);
    spec.italic = fonte.testFlag(italico);
    spec.underline = fonte.testFlag(sublinhado);
    // The font's characters are 0.6 of its size wide; a width unit is 0.6 point.
    spec.stretchPercent = static_cast<int>(100 * widthUnits / fontSizePt_ + 0.5);
    const auto found = std::find(doc_.fonts.begin(), doc_.fonts.end(), spec);
    if (found != doc_.fonts.end()) return static_cast<int>(found - doc_.fonts.begin());
    doc_.fonts.push_back(spec);
    return static_cast<int>(doc_.fonts.size()) - 1;
  }

  const PageSetup& setup_;
  report::Document& doc_;
  double lineHeightMm_;
  double fontSizePt_;
  int columnWidthUnits_;
};

}  // namespace

report::Document jobPicture(const PrintJob& job) {
  report::Document doc;
  const int columnWidthUnits = defaultPitch(job.setup.pitch).widthUnits();
  doc.pageWidthMm = job.setup.columns * columnWidthUnits * kMmPerWidthUnit;
  doc.pageHeightMm = job.setup.lines * report::kMmPerInch / linesPerInch(job.setup.linesPerInch);
  PagePainter painter(job.setup, doc);
  doc.pages.reserve(job.pages.size());
  for (const Page& page : job.pages) doc.pages.push_back(painter.picture(page));
  return doc;
}

}  // namespace norda::dotmatrix
