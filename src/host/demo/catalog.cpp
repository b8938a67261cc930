#include "host/demo/catalog.h"

namespace norda::host {

const std::vector<DemoCity>& demoCities() {
  static const std::vector<DemoCity> cities{
      {1, "Porto Alegre", "RS", "90010", 4314902, 1},    {2, "Canoas", "RS", "92010", 4304606, 1},
      {3, "Caxias do Sul", "RS", "95010", 4305108, 2},   {4, "Bento Gonçalves", "RS", "95700", 4302105, 2},
      {5, "Lajeado", "RS", "95900", 4311403, 3},         {6, "Estrela", "RS", "95880", 4307807, 3},
      {7, "Chapecó", "SC", "89801", 4204202, 4},         {8, "Florianópolis", "SC", "88010", 4205407, 4},
      {9, "São Paulo", "SP", "01310", 3550308, 5},       {10, "Guarulhos", "SP", "07010", 3518800, 5},
      {11, "Campinas", "SP", "13010", 3509502, 6},       {12, "Ribeirão Preto", "SP", "14010", 3543402, 6},
      {13, "Curitiba", "PR", "80010", 4106902, 4},       {14, "Manaus", "AM", "69005", 1302603, 8},
      {15, "Belo Horizonte", "MG", "30110", 3106200, 6},
  };
  return cities;
}

const std::vector<const char*>& demoStreets() {
  static const std::vector<const char*> streets{
      "Rua dos Andradas",
      "Avenida Borges de Medeiros",
      "Rua Voluntários da Pátria",
      "Avenida Brasil",
      "Rua Sete de Setembro",
      "Rua Marechal Deodoro",
      "Avenida Júlio de Castilhos",
      "Rua Benjamin Constant",
      "Rua Tiradentes",
      "Avenida Getúlio Vargas",
      "Rua São João",
      "Rua Duque de Caxias",
      "Avenida Presidente Vargas",
      "Rua XV de Novembro",
      "Rua Barão do Rio Branco",
      "Estrada do Frigorífico",
  };
  return streets;
}

const std::vector<const char*>& demoDistricts() {
  static const std::vector<const char*> districts{"Centro",     "São Cristóvão", "Bela Vista",     "Industrial",
                                                  "Navegantes", "Santa Rita",    "Jardim América", "Vila Nova"};
  return districts;
}

const std::vector<const char*>& demoFirstNames() {
  static const std::vector<const char*> names{"João",   "Maria",    "José",    "Ana",     "Carlos",  "Francisca",
                                              "Paulo",  "Luiza",    "Antônio", "Juliana", "Marcos",  "Patrícia",
                                              "Sérgio", "Fernanda", "Luís",    "Aline",   "Ricardo", "Cláudia"};
  return names;
}

const std::vector<const char*>& demoSurnames() {
  static const std::vector<const char*> names{"Silva",    "Santos",  "Oliveira",  "Souza",   "Pereira",   "Lima",
                                              "Ferreira", "Costa",   "Rodrigues", "Almeida", "Gonçalves", "Carvalho",
                                              "Ribeiro",  "Schmidt", "Becker",    "Zanella", "Dal Molin", "Büttner"};
  return names;
}

const std::vector<const char*>& demoBusinessWords() {
  static const std::vector<const char*> words{"Supermercado", "Açougue",      "Casa de Carnes", "Mercado",
                                              "Restaurante",  "Churrascaria", "Atacado",        "Minimercado"};
  return words;
}

// Lines: 1 bovinos resfriados, 2 bovinos congelados (place 1, FIFO by production),
// 3 suínos, 4 aves (place 2, FIFO by validity), 5 embutidos, 6 miúdos (place 1).
// Groups: 1 bovinos, 2 suínos, 3 aves, 4 industrializados, 5 subprodutos.
const std::vector<DemoProductSpec>& demoProducts() {
  static const std::vector<DemoProductSpec> products{
      {7, "Picanha bovina resfriada peça", 1, 1, 2, 1, 1, "PC", 1.4, true, 69.90},
      {12, "Alcatra bovina resfriada peça", 1, 1, 2, 1, 1, "PC", 4.8, true, 42.50},
      {15, "Contrafilé bovino resfriado peça", 1, 1, 2, 1, 1, "PC", 5.2, true, 45.90},
      {21, "Costela bovina janela resfriada", 1, 1, 0, 1, 1, "PC", 6.5, true, 24.90},
      {33, "Acém bovino resfriado caixa 20 kg", 1, 1, 1, 1, 1, "CX", 20.0, false, 498.00},
      {40, "Patinho bovino congelado caixa 18 kg", 2, 1, 1, 2, 2, "CX", 18.0, false, 612.00},
      {41, "Coxão mole bovino congelado caixa 20 kg", 2, 1, 1, 2, 2, "CX", 20.0, false, 718.00},
      {44, "Músculo bovino congelado caixa 20 kg", 2, 1, 1, 2, 2, "CX", 20.0, false, 455.00},
      {52, "Carne moída bovina congelada caixa 12 kg", 2, 1, 3, 2, 2, "CX", 12.0, false, 286.80},
      {60, "Lombo suíno resfriado peça", 3, 2, 2, 1, 3, "PC", 2.5, true, 21.90},
      {61, "Pernil suíno com osso resfriado", 3, 2, 0, 1, 3, "PC", 8.0, true, 14.50},
      {63, "Costelinha suína resfriada caixa 15 kg", 3, 2, 4, 1, 3, "CX", 15.0, false, 342.00},
      {65, "Bisteca suína congelada caixa 18 kg", 3, 2, 1, 2, 3, "CX", 18.0, false, 331.20},
      {70, "Frango inteiro congelado caixa 18 kg", 4, 3, 1, 2, 4, "CX", 18.0, false, 198.00},
      {72, "Coxa e sobrecoxa de frango congelada caixa 18 kg", 4, 3, 1, 2, 4, "CX", 18.0, false, 216.00},
      {74, "Peito de frango congelado caixa 20 kg", 4, 3, 1, 2, 4, "CX", 20.0, false, 298.00},
      {76, "Asa de frango temperada bandeja 1 kg", 4, 3, 3, 2, 4, "PC", 1.0, false, 19.90},
      {80, "Linguiça toscana caixa 10 kg", 5, 4, 1, 1, 5, "CX", 10.0, false, 189.00},
      {82, "Linguiça calabresa defumada caixa 10 kg", 5, 4, 1, 3, 5, "CX", 10.0, false, 229.00},
      {85, "Salsicha hot dog caixa 5 kg", 5, 4, 4, 1, 5, "CX", 5.0, false, 64.50},
      {88, "Bacon em manta defumado", 5, 4, 2, 3, 5, "PC", 3.2, true, 32.90},
      {95, "Fígado bovino congelado caixa 10 kg", 6, 5, 1, 2, 6, "CX", 10.0, false, 119.00},
      {97, "Bucho bovino cozido caixa 12 kg", 6, 5, 4, 2, 6, "CX", 12.0, false, 168.00},
      {120, "Rabada bovina congelada caixa 10 kg", 6, 5, 1, 2, 6, "CX", 10.0, false, 259.00},
      {130, "Sebo bovino industrial a granel", 6, 5, 0, 3, 7, "PC", 0.0, true, 3.20},
  };
  return products;
}

}  // namespace norda::host
