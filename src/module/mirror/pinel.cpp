// Layout pinel: the lastroviva page on a longer form of its own (100 rows of 165
// columns at 8 lines per inch), with no company block and almost every position
// moved: the form is lastroviva's table with each value taken to its new cell.
#include <span>

#include "module/mirror/lastroviva.h"
#include "module/mirror/layouts.h"

namespace norda::module {

namespace {

void ConfiguraPaginaPinel(dotmatrix::TRDprint& rdprint) {
  rdprint.TamanhoQteLinhas = 100;
  rdprint.TamanhoQteColunas = 165;
  rdprint.TamanhoQteLPP = dotmatrix::Oito;
  rdprint.FonteTamanhoPadrao = dotmatrix::S20cpp;
}

// A cell of the lastroviva form and the cell pinel prints its value at.
struct NovaPosicao {
  int linha;
  int coluna;
  int novaLinha;
  int novaColuna;
};

// Of the issuing company's block only the invoice number stays, at the top.
constexpr NovaPosicao kCabecalho[] = {
    {5, 148, 1, 127},    // invoice number
    {11, 5, 11, 12},     // nature of operation
    {11, 48, 11, 58},    // its code
    {13, 5, 15, 12},     // customer
    {13, 115, 15, 110},  // document number
    {13, 150, 15, 149},  // issue date
    {15, 5, 18, 12},     // address
    {15, 85, 18, 86},    // district
    {15, 128, 18, 120},  // zip code
    {15, 150, 18, 149},  // date of leaving
    {17, 5, 20, 12},     // city
    {17, 70, 20, 66},    // phone
    {17, 98, 20, 97},    // state
    {17, 120, 20, 104},  // state registration
};

constexpr NovaPosicao kTotaisETransporte[] = {
    {43, 26, 58, 23},    // ICMS base
    {43, 60, 58, 52},    // ICMS
    {43, 85, 58, 83},    // substitution base
    {43, 120, 58, 111},  // substitution ICMS
    {43, 148, 58, 141},  // products' total
    {45, 26, 61, 23},    // freight
    {45, 60, 61, 52},    // the fixed "0,00"
    {45, 85, 61, 83},    // other expenses
    {45, 120, 61, 111},  // IPI
    {45, 148, 61, 141},  // invoice total
    {48, 9, 65, 12},     // carrier
    {48, 94, 65, 101},   // freight type
    {48, 103, 65, 106},  // vehicle plate
    {48, 138, 65, 133},  // carrier's registration number
    {50, 9, 67, 12},     // carrier's address
    {50, 79, 67, 87},    // its city
    {50, 124, 67, 127},  // its state
    {50, 138, 67, 133},  // its state registration
    {52, 20, 70, 15},    // volumes
    {52, 34, 70, 25},    // their kind
    {52, 65, 70, 59},    // brand
    {52, 130, 70, 120},  // gross weight
    {52, 148, 70, 141},  // net weight
};

// The load and the due dates stand on rows of their own.
constexpr NovaPosicao kPedido[] = {
    {59, 10, 80, 10}, {60, 10, 81, 10}, {60, 30, 82, 30}, {61, 10, 83, 10}, {62, 10, 84, 10},
};

// An item column and the column pinel prints it at.
struct NovaColuna {
  int coluna;
  int novaColuna;
};

constexpr NovaColuna kColunasItem[] = {
    {5, 11}, {15, 20}, {60, 79}, {70, 86}, {76, 91}, {84, 99}, {97, 109}, {113, 124}, {135, 145}, {149, 157},
};

// The values whose cells are listed, each at its new cell with its attributes; a value
// whose cell is not listed is not on pinel's form.
std::vector<CampoFixo> Move(const std::vector<CampoFixo>& campos, std::span<const NovaPosicao> posicoes) {
  std::vector<CampoFixo> movidos;
  for (const CampoFixo& campo : campos)
    for (const NovaPosicao& posicao : posicoes)
      if (campo.linha == posicao.linha && campo.coluna == posicao.coluna)
        movidos.push_back({posicao.novaLinha, posicao.novaColuna, campo.fonte, campo.texto});
  return movidos;
}

std::vector<ColunaItem> Move(const std::vector<ColunaItem>& colunas, std::span<const NovaColuna> novas) {
  std::vector<ColunaItem> movidas;
  for (const ColunaItem& coluna : colunas)
    for (const NovaColuna& nova : novas)
      if (coluna.coluna == nova.coluna) movidas.push_back({nova.novaColuna, coluna.texto});
  return movidas;
}

FormularioNota CriaFormularioPinel() {
  const FormularioNota& lastroviva = FormularioLastroviva();
  FormularioNota formulario = lastroviva;
  formulario.cabecalho = Move(lastroviva.cabecalho, kCabecalho);
  formulario.primeiraLinhaItens = 31;
  formulario.colunasItem = Move(lastroviva.colunasItem, kColunasItem);
  formulario.totaisETransporte = Move(lastroviva.totaisETransporte, kTotaisETransporte);
  formulario.linhaResumo = 75;  // the ICMS summary and the guideline list, 21 rows down
  formulario.pedido = Move(lastroviva.pedido, kPedido);
  return formulario;
}

void ImprimeNotaPinel(ImpressaoEspelho& impressao) {
  static const FormularioNota formulario = CriaFormularioPinel();
  ImprimeNotaFormulario(impressao, formulario);
}

}  // namespace

const LayoutEspelho LayoutPinel{ConfiguraPaginaPinel, ImprimeNotaPinel, false};

}  // namespace norda::module
