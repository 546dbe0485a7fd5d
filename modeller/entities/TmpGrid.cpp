#include "entities/TmpGrid.h"

#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/EntityServices.h"
#include "entities/GridNetwork.h"
#include "w3n/w3nSerializeFilter.h"

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace {

constexpr int kTmpGrid = 0x10000;

using LineKey = std::tuple<double, double, double, double, double, double>;

LineKey KeyOf(const w3nDbLine& l) {
  const w3nPoint3d& a = l.GetStartVertex();
  const w3nPoint3d& b = l.GetEndVertex();
  return {a.x, a.y, a.z, b.x, b.y, b.z};
}

// g_TmpGridCopies: drawn line → its copy on the temporary grid.
std::map<LineKey, w3nUniqueID>& TmpGridCopies() {
  static std::map<LineKey, w3nUniqueID> copies;
  return copies;
}

w3nDbBlock* MakeTmpGridLine() { return new V_qelTmpGridLine; }
const int g_tmpGridClass = w3nDbBlockClassID::AddClass(L"V_qelTmpGridLine", &MakeTmpGridLine);

}  // namespace

void V_qelTmpGridLine::Serialize(w3nSerializeFilter* filter) {
  if (filter->IsStoring())
    *filter << start.x << start.y << start.z << end.x << end.y << end.z;
  else
    *filter >> start.x >> start.y >> start.z >> end.x >> end.y >> end.z;
}

const wchar_t* V_qelTmpGridLine::GetLayerName() const { return L"DRAVO_TMP_GRID"; }

void ConvertLineToGrid(const w3nDbLine& line) {
  auto* copy = new V_qelTmpGridLine;
  copy->start = line.GetStartVertex();
  copy->end = line.GetEndVertex();
  TmpGridCopies()[KeyOf(line)] = w3nDbAdministrator::GetWorkingDataBase()->AddBlock(copy);
}

int FindTmpGridCopy(const w3nDbLine& line, w3nUniqueID& copy) {
  auto it = TmpGridCopies().find(KeyOf(line));
  if (it == TmpGridCopies().end()) return 0;
  copy = it->second;
  return 1;
}

int ConvertTmpGridToNet() {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  std::vector<std::pair<w3nPoint3d, w3nPoint3d>> lines;
  for (const w3nUniqueID& id : db->BlockIds())
    if (const auto* t = dynamic_cast<const V_qelTmpGridLine*>(db->GetBlock(id))) {
      lines.emplace_back(t->start, t->end);
      db->EraseBlock(id);
    }
  TmpGridCopies().clear();
  return BuildNetworkFromLines(lines);
}

void ClearTmpGrid() {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  for (const w3nUniqueID& id : db->BlockIds())
    if (dynamic_cast<const V_qelTmpGridLine*>(db->GetBlock(id)) != nullptr) db->EraseBlock(id);
  TmpGridCopies().clear();
}
