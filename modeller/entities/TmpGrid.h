#pragma once
// The temporary grid: copies of the lines drawn by the line commands on the layer
// "DRAVO_TMP_GRID" (member kind 0x10000), turned into nodes and grid lines in one go.
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nDbObjects.h"

/// A line of the temporary grid.
class V_qelTmpGridLine : public w3nDbBlock {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelTmpGridLine"; }
  void Serialize(w3nSerializeFilter* filter) override;
  void Draw(w3nDrawContext& dc) const override { dc.Line(start.x, start.y, end.x, end.y); }
  const wchar_t* GetLayerName() const override;
  int GetMemberKind() const override { return 0x10000; }
  w3nPoint3d start, end;
};

/// A copy of the drawn line on the temporary grid, remembered with the line.
void ConvertLineToGrid(const w3nDbLine& line);
/// 1 and the copy's id when the line has a copy on the temporary grid.
int FindTmpGridCopy(const w3nDbLine& line, w3nUniqueID& copy);
/// Lines of the temporary grid become nodes (one within 50 mm of a node in each coordinate is that
/// node) and grid lines between them; new nodes split the grid lines through them. The temporary
/// objects go. Returns the number of grid lines added.
int ConvertTmpGridToNet();
/// The temporary grid emptied without conversion.
void ClearTmpGrid();
