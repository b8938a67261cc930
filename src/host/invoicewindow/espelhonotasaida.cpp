#include "host/invoicewindow/espelhonotasaida.h"

#include "host/invoicewindow/espelhostatements.h"
#include "platform/db/query.h"

namespace norda::host {

namespace {

const QString kHostAlias = QStringLiteral("Host_Base");

}  // namespace

EspelhoNotaSaida::EspelhoNotaSaida(db::Engine engine, void* connection, ui::Dialogs& dialogs)
    : TF_Espelho_Nota_Saida(dialogs) {
  database_.setDatabaseName(kHostAlias);
  database_.attach(engine, connection);

  RDprint.TamanhoQteLinhas = 72;
  RDprint.TamanhoQteColunas = 170;
  RDprint.TamanhoQteLPP = dotmatrix::Seis;
  RDprint.FonteTamanhoPadrao = dotmatrix::S20cpp;

  const std::pair<db::Query*, QStringList> statements[] = {
      {&Q_Nota_Saida, sqlNotaSaida()},
      {&Q_Imprime_Nota, sqlImprimeNota()},
      {&Q_Item_Nota, sqlItemNotaMetodoC()},
      {&Q_Item_Nota_MetodoC, sqlItemNotaMetodoC()},
      {&Q_Item_Nota_Servico, sqlItemNotaServico()},
      {&Q_Observacao, sqlObservacaoMetodoC()},
      {&Q_ObservacaoMarchant, sqlObservacaoMarchant()},
      {&Q_Observacao_MetodoC, sqlObservacaoMetodoC()},
      {&Q_VerificaMarchant, sqlVerificaMarchant()},
      {&Q_VerificaDistribuicao, sqlVerificaDistribuicao()},
      {&Q_Parametros, sqlParametros()},
      {&Q_Frete, sqlFrete()},
      {&Q_Resumo, sqlResumo()},
      {&Q_PesoNota, sqlPesoNota()},
      {&Q_PesquisaEmpresa, sqlPesquisaEmpresa()},
      {&Q_Nota_Farinha, sqlNotaFarinha()},
  };
  for (const auto& [query, sql] : statements) {
    query->setDatabaseName(kHostAlias);
    query->setSql(sql);
  }
  SQLBaseImprimeNota = sqlImprimeNota().join(QLatin1Char('\n'));
  Q_Nota_Saida.open();
  CarregaNotaAtual();
}

EspelhoNotaSaida::~EspelhoNotaSaida() = default;

void EspelhoNotaSaida::PreparaInstalacao(const QString& layout) {
  const bool bruncato = layout == QLatin1String("bruncato");
  Q_Imprime_Nota.close();
  Q_Imprime_Nota.setSql(bruncato ? sqlImprimeNotaBruncato() : sqlImprimeNota());
  SQLBaseImprimeNota = Q_Imprime_Nota.text();
  Q_Item_Nota_MetodoC.setSql(bruncato ? sqlItemNotaMetodoCBruncato() : sqlItemNotaMetodoC());
  Q_Item_Nota_Servico.setSql(bruncato ? sqlItemNotaServicoBruncato() : sqlItemNotaServico());
}

void EspelhoNotaSaida::GravaSelecao(const std::vector<double>& sequenciais) {
  db::Query query(kHostAlias);
  query.setSql({QStringLiteral("DELETE NORDA.CLAUSULA_IN WHERE CHAVE = 1")});
  query.execSql();
  query.setSql({QStringLiteral("INSERT INTO NORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, :NUMERO)")});
  for (double sequencial : sequenciais) {
    query.paramByName(QStringLiteral("NUMERO")).setAsFloat(sequencial);
    query.execSql();
  }
}

bool EspelhoNotaSaida::LocalizaNota(double sequencial) {
  for (Q_Nota_Saida.first(); !Q_Nota_Saida.eof(); Q_Nota_Saida.next())
    if (Q_Nota_Saida.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat() == sequencial) return true;
  Q_Nota_Saida.first();
  return false;
}

void EspelhoNotaSaida::CarregaNotaAtual() {
  const bool temNota = !Q_Nota_Saida.eof();
  const auto campo = [&](const char* nome) {
    return temNota ? Q_Nota_Saida.fieldByName(QString::fromLatin1(nome)).asFloat() : 0.0;
  };
  for (db::Query* contagem : {&Q_VerificaMarchant, &Q_VerificaDistribuicao}) {
    contagem->close();
    contagem->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(campo("SEQUENCIAL_ROMANEIO"));
    contagem->open();
  }
  Q_Parametros.close();
  Q_Parametros.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(campo("CODIGO_EMPRESA"));
  Q_Parametros.open();
}

}  // namespace norda::host
