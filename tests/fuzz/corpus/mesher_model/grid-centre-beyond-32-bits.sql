update iwag set ngrid = 5000000000 where lID = (select min(lID) from iwag);
