/*
 * Multi-purpose lookup driven by parametrosPesquisa. Open prepares the grid, the active-state
 * filter and the selection buttons, then runs the first search before showing anything. A single
 * row found is accepted without showing the dialog. Each search rebuilds the statement from the
 * caller's SQL, adds the word condition and, when an active column exists, the Ativos/Inativos
 * filter. The result is read from the current row or from the rows marked in the GradeSelecao
 * model. LimpaParametros and closing the query after every Open leave the dialog ready for the
 * next caller.
 */
#include "module/lookup/pesquisaglobal5report.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>

#include "module/lookup/clausulas.h"
#include "module/lookup/consultaapoio.h"
#include "module/lookup/cursorespera.h"
#include "module/lookup/gradeselecao.h"
#include "platform/ui/silentabort.h"

namespace norda::module {
namespace {

const QColor kSelecionada(10, 36, 106);  // the current row: white letters on dark blue
// Name of a selection column: in multiple selection a statement column of this name stays in the
// grid but is left out of the search column list.
const QString kSel = QStringLiteral("SEL");
// Marks are compared and stored as the texts "1" and "0".
const db::Variant kMarcada = db::Variant::fromString(QStringLiteral("1"));
const db::Variant kDesmarcada = db::Variant::fromString(QStringLiteral("0"));

QToolButton* novoBotao(QWidget& parent, const char* name, const QString& hint) {
  auto* button = new QToolButton(&parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(hint);
  button->setToolTip(hint);
  // A click on these buttons does not take the focus from the grid or the word field.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QCheckBox* novaSituacao(QWidget& parent, const char* name, const QString& caption) {
  auto* box = new QCheckBox(caption, &parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(ui::ModuleApplication& application, QWidget* parent)
    : TF_PesquisaBase(
          application,
          {QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"), QStringLiteral("Localiza um registro")}, parent),
      CamposBusca(*Panel1, comparacoesPesquisaGlobal5()),
      cxGrid1(new QTableView(this)),
      DataSource1(new GradeSelecao(Query, cxGrid1)),
      pnlAtivo(new QFrame(Panel1)),
      chkAtivos(novaSituacao(*pnlAtivo, "chkAtivos", QStringLiteral("Ativos"))),
      chkInativos(novaSituacao(*pnlAtivo, "chkInativos", QStringLiteral("Inativos"))),
      pnlMultiplasSelecao(new QFrame(this)),
      b_SelecionarTodos(novoBotao(*pnlMultiplasSelecao, "b_SelecionarTodos", QStringLiteral("Selecionar Todos"))),
      b_DesmarcarTodos(novoBotao(*pnlMultiplasSelecao, "b_DesmarcarTodos", QStringLiteral("Desmarcar Todos"))),
      b_InverterSelecao(novoBotao(*pnlMultiplasSelecao, "b_InverterSelecao", QStringLiteral("Inverter Seleção"))) {
  setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
  // Stays disabled until a word is typed (see the textChanged connection below).
  B_Localiza->setEnabled(false);
  chkAtivos->setChecked(true);
  pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
  auto* situacoes = new QHBoxLayout(pnlAtivo);
  situacoes->setContentsMargins(0, 0, 0, 0);
  situacoes->addWidget(chkAtivos);
  situacoes->addWidget(chkInativos);
  dispoe(*painel, *painelOpcoes, *Word_Search);
  // The Ativos/Inativos boxes join the second row after the search options laid out by dispoe.
  painelOpcoes->addWidget(pnlAtivo);

  cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
  cxGrid1->setModel(DataSource1);
  cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);  // the check box toggles without an editor
  cxGrid1->verticalHeader()->hide();
  cxGrid1->verticalHeader()->setDefaultSectionSize(20);
  // The active-state column is bound for filtering but never shown.
  cxGrid1->setColumnHidden(GradeSelecao::grdAtivo, true);
  QPalette cores = cxGrid1->palette();
  // The same highlight in both groups keeps the current row visible when the grid loses focus.
  for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive}) {
    cores.setColor(grupo, QPalette::Highlight, kSelecionada);
    cores.setColor(grupo, QPalette::HighlightedText, Qt::white);
  }
  cxGrid1->setPalette(cores);
  poeGrade(*cxGrid1);
  // The form's PopupMenu1 makes F3 and Esc work outside the grid, and the word field's PopupMenu2
  // makes Enter there search; the nearest carrier wins.
  menus.carry(*this, *PopupMenu1);
  menus.carry(*Word_Search, *PopupMenu2);

  pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
  auto* botoes = new QHBoxLayout(pnlMultiplasSelecao);
  botoes->addWidget(b_SelecionarTodos);
  botoes->addWidget(b_DesmarcarTodos);
  botoes->addWidget(b_InverterSelecao);
  botoes->addStretch();
  // The multiple-selection buttons go below the grid.
  qobject_cast<QBoxLayout*>(layout())->addWidget(pnlMultiplasSelecao);

  connect(Word_Search, &QLineEdit::textChanged, this,
          guarded([this](const QString& texto) { B_Localiza->setEnabled(!texto.isEmpty()); }));
  // Ticking or unticking either box re-runs the search at once, which can also accept a single
  // found row.
  for (QCheckBox* situacao : {chkAtivos, chkInativos})
    connect(situacao, &QCheckBox::clicked, this, guarded([this] { B_LocalizaClick(); }));
  connect(b_SelecionarTodos, &QToolButton::clicked, this, guarded([this] { b_SelecionarTodosClick(); }));
  connect(b_DesmarcarTodos, &QToolButton::clicked, this, guarded([this] { b_DesmarcarTodosClick(); }));
  connect(b_InverterSelecao, &QToolButton::clicked, this, guarded([this] { b_InverterSelecaoClick(); }));
  // Starts from the default parameters, the same state each Open leaves behind.
  LimpaParametros();
}

QString TF_PesquisaGlobal5Report::Predicado(const QString& operador, const QString& valor) const {
  return module::Predicado(operador, valor);
}

// ---- Open ----------------------------------------------------------------------

std::optional<QStringList> TF_PesquisaGlobal5Report::Open() {
  // Stays empty when the user cancels or an exception ends Open.
  std::optional<QStringList> lista;
  try {
    preparaGrade();
    // The first search, as the dialog shows; a single row found is accepted at once.
    setResult(QDialog::Rejected);
    // The situation boxes are reset on every Open to show active rows only.
    chkAtivos->setChecked(true);
    chkInativos->setChecked(false);
    application().guard([this] { B_LocalizaClick(); });
    // When the first search already accepted, showModal is skipped and the single row is used.
    const int resultado = result() == QDialog::Accepted ? int(QDialog::Accepted) : showModal();
    if (resultado == QDialog::Accepted) lista = escolhidos();
  } catch (const std::exception&) {
    // An error of Open itself (a statement the database refuses) is not passed on.
  }
  // Runs on success, cancel and failure alike, so the next caller finds default parameters and an
  // empty grid.
  LimpaParametros();
  Query.close();
  DataSource1->refresh();
  return lista;
}

// Open's steps up to the column list: the selection parts, the active filter, the
// statement and the binding of the grid's columns to the statement's.
void TF_PesquisaGlobal5Report::preparaGrade() {
  const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
  pnlMultiplasSelecao->setVisible(multipla);
  // The mark column is shown only in multiple selection.
  cxGrid1->setColumnHidden(GradeSelecao::grdColunSelecionado, !multipla);
  // Without a named active column, any occurrence of ATIVO in the statement (any case) selects a
  // column named ATIVO. "SELECT NOME, ativo FROM X" sets nomeCampoAtivo to "ATIVO". The change
  // lasts until LimpaParametros.
  if (parametrosPesquisa.nomeCampoAtivo.isEmpty() && parametrosPesquisa.Sql.toUpper().contains(QStringLiteral("ATIVO")))
    parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ATIVO");
  const QString& ativo = parametrosPesquisa.nomeCampoAtivo;
  // pnlAtivo's own visibility is what B_LocalizaClick later reads to decide whether to filter.
  pnlAtivo->setVisible(!ativo.isEmpty());
  DataSource1->setMostraInativos(!ativo.isEmpty());
  // All earlier column bindings are dropped, then the active column is bound; with no active
  // column an empty name is bound.
  DataSource1->desligaTodas();
  DataSource1->liga(GradeSelecao::grdAtivo, ativo);

  // Opens the caller's statement without filters so its field names are known.
  MontaConsulta();
  mostraBotaoPesquisa(true);
  Panel1->setVisible(true);
  Pesquisar1->setEnabled(true);

  colunas_.clear();
  for (int i = 0; i < Query.fieldCount(); ++i) colunas_ << Query.field(i).name();
  QStringList nomes;
  bool temAtivo = false;
  bool temSel = false;
  for (int i = 0; i < colunas_.size(); ++i) {
    const QString& nome = colunas_[i];
    if (!ativo.isEmpty() && nome.toUpper() == ativo.toUpper()) temAtivo = true;
    if (multipla && nome.toUpper() == kSel) temSel = true;
    // In multiple selection, statement column i binds to grid column i; otherwise it binds to i +
    // 1. Columns that would reach grdAtivo or beyond are not bound.
    const int coluna = multipla ? i : i + 1;
    if (coluna < GradeSelecao::grdAtivo) DataSource1->liga(coluna, nome);
    nomes << nome;
  }
  if (temAtivo) nomes.removeIf([&](const QString& n) { return n.toUpper() == ativo.toUpper(); });
  // m counts the grid columns in use. With single selection and statement columns NOME, CIDADE,
  // ATIVO (ATIVO active), nomes has 2 entries and m is 3. Grid columns 1 and 2 stay visible, and
  // column 3, bound to ATIVO, is hidden.
  const int m = nomes.size() + (multipla ? 0 : 1);
  for (int coluna = 1; coluna < GradeSelecao::grdAtivo; ++coluna) cxGrid1->setColumnHidden(coluna, coluna >= m);
  // More than three columns are sized to their contents, fewer share the width; the mark column is
  // always sized to contents.
  cxGrid1->horizontalHeader()->setSectionResizeMode(nomes.size() > 3 ? QHeaderView::ResizeToContents
                                                                     : QHeaderView::Stretch);
  cxGrid1->horizontalHeader()->setSectionResizeMode(GradeSelecao::grdColunSelecionado, QHeaderView::ResizeToContents);
  // SEL is removed only after m is computed, so it stays in the grid and leaves only the search
  // column list.
  if (temSel) nomes.removeIf([](const QString& n) { return n.toUpper() == kSel; });
  preencheColunas(nomes);
  seleciona(static_cast<int>(parametrosPesquisa.DefaultField.toInt()),
            static_cast<int>(parametrosPesquisa.DefaultOperator.toInt()));
  DataSource1->refresh();
}

void TF_PesquisaGlobal5Report::MontaConsulta() {
  // The caller's statement becomes subquery T between the marker lines that the clause helpers
  // rewrite.
  reabre(consultaComMarcadores(QStringLiteral("SELECT T.*  FROM ("), parametrosPesquisa.Sql, QStringLiteral(") T ")));
}

void TF_PesquisaGlobal5Report::reabre(const QStringList& linhas) {
  Query.close();
  DataSource1->refresh();
  Query.setSql(linhas);
  Query.open();
  DataSource1->refresh();
  // The first row is made current after each open, so accepting without a click uses row 0.
  if (DataSource1->rowCount() > 0) cxGrid1->selectRow(0);
}

void TF_PesquisaGlobal5Report::showEvent(QShowEvent* event) {
  TF_PesquisaBase::showEvent(event);
  if (event->spontaneous()) return;
  // Every programmatic show puts the focus and a selection in the word field, ready for typing
  // over.
  Word_Search->setFocus();
  Word_Search->selectAll();
}

// The values of the accepted rows, as texts: the marked rows (or the only row) in
// multiple selection, the current row in single selection.
QStringList TF_PesquisaGlobal5Report::escolhidos() {
  const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
  const int resultField = static_cast<int>(parametrosPesquisa.ResultField.toInt());
  // Multiple selection reads field ResultField itself, single selection field ResultField − 1:
  // with ResultField 1 that is field 1 or field 0 respectively.
  const int coluna = multipla ? resultField : resultField - 1;
  QStringList lista;
  if (!multipla) {
    // Moves the query to the grid's current row, or to row 0 when the grid has none, before
    // reading.
    posicionaNaLinha(Query, cxGrid1->currentIndex().isValid() ? cxGrid1->currentIndex().row() : 0);
    lista << Query.field(coluna).asString();
    return lista;
  }
  // A lone row is returned whether or not it was marked.
  const bool unica = Query.recordCount() == 1;
  int row = 0;
  // row advances with the query's position so each record is paired with the mark of the same grid
  // row.
  for (Query.first(); !Query.eof(); Query.next(), ++row)
    if (unica || GradeSelecao::marcada(DataSource1->marca(row))) lista << Query.field(coluna).asString();
  return lista;
}

// ---- Search ----------------------------------------------------------------------

void TF_PesquisaGlobal5Report::B_LocalizaClick() {
  // isHidden reads the panel's own flag, so the test also holds during Open's first search, before
  // the dialog is shown.
  const bool filtraAtivos = !pnlAtivo->isHidden();
  // With neither situation ticked the user is told and the search ends without querying.
  if (filtraAtivos && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
    dialogs().showMessage({ui::MessageKind::Information, QString(),
                           QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !")});
    ui::abortSilently();
  }
  CursorEspera espera;
  // Rebuilds from the caller's SQL each time, so earlier WHERE lines and situation filters are not
  // carried over.
  MontaConsulta();
  const CondicaoPesquisa condicao = this->condicao(colunas_, Word_Search->text());
  QStringList linhas = Query.sql();
  insereWhere(linhas, condicao.texto);
  if (filtraAtivos) {
    const QString& ativo = parametrosPesquisa.nomeCampoAtivo;
    // Exactly one box ticked adds a filter: Ativos alone gives " AND ATIVO = 1 ", Inativos alone
    // gives " AND ATIVO = 0 "; both ticked add an empty line and keep all rows.
    if (chkAtivos->isChecked() != chkInativos->isChecked())
      linhas << QStringLiteral(" AND %1 = %2 ")
                    .arg(ativo, chkAtivos->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    else
      linhas << QString();
  }
  Query.close();
  Query.setSql(linhas);
  Query.paramByName(kParametroPesquisa).setAsString(condicao.valor);
  reabre(linhas);
  // A search yielding exactly one row accepts it immediately, also when it runs from Open or from
  // a situation box.
  if (Query.recordCount() == 1) B_OKClick();
}

// ---- Marks ----------------------------------------------------------------------

template <typename NovaMarca>
void TF_PesquisaGlobal5Report::marcaTodas(NovaMarca novaMarca) {
  // The current cell is restored after the marks change so the user's position is kept.
  const QModelIndex atual = cxGrid1->currentIndex();
  for (int row = 0; row < DataSource1->rowCount(); ++row)
    DataSource1->defineMarca(row, novaMarca(DataSource1->marca(row)));
  cxGrid1->setCurrentIndex(atual);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick() {
  marcaTodas([](const db::Variant&) { return kMarcada; });
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick() {
  marcaTodas([](const db::Variant&) { return kDesmarcada; });
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick() {
  // Only a mark of "0" becomes marked; every other value, "1" included, becomes unmarked.
  marcaTodas([](const db::Variant& marca) { return marca.toText() == QStringLiteral("0") ? kMarcada : kDesmarcada; });
}

void TF_PesquisaGlobal5Report::DBGrid1DblClick() {
  // In multiple selection the double-clicked row (row 0 when none is current) is marked before
  // accepting, so it is returned even if it was not marked; single selection just accepts.
  if (DataSource1->rowCount() > 0 && parametrosPesquisa.utilizaMultiplasSelecao) {
    const QModelIndex atual = cxGrid1->currentIndex();
    DataSource1->defineMarca(atual.isValid() ? atual.row() : 0, kMarcada);
  }
  B_OKClick();
}

}  // namespace norda::module
