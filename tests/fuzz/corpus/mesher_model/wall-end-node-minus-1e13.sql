update app_wall set ned = -1e13 where ID = (select max(ID) from app_wall);
