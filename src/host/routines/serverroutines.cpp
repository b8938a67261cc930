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

-- A failure the host plans on purpose, so that a person can watch the module's error
-- flows: the next call of the routine the setting norda.planned_failure names raises
-- the setting norda.planned_failure_message instead, once. The session's temporary
-- sequence norda_planned_failure, which the host restarts with the plan, counts the
-- calls: unlike the settings, it keeps its count when the failure rolls back.
CREATE OR REPLACE FUNCTION norda.raise_planned_failure(a_routine text) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF current_setting('norda.planned_failure', true) = a_routine THEN
    IF nextval('pg_temp.norda_planned_failure') = 1 THEN
      RAISE EXCEPTION '%', current_setting('norda.planned_failure_message');
    END IF;
  END IF;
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
-- The host may plan its failure (norda.raise_planned_failure).
CREATE OR REPLACE FUNCTION norda_ven.pkg_romaneio__concatena_agente(a_romaneio numeric) RETURNS text
  LANGUAGE plpgsql STABLE AS $$
BEGIN
  PERFORM norda.raise_planned_failure('norda_ven.pkg_romaneio__concatena_agente');
  RETURN (SELECT nullif(string_agg(nome, ' / ' ORDER BY codigo, nome), '')
            FROM (SELECT DISTINCT r.codigo_representante codigo, coalesce(r.nome_fantasia, r.nome) nome
                    FROM norda_ven.pedido p
                    JOIN norda_fin.representante r ON r.codigo_representante = p.codigo_representante
                   WHERE p.sequencial_romaneio = a_romaneio) agentes);
END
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

-- ---- NORDA_VEN: the cold-store stock and the items waiting for it --------------------

-- The company's boxes not yet shipped, grouped by product, production date, validity
-- and plant (SIF), numbered in production-date order.
CREATE OR REPLACE FUNCTION norda_ven.grupos_estoque(a_empresa numeric)
  RETURNS TABLE(id bigint, produto numeric, data_producao timestamp(0), data_validade timestamp(0), sif numeric,
                caixas numeric, peso numeric)
  LANGUAGE sql STABLE AS $$
  SELECT row_number() OVER (ORDER BY l.data_producao, l.sequencial_produto, l.data_validade NULLS FIRST,
                                     l.codigo_sif NULLS FIRST),
         l.sequencial_produto, l.data_producao, l.data_validade, l.codigo_sif, count(*), coalesce(sum(l.peso), 0)
    FROM norda_pcp.lote_entrada l
   WHERE l.codigo_empresa = a_empresa AND l.id_item_pedido_lote IS NULL AND l.data_movimentacao_saida IS NULL
   GROUP BY l.sequencial_produto, l.data_producao, l.data_validade, l.codigo_sif
$$;

-- Items not expedited, without lots, not cancelled, of orders not deleted or
-- cancelled, of a company's loads in a date range (optionally one order and one
-- product; 0 means all), numbered in loading order. A weighed item
-- wants its weight over the net weight, rounded up. An item is restricted when its
-- customer limits the age of the goods or refuses plants on its product line.
CREATE OR REPLACE FUNCTION norda_ven.itens_pendentes(a_empresa numeric, a_de timestamp, a_ate timestamp,
                                                     a_pedido numeric, a_produto numeric)
  RETURNS TABLE(ordem bigint, romaneio numeric, pedido numeric, produto numeric, codigo_produto numeric, unidades numeric,
                peso_liquido numeric, data_romaneio timestamp(0), limite_dias numeric, linha_cliente numeric,
                restrito boolean)
  LANGUAGE sql STABLE AS $$
  SELECT row_number() OVER (ORDER BY r.sequencial_romaneio, p.ordem_carregamento NULLS FIRST, p.sequencial_pedido,
                                     i.sequencial_item_pedido),
         r.sequencial_romaneio, p.sequencial_pedido, i.sequencial_produto, pr.codigo_produto,
         CASE WHEN i.tipo_unidade_medida <> 'P' THEN coalesce(i.quantidade, 0)
              WHEN coalesce(pr.peso_liquido, 0) > 0 THEN ceil(coalesce(i.quantidade, 0) / pr.peso_liquido - 1e-9)
              ELSE 0 END,
         coalesce(pr.peso_liquido, 0), r.data, coalesce(lc.limite_data_producao, 0), lc.id_linha_cliente,
         coalesce(lc.limite_data_producao, 0) > 0
           OR EXISTS (SELECT 1 FROM norda_fin.cliente_sif_bloqueado b WHERE b.id_linha_cliente = lc.id_linha_cliente)
    FROM norda_ven.romaneio r
    JOIN norda_ven.pedido p ON p.sequencial_romaneio = r.sequencial_romaneio
    JOIN norda_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
    JOIN norda_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
    LEFT JOIN norda_ven.linha_cliente lc
      ON lc.codigo_cliente = p.codigo_cliente AND lc.sequencial_linha = pr.sequencial_linha
   WHERE i.expedido = 0 AND i.rotulo IS NULL AND p.situacao NOT IN ('E', 'C')
     AND NOT EXISTS (SELECT 1 FROM norda_ven.item_pedido_lote il
                      WHERE il.sequencial_item_pedido = i.sequencial_item_pedido)
     AND r.codigo_empresa = a_empresa AND r.data >= a_de AND r.data < a_ate + interval '1 day'
     AND (coalesce(a_pedido, 0) = 0 OR p.sequencial_pedido = a_pedido)
     AND (coalesce(a_produto, 0) = 0 OR i.sequencial_produto = a_produto)
