update app_wall set nbg = 1e308 where ID = (select min(ID) from app_wall);
