SELECT /*PRG #4630*/ TMP.*,
       SUM(QUANTIDADE) OVER() QUANTIDADE_ACUMULADA,
       SUM(PESO) OVER() PESO_ACUMULADO,
       SUM(QTDE_UNIDADE_RESTRICAO) OVER() QTDE_UNIDADE_RESTRICAO_ACUMUL,
       SUM(QTDE_QUILOS_RESTRICAO) OVER() QTDE_QUILOS_RESTRICAO_ACUMUL
  FROM(
        SELECT CODIGO_PRODUTO,
               DESCRICAO_PRODUTO,
               SUM(QUANTIDADE) QUANTIDADE,
               SUM(PESO) PESO,
               SUM(QTDE_UNIDADE_RESTRICAO) QTDE_UNIDADE_RESTRICAO,
               SUM(QTDE_QUILOS_RESTRICAO) QTDE_QUILOS_RESTRICAO
        FROM (
              SELECT CODIGO_PRODUTO,
                     DESCRICAO_PRODUTO,
                     QUANTIDADE,
                     NVL(DECODE(PESO,0,(QUANTIDADE * PESO_LIQUIDO),PESO),0) PESO,
                     NVL(QTDE_UNIDADE_RESTRICAO,0) QTDE_UNIDADE_RESTRICAO,
                     NVL(DECODE(EXPEDIDO,1,QTDE_QUILOS_RESTRICAO,ROUND((QTDE_QUILOS_RESTRICAO*PESO_LIQUIDO),2)),0) QTDE_QUILOS_RESTRICAO
                FROM(
              SELECT PR.CODIGO_PRODUTO,
                     PR.DESCRICAO DESCRICAO_PRODUTO,
                     DECODE(I.EXPEDIDO,1, I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE) QUANTIDADE,
                     PR.PESO_LIQUIDO,
                     CASE WHEN (I.MODO_EMBARQUE = 'L') THEN
                            NVL((SELECT SUM(IP.PESO) FROM NORDA_VEN.ITEM_PEDIDO_LOTE IP
                                  WHERE IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO),0)
                     ELSE NVL(I.QUANTIDADE_PESO,0) END PESO,
                     DECODE(I.EXPEDIDO,1,(SELECT COUNT(LT.ID_LOTE_ENTRADA)
                                            FROM NORDA_PCP.LOTE_ENTRADA LT, NORDA_VEN.ITEM_PEDIDO_LOTE IL, NORDA_VEN.PRODUTO PR2, NORDA_VEN.LINHA_CLIENTE LC2
                                           WHERE LT.ID_ITEM_PEDIDO_LOTE = IL.ID_ITEM_PEDIDO_LOTE
                                             AND IL.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
                                             AND I.SEQUENCIAL_PRODUTO = PR2.SEQUENCIAL_PRODUTO
                                             AND PR2.SEQUENCIAL_LINHA = LC2.SEQUENCIAL_LINHA
                                             AND LC2.CODIGO_CLIENTE = P.CODIGO_CLIENTE
                                             AND ((((NVL(LC2.LIMITE_DATA_PRODUCAO, 0) > 0) AND (LT.DATA_PRODUCAO < (TRUNC(NVL(LT.DATA_MOVIMENTACAO_SAIDA,SYSDATE) - LC2.LIMITE_DATA_PRODUCAO))))
                                              OR (NVL(LC2.LIMITE_DATA_PRODUCAO, 0) = 0))
                                             OR ((NVL(SUBSTR(NORDA_FIN.PKG_CLIENTE.SIF_BLOQUEADO(LC2.ID_LINHA_CLIENTE), 1, 250),'0') = '0')
                                              OR ((NVL(SUBSTR(NORDA_FIN.PKG_CLIENTE.SIF_BLOQUEADO(LC2.ID_LINHA_CLIENTE), 1, 250),'0') <> '0')
                                             AND (LT.CODIGO_SIF IN (NVL(SUBSTR(NORDA_FIN.PKG_CLIENTE.SIF_BLOQUEADO(LC2.ID_LINHA_CLIENTE), 1, 250),'0'))))))),
                                         (SELECT SUM(ALOCADO_EMBARQUE.QUANTIDADE_ALOCADA) QUANTIDADE
                                            FROM NORDA_VEN.EMBARQUE_PEDIDOS_RESTRICAO_TMP EMB,
                                                 NORDA_VEN.ESTOQUE_ALOCADO_EMBARQUE_TMP   ALOCADO_EMBARQUE,
                                                 NORDA_VEN.ESTOQUE_PRODUTO_PEDIDO_TMP     ESTOQUE
                                           WHERE EMB.ID_EMBARQUE_PEDIDOS_REST = ALOCADO_EMBARQUE.ID_EMBARQUE_PEDIDOS_REST(+)
                                             AND ALOCADO_EMBARQUE.ID_ESTOQUE_PRODUTO_PEDIDO = ESTOQUE.ID_ESTOQUE_PRODUTO_PEDIDO(+)
                                             AND EMB.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
                                             AND ESTOQUE.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                                             /* o alocado do pedido e produto conta uma vez: no primeiro item pendente */
                                             AND I.SEQUENCIAL_ITEM_PEDIDO = (SELECT MIN(I2.SEQUENCIAL_ITEM_PEDIDO)
                                                                               FROM NORDA_VEN.ITEM_PEDIDO I2
                                                                              WHERE I2.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
                                                                                AND I2.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                                                                                AND I2.ROTULO IS NULL
                                                                                AND NVL(I2.EXPEDIDO, 0) <> 1)
                                        GROUP BY EMB.SEQUENCIAL_PEDIDO, ESTOQUE.SEQUENCIAL_PRODUTO)) QTDE_UNIDADE_RESTRICAO,
                     DECODE(I.EXPEDIDO,1,(SELECT SUM(LT.PESO)
                                            FROM NORDA_PCP.LOTE_ENTRADA LT, NORDA_VEN.ITEM_PEDIDO_LOTE IL, NORDA_VEN.PRODUTO PR2, NORDA_VEN.LINHA_CLIENTE LC2
                                           WHERE LT.ID_ITEM_PEDIDO_LOTE = IL.ID_ITEM_PEDIDO_LOTE
                                             AND IL.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
                                             AND I.SEQUENCIAL_PRODUTO = PR2.SEQUENCIAL_PRODUTO
                                             AND PR2.SEQUENCIAL_LINHA = LC2.SEQUENCIAL_LINHA
                                             AND LC2.CODIGO_CLIENTE = P.CODIGO_CLIENTE
                                             AND ((((NVL(LC2.LIMITE_DATA_PRODUCAO, 0) > 0) AND (LT.DATA_PRODUCAO < (TRUNC(NVL(LT.DATA_MOVIMENTACAO_SAIDA,SYSDATE) - LC2.LIMITE_DATA_PRODUCAO))))
                                              OR (NVL(LC2.LIMITE_DATA_PRODUCAO, 0) = 0))
                                             OR ((NVL(SUBSTR(NORDA_FIN.PKG_CLIENTE.SIF_BLOQUEADO(LC2.ID_LINHA_CLIENTE), 1, 250),'0') = '0')
                                              OR ((NVL(SUBSTR(NORDA_FIN.PKG_CLIENTE.SIF_BLOQUEADO(LC2.ID_LINHA_CLIENTE), 1, 250),'0') <> '0')
                                             AND (LT.CODIGO_SIF IN (NVL(SUBSTR(NORDA_FIN.PKG_CLIENTE.SIF_BLOQUEADO(LC2.ID_LINHA_CLIENTE), 1, 250),'0'))))))),
                                         (SELECT SUM(ALOCADO_EMBARQUE.QUANTIDADE_ALOCADA) QUANTIDADE
                                            FROM NORDA_VEN.EMBARQUE_PEDIDOS_RESTRICAO_TMP EMB,
                                                 NORDA_VEN.ESTOQUE_ALOCADO_EMBARQUE_TMP   ALOCADO_EMBARQUE,
                                                 NORDA_VEN.ESTOQUE_PRODUTO_PEDIDO_TMP     ESTOQUE
                                           WHERE EMB.ID_EMBARQUE_PEDIDOS_REST = ALOCADO_EMBARQUE.ID_EMBARQUE_PEDIDOS_REST(+)
                                             AND ALOCADO_EMBARQUE.ID_ESTOQUE_PRODUTO_PEDIDO = ESTOQUE.ID_ESTOQUE_PRODUTO_PEDIDO(+)
                                             AND EMB.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
                                             AND ESTOQUE.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                                             /* o alocado do pedido e produto conta uma vez: no primeiro item pendente */
                                             AND I.SEQUENCIAL_ITEM_PEDIDO = (SELECT MIN(I2.SEQUENCIAL_ITEM_PEDIDO)
                                                                               FROM NORDA_VEN.ITEM_PEDIDO I2
                                                                              WHERE I2.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
                                                                                AND I2.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                                                                                AND I2.ROTULO IS NULL
                                                                                AND NVL(I2.EXPEDIDO, 0) <> 1)
                                        GROUP BY EMB.SEQUENCIAL_PEDIDO, ESTOQUE.SEQUENCIAL_PRODUTO)) QTDE_QUILOS_RESTRICAO,
                     I.EXPEDIDO
                FROM NORDA_VEN.PEDIDO P,
                     NORDA_VEN.ITEM_PEDIDO I,
                     NORDA_VEN.PRODUTO PR
               WHERE I.SEQUENCIAL_PEDIDO   = P.SEQUENCIAL_PEDIDO
                 AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                 AND I.TIPO_UNIDADE_MEDIDA = 'U'
                 AND PR.ESPECIE_VOLUME     <> 'PC'
                 AND P.SITUACAO NOT IN ('E','C')
                 AND ((P.ID_EQUIPE_VENDA IS NOT NULL) AND EXISTS ( SELECT EU.ID_EQUIPE_VENDA
                                                                         ,EU.USERNAME
                                                                     FROM NORDA_VEN.EQUIPE_VENDA_USUARIO EU
                                                                    WHERE EU.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA
                                                                      AND EU.USERNAME = TRIM(USER))
                  OR (P.ID_EQUIPE_VENDA IS NULL))
                 /*FILTRO*/
                 AND I.ROTULO IS NULL /*ITENS NÃO CANCELADOS*/   )
              UNION ALL
              SELECT CODIGO_PRODUTO,
                     DESCRICAO_PRODUTO,
                     QUANTIDADE,
                     NVL(DECODE(PESO,0, QUANTIDADE_PESO, PESO),0) PESO,
                     NVL(QTDE_UNIDADE_RESTRICAO,0) QTDE_UNIDADE_RESTRICAO,
                     NVL(DECODE(EXPEDIDO,1,QTDE_QUILOS_RESTRICAO,ROUND((QTDE_QUILOS_RESTRICAO*PESO_LIQUIDO),2)),0) QTDE_QUILOS_RESTRICAO
                FROM(
              SELECT PR.CODIGO_PRODUTO,
                     PR.DESCRICAO DESCRICAO_PRODUTO,
                     DECODE(I.EXPEDIDO,1, I.QUANTIDADE_EXPEDIDO,
                     ROUND((I.QUANTIDADE/PR.PESO_LIQUIDO),2)) QUANTIDADE,
                     I.QUANTIDADE QUANTIDADE_PESO,
                     PR.PESO_LIQUIDO,
                     NVL((SELECT SUM(IP.PESO) FROM NORDA_VEN.ITEM_PEDIDO_LOTE IP
                                  WHERE IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO),0) PESO,
                     DECODE(I.EXPEDIDO,1,(SELECT COUNT(LT.ID_LOTE_ENTRADA)
                                            FROM NORDA_PCP.LOTE_ENTRADA LT, NORDA_VEN.ITEM_PEDIDO_LOTE IL, NORDA_VEN.PRODUTO PR2, NORDA_VEN.LINHA_CLIENTE LC2
                                           WHERE LT.ID_ITEM_PEDIDO_LOTE = IL.ID_ITEM_PEDIDO_LOTE
                                             AND IL.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
                                             AND I.SEQUENCIAL_PRODUTO = PR2.SEQUENCIAL_PRODUTO
                                             AND PR2.SEQUENCIAL_LINHA = LC2.SEQUENCIAL_LINHA
                                             AND LC2.CODIGO_CLIENTE = P.CODIGO_CLIENTE
                                             AND ((((NVL(LC2.LIMITE_DATA_PRODUCAO, 0) > 0) AND (LT.DATA_PRODUCAO < (TRUNC(NVL(LT.DATA_MOVIMENTACAO_SAIDA,SYSDATE) - LC2.LIMITE_DATA_PRODUCAO))))
                                              OR (NVL(LC2.LIMITE_DATA_PRODUCAO, 0) = 0))
                                             OR ((NVL(SUBSTR(NORDA_FIN.PKG_CLIENTE.SIF_BLOQUEADO(LC2.ID_LINHA_CLIENTE), 1, 250),'0') = '0')
                                              OR ((NVL(SUBSTR(NORDA_FIN.PKG_CLIENTE.SIF_BLOQUEADO(LC2.ID_LINHA_CLIENTE), 1, 250),'0') <> '0')
                                             AND (LT.CODIGO_SIF IN (NVL(SUBSTR(NORDA_FIN.PKG_CLIENTE.SIF_BLOQUEADO(LC2.ID_LINHA_CLIENTE), 1, 250),'0'))))))),
                                         (SELECT SUM(ALOCADO_EMBARQUE.QUANTIDADE_ALOCADA) QUANTIDADE
                                            FROM NORDA_VEN.EMBARQUE_PEDIDOS_RESTRICAO_TMP EMB,
                                                 NORDA_VEN.ESTOQUE_ALOCADO_EMBARQUE_TMP   ALOCADO_EMBARQUE,
                                                 NORDA_VEN.ESTOQUE_PRODUTO_PEDIDO_TMP     ESTOQUE
                                           WHERE EMB.ID_EMBARQUE_PEDIDOS_REST = ALOCADO_EMBARQUE.ID_EMBARQUE_PEDIDOS_REST(+)
                                             AND ALOCADO_EMBARQUE.ID_ESTOQUE_PRODUTO_PEDIDO = ESTOQUE.ID_ESTOQUE_PRODUTO_PEDIDO(+)
                                             AND EMB.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
                                             AND ESTOQUE.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                                             /* o alocado do pedido e produto conta uma vez: no primeiro item pendente */
                                             AND I.SEQUENCIAL_ITEM_PEDIDO = (SELECT MIN(I2.SEQUENCIAL_ITEM_PEDIDO)
                                                                               FROM NORDA_VEN.ITEM_PEDIDO I2
                                                                              WHERE I2.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
                                                                                AND I2.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                                                                                AND I2.ROTULO IS NULL
                                                                                AND NVL(I2.EXPEDIDO, 0) <> 1)
                                        GROUP BY EMB.SEQUENCIAL_PEDIDO, ESTOQUE.SEQUENCIAL_PRODUTO)) QTDE_UNIDADE_RESTRICAO,
                     DECODE(I.EXPEDIDO,1,(SELECT SUM(LT.PESO)
                                            FROM NORDA_PCP.LOTE_ENTRADA LT, NORDA_VEN.ITEM_PEDIDO_LOTE IL, NORDA_VEN.PRODUTO PR2, NORDA_VEN.LINHA_CLIENTE LC2
                                           WHERE LT.ID_ITEM_PEDIDO_LOTE = IL.ID_ITEM_PEDIDO_LOTE
                                             AND IL.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
                                             AND I.SEQUENCIAL_PRODUTO = PR2.SEQUENCIAL_PRODUTO
                                             AND PR2.SEQUENCIAL_LINHA = LC2.SEQUENCIAL_LINHA
                                             AND LC2.CODIGO_CLIENTE = P.CODIGO_CLIENTE
                                             AND ((((NVL(LC2.LIMITE_DATA_PRODUCAO, 0) > 0) AND (LT.DATA_PRODUCAO < (TRUNC(NVL(LT.DATA_MOVIMENTACAO_SAIDA,SYSDATE) - LC2.LIMITE_DATA_PRODUCAO))))
                                              OR (NVL(LC2.LIMITE_DATA_PRODUCAO, 0) = 0))
                                             OR ((NVL(SUBSTR(NORDA_FIN.PKG_CLIENTE.SIF_BLOQUEADO(LC2.ID_LINHA_CLIENTE), 1, 250),'0') = '0')
                                              OR ((NVL(SUBSTR(NORDA_FIN.PKG_CLIENTE.SIF_BLOQUEADO(LC2.ID_LINHA_CLIENTE), 1, 250),'0') <> '0')
                                             AND (LT.CODIGO_SIF IN (NVL(SUBSTR(NORDA_FIN.PKG_CLIENTE.SIF_BLOQUEADO(LC2.ID_LINHA_CLIENTE), 1, 250),'0'))))))),
                                         (SELECT SUM(ALOCADO_EMBARQUE.QUANTIDADE_ALOCADA) QUANTIDADE
                                            FROM NORDA_VEN.EMBARQUE_PEDIDOS_RESTRICAO_TMP EMB,
                                                 NORDA_VEN.ESTOQUE_ALOCADO_EMBARQUE_TMP   ALOCADO_EMBARQUE,
                                                 NORDA_VEN.ESTOQUE_PRODUTO_PEDIDO_TMP     ESTOQUE
                                           WHERE EMB.ID_EMBARQUE_PEDIDOS_REST = ALOCADO_EMBARQUE.ID_EMBARQUE_PEDIDOS_REST(+)
                                             AND ALOCADO_EMBARQUE.ID_ESTOQUE_PRODUTO_PEDIDO = ESTOQUE.ID_ESTOQUE_PRODUTO_PEDIDO(+)
                                             AND EMB.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
                                             AND ESTOQUE.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                                             /* o alocado do pedido e produto conta uma vez: no primeiro item pendente */
                                             AND I.SEQUENCIAL_ITEM_PEDIDO = (SELECT MIN(I2.SEQUENCIAL_ITEM_PEDIDO)
                                                                               FROM NORDA_VEN.ITEM_PEDIDO I2
                                                                              WHERE I2.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
                                                                                AND I2.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                                                                                AND I2.ROTULO IS NULL
                                                                                AND NVL(I2.EXPEDIDO, 0) <> 1)
                                        GROUP BY EMB.SEQUENCIAL_PEDIDO, ESTOQUE.SEQUENCIAL_PRODUTO)) QTDE_QUILOS_RESTRICAO,
                     I.EXPEDIDO
                FROM NORDA_VEN.PEDIDO P,
                     NORDA_VEN.ITEM_PEDIDO I,
                     NORDA_VEN.PRODUTO PR
               WHERE I.SEQUENCIAL_PEDIDO   = P.SEQUENCIAL_PEDIDO
                 AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                 AND I.TIPO_UNIDADE_MEDIDA = 'P'
                 AND PR.ESPECIE_VOLUME     <> 'PC'
                 AND P.SITUACAO NOT IN ('E','C')
                 AND ((P.ID_EQUIPE_VENDA IS NOT NULL) AND EXISTS ( SELECT EU.ID_EQUIPE_VENDA
                                                                         ,EU.USERNAME
                                                                     FROM NORDA_VEN.EQUIPE_VENDA_USUARIO EU
                                                                    WHERE EU.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA
                                                                      AND EU.USERNAME = TRIM(USER))
                  OR (P.ID_EQUIPE_VENDA IS NULL))
                 /*FILTRO*/
                 AND I.ROTULO IS NULL /*ITENS NÃO CANCELADOS*/   )
        )
        GROUP BY CODIGO_PRODUTO,DESCRICAO_PRODUTO
        ORDER BY DESCRICAO_PRODUTO)TMP
