SELECT /*PRG#7780*/ C.tabela_pauta  
  FROM norda.config_norda C
