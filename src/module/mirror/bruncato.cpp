// Layout bruncato: a form of 96 rows of 175 columns at eight lines and 20 characters
// per inch, twenty item rows a sheet. A longer invoice goes on over further sheets:
// each full sheet closes with the amount carried ("A TRANSPORTAR"), stars over its
// totals boxes and a foot with its sheet number; the next one opens with the
// customer's rows again and the amount brought forward ("DE TRANSPORTE"). The totals
// and the legend of the items' tax classification codes print on the last sheet.
#include <cmath>

#include "module/data/dbroutines.h"
#include "module/mirror/documentnumber.h"
#include "module/mirror/layouts.h"
#include "module/mirror/posicao.h"
#include "module/mirror/valoresnota.h"
#include "module/text/textroutines.h"

namespace norda::module {

namespace {

constexpr int kLinhasPorFolha = 20;
constexpr int kLinhaAntesDosItens = 31;
constexpr int kMaximoLegendas = 8;

void ConfiguraPaginaBruncato(dotmatrix::TRDprint& rdprint) {
  rdprint.TamanhoQteLinhas = 96;
  rdprint.TamanhoQteColunas = 175;
  rdprint.TamanhoQteLPP = dotmatrix::Oito;
  rdprint.FonteTamanhoPadrao = dotmatrix::S20cpp;
}

// A sum of money kept in ten-thousandths, so that adding many amounts never drifts as
// binary fractions do; each amount is taken to four decimals.
class TotalExato {
 public:
  void Soma(double valor) { dezMilesimos_ += std::llround(valor * 10000); }
  double Valor() const { return static_cast<double>(dezMilesimos_) / 10000; }
  bool Positivo() const { return dezMilesimos_ > 0; }

 private:
  long long dezMilesimos_ = 0;
};

QString Moeda(double valor, int largura) { return PreencheEsquerda(Mascara(kMascaraMoeda, valor), largura); }

QString Folhas(int folha, int total) { return Mascara("00", folha) + QStringLiteral(" / ") + Mascara("00", total); }

// What one invoice prints, sheet after sheet.
class NotaBruncato {
 public:
  explicit NotaBruncato(ImpressaoEspelho& impressao) : impressao_(impressao), linha_(impressao.Linha) {}

  void Imprime() {
    if (Nota().recNo() > 0) Rdprint().Novapagina();  // each invoice starts on a sheet of its own
    CabecalhoPrimeiraFolha();
    isentoSuframa_ =
        !Coluna(Nota(), "SUFRAMA").isNull() && Valor(Nota(), "DATA_EMISSAO") <= Valor(Nota(), "DATA_VALIDADE_SUFRAMA");
    impressao_.AbreItensNota();
    linhas_ = Janela().Q_Item_Nota.recordCount();
    folhas_ = (linhas_ + kLinhasPorFolha - 1) / kLinhasPorFolha;
    Itens();
    Totais();
    Legenda();
  }

 private:
  void CabecalhoPrimeiraFolha() {
    module::Imprime(Rdprint(),
                    {
                        {4, 5, Texto(Nota(), "EMPRESA"), dotmatrix::expandido},
                        {5, 5, Texto(Nota(), "EMDERECO")},
                        {5, 148, Mascara("000000", Coluna(Nota(), "NOTA_SAIDA").asInteger()), dotmatrix::expandido},
                        {6, 5, Texto(Nota(), "CIDADE")},
                        {7, 5, Texto(Nota(), "CNPJ")},
                        {8, 5, Texto(Nota(), "INSCRICAO_ESTADUAL")},
                    });
    CabecalhoCliente(QStringLiteral("00.000.000/0000-0        0"));
  }

