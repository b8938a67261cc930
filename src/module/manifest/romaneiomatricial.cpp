#include "module/manifest/romaneiomatricial.h"

#include <algorithm>

#include "module/manifest/instrucoes.h"
#include "module/manifest/romaneiosausentes.h"
#include "module/text/mascaras.h"
#include "module/text/textroutines.h"
#include "platform/db/datetime.h"
#include "platform/db/formatsettings.h"
#include "platform/db/query.h"
#include "platform/dotmatrix/rdprint.h"
#include "platform/report/displayformat.h"

namespace norda::module {
namespace {

using dotmatrix::comp12;
using dotmatrix::comp17;
using dotmatrix::expandido;
using dotmatrix::normal;

constexpr int kPrimeiraLinha = 3;
constexpr int kUltimaLinhaCorpo = 60;  // item and summary rows go up to here
constexpr int kLinhaRodape = 63;

// The values of the page header, taken from one row of the report query.
struct Cabecalho {
  QString romaneio;
  QString agente;
  QString cidadeAgente;
  QString ufAgente;
  QString data;
  QString pedido;
  QString invoice;  // empty: the header has no export lines
  QString ordemVenda;
  QString container;
  QString observacoes;
  QString local;
};

// A header with the load's number alone: for a load the report query has no row for.
Cabecalho semLinhas(const QString& romaneio) {
  Cabecalho cabecalho;
  cabecalho.romaneio = romaneio;
  return cabecalho;
}

class ExecucaoMatricial {
 public:
  ExecucaoMatricial(dotmatrix::TRDprint& rdprint, db::Query& relatorio, const ImpressaoMatricial& impressao)
      : RDprint1(rdprint), Q_Relatorio(relatorio), impressao_(impressao) {
    Q_ResumoLocalEmbarque.setSql(Instrucao(QStringLiteral("place_summary")));
  }

  // One page or more per load; a load without rows still gets its page, so the crew
  // sees that nothing is to be loaded on it.
  void executa(std::vector<double> romaneios) {
    std::sort(romaneios.begin(), romaneios.end());  // the report query's own order
    Pagina = 0;
    for (size_t i = 0; i < romaneios.size(); ++i) {
      if (i > 0) RDprint1.Novapagina();
      const QString romaneio = db::formatFloat(romaneios[i]);
      ImprimeCabecalho(linhaDoRomaneio(romaneio) ? cabecalhoDaLinha() : semLinhas(romaneio));
      ImprimeItens(romaneio);
      ImprimeRodape();
      if (impressao_.progresso) impressao_.progresso(static_cast<int>(i + 1), static_cast<int>(romaneios.size()));
    }
  }

 private:
  QString campo(const char* nome) const { return Q_Relatorio.fieldByName(QLatin1String(nome)).asString(); }

  bool linhaDoRomaneio(const QString& romaneio) const {
    return !Q_Relatorio.eof() && campo("SEQUENCIAL_ROMANEIO") == romaneio;
  }

  Cabecalho cabecalhoDaLinha() const {
    const db::Field& data = Q_Relatorio.fieldByName(QStringLiteral("DATA"));
    return {campo("SEQUENCIAL_ROMANEIO"),
            campo("AGENTE"),
            campo("CIDADE_AGENTE"),
            campo("UF_AGENTE"),
            data.isNull() ? QString() : db::formatDateTime(db::formatSettings().shortDateFormat, data.asDateTime()),
            campo("PEDIDO"),
            campo("NUMERO_INVOICE"),
            campo("ID_ORDEM_VENDA"),
            campo("NUMERO_CONTAINER"),
            campo("OBSERVACOES"),
            campo("LOCAL_EMBARQUE")};
  }

  void imprime(int coluna, const QString& texto, dotmatrix::TFonte fonte) {
    RDprint1.ImpF(Linha, coluna, texto, fonte);
  }

  void ImprimeCabecalho(const Cabecalho& c) {
    Linha = kPrimeiraLinha;
    RDprint1.ImpF(3, 25, QStringLiteral("Expedição - Romaneio: ") + c.romaneio, expandido);
    RDprint1.ImpF(4, 2, QStringLiteral("Empresa: ") + impressao_.empresa, normal);
    RDprint1.ImpF(5, 2, QStringLiteral("Romaneio: ") + c.romaneio, normal);
    RDprint1.ImpF(6, 2, QStringLiteral("Agente: ") + c.agente, normal);
    RDprint1.ImpF(6, 40, QStringLiteral("Cidade: ") + c.cidadeAgente, normal);
    RDprint1.ImpF(6, 70, QStringLiteral("UF: ") + c.ufAgente, normal);
    RDprint1.ImpF(7, 2, QStringLiteral("Data: ") + c.data, normal);
    RDprint1.ImpF(8, 2, QStringLiteral("Pedido: ") + c.pedido, normal);
    int linha = 9;
    if (!c.invoice.isEmpty()) {
      RDprint1.ImpF(9, 2, QStringLiteral("Invoice: ") + c.invoice, normal);
      RDprint1.ImpF(10, 2, QStringLiteral("Ordem Venda: ") + c.ordemVenda, normal);
      RDprint1.ImpF(11, 2, QStringLiteral("Container: ") + c.container, normal);
      linha = 12;
    }
    RDprint1.ImpF(linha, 2, QStringLiteral("Observação: ") + c.observacoes, normal);
    RDprint1.ImpF(linha + 1, 2, QStringLiteral("Local Embarque : ") + c.local, comp12);
    Linha = linha + 3;  // one blank row below the header
  }

