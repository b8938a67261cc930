// Schema NORDA_FIS: companies, fiscal classifications, operation natures, the tax
// rows of outgoing invoices, accounting postings and their inconsistencies.
#include "host/schema/schemaddl.h"

namespace norda::host {

const char* const kNordaFisDdl = R"sql(
CREATE TABLE NORDA_FIS.EMPRESA (
  CODIGO_EMPRESA      NUMERIC NOT NULL PRIMARY KEY,
  RAZAO_SOCIAL        TEXT NOT NULL,
  NOME_FANTASIA       TEXT,
  CNPJ                TEXT,     -- 14 digits
  INSCRICAO_ESTADUAL  TEXT,
  ENDERECO            TEXT,
  NUMERO              TEXT,
  BAIRRO              TEXT,
  CEP                 TEXT,     -- 8 digits
  CIDADE              TEXT,
  UF                  TEXT,
  FONE                TEXT,
  RAMO_ATIVIDADE      TEXT,     -- line of business ("SOAP" prints the retention notice)
  LOGOTIPO            BLOB,     -- PNG picture
  ATIVO               NUMERIC   -- 1 trading, 0 dormant
);

CREATE TABLE NORDA_FIS.CLASSIFICACAO_FISCAL (
  ID_CLASSIFICACAO_FISCAL  NUMERIC NOT NULL PRIMARY KEY,
  CODIGO_CLASSIFICACAO     TEXT,     -- short code printed on the invoice
  CODIGO_NCM               TEXT,     -- 8-digit NCM
  DESCRICAO                TEXT
);

-- Natures of operation (CFOP).
CREATE TABLE NORDA_FIS.NATUREZA_OPERACAO (
  CODIGO_NATUREZA_OPERACAO  NUMERIC NOT NULL PRIMARY KEY,
  DESCRICAO                 TEXT NOT NULL
);

-- Tax rows of an outgoing invoice, one per tax, taxation and nature of operation.
CREATE TABLE NORDA_FIS.TRIBUTACAO_SAIDA (
  SEQUENCIAL_NOTA_SAIDA     NUMERIC NOT NULL,
  TIPO_IMPOSTO              NUMERIC NOT NULL,  -- 1 ICMS, 2 IPI, 3 ICMS by substitution
  TIPO_TRIBUTACAO           NUMERIC NOT NULL,  -- 1 taxed, 2 exempt, 3 other
  CODIGO_NATUREZA_OPERACAO  NUMERIC,
  BASE_CALCULO              NUMERIC,
  ALIQUOTA                  NUMERIC,
  IMPOSTO_DEBITADO          NUMERIC,
  OBSERVACOES               TEXT
);
CREATE INDEX NORDA_FIS.TRIBUTACAO_SAIDA_NOTA ON TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA);

-- Postings to the accounting, checked by PKG_INCONSISTENCIA_CONTABIL.
CREATE TABLE NORDA_FIS.LANCAMENTO_CONTABIL (
  ID_LANCAMENTO   NUMERIC NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA  NUMERIC NOT NULL,
  DATA            DATE NOT NULL,
  CHAVE           NUMERIC,
  ESPECIE         TEXT,
  DOCUMENTO       TEXT,
  CONTA_DEBITO    TEXT,
  CONTA_CREDITO   TEXT,
  HISTORICO       TEXT,
  VALOR           NUMERIC
);

CREATE TABLE NORDA_FIS.INCONSISTENCIA_CONTABILIZACAO (
  CODIGO_EMPRESA  NUMERIC,
  DATA            DATE,
  CHAVE           NUMERIC,
  ESPECIE         TEXT,
  DOCUMENTO       TEXT,
  DESCRICAO_ERRO  TEXT
);
)sql";

}  // namespace norda::host