  // Rows 11 to 20, on the first sheet and again on each continuation sheet; a
  // customer abroad ("E") prints a fixed tax number, which differs between the two.
  void CabecalhoCliente(const QString& documentoEstrangeiro) {
    const bool estrangeiro = Texto(Nota(), "tipo_pessoa") == QLatin1String("E");
    const QString natureza = TiraBrancos(Texto(Nota(), "CODIGO_NATUREZA_OPERACAO"));
    module::Imprime(Rdprint(),
                    {
                        {11, 2, Texto(Nota(), "DESCRICAO_NATUREZA_OPERACAO").left(40)},
                        {11, 62, natureza.left(1) + QStringLiteral(".") + natureza.mid(1, 15)},
                        {15, 2, Texto(Nota(), "NOME_CLIENTE")},
                        {15, 110,
                         estrangeiro ? documentoEstrangeiro
                                     : PontuaDocumento(Texto(Nota(), "CGC_CLIENTE"), Texto(Nota(), "tipo_pessoa"))},
                        {15, 151, Texto(Nota(), "DATA_EMISSAO")},
                        {17, 2, Texto(Nota(), "ENDERECO_CLIENTE")},
                        {17, 90, Texto(Nota(), "BAIRRO_CLIENTE")},
                        {17, 130, Texto(Nota(), "CEP_CLIENTE")},
                        {17, 151, Texto(Nota(), "DATA_SAIDA")},
                        {20, 2, Texto(Nota(), "CIDADE_CLIENTE")},
                        {20, 75, Texto(Nota(), "FONE_CLIENTE")},
                        {20, 103, Texto(Nota(), "UF_CLIENTE")},
                        {20, 115, estrangeiro ? QStringLiteral("ISENTO") : Texto(Nota(), "INSCRICAO_ESTADUAL_CLIENTE")},
                        {20, 152, db::formatDateTime(QStringLiteral("HH:MM:SS"), DataServidor())},
                    });
  }

  void CabecalhoContinuacao() {
    module::Imprime(Rdprint(), {
                                   {4, 110, QStringLiteral("XX")},
                                   {4, 155, Mascara("000000", Janela().NumeroContinuacao)},
                               });
    CabecalhoCliente(QStringLiteral("00.000.000/0000-00"));
  }

  // Every row counts in the carried total, printed or not. After the twentieth row of
  // a sheet of an invoice longer than one sheet the sheet closes, even when no row
  // follows.
  void Itens() {
    linha_ = kLinhaAntesDosItens;
    int linhasNaFolha = 0;
    int folha = 0;
    bool transportePendente = false;
    TotalExato total;
    db::Query& itens = Janela().Q_Item_Nota;
    for (; !itens.eof(); itens.next()) {
      ++linha_;
      if (transportePendente && total.Positivo()) {
        LinhaTransporte(QStringLiteral("DE TRANSPORTE"), 65, Moeda(total.Valor(), 10));
        transportePendente = false;
        ++linha_;
      }
      ++linhasNaFolha;
      Linha(itens);
      total.Soma(Valor(itens, "TOTAL_ITEM"));
      if (linhasNaFolha >= kLinhasPorFolha && linhas_ > kLinhasPorFolha) {
        transportePendente = true;
        ++linha_;
        LinhaTransporte(QStringLiteral("A TRANSPORTAR"), 66,
                        PreencheEsquerda(Mascara("##,###,##0.00", total.Valor()), 9));
        ++folha;
        EstrelasNosTotais();
        RodapeFolha(folha);
        Rdprint().Novapagina();
        CabecalhoContinuacao();
        linha_ = kLinhaAntesDosItens;
        linhasNaFolha = 0;
      }
    }
  }

  void LinhaTransporte(const QString& titulo, int coluna, const QString& valor) {
    module::Imprime(Rdprint(), {
                                   {linha_, 8, titulo + Replica(QLatin1Char('.'), 43), dotmatrix::comp12},
                                   {linha_, coluna, valor, dotmatrix::comp12},
                               });
  }

  void Linha(db::Query& item) {
    if (!Coluna(item, "codigo_produto").isNull()) {
      LinhaProduto(item);
    } else if (!Coluna(item, "observacao_corpo").isNull()) {
      Rdprint().ImpF(linha_, 2, JuntaLinhas(Texto(item, "observacao_corpo")), dotmatrix::comp20);
      const double suframa = Valor(item, "DESCONTO_SUFRAMA");
      if (suframa != 0) Rdprint().Imp(linha_, 65, Moeda(suframa, 10));
    } else if (Valor(item, "TIPO") == 3) {
      // A charge of the whole load prints on the invoice loaded first only.
      if (Valor(Nota(), "ORDEM_CARREGAMENTO") == Valor(Nota(), "MENOR_ORDEM_CARREGAMENTO")) LinhaTexto(item, 11);
    } else {
      LinhaTexto(item, 2);
    }
  }

