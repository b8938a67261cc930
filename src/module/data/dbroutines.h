// The module's database utility routines: server clock, current company and its
// name, logo and line of business, the database user, configuration values, text
// substitution in strings and query texts, and the key lists in NORDA.CLAUSULA_IN.
// Each database routine runs one statement on its own query over "Data_Base".
#pragma once

#include "platform/db/datetime.h"
#include "platform/db/variant.h"

#include <QImage>
#include <QString>
#include <optional>

namespace norda::db {
class Query;
}

namespace norda::module {

bool TemPermissao(const QString& acao, const QString& nomeJanela);
QString NomeEmpresa(double codigoEmpresa);
std::optional<QImage> LogotipoEmpresa();  // never throws
QString UsuarioBanco();
db::Variant ValorConfiguracao(const QString& coluna);
db::Variant EmpresaAtual();  // a 32-bit integer
void SubstituiSQL(db::Query& query, const QString& procura, const QString& substituto);
db::DateTime DataServidor();
void LimpaClausulaIn(int chave);
void InsereClausulaIn(int chave, const db::Variant& valor);
QString SubstituiTexto(const QString& texto, const QString& procura, const QString& substituto);
QString JuntaLinhas(const QString& texto);
QString RamoAtividadeEmpresa(double codigoEmpresa);

}  // namespace norda::module
