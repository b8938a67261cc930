/*
 * Builds the loading-manifest window in code and runs its print paths. Q_Romaneio's design
 * statement is kept in sql_original, so each refresh rebuilds the state filter from it. The grid
 * model is then filled from the query together with PedidosNaFolha's per-load order counts for the
 * same company and dates. Every print run first calls VerificaSelecao and
 * ColetaRomaneiosSelecionados, which set clausula_in; ImprimeRomaneio, ImprimeResumoExpedicao and
 * ImprimeMatricial read it. The batch entry points fill the controls and clausula_in through
 * aplicaImpressao instead of the grid. The expedition summary is made only when more than one load
 * is printed and an output for it was given.
 */
#include "module/manifest/relexpedicao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScopeGuard>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "module/data/dbroutines.h"
#include "module/forms/preview.h"
#include "module/manifest/execucaoromaneio.h"
#include "module/manifest/indicadorlinha.h"
#include "module/manifest/instrucoes.h"
#include "module/manifest/manifeststatements.h"
#include "module/manifest/pedidosnafolha.h"
#include "module/manifest/pesozerado.h"
#include "module/manifest/resumoexpedicao.h"
#include "module/manifest/romaneiodelegate.h"
#include "module/manifest/romaneiomatricial.h"
#include "module/manifest/romaneiomodel.h"
#include "module/manifest/romaneiosausentes.h"
#include "module/manifest/selecaoromaneios.h"
#include "module/manifest/statefilter.h"
#include "platform/db/dberror.h"
#include "platform/report/previewwindow.h"
#include "platform/report/printchoice.h"
#include "platform/report/runreport.h"
#include "platform/ui/silentabort.h"

