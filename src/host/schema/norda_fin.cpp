// Schema NORDA_FIN: customers, agents, zip codes and cities, customer types, sales
// region rights of users, and the inspection numbers (SIF) a customer refuses.
#include "host/schema/schemaddl.h"

namespace norda::host {

const char* const kNordaFinDdl = R"sql(
CREATE TABLE NORDA_FIN.CIDADE (
  CODIGO_CIDADE  NUMERIC NOT NULL PRIMARY KEY,
  NOME           TEXT NOT NULL,
  UF             TEXT NOT NULL,
  CODIGO_IBGE    NUMERIC
);

CREATE TABLE NORDA_FIN.CEP (
  CEP            TEXT NOT NULL PRIMARY KEY,  -- 8 digits
  CODIGO_CIDADE  NUMERIC NOT NULL,
  LOGRADOURO     TEXT,
  BAIRRO         TEXT
);

CREATE TABLE NORDA_FIN.TIPO_CLIENTE (
  ID_TIPO_CLIENTE  NUMERIC NOT NULL PRIMARY KEY,
  DESCRICAO        TEXT NOT NULL
);

CREATE TABLE NORDA_FIN.ESPECIE_COBRANCA (
  ID_ESPECIE_COBRANCA  NUMERIC NOT NULL PRIMARY KEY,
  DESCRICAO            TEXT NOT NULL
);

CREATE TABLE NORDA_FIN.REPRESENTANTE (
  CODIGO_REPRESENTANTE  NUMERIC NOT NULL PRIMARY KEY,
  NOME                  TEXT NOT NULL,
  NOME_FANTASIA         TEXT,
  CIDADE                TEXT,
  UF                    TEXT,
  ID_TIPO_COMISSAO      NUMERIC   -- 3: commission of a "marchant" agent
);

CREATE TABLE NORDA_FIN.CLIENTE (
  CODIGO_CLIENTE           NUMERIC NOT NULL PRIMARY KEY,
  RAZAO_SOCIAL             TEXT NOT NULL,
  NOME_FANTAZIA            TEXT,
  TIPO_PESSOA              TEXT NOT NULL,  -- J company, F person, E abroad
  CGC                      TEXT,           -- CNPJ (14 digits) or CPF (11 digits)
  INSCRICAO_ESTADUAL       TEXT,
  ENDERECO                 TEXT,
  BAIRRO                   TEXT,
  CEP                      TEXT,
  CIDADE                   TEXT,
  UF                       TEXT,           -- "EX" abroad
  FONE                     TEXT,
  SUFRAMA                  TEXT,           -- Manaus free-zone registration
  DATA_VALIDADE_SUFRAMA    DATE,
  CODIGO_ENTIDADE          NUMERIC,
  ID_TIPO_CLIENTE          NUMERIC,
  SEQUENCIAL_REGIAO_VENDA  NUMERIC,
  CODIGO_REPRESENTANTE     NUMERIC
);

-- Sales regions a user may see in the load list.
CREATE TABLE NORDA_FIN.REGIAO_USUARIO (
  SEQUENCIAL_REGIAO_VENDA  NUMERIC NOT NULL,
  USUARIO                  TEXT NOT NULL,
  PRIMARY KEY (SEQUENCIAL_REGIAO_VENDA, USUARIO)
);

-- Inspection numbers (SIF) a customer does not accept on a product line.
CREATE TABLE NORDA_FIN.CLIENTE_SIF_BLOQUEADO (
  ID_LINHA_CLIENTE  NUMERIC NOT NULL,
  CODIGO_SIF        NUMERIC NOT NULL,
  PRIMARY KEY (ID_LINHA_CLIENTE, CODIGO_SIF)
);
)sql";

}  // namespace norda::host
