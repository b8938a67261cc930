// The user's message for the raw text of a database error, as the host's
// NORDA.PKG_ERRO.MENSAGEM_ERRO gives it: Portuguese, whole lines ended by '\n'. The
// error window and the batch print runs show database errors through it.
#pragma once

#include <QString>

namespace norda::module {

QString MensagemErro(const QString& mensagem);

}  // namespace norda::module
