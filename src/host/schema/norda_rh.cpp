// Schema NORDA_RH: staff, with the database user name of those who log in and the
// right to see every sales region.
#include "host/schema/schemaddl.h"

namespace norda::host {

const char* const kNordaRhDdl = R"sql(
CREATE TABLE NORDA_RH.FUNCIONARIO (
  CODIGO_FUNCIONARIO  NUMERIC NOT NULL PRIMARY KEY,
  NOME                TEXT NOT NULL,
  CARGO               TEXT,
  USERNAME            TEXT,     -- database user, upper case
  VISUALIZAR_REGIOES  NUMERIC   -- 1 all sales regions, 0 only those of REGIAO_USUARIO
);
)sql";

}  // namespace norda::host
