
UPDATE Elem_Point SET nPoly=999999 WHERE rowid=1;