  void ImprimeRodape() {
    ++Pagina;
    RDprint1.ImpF(kLinhaRodape, 2, QStringLiteral("Norda - Sistemas Corporativos"), comp12);
    RDprint1.ImpF(kLinhaRodape, 74, QStringLiteral("Pag: ") + QString::number(Pagina), comp12);
  }

  // Ends the page and starts the next one with the header of `cabecalho`.
  void quebraPagina(const Cabecalho& cabecalho) {
    ImprimeRodape();
    RDprint1.Novapagina();
    ImprimeCabecalho(cabecalho);
  }

  void titulosItens() {
    imprime(2, QStringLiteral("Carrg."), comp12);
    imprime(10, QStringLiteral("Cliente Nome Fantasia"), comp12);
    imprime(32, QStringLiteral("Produto"), comp12);
    imprime(65, QStringLiteral("QTDE"), comp12);
    imprime(70, QStringLiteral("Unid."), comp12);
    ++Linha;
  }

  void imprimeCliente() {
    imprime(2, campo("DESCRICAO_ORDEM_CARREGAMENTO"), comp17);
    imprime(10, campo("NOME_FANTASIA_CLIENTE"), comp17);
  }

  void imprimeItem() {
    imprime(32, campo("DESCRICAO_PRODUTO"), comp12);
    imprime(64, quantidade(Q_Relatorio.fieldByName(QStringLiteral("QUANTIDADE")).asFloat()), comp17);
    imprime(72, campo("CODIGO_UNIDADE_MEDIDA"), comp17);
    imprime(74, campo("TIPO_EMBARQUE"), comp17);
  }

  static QString quantidade(double valor) { return AlinhaDireita(report::formatNumber(kMascaraQuantidade, valor), 8); }
  static QString peso(double valor) { return AlinhaDireita(report::formatNumber(kMascaraPeso, valor), 10); }

  // The items of one load, customer block by customer block. A change of shipping
  // place within the load prints the finished place's summary and starts a new page;
  // a full page starts a new one, repeating the customer. The load's last place gets
  // its summary after the items.
  void ImprimeItens(const QString& romaneio) {
    titulosItens();
    RomaneioAtual = romaneio;
    Cabecalho ultimoItem = semLinhas(romaneio);  // the header for pages of the finished place's summary
    while (linhaDoRomaneio(RomaneioAtual)) {
      imprimeCliente();
      ClienteAtual = campo("CODIGO_CLIENTE");
      LocalAtual = campo("LOCAL_EMBARQUE");
      while (linhaDoRomaneio(RomaneioAtual) && campo("CODIGO_CLIENTE") == ClienteAtual) {
        imprimeItem();
        ++Linha;
        ultimoItem = cabecalhoDaLinha();
        Q_Relatorio.next();
        if (!linhaDoRomaneio(RomaneioAtual)) break;
        const bool outroLocal = campo("LOCAL_EMBARQUE") != LocalAtual;
        if (outroLocal) ImprimeResumoLocal(ultimoItem);
        if (outroLocal || Linha > kUltimaLinhaCorpo) {
          quebraPagina(cabecalhoDaLinha());
          titulosItens();
          imprimeCliente();
        }
        LocalAtual = campo("LOCAL_EMBARQUE");
      }
    }
    ++Linha;
    if (!LocalAtual.isEmpty()) ImprimeResumoLocal(ultimoItem);
    LocalAtual.clear();
  }

  void titulosResumo() {
    imprime(5, QStringLiteral("Produto"), comp12);
    imprime(56, QStringLiteral("Total(Unidades)"), comp12);
    imprime(70, QStringLiteral("Total(Quilos)"), comp12);
  }

