// A text at a fixed cell of a dot-matrix form, and the printing of a block of them.
#pragma once

#include <QString>
#include <initializer_list>

#include "platform/dotmatrix/rdprint.h"

namespace norda::module {

// One text at its cell; no attributes means the job's default font (Imp).
struct Posicao {
  int linha;
  int coluna;
  QString texto;
  dotmatrix::TFonte fonte = {};
};

inline void Imprime(dotmatrix::TRDprint& rdprint, const Posicao& posicao) {
  if (posicao.fonte)
    rdprint.ImpF(posicao.linha, posicao.coluna, posicao.texto, posicao.fonte);
  else
    rdprint.Imp(posicao.linha, posicao.coluna, posicao.texto);
}

inline void Imprime(dotmatrix::TRDprint& rdprint, std::initializer_list<Posicao> posicoes) {
  for (const Posicao& posicao : posicoes) Imprime(rdprint, posicao);
}

}  // namespace norda::module