namespace norda::module {
namespace {

const QColor kCorGrade(0, 0, 128);  // the grid's own text colour, navy

// Converts the database day value into the QDate the date edits take, going through its calendar
// fields.
QDate paraQDate(db::DateTime dia) {
  const db::CalendarDate d = db::decodeDate(dia);
  return QDate(d.year, d.month, d.day);
}

// Only year, month and day are passed back, so range comparisons and query parameters work on
// whole days.
db::DateTime paraDia(const MaskedDateEdit& edit) {
  const QDate d = edit.date();
  return db::encodeDate(d.year(), d.month(), d.day());
}

// The widget is owned by `parent` through Qt's object tree; the object name matches the member's
// name.
MaskedDateEdit* novaData(QWidget* parent, const char* name) {
  auto* edit = new MaskedDateEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

QCheckBox* novaCaixa(QWidget* parent, const char* name, const QString& caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// Copies the widget's current font so that only the weight changes and the inherited family and
// size stay.
void negrito(QWidget& widget) {
  QFont font = widget.font();
  font.setBold(true);
  widget.setFont(font);
}

}  // namespace

// Only sets statements and builds the window; no load query is opened until FormShow.
TF_Rel_Expedicao::TF_Rel_Expedicao(ui::ModuleApplication& application, std::function<db::DateTime()> hoje,
                                   QWidget* parent)
    : TF_Print_Form(application, parent), hoje_(std::move(hoje)) {
  setObjectName(QStringLiteral("F_Rel_Expedicao"));
  setWindowTitle(QStringLiteral("Romaneio para Carregamento"));
  setFixedSize(840, 560);
  Q_Empresa.setSql(sqlEmpresas());
  Q_Romaneio.setSql(sqlRomaneios());
  ppRpt_Romaneio_Carregamento.Q_Relatorio.setSql(Instrucao(QStringLiteral("manifest_report")));
  // Read right after setSql and before any rewrite, so TextoSQL holds Q_Relatorio's unaltered
  // statement for every later run.
  TextoSQL = ppRpt_Romaneio_Carregamento.Q_Relatorio.sql();
  // Order matters: the toolbar pass needs ToolBar1's existing buttons, and conectaEventos needs
  // every control that montaControles creates.
  montaBarraFerramentas();
  montaControles();
  conectaEventos();
}

// "Matricial" and "Selecionar tudo" go after the print buttons, before the divider
// that separates "Sair".
void TF_Rel_Expedicao::montaBarraFerramentas() {
  // The action holding ToolButton7 is the insertion point. If none is found, divisor stays null
  // and insertAction appends at the end.
  QAction* divisor = nullptr;
  for (QAction* action : ToolBar1->actions())
    if (ToolBar1->widgetForAction(action) == ToolButton7) divisor = action;
  const auto botao = [&](const char* name, const char* caption, const char* hint) {
    QToolButton* button = addToolbarButton(*ToolBar1, QString::fromLatin1(name), QString::fromUtf8(caption),
                                           QString::fromUtf8(hint), QSize(112, 26));
    // The new button's action is taken as the toolbar's last one and moved in front of the
    // divider.
    QAction* added = ToolBar1->actions().constLast();
    ToolBar1->removeAction(added);
    ToolBar1->insertAction(divisor, added);
    return button;
  };
  // Added in this order, so Matricial sits left of Selecionar tudo, both just before the divider.
  SpeedButton1 = botao("SpeedButton1", "&Matricial", "Matricial");
  b_seleciona = botao("b_seleciona", "&Selecionar tudo", "Selecionar Tudo");
}

void TF_Rel_Expedicao::montaControles() {
  auto* conteudo = new QWidget(this);
  auto* grade = new QGridLayout(conteudo);
  Label2 = new QLabel(QStringLiteral("&Empresa"), conteudo);
  combo_empresas = new QComboBox(conteudo);
  combo_empresas->setObjectName(QStringLiteral("combo_empresas"));
  Label2->setBuddy(combo_empresas);
  Label1 = new QLabel(QStringLiteral("Data"), conteudo);
  AdrockDateTimeEdit1 = novaData(conteudo, "AdrockDateTimeEdit1");
  Label3 = new QLabel(QStringLiteral("a"), conteudo);
  AdrockDateTimeEdit2 = novaData(conteudo, "AdrockDateTimeEdit2");
  b_executa = new QToolButton(conteudo);
  b_executa->setObjectName(QStringLiteral("b_executa"));
  b_executa->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
  b_executa->setAutoRaise(true);
  b_executa->setFocusPolicy(Qt::NoFocus);

  CheckBox1 = novaCaixa(conteudo, "CheckBox1", QStringLiteral("Não Expedidos"));
  // Not-expedited loads are listed by default; the expedited box starts cleared and is shown in
  // red.
  CheckBox1->setChecked(true);
  negrito(*CheckBox1);
  CheckBox2 = novaCaixa(conteudo, "CheckBox2", QStringLiteral("Expedidos"));
  negrito(*CheckBox2);
  QPalette vermelho = CheckBox2->palette();
  vermelho.setColor(QPalette::WindowText, Qt::red);
  CheckBox2->setPalette(vermelho);
  cbxResumoLinha = novaCaixa(conteudo, "cbxResumoLinha", QStringLiteral("Imprimir Resumo por Linha de Produto"));
  chkOrdenarResumo = novaCaixa(conteudo, "chkOrdenarResumo", QStringLiteral("Ordenar Resumo por Código Produto"));
  chkPreferenciasLinha =
      novaCaixa(conteudo, "chkPreferenciasLinha", QStringLiteral("Imprimir Preferências de Linha de Produto"));
  CHK_ImprimirPorPedido =
      novaCaixa(conteudo, "CHK_ImprimirPorPedido", QStringLiteral("Imprimir Observações por Pedido"));

  DBGrid1 = new QTableView(conteudo);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  // The model is parented to the grid, so it is freed along with the grid.
  DS_Romaneio = new RomaneioModel(DBGrid1);
  DBGrid1->setModel(DS_Romaneio);
  DBGrid1->setItemDelegate(new RomaneioDelegate(DBGrid1));
  // The grid is read-only and selects whole rows; Ctrl and Shift extend the selection, so several
  // loads can go into one run.
  DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  DBGrid1->horizontalHeader()->setSectionsClickable(true);
  DBGrid1->horizontalHeader()->setStretchLastSection(true);
  DBGrid1->horizontalHeader()->setHighlightSections(false);  // selected rows leave the titles as they are
  // The row indicator replaces the numbered row header and is kept 14 pixels wide.
  DBGrid1->setVerticalHeader(new IndicadorLinha(DBGrid1));
  DBGrid1->verticalHeader()->setFixedWidth(14);
  DBGrid1->verticalHeader()->setDefaultSectionSize(20);
  QPalette cores = DBGrid1->palette();
  cores.setColor(QPalette::Text, kCorGrade);
  DBGrid1->setPalette(cores);
  // Pixel widths of the first five columns; the last column stretches over the remaining width.
  const int larguras[] = {130, 70, 150, 200, 60};
  for (int c = 0; c < 5; ++c) DBGrid1->setColumnWidth(c, larguras[c]);

  // Column 0 holds labels, columns 1 to 4 the editors, and the stretching column 5 the state boxes
  // and the right-hand options. The grid spans row 4, which takes all spare height.
  grade->addWidget(Label2, 0, 0);
  grade->addWidget(combo_empresas, 0, 1, 1, 5);
  grade->addWidget(Label1, 1, 0);
  grade->addWidget(AdrockDateTimeEdit1, 1, 1);
  grade->addWidget(Label3, 1, 2, Qt::AlignCenter);
  grade->addWidget(AdrockDateTimeEdit2, 1, 3);
  grade->addWidget(b_executa, 1, 4);
  auto* estados = new QHBoxLayout;
  estados->addWidget(CheckBox1);
  estados->addWidget(CheckBox2);
  estados->addStretch();
  grade->addLayout(estados, 1, 5);
  grade->addWidget(cbxResumoLinha, 2, 1, 1, 3);
  grade->addWidget(chkOrdenarResumo, 2, 5);
  grade->addWidget(chkPreferenciasLinha, 3, 1, 1, 3);
  grade->addWidget(CHK_ImprimirPorPedido, 3, 5);
  grade->addWidget(DBGrid1, 4, 0, 1, 6);
  grade->setColumnStretch(5, 1);
  grade->setRowStretch(4, 1);
  // The base form's layout is used as a box layout; stretch 1 lets the content take the height
  // between the toolbar and the status line.
  qobject_cast<QBoxLayout*>(layout())->addWidget(conteudo, 1);
  L_Status = new QLabel(this);
  L_Status->setObjectName(QStringLiteral("L_Status"));
  L_Status->setTextInteractionFlags(Qt::TextSelectableByMouse);  // a file's path can be copied
  L_Status->setContentsMargins(8, 0, 8, 4);
  layout()->addWidget(L_Status);

  // The tab order follows the layout; b_executa has NoFocus and stays out of it.
  QWidget* ordem[] = {
      combo_empresas,   AdrockDateTimeEdit1,  AdrockDateTimeEdit2,   CheckBox1, CheckBox2, cbxResumoLinha,
      chkOrdenarResumo, chkPreferenciasLinha, CHK_ImprimirPorPedido, DBGrid1};
  for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);
}

void TF_Rel_Expedicao::conectaEventos() {
  connect(combo_empresas, &QComboBox::activated, this, guarded([this] { combo_empresasClick(); }));
  // Clicking either state box refreshes the list exactly as the refresh button does.
  for (QAbstractButton* button : {static_cast<QAbstractButton*>(b_executa), static_cast<QAbstractButton*>(CheckBox1),
                                  static_cast<QAbstractButton*>(CheckBox2)})
    connect(button, &QAbstractButton::clicked, this, guarded([this] { b_executaClick(); }));
  connect(b_seleciona, &QToolButton::clicked, this, guarded([this] { b_selecionaClick(); }));
  connect(SpeedButton1, &QToolButton::clicked, this, guarded([this] { SpeedButton1Click(); }));
}

// ---- The load list ----------------------------------------------------------------

void TF_Rel_Expedicao::FormShow() {
  TF_Print_Form::FormShow();
  carregaEmpresas();
  // An empty or unseen company leaves the combo with no choice, because findData then gives -1.
  defineEmpresa(EmpresaAtual());
  combo_empresasClick();  // the dates are still empty: an empty list
  AdrockDateTimeEdit1->setDate(paraQDate(hoje_()));
  AdrockDateTimeEdit2->setDate(paraQDate(hoje_()));
  // Read only on the first show, before b_executaClick rewrites Q_Romaneio through
  // AplicaFiltroEstado; later shows keep this first copy.
  if (sql_original.isEmpty()) sql_original = Q_Romaneio.sql();
  b_executaClick();
  // Checked again on each show.
  chkPreferenciasLinha->setVisible(ExistemPreferenciasLinha());
}

void TF_Rel_Expedicao::carregaEmpresas() {
  Q_Empresa.open();
  combo_empresas->clear();
  for (Q_Empresa.first(); !Q_Empresa.eof(); Q_Empresa.next())
    combo_empresas->addItem(Q_Empresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString(),
                            Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
}

// A company the user may not see is no choice: the combo shows none.
void TF_Rel_Expedicao::defineEmpresa(const db::Variant& codigo) {
  // The code is converted to double so the variant comparison in findData matches the stored item
  // data.
  combo_empresas->setCurrentIndex(codigo.isEmptyOrNull() ? -1 : combo_empresas->findData(codigo.toDouble()));
}

// Refreshes with the current dates without resetting the statement, so the state filter applied by
// the last b_executaClick stays in force.
void TF_Rel_Expedicao::combo_empresasClick() {
  fechaRomaneios();
  defineParametros();
  abreRomaneios();
}

void TF_Rel_Expedicao::b_executaClick() {
  if (QWidget* focused = focusWidget()) focused->clearFocus();  // takes a date being typed
  // An inverted range lists nothing; the grid leaves the tab order until it is valid.
  const bool invertido = paraDia(*AdrockDateTimeEdit1) > paraDia(*AdrockDateTimeEdit2);
  DBGrid1->setFocusPolicy(invertido ? Qt::ClickFocus : Qt::StrongFocus);
  fechaRomaneios();
  // Starting from the design statement keeps state filters from piling up across refreshes. When
  // AplicaFiltroEstado returns false, the query stays closed and the grid stays empty, as
  // fechaRomaneios left it.
  Q_Romaneio.setSql(sql_original);
  defineParametros();
  if (AplicaFiltroEstado(Q_Romaneio, {CheckBox1->isChecked(), CheckBox2->isChecked()})) abreRomaneios();
}

// No company chosen binds NULL, which lists nothing.
void TF_Rel_Expedicao::defineParametros() {
  db::Param& empresa = Q_Romaneio.paramByName(QStringLiteral("codigo_empresa"));
  if (combo_empresas->currentIndex() < 0)
    empresa.clear();
  else
    empresa.setAsFloat(combo_empresas->currentData().toDouble());
  Q_Romaneio.paramByName(QStringLiteral("Data_Inicial")).setAsDateTime(paraDia(*AdrockDateTimeEdit1));
  Q_Romaneio.paramByName(QStringLiteral("Data_Final")).setAsDateTime(paraDia(*AdrockDateTimeEdit2));
}

void TF_Rel_Expedicao::abreRomaneios() {
  Q_Romaneio.open();
  // With no company chosen, no counts are looked up and the model gets an empty table. Otherwise
  // the counts use the same company and dates as Q_Romaneio's parameters, so the cell tips match
  // the listed rows.
  const QHash<QString, PedidosDaFolha> folha =
      combo_empresas->currentIndex() < 0
          ? QHash<QString, PedidosDaFolha>()
          : PedidosNaFolha(combo_empresas->currentData().toDouble(), paraDia(*AdrockDateTimeEdit1),
                           paraDia(*AdrockDateTimeEdit2));
  DS_Romaneio->load(Q_Romaneio, folha);
}

void TF_Rel_Expedicao::fechaRomaneios() {
  // The model is emptied along with the closed query, so no stale rows stay on screen.
  Q_Romaneio.close();
  DS_Romaneio->clear();
}

// Every listed row joins the selection; the grid ends on the last row.
void TF_Rel_Expedicao::b_selecionaClick() {
  const int rows = DS_Romaneio->rowCount();
  if (rows == 0) return;
  // The range runs from the first cell to the last column of the last row and is widened to whole
  // rows; Select adds it to any existing selection.
  const QItemSelection all(DS_Romaneio->index(0, 0), DS_Romaneio->index(rows - 1, RomaneioModel::ColunaCount - 1));
  DBGrid1->selectionModel()->select(all, QItemSelectionModel::Select | QItemSelectionModel::Rows);
  const QModelIndex last = DS_Romaneio->index(rows - 1, 0);
  // NoUpdate moves the current row without changing the selection just made.
  DBGrid1->selectionModel()->setCurrentIndex(last, QItemSelectionModel::NoUpdate);
  DBGrid1->scrollTo(last);
  // Q_Romaneio's cursor is moved to its last row as well.
  Q_Romaneio.last();
}

// ---- Print runs -------------------------------------------------------------------

void TF_Rel_Expedicao::B_VisualizaClick(QObject* sender) { B_ImprimeClick(sender); }

// The graphic run: the print button asks for the printer first; both buttons show the
// sheet in the preview window, from which it is printed (after the print button, to
// the printer or file chosen, without asking again). The expedition summary of several
// loads is previewed in the engine's own window, or printed directly to the same choice
// with its copies: into a file it follows the sheet's pages.
void TF_Rel_Expedicao::B_ImprimeClick(QObject* sender) {
  // Cleared first, so a refused or failed run does not keep showing the previous run's
  // destination.
  L_Status->clear();
  // When nothing is selected this aborts silently and nothing below runs; it also empties
  // clausula_in and the key list.
  VerificaSelecao();
  const bool visualiza = sender == B_Visualiza;
  // Cancelling the print dialog ends the run before the selection is collected.
  if (!visualiza && !dialogs().executePrintDialog(PrintDialog1, this)) return;
  ColetaRomaneiosSelecionados();
  std::optional<report::PrintChoice> escolha;  // the print button's
  // The choice is built once from the dialog's printer and shared by the sheet and the summary.
  // The lambdas capture it by reference, which holds because ImprimeRomaneio calls them before
  // this method returns.
  if (!visualiza) escolha.emplace(PrintDialog1.printer());
  ImprimeRomaneio(
      [this, &escolha](report::Report& relatorio) {
        TF_Preview preview(application(), this);
        preview.Execute(relatorio, escolha ? &*escolha : nullptr);
      },
      [this, &escolha](TF_Relatorio_Default& resumo) {
        if (escolha)
          L_Status->setText(escolha->print(report::runReport(resumo), 1, false));
        else
          resumo.PreviewModal(dialogs());
      });
}

void TF_Rel_Expedicao::ImprimeRomaneios(const ImpressaoRomaneios& impressao, const SaidaRelatorio& saida,
                                        const SaidaResumo& saidaResumo) {
  // aplicaImpressao throws before any report is opened when the company or a load is not the
  // user's.
  aplicaImpressao(impressao);
  ImprimeRomaneio(saida, saidaResumo);
}

// The summary's restricted quantities come from the stock calculation the sheet would
// have run first.
void TF_Rel_Expedicao::ImprimeResumoRomaneios(const ImpressaoRomaneios& impressao, const SaidaResumo& saida) {
  aplicaImpressao(impressao);
  CalculaEstoqueEmbarque(periodoEstoque());
  // The summary covers every load of clausula_in, even a single one, whereas ImprimeRomaneio needs
  // at least two.
  ImprimeResumoExpedicao(clausula_in, saida);
}

void TF_Rel_Expedicao::ImprimeRomaneiosMatricial(const ImpressaoRomaneios& impressao) {
  aplicaImpressao(impressao);
  // Unlike SpeedButton1Click, this does not write the destination to the status line.
  ImprimeMatricial();
}

// The window's choices and the selection collection, taken from `impressao`.
void TF_Rel_Expedicao::aplicaImpressao(const ImpressaoRomaneios& impressao) {
  // Reloaded so the combo is filled even when FormShow never ran.
  carregaEmpresas();
  defineEmpresa(db::Variant::fromDouble(impressao.empresa));
  if (combo_empresas->currentIndex() < 0)
    throw std::runtime_error(
        QStringLiteral("A empresa %1 não está entre as empresas do usuário.").arg(impressao.empresa).toStdString());
  AdrockDateTimeEdit1->setDate(paraQDate(impressao.dataInicial));
  AdrockDateTimeEdit2->setDate(paraQDate(impressao.dataFinal));
  cbxResumoLinha->setChecked(impressao.resumoLinha);
  chkOrdenarResumo->setChecked(impressao.ordenarResumo);
  chkPreferenciasLinha->setChecked(impressao.preferenciasLinha);
  CHK_ImprimirPorPedido->setChecked(impressao.obsPedido);
  // These stay set until the next aplicaImpressao replaces them; avisa and ImprimeMatricial read
  // them on every later run of this window.
  progresso_ = impressao.progresso;
  aviso_ = impressao.aviso;
  // Only what the window would offer: loads of the company, in the user's regions.
  for (const double romaneio : impressao.romaneios)
    if (!RomaneioDoUsuario(romaneio, impressao.empresa))
      throw std::runtime_error(QStringLiteral("O romaneio %1 não está entre os romaneios da empresa %2 do usuário.")
                                   .arg(romaneio, 0, 'f', 0)
                                   .arg(impressao.empresa, 0, 'f', 0)
                                   .toStdString());
  // The key list is cleared only after every load has passed, then refilled; the joined list
  // returned becomes clausula_in.
  LimpaClausulaIn(kChaveRomaneios);
  clausula_in = InsereRomaneios(impressao.romaneios);
}

// Everything after the selection collection; `saida` shows or writes the sheet. The
// loads that give the sheet no row are named first; the summary sums the sheet's loads.
void TF_Rel_Expedicao::ImprimeRomaneio(const SaidaRelatorio& saida, const SaidaResumo& saidaResumo) {
  // Options are copied from the controls before the sheet's statement is opened with them.
  ppRpt_Romaneio_Carregamento.opcoes = opcoesImpressao();
  AbreRelatorioRomaneio(ppRpt_Romaneio_Carregamento, TextoSQL, periodoEstoque(), dialogs());
  // comLinhas is the part of clausula_in that has rows in the opened sheet. The notice names the
  // other loads, and the summary uses only comLinhas.
  const QString comLinhas = RomaneiosComLinhas(clausula_in, ppRpt_Romaneio_Carregamento.Q_Relatorio);
  avisa(AvisoRomaneiosAusentes(clausula_in, comLinhas));
  saida(ppRpt_Romaneio_Carregamento);
  // A comma means more than one load. For example, "57,49" gets a summary while "57" does not, and
  // there is none without saidaResumo.
  if (saidaResumo && clausula_in.contains(QLatin1Char(','))) ImprimeResumoExpedicao(comLinhas, saidaResumo);
}

// The summary report lives for this step only; it is freed and the preview windows it
// may have left are closed whatever happens. A division by a zero net weight is told
// as the product and load that cause it.
void TF_Rel_Expedicao::ImprimeResumoExpedicao(const QString& romaneios, const SaidaResumo& saida) {
  // The guard runs on normal return and when an exception leaves, closing the preview windows.
  const auto fechaVisualizacoes = qScopeGuard([this] { QRDestroi(); });
  try {
    TF_Relatorio_Resumo_Expedicao resumo(romaneios);
    // Both product queries are opened before the totals are positioned, because
    // PosicionaTotaisProduto reads whether Q_ProdutoPeca is empty.
    resumo.AbreComFiltro(resumo.Q_ProdutoCaixa);
    resumo.AbreComFiltro(resumo.Q_ProdutoPeca);
    resumo.PosicionaTotaisProduto();
    // With the box cleared, the line queries are never opened, and their grand total adds 0
    // through acumulado.
    if (cbxResumoLinha->isChecked()) {
      resumo.AbreComFiltro(resumo.Q_LinhaCaixa);
      resumo.AbreComFiltro(resumo.Q_LinhaPeca);
      resumo.PosicionaTotaisLinha();
    }
    saida(resumo);
  } catch (const db::DatabaseError& erro) {
    // ORA-01476 is Oracle's divisor-is-zero error. VerificaPesoLiquidoZerado throws its own
    // message when it finds a product; otherwise the original error is rethrown.
    if (erro.message().contains(QLatin1String("ORA-01476"))) VerificaPesoLiquidoZerado(romaneios);
    throw;
  }
}

// A notice before the sheet: the batch run's own channel, or a box.
void TF_Rel_Expedicao::avisa(const QString& texto) {
  // An empty notice, meaning no absent loads, shows nothing.
  if (texto.isEmpty()) return;
  if (aviso_)
    aviso_(texto);
  else
    dialogs().showMessage({ui::MessageKind::Information, QString(), texto});
}

PeriodoEstoque TF_Rel_Expedicao::periodoEstoque() const {
  return {combo_empresas->currentData().toDouble(), paraDia(*AdrockDateTimeEdit1), paraDia(*AdrockDateTimeEdit2)};
}

OpcoesRomaneio TF_Rel_Expedicao::opcoesImpressao() const {
  OpcoesRomaneio opcoes;
  // The sheet receives texts as displayed: the company's name and the dates as the edits show
  // them.
  opcoes.empresa = combo_empresas->currentText();
  opcoes.dataInicial = AdrockDateTimeEdit1->text();
  opcoes.dataFinal = AdrockDateTimeEdit2->text();
  opcoes.naoExpedidos = CheckBox1->isChecked();
  opcoes.expedidos = CheckBox2->isChecked();
  opcoes.resumoLinha = cbxResumoLinha->isChecked();
  opcoes.ordenarResumo = chkOrdenarResumo->isChecked();
  opcoes.preferenciasLinha = chkPreferenciasLinha->isChecked();
  opcoes.obsPedido = CHK_ImprimirPorPedido->isChecked();
  return opcoes;
}

// The status line says which queue or file received the job.
void TF_Rel_Expedicao::SpeedButton1Click() {
  L_Status->clear();
  VerificaSelecao();
  ColetaRomaneiosSelecionados();
  // Forgotten first, so the status line describes this run's delivery and not an earlier one.
  RDprint1.forgetDelivery();
  ImprimeMatricial();
  L_Status->setText(dotmatrix::describe(RDprint1.lastDelivery()));
}

// Everything after the selection collection of the dot-matrix run.
void TF_Rel_Expedicao::ImprimeMatricial() {
  ImpressaoMatricial impressao;
  impressao.empresa = combo_empresas->currentText();
  // clausula_in is split back into numbers; empty pieces are skipped, so an empty list gives no
  // loads.
  for (const QString& romaneio : clausula_in.split(QLatin1Char(','), Qt::SkipEmptyParts))
    impressao.romaneios.push_back(romaneio.toDouble());
  impressao.ordenarResumo = chkOrdenarResumo->isChecked();
  impressao.progresso = progresso_;
  // Notices go through avisa, so a batch run's channel is used when set and a box otherwise.
  impressao.aviso = [this](const QString& texto) { avisa(texto); };
  RDprint1.setDialogs(&dialogs());
  ImprimeRomaneioMatricial(RDprint1, ppRpt_Romaneio_Carregamento.Q_Relatorio, TextoSQL, impressao);
}

// The key-list rows of key 0 are gone even when the run is refused.
void TF_Rel_Expedicao::VerificaSelecao() {
  clausula_in.clear();
  LimpaClausulaIn(kChaveRomaneios);
  // With a selection the run goes on, and clausula_in stays empty until
  // ColetaRomaneiosSelecionados fills it.
  if (DBGrid1->selectionModel()->hasSelection()) return;
  dialogs().showMessage(
      {ui::MessageKind::Information, QString(), QStringLiteral("ATENÇÃO: É necessário selecionar o(s) romaneio(s) !")});
  DBGrid1->setFocus();
  // Ends the run without a further message, so the caller's following steps do not run.
  ui::abortSilently();
}

void TF_Rel_Expedicao::ColetaRomaneiosSelecionados() {
  clausula_in = ColetaRomaneios(Q_Romaneio, linhasSelecionadas());
}

std::vector<bool> TF_Rel_Expedicao::linhasSelecionadas() const {
  // One flag per model row, true where the row is selected, handed to ColetaRomaneios together
  // with Q_Romaneio.
  std::vector<bool> marcadas(static_cast<std::size_t>(DS_Romaneio->rowCount()), false);
  for (const QModelIndex& row : DBGrid1->selectionModel()->selectedRows())
    marcadas[static_cast<std::size_t>(row.row())] = true;
  return marcadas;
}

void TF_Rel_Expedicao::QRDestroi() { report::PreviewWindow::closeAll(); }

}  // namespace norda::module
