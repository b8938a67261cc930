// Layout colmeda: one sheet per invoice on the page the host set up (72 rows of 170
// columns at 20 characters per inch). The blocks of the form are tables of placements
// (row, column, attributes, text) in the order they stand on the sheet; the items, the
// discount and the additional information run on from row 28 by the number of items.
#include "module/data/dbroutines.h"
#include "module/data/modulesettings.h"
#include "module/mirror/documentnumber.h"
#include "module/mirror/layouts.h"
#include "module/mirror/posicao.h"
#include "module/mirror/rateiofrete.h"
#include "module/mirror/valoresnota.h"
#include "module/text/textroutines.h"

namespace norda::module {

namespace {

constexpr int kPrimeiraLinhaTotais = 43;  // the totals and the carrier, to row 54

// What one invoice prints, with the values its blocks share.
class NotaColmeda {
 public:
  explicit NotaColmeda(ImpressaoEspelho& impressao) : impressao_(impressao), linha_(impressao.Linha) {}

  void Imprime() {
    Cabecalho();
    SeloFiscal();
    AbreItens();
    Itens();
    if (Valor(Nota(), "DESCONTO_PROMOCIONAL") > 0) Desconto();
    InformacoesAdicionais();
    impressao_.AvisaCorpoSobreBlocos(kPrimeiraLinhaTotais);
    AbreConsultasDaNota();
    ramoAtividade_ = RamoAtividadeEmpresa(Valor(Nota(), "Codigo_Empresa"));
    TotaisETransporte();
    ResumoImpostos();
    LinhasPedido();
    if (ramoAtividade_ == QLatin1String("SOAP")) AvisoRetencao();
  }

 private:
  void Cabecalho() {
    module::Imprime(Rdprint(),
                    {
                        {6, 5, Texto(Nota(), "EMPRESA"), dotmatrix::expandido},
                        {7, 5, Texto(Nota(), "EMDERECO")},
                        {7, 148, Mascara("000000", Coluna(Nota(), "NOTA_SAIDA").asInteger()), dotmatrix::expandido},
                        {8, 5, Texto(Nota(), "CIDADE")},
                        {9, 5, Texto(Nota(), "CNPJ")},
                        {10, 5, Texto(Nota(), "INSCRICAO_ESTADUAL")},
                        {14, 5, Texto(Nota(), "DESCRICAO_NATUREZA_OPERACAO").left(40), dotmatrix::comp17},
                        {14, 48, Texto(Nota(), "CODIGO_NATUREZA_OPERACAO")},
                        {17, 5, Texto(Nota(), "NOME_CLIENTE")},
                        {17, 115, PontuaDocumento(Texto(Nota(), "CGC_CLIENTE"), Texto(Nota(), "tipo_pessoa"))},
                        {17, 150, Texto(Nota(), "DATA_EMISSAO")},
                        {19, 5, Texto(Nota(), "ENDERECO_CLIENTE")},
                        {19, 85, Texto(Nota(), "BAIRRO_CLIENTE")},
                        {19, 128, Texto(Nota(), "CEP_CLIENTE")},
                        {19, 150, Texto(Nota(), "DATA_SAIDA")},
                        {21, 5, Texto(Nota(), "CIDADE_CLIENTE")},
                        {21, 70, Texto(Nota(), "FONE_CLIENTE")},
                        {21, 98, Texto(Nota(), "UF_CLIENTE")},
                        {21, 120, Texto(Nota(), "INSCRICAO_ESTADUAL_CLIENTE")},
                    });
  }

  // Q_Parametros as the host left it for the first invoice, as the previous invoice
  // re-opened it for the others. A run that failed while re-opening it left it closed:
  // it is opened again for the current company.
  void SeloFiscal() {
    if (!Janela().Q_Parametros.active()) impressao_.AbreParametros();
    if (Valor(Janela().Q_Parametros, "utiliza_selo_fiscal") == 1)
      Rdprint().Imp(24, 9, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + Texto(Nota(), "SELO_FISCAL"));
  }