  void LinhaTexto(db::Query& item, int coluna) {
    Rdprint().Imp(linha_, coluna, Texto(item, "DESCRICAO").left(40));
    const double valor = Valor(item, "TOTAL_ITEM");
    if (valor > 0) Rdprint().Imp(linha_, 65, Moeda(valor, 10));
  }

  void LinhaProduto(db::Query& item) {
    module::Imprime(Rdprint(),
                    {
                        {linha_, 1, PreencheEsquerda(Mascara("#####", Valor(item, "CODIGO_PRODUTO")), 5)},
                        {linha_, 11, Texto(item, "DESCRICAO").left(27)},
                        {linha_, 69, PreencheEsquerda(Mascara("##,###.000", Valor(item, "PESO_LIQUIDO")), 12)},
                        {linha_, 87, Texto(item, "CODIGO_CLASSIFICACAO").left(4)},
                        {linha_, 93, Texto(item, "CODIGO_SITUACAO_TRIBUTARIA")},
                        {linha_, 100, Texto(item, "CODIGO_UNIDADE_MEDIDA").left(3)},
                        {linha_, 103, PreencheEsquerda(Mascara("##,###.000", Valor(item, "QUANTIDADE")), 12)},
                        {linha_, 122, Moeda(Valor(item, "VALOR_UNITARIO"), 9)},
                        {linha_, 145, Moeda(Valor(item, "TOTAL_ITEM"), 10)},
                    });
    if (!isentoSuframa_) Rdprint().Imp(linha_, 160, PreencheEsquerda(Mascara("#0", Valor(item, "ALIQUOTA_ICMS")), 2));
  }

  // A sheet followed by another carries no figures in its totals boxes.
  void EstrelasNosTotais() {
    const auto estrelas = [](int quantas) { return Replica(QLatin1Char('*'), quantas); };
    const QString duas = QStringLiteral("**");
    for (const int linha : {60, 63})
      for (const int coluna : {3, 40, 77, 115, 145}) Rdprint().Imp(linha, coluna, estrelas(10));
    module::Imprime(Rdprint(), {
                                   {67, 3, estrelas(20)},
                                   {67, 89, duas},
                                   {67, 105, estrelas(10)},
                                   {67, 124, duas},
                                   {67, 135, estrelas(10)},
                                   {69, 3, estrelas(20)},
                                   {69, 75, estrelas(20)},
                                   {69, 124, duas},
                                   {69, 135, estrelas(10)},
                                   {72, 3, duas},
                                   {72, 30, estrelas(10)},
                                   {72, 45, estrelas(10)},
                                   {72, 75, estrelas(10)},
                                   {72, 105, estrelas(10)},
                                   {72, 150, estrelas(10)},
                               });
  }

  void RodapeFolha(int folha) {
    module::Imprime(Rdprint(), {
                                   {89, 153, Folhas(folha, folhas_)},
                                   {90, 117, Texto(Nota(), "nome_fantazia")},
                                   {90, 128, Texto(Nota(), "PLACA_VEICULO")},
                                   {90, 151, Mascara("000000", Janela().NumeroContinuacao)},
                               });
  }

