#pragma once
// Export and import of the load records of every node and grid line of the foundation model
// through the load file library (platform/morvane): the load editing panel's "导出全部" and
// "导入全部". The import places a file's entries on the nodes and grid lines by position.
#include "classlib/CString.h"
#include "geometry/zorZiv.h"
#include "morvane/ImExLoads.h"

/// The library with the host's progress bar advanced once per entry; the destructor ends the bar.
class CImExLoads : public ImExLoads {
 public:
  ~CImExLoads() override;

 protected:
  void ImEx_Progress() override;
};

/// File formats of the panel's radio group 13038.
enum LoadFileFormat : int { kLoadFileTxt = 0, kLoadFileExcel = 1 };

/// The file dialog for a load file (open: an existing file only); false when none was chosen.
bool ChooseLoadFile(bool open, int format, CString& path);

/// "导出全部": every node's and grid line's number, position and record written to a file chosen
/// by the user; "荷载导出成功" after the node part. Nothing without a path.
void ExportAllLoads(int format);
/// "导入全部": a file chosen by the user placed on the nodes and grid lines. Nothing without a path.
void ImportAllLoads(int format);

/// The export without the file dialog. 1 both parts written; 0 the node part failed (nothing
/// further written); -1 the node part written and the grid-line part failed.
int ExportLoadFile(const CString& path);
/// The import without the file dialog; returns the message it shows: "荷载导入成功", or which part
/// failed and why. placedNodes, placedGrids: entries placed (each at most once).
CString ImportLoadFile(const CString& path, int* placedNodes = nullptr, int* placedGrids = nullptr);

/// Every free entry whose point lies less than 400 mm (plan) from a node, for the nodes in group
/// order, goes to that node marked custom; a node near several keeps the last. Entries placed.
int ApplyImportedNodeLoads(const zorPoint3D* points, const ImExLoadRecord* records, int count);
/// The same for grid lines whose ends lie within 20 mm of an entry's ends, either way round.
int ApplyImportedGridLoads(const zorPoint3D* starts, const zorPoint3D* ends, const ImExLoadRecord* records, int count);
