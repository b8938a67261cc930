// Routines of the connection's session: the current company of PKG_NORDA, the
// company rights of the user, the national-language settings, the password-protected
// role NORDA_USER, and Oracle's SYSDATE and USER as the host sees them (the server
// clock with its offset, the host's login).
#include <QRegularExpression>
#include <cmath>
#include <stdexcept>

#include "host/routines/routine.h"
#include "host/routines/sqlstatement.h"
#include "platform/db/datetime.h"

namespace norda::host {

namespace {

void setEmpresa(sqlite3_context* context, HostSession& session, sqlite3_value** args) {
  if (argIsNull(args[0])) throw std::runtime_error("ORA-20001: Empresa não informada.");
  session.company = argNumber(args[0]);
  resultNull(context);
}

void getEmpresa(sqlite3_context* context, HostSession& session, sqlite3_value**) {
  resultNumber(context, session.company);
}

// 1 when the session's user may work for the company, else 0.
void permissaoEmpresa(sqlite3_context* context, HostSession& session, sqlite3_value** args) {
  SqlStatement rights(contextHandle(context),
                      "SELECT 1 FROM NORDA.USUARIO_EMPRESA WHERE USERNAME = ?1 AND CODIGO_EMPRESA = ?2");
  rights.bind(1, session.settings.login).bind(2, argNumber(args[0]));
  resultNumber(context, rights.next() ? 1 : 0);
}

// The runtime's date and number formats are fixed (dd/mm/yyyy, decimal comma), so
// there is nothing left to set; the procedure exists because the module calls it.
void setNlsParameters(sqlite3_context* context, HostSession&, sqlite3_value**) { resultNull(context); }

// Compares without stopping at the first difference, so that the time taken does
// not tell how much of a guess was right.
bool samePassword(const QString& given, const QString& expected) {
  if (expected.isEmpty()) return false;
  const QByteArray a = given.toUtf8();
  const QByteArray b = expected.toUtf8();
  unsigned difference = a.size() == b.size() ? 0 : 1;
  for (qsizetype i = 0; i < a.size(); ++i)
    difference |= static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i % b.size()]);
  return difference == 0;
}

// DBMS_SESSION.SET_ROLE(role_cmd): the command is what follows SET ROLE, here
// "NORDA_USER IDENTIFIED BY password" with the password quoted or not. It enables the
// role when the password is the one configured for the host; an unset password
// enables nothing.
void setRole(sqlite3_context* context, HostSession& session, sqlite3_value** args) {
  static const QRegularExpression command(
      QStringLiteral(R"re(^\s*(\w+)(?:\s+IDENTIFIED\s+BY\s+(?:"([^"]*)"|([^\s"]+)))?\s*$)re"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = command.match(argText(args[0]));
  if (!match.hasMatch()) throw std::runtime_error("ORA-00922: missing or invalid option");
  const QString role = match.captured(1).toUpper();
  if (role != QLatin1String("NORDA_USER"))
    throw std::runtime_error(
        QStringLiteral("ORA-01924: role '%1' not granted or does not exist").arg(role).toStdString());
  const QString password = match.hasCaptured(2) ? match.captured(2) : match.captured(3);
  if (!samePassword(password, session.settings.rolePassword))
    throw std::runtime_error("ORA-01979: missing or invalid password for role 'NORDA_USER'");
  resultNull(context);
}

// The server clock to the second: the local clock moved by the configured offset.
void sysdate(sqlite3_context* context, HostSession& session, sqlite3_value**) {
  const double secondsPerDay = 86400.0;
  const double now = db::now() + session.settings.clockOffsetDays;
  resultNumber(context, std::floor(now * secondsPerDay + 1e-6) / secondsPerDay);
}

void user(sqlite3_context* context, HostSession& session, sqlite3_value**) {
  resultText(context, session.settings.login);
}

}  // namespace

std::vector<RoutineSpec> sessionRoutines() {
  return {
      {routineName({"NORDA", "PKG_NORDA", "SET_EMPRESA"}), 1, setEmpresa},
      {routineName({"NORDA", "PKG_NORDA", "GET_EMPRESA"}), 0, getEmpresa},
      {routineName({"DBMS_SESSION", "SET_ROLE"}), 1, setRole},
      {routineName({"NORDA", "PERMISSAO_EMPRESA"}), 1, permissaoEmpresa},
      {routineName({"NORDA", "SET_NLS_PARAMETERS"}), 0, setNlsParameters},
      {"ora_sysdate", 0, sysdate},
      {"ora_user", 0, user},
  };
}

}  // namespace norda::host
