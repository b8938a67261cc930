#include "host/app/espelhonotasaidawindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "host/app/hostwindow.h"
#include "host/invoicewindow/mirrorexports.h"
#include "module/text/mascaras.h"
#include "platform/ui/querytablemodel.h"

namespace norda::host {

EspelhoNotaSaidaWindow::EspelhoNotaSaidaWindow(db::Engine engine, void* connection, ui::Dialogs& dialogs,
                                               ModuleLoader& module, HostWindow& host, QWidget* parent)
    : QWidget(parent, Qt::Window),
      EspelhoNotaSaida(engine, connection, dialogs),
      DBGrid1(new QTableView),
      CB_Visualizar(new QCheckBox(QStringLiteral("Visualizar antes de imprimir"))),
      L_Status(new QLabel),
      module_(module),
      host_(host),
      model_(new ui::QueryTableModel(
          Q_Nota_Saida,
          {{QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), QStringLiteral("Interno")},
           {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa")},
           {QStringLiteral("NOTA_SAIDA"), QStringLiteral("Nota")},
           {QStringLiteral("SERIE"), QStringLiteral("Série")},
           {QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão")},
           {QStringLiteral("CLIENTE"), QStringLiteral("Cliente")},
           {QStringLiteral("ORIGEM"), QStringLiteral("Origem")},
           {QStringLiteral("TIPO_FRETE"), QStringLiteral("Frete")},
           {QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("Romaneio")},
           {QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor total"), module::kMascaraMoeda}},
          this)) {
  setObjectName(QStringLiteral("F_Espelho_Nota_Saida"));
  setWindowTitle(QStringLiteral("Espelho de Notas Fiscais de Saída"));
  model_->refresh();
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->setModel(model_);
  DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  DBGrid1->resizeColumnsToContents();
  DBGrid1->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Stretch);  // the customer
  DBGrid1->verticalHeader()->hide();
  connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { LinhaAtualMudou(current.row()); });

  CB_Visualizar->setObjectName(QStringLiteral("CB_Visualizar"));
  CB_Visualizar->setChecked(true);
  RDprint.OpcoesPreview.Preview = true;
  connect(CB_Visualizar, &QCheckBox::toggled, this, [this](bool on) { RDprint.OpcoesPreview.Preview = on; });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CB_Visualizar);
  buttons->addStretch();
  for (const QString& layout : mirrorLayouts()) {
    auto* button = new QPushButton(QStringLiteral("Espelho %1").arg(layout));
    button->setObjectName(QStringLiteral("B_Espelho_%1").arg(layout));
    connect(button, &QPushButton::clicked, this, [this, layout] { ImprimeEspelho(layout); });
    buttons->addWidget(button);
  }
  L_Status->setObjectName(QStringLiteral("L_Status"));
  L_Status->setTextInteractionFlags(Qt::TextSelectableByMouse);  // the file's path can be copied
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(DBGrid1);
  layout->addLayout(buttons);
  layout->addWidget(L_Status);
  resize(1100, 520);
}

EspelhoNotaSaidaWindow::~EspelhoNotaSaidaWindow() = default;

std::vector<double> EspelhoNotaSaidaWindow::NotasSelecionadas() const {
  QModelIndexList rows = DBGrid1->selectionModel()->selectedRows();
  std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  std::vector<double> invoices;
  for (const QModelIndex& row : rows)
    invoices.push_back(model_->data(model_->index(row.row(), 0), Qt::DisplayRole).toString().toDouble());
  return invoices;
}

void EspelhoNotaSaidaWindow::LinhaAtualMudou(int row) {
  const double invoice = model_->data(model_->index(row, 0), Qt::DisplayRole).toString().toDouble();
  host_.callModule(QStringLiteral("Nota atual"), [&] {
    LocalizaNota(invoice);
    CarregaNotaAtual();
  });
}

bool EspelhoNotaSaidaWindow::ImprimeEspelho(const QString& layout) {
  L_Status->clear();
  return host_.callModule(QStringLiteral("Espelho %1").arg(layout), [&] {
    GravaSelecao(NotasSelecionadas());
    PreparaInstalacao(layout);
    RDprint.destination = dotmatrix::Destination::queue();  // the print dialog chooses the printer
    RDprint.forgetDelivery();                               // a cancelled print dialog sends nothing
    callMirrorExport(module_, layout, &F_Espelho_Nota_Saida);
    L_Status->setText(dotmatrix::describe(RDprint.lastDelivery()));
  });
}

}  // namespace norda::host
