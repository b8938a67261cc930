#include "module/mirror/formularionota.h"

#include <algorithm>
#include <map>

#include "module/data/dbroutines.h"
#include "module/mirror/valoresnota.h"
#include "module/text/textroutines.h"

namespace norda::module {

namespace {

constexpr int kColunaCorpo = 9;
constexpr int kTamanhoPedaco = 140;  // the body's line; three pieces at most
constexpr int kMaximoPautas = 12;    // three columns of four entries

int PrimeiraLinha(const std::vector<CampoFixo>& campos) {
  return std::min_element(campos.begin(), campos.end(),
                          [](const CampoFixo& a, const CampoFixo& b) { return a.linha < b.linha; })
      ->linha;
}

// What one invoice prints, step after step down the page. Linha and LinhasCorpo are
// the run's, so ImprimeLinhasTexto moves them too.
class NotaFormulario {
 public:
  NotaFormulario(ImpressaoEspelho& impressao, const FormularioNota& formulario)
      : impressao_(impressao), formulario_(formulario), linha_(impressao.Linha), linhasCorpo_(impressao.LinhasCorpo) {}

  void Imprime() {
    ImprimeCampos(formulario_.cabecalho);
    Itens();
    Descontos();
    Observacoes();
    if (formulario_.imprimeClausulaFrete) EspacoEClausulaFrete();
    impressao_.AvisaCorpoSobreBlocos(PrimeiraLinha(formulario_.totaisETransporte));
    impressao_.AbreParametrosEFrete();
    ImprimeCampos(formulario_.totaisETransporte);
    const bool dePedido = Texto(Nota(), "ORIGEM") == QLatin1String("A");
    if (!Texto(Nota(), "UF_CLIENTE").isEmpty() && dePedido) {
      if (Valor(Janela().Q_Parametros, "PERCENTUAL_BASE") == 0) ResumoIcms();
      PrecosPauta();
    }
    if (dePedido) ImprimeCampos(formulario_.pedido);
  }

 private:
  void ImprimeCampos(const std::vector<CampoFixo>& campos) {
    for (const CampoFixo& campo : campos) {
      const QString texto = campo.texto(Janela());
      if (texto.isNull()) continue;
      if (campo.fonte)
        Rdprint().ImpF(campo.linha, campo.coluna, texto, campo.fonte);
      else
        Rdprint().Imp(campo.linha, campo.coluna, texto);
    }
  }

  void Itens() {
    impressao_.AbreItensNota();
    linha_ = formulario_.primeiraLinhaItens;
    linhasCorpo_ = 0;
    db::Query& itens = Janela().Q_Item_Nota;
    for (; !itens.eof(); itens.next()) {
      if (formulario_.imprimeLinhasDeTexto && Coluna(itens, "codigo_produto").isNull())
        LinhaDeTexto(itens);
      else
        LinhaDeProduto();
      ++linha_;
      ++linhasCorpo_;
    }
  }

  // A text row (the Suframa discount row among them); its value stands on the row of
  // the text's last line.
  void LinhaDeTexto(db::Query& item) {
    if (Coluna(item, "observacoes_corpo").isNull()) return;
    impressao_.ImprimeLinhasTexto(Texto(item, "observacoes_corpo"), kColunaCorpo);
    const double suframa = Valor(item, "DESCONTO_SUFRAMA");
    if (suframa != 0) Rdprint().Imp(linha_, 140, AlinhaDireita(Mascara(kMascaraMoeda, suframa), 10));
  }

  void LinhaDeProduto() {
    for (const ColunaItem& coluna : formulario_.colunasItem) {
      const QString texto = coluna.texto(Janela());
      if (!texto.isNull()) Rdprint().Imp(linha_, coluna.coluna, texto);
    }
  }

  // The percentages apply to the products' total that the items query carries on
  // every row (read on its last row).
  void Descontos() {
    const double totalProdutos = Valor(Janela().Q_Item_Nota, "TOTAL_PRODUTOS");
    for (const char* coluna : {"DESCONTO_PROMOCIONAL", "DESCONTO_CONCEDIDO"}) {
      const double percentual = Valor(Nota(), coluna);
      if (percentual <= 0) continue;
      ++linha_;
      ++linhasCorpo_;
      Rdprint().Imp(linha_, kColunaCorpo,
                    QStringLiteral("DESCONTO (") + Mascara("##0.00", percentual) + QStringLiteral("%) :"));
      Rdprint().Imp(linha_, 135, PreencheEsquerda(Mascara(kMascaraMoeda, totalProdutos * percentual / 100), 10));
    }
    ++linha_;
  }

  // The invoice's own remarks, then one remark per tax group, each cut into pieces of
  // the body's line; text past the third piece is not printed.
  void Observacoes() {
    impressao_.AbreObservacoes();
    if (!Coluna(Nota(), "OBSERVACOES_CORPO").isNull()) {
      const QString texto = Texto(Nota(), "OBSERVACOES_CORPO");
      for (int inicio = 0; inicio < 3 * kTamanhoPedaco; inicio += kTamanhoPedaco) {
        const QString pedaco = texto.mid(inicio, kTamanhoPedaco);
        if (pedaco.isEmpty()) continue;
        impressao_.ImprimeLinhasTexto(pedaco, formulario_.colunaObservacoesNota);
        ++linha_;
        ++linhasCorpo_;
      }
    }
    db::Query& observacoes = Janela().Q_Observacao;
    for (observacoes.first(); !observacoes.eof(); observacoes.next()) {
      const QString texto = JuntaLinhas(Texto(observacoes, "observacao"));
      for (int inicio = 0; inicio < 3 * kTamanhoPedaco; inicio += kTamanhoPedaco) {
        const QString pedaco = texto.mid(inicio, kTamanhoPedaco);
        if (pedaco.isEmpty()) continue;
        Rdprint().Imp(linha_, kColunaCorpo, pedaco);
        ++linha_;
        ++linhasCorpo_;
      }
    }
  }

