#include "module/lookup/camposbusca.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QRadioButton>
#include <stdexcept>

namespace norda::module {
namespace {

const QStringList kComparacoesSimples{QStringLiteral("="), QStringLiteral("<"),  QStringLiteral("<="),
                                      QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};

QComboBox* novaLista(QWidget& parent, const char* name) {
  auto* combo = new QComboBox(&parent);
  combo->setObjectName(QString::fromLatin1(name));
  combo->setEditable(false);  // a drop-down list: only its items can be chosen
  return combo;
}

QRadioButton* novaCaixa(QWidget& parent, const char* name, const QString& caption) {
  auto* radio = new QRadioButton(caption, &parent);
  radio->setObjectName(QString::fromLatin1(name));
  return radio;
}

}  // namespace

QStringList comparacoesPesquisaGlobal2() {
  return QStringList{QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado")} +
         kComparacoesSimples;
}

QStringList comparacoesPesquisaGlobal5() {
  return QStringList{QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo")} +
         kComparacoesSimples;
}

CamposBusca::CamposBusca(QWidget& panel, const QStringList& comparacoes)
    : ComboBox1(novaLista(panel, "ComboBox1")),
      ComboBox2(novaLista(panel, "ComboBox2")),
      RadioMaiuscula(novaCaixa(panel, "RadioMaiuscula", QStringLiteral("&Maiúsculas"))),
      RadioMinuscula(novaCaixa(panel, "RadioMinuscula", QStringLiteral("Mi&núsculas"))),
      RadioIdentico(novaCaixa(panel, "RadioIdentico", QStringLiteral("&Idêntico"))) {
  ComboBox2->addItems(comparacoes);
  RadioMaiuscula->setChecked(true);
}

void CamposBusca::dispoe(QBoxLayout& linha, QBoxLayout& opcoes, QWidget& word) {
  ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  linha.addWidget(ComboBox1);
  linha.addWidget(ComboBox2);
  linha.addWidget(&word, 1);
  opcoes.addWidget(RadioMaiuscula);
  opcoes.addWidget(RadioMinuscula);
  opcoes.addWidget(RadioIdentico);
  opcoes.addStretch(1);
}

void CamposBusca::preencheColunas(const QStringList& nomes) {
  ComboBox1->clear();
  ComboBox1->addItems(nomes);
}

void CamposBusca::seleciona(int coluna, int comparacao) {
  ComboBox1->setCurrentIndex(coluna - 1);
  ComboBox2->setCurrentIndex(comparacao - 1);
}

CaixaLetras CamposBusca::caixa() const {
  if (RadioMinuscula->isChecked()) return CaixaLetras::Minusculas;
  if (RadioIdentico->isChecked()) return CaixaLetras::Identico;
  return CaixaLetras::Maiusculas;
}

CondicaoPesquisa CamposBusca::condicao(const QStringList& colunas, const QString& palavra) const {
  const QString coluna = ComboBox1->currentText();
  if (!colunas.contains(coluna))
    throw std::invalid_argument("Coluna de pesquisa desconhecida: " + coluna.toStdString());
  return condicaoPesquisa(coluna, caixa(), ComboBox2->currentText(), palavra);
}

}  // namespace norda::module
