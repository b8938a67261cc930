// Pages as display lists: the primitives a generated report is made of, positioned in
// millimetres from the paper's top left corner. Renderers draw them in list order and
// never change them. Texts name their font by an index into the document's font table
// and hold lines already broken by the layout, so a renderer only draws them.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <variant>
#include <vector>

#include "platform/report/fontspec.h"
#include "platform/report/geometry.h"

namespace norda::report {

enum class Align { Left, Center, Right };

struct TextItem {
  RectMm box;  // one line of text, drawn from the box's top
  QString text;
  int font = 0;  // index into Document::fonts
  Align align = Align::Left;
  QColor color = Qt::black;
  bool clip = true;  // cut at the box's edges
};

struct LineItem {
  double x1Mm = 0, y1Mm = 0, x2Mm = 0, y2Mm = 0;
  double weightPt = 0.75;
  QColor color = Qt::black;
};

struct BoxItem {
  RectMm box;
  QColor fill;          // invalid colour: not filled
  double borderPt = 0;  // 0: no border
  QColor borderColor = Qt::black;
};

struct ImageItem {
  RectMm box;    // the image is stretched to it
  QImage image;  // implicitly shared: a logo on every page is stored once
};

struct CheckItem {
  RectMm box;
  bool checked = false;
};

using Item = std::variant<TextItem, LineItem, BoxItem, ImageItem, CheckItem>;

// Moves an item by an offset in millimetres.
void translate(Item& item, double dxMm, double dyMm);
double itemTopMm(const Item& item);
double itemBottomMm(const Item& item);

struct Page {
  std::vector<Item> items;
};

struct Document {
  double pageWidthMm = 210;
  double pageHeightMm = 297;
  std::vector<FontSpec> fonts;
  std::vector<Page> pages;
};

}  // namespace norda::report
