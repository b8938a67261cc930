#include "host/routines/errormessage.h"

#include <QRegularExpression>

#include "host/routines/routine.h"

namespace norda::host {

namespace {

struct KnownError {
  const char* oracleCode;  // as in "ORA-00001"
  const char* sqliteText;  // SQLite's wording of the same fault
  const char* message;     // "%1" takes the object named in the raw text, if any
};

const KnownError kKnownErrors[] = {
    {"ORA-00001", "UNIQUE constraint failed", "Registro já cadastrado: a chave %1 está duplicada."},
    {"ORA-01400", "NOT NULL constraint failed", "Campo obrigatório não informado: %1."},
    {"ORA-02291", "FOREIGN KEY constraint failed", "Registro relacionado não encontrado ou com dependentes."},
    {"ORA-02292", "", "O registro possui dependentes e não pode ser excluído."},
    {"ORA-01476", "divisor is equal to zero",
     "Divisão por zero no cálculo. Verifique os pesos e quantidades dos produtos."},
    {"ORA-00054", "database is locked", "Registro em uso por outro usuário. Tente novamente em instantes."},
    {"ORA-00942", "no such table", "Tabela ou visão inexistente: %1."},
    {"ORA-00904", "no such column", "Coluna inexistente: %1."},
    {"ORA-03113", "", "A conexão com o banco de dados foi perdida."},
    {"ORA-01017", "", "Usuário ou senha inválidos."},
    {"ORA-01979", "", "Senha inválida para habilitar o perfil de acesso."},
};

QString firstLine(const QString& text) { return text.section(QLatin1Char('\n'), 0, 0).trimmed(); }

// The object a message names after its last ':' ("... failed: CLIENTE.CGC").
QString namedObject(const QString& raw) {
  const QString line = firstLine(raw);
  const qsizetype colon = line.lastIndexOf(QLatin1Char(':'));
  return colon < 0 ? QString() : line.mid(colon + 1).trimmed();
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
      const QString message = QString::fromUtf8(known.message);
      return message.contains(QLatin1String("%1")) ? message.arg(namedObject(raw)) : message;
    }
  }
  return QStringLiteral("Erro no banco de dados: %1").arg(firstLine(raw));
}

std::vector<RoutineSpec> errorMessageRoutines() {
  return {{routineName({"NORDA", "PKG_ERRO", "MENSAGEM_ERRO"}), 1, mensagemErro}};
}

}  // namespace norda::host