$$;

-- The boxes the items take from the stock groups, oldest first (FIFO), only from groups
-- their customer accepts: not older than the age limit on the load's day, not from a
-- refused plant. What the stock cannot cover is a row without group. With
-- a_so_restritos only the restricted items take. The items are walked product by
-- product, in loading order within a product, beside the groups of that product:
-- an item only competes with items of its own product.
CREATE OR REPLACE FUNCTION norda_ven.alocacao_fifo(a_empresa numeric, a_de timestamp, a_ate timestamp,
                                                   a_pedido numeric, a_produto numeric, a_so_restritos boolean)
  RETURNS TABLE(item bigint, romaneio numeric, pedido numeric, codigo_produto numeric, grupo bigint,
                data_producao timestamp(0),
                data_validade timestamp(0), caixas numeric, peso numeric)
  LANGUAGE plpgsql STABLE AS $$
DECLARE
  g record;
  i record;
  ids bigint[] := '{}';
  produtos numeric[] := '{}';
  producoes timestamp[] := '{}';
  validades timestamp[] := '{}';
  sifs numeric[] := '{}';
  estoques numeric[] := '{}';
  pesos numeric[] := '{}';
  livres numeric[] := '{}';
  total integer := 0;
  inicio integer := 1;
  fim integer := 0;
  k integer;
  falta numeric;
  tomar numeric;
  recusados numeric[];
BEGIN
  FOR g IN SELECT * FROM norda_ven.grupos_estoque(a_empresa) e ORDER BY e.produto, e.id LOOP
    total := total + 1;
    ids[total] := g.id;
    produtos[total] := g.produto;
    producoes[total] := g.data_producao;
    validades[total] := g.data_validade;
    sifs[total] := g.sif;
    estoques[total] := g.caixas;
    pesos[total] := g.peso;
    livres[total] := g.caixas;
  END LOOP;
  FOR i IN SELECT * FROM norda_ven.itens_pendentes(a_empresa, a_de, a_ate, a_pedido, a_produto) p
            ORDER BY p.produto, p.ordem LOOP
    CONTINUE WHEN a_so_restritos AND NOT i.restrito;
    IF fim < inicio OR produtos[inicio] <> i.produto THEN
      inicio := fim + 1;
      WHILE inicio <= total AND produtos[inicio] < i.produto LOOP
        inicio := inicio + 1;
      END LOOP;
      fim := inicio - 1;
      WHILE fim < total AND produtos[fim + 1] = i.produto LOOP
        fim := fim + 1;
      END LOOP;
    END IF;
    recusados := ARRAY(SELECT b.codigo_sif FROM norda_fin.cliente_sif_bloqueado b
                        WHERE b.id_linha_cliente = i.linha_cliente);
    falta := i.unidades;
    k := inicio;
    WHILE k <= fim AND falta > 0 LOOP
      IF livres[k] > 0
         AND (i.limite_dias <= 0 OR producoes[k] >= date_trunc('day', i.data_romaneio) - i.limite_dias * interval '1 day')
         AND NOT coalesce(sifs[k] = ANY (recusados), false) THEN
        tomar := least(livres[k], falta);
        livres[k] := livres[k] - tomar;
        falta := falta - tomar;
        item := i.ordem; romaneio := i.romaneio; pedido := i.pedido; codigo_produto := i.codigo_produto;
        grupo := ids[k];
        data_producao := producoes[k]; data_validade := validades[k]; caixas := tomar;
        peso := tomar * pesos[k] / estoques[k];
        RETURN NEXT;
      END IF;
      k := k + 1;
    END LOOP;
    IF falta > 0 THEN
      item := i.ordem; romaneio := i.romaneio; pedido := i.pedido; codigo_produto := i.codigo_produto;
      grupo := NULL;
      data_producao := NULL; data_validade := NULL; caixas := falta; peso := falta * i.peso_liquido;
      RETURN NEXT;
    END IF;
  END LOOP;
END
$$;

