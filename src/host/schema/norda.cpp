// Schema NORDA: the hand-over rows, key lists, configuration and the users' company
// rights that the session routines read.
#include "host/schema/schemaddl.h"

namespace norda::host {

const char* const kNordaDdl = R"sql(
-- Connection parameters the host hands to the module ("*BDE*" + key).
CREATE TABLE NORDA.NORDA_SESSION (
  NAME     TEXT NOT NULL,
  N_VALUE  NUMERIC,
  C_VALUE  TEXT
);

-- Key lists: one value per row, in the column that suits its type.
CREATE TABLE NORDA.CLAUSULA_IN (
  CHAVE     NUMERIC NOT NULL,
  NUMERO    NUMERIC,
  DATA      DATE,
  CARACTER  TEXT
);
CREATE INDEX NORDA.CLAUSULA_IN_CHAVE ON CLAUSULA_IN (CHAVE, NUMERO);

-- The installation's configuration: a single row, one column per setting.
CREATE TABLE NORDA.CONFIG_NORDA (
  CALCULO_FATURAMENTO  TEXT,     -- billing method: METODO_C, METODO_F or other
  CODIGO_PAIS_EMPRESA  NUMERIC,  -- country of the installation (1058 Brazil, 5860 Paraguay)
  TABELA_PAUTA         NUMERIC,  -- price table holding the tax guideline prices
  RAZAO_SOCIAL         TEXT      -- legal name of the installation's company
);

-- Companies each database user may work for (PERMISSAO_EMPRESA).
CREATE TABLE NORDA.USUARIO_EMPRESA (
  USERNAME        TEXT NOT NULL,
  CODIGO_EMPRESA  NUMERIC NOT NULL,
  PRIMARY KEY (USERNAME, CODIGO_EMPRESA)
);
)sql";

}  // namespace norda::host
