/*
 * Lays out the inconsistency listing on a report: portrait page margins, a page header with the
 * title, company and period lines and column titles, one detail row per record of the data
 * pipeline, and a page footer with the date and the page number. The caller receives the two
 * header labels it must fill with the company and the period, and it must keep the pipeline alive
 * for as long as the report uses it.
 */
#include "module/errors/inconsistencyreport.h"

#include "platform/report/report.h"
#include "platform/report/shapes.h"
#include "platform/report/textelements.h"

namespace norda::module {
namespace {

using report::Align;
using report::DataField;
using report::FontSpec;
using report::Label;
using report::RectMm;

constexpr double kRuleWidthMm = 202.1;  // across the page, as far as the right margin's edge
constexpr double kTextHeight8Mm = 3.4;
constexpr double kTextHeight9Mm = 3.9;
const FontSpec kDetailFont{.sizePt = 8};
const FontSpec kHeaderLineFont{.sizePt = 9, .italic = true};
const FontSpec kFooterFont{.sizePt = 9};

void layOutHeader(report::Band& header, InconsistencyReportLabels& labels) {
  // The header's three rules run at 18.3, 32.8 and 37.3 mm, framing the company and period lines
  // and then the column titles between the last two.
  header.setHeightMm(38.1);
  header.add<Label>(RectMm{99.7, 11.4, 97.1, 5.8}, QStringLiteral("Relação Inconsistências Contabilização"))
      .setFont({.sizePt = 14, .bold = true})
      .setAlign(Align::Right);
  header.add<report::Rule>(RectMm{0, 18.3, kRuleWidthMm, 0});
  header.add<Label>(RectMm{0.8, 20.6, 14.0, kTextHeight9Mm}, QStringLiteral("Empresa:")).setFont(kHeaderLineFont);
  // Created with no text and returned to the caller; these pointers refer to labels that the
  // header band holds.
  labels.pplbEmpresa = &header.add<Label>(RectMm{15.6, 20.6, 113.2, kTextHeight9Mm}, QString());
  labels.pplbEmpresa->setFont(kHeaderLineFont);
  header.add<Label>(RectMm{2.1, 25.4, 13.0, kTextHeight9Mm}, QStringLiteral("Período:")).setFont(kHeaderLineFont);
  labels.pplbPeriodo = &header.add<Label>(RectMm{15.6, 25.4, 67.7, kTextHeight9Mm}, QString());
  labels.pplbPeriodo->setFont(kHeaderLineFont);

  header.add<report::Rule>(RectMm{0, 32.8, kRuleWidthMm, 0});
  const struct {
    double leftMm;
    double widthMm;
    const char* title;
  } columns[] = {{0.8, 12.0, "Empresa"},  {13.2, 26.0, "Data"},      {40.2, 9.0, "Chave"},
                 {49.5, 36.0, "Espécie"}, {86.5, 21.0, "Documento"}, {108.0, 85.5, "Descrição"}};
  for (const auto& column : columns)
    header.add<Label>(RectMm{column.leftMm, 33.3, column.widthMm, kTextHeight8Mm}, QString::fromUtf8(column.title))
        .setFont(kDetailFont);
  header.add<report::Rule>(RectMm{0, 37.3, kRuleWidthMm, 0});
}

void layOutDetail(report::Band& detail, report::DataPipeline& data) {
  // A row of 3.7 mm holds the 3.4 mm text placed 0.1 mm from its top.
  detail.setHeightMm(3.7);
  const struct {
    double leftMm;
    double widthMm;
    const char* field;
    Align align;
  } fields[] = {{0.5, 11.1, "CODIGO_EMPRESA", Align::Right},
                {13.2, 16.9, "DATA", Align::Left},
                {31.0, 17.5, "CHAVE", Align::Right},
                {49.2, 36.0, "ESPECIE", Align::Left},
                {86.5, 20.6, "DOCUMENTO", Align::Left}};
  for (const auto& field : fields)
    detail
        .add<DataField>(RectMm{field.leftMm, 0.1, field.widthMm, kTextHeight8Mm}, data, QString::fromUtf8(field.field))
        .setFont(kDetailFont)
        .setAlign(field.align);
  // The description is added on its own because it is the only field that wraps by words.
  detail.add<DataField>(RectMm{108.0, 0.1, 85.5, kTextHeight8Mm}, data, QStringLiteral("DESCRICAO_ERRO"))
      .setFont(kDetailFont)
      .setWrap(report::Wrap::Words);
}

void layOutFooter(report::Band& footer) {
  footer.setHeightMm(5.0);
  // The rule at the top of the footer separates it from the last detail row.
  footer.add<report::Rule>(RectMm{0, 0, kRuleWidthMm, 0});
  footer.add<Label>(RectMm{0, 0.8, 80.0, kTextHeight9Mm}, QStringLiteral("Norda - Sistemas Corporativos - RB"))
      .setFont(kFooterFont);
  footer.add<Label>(RectMm{138.4, 0.8, 15.0, kTextHeight9Mm}, QStringLiteral("Emissão:")).setFont(kFooterFont);
  footer.add<report::SystemData>(RectMm{153.7, 0.8, 24.0, kTextHeight9Mm}, report::SystemData::Kind::Date)
      .setFont(kFooterFont);
  footer.add<Label>(RectMm{178.9, 0.8, 9.0, kTextHeight9Mm}, QStringLiteral("Pag.:")).setFont(kFooterFont);
  // The page number is right aligned so that its digits end at the same edge as the page grows to
  // more pages.
  footer.add<report::SystemData>(RectMm{186.9, 0.8, 10.0, kTextHeight9Mm}, report::SystemData::Kind::PageNumber)
      .setFont(kFooterFont)
      .setAlign(Align::Right);
}

}  // namespace

InconsistencyReportLabels layOutInconsistencyReport(report::Report& relatorio, report::DataPipeline& data) {
  report::PageSetup& page = relatorio.page();
  page.orientation = report::Orientation::Portrait;
  // Three margins are 6.35 mm and the bottom one is 19.05 mm, which is a quarter and three
  // quarters of an inch.
  page.leftMarginMm = 6.35;
  page.topMarginMm = 6.35;
  page.rightMarginMm = 6.35;
  page.bottomMarginMm = 19.05;
  // The pipeline is attached before the bands are built, so the report and its detail fields use
  // the same data.
  relatorio.setPipeline(&data);

  // Value-initialised so that both pointers stay null until layOutHeader sets them.
  InconsistencyReportLabels labels{};
  layOutHeader(relatorio.pageHeader(), labels);
  layOutDetail(relatorio.detail(), data);
  layOutFooter(relatorio.pageFooter());
  return labels;
}

}  // namespace norda::module
