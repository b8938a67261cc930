// Shorthands for the loading sheet's definition: fonts by name, size and style, and
// labels, fields, rules and boxes placed by left, top and width in millimetres with
// a height that fits one line of their font.
#pragma once

#include "platform/report/element.h"
#include "platform/report/report.h"
#include "platform/report/shapes.h"
#include "platform/report/textelements.h"

namespace norda::module::elementos {

report::FontSpec fonte(const char* familia, double tamanhoPt, bool negrito = false, bool italico = false);
report::FontSpec arial(double tamanhoPt, bool negrito = false, bool italico = false);

report::Label& rotulo(report::ElementContainer& dono, double esquerdaMm, double topoMm, double larguraMm,
                      const QString& texto, const report::FontSpec& fonte,
                      report::Align alinhamento = report::Align::Left);
report::DataField& campo(report::ElementContainer& dono, double esquerdaMm, double topoMm, double larguraMm,
                         report::DataPipeline& dados, const QString& nomeCampo, const report::FontSpec& fonte,
                         report::Align alinhamento = report::Align::Left);
// A right-aligned sum over the rows of `dados`, from the start of its sub-report or,
// with `grupo`, of each of that group's headers.
report::SumField& soma(report::ElementContainer& dono, double esquerdaMm, double topoMm, double larguraMm,
                       report::DataPipeline& dados, const QString& nomeCampo, const report::FontSpec& fonte,
                       const QString& formato, const report::Group* grupo = nullptr);
report::Rule& regua(report::ElementContainer& dono, double esquerdaMm, double topoMm, double larguraMm,
                    double espessuraPt = 0.75);
report::CheckMark& marca(report::ElementContainer& dono, double esquerdaMm, double topoMm, double larguraMm);

// The colour of an active window's border, which shades the line preference columns.
inline const QColor kCorBordaJanelaAtiva{180, 180, 180};

inline constexpr double kLarguraPaginaMm = 210 - 2 * 6.35;  // A4 inside 6.35 mm margins

}  // namespace norda::module::elementos
