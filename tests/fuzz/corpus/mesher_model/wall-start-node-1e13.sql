update app_wall set nbg = 1e13 where ID = (select min(ID) from app_wall);
