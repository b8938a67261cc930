// Layout dovesca: one page per invoice on the page the host set up (72 rows of 170
// columns at 20 characters per inch). The form's table: every value at its row and
// column, top to bottom; the body (items, discounts, remarks, freight clause) runs on
// from row 21.
#include "module/mirror/dovesca.h"

#include "module/mirror/documentnumber.h"
#include "module/mirror/layouts.h"
#include "module/mirror/valoresnota.h"
#include "module/text/textroutines.h"

namespace norda::module {

namespace {

using dotmatrix::comp12;
using dotmatrix::comp17;
using dotmatrix::expandido;

// The invoice row and the current item row of the host's window. The item functions below read
// whichever record Q_Item_Nota stands on, so they give the item the print loop has positioned it
// on.
db::Query& Nota(TF_Espelho_Nota_Saida& janela) { return janela.Q_Imprime_Nota; }
db::Query& Item(TF_Espelho_Nota_Saida& janela) { return janela.Q_Item_Nota; }

// A column of the invoice row printed as its text.
TextoNota TextoDe(const char* coluna) {
  // The column is read each time the placement is printed, not when the form is built. The form is
  // built once and reused, so every invoice prints its own values.
  return [coluna](TF_Espelho_Nota_Saida& j) { return Texto(Nota(j), coluna); };
}
// A money column of the invoice row, not aligned.
TextoNota MoedaDe(const char* coluna) {
  // Formatted with kMascaraMoeda and no padding. The item money values, by contrast, are padded on
  // the left to 10 characters.
  return [coluna](TF_Espelho_Nota_Saida& j) { return Mascara(kMascaraMoeda, Valor(Nota(j), coluna)); };
}

// Only the integer part of NOTA_SAIDA goes through the six-place mask, so any fraction in the
// column is dropped before formatting.
QString NumeroNota(TF_Espelho_Nota_Saida& j) {
  return Mascara("000000", static_cast<double>(Coluna(Nota(j), "NOTA_SAIDA").asInteger()));
}
QString NaturezaOperacao(TF_Espelho_Nota_Saida& j) { return Texto(Nota(j), "DESCRICAO_NATUREZA_OPERACAO").left(40); }
QString DocumentoCliente(TF_Espelho_Nota_Saida& j) {
  return PontuaDocumento(Texto(Nota(j), "CGC_CLIENTE"), Texto(Nota(j), "tipo_pessoa"));
}

QString CodigoProduto(TF_Espelho_Nota_Saida& j) {
  return PreencheEsquerda(Mascara("#######", Valor(Item(j), "CODIGO_PRODUTO")), 7);
}
QString Descricao(TF_Espelho_Nota_Saida& j) { return Texto(Item(j), "DESCRICAO").left(40); }
QString QuantidadeTexto(TF_Espelho_Nota_Saida& j) {
  return PreencheEsquerda(Mascara("00#.###", Valor(Item(j), "QUANTIDADE")), 7);
}
// A zero quantity leaves the column blank instead of printing the mask's digits.
// QuantidadeFaturada, which uses QuantidadeTexto directly, still prints it.
QString Quantidade(TF_Espelho_Nota_Saida& j) {
  return Valor(Item(j), "QUANTIDADE") != 0 ? QuantidadeTexto(j) : QString();
}
QString Classificacao(TF_Espelho_Nota_Saida& j) { return Texto(Item(j), "CODIGO_CLASSIFICACAO").left(5); }
QString SituacaoTributaria(TF_Espelho_Nota_Saida& j) { return Texto(Item(j), "CODIGO_SITUACAO_TRIBUTARIA"); }
QString Unidade(TF_Espelho_Nota_Saida& j) { return Texto(Item(j), "CODIGO_UNIDADE_MEDIDA").left(3); }
// The quantity in the item's own billing unit when it has one, else its net weight.
QString QuantidadeFaturada(TF_Espelho_Nota_Saida& j) {
  // Only the exact text "NULL" counts as no billing unit. Any other text, an empty one included,
  // prints the quantity.
  if (Texto(Item(j), "CODIGO_UNIDADE_MEDIDA_FATURAM") != QLatin1String("NULL")) return QuantidadeTexto(j);
  // PesoLiquidoItem has external linkage, being defined after the anonymous namespace, and reads
  // the same current item row.
  return PesoLiquidoItem(j);
}
QString ValorUnitario(TF_Espelho_Nota_Saida& j) {
  return PreencheEsquerda(Mascara(kMascaraMoeda, Valor(Item(j), "VALOR_UNITARIO")), 10);
}
QString TotalItem(TF_Espelho_Nota_Saida& j) {
  return PreencheEsquerda(Mascara(kMascaraMoeda, Valor(Item(j), "TOTAL_ITEM")), 10);
}
QString AliquotaIcms(TF_Espelho_Nota_Saida& j) { return Mascara("#0.0", Valor(Item(j), "ALIQUOTA_ICMS")); }

// The invoice's freight when the company prints it or the freight is CIF; the freight
// row counts as not CIF when there is none.
QString Frete(TF_Espelho_Nota_Saida& j) {
  // Either condition is enough. With the company flag at 0 and a freight type other than 1, the
  // money zero is printed even when the invoice carries freight.
  if (Valor(j.Q_Parametros, "imprime_frete_nota") != 0 || Valor(j.Q_Frete, "tipo_frete") == 1)
    return Mascara(kMascaraMoeda, Valor(Nota(j), "frete"));
  return ZeroMoeda();
}
QString Zero(TF_Espelho_Nota_Saida&) { return ZeroMoeda(); }
QString Volumes(TF_Espelho_Nota_Saida& j) {
  // Zero volumes leave the field blank. Any other value prints the column's text as it stands, not
  // through a mask.
  return Valor(Nota(j), "quantidade_volumes") != 0 ? Texto(Nota(j), "quantidade_volumes") : QString();
}
// Both weights use the mask "###.00", with two decimals. The colmeda layout prints weights with
// three.
QString PesoBruto(TF_Espelho_Nota_Saida& j) { return Mascara("###.00", Valor(Nota(j), "peso_bruto")); }
QString PesoLiquido(TF_Espelho_Nota_Saida& j) { return Mascara("###.00", Valor(Nota(j), "peso_liquido")); }

QString Pedido(TF_Espelho_Nota_Saida& j) { return QStringLiteral("Pedido ") + Texto(Nota(j), "DADOS_PEDIDO"); }
QString Romaneio(TF_Espelho_Nota_Saida& j) {
  return QStringLiteral("Romaneio ") + Texto(Nota(j), "SEQUENCIAL_ROMANEIO");
}
QString Vencimento(TF_Espelho_Nota_Saida& j) {
  return QStringLiteral("Vencimento ") + Texto(Nota(j), "DATAS_VENCIMENTO");
}
QString Representante(TF_Espelho_Nota_Saida& j) {
  return QStringLiteral("Representante ") + Texto(Nota(j), "REPRESENTANTE_FANTASIA");
}
// The driver of the invoice's load; nothing when the load has none (or there is no load).
QString Motorista(TF_Espelho_Nota_Saida& j) {
  // A fresh query on Data_Base is opened for each invoice printed. Because of the join with the
  // employee table, a driver code with no employee row also yields nothing.
  db::Query motorista(QStringLiteral("Data_Base"));
  motorista.sql() << QStringLiteral(" SELECT /*PRG#7780*/ R.SEQUENCIAL_ROMANEIO, ")
                  << QStringLiteral("        R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA ")
                  << QStringLiteral("   FROM NORDA_VEN.ROMANEIO R, ")
                  << QStringLiteral("        NORDA_RH.FUNCIONARIO F")
                  << QStringLiteral("  WHERE R.CODIGO_MOTORISTA     = F.CODIGO_FUNCIONARIO ")
                  << QStringLiteral("    AND R.SEQUENCIAL_ROMANEIO  = :SEQUENCIAL_ROMANEIO ");
  // The invoice's load sequence is the only parameter. A row is found only if the load's stored
  // driver matches an employee.
  motorista.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(Valor(Nota(j), "SEQUENCIAL_ROMANEIO"));
  motorista.open();
  // With no row, the empty string leaves row 62 blank.
  if (motorista.isEmpty()) return {};
  // The 80-character cut applies to the whole text, label included, so at most 69 characters of
  // the name are printed.
  return (QStringLiteral("Motorista: ") + Texto(motorista, "NOME_MOTORISTA")).left(80);
}

// Each placement is a row, a column, the printer attributes ({} for none) and the function that
// yields its text. The header sits on rows 4 to 17, the items start at row 21, the totals and
// carrier take rows 43 to 52, the summary starts at 54, and the order lines take 59 to 62.
// Vencimento shares row 60 with Romaneio, starting at column 30.
FormularioNota CriaFormularioDovesca() {
  return {
      .cabecalho =
          {
              {4, 5, expandido, TextoDe("EMPRESA")},
              {5, 5, {}, TextoDe("EMDERECO")},
              {5, 148, expandido, NumeroNota},
              {6, 5, {}, TextoDe("CIDADE")},
              {7, 5, {}, TextoDe("CNPJ")},
              {8, 5, {}, TextoDe("INSCRICAO_ESTADUAL")},
              {11, 5, comp17, NaturezaOperacao},
              {11, 48, {}, TextoDe("CODIGO_NATUREZA_OPERACAO")},
              {13, 5, {}, TextoDe("NOME_CLIENTE")},
              {13, 115, {}, DocumentoCliente},
              {13, 150, {}, TextoDe("DATA_EMISSAO")},
              {15, 5, {}, TextoDe("ENDERECO_CLIENTE")},
              {15, 85, {}, TextoDe("BAIRRO_CLIENTE")},
              {15, 128, {}, TextoDe("CEP_CLIENTE")},
              {15, 150, {}, TextoDe("DATA_SAIDA")},
              {17, 5, {}, TextoDe("CIDADE_CLIENTE")},
              {17, 70, {}, TextoDe("FONE_CLIENTE")},
              {17, 98, {}, TextoDe("UF_CLIENTE")},
              {17, 120, {}, TextoDe("INSCRICAO_ESTADUAL_CLIENTE")},
          },
      .primeiraLinhaItens = 21,
      .colunasItem =
          {
              {5, CodigoProduto},
              {15, Descricao},
              {60, Quantidade},
              {70, Classificacao},
              {76, SituacaoTributaria},
              {84, Unidade},
              {97, QuantidadeFaturada},
              {113, ValorUnitario},
              {135, TotalItem},
              {149, AliquotaIcms},
          },
      .imprimeLinhasDeTexto = true,
      .colunaObservacoesNota = 9,
      .imprimeClausulaFrete = true,
      .totaisETransporte =
          {
              {43, 26, {}, MoedaDe("BASE_ICMS")},
              {43, 60, {}, MoedaDe("IMPOSTO_ICMS")},
              {43, 85, {}, MoedaDe("BASE_ICMS_SUBSTITUICAO")},
              {43, 120, {}, MoedaDe("IMPOSTO_ICMS_SUBSTITUICAO")},
              {43, 148, {}, MoedaDe("total_produtos")},
              {45, 26, {}, Frete},
              {45, 60, {}, Zero},
              {45, 85, {}, MoedaDe("despesas_acessorias")},
              {45, 120, {}, MoedaDe("VALOR_TOTAL_IPI")},
              {45, 148, {}, MoedaDe("valor_total")},
              {48, 9, {}, TextoDe("razao_social_transportadora")},
              {48, 94, {}, TextoDe("tipo_frete")},
              {48, 103, comp12, TextoDe("PLACA_VEICULO")},
              {48, 138, {}, TextoDe("cgc_transportadora")},
              {50, 9, {}, TextoDe("endereco_transportadora")},
              {50, 79, {}, TextoDe("cidade_transportadora")},
              {50, 124, {}, TextoDe("uf_transportadora")},
              {50, 138, {}, TextoDe("inscricao_estadual_transp")},
              {52, 20, {}, Volumes},
              {52, 34, {}, TextoDe("especie_volumes")},
              {52, 65, {}, TextoDe("marca")},
              {52, 130, {}, PesoBruto},
              {52, 148, {}, PesoLiquido},
          },
      .linhaResumo = 54,
      .pedido =
          {
              {59, 10, {}, Pedido},
              {60, 10, {}, Romaneio},
              {60, 30, {}, Vencimento},
              {61, 10, {}, Representante},
              {62, 10, {}, Motorista},
          },
  };
}

// Every invoice goes through the shared form routine with the single form object. This layout adds
// nothing of its own to the print.
void ImprimeNotaDovesca(ImpressaoEspelho& impressao) { ImprimeNotaFormulario(impressao, FormularioDovesca()); }

}  // namespace

// The item's net weight through the mask "#####.00", padded on the left to 7 characters. It is the
// fallback of QuantidadeFaturada.
QString PesoLiquidoItem(TF_Espelho_Nota_Saida& janela) {
  return PreencheEsquerda(Mascara("#####.00", Valor(Item(janela), "PESO_LIQUIDO")), 7);
}

// The form is built on the first call, through a function-local static that C++ initialises once,
// and the same object is returned on every later call.
const FormularioNota& FormularioDovesca() {
  static const FormularioNota formulario = CriaFormularioDovesca();
  return formulario;
}

const LayoutEspelho LayoutDovesca{nullptr, ImprimeNotaDovesca, false};

}  // namespace norda::module
