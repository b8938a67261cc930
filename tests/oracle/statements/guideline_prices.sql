 SELECT /*PRG#4492*/ I.sequencial_produto, I.preco 
   FROM norda_ven.item_preco I, norda.config_norda C 
  WHERE I.sequencial_tabela_preco = C.tabela_pauta 
    AND I.preco                   > 0 
    AND I.sequencial_produto IN (SELECT S.sequencial_produto 
                                   FROM norda_ven.item_saida_produto S 
                                  WHERE S.sequencial_nota_saida = :sequencial_nota_saida)
  ORDER BY I.sequencial_produto
