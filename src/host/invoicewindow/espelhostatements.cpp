#include "host/invoicewindow/espelhostatements.h"

namespace norda::host {

namespace {

// A statement written as one raw text, kept as its lines.
QStringList lines(const char* text) {
  QStringList result = QString::fromUtf8(text).split(QLatin1Char('\n'));
  if (!result.isEmpty() && result.first().isEmpty()) result.removeFirst();
  if (!result.isEmpty() && result.last().isEmpty()) result.removeLast();
  return result;
}

// The rows of an items statement, each with the number of rows and the sum of their
// totals, in the given order.
QStringList itensComTotais(const QString& itens, const QString& ordem) {
  return QStringList{QStringLiteral("SELECT /*PRG #318*/ ITENS.*,"),
                     QStringLiteral("       COUNT(1) OVER (PARTITION BY 1) QUANTIDADE_REGISTROS,"),
                     QStringLiteral("       SUM(ITENS.TOTAL_ITEM) OVER (PARTITION BY 1) TOTAL_PRODUTOS")} +
         (QStringLiteral("  FROM (") + itens + QStringLiteral(") ITENS")).split(QLatin1Char('\n')) +
         QStringList{QStringLiteral(" ORDER BY ") + ordem};
}

}  // namespace

QStringList sqlNotaSaida() {
  return lines(R"sql(
SELECT /*PRG #318*/ NS.SEQUENCIAL_NOTA_SAIDA,
       NS.NOTA_SAIDA,
       NS.SERIE,
       NS.CODIGO_EMPRESA,
       NS.DATA_EMISSAO,
       NS.ORIGEM,
       NS.TIPO_FRETE,
       NS.SEQUENCIAL_ROMANEIO,
       TO_CHAR(NS.CODIGO_CLIENTE)||' - '||C.RAZAO_SOCIAL CLIENTE,
       NS.VALOR_TOTAL
  FROM NORDA_MAT.NOTA_SAIDA NS,
       NORDA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE(+) = NS.CODIGO_CLIENTE
   AND NORDA.PERMISSAO_EMPRESA(NS.CODIGO_EMPRESA) = 1
 ORDER BY NS.CODIGO_EMPRESA, NS.NOTA_SAIDA
)sql");
}

// The customer's data come from the entity register for the billing methods
// METODO_C and METODO_F and from the customer register otherwise; a rural property
// replaces the address; a customer abroad ("EX") has no registrations, phone, zip
// code or state.
QStringList sqlImprimeNota() {
  return lines(R"sql(
SELECT /*PRG #318*/ NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA,
       NOTA_SAIDA.NOTA_SAIDA,
       NOTA_SAIDA.CODIGO_EMPRESA,
       NOTA_SAIDA.DATA_EMISSAO,
       NOTA_SAIDA.DATA_SAIDA,
       NOTA_SAIDA.TOTAL_PRODUTOS,
       NOTA_SAIDA.VALOR_TOTAL,
       NOTA_SAIDA.FRETE,
       NOTA_SAIDA.DESPESAS_ACESSORIAS,
       NOTA_SAIDA.OBSERVACOES_CORPO,
       NOTA_SAIDA.OBSERVACOES,
       NOTA_SAIDA.QUANTIDADE_VOLUMES,
       NOTA_SAIDA.ESPECIE_VOLUMES,
       NOTA_SAIDA.MARCA,
       NOTA_SAIDA.PESO_BRUTO,
       NOTA_SAIDA.PESO_LIQUIDO,
       NOTA_SAIDA.SEQUENCIAL_ROMANEIO,
       NOTA_SAIDA.ORIGEM,
       NOTA_SAIDA.SELO_FISCAL,
       TO_CHAR(EMPRESA.CODIGO_EMPRESA)||' - '||EMPRESA.RAZAO_SOCIAL EMPRESA,
       EMPRESA.ENDERECO||' '||EMPRESA.NUMERO||' - '||EMPRESA.BAIRRO EMDERECO,
       'CEP '||EMPRESA.CEP||' - '||EMPRESA.CIDADE||' - '||EMPRESA.UF CIDADE,
       'C.N.P.J. '||EMPRESA.CNPJ CNPJ,
       'INSCRIÇÃO ESTADUAL '||EMPRESA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL,
       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,
       TO_CHAR(ENTIDADE.CODIGO_ENTIDADE)||' - '||ENTIDADE.NOME NOME_CLIENTE,
       CLIENTE.NOME_FANTAZIA,
       CLIENTE.TIPO_PESSOA,
       DECODE(CLIENTE.UF, 'EX', NULL,
              DECODE(CONFIG_NORDA.CALCULO_FATURAMENTO,
                     'METODO_C', REPLACE(REPLACE(REPLACE(ENTIDADE.CPF_CNPJ, '.'), '-'), '/'),
                     'METODO_F', REPLACE(REPLACE(REPLACE(ENTIDADE.CPF_CNPJ, '.'), '-'), '/'),
                     CLIENTE.CGC)) CGC_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL,
              DECODE(CONFIG_NORDA.CALCULO_FATURAMENTO,
                     'METODO_C', ENTIDADE.RG_INSCRICAO,
                     'METODO_F', ENTIDADE.RG_INSCRICAO,
                     CLIENTE.INSCRICAO_ESTADUAL)) INSCRICAO_ESTADUAL_CLIENTE,
       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL,
              DECODE(CONFIG_NORDA.CALCULO_FATURAMENTO,
                     'METODO_C', ENTIDADE.ENDERECO||', '||ENTIDADE.NUMERO,
                     'METODO_F', ENTIDADE.ENDERECO||', '||ENTIDADE.NUMERO,
                     CLIENTE.ENDERECO),
              PROPRIEDADE_RURAL.DESCRICAO) ENDERECO_CLIENTE,
       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL,
              DECODE(CONFIG_NORDA.CALCULO_FATURAMENTO,
                     'METODO_C', ENTIDADE.BAIRRO,
                     'METODO_F', ENTIDADE.BAIRRO,
                     CLIENTE.BAIRRO),
              NULL) BAIRRO_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL,
              DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL,
                     DECODE(CONFIG_NORDA.CALCULO_FATURAMENTO,
                            'METODO_C', ENTIDADE.CEP,
                            'METODO_F', ENTIDADE.CEP,
                            CLIENTE.CEP),
                     CEP_PROPRIEDADE.CEP)) CEP_CLIENTE,
       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL,
              DECODE(CONFIG_NORDA.CALCULO_FATURAMENTO,
                     'METODO_C', ENTIDADE.CIDADE,
                     'METODO_F', ENTIDADE.CIDADE,
                     CLIENTE.CIDADE),
              CIDADE_PROPRIEDADE.NOME) CIDADE_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL,
              DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL,
                     DECODE(CONFIG_NORDA.CALCULO_FATURAMENTO,
                            'METODO_C', ENTIDADE.UF,
                            'METODO_F', ENTIDADE.UF,
                            CLIENTE.UF),
                     PROPRIEDADE_RURAL.UF)) UF_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL,
              DECODE(CONFIG_NORDA.CALCULO_FATURAMENTO,
                     'METODO_C', ENTIDADE.FONE,
                     'METODO_F', ENTIDADE.FONE,
                     CLIENTE.FONE)) FONE_CLIENTE,
       DECODE(NOTA_SAIDA.ID_TRANSPORTADORA, NULL, 'O PROPRIO', TRANSPORTADORA.RAZAO_SOCIAL) RAZAO_SOCIAL_TRANSPORTADORA,
       TRANSPORTADORA.ENDERECO||' '||TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,
       TRANSPORTADORA.UF UF_TRANSPORTADORA,
       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,
       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,
       ROMANEIO.PLACA_VEICULO,
       TO_CHAR(PEDIDO.SEQUENCIAL_PEDIDO)||' - '||TO_CHAR(CLIENTE.SEQUENCIAL_REGIAO_VENDA)||' - '||
       TO_CHAR(PEDIDO.DATA_EMISSAO, 'DD/MM/YYYY') DADOS_PEDIDO,
       PEDIDO.DESCONTO_PROMOCIONAL,
       PEDIDO.DESCONTO_CONCEDIDO,
       TO_CHAR(REPRESENTANTE.CODIGO_REPRESENTANTE)||'-'||REPRESENTANTE.NOME_FANTASIA REPRESENTANTE_FANTASIA,
       CONDICAO_PAGAMENTO.DESCRICAO CONDICAO_PAGAMENTO,
       DIAS_CONDICAO.TOTAL_DIAS DIAS_CONDICAO_PAGAMENTO,
       ESPECIE_COBRANCA.DESCRICAO ESPECIE_COBRANCA,
       TIPO_CLIENTE.DESCRICAO TIPO_CLIENTE,
       CATEGORIA_PEDIDO.DESCRICAO CATEGORIA_PEDIDO,
       CATEGORIA_PEDIDO.DESTACA_ICMS,
       CATEGORIA_PEDIDO.CATEGORIA_SEROSA,
       CATEGORIA_PEDIDO.CALCULA_ICMS_SOBRE_FRETE,
       NORDA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
       NORDA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
       NORDA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,
       NORDA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,
       NORDA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI,
       NORDA_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,
       NORDA_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO,
       SUBSTR(NORDA_VEN.F_DATAS_VENCIMENTO_NOTA_SAIDA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA), 1, 33) DATAS_VENCIMENTO
  FROM NORDA_MAT.NOTA_SAIDA,
       NORDA_FIS.EMPRESA,
       NORDA_VEN.PEDIDO,
       NORDA_VEN.TRANSPORTADORA,
       NORDA_VEN.ROMANEIO,
       NORDA_FIN.CLIENTE,
       NORDA_FIN.REPRESENTANTE,
       NORDA_VEN.CONDICAO_PAGAMENTO,
       NORDA_FIN.ESPECIE_COBRANCA,
       NORDA_VEN.CATEGORIA_PEDIDO,
       NORDA_FIN.TIPO_CLIENTE,
       NORDA_VEN.ENTIDADE,
       NORDA_PEC.PROPRIEDADE_RURAL,
       NORDA_FIN.CEP CEP_PROPRIEDADE,
       NORDA_FIN.CIDADE CIDADE_PROPRIEDADE,
       NORDA.CONFIG_NORDA,
       (SELECT PC.ID_CONDICAO_PAGAMENTO, SUM(PC.QUANTIDADE_DIAS) TOTAL_DIAS
          FROM NORDA_VEN.PARCELA_CONDICAO PC
         GROUP BY PC.ID_CONDICAO_PAGAMENTO) DIAS_CONDICAO
 WHERE EMPRESA.CODIGO_EMPRESA = NOTA_SAIDA.CODIGO_EMPRESA
   AND PEDIDO.SEQUENCIAL_PEDIDO(+) = NOTA_SAIDA.SEQUENCIAL_PEDIDO
   AND TRANSPORTADORA.ID_TRANSPORTADORA(+) = NOTA_SAIDA.ID_TRANSPORTADORA
   AND ROMANEIO.SEQUENCIAL_ROMANEIO(+) = NOTA_SAIDA.SEQUENCIAL_ROMANEIO
   AND CLIENTE.CODIGO_CLIENTE(+) = NOTA_SAIDA.CODIGO_CLIENTE
   AND REPRESENTANTE.CODIGO_REPRESENTANTE(+) = PEDIDO.CODIGO_REPRESENTANTE
   AND CONDICAO_PAGAMENTO.ID_CONDICAO_PAGAMENTO(+) = PEDIDO.ID_CONDICAO_PAGAMENTO
   AND ESPECIE_COBRANCA.ID_ESPECIE_COBRANCA(+) = PEDIDO.ID_ESPECIE_COBRANCA
   AND CATEGORIA_PEDIDO.ID_CATEGORIA_PEDIDO(+) = NOTA_SAIDA.ID_CATEGORIA_PEDIDO
   AND TIPO_CLIENTE.ID_TIPO_CLIENTE(+) = CLIENTE.ID_TIPO_CLIENTE
   AND ENTIDADE.CODIGO_ENTIDADE(+) = CLIENTE.CODIGO_ENTIDADE
   AND PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+) = NOTA_SAIDA.ID_PROPRIEDADE_RURAL
   AND CEP_PROPRIEDADE.CEP(+) = PROPRIEDADE_RURAL.CEP
   AND CIDADE_PROPRIEDADE.CODIGO_CIDADE(+) = CEP_PROPRIEDADE.CODIGO_CIDADE
   AND DIAS_CONDICAO.ID_CONDICAO_PAGAMENTO(+) = PEDIDO.ID_CONDICAO_PAGAMENTO
   AND norda.permissao_empresa(nvl(romaneio.codigo_empresa, nota_saida.codigo_empresa) ) = 1
)sql");
}

