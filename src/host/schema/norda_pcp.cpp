// Schema NORDA_PCP: production. Entry lots are the boxes produced and put in stock; a
// box is shipped when it is linked to an order item's lot row.
#include "host/schema/schemaddl.h"

namespace norda::host {

const char* const kNordaPcpDdl = R"sql(
CREATE TABLE NORDA_PCP.LOTE_ENTRADA (
  ID_LOTE_ENTRADA          NUMERIC NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA           NUMERIC NOT NULL,
  SEQUENCIAL_PRODUTO       NUMERIC NOT NULL,
  ID_LOTE_ABATE            NUMERIC,
  DATA_PRODUCAO            DATE NOT NULL,
  DATA_IMPRESSA            DATE,     -- production date printed on the label
  DATA_VALIDADE            DATE,
  PESO                     NUMERIC,
  CODIGO_SIF               NUMERIC,  -- inspection number of the plant
  ID_ITEM_PEDIDO_LOTE      NUMERIC,  -- set when shipped
  DATA_MOVIMENTACAO_SAIDA  DATE      -- set when shipped
);
CREATE INDEX NORDA_PCP.LOTE_ENTRADA_ITEM ON LOTE_ENTRADA (ID_ITEM_PEDIDO_LOTE);
CREATE INDEX NORDA_PCP.LOTE_ENTRADA_PRODUTO ON LOTE_ENTRADA (SEQUENCIAL_PRODUTO, DATA_PRODUCAO);
)sql";

}  // namespace norda::host
