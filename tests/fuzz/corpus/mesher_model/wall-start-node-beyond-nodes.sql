update app_wall set nbg = 999999;