// The products, then the Suframa discount row of a free-zone customer whose
// registration is valid on the issue date. TOTAL_ITEM of a product sold by the kilo
// counts its weight, or its quantity when the item has a billing unit of its own.
const char* const kItensPedido = R"sql(SELECT ITEM.SEQUENCIAL_ITEM_SAIDA,
               ITEM.SEQUENCIAL_PRODUTO,
               PRODUTO.CODIGO_PRODUTO,
               DECODE(PRODUTO.TIPO_FRETE, NULL, 1, 'C', 1, 'F', 2, 'S', 3) TIPO_FRETE,
               SUBSTR(DECODE(CLIENTE.UF, 'EX', PRODUTO.DESCRICAO_EXPORTACAO, PRODUTO.DESCRICAO_FATURAMENTO), 1, 50) DESCRICAO,
               ITEM.PESO_LIQUIDO,
               ITEM.CODIGO_SITUACAO_TRIBUTARIA,
               NVL(ITEM.CODIGO_UNIDADE_MEDIDA, NVL(PRODUTO.CODIGO_UNIDADE_PESO, PRODUTO.CODIGO_UNIDADE_MEDIDA)) CODIGO_UNIDADE_MEDIDA,
               ITEM.QUANTIDADE,
               ITEM.VALOR_UNITARIO,
               ROUND(DECODE(NVL(ITEM.CODIGO_UNIDADE_MEDIDA, NVL(PRODUTO.CODIGO_UNIDADE_PESO, PRODUTO.CODIGO_UNIDADE_MEDIDA)),
                            'KG', DECODE(ITEM.CODIGO_UNIDADE_MEDIDA, NULL, ITEM.PESO_LIQUIDO, ITEM.QUANTIDADE),
                            ITEM.QUANTIDADE)
                     * ITEM.VALOR_UNITARIO * (1 - NVL(ITEM.PERCENTUAL_DESCONTO, 0) / 100), 2) TOTAL_ITEM,
               0 DESCONTO_SUFRAMA,
               ITEM.ALIQUOTA_ICMS,
               ITEM.ALIQUOTA_IPI,
               ITEM.VALOR_IPI,
               CLASSIFICACAO_PRODUTO.CODIGO_NCM NBM,
               NVL(CLASSIFICACAO_ITEM.CODIGO_NCM, CLASSIFICACAO_PRODUTO.CODIGO_NCM) NCM,
               NVL(CLASSIFICACAO_ITEM.CODIGO_CLASSIFICACAO, CLASSIFICACAO_PRODUTO.CODIGO_CLASSIFICACAO) CODIGO_CLASSIFICACAO,
               NVL(CLASSIFICACAO_ITEM.DESCRICAO, CLASSIFICACAO_PRODUTO.DESCRICAO) CLASSIFICACAO_FISCAL,
               NOTA.OBSERVACOES_CORPO,
               NVL(ITEM.CODIGO_UNIDADE_MEDIDA, 'NULL') CODIGO_UNIDADE_MEDIDA_FATURAM
          FROM NORDA_VEN.ITEM_SAIDA_PRODUTO ITEM,
               NORDA_VEN.PRODUTO,
               NORDA_MAT.NOTA_SAIDA NOTA,
               NORDA_VEN.PEDIDO,
               NORDA_FIN.CLIENTE,
               NORDA_MAT.ESTADO,
               NORDA_VEN.ITEM_GRUPO_ICMS GRUPO,
               NORDA_FIS.CLASSIFICACAO_FISCAL CLASSIFICACAO_PRODUTO,
               NORDA_FIS.CLASSIFICACAO_FISCAL CLASSIFICACAO_ITEM
         WHERE ITEM.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
           AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM.SEQUENCIAL_PRODUTO
           AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
           AND PEDIDO.SEQUENCIAL_PEDIDO = NOTA.SEQUENCIAL_PEDIDO
           AND CLIENTE.CODIGO_CLIENTE = NOTA.CODIGO_CLIENTE
           AND ESTADO.UF = CLIENTE.UF
           AND GRUPO.ID_CATEGORIA_PEDIDO = NOTA.ID_CATEGORIA_PEDIDO
           AND GRUPO.ID_GRUPO_PRODUTO = PRODUTO.ID_GRUPO_PRODUTO
           AND GRUPO.ID_REGIAO_ICMS = ESTADO.ID_REGIAO_ICMS
           AND CLASSIFICACAO_PRODUTO.ID_CLASSIFICACAO_FISCAL(+) = PRODUTO.ID_CLASSIFICACAO_FISCAL
           AND CLASSIFICACAO_ITEM.ID_CLASSIFICACAO_FISCAL(+) = ITEM.ID_CLASSIFICACAO_FISCAL
        UNION ALL
        SELECT DISTINCT NULL SEQUENCIAL_ITEM_SAIDA,
               NULL SEQUENCIAL_PRODUTO,
               NULL CODIGO_PRODUTO,
               NULL TIPO_FRETE,
               NULL DESCRICAO,
               0 PESO_LIQUIDO,
               NULL CODIGO_SITUACAO_TRIBUTARIA,
               NULL CODIGO_UNIDADE_MEDIDA,
               0 QUANTIDADE,
               0 VALOR_UNITARIO,
               0 TOTAL_ITEM,
               DESCONTO.VALOR DESCONTO_SUFRAMA,
               0 ALIQUOTA_ICMS,
               0 ALIQUOTA_IPI,
               0 VALOR_IPI,
               NULL NBM,
               NULL NCM,
               NULL CODIGO_CLASSIFICACAO,
               NULL CLASSIFICACAO_FISCAL,
               'Desconto Referente ICMS Suframa' OBSERVACOES_CORPO,
               'NULL' CODIGO_UNIDADE_MEDIDA_FATURAM
          FROM NORDA_MAT.NOTA_SAIDA NOTA,
               NORDA_FIN.CLIENTE,
               NORDA_VEN.CATEGORIA_PEDIDO CATEGORIA,
               NORDA_MAT.NOTA_SAIDA_DESCONTO DESCONTO
         WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
           AND CLIENTE.CODIGO_CLIENTE = NOTA.CODIGO_CLIENTE
           AND CATEGORIA.ID_CATEGORIA_PEDIDO = NOTA.ID_CATEGORIA_PEDIDO
           AND CATEGORIA.VALIDA_SUFRAMA = 1
           AND CLIENTE.SUFRAMA IS NOT NULL
           AND CLIENTE.DATA_VALIDADE_SUFRAMA >= NOTA.DATA_EMISSAO
           AND DESCONTO.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA
           AND DESCONTO.TIPO_DESCONTO = 'SF')sql";
