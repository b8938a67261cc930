#include "module/manifest/selecaoromaneios.h"

#include <QStringList>

#include "module/data/dbroutines.h"
#include "platform/db/query.h"

namespace norda::module {

QString ColetaRomaneios(db::Query& romaneios, const std::vector<bool>& selecionadas) {
  std::vector<double> numeros;
  for (romaneios.first(); !romaneios.eof(); romaneios.next()) {
    const auto row = static_cast<std::size_t>(romaneios.recNo());
    if (row < selecionadas.size() && selecionadas[row])
      numeros.push_back(romaneios.fieldByName(QStringLiteral("sequencial_romaneio")).asFloat());
  }
  romaneios.first();
  return InsereRomaneios(numeros);
}

QString InsereRomaneios(const std::vector<double>& romaneios) {
  QStringList textos;
  for (const double romaneio : romaneios) {
    textos << QString::number(romaneio, 'g', 15);
    InsereClausulaIn(kChaveRomaneios, db::Variant::fromDouble(romaneio));
  }
  return textos.join(QLatin1Char(','));
}

}  // namespace norda::module
