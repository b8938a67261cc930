SELECT /*PRG #325*/
       TMP.TIPO_RESUMO,
       TMP.CODIGO_PRODUTO,
       TMP.DESCRICAO_PRODUTO,
       TMP.DESCRICAO_TIPO_CONSERVACAO,
       TMP.NUMERO_INVOICE,
       TMP.NUMERO_CONTAINER,
       TMP.QUANTIDADE,
       TMP.PESO,
       T.PESO_DATA_PRODUCAO,
       SUM(QUANTIDADE) OVER(PARTITION BY TMP.TIPO_RESUMO) QUANTIDADE_ACUMULADA,
       SUM(PESO) OVER(PARTITION BY TMP.TIPO_RESUMO) PESO_ACUMULADO,
       NORDA_VEN.PKG_ROMANEIO.CONCATENA_OBSERVACAO_TODAS(:SEQUENCIAL_ROMANEIO) OBSERVACAO,
       T.DATA_PRODUCAO,
       T.TOTAL_CAIXAS ,
       T.DATA_VALIDADE,
       TMP.TIPO_EMBALAGEM
  FROM (SELECT TIPO_RESUMO,
               CODIGO_PRODUTO,
               DESCRICAO_PRODUTO,
               DESCRICAO_TIPO_CONSERVACAO,
               NUMERO_INVOICE,
               ID_ORDEM_VENDA,
               NUMERO_CONTAINER,
               SUM(QUANTIDADE) QUANTIDADE,
               SUM(PESO) PESO,
               TIPO_EMBALAGEM
          FROM (
SELECT 'Peças' TIPO_RESUMO,
       CODIGO_PRODUTO,
       DESCRICAO_PRODUTO,
       DESCRICAO_TIPO_CONSERVACAO,
       NUMERO_INVOICE,
       ID_ORDEM_VENDA,
       NUMERO_CONTAINER,
       (CASE WHEN NOT ((PEDIDO = EXPEDIDO AND TEM_ITEM_LOTE = 0) OR (EXPEDIDO = 0 AND TEM_ITEM_LOTE = 0)) THEN QUANTIDADE_EXPEDIDO
            ELSE QUANTIDADE END) QUANTIDADE,
       NVL(DECODE(PESO,0,((CASE WHEN NOT ((PEDIDO = EXPEDIDO AND TEM_ITEM_LOTE = 0) OR (EXPEDIDO = 0 AND TEM_ITEM_LOTE = 0)) THEN QUANTIDADE_EXPEDIDO
                           ELSE QUANTIDADE END) * PESO_LIQUIDO),PESO),0) PESO,
       NVL(TIPO,'Outros') TIPO_EMBALAGEM
  FROM (
         SELECT PR.CODIGO_PRODUTO,
                PR.DESCRICAO DESCRICAO_PRODUTO,
                NVL(TC.DESCRICAO, ' ') DESCRICAO_TIPO_CONSERVACAO,
                I.QUANTIDADE_EXPEDIDO,
                I.QUANTIDADE,
                PR.PESO_LIQUIDO,
                NVL((SELECT SUM(IP.PESO) FROM NORDA_VEN.ITEM_PEDIDO_LOTE IP
                      WHERE IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO),0) PESO,
                (SELECT COUNT(1)
                   FROM NORDA_VEN.PEDIDO P2
                  WHERE P2.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
                  AND P2.SITUACAO NOT IN ('E','C')
                  AND ((P2.ID_EQUIPE_VENDA IS NOT NULL) AND EXISTS ( SELECT EU.ID_EQUIPE_VENDA
                                                                           ,EU.USERNAME
                                                                       FROM NORDA_VEN.EQUIPE_VENDA_USUARIO EU
                                                                      WHERE EU.ID_EQUIPE_VENDA = P2.ID_EQUIPE_VENDA
                                                                        AND EU.USERNAME = TRIM(USER))
                   OR (P2.ID_EQUIPE_VENDA IS NULL))) PEDIDO,
                ( SELECT COUNT(1)
                    FROM NORDA_VEN.PEDIDO P2
                   WHERE P2.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
                     AND NOT EXISTS ( SELECT 1
                                        FROM NORDA_VEN.ITEM_PEDIDO
                                       WHERE ITEM_PEDIDO.SEQUENCIAL_PEDIDO = P2.SEQUENCIAL_PEDIDO
                                         AND EXPEDIDO = 0 )
                     AND ((P2.ID_EQUIPE_VENDA IS NOT NULL) AND EXISTS ( SELECT EU.ID_EQUIPE_VENDA
                                                                              ,EU.USERNAME
                                                                          FROM NORDA_VEN.EQUIPE_VENDA_USUARIO EU
                                                                         WHERE EU.ID_EQUIPE_VENDA = P2.ID_EQUIPE_VENDA
                                                                           AND EU.USERNAME = TRIM(USER))
                      OR (P2.ID_EQUIPE_VENDA IS NULL))) EXPEDIDO,
                ( SELECT COUNT(1)
                    FROM NORDA_VEN.PEDIDO P3, NORDA_VEN.ITEM_PEDIDO I3, NORDA_VEN.ITEM_PEDIDO_LOTE IL
                   WHERE I3.SEQUENCIAL_PEDIDO      = P3.SEQUENCIAL_PEDIDO
                     AND IL.SEQUENCIAL_ITEM_PEDIDO = I3.SEQUENCIAL_ITEM_PEDIDO
                     AND P3.SEQUENCIAL_ROMANEIO    = P.SEQUENCIAL_ROMANEIO
                     AND I3.Sequencial_Item_Pedido = I.Sequencial_Item_Pedido
                     AND ((P3.ID_EQUIPE_VENDA IS NOT NULL) AND EXISTS ( SELECT EU.ID_EQUIPE_VENDA
                                                                              ,EU.USERNAME
                                                                          FROM NORDA_VEN.EQUIPE_VENDA_USUARIO EU
                                                                         WHERE EU.ID_EQUIPE_VENDA = P3.ID_EQUIPE_VENDA
                                                                           AND EU.USERNAME = TRIM(USER))
                      OR (P3.ID_EQUIPE_VENDA IS NULL))
                     AND I3.EXPEDIDO = 1 /*verifica por item do pedido se foi expedido*/ ) TEM_ITEM_LOTE
                ,IV.NUMERO_INVOICE
                ,O.ID_ORDEM_VENDA
                ,C.NUMERO_CONTAINER
                ,EM.TIPO
           FROM NORDA_VEN.LINHA LI
               ,NORDA_VEN.PRODUTO PR
               ,NORDA_VEN.ITEM_PEDIDO I
               ,NORDA_VEN.PEDIDO P
               ,NORDA_VEN.CONTAINER C
               ,NORDA_VEN.INVOICE IV
               ,NORDA_VEN.ORDEM_VENDA O
               ,NORDA_VEN.EMBALAGEM EM
               ,NORDA_VEN.TIPO_CONSERVACAO TC
          WHERE NVL(LI.LOCAL_EMBARQUE,0)  = :LOCAL_EMBARQUE
            AND LI.SEQUENCIAL_LINHA       = PR.SEQUENCIAL_LINHA
            AND P.SEQUENCIAL_PEDIDO       = C.SEQUENCIAL_PEDIDO(+)
            AND C.ID_INVOICE              = IV.ID_INVOICE(+)
            AND IV.ID_ORDEM_VENDA         = O.ID_ORDEM_VENDA(+)
            AND PR.ESPECIE_VOLUME LIKE 'PC'
            AND PR.SEQUENCIAL_PRODUTO     = I.SEQUENCIAL_PRODUTO
            AND I.TIPO_UNIDADE_MEDIDA     = 'U'
            AND I.ROTULO IS NULL /*ITENS NÃO CANCELADOS*/
            AND P.SITUACAO NOT IN ('E','C')
            AND I.SEQUENCIAL_PEDIDO       = P.SEQUENCIAL_PEDIDO
            AND PR.ID_EMBALAGEM           = EM.ID_EMBALAGEM(+)
            AND PR.ID_TIPO_CONSERVACAO    = TC.ID_TIPO_CONSERVACAO (+)
            AND NVL(EM.TIPO,'Outros')     = :TIPO_EMBALAGEM
            AND P.SEQUENCIAL_ROMANEIO     = :SEQUENCIAL_ROMANEIO
            AND ((P.ID_EQUIPE_VENDA IS NOT NULL) AND EXISTS ( SELECT EU.ID_EQUIPE_VENDA
                                                                    ,EU.USERNAME
                                                                FROM NORDA_VEN.EQUIPE_VENDA_USUARIO EU
                                                               WHERE EU.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA
                                                                 AND EU.USERNAME = TRIM(USER))
             OR (P.ID_EQUIPE_VENDA IS NULL))
       )
UNION ALL
SELECT 'Peças' TIPO_RESUMO,
       CODIGO_PRODUTO,
       DESCRICAO_PRODUTO,
       DESCRICAO_TIPO_CONSERVACAO,
       NUMERO_INVOICE,
       ID_ORDEM_VENDA,
       NUMERO_CONTAINER,
       (CASE WHEN NOT ((PEDIDO = EXPEDIDO AND TEM_ITEM_LOTE = 0) OR (EXPEDIDO = 0 AND TEM_ITEM_LOTE = 0)) THEN QUANTIDADE_EXPEDIDO
            ELSE DECODE(PESO_LIQUIDO,0,0,ROUND((QUANTIDADE_PESO / PESO_LIQUIDO),2)) END) QUANTIDADE,
       NVL(DECODE(PESO,0, QUANTIDADE_PESO, PESO),0) PESO,
       NVL(TIPO,'Outros') TIPO_EMBALAGEM
  FROM (
         SELECT PR.CODIGO_PRODUTO,
                PR.DESCRICAO DESCRICAO_PRODUTO,
                NVL(TC.DESCRICAO, ' ') DESCRICAO_TIPO_CONSERVACAO,
                I.QUANTIDADE_EXPEDIDO,
                DECODE(I.EXPEDIDO,1, I.QUANTIDADE_EXPEDIDO, DECODE(PR.PESO_LIQUIDO,0,0,ROUND((I.QUANTIDADE/PR.PESO_LIQUIDO),2))) QUANTIDADE,
                I.QUANTIDADE QUANTIDADE_PESO,
                PR.PESO_LIQUIDO,
                NVL((SELECT SUM(IP.PESO) FROM NORDA_VEN.ITEM_PEDIDO_LOTE IP
                      WHERE IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO),0) PESO,
                (SELECT COUNT(1)
                   FROM NORDA_VEN.PEDIDO P2
                  WHERE P2.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
                  AND P2.SITUACAO NOT IN ('E','C')
                  AND ((P2.ID_EQUIPE_VENDA IS NOT NULL) AND EXISTS ( SELECT EU.ID_EQUIPE_VENDA
                                                                           ,EU.USERNAME
                                                                       FROM NORDA_VEN.EQUIPE_VENDA_USUARIO EU
                                                                      WHERE EU.ID_EQUIPE_VENDA = P2.ID_EQUIPE_VENDA
                                                                        AND EU.USERNAME = TRIM(USER))
                   OR (P2.ID_EQUIPE_VENDA IS NULL))) PEDIDO,
                ( SELECT COUNT(1)
                    FROM NORDA_VEN.PEDIDO P2
                   WHERE P2.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
                     AND NOT EXISTS ( SELECT 1
                                        FROM NORDA_VEN.ITEM_PEDIDO
                                       WHERE ITEM_PEDIDO.SEQUENCIAL_PEDIDO = P2.SEQUENCIAL_PEDIDO
                                         AND EXPEDIDO = 0 )
                     AND ((P2.ID_EQUIPE_VENDA IS NOT NULL) AND EXISTS ( SELECT EU.ID_EQUIPE_VENDA
                                                                              ,EU.USERNAME
                                                                          FROM NORDA_VEN.EQUIPE_VENDA_USUARIO EU
                                                                         WHERE EU.ID_EQUIPE_VENDA = P2.ID_EQUIPE_VENDA
                                                                           AND EU.USERNAME = TRIM(USER))
                      OR (P2.ID_EQUIPE_VENDA IS NULL))) EXPEDIDO,
                ( SELECT COUNT(1)
                    FROM NORDA_VEN.PEDIDO P3, NORDA_VEN.ITEM_PEDIDO I3, NORDA_VEN.ITEM_PEDIDO_LOTE IL
                   WHERE I3.SEQUENCIAL_PEDIDO      = P3.SEQUENCIAL_PEDIDO
                     AND IL.SEQUENCIAL_ITEM_PEDIDO = I3.SEQUENCIAL_ITEM_PEDIDO
                     AND P3.SEQUENCIAL_ROMANEIO    = P.SEQUENCIAL_ROMANEIO
                     AND I3.Sequencial_Item_Pedido = I.Sequencial_Item_Pedido
                     AND ((P3.ID_EQUIPE_VENDA IS NOT NULL) AND EXISTS ( SELECT EU.ID_EQUIPE_VENDA
                                                                              ,EU.USERNAME
                                                                          FROM NORDA_VEN.EQUIPE_VENDA_USUARIO EU
                                                                         WHERE EU.ID_EQUIPE_VENDA = P3.ID_EQUIPE_VENDA
                                                                           AND EU.USERNAME = TRIM(USER))
                      OR (P3.ID_EQUIPE_VENDA IS NULL))
                     AND I3.EXPEDIDO = 1 /*verifica por item do pedido se foi expedido*/ ) TEM_ITEM_LOTE
                ,IV.NUMERO_INVOICE
                ,O.ID_ORDEM_VENDA
                ,C.NUMERO_CONTAINER
                ,EM.TIPO
           FROM NORDA_VEN.LINHA LI
               ,NORDA_VEN.PRODUTO PR
               ,NORDA_VEN.ITEM_PEDIDO I
               ,NORDA_VEN.PEDIDO P
               ,NORDA_VEN.CONTAINER C
               ,NORDA_VEN.INVOICE IV
               ,NORDA_VEN.ORDEM_VENDA O
               ,NORDA_VEN.EMBALAGEM EM
               ,NORDA_VEN.TIPO_CONSERVACAO TC
          WHERE NVL(LI.LOCAL_EMBARQUE,0)  = :LOCAL_EMBARQUE
            AND LI.SEQUENCIAL_LINHA       = PR.SEQUENCIAL_LINHA
            AND P.SEQUENCIAL_PEDIDO       = C.SEQUENCIAL_PEDIDO(+)
            AND C.ID_INVOICE              = IV.ID_INVOICE(+)
            AND IV.ID_ORDEM_VENDA         = O.ID_ORDEM_VENDA(+)
            AND PR.ESPECIE_VOLUME LIKE 'PC'
            AND PR.SEQUENCIAL_PRODUTO     = I.SEQUENCIAL_PRODUTO
            AND I.TIPO_UNIDADE_MEDIDA     = 'P'
            AND I.ROTULO IS NULL /*ITENS NÃO CANCELADOS*/
            AND P.SITUACAO NOT IN ('E','C')
            AND I.SEQUENCIAL_PEDIDO       = P.SEQUENCIAL_PEDIDO
            AND PR.ID_EMBALAGEM           = EM.ID_EMBALAGEM(+)
            AND PR.ID_TIPO_CONSERVACAO    = TC.ID_TIPO_CONSERVACAO (+)
            AND NVL(EM.TIPO,'Outros')     = :TIPO_EMBALAGEM
            AND P.SEQUENCIAL_ROMANEIO     = :SEQUENCIAL_ROMANEIO
            AND ((P.ID_EQUIPE_VENDA IS NOT NULL) AND EXISTS ( SELECT EU.ID_EQUIPE_VENDA
                                                                    ,EU.USERNAME
                                                                FROM NORDA_VEN.EQUIPE_VENDA_USUARIO EU
                                                               WHERE EU.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA
                                                                 AND EU.USERNAME = TRIM(USER))
             OR (P.ID_EQUIPE_VENDA IS NULL))
       )
UNION ALL
SELECT 'Caixas' TIPO_RESUMO,
       CODIGO_PRODUTO,
       DESCRICAO_PRODUTO,
       DESCRICAO_TIPO_CONSERVACAO,
       NUMERO_INVOICE,
       ID_ORDEM_VENDA,
       NUMERO_CONTAINER,
       (CASE WHEN NOT ((PEDIDO = EXPEDIDO AND TEM_ITEM_LOTE = 0) OR (EXPEDIDO = 0 AND TEM_ITEM_LOTE = 0)) THEN QUANTIDADE_EXPEDIDO
            ELSE QUANTIDADE END) QUANTIDADE,
       NVL(DECODE(PESO,0,QUANTIDADE * PESO_LIQUIDO,PESO),0) PESO,
       NVL(TIPO,'Outros') TIPO_EMBALAGEM
  FROM (
         SELECT PR.CODIGO_PRODUTO,
                PR.DESCRICAO DESCRICAO_PRODUTO,
                NVL(TC.DESCRICAO, ' ') DESCRICAO_TIPO_CONSERVACAO,
                I.QUANTIDADE_EXPEDIDO,
                I.QUANTIDADE,
                PR.PESO_LIQUIDO,
                NVL((SELECT SUM(IP.PESO) FROM NORDA_VEN.ITEM_PEDIDO_LOTE IP
                      WHERE IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO),0) PESO,
                (SELECT COUNT(1)
                   FROM NORDA_VEN.PEDIDO P2
                  WHERE P2.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
                  AND P2.SITUACAO NOT IN ('E','C')
                  AND ((P2.ID_EQUIPE_VENDA IS NOT NULL) AND EXISTS ( SELECT EU.ID_EQUIPE_VENDA
                                                                           ,EU.USERNAME
                                                                       FROM NORDA_VEN.EQUIPE_VENDA_USUARIO EU
                                                                      WHERE EU.ID_EQUIPE_VENDA = P2.ID_EQUIPE_VENDA
                                                                        AND EU.USERNAME = TRIM(USER))
                   OR (P2.ID_EQUIPE_VENDA IS NULL))) PEDIDO,
                ( SELECT COUNT(1)
                    FROM NORDA_VEN.PEDIDO P2
                   WHERE P2.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
                     AND NOT EXISTS ( SELECT 1
                                        FROM NORDA_VEN.ITEM_PEDIDO
                                       WHERE ITEM_PEDIDO.SEQUENCIAL_PEDIDO = P2.SEQUENCIAL_PEDIDO
                                         AND EXPEDIDO = 0 )
                     AND ((P2.ID_EQUIPE_VENDA IS NOT NULL) AND EXISTS ( SELECT EU.ID_EQUIPE_VENDA
                                                                              ,EU.USERNAME
                                                                          FROM NORDA_VEN.EQUIPE_VENDA_USUARIO EU
                                                                         WHERE EU.ID_EQUIPE_VENDA = P2.ID_EQUIPE_VENDA
                                                                           AND EU.USERNAME = TRIM(USER))
                      OR (P2.ID_EQUIPE_VENDA IS NULL))) EXPEDIDO,
                ( SELECT COUNT(1)
                    FROM NORDA_VEN.PEDIDO P3, NORDA_VEN.ITEM_PEDIDO I3, NORDA_VEN.ITEM_PEDIDO_LOTE IL
                   WHERE I3.SEQUENCIAL_PEDIDO      = P3.SEQUENCIAL_PEDIDO
                     AND IL.SEQUENCIAL_ITEM_PEDIDO = I3.SEQUENCIAL_ITEM_PEDIDO
                     AND P3.SEQUENCIAL_ROMANEIO    = P.SEQUENCIAL_ROMANEIO
                     AND I3.Sequencial_Item_Pedido = I.Sequencial_Item_Pedido
                     AND ((P3.ID_EQUIPE_VENDA IS NOT NULL) AND EXISTS ( SELECT EU.ID_EQUIPE_VENDA
                                                                              ,EU.USERNAME
                                                                          FROM NORDA_VEN.EQUIPE_VENDA_USUARIO EU
                                                                         WHERE EU.ID_EQUIPE_VENDA = P3.ID_EQUIPE_VENDA
                                                                           AND EU.USERNAME = TRIM(USER))
                      OR (P3.ID_EQUIPE_VENDA IS NULL))
                     AND I3.EXPEDIDO = 1 /*verifica por item do pedido se foi expedido*/ ) TEM_ITEM_LOTE
                ,IV.NUMERO_INVOICE
                ,O.ID_ORDEM_VENDA
                ,C.NUMERO_CONTAINER
                ,EM.TIPO
           FROM NORDA_VEN.LINHA LI
               ,NORDA_VEN.PRODUTO PR
               ,NORDA_VEN.ITEM_PEDIDO I
               ,NORDA_VEN.PEDIDO P
               ,NORDA_VEN.CONTAINER C
               ,NORDA_VEN.INVOICE IV
               ,NORDA_VEN.ORDEM_VENDA O
               ,NORDA_VEN.EMBALAGEM EM
               ,NORDA_VEN.TIPO_CONSERVACAO TC
          WHERE NVL(LI.LOCAL_EMBARQUE,0)  = :LOCAL_EMBARQUE
            AND LI.SEQUENCIAL_LINHA       = PR.SEQUENCIAL_LINHA
            AND P.SEQUENCIAL_PEDIDO       = C.SEQUENCIAL_PEDIDO(+)
            AND C.ID_INVOICE              = IV.ID_INVOICE(+)
            AND IV.ID_ORDEM_VENDA         = O.ID_ORDEM_VENDA(+)
            AND PR.ESPECIE_VOLUME <> 'PC'
            AND PR.SEQUENCIAL_PRODUTO     = I.SEQUENCIAL_PRODUTO
            AND I.TIPO_UNIDADE_MEDIDA     = 'U'
            AND I.ROTULO IS NULL /*ITENS NÃO CANCELADOS*/
            AND P.SITUACAO NOT IN ('E','C')
            AND I.SEQUENCIAL_PEDIDO       = P.SEQUENCIAL_PEDIDO
            AND PR.ID_EMBALAGEM           = EM.ID_EMBALAGEM(+)
            AND PR.ID_TIPO_CONSERVACAO    = TC.ID_TIPO_CONSERVACAO (+)
            AND NVL(EM.TIPO,'Outros')     = :TIPO_EMBALAGEM
            AND P.SEQUENCIAL_ROMANEIO     = :SEQUENCIAL_ROMANEIO
            AND ((P.ID_EQUIPE_VENDA IS NOT NULL) AND EXISTS ( SELECT EU.ID_EQUIPE_VENDA
                                                                    ,EU.USERNAME
                                                                FROM NORDA_VEN.EQUIPE_VENDA_USUARIO EU
                                                               WHERE EU.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA
                                                                 AND EU.USERNAME = TRIM(USER))
             OR (P.ID_EQUIPE_VENDA IS NULL))
       )
UNION ALL
SELECT 'Caixas' TIPO_RESUMO,
       CODIGO_PRODUTO,
       DESCRICAO_PRODUTO,
       DESCRICAO_TIPO_CONSERVACAO,
       NUMERO_INVOICE,
       ID_ORDEM_VENDA,
       NUMERO_CONTAINER,
       (CASE WHEN NOT ((PEDIDO = EXPEDIDO AND TEM_ITEM_LOTE = 0) OR (EXPEDIDO = 0 AND TEM_ITEM_LOTE = 0)) THEN QUANTIDADE_EXPEDIDO
            ELSE QUANTIDADE END) QUANTIDADE,
       NVL(DECODE(PESO,0, QUANTIDADE_PESO, PESO),0) PESO,
       NVL(TIPO,'Outros') TIPO_EMBALAGEM
  FROM (
         SELECT PR.CODIGO_PRODUTO,
                PR.DESCRICAO DESCRICAO_PRODUTO,
                NVL(TC.DESCRICAO, ' ') DESCRICAO_TIPO_CONSERVACAO,
                I.QUANTIDADE_EXPEDIDO,
                DECODE(PR.PESO_LIQUIDO,0,0,ROUND((I.QUANTIDADE/PR.PESO_LIQUIDO),2)) QUANTIDADE,
                I.QUANTIDADE QUANTIDADE_PESO,
                PR.PESO_LIQUIDO,
                NVL((SELECT SUM(IP.PESO) FROM NORDA_VEN.ITEM_PEDIDO_LOTE IP
                      WHERE IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO),0) PESO,
                (SELECT COUNT(1)
                   FROM NORDA_VEN.PEDIDO P2
                  WHERE P2.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
                  AND P2.SITUACAO NOT IN ('E','C')
                  AND ((P2.ID_EQUIPE_VENDA IS NOT NULL) AND EXISTS ( SELECT EU.ID_EQUIPE_VENDA
                                                                           ,EU.USERNAME
                                                                       FROM NORDA_VEN.EQUIPE_VENDA_USUARIO EU
                                                                      WHERE EU.ID_EQUIPE_VENDA = P2.ID_EQUIPE_VENDA
                                                                        AND EU.USERNAME = TRIM(USER))
                   OR (P2.ID_EQUIPE_VENDA IS NULL))) PEDIDO,
                ( SELECT COUNT(1)
                    FROM NORDA_VEN.PEDIDO P2
                   WHERE P2.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
                     AND NOT EXISTS ( SELECT 1
                                        FROM NORDA_VEN.ITEM_PEDIDO
                                       WHERE ITEM_PEDIDO.SEQUENCIAL_PEDIDO = P2.SEQUENCIAL_PEDIDO
                                         AND EXPEDIDO = 0 )
                     AND ((P2.ID_EQUIPE_VENDA IS NOT NULL) AND EXISTS ( SELECT EU.ID_EQUIPE_VENDA
                                                                              ,EU.USERNAME
                                                                          FROM NORDA_VEN.EQUIPE_VENDA_USUARIO EU
                                                                         WHERE EU.ID_EQUIPE_VENDA = P2.ID_EQUIPE_VENDA
                                                                           AND EU.USERNAME = TRIM(USER))
                      OR (P2.ID_EQUIPE_VENDA IS NULL))) EXPEDIDO,
                ( SELECT COUNT(1)
                    FROM NORDA_VEN.PEDIDO P3, NORDA_VEN.ITEM_PEDIDO I3, NORDA_VEN.ITEM_PEDIDO_LOTE IL
                   WHERE I3.SEQUENCIAL_PEDIDO      = P3.SEQUENCIAL_PEDIDO
                     AND IL.SEQUENCIAL_ITEM_PEDIDO = I3.SEQUENCIAL_ITEM_PEDIDO
                     AND P3.SEQUENCIAL_ROMANEIO    = P.SEQUENCIAL_ROMANEIO
                     AND I3.Sequencial_Item_Pedido = I.Sequencial_Item_Pedido
                     AND ((P3.ID_EQUIPE_VENDA IS NOT NULL) AND EXISTS ( SELECT EU.ID_EQUIPE_VENDA
                                                                              ,EU.USERNAME
                                                                          FROM NORDA_VEN.EQUIPE_VENDA_USUARIO EU
                                                                         WHERE EU.ID_EQUIPE_VENDA = P3.ID_EQUIPE_VENDA
                                                                           AND EU.USERNAME = TRIM(USER))
                      OR (P3.ID_EQUIPE_VENDA IS NULL))
                     AND I3.EXPEDIDO = 1 /*verifica por item do pedido se foi expedido*/ ) TEM_ITEM_LOTE
                ,IV.NUMERO_INVOICE
                ,O.ID_ORDEM_VENDA
                ,C.NUMERO_CONTAINER
                ,EM.TIPO
           FROM NORDA_VEN.LINHA LI
               ,NORDA_VEN.PRODUTO PR
               ,NORDA_VEN.ITEM_PEDIDO I
               ,NORDA_VEN.PEDIDO P
               ,NORDA_VEN.CONTAINER C
               ,NORDA_VEN.INVOICE IV
               ,NORDA_VEN.ORDEM_VENDA O
               ,NORDA_VEN.EMBALAGEM EM
               ,NORDA_VEN.TIPO_CONSERVACAO TC
          WHERE NVL(LI.LOCAL_EMBARQUE,0)  = :LOCAL_EMBARQUE
            AND LI.SEQUENCIAL_LINHA       = PR.SEQUENCIAL_LINHA
            AND P.SEQUENCIAL_PEDIDO       = C.SEQUENCIAL_PEDIDO(+)
            AND C.ID_INVOICE              = IV.ID_INVOICE(+)
            AND IV.ID_ORDEM_VENDA         = O.ID_ORDEM_VENDA(+)
            AND PR.ESPECIE_VOLUME <> 'PC'
            AND PR.SEQUENCIAL_PRODUTO     = I.SEQUENCIAL_PRODUTO
            AND I.TIPO_UNIDADE_MEDIDA     = 'P'
            AND I.ROTULO IS NULL /*ITENS NÃO CANCELADOS*/
            AND P.SITUACAO NOT IN ('E','C')
            AND I.SEQUENCIAL_PEDIDO       = P.SEQUENCIAL_PEDIDO
            AND PR.ID_EMBALAGEM           = EM.ID_EMBALAGEM(+)
            AND PR.ID_TIPO_CONSERVACAO    = TC.ID_TIPO_CONSERVACAO (+)
            AND NVL(EM.TIPO,'Outros')     = :TIPO_EMBALAGEM
            AND P.SEQUENCIAL_ROMANEIO     = :SEQUENCIAL_ROMANEIO
            AND ((P.ID_EQUIPE_VENDA IS NOT NULL) AND EXISTS ( SELECT EU.ID_EQUIPE_VENDA
                                                                    ,EU.USERNAME
                                                                FROM NORDA_VEN.EQUIPE_VENDA_USUARIO EU
                                                               WHERE EU.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA
                                                                 AND EU.USERNAME = TRIM(USER))
             OR (P.ID_EQUIPE_VENDA IS NULL))
       )
)
        GROUP BY TIPO_RESUMO,
              DESCRICAO_TIPO_CONSERVACAO,
              CODIGO_PRODUTO,
              DESCRICAO_PRODUTO,
              NUMERO_INVOICE,
              ID_ORDEM_VENDA,
              NUMERO_CONTAINER,
              TIPO_EMBALAGEM
              ) TMP,
       TABLE(NORDA_PCP.PKG_LOTE_ENTRADA.PPL_CAIXA_EXPEDIDA(:SEQUENCIAL_ROMANEIO)) T
 WHERE TMP.CODIGO_PRODUTO = T.CODIGO_PRODUTO
 ORDER BY TMP.TIPO_RESUMO,
       TMP.DESCRICAO_TIPO_CONSERVACAO,
       DECODE(:ORDENAR_CODIGO,1, TO_CHAR( TMP.CODIGO_PRODUTO, '000000000000' ) ,TMP.DESCRICAO_PRODUTO) ,
       T.DATA_PRODUCAO ,
       T.DATA_VALIDADE
