#include "host/routines/serverroutines.h"

namespace norda::host {

const char* const kServerRoutinesSql = R"sql(
-- ---- NORDA: the session --------------------------------------------------------------

CREATE OR REPLACE FUNCTION norda.pkg_norda__set_empresa(a_empresa numeric) RETURNS void
  LANGUAGE plpgsql AS $$
BEGIN
  IF a_empresa IS NULL THEN
    RAISE EXCEPTION 'ORA-20001: Empresa não informada.';
  END IF;
  PERFORM set_config('norda.empresa', a_empresa::text, false);
END
$$;

CREATE OR REPLACE FUNCTION norda.pkg_norda__get_empresa() RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(current_setting('norda.empresa', true), '')::numeric, 1)
$$;

-- 1 when the session's user may work for the company, else 0.
CREATE OR REPLACE FUNCTION norda.permissao_empresa(a_empresa numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM norda.usuario_empresa
                            WHERE username = norda_rt.login() AND codigo_empresa = a_empresa) THEN 1 ELSE 0 END
$$;

-- The runtime's date and number formats are fixed; the module calls the procedure.
CREATE OR REPLACE FUNCTION norda.set_nls_parameters() RETURNS void LANGUAGE plpgsql AS $$
BEGIN
END
$$;

-- ---- NORDA_FIN -----------------------------------------------------------------------

-- The plants (SIF) a customer refuses on a product line, ascending: "1234,4567".
CREATE OR REPLACE FUNCTION norda_fin.pkg_cliente__sif_bloqueado(a_linha_cliente numeric) RETURNS text
  LANGUAGE sql STABLE AS $$
  SELECT string_agg(trunc(codigo_sif)::text, ',' ORDER BY codigo_sif)
    FROM norda_fin.cliente_sif_bloqueado WHERE id_linha_cliente = a_linha_cliente
$$;

-- ---- NORDA_VEN: loads ----------------------------------------------------------------

-- The trade names of the agents of the load's orders, by agent code: "SOUZA / LIMA".
CREATE OR REPLACE FUNCTION norda_ven.pkg_romaneio__concatena_agente(a_romaneio numeric) RETURNS text
  LANGUAGE sql STABLE AS $$
  SELECT nullif(string_agg(nome, ' / ' ORDER BY codigo, nome), '')
    FROM (SELECT DISTINCT r.codigo_representante codigo, coalesce(r.nome_fantasia, r.nome) nome
            FROM norda_ven.pedido p JOIN norda_fin.representante r ON r.codigo_representante = p.codigo_representante
           WHERE p.sequencial_romaneio = a_romaneio) agentes
$$;

-- The load's remarks, then each order's remark as "Pedido <n>: <text>" in loading
-- order, one per line.
CREATE OR REPLACE FUNCTION norda_ven.pkg_romaneio__concatena_observacao_todas(a_romaneio numeric) RETURNS text
  LANGUAGE sql STABLE AS $$
  SELECT nullif(string_agg(CASE WHEN pedido IS NULL THEN texto ELSE 'Pedido ' || trunc(pedido) || ': ' || texto END,
                           E'\n' ORDER BY grupo, ordem NULLS FIRST, pedido NULLS FIRST), '')
    FROM (SELECT 0 grupo, 0 ordem, NULL::numeric pedido, btrim(observacoes, E' \t\n\r\f\v') texto
            FROM norda_ven.romaneio WHERE sequencial_romaneio = a_romaneio
          UNION ALL
          SELECT 1, ordem_carregamento, sequencial_pedido, btrim(observacao, E' \t\n\r\f\v')
            FROM norda_ven.pedido WHERE sequencial_romaneio = a_romaneio AND situacao NOT IN ('E', 'C')) observacoes
   WHERE texto <> ''
$$;

-- ---- NORDA_VEN: invoices -------------------------------------------------------------

-- The invoice's own nature, then any other nature of its ICMS rows: "5101/5405".
CREATE OR REPLACE FUNCTION norda_ven.codigo_natureza(a_nota numeric) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT string_agg(trunc(codigo)::text, '/' ORDER BY ordem, codigo)
    FROM (SELECT codigo, min(ordem) ordem
            FROM (SELECT codigo_natureza_operacao codigo, 0 ordem FROM norda_mat.nota_saida
                   WHERE sequencial_nota_saida = a_nota
                  UNION ALL
                  SELECT codigo_natureza_operacao, 1 FROM norda_fis.tributacao_saida
                   WHERE sequencial_nota_saida = a_nota AND tipo_imposto = 1) naturezas
           WHERE codigo IS NOT NULL
           GROUP BY codigo) primeiras