const char* const kOrdemItensPedido = "DECODE(ITENS.CODIGO_PRODUTO, NULL, 1, 0), ITENS.SEQUENCIAL_ITEM_SAIDA";

QStringList sqlItemNotaMetodoC() {
  return itensComTotais(QString::fromUtf8(kItensPedido), QString::fromUtf8(kOrdemItensPedido));
}

const char* const kItensServico = R"sql(SELECT 0 CODIGO_PRODUTO,
               DECODE(NOTA.TIPO_FRETE, NULL, 1, 'C', 1, 'F', 2, 'S', 3) TIPO_FRETE,
               ITEM.DESCRICAO,
               ITEM.PESO_LIQUIDO,
               NVL(ITEM.CODIGO_SITUACAO_TRIBUTARIA, 0) CODIGO_SITUACAO_TRIBUTARIA,
               NVL(PRODUTO.CODIGO_UNIDADE_PESO, ITEM.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,
               ITEM.QUANTIDADE,
               ITEM.VALOR_UNITARIO,
               ITEM.TOTAL_ITEM,
               ITEM.ALIQUOTA_ICMS,
               ITEM.ALIQUOTA_IPI,
               ITEM.VALOR_IPI,
               0 NBM,
               CLASSIFICACAO.CODIGO_NCM NCM,
               CLASSIFICACAO.CODIGO_CLASSIFICACAO,
               'NULL' CODIGO_UNIDADE_MEDIDA_FATURAM
          FROM NORDA_MAT.ITEM_NOTA_SERVICO ITEM,
               NORDA_MAT.NOTA_SAIDA NOTA,
               NORDA_VEN.PRODUTO,
               NORDA_FIS.CLASSIFICACAO_FISCAL CLASSIFICACAO
         WHERE ITEM.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
           AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
           AND PRODUTO.SEQUENCIAL_PRODUTO(+) = ITEM.SEQUENCIAL_PRODUTO
           AND CLASSIFICACAO.ID_CLASSIFICACAO_FISCAL(+) = PRODUTO.ID_CLASSIFICACAO_FISCAL
         ORDER BY ITEM.DESCRICAO)sql";
