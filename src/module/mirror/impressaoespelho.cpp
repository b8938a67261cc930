/*
 * Runs the print job over the chosen invoices and sets up the window's queries that the layouts
 * read for each invoice. Executa holds Q_Imprime_Nota on one invoice at a time while the layout's
 * ImprimeNota prints it. The Abre methods take the invoice key from that row through
 * SequencialNota, so a layout must call them before Executa moves to the next invoice. Linha and
 * LinhasCorpo are public counters, so ImprimeLinhasTexto can move the rows of the layout's current
 * page.
 */
#include "module/mirror/impressaoespelho.h"

#include "module/data/dbroutines.h"
#include "module/mirror/valoresnota.h"
#include "module/text/textroutines.h"

namespace norda::module {

void ImpressaoEspelho::Executa() {
  // Read once per run, before the dialog, so every invoice of the job uses the same billing
  // method.
  calculoFaturamento_ = ValorConfiguracao(QStringLiteral("calculo_faturamento")).toText();
  if (!Janela().RDprint.OpcoesPreview.Preview && !Janela().ExecutaPrintDialog1()) return;
  if (layout_.ConfiguraPagina) layout_.ConfiguraPagina(Janela().RDprint);
  // The invoices are selected before the job opens, so that a failing selection leaves
  // no job open and prints no empty form.
  SelecionaNotas();
  Janela().RDprint.Abrir();
  try {
    while (!Janela().Q_Imprime_Nota.eof()) {
      layout_.ImprimeNota(*this);
      InformaProgresso();
      Janela().Q_Imprime_Nota.next();
      // The page change comes after next(), so the last invoice is not followed by a blank page.
      if (!layout_.trocaPaginaPropria && !Janela().Q_Imprime_Nota.eof()) Janela().RDprint.Novapagina();
    }
  } catch (...) {
    Janela().Q_Imprime_Nota.close();  // ends the invoices' statement, which is still reading
    Janela().RDprint.Descartar();
    throw;
  }
  Janela().Q_Imprime_Nota.close();
  Janela().RDprint.Fechar();
}

// The invoices are read forward-only: the run holds the row of one invoice at a time,
// however many are selected.
void ImpressaoEspelho::SelecionaNotas() {
  db::Query& notas = Janela().Q_Imprime_Nota;
  notas.close();
  notas.setUniDirectional(true);
  notas.sql().clear();
  // Each line of the host's base statement becomes one SQL line, and the appended clause starts
  // with AND, so the base statement must already have a WHERE.
  notas.sql() << Janela().SQLBaseImprimeNota.split(QLatin1Char('\n'));
  notas.sql() << QStringLiteral(
      " AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORDA.CLAUSULA_IN WHERE CHAVE = 1)");
  notas.sql() << QStringLiteral(" ORDER BY NOTA_SAIDA.NOTA_SAIDA");
  notas.open();
  notas.first();
}

void ImpressaoEspelho::InformaProgresso() const {
  const db::Query& notas = Janela().Q_Imprime_Nota;
  // The hook is optional; when it is not set, no progress is reported.
  if (Janela().ProgressoImpressao) Janela().ProgressoImpressao(notas.recNo() + 1);
}

double ImpressaoEspelho::SequencialNota() const {
  return Janela().Q_Imprime_Nota.fieldByName(QStringLiteral("sequencial_nota_saida")).asFloat();
}

void ImpressaoEspelho::AbreItensNota() {
  db::Query& itens = Janela().Q_Item_Nota;
  itens.close();
  itens.sql().clear();
  const bool doPedido = Janela().Q_Imprime_Nota.fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("A");
  itens.setSql(doPedido ? Janela().Q_Item_Nota_MetodoC.sql() : Janela().Q_Item_Nota_Servico.sql());
  ReabreItensNota();
}

void ImpressaoEspelho::ReabreItensNota() {
  db::Query& itens = Janela().Q_Item_Nota;
  itens.close();
  // Setting the parameter again before each open keeps the items on the invoice that
  // Q_Imprime_Nota stands on now.
  itens.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(SequencialNota());
  itens.open();
  itens.first();
}

void ImpressaoEspelho::AbreObservacoes() {
  db::Query& observacoes = Janela().Q_Observacao;
  observacoes.close();
  observacoes.sql().clear();
  // Both checks are read from the row their queries already stand on, because this method neither
  // opens nor moves them.
  const bool marchant = Janela().Q_VerificaMarchant.fieldByName(QStringLiteral("quantidade")).asFloat() > 0 ||
                        Janela().Q_VerificaDistribuicao.fieldByName(QStringLiteral("Quantidade")).asFloat() > 0;
  observacoes.setSql(marchant ? Janela().Q_ObservacaoMarchant.sql() : Janela().Q_Observacao_MetodoC.sql());
  observacoes.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(SequencialNota());
  observacoes.open();
}

void ImpressaoEspelho::AbreParametros() {
  db::Query& parametros = Janela().Q_Parametros;
  parametros.close();
  parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(EmpresaAtual().toDouble());
  parametros.open();
}

void ImpressaoEspelho::AbreParametrosEFrete() {
  AbreParametros();
  AbreFrete();
}

void ImpressaoEspelho::AbreFrete() {
  db::Query& frete = Janela().Q_Frete;
  frete.close();
  frete.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(SequencialNota());
  // The freight type comes from whatever item row the caller left Q_Item_Nota on.
  frete.paramByName(QStringLiteral("TIPO_FRETE"))
      .setAsString(Janela().Q_Item_Nota.fieldByName(QStringLiteral("tipo_frete")).asString());
  frete.open();
}

// The position of the first carriage return is found before the line feeds are
// removed, so with CR LF line ends every printed line is one line of the text.
void ImpressaoEspelho::ImprimeLinhasTexto(const QString& texto, int coluna) {
  const QString lineFeed(QChar(10));
  qsizetype p = texto.indexOf(QChar(13)) + 1;  // 0: none
  if (p == 0) {
    Janela().RDprint.Imp(Linha, coluna, RemoveAcentos(texto));
    return;
  }
  QString resto = RemoveAcentos(texto);
  // Tracing "AB\r\nCD": p is 3, so "AB\r" prints and the rows advance. "CD" has no CR, so the else
  // branch prints it and Linha is not advanced.
  while (!resto.isEmpty()) {
    if (p > 0) {
      const QString semAvanco = SubstituiTexto(resto, lineFeed, QString());
      Janela().RDprint.Imp(Linha, coluna, semAvanco.left(p));
      resto = semAvanco.mid(p);
      ++Linha;
      ++LinhasCorpo;
    } else {
      Janela().RDprint.Imp(Linha, coluna, SubstituiTexto(resto, lineFeed, QString()));
      resto.clear();
    }
    p = resto.indexOf(QChar(13)) + 1;
  }
}

void ImpressaoEspelho::AvisaCorpoSobreBlocos(int primeiraLinhaBlocos) const {
  dotmatrix::TRDprint& rdprint = Janela().RDprint;
  const int ultimaLinha = rdprint.lastRow();
  // When the last printed row is 42 and the blocks start at 43, there is no warning; when it is
  // 43, the warning is added.
  if (ultimaLinha < primeiraLinhaBlocos) return;
  rdprint.addWarning(QStringLiteral("Nota %1: os itens e as observações vão até a linha %2, sobre as linhas dos "
                                    "totais e do transportador (a partir da linha %3).")
                         .arg(Texto(Janela().Q_Imprime_Nota, "NOTA_SAIDA"))
                         .arg(ultimaLinha)
                         .arg(primeiraLinhaBlocos));
}

}  // namespace norda::module
