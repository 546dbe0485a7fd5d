// The import context of ClassUpperImport.h: its arrays, allocated, filled record by record and freed.
#include "precalc/ClassUpperImport.h"

#include "hostapi/VezaHost.h"
#include "loads/JCLoadCase.h"
#include "precalc/PreCalLoadComb.h"

#include <algorithm>

int g_nUpGridLines = 0;
int g_nUpGridArcs = 0;
int g_LoadCaseUsed[kUpLoadSlots] = {};
ClassUpperImport g_UpperImport;

namespace {

// Swapping with an empty temporary hands the storage to that temporary, which frees it on
// destruction; clear() would empty the vector but keep its capacity.
template <class T>
void ReleaseArray(std::vector<T>& v) {
  std::vector<T>().swap(v);
}

// "超过上限 N" with what is counted, in the user-interface language.
std::wstring LimitText(const wchar_t* zh, const wchar_t* en, std::size_t limit) {
  // Language code 1 gives the English text and any other code the Chinese one; a refused node
  // reads "The superstructure has more nodes than the import can hold (38000)".
  const std::wstring n = std::to_wstring(limit);
  return QGetLanguageCode() == 1 ? std::wstring(L"The superstructure has more ") + en + L" than the import can hold (" + n + L")"
                                 : std::wstring(L"上部结构") + zh + L"超过导入上限 " + n;
}

}  // namespace

void ClassUpperImport::AllocImportArrays() {
  nodes.clear();
  axes.clear();
  gridLines.clear();
  gridArcs.clear();
  walls.clear();
  columns.clear();
  // These two globals mirror the sizes of gridLines and gridArcs, so they are reset wherever the
  // arrays are emptied.
  g_nUpGridLines = g_nUpGridArcs = 0;
  m_open = true;
  m_error.clear();
}

void ClassUpperImport::AllocWallLoadArrays() {
  wallLoads.clear();
  unplacedLoads.clear();
  arcWallLoads.clear();
  // The room is fixed from the grid sizes at this moment, so the grid has to be read before this
  // call: 300 grid lines give room for 2300 straight wall loads, and lines added later do not
  // raise it.
  m_wallLoadRoom = gridLines.size() + kExtraWallLoads;
  m_arcWallLoadRoom = gridArcs.size() + kExtraArcWallLoads;
  m_wallLoadsOpen = true;
  g_PreCalLoadComb.count = 0;
}

void ClassUpperImport::FreeImportArrays() {
  ReleaseArray(nodes);
  ReleaseArray(axes);
  ReleaseArray(gridLines);
  ReleaseArray(gridArcs);
  ReleaseArray(wallLoads);
  ReleaseArray(arcWallLoads);
  ReleaseArray(walls);
  ReleaseArray(columns);
  columnBraceDefinitions = wallDefinitions = 0;
  gridTotal = 0;
  g_nUpGridLines = g_nUpGridArcs = 0;
  // With both flags down, the Add methods refuse records until the arrays are opened again.
  m_open = m_wallLoadsOpen = false;
  m_wallLoadRoom = m_arcWallLoadRoom = 0;
}

void ClassUpperImport::CompactImportArrays() {
  std::erase_if(gridLines, [](const UpGridLine& g) { return g.deleted != 0; });
  std::erase_if(gridArcs, [](const UpGridArc& a) { return a.deleted != 0; });
  // Both non-zero marks go, walls replaced by their pieces (1) as well as walls that are all
  // opening (2).
  std::erase_if(walls, [](const UpWall& w) { return w.openingMark != 0; });
  g_nUpGridLines = static_cast<int>(gridLines.size());
  g_nUpGridArcs = static_cast<int>(gridArcs.size());
  gridTotal = g_nUpGridLines + g_nUpGridArcs;
}

namespace {
template <class T>
bool Append(std::vector<T>& v, const T& r, bool open, std::size_t limit, const wchar_t* zh, const wchar_t* en,
            std::wstring& error) {
  // The limit is tested before the push, so an array can reach exactly its limit. The error text
  // is written only on refusal and a later success does not clear it, so it is meaningful only
  // right after a false return.
  if (!open || v.size() >= limit) {
    error = LimitText(zh, en, limit);
    return false;
  }
  v.push_back(r);
  return true;
}
}  // namespace

bool ClassUpperImport::AddNode(const UpNode& n) {
  return Append(nodes, n, m_open, kMaxNodes, L"节点数", L"nodes", m_error);
}

bool ClassUpperImport::AddGridLine(const UpGridLine& g) {
  if (!Append(gridLines, g, m_open, kMaxGridLines, L"网格线数", L"grid lines", m_error)) return false;
  // The count follows the array size and so includes lines marked deleted until
  // CompactImportArrays drops them.
  g_nUpGridLines = static_cast<int>(gridLines.size());
  return true;
}

bool ClassUpperImport::AddGridArc(const UpGridArc& a) {
  if (!Append(gridArcs, a, m_open, kMaxGridArcs, L"弧网格线数", L"grid arcs", m_error)) return false;
  g_nUpGridArcs = static_cast<int>(gridArcs.size());
  return true;
}

bool ClassUpperImport::AddAxis(const UpAxis& a) {
  return Append(axes, a, m_open, kMaxAxes, L"轴线数", L"axes", m_error);
}

bool ClassUpperImport::AddWall(const UpWall& w) {
  return Append(walls, w, m_open, kMaxWalls, L"墙数", L"walls", m_error);
}

bool ClassUpperImport::AddColumn(const UpColumn& c) {
  return Append(columns, c, m_open, kMaxColumns, L"柱和斜杆数", L"columns and braces", m_error);
}

bool ClassUpperImport::AddWallLoad(const UpWallLoad& l) {
  return Append(wallLoads, l, m_wallLoadsOpen, m_wallLoadRoom, L"直墙荷载数", L"straight wall loads", m_error);
}

bool ClassUpperImport::AddArcWallLoad(const UpArcWallLoad& l) {
  return Append(arcWallLoads, l, m_wallLoadsOpen, m_arcWallLoadRoom, L"弧墙荷载数", L"arc wall loads", m_error);
}

// The data model's default slot of a load kind is the same table.
int LoadKindToSlot(int kind) { return JCLoadCase::GetDefalutPos_Old_QEL(kind); }

// Sorts a load kind into one of the families 1 to 6 and raises that family's flag. Flags are only
// raised here, so repeated calls accumulate, and a kind that fits no family changes nothing.
void ClassUpperImport::MarkLoadKind(int userType, int kind, int unused, int flag) {
  (void)unused;
  int family = -1;
  switch (kind) {
    case 100: case 101: family = 1; break;
    case 41: case 51: family = 2; break;
    case 1: case 21: case 104: family = 3; break;
    case 105: family = 4; break;
    default:
      if ((kind >= 131 && kind <= 134) || (kind >= 151 && kind <= 154)) family = 5;
      break;
  }
  // Family 6 is tried only when the kind alone decided nothing. Kind 0 needs a user type from 1 to
  // 6; the other kinds also need a non-zero flag, so kind 110 with user type 2 counts with flag 1
  // but not with flag 0.
  if (family < 0) {
    const bool plainUser = kind == 0 && userType >= 1 && userType <= 6;
    const bool flaggedUser = flag != 0 && ((kind == 109 && userType == 1) || (kind == 110 && userType == 2) ||
                                           (userType == 3 && ((kind >= 42 && kind <= 84 && kind != 51) ||
                                                              (kind >= 161 && kind <= 318))));
    if (plainUser || flaggedUser) family = 6;
  }
  if (family >= 0) g_LoadCaseUsed[family] = 1;
}