  // Q_Parametros is re-opened for the current company only for an invoice of several
  // sheets; otherwise it keeps what the host opened.
  void Totais() {
    if (folhas_ > 1)
      impressao_.AbreParametrosEFrete();
    else
      impressao_.AbreFrete();
    const bool semFrete =
        Valor(Janela().Q_Parametros, "imprime_frete_nota") == 0 && Valor(Janela().Q_Frete, "tipo_frete") != 1;
    const auto moeda = [this](const char* coluna) { return Moeda(Valor(Nota(), coluna), 10); };
    module::Imprime(Rdprint(), {
                                   {60, 3, moeda("BASE_ICMS")},
                                   {60, 40, moeda("IMPOSTO_ICMS")},
                                   {60, 145, moeda("total_produtos")},
                                   {63, 3, semFrete ? PreencheEsquerda(ZeroMoeda(), 10) : moeda("frete")},
                                   {63, 40, moeda("despesas_acessorias")},
                                   {63, 110, moeda("VALOR_TOTAL_IPI")},
                                   {63, 145, moeda("valor_total")},
                                   {67, 2, Texto(Nota(), "razao_social_transportadora")},
                                   {67, 89, Texto(Nota(), "tipo_frete")},
                                   {67, 105, Texto(Nota(), "PLACA_VEICULO")},
                                   {69, 2, Texto(Nota(), "endereco_transportadora")},
                                   {69, 75, Texto(Nota(), "cidade_transportadora")},
                                   {69, 124, Texto(Nota(), "uf_transportadora")},
                                   {72, 6, Texto(Nota(), "quantidade_volumes")},
                                   {72, 30, Texto(Nota(), "especie_volumes")},
                                   {72, 50, Texto(Nota(), "marca")},
                                   {72, 150, PreencheEsquerda(Mascara("###.00", Valor(Nota(), "peso_liquido")), 10)},
                               });
    const QString cgcTransportadora = Texto(Nota(), "cgc_transportadora");
    if (cgcTransportadora != QLatin1String(".")) Rdprint().Imp(67, 135, cgcTransportadora);
    const QString inscricaoTransportadora = Texto(Nota(), "inscricao_estadual_transp");
    if (!Coluna(Nota(), "inscricao_estadual_transp").isNull() && inscricaoTransportadora != QLatin1String("0"))
      Rdprint().Imp(69, 135, inscricaoTransportadora);
    if (Texto(Nota(), "tipo_pessoa") == QLatin1String("E"))
      Rdprint().Imp(72, 90, PreencheEsquerda(Mascara("###.00", Valor(Nota(), "peso_bruto")), 10));
    if (folhas_ > 1) Rdprint().Imp(89, 153, Folhas(folhas_, folhas_));
  }

  // The distinct classification codes of the invoice's products with their NCM, at most
  // eight of them, under the totals of the last sheet, in the order of the first item
  // that carries each: the order does not depend on how the database scans the items.
  void Legenda() {
    db::Query legenda;
    legenda.sql() << QStringLiteral(" SELECT /*PRG#6197*/ CF.Codigo_Classificacao Codigo_Classificacao, ")
                  << QStringLiteral("        CF.CODIGO_NCM Classificacao_Fiscal ")
                  << QStringLiteral("   FROM Norda_Fis.Classificacao_Fiscal CF, ")
                  << QStringLiteral("        NORDA_VEN.PRODUTO P, ")
                  << QStringLiteral("        NORDA_VEN.ITEM_SAIDA_PRODUTO NS ")
                  << QStringLiteral("  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal ")
                  << QStringLiteral("    AND P.Sequencial_Produto                = NS.Sequencial_Produto ")
                  << QStringLiteral("    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA ")
                  << QStringLiteral("  GROUP BY CF.Codigo_Classificacao, CF.CODIGO_NCM ")
                  << QStringLiteral("  ORDER BY MIN(NS.SEQUENCIAL_ITEM_SAIDA) ");
    legenda.paramByName(QStringLiteral("SEQ_NOTA")).setAsFloat(Valor(Nota(), "SEQUENCIAL_NOTA_SAIDA"));
    legenda.open();
    linha_ = folhas_ > 1 ? 78 : 77;
    int contador = 0;
    for (legenda.first(); !legenda.eof() && contador < kMaximoLegendas; legenda.next()) {
      ++contador;
      Rdprint().Imp(
          linha_++, 2,
          Texto(legenda, "Codigo_Classificacao") + QStringLiteral("-") + Texto(legenda, "Classificacao_Fiscal"));
    }
  }

  // The host's window is reached through its variable at every use.
  TF_Espelho_Nota_Saida& Janela() const { return impressao_.Janela(); }
  db::Query& Nota() const { return Janela().Q_Imprime_Nota; }
  dotmatrix::TRDprint& Rdprint() const { return Janela().RDprint; }

  ImpressaoEspelho& impressao_;
  int& linha_;
  bool isentoSuframa_ = false;
  int linhas_ = 0;
  int folhas_ = 0;
};

void ImprimeNotaBruncato(ImpressaoEspelho& impressao) { NotaBruncato(impressao).Imprime(); }

}  // namespace

const LayoutEspelho LayoutBruncato{ConfiguraPaginaBruncato, ImprimeNotaBruncato, true};

}  // namespace norda::module
