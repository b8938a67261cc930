delete norda.norda_session where name like '*BDE*%'
