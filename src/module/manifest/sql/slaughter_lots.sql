SELECT v.data_impressa data_producao,
       v.data_abate_lote_entrada data_abate,
       v.numero_lote,
       v.origem,
       MIN(v.data_validade) OVER() menor_data_validade,
       MAX(v.data_validade) OVER() maior_data_validade
  FROM norda_ven.v_lote_abate_romaneio v
 WHERE v.sequencial_romaneio = :seq_romaneio
 GROUP BY v.data_impressa,
          v.data_abate_lote_entrada,
          v.numero_lote,
          v.origem,
          v.data_validade
 ORDER BY v.data_abate_lote_entrada, v.numero_lote