-- CALCULA_ESTOQUE_EMBARQUE(company, first day, last day, order, product): refills the
-- work tables with the company's stock groups, the orders in the period with
-- restricted items (numbered in loading order), and the boxes allocated to them. The
-- work tables are named without their schema: a session's own temporary tables come
-- first, as on the embedded database. The groups and the allocation are written by one
-- statement, so that they read the stock once: each statement of a function sees what
-- other workstations have committed by then, and a box shipped between two statements
-- would renumber the groups under the allocation.
CREATE OR REPLACE FUNCTION norda_ven.calcula_estoque_embarque(a_empresa numeric, a_de timestamp, a_ate timestamp,
                                                              a_pedido numeric, a_produto numeric) RETURNS void
  LANGUAGE plpgsql SET search_path = norda_ven AS $$
BEGIN
  DELETE FROM estoque_alocado_embarque_tmp;
  DELETE FROM embarque_pedidos_restricao_tmp;
  DELETE FROM estoque_produto_pedido_tmp;
  WITH grupos AS (
         INSERT INTO estoque_produto_pedido_tmp
                (id_estoque_produto_pedido, sequencial_produto, data_producao, codigo_sif, quantidade, peso)
         SELECT id, produto, data_producao, sif, caixas, peso FROM norda_ven.grupos_estoque(a_empresa)),
       restritos AS (
         SELECT p.pedido, row_number() OVER (ORDER BY min(p.ordem)) id
           FROM norda_ven.itens_pendentes(a_empresa, a_de, a_ate, a_pedido, a_produto) p
          WHERE p.restrito GROUP BY p.pedido),
       pedidos AS (
         INSERT INTO embarque_pedidos_restricao_tmp
                (id_embarque_pedidos_rest, sequencial_pedido, sequencial_romaneio, codigo_cliente)
         SELECT r.id, p.sequencial_pedido, p.sequencial_romaneio, p.codigo_cliente
           FROM restritos r JOIN norda_ven.pedido p ON p.sequencial_pedido = r.pedido)
  INSERT INTO estoque_alocado_embarque_tmp (id_embarque_pedidos_rest, id_estoque_produto_pedido, quantidade_alocada)
  SELECT r.id, a.grupo, a.caixas
    FROM norda_ven.alocacao_fifo(a_empresa, a_de, a_ate, a_pedido, a_produto, true) a
    JOIN restritos r ON r.pedido = a.pedido
   WHERE a.grupo IS NOT NULL
   ORDER BY a.item, a.grupo;
END
$$;

-- ---- NORDA_PCP: the boxes of a load --------------------------------------------------

-- Per product, production date and validity date: the boxes read into the load's lots
-- as they are, and the boxes its waiting items take from the stock, planned for all
-- the company's loads together in load order so that a box goes to one load only;
-- what the stock cannot cover is a row without dates.
CREATE OR REPLACE FUNCTION norda_pcp.pkg_lote_entrada__ppl_caixa_expedida(a_romaneio numeric)
  RETURNS TABLE(codigo_produto numeric, data_producao timestamp(0), data_validade timestamp(0),
                total_caixas numeric, peso_data_producao numeric)
  LANGUAGE sql STABLE AS $$
  SELECT caixas.codigo_produto, caixas.data_producao, caixas.data_validade, sum(caixas.caixas),
         round(sum(caixas.peso), 3)
    FROM (SELECT pr.codigo_produto, lt.data_producao, lt.data_validade, count(*) caixas, coalesce(sum(lt.peso), 0) peso
            FROM norda_ven.pedido p
            JOIN norda_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
            JOIN norda_ven.item_pedido_lote il ON il.sequencial_item_pedido = i.sequencial_item_pedido
            JOIN norda_pcp.lote_entrada lt ON lt.id_item_pedido_lote = il.id_item_pedido_lote
            JOIN norda_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
           WHERE p.sequencial_romaneio = a_romaneio AND p.situacao NOT IN ('E', 'C') AND i.rotulo IS NULL
           GROUP BY 1, 2, 3
          UNION ALL
          SELECT a.codigo_produto, a.data_producao, a.data_validade, a.caixas, a.peso
            FROM norda_ven.romaneio r,
                 norda_ven.alocacao_fifo(r.codigo_empresa, '-infinity', 'infinity', 0, 0, false) a
           WHERE r.sequencial_romaneio = a_romaneio AND a.romaneio = a_romaneio) caixas
   GROUP BY 1, 2, 3
   ORDER BY 1, 2 NULLS LAST, 3 NULLS LAST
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
-- Its records are the session's own table (plpgsql, so that the body names it only when
-- it runs, in a session that has it).

CREATE OR REPLACE FUNCTION norda_fis.pkg_inconsistencia_contabil__grava_inconsistencia() RETURNS void
  LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO inconsistencia_contabilizacao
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
   ORDER BY id_lancamento;
END
$$;

CREATE OR REPLACE FUNCTION norda_fis.pkg_inconsistencia_contabil__zera_inconsistencia() RETURNS void
  LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM inconsistencia_contabilizacao WHERE codigo_empresa = norda.pkg_norda__get_empresa();
END
$$;
)sql";

}  // namespace norda::host
