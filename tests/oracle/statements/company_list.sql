select /*PRG #325*/ * from(
select codigo_empresa,
       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social
from norda_fis.empresa
where NORDA.PERMISSAO_EMPRESA( empresa.codigo_empresa) = 1
)order by razao_social