  void EspacoEClausulaFrete() {
    if (linhasCorpo_ < 19) ++linha_;
    const double frete = Valor(Nota(), "FRETE");
    if (frete <= 0) return;
    ++linhasCorpo_;
    Rdprint().Imp(linha_, kColunaCorpo,
                  QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ") +
                      Mascara("#,###,##0.00", frete));
  }

  // One line per operation nature on the right half, under its heading.
  void ResumoIcms() {
    Rdprint().Imp(formulario_.linhaResumo, 85,
                  QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
    linha_ = formulario_.linhaResumo;
    db::Query& resumo = Janela().Q_Resumo;
    resumo.close();
    resumo.paramByName(QStringLiteral("Sequencial_nota_saida")).setAsFloat(Valor(Nota(), "sequencial_nota_saida"));
    resumo.open();
    for (; !resumo.eof(); resumo.next()) {
      ++linha_;
      Rdprint().Imp(linha_, 86, AlinhaDireita(Texto(resumo, "CODIGO_NATUREZA_OPERACAO"), 7));
      Rdprint().Imp(linha_, 95, AlinhaDireita(Mascara("#,###,##0.00", Valor(resumo, "BASE_CALCULO")), 12));
      Rdprint().Imp(linha_, 108, AlinhaEsquerda(Texto(resumo, "OBSERVACAO"), 22));
      Rdprint().Imp(linha_, 133, AlinhaDireita(Mascara("#,###,##0.00", Valor(resumo, "IMPOSTO_DEBITADO")), 12));
      Rdprint().Imp(linha_, 150, Mascara("##0.00", Valor(resumo, "Aliquota")));
    }
  }

  // The items sold below their tax guideline price, in up to three columns of four
  // on the left half, each column under its own heading. The guideline prices of the
  // invoice's products are read at once, from the price table the configuration names.
  void PrecosPauta() {
    const int cabecalho = formulario_.linhaResumo;
    const int ultimaLinha = cabecalho + 4;
    linha_ = cabecalho;
    int encontrados = 0;
    bool tituloImpresso = false;
    int colunaProduto = 10;
    int colunaPreco = 19;
    const std::map<double, double> pautas = PautasDaNota();
    db::Query& itens = Janela().Q_Item_Nota;
    for (itens.first(); !itens.eof(); itens.next()) {
      const auto pauta = pautas.find(Valor(itens, "Sequencial_Produto"));
      if (pauta == pautas.end() || pauta->second <= Valor(itens, "VALOR_UNITARIO")) continue;
      ++encontrados;
      if (linha_ >= ultimaLinha || encontrados > kMaximoPautas) continue;
      ++linha_;
      if (linha_ == cabecalho + 1) {
        if (!tituloImpresso) Rdprint().Imp(cabecalho - 1, 10, QStringLiteral("Pauta Fiscal:"));
        tituloImpresso = true;
        Rdprint().Imp(cabecalho, colunaProduto, QStringLiteral("Produto   Valor Pauta"));
      }
      Rdprint().Imp(linha_, colunaProduto, AlinhaDireita(Texto(itens, "CODIGO_PRODUTO"), 7));
      Rdprint().Imp(linha_, colunaPreco, AlinhaDireita(Mascara("#,###,##0.00", pauta->second), 12));
      if (linha_ + 1 > ultimaLinha) {
        linha_ = cabecalho;
        colunaProduto += 24;
        colunaPreco += 24;
      }
    }
  }

  // The guideline price of each product of the invoice that has one above zero.
  std::map<double, double> PautasDaNota() const {
    db::Query precos(QStringLiteral("Data_Base"));
    precos.sql() << QStringLiteral(" SELECT /*PRG#4492*/ I.sequencial_produto, I.preco ")
                 << QStringLiteral("   FROM norda_ven.item_preco I, norda.config_norda C ")
                 << QStringLiteral("  WHERE I.sequencial_tabela_preco = C.tabela_pauta ")
                 << QStringLiteral("    AND I.preco                   > 0 ")
                 << QStringLiteral("    AND I.sequencial_produto IN (SELECT S.sequencial_produto ")
                 << QStringLiteral("                                   FROM norda_ven.item_saida_produto S ")
                 << QStringLiteral("                                  WHERE S.sequencial_nota_saida = :sequencial_nota_saida)")
                 << QStringLiteral("  ORDER BY I.sequencial_produto");
    precos.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(Valor(Nota(), "sequencial_nota_saida"));
    precos.open();
    std::map<double, double> pautas;
    for (; !precos.eof(); precos.next()) pautas.emplace(Valor(precos, "sequencial_produto"), Valor(precos, "preco"));
    return pautas;
  }

  // The host's window is reached through its variable at every use.
  TF_Espelho_Nota_Saida& Janela() const { return impressao_.Janela(); }
  db::Query& Nota() const { return Janela().Q_Imprime_Nota; }
  dotmatrix::TRDprint& Rdprint() const { return Janela().RDprint; }

  ImpressaoEspelho& impressao_;
  const FormularioNota& formulario_;
  int& linha_;
  int& linhasCorpo_;
};

}  // namespace

void ImprimeNotaFormulario(ImpressaoEspelho& impressao, const FormularioNota& formulario) {
  NotaFormulario(impressao, formulario).Imprime();
}

}  // namespace norda::module
