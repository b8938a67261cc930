// Schema NORDA_PEC: livestock. Rural properties, slaughter lots and freight prices.
#include "host/schema/schemaddl.h"

namespace norda::host {

const char* const kNordaPecDdl = R"sql(
CREATE TABLE NORDA_PEC.PROPRIEDADE_RURAL (
  ID_PROPRIEDADE_RURAL  NUMERIC NOT NULL PRIMARY KEY,
  DESCRICAO             TEXT NOT NULL,
  CODIGO_CLIENTE        NUMERIC,
  CEP                   TEXT,
  CODIGO_CIDADE         NUMERIC,
  UF                    TEXT
);

CREATE TABLE NORDA_PEC.LOTE_ABATE (
  ID_LOTE_ABATE   NUMERIC NOT NULL PRIMARY KEY,
  NUMERO_LOTE     NUMERIC NOT NULL,
  DATA_ABATE      DATE NOT NULL,
  ORIGEM          TEXT,      -- farm and city the animals came from
  CODIGO_EMPRESA  NUMERIC
);

-- Freight price to a destination city, per company and freight type (1 CIF, 2 FOB).
CREATE TABLE NORDA_PEC.PRECO_FRETE (
  ID_PRECO_FRETE     NUMERIC NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA     NUMERIC NOT NULL,
  ID_CIDADE_DESTINO  NUMERIC NOT NULL,
  TIPO_FRETE         NUMERIC NOT NULL,
  PRECO              NUMERIC
);
)sql";

}  // namespace norda::host
