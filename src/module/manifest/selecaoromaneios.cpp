#include "module/manifest/selecaoromaneios.h"

#include "module/frame/dbroutines.h"
#include "platform/db/query.h"

namespace norda::module {

QString ColetaRomaneios(db::Query& romaneios, const std::vector<bool>& selecionadas) {
  QString clausula;
  for (romaneios.first(); !romaneios.eof(); romaneios.next()) {
    const auto row = static_cast<std::size_t>(romaneios.recNo());
    if (row >= selecionadas.size() || !selecionadas[row]) continue;
    const db::Field& romaneio = romaneios.fieldByName(QStringLiteral("sequencial_romaneio"));
    if (!clausula.isEmpty()) clausula += QLatin1Char(',');
    clausula += romaneio.asString();
    InsereClausulaIn(kChaveRomaneios, db::Variant::fromDouble(romaneio.asFloat()));
  }
  romaneios.first();
  return clausula;
}

}  // namespace norda::module
