#include "module/errors/inconsistencywindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

#include "module/data/dbroutines.h"
#include "platform/db/datetime.h"
#include "platform/db/formatsettings.h"
#include "platform/report/displayformat.h"
#include "platform/report/printchoice.h"
#include "platform/report/runreport.h"
#include "platform/report/textelements.h"
#include "platform/ui/printdialog.h"
#include "platform/ui/querytablemodel.h"

namespace norda::module {
namespace {

// The grid's Office 2003 look: blue header and footer, light grid lines.
const char* const kGridStyle =
    "QHeaderView::section { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e3efff, stop:1 #afd2ff);"
    " border: 0px; border-right: 1px solid #6f9dd9; border-bottom: 1px solid #6f9dd9; padding: 2px; }"
    "QTableView { gridline-color: #d5e2f5; selection-background-color: #316ac5; }";
const char* const kFooterStyle = "QFrame#cxGrid1FooterPanel { background: #c3daf9; border-top: 1px solid #6f9dd9; }";

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(ui::ModuleApplication& application,
                                                                                   QWidget* parent)
    : TF_Single_Form5(application, parent),
      ToolButton1(addToolbarDivider(*ToolBar1, QStringLiteral("ToolButton1"), 8)),
      B_Imprime(addToolbarButton(*ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                 QStringLiteral("Imprimir o relatório"), QSize(65, 26))),
      Q_Relatorio(Q_Inconsistencia),
      reportLabels_(layOutInconsistencyReport(Relatorio, Q_Relatorio)) {
  setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
  setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  resize(885, 560);
  Q_Inconsistencia.sql() << QStringLiteral("select i.*,")
                         << QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao")
                         << QStringLiteral("  from norda_fis.inconsistencia_contabilizacao i")
                         << QStringLiteral("order by i.data,") << QStringLiteral("         i.especie");
  Relatorio.beforePrint = [this] { RelatorioBeforePrint(); };
  buildGrid();
  connect(B_Imprime, &QToolButton::clicked, this, guarded([this] { B_ImprimeClick(); }));
  FormCreate();
  openInconsistencias();
}

void TF_ProcessarContabilizacaoInconsistencia::buildGrid() {
  DS_Inconsistencia = new ui::QueryTableModel(Q_Inconsistencia,
                                              {{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa")},
                                               {QStringLiteral("DATA"), QStringLiteral("Data")},
                                               {QStringLiteral("CHAVE"), QStringLiteral("Chave")},
                                               {QStringLiteral("ESPECIE"), QStringLiteral("Espécie")},
                                               {QStringLiteral("DOCUMENTO"), QStringLiteral("Documento")},
                                               {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")}},
                                              this);
  cxGrid1 = new QTableView(this);
  cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
  cxGrid1->setModel(DS_Inconsistencia);
  cxGrid1->setStyleSheet(QString::fromLatin1(kGridStyle));
  cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGrid1->verticalHeader()->hide();
  cxGrid1->verticalHeader()->setDefaultSectionSize(20);
  cxGrid1->horizontalHeader()->setStretchLastSection(true);
  const int widths[] = {70, 80, 80, 110, 90};
  for (int column = 0; column < 5; ++column) cxGrid1->setColumnWidth(column, widths[column]);

  auto* footerPanel = new QFrame(this);
  footerPanel->setObjectName(QStringLiteral("cxGrid1FooterPanel"));
  footerPanel->setStyleSheet(QString::fromLatin1(kFooterStyle));
  cxGrid1Footer = new QLabel(footerPanel);
  cxGrid1Footer->setObjectName(QStringLiteral("cxGrid1Footer"));
  cxGrid1Footer->setFixedWidth(widths[0]);
  auto* footerLayout = new QHBoxLayout(footerPanel);
  footerLayout->setContentsMargins(cxGrid1->frameWidth() + 3, 2, 0, 2);
  footerLayout->addWidget(cxGrid1Footer);
  footerLayout->addStretch();
  // The count stays under its column when the user widens or narrows the column.
  connect(cxGrid1->horizontalHeader(), &QHeaderView::sectionResized, cxGrid1Footer, [this](int column, int, int width) {
    if (column == 0) cxGrid1Footer->setFixedWidth(width);
  });

  layout()->addWidget(cxGrid1);
  layout()->addWidget(footerPanel);
}

void TF_ProcessarContabilizacaoInconsistencia::openInconsistencias() {
  Q_Inconsistencia.close();
  Q_Inconsistencia.open();
  DS_Inconsistencia->refresh();
  cxGrid1Footer->setText(report::formatNumber(QStringLiteral("Total:,0"), Q_Inconsistencia.recordCount()));
}

// The period runs from the server's today to its today; the date is read once so
// that both ends agree even across midnight.
void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
  sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
  const QString hoje = db::formatDateTime(db::formatSettings().shortDateFormat, DataServidor());
  sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
  reportLabels_.pplbEmpresa->setText(sEmpresaContabil);
  reportLabels_.pplbPeriodo->setText(sPeriodoContabil);
}

// Printing goes to the printer the user chooses in the print dialog; cancelling it
// prints nothing.
void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
  ui::PrintDialog dialog;
  dialog.pageRangeEnabled = true;
  if (!dialogs().executePrintDialog(dialog, this)) return;
  report::PrintChoice(dialog.printer()).print(report::runReport(Relatorio), 0, true);
}

}  // namespace norda::module
