/*
 * Moves load records between the model and a load file, nodes first and grid lines second, both
 * through one library object per run. Export gathers parallel arrays of positions, records and
 * numbers and hands them to the library; import lets the library fill such arrays and then matches
 * the entries to the model by position, not by number. A zero from a library call means failure,
 * and the grid part is tried only after the node part succeeded. The functions with a file path do
 * the work and report a result, while ExportAllLoads and ImportAllLoads add the file dialog and
 * the message box.
 */
#include "loads/LoadExchange.h"

#include "data/LoadCaseValues.h"
#include "data/MemberGroups.h"
#include "entities/EntityServices.h"
#include "entities/PluginGlobals.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"
#include "hostapi/VezaHost.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/WinUser.h"
#include "dlgbase/V_Dlg_Base.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// ToRecord and FromRecord mirror each other; a field added to one has to be added to the other or
// it is lost on a round trip.
ImExLoadRecord ToRecord(const LoadCaseValues& v) {
  ImExLoadRecord r;
  r.dValues = v.dValues;
  r.lCustom = v.lCustom;
  r.strName = v.strName;
  return r;
}

LoadCaseValues FromRecord(const ImExLoadRecord& r) {
  LoadCaseValues v;
  v.dValues = r.dValues;
  v.lCustom = r.lCustom;
  v.strName = r.strName;
  return v;
}

// The three arrays run in parallel: index i is the same node in each, so every node must push to
// all of them.
int ExportNodeLoads(ImExLoads& lib) {
  const std::vector<V_qelAppNode*> nodes = GroupMembersAs<V_qelAppNode>(kKindNode);
  std::vector<zorPoint3D> points;
  std::vector<ImExLoadRecord> records;
  std::vector<int> numbers;
  for (const V_qelAppNode* n : nodes) {
    numbers.push_back(static_cast<int>(n->GetNumber()));
    records.push_back(ToRecord(n->GetLoadValues()));
    points.emplace_back(n->rec.x, n->rec.y, n->rec.z);
  }
  int count = static_cast<int>(nodes.size());
  return lib.ImEx_Node(points.data(), records.data(), numbers.data(), count);
}

int ExportGridLoads(ImExLoads& lib) {
  std::vector<zorPoint3D> starts, ends;
  std::vector<ImExLoadRecord> records;
  std::vector<int> numbers;
  for (const V_qelAppNet* g : GroupMembersAs<V_qelAppNet>(kKindGrid)) {
    // Declared inside the loop so that one line's coordinates cannot carry over to the next.
    w3nPoint3d a, b;
    g->GetEndPoints(a, b);  // a line without its nodes keeps (0, 0, 0), as the entity gives it
    numbers.push_back(static_cast<int>(g->GetNumber()));
    records.push_back(ToRecord(g->GetLoadValues()));
    starts.emplace_back(a.x, a.y, a.z);
    ends.emplace_back(b.x, b.y, b.z);
  }
  int count = static_cast<int>(numbers.size());
  return lib.ImEx_Grid(starts.data(), ends.data(), records.data(), numbers.data(), count);
}

}  // namespace

// Ending the bar here covers every way out of a run, as the object lives in the function or block
// that started the bar.
CImExLoads::~CImExLoads() { QProgressBarEnd(); }

void CImExLoads::ImEx_Progress() { QProgressBarOffsetPos(1); }

// Any format other than Excel is treated as text. The path is emptied first, so a path left from
// before cannot pass for a choice.
bool ChooseLoadFile(bool open, int format, CString& path) {
  const bool excel = format == kLoadFileExcel;
  const wchar_t* filter = excel ? L"EXCEL Files (*.xls;xlsx)|*.xls;*xlsx|All Files (*.*)|*.*||"
                                : L"Txt Files (*.Txt)|*.txt|All Files (*.*)|*.*||";
  path.Empty();
  return SelectFile(open, path, filter, excel ? L"xls" : L"TXT", nullptr) && !path.IsEmpty();
}

int ExportLoadFile(const CString& path) {
  CImExLoads lib;
  QProgressBarStart(L"");
  // One step per entity: 40 nodes and 60 grid lines give a range of 0 to 100.
  QProgressBarSetRange(0, GetGroupCount(kKindNode) + GetGroupCount(kKindGrid));
  // The first argument selects the direction: 1 to write, 0 to read as in ImportLoadFile.
  lib.ImEx_InitData(1, path, GetModelName());
  int result = 0;
  if (ExportNodeLoads(lib) != 0) result = ExportGridLoads(lib) != 0 ? 1 : -1;
  // The file counts as written only when the release succeeds too: a failed release turns 1 into
  // -1, while 0 and -1 stay as they are.
  if (lib.ImEx_ReleaseData() == 0) result = result == 1 ? -1 : result;
  return result;
}

