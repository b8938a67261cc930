#include "module/forms/relatoriodefault.h"

#include <QPointer>
#include <QScopeGuard>

#include "module/data/dbroutines.h"
#include "platform/report/previewwindow.h"
#include "platform/report/runreport.h"
#include "platform/ui/dialogs.h"

namespace norda::module {
namespace {

using report::Align;
using report::Label;
using report::Picture;
using report::RectMm;
using report::Rule;
using report::SystemData;

constexpr double kBandWidthMm = 190;
constexpr double kFooterTextTopMm = 1.5;
constexpr double kFooterTextHeightMm = 4.5;

RectMm footerText(double leftMm, double widthMm) { return {leftMm, kFooterTextTopMm, widthMm, kFooterTextHeightMm}; }

}  // namespace

TF_Relatorio_Default::TF_Relatorio_Default()
    : QRBand2(pageHeader()),
      QRImage1(QRBand2.add<Picture>(RectMm{0.5, 0.5, 38.6, 12.4})),
      QRLabel1(QRBand2.add<Label>(RectMm{40, 5.3, kBandWidthMm - 40, 6}, QStringLiteral("Título do Relatório"))),
      QRShape1(QRBand2.add<Rule>(RectMm{0, 13.0, kBandWidthMm, 0})),
      QRBand4(pageFooter()),
      QRShape2(QRBand4.add<Rule>(RectMm{0, 0, kBandWidthMm, 0})),
      QRLabel4(QRBand4.add<Label>(footerText(0.5, 100), QStringLiteral("NORDA - Sistemas Corporativos"))),
      QRLabel5(QRBand4.add<Label>(footerText(112.4, 15.5), QStringLiteral("Emissão:"))),
      QRSysData1(QRBand4.add<SystemData>(footerText(128.1, 38), SystemData::Kind::DateTime)),
      QRLabel6(QRBand4.add<Label>(footerText(167.2, 13), QStringLiteral("Página:"))),
      QRSysData2(QRBand4.add<SystemData>(footerText(180.2, kBandWidthMm - 180.2), SystemData::Kind::PageNumber)) {
  page() = report::PageSetup{};  // A4 portrait, 10 mm on all four sides
  QRBand2.setHeightMm(14.8);
  QRLabel1.setFont({.family = QStringLiteral("Tahoma"), .sizePt = 14})
      .setAlign(Align::Right)
      .setWrap(report::Wrap::Words);
  QRBand4.setHeightMm(9.0);
  QRSysData2.setAlign(Align::Right);
  beforePrint = [this] { F_Relatorio_DefaultBeforePrint(); };
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint() { CarregaLogotipo(); }

// Read once per instance: a report printed again by the same instance keeps the logo
// it has. LogotipoEmpresa never throws; a company without a (readable) logo gives an
// empty picture, which prints nothing.
void TF_Relatorio_Default::CarregaLogotipo() {
  if (!QRImage1.visible() || logoTag_) return;
  logoTag_ = true;
  QRImage1.setImage(LogotipoEmpresa().value_or(QImage()));
}

void TF_Relatorio_Default::PreviewModal(ui::Dialogs& dialogs) {
  // On the heap and watched: closing every preview window (QRDestroi) while this one
  // is shown deletes it.
  const QPointer<report::PreviewWindow> window = new report::PreviewWindow(report::runReport(*this));
  const auto release = qScopeGuard([&window] { delete window.data(); });
  dialogs.showModal(*window);
}

}  // namespace norda::module