const char* const kOrdemItensServico = "ITENS.DESCRICAO";

QStringList sqlItemNotaServico() {
  return itensComTotais(QString::fromUtf8(kItensServico), QString::fromUtf8(kOrdemItensServico));
}

// The remarks of the ICMS rules of the invoice's products, for the invoice's order
// category and its customer's destination region, each once, in the order of the
// first item that carries it (so that no engine's scan order decides it).
QStringList sqlObservacaoMetodoC() {
  return lines(R"sql(
SELECT /*PRG #318*/ SUBSTR(REPLACE(GRUPO.OBSERVACAO, CHR(13)), 1, 450) OBSERVACAO
  FROM NORDA_MAT.NOTA_SAIDA NOTA,
       NORDA_VEN.ITEM_SAIDA_PRODUTO ITEM,
       NORDA_VEN.PRODUTO,
       NORDA_FIN.CLIENTE,
       NORDA_MAT.ESTADO,
       NORDA_VEN.ITEM_GRUPO_ICMS GRUPO
 WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA
   AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM.SEQUENCIAL_PRODUTO
   AND CLIENTE.CODIGO_CLIENTE = NOTA.CODIGO_CLIENTE
   AND ESTADO.UF = CLIENTE.UF
   AND GRUPO.ID_CATEGORIA_PEDIDO = NOTA.ID_CATEGORIA_PEDIDO
   AND GRUPO.ID_GRUPO_PRODUTO = PRODUTO.ID_GRUPO_PRODUTO
   AND GRUPO.ID_REGIAO_ICMS = ESTADO.ID_REGIAO_ICMS
   AND TRIM(GRUPO.OBSERVACAO) IS NOT NULL
 GROUP BY SUBSTR(REPLACE(GRUPO.OBSERVACAO, CHR(13)), 1, 450)
 ORDER BY MIN(ITEM.SEQUENCIAL_ITEM_SAIDA)
)sql");
}

