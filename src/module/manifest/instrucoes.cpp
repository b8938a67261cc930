/*
 * Reads named statements from the module's Qt resources as lists of lines, and supplies the ORDER
 * BY lines that the report query is given.
 */
#include "module/manifest/instrucoes.h"

#include <QFile>
#include <stdexcept>

namespace norda::module {

QStringList Instrucao(const QString& nome) {
  QFile file(QStringLiteral(":/manifest/sql/%1.sql").arg(nome));
  if (!file.open(QIODevice::ReadOnly)) throw std::logic_error("statement not in the module: " + nome.toStdString());
  QStringList linhas = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  // Text that ends in a newline splits into a trailing empty element, which is dropped; "a\nb\n"
  // gives two lines.
  if (!linhas.isEmpty() && linhas.constLast().isEmpty()) linhas.removeLast();
  return linhas;
}

QStringList LinhasOrdemRelatorio() {
  return {
      QStringLiteral("Order By Sequencial_Romaneio, "), QStringLiteral("         local_embarque, "),
      QStringLiteral("         tipo_embalagem, "),      QStringLiteral("         ordem_carregamento,"),
      QStringLiteral("         sequencial_pedido, "),   QStringLiteral("         sequencial_item_pedido "),
  };
}

}  // namespace norda::module
