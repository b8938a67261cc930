// Schema NORDA_MAT: outgoing invoices (made from an order or entered by hand), their
// lines, discounts and charges, and the states with their ICMS regions.
#include "host/schema/schemaddl.h"

namespace norda::host {

const char* const kNordaMatDdl = R"sql(
CREATE TABLE NORDA_MAT.ESTADO (
  UF              TEXT NOT NULL PRIMARY KEY,
  NOME            TEXT NOT NULL,
  ID_REGIAO_ICMS  NUMERIC   -- destination region of the ICMS rules
);

CREATE TABLE NORDA_MAT.NOTA_SAIDA (
  SEQUENCIAL_NOTA_SAIDA     NUMERIC NOT NULL PRIMARY KEY,
  NOTA_SAIDA                NUMERIC NOT NULL,  -- invoice number
  SERIE                     TEXT,
  CODIGO_EMPRESA            NUMERIC NOT NULL,
  CODIGO_CLIENTE            NUMERIC,
  SEQUENCIAL_PEDIDO         NUMERIC,
  SEQUENCIAL_ROMANEIO       NUMERIC,
  ID_TRANSPORTADORA         NUMERIC,
  ID_CATEGORIA_PEDIDO       NUMERIC,
  ID_PROPRIEDADE_RURAL      NUMERIC,
  CODIGO_NATUREZA_OPERACAO  NUMERIC,
  ORIGEM                    TEXT,     -- 'A' made from an order, 'M' entered by hand
  TIPO_FRETE                TEXT,     -- 'C' CIF, 'F' FOB
  DATA_EMISSAO              DATE,
  DATA_SAIDA                DATE,
  TOTAL_PRODUTOS            NUMERIC,
  FRETE                     NUMERIC,
  ALIQUOTA_FRETE            NUMERIC,
  DESPESAS_ACESSORIAS       NUMERIC,
  VALOR_TOTAL               NUMERIC,
  QUANTIDADE_VOLUMES        NUMERIC,
  ESPECIE_VOLUMES           TEXT,
  MARCA                     TEXT,
  PESO_BRUTO                NUMERIC,
  PESO_LIQUIDO              NUMERIC,
  SELO_FISCAL               TEXT,
  OBSERVACOES_CORPO         TEXT,     -- free remarks of the invoice body
  OBSERVACOES               TEXT
);
CREATE INDEX NORDA_MAT.NOTA_SAIDA_PEDIDO ON NOTA_SAIDA (SEQUENCIAL_PEDIDO);

-- Discounts of an invoice; TIPO_DESCONTO 'SF' is the Suframa ICMS discount.
CREATE TABLE NORDA_MAT.NOTA_SAIDA_DESCONTO (
  SEQUENCIAL_NOTA_SAIDA  NUMERIC NOT NULL,
  TIPO_DESCONTO          TEXT NOT NULL,
  VALOR                  NUMERIC
);

-- Charges printed as text rows; TIPO 3 belongs to the first invoice of the load only.
CREATE TABLE NORDA_MAT.NOTA_SAIDA_ENCARGO (
  SEQUENCIAL_NOTA_SAIDA  NUMERIC NOT NULL,
  TIPO                   NUMERIC NOT NULL,
  DESCRICAO              TEXT,
  VALOR                  NUMERIC
);

-- Lines of an invoice entered by hand.
CREATE TABLE NORDA_MAT.ITEM_NOTA_SERVICO (
  SEQUENCIAL_ITEM_NOTA_SERVICO  NUMERIC NOT NULL PRIMARY KEY,
  SEQUENCIAL_NOTA_SAIDA         NUMERIC NOT NULL,
  SEQUENCIAL_PRODUTO            NUMERIC,
  DESCRICAO                     TEXT NOT NULL,
  PESO_LIQUIDO                  NUMERIC,
  CODIGO_SITUACAO_TRIBUTARIA    TEXT,
  CODIGO_UNIDADE_MEDIDA         TEXT,
  QUANTIDADE                    NUMERIC,
  VALOR_UNITARIO                NUMERIC,
  TOTAL_ITEM                    NUMERIC,
  ALIQUOTA_ICMS                 NUMERIC,
  ALIQUOTA_IPI                  NUMERIC,
  VALOR_IPI                     NUMERIC,
  ID_CLASSIFICACAO_FISCAL       NUMERIC
);
CREATE INDEX NORDA_MAT.ITEM_NOTA_SERVICO_NOTA ON ITEM_NOTA_SERVICO (SEQUENCIAL_NOTA_SAIDA);
)sql";

}  // namespace norda::host
