// Two small services over a lookup dialog's query: closing it when Open returns,
// whichever way, and putting it on the row the user chose in the grid.
#pragma once

#include "platform/db/query.h"

namespace norda::module {

class FechaAoSair {
 public:
  explicit FechaAoSair(db::Query& query) : query_(query) {}
  ~FechaAoSair() { query_.close(); }
  FechaAoSair(const FechaAoSair&) = delete;
  FechaAoSair& operator=(const FechaAoSair&) = delete;

 private:
  db::Query& query_;
};

// Moves the query to the row (0-based); the last row when it has fewer.
inline void posicionaNaLinha(db::Query& query, int row) {
  query.first();
  while (query.recNo() < row && !query.eof()) query.next();
}

}  // namespace norda::module