  // The product summary of the shipping place LocalAtual of load RomaneioAtual. When
  // the page has no room left for its heading, it starts on a new page with the
  // place's header instead of being left out.
  void ImprimeResumoLocal(const Cabecalho& cabecalhoDoLocal) {
    double local = 0;
    double romaneio = 0;
    db::parseFloat(LocalAtual, local);
    db::parseFloat(RomaneioAtual, romaneio);
    Q_ResumoLocalEmbarque.close();
    Q_ResumoLocalEmbarque.paramByName(QStringLiteral("LOCAL_EMBARQUE")).setAsFloat(local);
    Q_ResumoLocalEmbarque.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
    Q_ResumoLocalEmbarque.paramByName(QStringLiteral("TIPO_EMBALAGEM")).setAsString(QString());
    Q_ResumoLocalEmbarque.paramByName(QStringLiteral("ORDENAR_CODIGO")).setAsFloat(impressao_.ordenarResumo ? 1 : 0);
    Q_ResumoLocalEmbarque.open();

    if (Linha >= kUltimaLinhaCorpo) quebraPagina(cabecalhoDoLocal);
    ++Linha;
    imprime(2, QStringLiteral("Resumo por Produto - Local Embarque ") + LocalAtual, normal);
    ++Linha;
    db::Query& q = Q_ResumoLocalEmbarque;
    while (!q.eof()) {
      titulosResumo();
      TipoAtual = q.fieldByName(QStringLiteral("TIPO_RESUMO")).asString();
      ++Linha;
      while (!q.eof() && q.fieldByName(QStringLiteral("TIPO_RESUMO")).asString() == TipoAtual) {
        imprime(2, TipoAtual, comp12);
        imprime(8,
                report::formatNumber(QStringLiteral("0000"), q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asFloat()),
                comp17);
        imprime(13, q.fieldByName(QStringLiteral("DESCRICAO_PRODUTO")).asString(), comp12);
        imprime(63, quantidade(q.fieldByName(QStringLiteral("QUANTIDADE")).asFloat()), comp17);
        imprime(74, peso(q.fieldByName(QStringLiteral("PESO")).asFloat()), comp17);
        QtdeAcumulada = q.fieldByName(QStringLiteral("QUANTIDADE_ACUMULADA")).asFloat();
        PesoAcumulado = q.fieldByName(QStringLiteral("PESO_ACUMULADO")).asFloat();
        ++Linha;
        q.next();
        if (Linha > kUltimaLinhaCorpo) {
          quebraPagina(cabecalhoDoLocal);
          titulosResumo();
          ++Linha;
        }
      }
      imprime(63, quantidade(QtdeAcumulada), comp17);
      imprime(74, peso(PesoAcumulado), comp17);
      ++Linha;
    }
  }

  dotmatrix::TRDprint& RDprint1;
  db::Query& Q_Relatorio;
  const ImpressaoMatricial& impressao_;
  db::Query Q_ResumoLocalEmbarque;

  int Linha = kPrimeiraLinha;
  int Pagina = 0;
  QString RomaneioAtual;
  QString ClienteAtual;
  QString LocalAtual;
  QString TipoAtual;
  double QtdeAcumulada = 0;
  double PesoAcumulado = 0;
};

}  // namespace

namespace {

// The loads that give the sheet no row still get their page; the notice says why.
void avisaAusentes(db::Query& Q_Relatorio, const ImpressaoMatricial& impressao) {
  QStringList romaneios;
  for (const double romaneio : impressao.romaneios) romaneios << db::formatFloat(romaneio);
  const QString selecionados = romaneios.join(QLatin1Char(','));
  const QString aviso = AvisoRomaneiosAusentes(selecionados, RomaneiosComLinhas(selecionados, Q_Relatorio));
  if (!aviso.isEmpty()) impressao.aviso(aviso);
}

}  // namespace

void ImprimeRomaneioMatricial(dotmatrix::TRDprint& RDprint1, db::Query& Q_Relatorio, const QStringList& textoSQL,
                              const ImpressaoMatricial& impressao) {
  try {
    Q_Relatorio.close();
    Q_Relatorio.setSql(textoSQL + LinhasOrdemRelatorio());
    Q_Relatorio.open();
    if (impressao.aviso) avisaAusentes(Q_Relatorio, impressao);
    RDprint1.FonteTamanhoPadrao = dotmatrix::S10cpp;
    RDprint1.TamanhoQteLPP = dotmatrix::Seis;
    RDprint1.TamanhoQteLinhas = 66;
    RDprint1.TamanhoQteColunas = 80;
    RDprint1.Abrir();
    ExecucaoMatricial(RDprint1, Q_Relatorio, impressao).executa(impressao.romaneios);
  } catch (...) {
    RDprint1.Descartar();  // a torn sheet is neither printed nor saved
    throw;
  }
  RDprint1.Fechar();
}

}  // namespace norda::module
