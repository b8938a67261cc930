// Layout of the graphic elements: one item each, the height of their box.
#include "platform/report/shapes.h"

namespace norda::report {

namespace {

RectMm at(const RectMm& r, double topMm) { return {r.leftMm, topMm, r.widthMm, r.heightMm}; }

}  // namespace

double Rule::layout(LayoutContext&, double topMm, std::vector<Item>& out) {
  out.push_back(LineItem{rect().leftMm, topMm, rect().rightMm(), topMm, weightPt_});
  return rect().heightMm;
}

double Box::layout(LayoutContext& ctx, double topMm, std::vector<Item>& out) {
  if (stretchToBand_) ctx.stretchToBandBottom(out.size());
  out.push_back(BoxItem{at(rect(), topMm), fill_, borderPt_});
  return rect().heightMm;
}

double Picture::layout(LayoutContext&, double topMm, std::vector<Item>& out) {
  if (!image_.isNull()) out.push_back(ImageItem{at(rect(), topMm), image_});
  return rect().heightMm;
}

double CheckMark::layout(LayoutContext&, double topMm, std::vector<Item>& out) {
  CheckItem item{at(rect(), topMm), checked_};
  out.emplace_back(item);
  return rect().heightMm;
}

}  // namespace norda::report