$$;

CREATE OR REPLACE FUNCTION norda_ven.descricao_natureza(a_nota numeric) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT nullif(n.descricao, '')
    FROM norda_mat.nota_saida ns JOIN norda_fis.natureza_operacao n
      ON n.codigo_natureza_operacao = ns.codigo_natureza_operacao
   WHERE ns.sequencial_nota_saida = a_nota
$$;

-- The issue date plus the days of each installment of the order's payment condition
-- (each counted from the previous one), as "dd/mm/yyyy" separated by blanks.
CREATE OR REPLACE FUNCTION norda_ven.f_datas_vencimento_nota_saida(a_nota numeric) RETURNS text
  LANGUAGE sql STABLE AS $$
  SELECT string_agg(to_char(emissao + dias * interval '1 day', 'DD/MM/YYYY'), ' ' ORDER BY parcela)
    FROM (SELECT ns.data_emissao emissao, pc.numero_parcela parcela,
                 sum(pc.quantidade_dias) OVER (ORDER BY pc.numero_parcela) dias
            FROM norda_mat.nota_saida ns
            JOIN norda_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
            JOIN norda_ven.parcela_condicao pc ON pc.id_condicao_pagamento = p.id_condicao_pagamento
           WHERE ns.sequencial_nota_saida = a_nota) parcelas
$$;

-- ---- NORDA_FIS: taxes of an invoice, summed over its taxed rows; 0 when none ----------

CREATE OR REPLACE FUNCTION norda_fis.tributo_nota(a_nota numeric, a_imposto numeric, OUT base numeric,
                                                  OUT valor numeric)
  LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(base_calculo), 0), coalesce(sum(imposto_debitado), 0)
    FROM norda_fis.tributacao_saida
   WHERE sequencial_nota_saida = a_nota AND tipo_imposto = a_imposto AND tipo_tributacao = 1
$$;

CREATE OR REPLACE FUNCTION norda_fis.base_icms(a_nota numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT base FROM norda_fis.tributo_nota(a_nota, 1)
$$;
CREATE OR REPLACE FUNCTION norda_fis.valor_icms(a_nota numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT valor FROM norda_fis.tributo_nota(a_nota, 1)
$$;
CREATE OR REPLACE FUNCTION norda_fis.valor_ipi(a_nota numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT valor FROM norda_fis.tributo_nota(a_nota, 2)
$$;
CREATE OR REPLACE FUNCTION norda_fis.base_icms_substituicao(a_nota numeric) RETURNS numeric
  LANGUAGE sql STABLE AS $$
  SELECT base FROM norda_fis.tributo_nota(a_nota, 3)
$$;
CREATE OR REPLACE FUNCTION norda_fis.valor_icms_substituicao(a_nota numeric) RETURNS numeric
  LANGUAGE sql STABLE AS $$
  SELECT valor FROM norda_fis.tributo_nota(a_nota, 3)
$$;

-- ---- NORDA_FIS: the accounting check of the session's company ------------------------

CREATE OR REPLACE FUNCTION norda_fis.pkg_inconsistencia_contabil__grava_inconsistencia() RETURNS void
  LANGUAGE sql AS $$
  INSERT INTO norda_fis.inconsistencia_contabilizacao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT codigo_empresa, data, chave, especie, documento, erro
    FROM (SELECT l.*, CASE
                 WHEN l.conta_debito IS NULL THEN 'Conta contábil de débito não informada para o lançamento.'
                 WHEN l.conta_credito IS NULL THEN 'Conta contábil de crédito não informada para o lançamento.'
                 WHEN l.conta_debito = l.conta_credito THEN 'Contas de débito e crédito iguais (' || l.conta_debito || ').'
                 WHEN coalesce(l.valor, 0) <= 0 THEN 'Valor do lançamento zerado ou negativo.'
                 END erro
            FROM norda_fis.lancamento_contabil l
           WHERE l.codigo_empresa = norda.pkg_norda__get_empresa()) lancamentos
   WHERE erro IS NOT NULL
   ORDER BY id_lancamento
$$;

CREATE OR REPLACE FUNCTION norda_fis.pkg_inconsistencia_contabil__zera_inconsistencia() RETURNS void
  LANGUAGE sql AS $$
  DELETE FROM norda_fis.inconsistencia_contabilizacao WHERE codigo_empresa = norda.pkg_norda__get_empresa()
$$;
)sql";

}  // namespace norda::host
