update app_wall set ngrid = 2147483647;
