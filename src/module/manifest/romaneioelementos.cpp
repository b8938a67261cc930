/*
 * Builds the loading sheet's elements. Fonts are made from family, size and style. Labels, fields,
 * sums, rules and check marks are added to a container at a left, top and width in millimetres.
 * Each text element gets the height of one line of its font.
 */
#include "module/manifest/romaneioelementos.h"

namespace norda::module::elementos {
namespace {

// One line of the font, with a little room above and below.
double alturaLinhaMm(const report::FontSpec& fonte) { return report::pointsToMm(fonte.sizePt) * 1.25; }

}  // namespace

// The family name is read as Latin-1 text.
report::FontSpec fonte(const char* familia, double tamanhoPt, bool negrito, bool italico) {
  return {.family = QString::fromLatin1(familia), .sizePt = tamanhoPt, .bold = negrito, .italic = italico};
}

report::FontSpec arial(double tamanhoPt, bool negrito, bool italico) {
  return fonte("Arial", tamanhoPt, negrito, italico);
}

report::Label& rotulo(report::ElementContainer& dono, double esquerdaMm, double topoMm, double larguraMm,
                      const QString& texto, const report::FontSpec& f, report::Align alinhamento) {
  // The height is the font size in millimetres times 1.25. For example, 8 pt at 72 points to the
  // inch is about 2.82 mm, giving a height of about 3.53 mm.
  auto& label = dono.add<report::Label>(report::RectMm{esquerdaMm, topoMm, larguraMm, alturaLinhaMm(f)}, texto);
  label.setFont(f).setAlign(alinhamento).setClip(false);  // labels size to their text
  return label;
}

report::DataField& campo(report::ElementContainer& dono, double esquerdaMm, double topoMm, double larguraMm,
                         report::DataPipeline& dados, const QString& nomeCampo, const report::FontSpec& f,
                         report::Align alinhamento) {
  auto& field =
      dono.add<report::DataField>(report::RectMm{esquerdaMm, topoMm, larguraMm, alturaLinhaMm(f)}, dados, nomeCampo);
  // Unlike labels, fields are not given setClip(false), so their box stays at the width passed in.
  field.setFont(f).setAlign(alinhamento);
  return field;
}

report::SumField& soma(report::ElementContainer& dono, double esquerdaMm, double topoMm, double larguraMm,
                       report::DataPipeline& dados, const QString& nomeCampo, const report::FontSpec& f,
                       const QString& formato, const report::Group* grupo) {
  auto& sum =
      dono.add<report::SumField>(report::RectMm{esquerdaMm, topoMm, larguraMm, alturaLinhaMm(f)}, dados, nomeCampo);
  // The total is always right-aligned and shown with `formato`. It is tied to a group only when
  // one is passed.
  sum.setFont(f).setAlign(report::Align::Right).setDisplayFormat(formato);
  if (grupo) sum.resetOnGroup(*grupo);
  return sum;
}

report::Rule& regua(report::ElementContainer& dono, double esquerdaMm, double topoMm, double larguraMm,
                    double espessuraPt) {
  // A rule has zero height. Its thickness is given in points, not millimetres.
  return dono.add<report::Rule>(report::RectMm{esquerdaMm, topoMm, larguraMm, 0}, espessuraPt);
}

report::CheckMark& marca(report::ElementContainer& dono, double esquerdaMm, double topoMm, double larguraMm) {
  // The width is used for both sides, so the mark is square.
  return dono.add<report::CheckMark>(report::RectMm{esquerdaMm, topoMm, larguraMm, larguraMm});
}

}  // namespace norda::module::elementos