  // Billing methods C and F take the items statement by the invoice's origin; the
  // others keep the host's.
  void AbreItens() {
    const QString& metodo = impressao_.CalculoFaturamento();
    if (metodo == QLatin1String("METODO_C") || metodo == QLatin1String("METODO_F"))
      impressao_.AbreItensNota();
    else
      impressao_.ReabreItensNota();
  }

  // One line per item from row 28; with IPI printed the columns move left to make
  // room for the IPI rate and value.
  void Itens() {
    struct ColunaItem {
      const char* campo;
      int colunaComIpi;
      int colunaSemIpi;  // 0: not printed
      QString (*texto)(const db::Field&);
    };
    static const ColunaItem kColunas[] = {
        {"CODIGO_PRODUTO", 5, 5,
         [](const db::Field& f) { return PreencheEsquerda(Mascara("#######", f.asFloat()), 7); }},
        {"DESCRICAO", 15, 15, [](const db::Field& f) { return f.asString().left(40); }},
        {"NCM", 60, 60, [](const db::Field& f) { return PreencheEsquerda(f.asString(), 8); }},
        {"PESO_LIQUIDO", 70, 77,
         [](const db::Field& f) { return PreencheEsquerda(Mascara("#,###,###0.000", f.asFloat()), 12); }},
        {"CODIGO_SITUACAO_TRIBUTARIA", 86, 92, [](const db::Field& f) { return f.asString(); }},
        {"CODIGO_UNIDADE_MEDIDA", 92, 97, [](const db::Field& f) { return f.asString().left(3); }},
        {"QUANTIDADE", 95, 105,
         [](const db::Field& f) { return PreencheEsquerda(Mascara("00#.###", f.asFloat()), 7); }},
        {"VALOR_UNITARIO", 103, 121,
         [](const db::Field& f) { return PreencheEsquerda(Mascara(kMascaraMoeda, f.asFloat()), 10); }},
        {"TOTAL_ITEM", 127, 147,
         [](const db::Field& f) { return PreencheEsquerda(Mascara(kMascaraMoeda, f.asFloat()), 10); }},
        {"ALIQUOTA_ICMS", 142, 159, [](const db::Field& f) { return Mascara("##0.00", f.asFloat()); }},
        {"ALIQUOTA_IPI", 148, 0, [](const db::Field& f) { return Mascara("##0.00", f.asFloat()); }},
        {"VALOR_IPI", 154, 0, [](const db::Field& f) { return AlinhaDireita(Mascara("##0.00", f.asFloat()), 8); }},
    };
    Rdprint().Imp(26, 65, QStringLiteral("NCM"));
    linha_ = 28;
    itens_ = 0;
    db::Query& itens = Janela().Q_Item_Nota;
    for (; !itens.eof(); itens.next()) {
      const bool imprimeIpi = ImprimeIpi();
      for (const ColunaItem& coluna : kColunas) {
        const int posicao = imprimeIpi ? coluna.colunaComIpi : coluna.colunaSemIpi;
        if (posicao > 0) Rdprint().Imp(linha_, posicao, coluna.texto(Coluna(itens, coluna.campo)));
      }
      ++linha_;
      ++itens_;
    }
  }

  bool ImprimeIpi() const { return Valor(Janela().Q_Parametros, "IMPRIME_IPI_NOTA") == 1; }

  // Subtotal, discount and total under the items; the block starts by the number of
  // items, right after the tenth when there are ten. The row ends on its last line.
  void Desconto() {
    const int r = itens_ < 10 ? 35 : itens_ == 10 ? linha_ : itens_ <= 12 ? 36 : 37;
    const double totalProdutos = Valor(Janela().Q_Item_Nota, "TOTAL_PRODUTOS");
    const double percentual = Valor(Nota(), "DESCONTO_PROMOCIONAL");
    const auto valor = [](double v) { return PreencheEsquerda(Mascara(kMascaraMoeda, v), 10); };
    module::Imprime(
        Rdprint(),
        {
            {r, 121, QStringLiteral("SUBTOTAL.........: ")},
            {r, 147, valor(totalProdutos)},
            {r + 1, 121, QStringLiteral("DESCONTO (") + Mascara("##0.00", percentual) + QStringLiteral("%) :")},
            {r + 1, 147, valor(totalProdutos * percentual / 100)},
            {r + 2, 147, QStringLiteral("................. ")},
            {r + 3, 121, QStringLiteral("VALOR TOTAL......: ")},
            {r + 3, 147, valor(Valor(Nota(), "valor_total"))},
        });
    linha_ = r + 3;
  }

