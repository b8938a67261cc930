#include "host/routines/errormessage.h"

#include <QRegularExpression>
#include <QStringList>
#include <cstring>

#include "host/routines/routine.h"

namespace norda::host {

namespace {

struct KnownError {
  const char* oracleCode;         // as in "ORA-00001"
  const char* sqliteText;         // SQLite's wording of the same fault
  const char* message;            // "%1" takes the object that SQLite's text names after a ':'
  const char* unnamed = nullptr;  // the message when the raw text names no object; null: as message
};

const KnownError kKnownErrors[] = {
    {"ORA-00001", "UNIQUE constraint failed", "Registro já cadastrado: a chave %1 está duplicada.",
     "Registro já cadastrado: a chave está duplicada."},
    {"ORA-01400", "NOT NULL constraint failed", "Campo obrigatório não informado: %1.",
     "Campo obrigatório não informado."},
    {"ORA-02291", "FOREIGN KEY constraint failed", "Registro relacionado não encontrado ou com dependentes."},
    {"ORA-02292", "", "O registro possui dependentes e não pode ser excluído."},
    {"ORA-01476", "divisor is equal to zero",
     "Divisão por zero no cálculo. Verifique os pesos e quantidades dos produtos."},
    {"ORA-00054", "database is locked", "Registro em uso por outro usuário. Tente novamente em instantes."},
    {"ORA-00942", "no such table", "Tabela ou visão inexistente: %1.", "Tabela ou visão inexistente."},
    {"ORA-00904", "no such column", "Coluna inexistente: %1.", "Coluna inexistente."},
    {"ORA-03113", "", "A conexão com o banco de dados foi perdida."},
    {"ORA-01017", "", "Usuário ou senha inválidos."},
    {"ORA-01979", "", "Senha inválida para habilitar o perfil de acesso."},
};

QString firstLine(const QString& text) { return text.section(QLatin1Char('\n'), 0, 0).trimmed(); }

// The object SQLite's text names after its wording and a ':' ("UNIQUE constraint failed:
// CLIENTE.CGC"); Oracle's English text after the code ("ORA-00942: table or view does
// not exist") names none and is not passed on.
QString namedObject(const QString& raw, const char* sqliteText) {
  const QString line = firstLine(raw);
  const qsizetype at = line.indexOf(QLatin1String(sqliteText), 0, Qt::CaseInsensitive);
  if (!*sqliteText || at < 0) return {};
  const QString rest = line.mid(at + qsizetype(std::strlen(sqliteText))).trimmed();
  return rest.startsWith(QLatin1Char(':')) ? rest.mid(1).trimmed() : QString();
}

void mensagemErro(sqlite3_context* context, HostSession&, sqlite3_value** args) {
  resultText(context, userMessageForError(argText(args[0])));
}

}  // namespace

QString userMessageForError(const QString& raw) {
  if (raw.trimmed().isEmpty()) return {};
  static const QRegularExpression applicationError(QStringLiteral("ORA-20\\d{3}: *([^\\n]*)"));
  const QRegularExpressionMatch match = applicationError.match(raw);
  if (match.hasMatch()) return match.captured(1).trimmed();
  for (const KnownError& known : kKnownErrors) {
    const bool byCode = raw.contains(QLatin1String(known.oracleCode));
    const bool byText = *known.sqliteText && raw.contains(QLatin1String(known.sqliteText), Qt::CaseInsensitive);
    if (byCode || byText) {
      const QString object = namedObject(raw, known.sqliteText);
      if (object.isEmpty() && known.unnamed) return QString::fromUtf8(known.unnamed);
      const QString message = QString::fromUtf8(known.message);
      return message.contains(QLatin1String("%1")) ? message.arg(object) : message;
    }
  }
  return QStringLiteral("Erro no banco de dados: %1").arg(firstLine(raw));
}

QString serverMessageFunctionSql() {
  const auto quoted = [](const char* text) {
    return QLatin1Char('\'') + QString::fromUtf8(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
  };
  QStringList known;
  for (const KnownError& error : kKnownErrors)
    known << QStringLiteral("(%1, %2, %3, %4)")
                 .arg(known.size())
                 .arg(quoted(error.oracleCode), quoted(error.sqliteText), quoted(error.message));
  QString sql = QStringLiteral(R"sql(
CREATE OR REPLACE FUNCTION norda.pkg_erro__mensagem_erro(a_erro text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  linha text := btrim(split_part(a_erro, E'\n', 1), E' \t\n\r\f\v');
  aplicacao text[] := regexp_match(a_erro, 'ORA-20\d{3}: *([^\n]*)');
  conhecido record;
BEGIN
  IF btrim(coalesce(a_erro, ''), E' \t\n\r\f\v') = '' THEN
    RETURN NULL;
  END IF;
  IF aplicacao IS NOT NULL THEN
    RETURN nullif(btrim(aplicacao[1], E' \t\n\r\f\v'), '');
  END IF;
  FOR conhecido IN SELECT * FROM (VALUES @known@) k(ordem, codigo, texto, mensagem) ORDER BY ordem LOOP
    IF strpos(a_erro, conhecido.codigo) > 0
       OR (conhecido.texto <> '' AND strpos(lower(a_erro), lower(conhecido.texto)) > 0) THEN
      -- The object the message names after its last ':'.
      RETURN replace(conhecido.mensagem, '%1',
                     CASE WHEN strpos(linha, ':') = 0 THEN ''
                          ELSE btrim(regexp_replace(linha, '^.*:', ''), E' \t\n\r\f\v') END);
    END IF;
  END LOOP;
  RETURN 'Erro no banco de dados: ' || linha;
END
$$;
)sql");
  return sql.replace(QStringLiteral("@known@"), known.join(QStringLiteral(",\n    ")));
}

std::vector<RoutineSpec> errorMessageRoutines() {
  return {{routineName({"NORDA", "PKG_ERRO", "MENSAGEM_ERRO"}), 1, mensagemErro}};
}

}  // namespace norda::host