void ExportAllLoads(int format) {
  CString path;
  if (!ChooseLoadFile(false, format, path)) return;
  switch (ExportLoadFile(path)) {
    case 1:
      AfxMessageBox(Say(L"荷载导出成功", L"The loads were exported"));
      break;
    case -1:
      // The node part is in the file; say that the grid lines are not.
      AfxMessageBox(Say(L"节点荷载已导出，网格荷载导出失败：", L"The node loads were exported, the grid-line loads were not: ") + path,
                    MB_ICONEXCLAMATION);
      break;
    default:
      AfxMessageBox(Say(L"荷载导出失败，文件无法写入：", L"The loads were not exported: the file cannot be written: ") + path,
                    MB_ICONEXCLAMATION);
      break;
  }
}

// The first node in group order within reach takes an entry, even if a later one is nearer: for an
// entry at x = 300 and nodes at 0 and 500, the node at 0 gets it. Exactly 400 no longer matches,
// and z is ignored. The result counts entries, so two landing on one node count as 2.
int ApplyImportedNodeLoads(const zorPoint3D* points, const ImExLoadRecord* records, int count) {
  std::vector<char> placed(static_cast<std::size_t>(count > 0 ? count : 0), 0);
  int n = 0;
  for (V_qelAppNode* node : GroupMembersAs<V_qelAppNode>(kKindNode)) {
    for (int i = 0; i < count; ++i) {
      if (placed[i] || std::hypot(points[i].x - node->rec.x, points[i].y - node->rec.y) >= 400.0) continue;
      LoadCaseValues v = FromRecord(records[i]);
      // Overrides whatever the file says, so placed loads count as custom.
      v.lCustom = 1;
      // The undo record has to be taken before the values change.
      RecordUndoOf(*node);
      node->SetLoadValues(v);
      placed[i] = 1;
      ++n;
    }
  }
  return n;
}

// Works like the node version, with a tolerance of 20 on both ends; a line matched by several
// entries ends up with the last.
int ApplyImportedGridLoads(const zorPoint3D* starts, const zorPoint3D* ends, const ImExLoadRecord* records, int count) {
  std::vector<char> placed(static_cast<std::size_t>(count > 0 ? count : 0), 0);
  int n = 0;
  for (V_qelAppNet* grid : GroupMembersAs<V_qelAppNet>(kKindGrid)) {
    for (int i = 0; i < count; ++i) {
      if (placed[i] || grid->MatchEnds({starts[i].x, starts[i].y}, {ends[i].x, ends[i].y}, 20.0) == 0) continue;
      LoadCaseValues v = FromRecord(records[i]);
      v.lCustom = 1;
      RecordUndoOf(*grid);
      grid->SetLoadValues(v);
      placed[i] = 1;
      ++n;
    }
  }
  return n;
}

CString ImportLoadFile(const CString& path, int* placedNodes, int* placedGrids) {
  // Zeroed first, so the caller gets valid counts on the failing paths as well.
  if (placedNodes) *placedNodes = 0;
  if (placedGrids) *placedGrids = 0;
  constexpr int kCap = ImExLoads::kCapacity;
  std::vector<zorPoint3D> points(kCap);
  std::vector<ImExLoadRecord> records(kCap);
  std::vector<int> numbers(kCap);
  CString message;
  {
    // The block ends the library object, and with it the progress bar, before the message is
    // returned.
    CImExLoads lib;
    QProgressBarStart(L"");
    QProgressBarSetRange(0, GetGroupCount(kKindNode) + GetGroupCount(kKindGrid));
    lib.ImEx_InitData(0, path, GetModelName());
    // Goes in as the capacity of the buffers and comes back as the number of entries read.
    int count = kCap;
    if (lib.ImEx_Node(points.data(), records.data(), numbers.data(), count) != 0) {
      // The nodes are changed before the grid part is read, so a failure there leaves the node
      // loads in place, as the message says.
      const int nodes = ApplyImportedNodeLoads(points.data(), records.data(), count);
      if (placedNodes) *placedNodes = nodes;
      std::vector<zorPoint3D> ends(kCap);
      // points is reused for the start points, which is possible because the node entries have
      // been applied by now.
      if (lib.ImEx_Grid(points.data(), ends.data(), records.data(), numbers.data(), count) != 0) {
        const int grids = ApplyImportedGridLoads(points.data(), ends.data(), records.data(), count);
        if (placedGrids) *placedGrids = grids;
        message = Say(L"荷载导入成功", L"The loads were imported");
      } else {
        message = CString(Say(L"节点荷载已导入，网格荷载导入失败：",
                              L"The node loads were imported, the grid-line loads were not: ")) +
                  lib.GetLastError();
      }
    } else {
      message = CString(Say(L"荷载导入失败，节点荷载无法读取：",
                            L"The loads were not imported, the node loads cannot be read: ")) +
                lib.GetLastError();
    }
    // Runs on all three outcomes, and after GetLastError has been read for the message.
    lib.ImEx_ReleaseData();
  }
  return message;
}

void ImportAllLoads(int format) {
  CString path;
  if (!ChooseLoadFile(true, format, path)) return;
  const CString message = ImportLoadFile(path);
  // Redrawn first, so the new loads are visible behind the message box.
  w3nInterfaceMgr::Regen();
  // Success is recognised by its text, so this wording must stay identical to the one in
  // ImportLoadFile.
  AfxMessageBox(message, message == Say(L"荷载导入成功", L"The loads were imported") ? MB_OK : MB_ICONEXCLAMATION);
}
