SELECT p.imprime_frete_nota,
       p.utiliza_selo_fiscal,
       p.percentual_base,
       p.serie,
       p.imprime_tipo_nota,
       p.imprime_ipi_nota,
       p.desconto_frete_item,
       p.cfop_frete_de,
       p.cfop_frete_fe      
  FROM norda_ven.parametros p
 WHERE p.codigo_empresa = :codigo_empresa
