// PKG_ERRO.MENSAGEM_ERRO: turns the raw text of a database error (Oracle's "ORA-nnnnn"
// messages and SQLite's own) into a short message in Portuguese for the user.
#pragma once

#include <QString>

namespace norda::host {

// "" for an empty text. An application error (ORA-20000 to ORA-20999) gives its own
// text; a known error its message; anything else a general message with the first
// line of the raw text.
QString userMessageForError(const QString& raw);

// The same routine as a function of a PostgreSQL server (norda.pkg_erro__mensagem_erro),
// made from the same table of known errors.
QString serverMessageFunctionSql();

}  // namespace norda::host