// As sqlObservacaoMetodoC, shorter, for the customer of the invoice's order.
QStringList sqlObservacaoMarchant() {
  return lines(R"sql(
SELECT /*PRG #318*/ SUBSTR(REPLACE(GRUPO.OBSERVACAO, CHR(13)), 1, 145) OBSERVACAO
  FROM NORDA_MAT.NOTA_SAIDA NOTA,
       NORDA_VEN.PEDIDO,
       NORDA_VEN.ITEM_SAIDA_PRODUTO ITEM,
       NORDA_VEN.PRODUTO,
       NORDA_FIN.CLIENTE,
       NORDA_MAT.ESTADO,
       NORDA_VEN.ITEM_GRUPO_ICMS GRUPO
 WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND PEDIDO.SEQUENCIAL_PEDIDO = NOTA.SEQUENCIAL_PEDIDO
   AND ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA
   AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM.SEQUENCIAL_PRODUTO
   AND CLIENTE.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE
   AND ESTADO.UF = CLIENTE.UF
   AND GRUPO.ID_CATEGORIA_PEDIDO = NOTA.ID_CATEGORIA_PEDIDO
   AND GRUPO.ID_GRUPO_PRODUTO = PRODUTO.ID_GRUPO_PRODUTO
   AND GRUPO.ID_REGIAO_ICMS = ESTADO.ID_REGIAO_ICMS
   AND TRIM(GRUPO.OBSERVACAO) IS NOT NULL
 GROUP BY SUBSTR(REPLACE(GRUPO.OBSERVACAO, CHR(13)), 1, 145)
 ORDER BY MIN(ITEM.SEQUENCIAL_ITEM_SAIDA)
)sql");
}

