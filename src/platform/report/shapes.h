// Graphic elements: a rule along the top of its box, a box filled and/or framed, a
// picture stretched to its box, and a check mark drawn ticked or empty.
#pragma once

#include <QImage>

#include "platform/report/element.h"

namespace norda::report {

class Rule : public Element {
 public:
  Rule(RectMm rect, double weightPt = 0.75) : Element(rect), weightPt_(weightPt) {}
  double layout(LayoutContext& ctx, double topMm, std::vector<Item>& out) override;

 private:
  double weightPt_;
};

class Box : public Element {
 public:
  Box(RectMm rect, QColor fill, double borderPt = 0) : Element(rect), fill_(fill), borderPt_(borderPt) {}
  void setFill(const QColor& fill) { fill_ = fill; }
  // As tall as its band from its top, however much the band grows.
  void setStretchToBand(bool stretch) { stretchToBand_ = stretch; }
  double layout(LayoutContext& ctx, double topMm, std::vector<Item>& out) override;

 private:
  QColor fill_;  // invalid: not filled
  double borderPt_;
  bool stretchToBand_ = false;
};

// A picture that is null (not loaded) prints nothing.
class Picture : public Element {
 public:
  explicit Picture(RectMm rect, QImage image = QImage()) : Element(rect), image_(std::move(image)) {}
  void setImage(const QImage& image) { image_ = image; }
  const QImage& image() const { return image_; }
  double layout(LayoutContext& ctx, double topMm, std::vector<Item>& out) override;

 private:
  QImage image_;
};

class CheckMark : public Element {
 public:
  explicit CheckMark(RectMm rect, bool checked = false) : Element(rect), checked_(checked) {}
  void setChecked(bool checked) { checked_ = checked; }
  bool checked() const { return checked_; }
  double layout(LayoutContext& ctx, double topMm, std::vector<Item>& out) override;

 private:
  bool checked_;
};

}  // namespace norda::report