  // The invoice's body notes, then each remark of its tax groups, cut into pieces of
  // the form's line at column 9, one row per piece that is not empty.
  void InformacoesAdicionais() {
    if (itens_ < 10)
      linha_ = 39;
    else if (itens_ == 11 || itens_ == 12)
      linha_ = 40;
    else if (itens_ > 12)
      linha_ = 41;
    impressao_.AbreObservacoes();
    if (!Coluna(Nota(), "Observacoes_Corpo").isNull())
      ImprimePedacos(JuntaLinhas(Texto(Nota(), "Observacoes_Corpo")), {{0, 150}, {150, 150}, {300, 150}});
    db::Query& observacoes = Janela().Q_Observacao;
    for (observacoes.first(); !observacoes.eof(); observacoes.next())
      ImprimePedacos(JuntaLinhas(Texto(observacoes, "observacao")), {{0, 139}, {139, 159}, {298, 152}});
  }

  // pedacos: (start from 0, length) of each piece of the text.
  void ImprimePedacos(const QString& texto, std::initializer_list<std::pair<int, int>> pedacos) {
    for (const auto& [inicio, tamanho] : pedacos) {
      const QString pedaco = texto.mid(inicio, tamanho);
      if (pedaco.isEmpty()) continue;
      Rdprint().Imp(linha_, 9, pedaco);
      ++linha_;
    }
  }

  void AbreConsultasDaNota() {
    impressao_.AbreParametrosEFrete();
    const double sequencial = Valor(Nota(), "sequencial_nota_saida");
    db::Query& peso = Janela().Q_PesoNota;
    peso.close();
    peso.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(sequencial);
    peso.open();
    db::Query& empresa = Janela().Q_PesquisaEmpresa;
    empresa.close();
    empresa.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(Valor(Nota(), "Codigo_Empresa"));
    empresa.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(sequencial);
    empresa.open();
    frete_ = Valor(Nota(), "frete");
    // Opened for the host, which reads it after the run; nothing of it is printed.
    db::Query& farinha = Janela().Q_Nota_Farinha;
    farinha.close();
    farinha.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(sequencial);
    farinha.open();
  }

  // Rows 43 (kPrimeiraLinhaTotais) to 54. With an ICMS substitution base, only a
  // "SOAP" company shows its
  // own ICMS; IPI printed moves the substitution value and the IPI total left.
  void TotaisETransporte() {
    const auto moeda = [this](const char* campo) { return Mascara(kMascaraMoeda, Valor(Nota(), campo)); };
    const QString zero = ZeroMoeda();
    const bool icmsZerado = Valor(Nota(), "BASE_ICMS_SUBSTITUICAO") > 0 && ramoAtividade_ != QLatin1String("SOAP");
    const int colunaIpi = ImprimeIpi() ? 116 : 120;
    const QString especie = Texto(Nota(), "especie_volumes");
    const double pesoNota = Valor(Janela().Q_PesoNota, "peso_liquido");
    if (!Coluna(Nota(), "observacoes").isNull()) Rdprint().Imp(43, 45, Texto(Nota(), "observacoes"));
    module::Imprime(
        Rdprint(),
        {
            {45, 26, icmsZerado ? zero : moeda("BASE_ICMS")},
            {45, 60, icmsZerado || Valor(Nota(), "destaca_icms") != 1 ? zero : moeda("IMPOSTO_ICMS")},
            {45, 85, moeda("BASE_ICMS_SUBSTITUICAO")},
            {45, colunaIpi, moeda("IMPOSTO_ICMS_SUBSTITUICAO")},
            {45, 148, moeda("total_produtos")},
            {47, 26, Coluna(Nota(), "categoria_serosa").asInteger() == 1 ? Mascara(kMascaraMoeda, frete_) : zero},
            {47, 60, zero},
            {47, 85, moeda("despesas_acessorias")},
            {47, colunaIpi, moeda("VALOR_TOTAL_IPI")},
            {47, 148, moeda("valor_total")},
            {50, 9, Texto(Nota(), "razao_social_transportadora")},
            {50, 94, Texto(Nota(), "tipo_frete")},
            {50, 103, Texto(Nota(), "PLACA_VEICULO"), dotmatrix::comp12},
            {50, 138, Texto(Nota(), "cgc_transportadora")},
            {52, 9, Texto(Nota(), "endereco_transportadora")},
            {52, 79, Texto(Nota(), "cidade_transportadora")},
            {52, 124, Texto(Nota(), "uf_transportadora")},
            {52, 138, Texto(Nota(), "inscricao_estadual_transp")},
            {54, 20, Texto(Nota(), "quantidade_volumes")},
            {54, 34, TiraBrancos(especie).isEmpty() ? QStringLiteral("DIVERSOS") : especie},
            {54, 130, Mascara("###0.000", Valor(Nota(), "peso_bruto"))},
            {54, 148, Mascara("###0.000", pesoNota > 0 ? pesoNota : Valor(Nota(), "peso_liquido"))},
        });
  }