QStringList sqlVerificaMarchant() {
  return {
      QStringLiteral("        SELECT COUNT(1)  QUANTIDADE"),
      QStringLiteral("          FROM NORDA_VEN.PEDIDO P, NORDA_FIN.REPRESENTANTE R"),
      QStringLiteral("         WHERE P.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE"),
      QStringLiteral("           AND R.ID_TIPO_COMISSAO = 3"),
      QStringLiteral("           AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
  };
}

QStringList sqlVerificaDistribuicao() {
  return {
      QStringLiteral("         SELECT COUNT(1) QUANTIDADE"),
      QStringLiteral("           FROM NORDA_VEN.ROMANEIO "),
      QStringLiteral("          WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
      QStringLiteral("            AND DISTRIBUIR = 'C'"),
  };
}

QStringList sqlParametros() {
  return {
      QStringLiteral("SELECT p.imprime_frete_nota,"),
      QStringLiteral("       p.utiliza_selo_fiscal,"),
      QStringLiteral("       p.percentual_base,"),
      QStringLiteral("       p.serie,"),
      QStringLiteral("       p.imprime_tipo_nota,"),
      QStringLiteral("       p.imprime_ipi_nota,"),
      QStringLiteral("       p.desconto_frete_item,"),
      QStringLiteral("       p.cfop_frete_de,"),
      QStringLiteral("       p.cfop_frete_fe      "),
      QStringLiteral("  FROM norda_ven.parametros p"),
      QStringLiteral(" WHERE p.codigo_empresa = :codigo_empresa"),
  };
}

QStringList sqlFrete() {
  return {
      QStringLiteral("SELECT CLI.CODIGO_CLIENTE, N.FRETE , N.ALIQUOTA_FRETE ALIQUOTA_ICMS,"),
      QStringLiteral("       decode(p.tipo_frete, NULL,1,p.tipo_frete) tipo_frete "),
      QStringLiteral("  FROM NORDA_FIN.CLIENTE CLI,"),
      QStringLiteral("       NORDA_MAT.NOTA_SAIDA N,"),
      QStringLiteral("       NORDA_FIN.CEP CEP,"),
      QStringLiteral("       NORDA_PEC.PRECO_FRETE P"),
      QStringLiteral(" WHERE N.CODIGO_CLIENTE = CLI.CODIGO_CLIENTE"),
      QStringLiteral("   AND CEP.CEP = CLI.CEP"),
      QStringLiteral("   AND P.ID_CIDADE_DESTINO = CEP.CODIGO_CIDADE"),
      QStringLiteral("   AND N.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
      QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
      QStringLiteral("   AND p.tipo_frete = :tipo_frete"),
  };
}

// The ICMS rows (tax 1) taxed (taxation 1) of an invoice, one per nature, base and rate.
QStringList sqlResumo() {
  return lines(R"sql(
SELECT /*PRG #318*/ RESUMO.*,
       COUNT(1) OVER (PARTITION BY 1) CONTADOR
  FROM (SELECT DISTINCT SUBSTR(TO_CHAR(T.CODIGO_NATUREZA_OPERACAO), 1, 6) CODIGO_NATUREZA_OPERACAO,
               T.BASE_CALCULO,
               T.ALIQUOTA,
               T.IMPOSTO_DEBITADO,
               SUBSTR(T.OBSERVACOES, 1, 20) OBSERVACAO
          FROM NORDA_FIS.TRIBUTACAO_SAIDA T
         WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
           AND T.TIPO_IMPOSTO = 1
           AND T.TIPO_TRIBUTACAO = 1) RESUMO
 ORDER BY RESUMO.CODIGO_NATUREZA_OPERACAO, RESUMO.ALIQUOTA
)sql");
}

// Net weight of the invoice's products, and with the packing of each unit.
QStringList sqlPesoNota() {
  return lines(R"sql(
SELECT /*PRG #318*/ NVL(SUM(ITEM.PESO_LIQUIDO), 0) PESO_LIQUIDO,
       NVL(SUM(ITEM.PESO_LIQUIDO + NVL(PRODUTO.PESO_EMBALAGEM, 0) * ITEM.QUANTIDADE), 0) PESO_BRUTO
  FROM NORDA_VEN.ITEM_SAIDA_PRODUTO ITEM,
       NORDA_VEN.PRODUTO
 WHERE ITEM.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM.SEQUENCIAL_PRODUTO
)sql");
}

// The state of the company and the state the invoice goes to (its customer's).
QStringList sqlPesquisaEmpresa() {
  return lines(R"sql(
SELECT /*PRG #318*/ EMPRESA.CODIGO_EMPRESA,
       EMPRESA.UF UF_EMPRESA,
       CLIENTE.UF UF_NOTA
  FROM NORDA_FIS.EMPRESA,
       NORDA_MAT.NOTA_SAIDA NOTA,
       NORDA_FIN.CLIENTE
 WHERE EMPRESA.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NOTA.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND CLIENTE.CODIGO_CLIENTE(+) = NOTA.CODIGO_CLIENTE
)sql");
}

// Value by weight of the invoice's products per freight rate and product freight type.
QStringList sqlNotaFarinha() {
  return lines(R"sql(
SELECT /*PRG #318*/ SUM(ITEM.VALOR_UNITARIO * ITEM.PESO_LIQUIDO) TOTAL,
       NOTA.ALIQUOTA_FRETE,
       DECODE(PRODUTO.TIPO_FRETE, NULL, 1, 'C', 1, 'F', 2, 'S', 3) TIPO_FRETE,
       COUNT(1) QUANTIDADE
  FROM NORDA_MAT.NOTA_SAIDA NOTA,
       NORDA_VEN.ITEM_SAIDA_PRODUTO ITEM,
       NORDA_VEN.PRODUTO
 WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA
   AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM.SEQUENCIAL_PRODUTO
 GROUP BY NOTA.ALIQUOTA_FRETE, DECODE(PRODUTO.TIPO_FRETE, NULL, 1, 'C', 1, 'F', 2, 'S', 3)
)sql");
}

// ---- The bruncato installation's variants -------------------------------------------

// The invoice statement with the customer's Suframa registration and its validity, the
// loading order of the invoice's order and the lowest loading order among the invoices
// of its load.
QStringList sqlImprimeNotaBruncato() {
  const QStringList sql = sqlImprimeNota();
  const qsizetype colunas = 1;  // after the first column
  const qsizetype tabelas = sql.indexOf(QStringLiteral("  FROM NORDA_MAT.NOTA_SAIDA,")) + 1;
  const qsizetype ultimaCondicao = sql.size() - 1;  // the company rights stay the last condition
  return sql.mid(0, colunas) + lines(R"sql(
       CLIENTE.SUFRAMA,
       CLIENTE.DATA_VALIDADE_SUFRAMA,
       PEDIDO.ORDEM_CARREGAMENTO,
       ORDENS_ROMANEIO.MENOR_ORDEM_CARREGAMENTO,
)sql") + sql.mid(colunas, tabelas - colunas) +
         lines(R"sql(
       (SELECT NS.SEQUENCIAL_ROMANEIO, MIN(P.ORDEM_CARREGAMENTO) MENOR_ORDEM_CARREGAMENTO
          FROM NORDA_MAT.NOTA_SAIDA NS,
               NORDA_VEN.PEDIDO P
         WHERE P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
         GROUP BY NS.SEQUENCIAL_ROMANEIO) ORDENS_ROMANEIO,
)sql") + sql.mid(tabelas, ultimaCondicao - tabelas) +
         lines(R"sql(
   AND ORDENS_ROMANEIO.SEQUENCIAL_ROMANEIO(+) = NOTA_SAIDA.SEQUENCIAL_ROMANEIO
)sql") + sql.mid(ultimaCondicao);
}

// The items of an invoice made from an order, with the kind of each text row (TIPO)
// and the body note of the rows without a product (OBSERVACAO_CORPO); the invoice's
// charges follow as text rows of their kind.
QStringList sqlItemNotaMetodoCBruncato() {
  return itensComTotais(QStringLiteral("SELECT LINHAS.*,\n"
                                       "               NULL TIPO,\n"
                                       "               DECODE(LINHAS.CODIGO_PRODUTO, NULL, LINHAS.OBSERVACOES_CORPO) "
                                       "OBSERVACAO_CORPO\n"
                                       "          FROM (") +
                            QString::fromUtf8(kItensPedido) + QStringLiteral(") LINHAS\n        UNION ALL\n") +
                            QString::fromUtf8(R"sql(        SELECT NULL SEQUENCIAL_ITEM_SAIDA,
               NULL SEQUENCIAL_PRODUTO,
               NULL CODIGO_PRODUTO,
               DECODE(NOTA.TIPO_FRETE, NULL, 1, 'C', 1, 'F', 2, 'S', 3) TIPO_FRETE,
               ENCARGO.DESCRICAO,
               0 PESO_LIQUIDO,
               NULL CODIGO_SITUACAO_TRIBUTARIA,
               NULL CODIGO_UNIDADE_MEDIDA,
               0 QUANTIDADE,
               0 VALOR_UNITARIO,
               ENCARGO.VALOR TOTAL_ITEM,
               0 DESCONTO_SUFRAMA,
               0 ALIQUOTA_ICMS,
               0 ALIQUOTA_IPI,
               0 VALOR_IPI,
               NULL NBM,
               NULL NCM,
               NULL CODIGO_CLASSIFICACAO,
               NULL CLASSIFICACAO_FISCAL,
               NULL OBSERVACOES_CORPO,
               'NULL' CODIGO_UNIDADE_MEDIDA_FATURAM,
               ENCARGO.TIPO,
               NULL OBSERVACAO_CORPO
          FROM NORDA_MAT.NOTA_SAIDA NOTA,
               NORDA_MAT.NOTA_SAIDA_ENCARGO ENCARGO
         WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
           AND ENCARGO.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA)sql"),
                        QString::fromUtf8(kOrdemItensPedido) + QStringLiteral(", NVL(ITENS.TIPO, 0)"));
}

// The lines of an invoice entered by hand, with the columns of the rows without a
// product, which these lines never are.
QStringList sqlItemNotaServicoBruncato() {
  return itensComTotais(QStringLiteral("SELECT LINHAS.*,\n"
                                       "               0 DESCONTO_SUFRAMA,\n"
                                       "               NULL TIPO,\n"
                                       "               NULL OBSERVACAO_CORPO\n"
                                       "          FROM (") +
                            QString::fromUtf8(kItensServico) + QStringLiteral(") LINHAS"),
                        QString::fromUtf8(kOrdemItensServico));
}

}  // namespace norda::host
