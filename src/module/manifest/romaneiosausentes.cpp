#include "module/manifest/romaneiosausentes.h"

#include <QSet>
#include <QStringList>

#include "module/manifest/instrucoes.h"
#include "platform/db/query.h"

namespace norda::module {
namespace {

QStringList lista(const QString& romaneios) { return romaneios.split(QLatin1Char(','), Qt::SkipEmptyParts); }

// Why the sheet's statement gives the load no row, from the first of its rules that
// leaves everything out.
QString motivo(const QString& romaneio) {
  db::Query contagem;
  contagem.setSql(Instrucao(QStringLiteral("load_absence_counts")));
  contagem.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio.toDouble());
  contagem.open();
  const auto valor = [&](const char* coluna) { return contagem.fieldByName(QLatin1String(coluna)).asFloat(); };
  if (valor("PEDIDOS") == 0) return QStringLiteral("não tem pedidos");
  if (valor("APROVADOS") == 0) return QStringLiteral("não tem pedido aprovado (todos excluídos ou cancelados)");
  if (valor("ITENS") == 0) return QStringLiteral("não tem nada a expedir (todos os itens foram cancelados)");
  return QStringLiteral("nenhum pedido tem representante");
}

}  // namespace

QString RomaneiosComLinhas(const QString& selecionados, db::Query& relatorio) {
  QSet<QString> comLinhas;
  for (relatorio.first(); !relatorio.eof(); relatorio.next())
    comLinhas.insert(relatorio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asString());
  relatorio.first();
  QStringList presentes;
  for (const QString& romaneio : lista(selecionados))
    if (comLinhas.contains(romaneio)) presentes << romaneio;
  return presentes.join(QLatin1Char(','));
}

QString AvisoRomaneiosAusentes(const QString& selecionados, const QString& comLinhas) {
  const QStringList presentes = lista(comLinhas);
  QStringList linhas;
  for (const QString& romaneio : lista(selecionados))
    if (!presentes.contains(romaneio))
      linhas << QStringLiteral("O romaneio %1 não entra no relatório: %2.").arg(romaneio, motivo(romaneio));
  return linhas.join(QLatin1Char('\n'));
}

}  // namespace norda::module
