SELECT /*PRG #325*/                   
       COUNT(1) CONT                  
  FROM NORDA_VEN.LINHA                
 WHERE NVL(HABILITA_PEPS,0) in (1,2)  
