SELECT /*PRG #325*/ V2.*,
       decode(V2.CODIGO_UNIDADE_MEDIDA,'KG',V2.PESO,V2.QUANTIDADE) QUANTIDADE_EXIBIR,
       (SELECT MAX(NS.NOTA_SAIDA) NOTA
          FROM NORDA_MAT.NOTA_SAIDA NS
         WHERE NS.SEQUENCIAL_PEDIDO = V2.SEQUENCIAL_PEDIDO) MAIOR_NOTA
  FROM(
          SELECT V.SEQUENCIAL_ROMANEIO,
                 V.NUMERO_INVOICE,
                 V.ID_ORDEM_VENDA,
                 V.NUMERO_CONTAINER,
                 DECODE(V.MODO_EMBARQUE, 'B', '(S/LEITOR)', '') TIPO_EMBARQUE,
                 NVL(V.OBSERVACOES,' ') OBSERVACOES,
                 V.DATA,
                 V.QUANTIDADE_AGENTE,
                 V.CODIGO_CLIENTE,
                 V.SEQUENCIAL_PEDIDO,
                 V.PEDIDO,
                 v.expedido, v.tem_item_lote,
                 V.ORDEM_CARREGAMENTO,
                 TO_CHAR(V.CODIGO_CLIENTE)||' - '||V.NOME_FANTAZIA NOME_FANTASIA_CLIENTE,
                 V.CODIGO_PRODUTO,
                 SUBSTR(V.DESCRICAO_PRODUTO,1,38) DESCRICAO_PRODUTO,
                 DECODE(DECODE(V.MODO_EMBARQUE,'L', DECODE(V.MODO_EMBARQUE,'L', V.EXPEDIDO, DECODE(NVL(V.QUANTIDADE_EXPEDIDO,0),0,0,1)), DECODE(NVL(V.QUANTIDADE_EXPEDIDO,0),0,0,1)),1, V.QUANTIDADE_EXPEDIDO,
                               DECODE(V.TIPO_UNIDADE_MEDIDA, 'P', DECODE(V.PESO_LIQUIDO,0,0,V.QUANTIDADE/V.PESO_LIQUIDO), V.QUANTIDADE)) QUANTIDADE,
                 DECODE(DECODE(V.MODO_EMBARQUE,'L', V.EXPEDIDO, DECODE(NVL(V.QUANTIDADE_PESO,0),0,0,1)),1, V.QUANTIDADE_PESO,
                               DECODE(V.TIPO_UNIDADE_MEDIDA, 'P', V.QUANTIDADE, V.QUANTIDADE * V.PESO_LIQUIDO)) PESO,
                 V.PESO_LIQUIDO,
                 V.TIPO_UNIDADE_MEDIDA,
                 V.CODIGO_UNIDADE_MEDIDA,
                 V.OBSERVACAO_EXPEDICAO,
                 V.SEQUENCIAL_ITEM_PEDIDO,
                 V.Agente,
                 (CASE WHEN (V.ORDEM_CARREGAMENTO = V.FUNDO) THEN V.ORDEM_CARREGAMENTO || ' - FUNDO'
                       WHEN (V.ORDEM_CARREGAMENTO = V.PORTA) THEN V.ORDEM_CARREGAMENTO || ' - PORTA'
                       ELSE  V.ORDEM_CARREGAMENTO || '' END) DESCRICAO_ORDEM_CARREGAMENTO,
                 DECODE(V.LOCAL_EMBARQUE,0,'Local de Embarque Único','Local Embarque: '||TO_CHAR(V.LOCAL_EMBARQUE)) LOCAL_EMBARQUE_DEF,
                 V.LOCAL_EMBARQUE,
                 (CASE WHEN (QUANTIDADE_AGENTE = 1) THEN CODIGO_AGENTE
                       ELSE 0 END) CODIGO_REPRESENTANTE ,
                 (CASE WHEN (QUANTIDADE_AGENTE = 1) THEN (TO_CHAR(P.CODIGO_REPRESENTANTE)||' - '||P.NOME_FANTASIA)
                       ELSE 'DIVERSOS' END) NOME_FANTASIA_AGENTE,
                 P.CIDADE CIDADE_AGENTE,
                 P.UF UF_AGENTE ,
                 V.HABILITA_PEPS,
                 V.CIDADE,
                 NVL(V.TIPO_EMBALAGEM,'Outros') TIPO_EMBALAGEM,
                 (SELECT TMP.LIMITE_DATA_PRODUCAO
                    FROM NORDA_VEN.LINHA_CLIENTE TMP
                   WHERE TMP.ID_LINHA_CLIENTE = V.ID_LINHA_CLIENTE) LIMITE_DATA_PRODUCAO,
                  REPLACE(NORDA_FIN.PKG_CLIENTE.SIF_BLOQUEADO(V.ID_LINHA_CLIENTE),',',', ') SIF_BLOQUEADO,
                 V.PLACA_VEICULO,
                 V.UF_PLACA,
                 V.ID_CAMPANHA_FIFO,
                 V.OBS_PEDIDO
           FROM
                (
                   SELECT R.SEQUENCIAL_ROMANEIO,
                          IV.NUMERO_INVOICE,
                          O.ID_ORDEM_VENDA,
                          CO.NUMERO_CONTAINER,
                          R.OBSERVACOES,
                          trunc(R.DATA) data,
                          I.QUANTIDADE,  I.SEQUENCIAL_PRODUTO, P.DATA_EMISSAO, P.SEQUENCIAL_REGIAO_VENDA,I.TIPO_UNIDADE_MEDIDA,I.quantidade_expedido,
                          C.NOME_FANTAZIA,
                          SUBSTR(NORDA_VEN.PKG_ROMANEIO.concatena_agente(R.SEQUENCIAL_ROMANEIO), 1, 250) Agente,
                          (select MIN(a.codigo_representante)
                             from norda_fin.representante a, norda_ven.pedido p1
                            where a.codigo_representante = p1.codigo_representante
                              and p1.sequencial_romaneio = r.sequencial_romaneio ) CODIGO_AGENTE,
                          (select count(distinct a.codigo_representante)
                             from norda_fin.representante a, norda_ven.pedido p1
                            where a.codigo_representante = p1.codigo_representante
                              and p1.sequencial_romaneio = r.sequencial_romaneio) QUANTIDADE_AGENTE,
                          (select COUNT(1)
                             from norda_ven.pedido p2
                            where p2.sequencial_romaneio = r.sequencial_romaneio
                              AND P2.SITUACAO NOT IN ('E','C')) PEDIDO,
                          ( SELECT COUNT(1)
                              FROM NORDA_VEN.PEDIDO P2
                             WHERE P2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
                               AND NOT EXISTS ( SELECT 1
                                                  FROM NORDA_VEN.ITEM_PEDIDO
                                                 WHERE ITEM_PEDIDO.SEQUENCIAL_PEDIDO = P2.SEQUENCIAL_PEDIDO
                                                   AND EXPEDIDO = 0 )) EXPEDIDO,
                          ( SELECT COUNT(1)
                              FROM NORDA_VEN.PEDIDO P3, NORDA_VEN.ITEM_PEDIDO I3, NORDA_VEN.ITEM_PEDIDO_LOTE IL
                             WHERE I3.SEQUENCIAL_PEDIDO = P3.SEQUENCIAL_PEDIDO
                               AND IL.SEQUENCIAL_ITEM_PEDIDO = I3.SEQUENCIAL_ITEM_PEDIDO
                               AND P3.SEQUENCIAL_ROMANEIO    = R.SEQUENCIAL_ROMANEIO
                               AND I3.Sequencial_Item_Pedido = I.Sequencial_Item_Pedido
                               AND I3.EXPEDIDO = 1 /*verifica por item do pedido se foi expedido*/) TEM_ITEM_LOTE,
                          P.ORDEM_CARREGAMENTO,
                          P.CODIGO_CLIENTE,
                          P.SEQUENCIAL_PEDIDO,
                          TO_CHAR(PR.CODIGO_PRODUTO) CODIGO_PRODUTO,
                          PR.DESCRICAO DESCRICAO_PRODUTO,
                          DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'UN', 'P' , 'KG') CODIGO_UNIDADE_MEDIDA,
                          QUANTIDADE_PESO,
                          (MIN(P.ORDEM_CARREGAMENTO) OVER()) FUNDO,
                          (MAX(P.ORDEM_CARREGAMENTO) OVER()) PORTA,
                          replace(P.OBSERVACAO,chr(13),'') OBSERVACAO_EXPEDICAO,
                          I.SEQUENCIAL_ITEM_PEDIDO,
                          NVL(L.LOCAL_EMBARQUE,0) LOCAL_EMBARQUE,
                          I.MODO_EMBARQUE,
                          PR.PESO_LIQUIDO ,
                          L.HABILITA_PEPS,
                          C.CIDADE,
                          EM.TIPO TIPO_EMBALAGEM,
                          (SELECT LC.ID_LINHA_CLIENTE
                             FROM NORDA_VEN.LINHA_CLIENTE LC
                            WHERE LC.CODIGO_CLIENTE   = C.CODIGO_CLIENTE
                              AND LC.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA) ID_LINHA_CLIENTE,
                          R.PLACA_VEICULO,
                          R.UF_PLACA,
                          CASE WHEN I.ID_CAMPANHA_FIFO IS NOT NULL THEN
                            'Campanha FIFO: '||I.ID_CAMPANHA_FIFO ||(select ' (Dt.Prod: '|| to_char(to_date(cfi.data_producao_inicial,'DD/MM/YYYY'),'DD/MM/YYYY') ||' a '||to_char(to_date(cfi.data_producao_final,'DD/MM/YYYY'),'DD/MM/YYYY') ||')' data
                                                                       from norda_ven.campanha_fifo caf,
                                                                            norda_ven.campanha_fifo_item cfi
                                                                      where caf.id_campanha_fifo = cfi.id_campanha_fifo
                                                                        and caf.ID_CAMPANHA_FIFO = i.ID_CAMPANHA_FIFO
                                                                        and cfi.sequencial_produto = i.sequencial_produto
                                                                     )
                          ELSE
                            ''
                          END ID_CAMPANHA_FIFO,
                          P.OBSERVACAO OBS_PEDIDO
                     FROM NORDA_VEN.LINHA L,
                          NORDA_VEN.PRODUTO PR,
                          NORDA_VEN.ITEM_PEDIDO I,
                          NORDA_FIN.CLIENTE C,
                          NORDA_VEN.PEDIDO P,
                          NORDA_VEN.CONTAINER CO,
                          NORDA_VEN.INVOICE IV,
                          NORDA_VEN.ORDEM_VENDA O,
                          NORDA_VEN.ROMANEIO R,
                          NORDA.CONFIG_NORDA CS,
                          NORDA_VEN.EMBALAGEM EM
                    WHERE L.SEQUENCIAL_LINHA    = PR.SEQUENCIAL_LINHA
                      AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                      AND P.SEQUENCIAL_PEDIDO   = CO.SEQUENCIAL_PEDIDO(+)
                      AND CO.ID_INVOICE         = IV.ID_INVOICE(+)
                      AND IV.ID_ORDEM_VENDA     = O.ID_ORDEM_VENDA(+)
                      AND I.ROTULO              IS NULL
                      AND I.SEQUENCIAL_PEDIDO   = P.SEQUENCIAL_PEDIDO
                      AND C.CODIGO_CLIENTE      = P.CODIGO_CLIENTE
                      AND P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
                      AND PR.ID_EMBALAGEM       = EM.ID_EMBALAGEM(+)
                      AND P.SITUACAO NOT IN ('E','C')
                      AND R.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM NORDA.CLAUSULA_IN WHERE CHAVE = 0)
                ) V, NORDA_FIN.REPRESENTANTE P
          WHERE P.CODIGO_REPRESENTANTE = V.CODIGO_AGENTE
)V2
