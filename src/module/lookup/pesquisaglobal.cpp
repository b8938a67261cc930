#include "module/lookup/pesquisaglobal.h"

#include <QAction>
#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShowEvent>

#include "module/lookup/clausulas.h"
#include "module/lookup/consultaapoio.h"
#include "module/lookup/cursorespera.h"
#include "module/lookup/predicado.h"
#include "platform/ui/silentabort.h"

namespace norda::module {
namespace {

QRadioButton* novoModo(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
  auto* radio = new QRadioButton(caption, parent);
  radio->setObjectName(QString::fromLatin1(name));
  radio->setToolTip(hint);
  return radio;
}

}  // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(ui::ModuleApplication& application, QWidget* parent)
    : TF_PesquisaBase(application, {QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"), QString()}, parent),
      Label1(new QLabel(QStringLiteral("Modo de Pesquisa:"), Panel1)),
      RadioButton1(novoModo(Panel1, "RadioButton1", QStringLiteral("Conteúdo"),
                            QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"))),
      RadioButton2(novoModo(Panel1, "RadioButton2", QStringLiteral("Iniciado por"),
                            QStringLiteral("Considera o início do campo para executar a pesquisa"))),
      RadioButton3(novoModo(Panel1, "RadioButton3", QStringLiteral("Finalizado por"),
                            QStringLiteral("Considera o final do campo para executar a pesquisa"))),
      DBGrid1(new GradeConsulta(Query, this)) {
  setObjectName(QStringLiteral("F_PesquisaGlobal"));
  RadioButton1->setChecked(true);
  painel->addWidget(Word_Search, 1);
  painelOpcoes->addWidget(Label1);
  painelOpcoes->addWidget(RadioButton1);
  painelOpcoes->addWidget(RadioButton2);
  painelOpcoes->addWidget(RadioButton3);
  painelOpcoes->addStretch(1);
  poeGrade(*DBGrid1);
  menus.carry(*Panel1, *PopupMenu2);
  connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
          guarded([this](int coluna) { OrdenaGrade(coluna); }));
}

void TF_PesquisaGlobal::showEvent(QShowEvent* event) {
  TF_PesquisaBase::showEvent(event);
  if (!event->spontaneous()) application().guard([this] { FormShow(); });
}

void TF_PesquisaGlobal::FormShow() {
  Pesquisar1->setEnabled(WordSearch);
  Word_Search->clear();
  Panel1->setVisible(WordSearch);
  if (WordSearch) {
    Word_Search->setFocus();
    defineParametro();
  } else {
    DBGrid1->setFocus();
  }
  reabre();
}

db::Variant TF_PesquisaGlobal::Open() {
  FechaAoSair fecha(Query);
  if (showModal() != QDialog::Accepted) return db::Variant::null();
  DBGrid1->posicionaConsulta();
  const db::Variant escolhido = Query.field(ResultField - 1).value();
  Results.clear();
  for (int i = 0; i < Query.fieldCount(); ++i) Results.push_back(Query.field(i).value());
  return escolhido;
}

db::Variant TF_PesquisaGlobal::GetResults(int index) const {
  return index >= 1 && index <= static_cast<int>(Results.size()) ? Results[static_cast<size_t>(index - 1)]
                                                                 : db::Variant::null();
}

// The pattern of the typed word, in capitals and trimmed, for the chosen match mode.
// The word is data: its % and _ are escaped, and the caller's "LIKE :WordSearch"
// tests get the escape clause, so they match themselves as in the other lookups.
void TF_PesquisaGlobal::defineParametro() {
  static const QRegularExpression semEscape(QStringLiteral("(LIKE\\s+:WordSearch\\b)(?!\\s*ESCAPE\\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
  const QString texto = Query.sql().join(QLatin1Char('\n'));
  if (texto.contains(semEscape)) Query.setSql({QString(texto).replace(semEscape, QStringLiteral("\\1") + kEscape)});
  const QString w = escapaCuringas(Word_Search->text().toUpper().trimmed());
  QString padrao = QLatin1Char('%') + w + QLatin1Char('%');
  if (RadioButton2->isChecked()) padrao = w + QLatin1Char('%');
  if (RadioButton3->isChecked()) padrao = QLatin1Char('%') + w;
  Query.paramByName(QStringLiteral("WordSearch")).setAsString(padrao);
}

void TF_PesquisaGlobal::reabre() {
  Query.close();
  DBGrid1->mostra();  // an empty grid while the statement runs, or when it fails
  Query.open();
  DBGrid1->mostra();
}

void TF_PesquisaGlobal::B_PesquisaClick() {
  defineParametro();
  reabre();
}

// The statement is rewritten with the column's ORDER BY; the parameter values stay,
// since the query keeps them for the names its new text still uses. A statement the
// database refuses is put back and the click ends silently.
void TF_PesquisaGlobal::OrdenaGrade(int coluna) {
  CursorEspera espera;
  if (!Query.active() || coluna < 0 || coluna >= Query.fieldCount()) return;
  const QStringList T = Query.sql();
  Query.setSql({ordenaGrade(T.join(QLatin1Char('\n')), Query.field(coluna).name())});
  try {
    reabre();
  } catch (const std::exception&) {
    dialogs().showMessage({ui::MessageKind::Error, QString(), QStringLiteral("Erro no filtro!")});
    Query.setSql(T);
    reabre();
    ui::abortSilently();
  }
}

}  // namespace norda::module
