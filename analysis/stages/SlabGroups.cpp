// Membership of plates in slab groups and the automatic partition into one group per kind of region.
#include <vector>

#include "common/ComFunc.h"
#include "fea/CFeaPlate.h"
#include "framework/CommandFunc.h"
#include "geometry/gePolyCurve.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"
#include "model/CSlabGroup.h"
#include "model/CSpatialIndex.h"
#include "model/CZivRoom.h"
#include "hostapi/VezaHost.h"

// Moves a plate into one slab group by taking it out of the others, and rebuilds the model's whole
// group table by sorting the plates into kinds of region. The rebuild first marks plates inside
// room-slab panels and collects those under column piers, then applies an ordered set of rules in
// which the first match wins. The table maps each group's nId to a heap-allocated group, so nId
// must be set before a group is added to the table or given plates.
int CSlabGroup::AddPlate(CBaseModel& model, int plate) {
  const int at = ComFunc::FindIntArray(arrPlates, plate, -1);
  // A plate already in this group returns its existing position, and the other groups are not
  // searched.
  if (at >= 0) return at;
  const int pos = static_cast<int>(arrPlates.Add(plate));
  CSlabGroupMap& table = model.m_mapSlabGroup;
  for (POSITION p = table.GetStartPosition(); p != nullptr;) {
    int key = 0;
    CSlabGroup* g = nullptr;
    table.GetNextAssoc(p, key, g);
    // Skips this group by its number; otherwise the entry just added would be removed again.
    if (key == nId || g == nullptr) continue;
    const int k = ComFunc::FindIntArray(g->arrPlates, plate, -1);
    if (k >= 0) g->arrPlates.RemoveAt(k);
  }
  return pos;
}

namespace {

// Red sits in the lowest byte: Rgb(0, 255, 153) is 65280 + 153 * 65536 = 10092288.
constexpr int Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

const CRaft* ValidRaft(const CBaseModel& m, int index) {
  return index >= 0 && index < m.m_aRaft.GetSize() ? m.m_aRaft[index] : nullptr;
}

bool IsRaftPlate(const CBaseModel& m, const CFeaPlate& p) { return ValidRaft(m, p.m_nOwner) != nullptr; }

// Embedded member of kind base (10000 cap, 20000 footing) that exists.
template <class LIST>
bool HasEmbedded(const CFeaPlate& p, int base, const LIST& list) {
  // For example, m_nEmbed 20003 with base 20000 gives index 3. The test against base comes before
  // the list access, so a negative index is never used.
  const int j = p.m_nEmbed - base;
  return p.m_nEmbed >= base && j < list.GetSize() && list[j] != nullptr;
}

}  // namespace

