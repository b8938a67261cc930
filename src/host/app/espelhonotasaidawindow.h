// The host's invoice window F_Espelho_Nota_Saida: the list of outgoing invoices
// (several may be selected), a preview check box for the dot-matrix component and one
// button per invoice-mirror layout. A button writes the selected invoices as key 1
// and calls the layout's export with the address of the host's window variable;
// moving to another invoice loads its load's counts, as the host's window does. The
// status line says where the last printed job went.
#pragma once

#include <QWidget>

#include "host/invoicewindow/espelhonotasaida.h"

class QCheckBox;
class QLabel;
class QTableView;

namespace norda::ui {
class QueryTableModel;
}

namespace norda::host {

class HostWindow;
class ModuleLoader;

class EspelhoNotaSaidaWindow : public QWidget, public EspelhoNotaSaida {
  Q_OBJECT
 public:
  // Everything passed in must outlive the window; host shows and logs the calls.
  EspelhoNotaSaidaWindow(db::Engine engine, void* connection, ui::Dialogs& dialogs, ModuleLoader& module,
                         HostWindow& host, QWidget* parent = nullptr);
  ~EspelhoNotaSaidaWindow() override;

  QTableView* DBGrid1;
  QCheckBox* CB_Visualizar;  // RDprint.OpcoesPreview.Preview
  QLabel* L_Status;

  // What a layout's button does; false when the call failed (its error was shown).
  bool ImprimeEspelho(const QString& layout);

  // The internal numbers (the grid's first column) of the selected invoices, in the
  // list's order.
  std::vector<double> NotasSelecionadas() const;

 private:
  void LinhaAtualMudou(int row);

  ModuleLoader& module_;
  HostWindow& host_;
  ui::QueryTableModel* model_;
  TF_Espelho_Nota_Saida* F_Espelho_Nota_Saida = this;  // the variable whose address the exports get
};

}  // namespace norda::host
