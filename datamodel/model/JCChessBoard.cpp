#include "model/JCChessBoard.h"

#include "model/JCTypedArrays.h"

void JCChessBoard::QueryPlatesInPolygon(const gePolygon2d&, int, JCFeaPlateArray& result) { result.RemoveAll(); }

void JCChessBoard::QueryNodesInPolygon(const gePolygon2d&, CArray<int, int>& result) { result.RemoveAll(); }
