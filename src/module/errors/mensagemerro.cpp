#include "module/errors/mensagemerro.h"

#include "platform/db/query.h"

namespace norda::module {

QString MensagemErro(const QString& mensagem) {
  db::Query query(QStringLiteral("Data_Base"));
  query.sql() << QStringLiteral("select norda.pkg_erro.mensagem_erro(:1) mensagem from dual");
  query.paramByName(QStringLiteral("1")).setAsString(mensagem);
  query.open();
  return query.fieldByName(QStringLiteral("mensagem")).asString().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace norda::module
