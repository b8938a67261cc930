// Fixed lists the demo generator draws from: cities with their zip-code prefixes,
// streets, districts, Portuguese names and the meat products of the distributor.
#pragma once

#include <QString>
#include <vector>

namespace norda::host {

struct DemoCity {
  int code;
  const char* name;
  const char* uf;
  const char* zipPrefix;  // first five digits of its zip codes
  int ibge;
  int region;  // sales region (REGIAO_VENDA)
};

struct DemoProductSpec {
  int code;
  const char* description;
  int line;       // LINHA
  int group;      // GRUPO_PRODUTO
  int packaging;  // EMBALAGEM; 0 none
  int conservation;
  int classification;
  const char* volumeKind;  // 'PC' or 'CX'
  double netWeight;        // kg per unit
  bool soldByWeight;
  double price;  // per unit, or per kg when sold by weight
};

const std::vector<DemoCity>& demoCities();
const std::vector<const char*>& demoStreets();
const std::vector<const char*>& demoDistricts();
const std::vector<const char*>& demoFirstNames();
const std::vector<const char*>& demoSurnames();
const std::vector<const char*>& demoBusinessWords();  // "Mercado", "Açougue", ...
const std::vector<DemoProductSpec>& demoProducts();

}  // namespace norda::host
