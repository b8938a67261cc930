select NORDA.PKG_NORDA.Get_Empresa EMPRESA from dual
