// Schema NORDA: the hand-over rows, key lists (with the conversion of the values the
// module binds as text), configuration and the users' company rights that the session
// routines read.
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

-- The module binds every key-list value as text in its own form: numbers with its
-- decimal separator ("120,5" or "120.5"), dates as dd/mm/yyyy with an optional
-- hh:nn:ss. As Oracle does, the table converts them to the column's type; a text that
-- is no number or date fails as Oracle's conversion would.
CREATE TRIGGER NORDA.CLAUSULA_IN_NUMERO AFTER INSERT ON CLAUSULA_IN
WHEN typeof(NEW.NUMERO) = 'text'
BEGIN
  SELECT RAISE(ABORT, 'ORA-01722: invalid number')
   WHERE trim(NEW.NUMERO) NOT GLOB '[0-9+-]*'
      OR trim(NEW.NUMERO) GLOB '*[^0-9.,eE+-]*'
      OR trim(NEW.NUMERO) NOT GLOB '*[0-9]*';
  UPDATE CLAUSULA_IN SET NUMERO = CAST(replace(trim(NEW.NUMERO), ',', '.') AS NUMERIC) WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER NORDA.CLAUSULA_IN_DATA AFTER INSERT ON CLAUSULA_IN
WHEN typeof(NEW.DATA) = 'text'
BEGIN
  SELECT RAISE(ABORT, 'ORA-01861: literal does not match format string')
   WHERE strftime('%d/%m/%Y', julianday(substr(NEW.DATA, 7, 4) || '-' || substr(NEW.DATA, 4, 2) || '-'
                                        || substr(NEW.DATA, 1, 2))) IS NOT substr(NEW.DATA, 1, 10)
      OR julianday(substr(NEW.DATA, 7, 4) || '-' || substr(NEW.DATA, 4, 2) || '-' || substr(NEW.DATA, 1, 2)
                   || substr(NEW.DATA, 11)) IS NULL;
  UPDATE CLAUSULA_IN
     SET DATA = julianday(substr(NEW.DATA, 7, 4) || '-' || substr(NEW.DATA, 4, 2) || '-' || substr(NEW.DATA, 1, 2)
                          || substr(NEW.DATA, 11)) - julianday('1899-12-30')
   WHERE rowid = NEW.rowid;
END;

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
