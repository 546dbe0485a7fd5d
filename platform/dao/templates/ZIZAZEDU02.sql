-- Template of the mesh database of the raft mesh (pass 1): "ZIZAZEDU02.mdb" is copied to
-- "Dravo_1.MDB" in the result folder before every meshing run. Built from MeshTables.sql and these
-- solid-layer tables.

CREATE TABLE Elem_Point_3D (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  pt0_x  DOUBLE DEFAULT 0,
  pt0_y  DOUBLE DEFAULT 0,
  pt0_z  DOUBLE DEFAULT 0,
  nfrom  INTEGER DEFAULT 0,
  nplace INTEGER DEFAULT 0
);

CREATE TABLE Elem_Data_3D (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  nPoint_0 INTEGER DEFAULT 0,
  nPoint_1 INTEGER DEFAULT 0,
  nPoint_2 INTEGER DEFAULT 0,
  nPoint_3 INTEGER DEFAULT 0,
  nPoint_4 INTEGER DEFAULT 0,
  nPoint_5 INTEGER DEFAULT 0,
  nPoint_6 INTEGER DEFAULT 0,
  nPoint_7 INTEGER DEFAULT 0,
  nfrom    INTEGER DEFAULT 0
);

CREATE TABLE Elem_Brim_3D (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  nbg    INTEGER DEFAULT 0,
  ned    INTEGER DEFAULT 0,
  nfBeam INTEGER DEFAULT 0,
  nGrid  INTEGER DEFAULT 0
);