bool AutoPartitionSlabGroups(CBaseModel& model) {
  CBaseModel* m = &model;
  // Leaves the existing groups untouched when there is nothing to partition.
  if (m->m_aFeaPlate.GetSize() == 0) return false;
  const int n = static_cast<int>(m->m_aFeaPlate.GetSize());
  std::vector<char> marked(n, 0);

  CSlabGroupMap& table = m->m_mapSlabGroup;
  for (POSITION p = table.GetStartPosition(); p != nullptr;) {
    int key = 0;
    CSlabGroup* g = nullptr;
    table.GetNextAssoc(p, key, g);
    if (key != -1) delete g;
  }
  table.RemoveAll();
  CommandFunc::InitProgressBar(QGetLanguageCode() == 1 ? L"Partitioning" : L"正在划分", 0, n);
  CommandFunc::SetProgressBarPos(0);

  // Plates whose centre lies in a panel that carries a room slab.
  std::vector<char> inPanel(n, 0);
  for (INT_PTR r = 0; r < m->m_aRoomSlab.GetSize(); ++r) {
    const CRoomSlab* slab = m->m_aRoomSlab[r];
    if (slab == nullptr || slab->nRoom < 0 || slab->nRoom >= m->m_aZivRoom.GetSize()) continue;
    const CZivRoom* room = m->m_aZivRoom[slab->nRoom];
    if (room == nullptr) continue;
    m->IndexPlates();
    std::vector<CFeaPlate*> found;
    m->m_pSpatialIndex->QueryPlatesInPolygon(room->m_poly, 0, found);
    // The query only supplies candidates; the plate's centre decides, so a plate crossing the
    // panel edge counts only if its centre is inside.
    for (const CFeaPlate* p : found)
      if (room->m_poly.PtIn(p->m_pt, xTol::kTolDefault)) inPanel[p->m_nIndex] = 1;
  }
  // Plates under column piers, column by column.
  std::vector<int> pierPlates;
  for (INT_PTR c = 0; c < m->m_aColumn.GetSize(); ++c) {
    const CColumn* col = m->m_aColumn[c];
    if (col->m_nPier < 0 || col->m_nPier >= m->m_aColumnPierDef.GetSize() || col->GetPierDefPtr(*m) == nullptr) continue;
    gePolyCurve range;
    col->GetRange(*m, range, 0.0, 1);
    gePolygon2d poly;
    range.AsPolygon(poly, xTol::kTolApprox);
    m->IndexPlates();
    std::vector<CFeaPlate*> found;
    m->m_pSpatialIndex->QueryPlatesInPolygon(poly, 0, found);
    // Every plate the query returns is taken, without a centre test. A plate found under two
    // columns appears twice, which the marked check later absorbs.
    for (const CFeaPlate* p : found) pierPlates.push_back(p->m_nIndex);
  }

  struct Rule {
    const wchar_t* name;
    int color;
    bool (*takes)(const CBaseModel&, const CFeaPlate&, char inPanel);
  };
  // Order matters. A raft plate outside all panels goes to the third rule even if it lies under a
  // pier, and with no room slabs at all that rule takes every raft plate not claimed before it.
  const Rule rules[] = {
      {L"独立基础", Rgb(0, 255, 153),
       [](const CBaseModel& mm, const CFeaPlate& p, char) {
         const int i = p.m_nOwner - 20000;
         return p.m_nOwner >= 20000 && i <= 9999 && mm.m_aDuji.GetAt(i) != nullptr;
       }},
      {L"桩基承台", 4360653,
       [](const CBaseModel& mm, const CFeaPlate& p, char) {
         // Owner codes 10000 to 19999 mean caps: 10004 is cap 4, while 20000 gives 10000 and fails
         // the 9999 limit.
         const int i = p.m_nOwner - 10000;
         return p.m_nOwner >= 10000 && i <= 9999 && i < mm.m_aDais.GetSize() && mm.m_aDais[i] != nullptr;
       }},
      {L"筏板外挑区", 139,
       [](const CBaseModel& mm, const CFeaPlate& p, char panel) { return IsRaftPlate(mm, p) && !panel; }},
      {L"柱墩", 0xFFFF, nullptr},  // the plates under the piers
      {L"筏板内独基", Rgb(0, 255, 153),
       [](const CBaseModel& mm, const CFeaPlate& p, char) {
         return IsRaftPlate(mm, p) && HasEmbedded(p, 20000, mm.m_aDuji);
       }},
      {L"筏板内承台", 4360653,
       [](const CBaseModel& mm, const CFeaPlate& p, char) {
         // The upper limit is needed because HasEmbedded has none: a footing code such as 20003
         // would otherwise be tried as cap 10003.
         return IsRaftPlate(mm, p) && p.m_nEmbed < 20000 && HasEmbedded(p, 10000, mm.m_aDais);
       }},
      {L"加厚区", 2923007,
       [](const CBaseModel& mm, const CFeaPlate& p, char) {
         // Equal thicknesses fall here: 500 against 500 passes thanks to the 1e-6 margin, so the
         // next rule is left with main rafts that are really thicker.
         const CRaft* main = ValidRaft(mm, p.m_nOwner);
         const CRaft* sub = ValidRaft(mm, p.m_nEmbed);
         return main != nullptr && sub != nullptr && main->GetTotalThick(mm) < sub->GetTotalThick(mm) + 1e-6;
       }},
      {L"减薄区", 0xFFFFBB,
       [](const CBaseModel& mm, const CFeaPlate& p, char) {
         const CRaft* main = ValidRaft(mm, p.m_nOwner);
         const CRaft* sub = ValidRaft(mm, p.m_nEmbed);
         return main != nullptr && sub != nullptr && main->GetTotalThick(mm) > sub->GetTotalThick(mm) - 1e-6;
       }},
      {L"主筏板区", 13882323, [](const CBaseModel& mm, const CFeaPlate& p, char) { return IsRaftPlate(mm, p); }},
  };
  for (const Rule& rule : rules) {
    CSlabGroup* group = new CSlabGroup();
    group->nId = m->GetNextSlabGroupNumber();
    group->strName = rule.name;
    group->crColor = rule.color;
    std::vector<int> order;
    if (rule.takes == nullptr) {
      order = pierPlates;
    } else {
      for (int i = 0; i < n; ++i) order.push_back(i);
    }
    for (int i : order) {
      CFeaPlate* p = m->m_aFeaPlate[i];
      // The marked check gives each plate to one group only; the pier rule has no test of its own
      // and relies on its prepared list.
      if (p == nullptr || marked[i] || (rule.takes != nullptr && !rule.takes(*m, *p, inPanel[i]))) continue;
      marked[i] = 1;
      group->arrPlates.Add(i);
      p->m_nSlabGroup = group->nId;
      CommandFunc::OffsetProgressBar(1);
    }
    // The table takes over a group that received plates; an empty one is freed and never appears
    // in the model.
    if (group->arrPlates.GetSize() > 0)
      table.SetAt(group->nId, group);
    else
      delete group;
  }
  // Plates that match no rule never moved the bar, so it is set to the end here.
  CommandFunc::SetProgressBarPos(n);
  CommandFunc::RestoreProgressBar();
  return true;
}