  // From row 57 by the company's reduced-base percentage: the ICMS summary by
  // operation code, or the freight service notice, or nothing.
  void ResumoImpostos() {
    const double percentualBase = Valor(Janela().Q_Parametros, "PERCENTUAL_BASE");
    if (percentualBase == 0)
      ResumoIcms();
    else if (percentualBase > 0 && Valor(Janela().Q_Parametros, "imprime_frete_nota") == 1)
      ServicoTransporte(percentualBase);
  }

  void ResumoIcms() {
    Rdprint().Imp(57, 10, QStringLiteral("Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"));
    linha_ = 57;
    db::Query& resumo = Janela().Q_Resumo;
    resumo.close();
    resumo.paramByName(QStringLiteral("Sequencial_nota_saida")).setAsFloat(Valor(Nota(), "sequencial_nota_saida"));
    resumo.open();
    const bool serosa = Valor(Nota(), "categoria_serosa") == 1;
    const bool comFrete = Valor(Janela().Q_Parametros, "imprime_frete_nota") == 1 || serosa;
    // With the freight line the freight comes out of the lines' bases and taxes, except
    // for a serosa category that computes no ICMS on freight. Each line gives back the
    // share of the freight its base holds, so the freight comes out once in all.
    const bool tiraFrete = comFrete && !(Valor(Nota(), "CALCULA_ICMS_SOBRE_FRETE") == 0 && serosa);
    const double aliquotaFrete = Valor(Janela().Q_Frete, "ALIQUOTA_ICMS");
    const double icmsFrete = aliquotaFrete * frete_ / 100;
    std::vector<double> bases;
    for (resumo.first(); !resumo.eof(); resumo.next()) bases.push_back(Valor(resumo, "BASE_CALCULO"));
    const std::vector<double> partesFrete = RateiaFrete(tiraFrete ? frete_ : 0, bases);
    for (resumo.first(); !resumo.eof(); resumo.next()) {
      ++linha_;
      const double parteFrete = partesFrete[static_cast<size_t>(resumo.recNo())];
      const double base = Valor(resumo, "BASE_CALCULO") - parteFrete;
      const double imposto = Valor(resumo, "IMPOSTO_DEBITADO") - aliquotaFrete * parteFrete / 100;
      module::Imprime(Rdprint(), {
                                     {linha_, 10, AlinhaDireita(Texto(resumo, "CODIGO_NATUREZA_OPERACAO"), 7)},
                                     {linha_, 19, AlinhaDireita(Mascara("#,###,##0.00", base), 12)},
                                     {linha_, 32, AlinhaEsquerda(Texto(resumo, "OBSERVACAO"), 22)},
                                     {linha_, 57, AlinhaDireita(Mascara("#,###,##0.00", imposto), 12)},
                                     {linha_, 74, Mascara("##0.00", Valor(resumo, "Aliquota"))},
                                 });
    }
    if (!comFrete) return;
    ++linha_;
    module::Imprime(Rdprint(), {
                                   {linha_, 10, QStringLiteral("Base Cálculo FRETE:")},
                                   {linha_, 30, AlinhaDireita(Mascara("##,##0.00", frete_), 9)},
                                   {linha_, 42, QStringLiteral("Valor ICMS Frete:")},
                                   {linha_, 58, AlinhaDireita(Mascara("##,##0.00", icmsFrete), 9)},
                                   {linha_, 67, QStringLiteral(" Aliq:")},
                                   {linha_, 74, Mascara("##0.00", aliquotaFrete)},
                               });
  }

