select * from norda.norda_session where name like '*BDE*%' order by n_value