  // Freight billed as a transport service; between states the ICMS to be retained
  // on a reduced base follows.
  void ServicoTransporte(double percentualBase) {
    const auto valor = [](double v) { return AlinhaDireita(Mascara("#,###,##0.00", v), 12); };
    Rdprint().Imp(57, 10, QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
    Rdprint().Imp(58, 10, QStringLiteral("VALOR DA PRESTACAO R$        ") + valor(frete_));
    int linhaResponsavel = 59;
    db::Query& empresa = Janela().Q_PesquisaEmpresa;
    if (Texto(empresa, "uf_empresa") != Texto(empresa, "uf_nota")) {
      const double base = percentualBase * frete_ / 100;
      Rdprint().Imp(59, 10, QStringLiteral("BASE DE CALCULO    R$        ") + valor(base));
      Rdprint().Imp(60, 10,
                    QStringLiteral("ICMS A SER RETIDO  R$        ") +
                        valor(Valor(Janela().Q_Frete, "ALIQUOTA_ICMS") * base / 100));
      linhaResponsavel = 61;
    }
    const bool pagoPeloDestinatario = Texto(Janela().Q_Nota_Saida, "tipo_frete") == QLatin1String("F");
    Rdprint().Imp(linhaResponsavel, 10,
                  pagoPeloDestinatario ? QStringLiteral(" ")
                                       : QStringLiteral("RESPONSAVEL PELO ICMS - ") + ResponsavelIcmsColmeda());
  }

  // Invoices made from an order name the order, the load, the due dates and the agent.
  void LinhasPedido() {
    linha_ = 61;
    if (Texto(Nota(), "ORIGEM") != QLatin1String("A")) return;
    module::Imprime(Rdprint(),
                    {
                        {62, 10, QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.")},
                        {63, 10, QStringLiteral("Pedido ") + Texto(Nota(), "DADOS_PEDIDO")},
                        {64, 10, QStringLiteral("Romaneio ") + Texto(Nota(), "SEQUENCIAL_ROMANEIO")},
                        {65, 30, QStringLiteral("Vencimento ") + Texto(Nota(), "DATAS_VENCIMENTO")},
                        {66, 10, QStringLiteral("Representante ") + Texto(Nota(), "REPRESENTANTE_FANTASIA")},
                    });
    linha_ = 66;
  }

  // Companies that retain ICMS for their customers remind them how to book it.
  void AvisoRetencao() {
    module::Imprime(Rdprint(),
                    {
                        {linha_ + 1, 10,
                         QStringLiteral("O DESTINATARIO DEVERA, COM RELACAO AS OPERACOES C/ MERCADORIAS RECEBIDAS")},
                        {linha_ + 2, 10,
                         QStringLiteral("COM IMPOSTO RETIDO, ESCRITURAR O DOCUMENTO FISCAL NOS TERMOS DO ARTIGO 278")},
                        {linha_ + 3, 10, QStringLiteral("DO RICMS.")},
                    });
    linha_ += 3;
  }

  // The host's window is reached through its variable at every use.
  TF_Espelho_Nota_Saida& Janela() const { return impressao_.Janela(); }
  db::Query& Nota() const { return Janela().Q_Imprime_Nota; }
  dotmatrix::TRDprint& Rdprint() const { return Janela().RDprint; }

  ImpressaoEspelho& impressao_;
  int& linha_;
  int itens_ = 0;
  double frete_ = 0;
  QString ramoAtividade_;
};

void ImprimeNotaColmeda(ImpressaoEspelho& impressao) { NotaColmeda(impressao).Imprime(); }

}  // namespace

const LayoutEspelho LayoutColmeda{nullptr, ImprimeNotaColmeda, false};

}  // namespace norda::module
