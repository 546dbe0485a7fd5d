#include "checks/clsVerifyPile.h"

#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Pile.h"
#include "entities/EntityServices.h"
#include "hostapi/VezaHost.h"
#include "import/blockSuperPile.h"
#include "checks/clsOptimization.h"
#include "w3n/w3nDragFilterView.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cmath>

namespace {

const wchar_t* const kRule = L"----------------------------------------\r\n";

const V_ClsData_Def_Pile* PileDefOf(const V_ClsData_App_Pile& rec) {
  if (const auto* def = BlockAs<V_ClsData_Def_Pile>(rec.idDef)) return def;
  // Piles of cap definitions may carry only the definition number.
  return BlockAs<V_ClsData_Def_Pile>(FindIdByDefNo(kKindPile, rec.nDefNo));
}

}  // namespace

// ---- clsVerifyPile ----

clsVerifyPile::clsVerifyPile() { BeginEditEntityNested(); }

clsVerifyPile::~clsVerifyPile() { EndEditEntityNested(); }

BOOL clsVerifyPile::CanRun() { return GetGroupCount(kKindPile) > 0 ? TRUE : FALSE; }

BOOL clsVerifyPile::IsTooShort(const V_qelAppPile& pile) {
  if (!(m_minLength > pile.GetLength() + 0.01)) return FALSE;
  CString line;
  line.Format(L"桩%4u 长度为%4.2fm \t小于　%.2f\r\n", MemberNumber(&pile), pile.GetLength(), m_minLength);
  WriteReport(line);
  return TRUE;
}

BOOL clsVerifyPile::CheckLength() {
  WriteReport(CString(kRule) + L"桩长较验： \r\n");
  BOOL any = FALSE;
  for (V_qelAppPile* pile : GroupMembersAs<V_qelAppPile>(kKindPile)) {
    if (!IsTooShort(*pile)) continue;
    any = TRUE;
    Highlight(pile, kVerifyHighlightStyle);
    CString message;
    message.Format(L"桩%4u 长度为%4.2fm \t小于　%.2f", MemberNumber(pile), pile->GetLength(), m_minLength);
    AddIssue(pile, nullptr, 1, L"桩长较验", message);
  }
  if (!any) WriteReport(L"桩长全部合格！\r\n");
  return any;
}

BOOL clsVerifyPile::RemoveCoincidentPiles() {
  const std::vector<V_qelAppPile*> piles = GroupMembersAs<V_qelAppPile>(kKindPile);
  std::vector<w3nUniqueID> marked;
  for (std::size_t i = 0; i < piles.size(); ++i) {
    const zorPoint2D p(piles[i]->rec.x, piles[i]->rec.y);
    for (std::size_t j = i + 1; j < piles.size(); ++j)
      if (p.QEqual(zorPoint2D(piles[j]->rec.x, piles[j]->rec.y), m_tolerance)) {
        marked.push_back(piles[i]->Getid());
        break;
      }
  }
  WriteReport(CString(kRule) + L"重合桩删除： \r\n");
  if (marked.empty()) {
    WriteReport(L"没有找到要删除的重合桩！\r\n");
    return FALSE;
  }
  w3nDbGroup* group = GetMemberGroup(kKindPile);
  if (group != nullptr) group->OpenforWrite(true, true);
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  for (const w3nUniqueID& id : marked) {
    auto* pile = BlockAs<V_qelAppPile>(id);
    if (pile == nullptr) continue;
    CString line;
    line.Format(L"桩 坐标(%.2f,%.2f)重合被清理 \r\n", pile->rec.x, pile->rec.y);
    WriteReport(line);
    pile->Erase();
    db->EraseBlock(id);
  }
  if (group != nullptr) group->Close();
  return TRUE;
}

BOOL clsVerifyPile::RaiseShortPiles(double minimum) {
  const std::vector<V_qelAppPile*> piles = GroupMembersAs<V_qelAppPile>(kKindPile);
  w3nDbGroup* group = GetMemberGroup(kKindPile);
  if (group != nullptr) group->OpenforWrite(true, true);
  BOOL changed = FALSE;
  for (auto it = piles.rbegin(); it != piles.rend(); ++it) {
    V_qelAppPile* pile = *it;
    if (!(minimum > pile->GetLength() + 0.01)) continue;
    pile->OpenforWrite(true, true);
    pile->rec.dLength = minimum;
    pile->Close();
    changed = TRUE;
  }
  if (group != nullptr) group->Close();
  return changed;
}

// ---- clsRectSubareaPile ----

clsRectSubareaPile::~clsRectSubareaPile() { ClearSuperPiles(); }

void clsRectSubareaPile::ClearSuperPiles() {
  for (blockSuperPile* p : m_superPiles) delete p;
  m_superPiles.clear();
  for (auto& cell : m_items) cell.clear();
}

void clsRectSubareaPile::SetSpacingLimit(int useDiameters, int distance, double multiple) {
  m_useDiameters = useDiameters;
  m_distance = distance;
  m_multiple = multiple;
}

void clsRectSubareaPile::BuildGrid() {
  const double d = std::trunc(GetMaxPileDiameter());
  if (std::fabs(d) < 0.001) return;
  zorRect2D extent = GetModelPlanRect();
  // Piles beyond what the drawing shows (a drawing not yet regenerated) still get their cells.
  auto widen = [&extent](double x, double y) {
    extent.minPt.x = std::min(extent.minPt.x, x), extent.minPt.y = std::min(extent.minPt.y, y);
    extent.maxPt.x = std::max(extent.maxPt.x, x), extent.maxPt.y = std::max(extent.maxPt.y, y);
  };
  for (const V_qelAppPile* p : GroupMembersAs<V_qelAppPile>(kKindPile)) widen(p->rec.x, p->rec.y);
  for (const V_qelAppDais* cap : GroupMembersAs<V_qelAppDais>(kKindDais)) {
    std::vector<V_ClsData_App_Pile> piles;
    cap->GetPileRecords(piles);
    for (const V_ClsData_App_Pile& p : piles) widen(p.x, p.y);
  }
  InitGrid(100000, 100000, extent, 1.1 * d, 1.1 * d);
}

void clsRectSubareaPile::FillGrid() {
  ClearSuperPiles();
  auto add = [this](const V_ClsData_App_Pile& rec, int kind, const w3nUniqueID& source) {
    auto* s = new blockSuperPile;
    s->pile = rec;
    s->value = kind;
    s->source = source;
    m_superPiles.push_back(s);
    AddPoint(zorPoint2D(rec.x, rec.y), s);
  };
  for (const V_qelAppPile* p : GroupMembersAs<V_qelAppPile>(kKindPile)) add(p->rec, 16, p->Getid());
  for (const V_qelAppDais* cap : GroupMembersAs<V_qelAppDais>(kKindDais)) {
    std::vector<V_ClsData_App_Pile> piles;
    cap->GetPileRecords(piles);
    for (const V_ClsData_App_Pile& p : piles) add(p, 32, cap->Getid());
  }
}

BOOL clsRectSubareaPile::CheckSpacing() {
  WriteReport(CString(kRule) + L"桩心距较验： \r\n");
  BOOL found = FALSE;
  for (int i = 0; i < m_rows; ++i)
    for (int j = 0; j < m_columns; ++j) {
      const std::vector<void*>& cell = GetCell(i, j);
      for (std::size_t k = 0; k < cell.size(); ++k)
        for (std::size_t l = k + 1; l < cell.size(); ++l) {
          auto* a = static_cast<blockSuperPile*>(cell[k]);
          auto* b = static_cast<blockSuperPile*>(cell[l]);
          if (!IsPairTooClose(a, b)) continue;
          if (m_stopAtFirst != 0) return TRUE;
          Highlight(a, kVerifyHighlightStyle);
          Highlight(b, kVerifyHighlightStyle);
          found = TRUE;
        }
    }
  if (!found) WriteReport(L"桩心距全部合格！\r\n");
  return found;
}

BOOL clsRectSubareaPile::IsPairTooClose(blockSuperPile* a, blockSuperPile* b) {
  if (a == nullptr || b == nullptr || a->reported != 0) return FALSE;
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  auto describe = [db](const blockSuperPile& s, bool first, CString& label) -> const V_ClsData_Def_Pile* {
    const w3nDbBlock* source = db->GetBlock(s.source);
    if (s.value == 16) {
      label.Format(L"桩:%-4u ", MemberNumber(source));
      const auto* pile = dynamic_cast<const V_qelAppPile*>(source);
      return pile != nullptr ? pile->GetDef() : nullptr;
    }
    label.Format(first ? L"承台:%-4u" : L"承台:%-4u中桩 ", MemberNumber(source));
    return PileDefOf(s.pile);
  };
  CString labelA, labelB;
  const V_ClsData_Def_Pile* defA = describe(*a, true, labelA);
  const V_ClsData_Def_Pile* defB = describe(*b, false, labelB);
  double limit = m_distance, diameter = 0.0;
  if (m_useDiameters != 0) {
    diameter = std::max(defA != nullptr ? defA->GetDiameter() : 0, defB != nullptr ? defB->GetDiameter() : 0);
    limit = diameter * m_multiple;
  }
  const double dx = a->pile.x - b->pile.x, dy = a->pile.y - b->pile.y;
  if (!(std::fabs(dx) < limit + 1 && std::fabs(dy) < limit + 1)) return FALSE;
  // Too close below the limit less 1 mm; the line gives the distance itself (0 for two piles at one
  // point).
  const double d = zorPoint2D(a->pile.x, a->pile.y).DistanceTo(zorPoint2D(b->pile.x, b->pile.y));
  if (!(limit > d + 1)) return FALSE;
  a->reported = 1;
  CString line;
  if (m_useDiameters != 0)
    line.Format(L"%s与%s,  相距\t%0.f \t小于 %.1f倍桩径（%0.f）\r\n", labelA.GetString(), labelB.GetString(), d, m_multiple,
                diameter);
  else
    line.Format(L"%s与%s,  相距\t%0.f \t小于 %d \r\n", labelA.GetString(), labelB.GetString(), d, m_distance);
  WriteReport(line);
  AddIssue(db->GetBlock(a->source), db->GetBlock(b->source), 1, L"桩间距校验", line);
  return TRUE;
}

void clsRectSubareaPile::Highlight(w3nDbBlock* member, int style) {
  if (m_view == nullptr) return;
  auto* s = dynamic_cast<blockSuperPile*>(member);
  if (s == nullptr) {
    clsVerifyBase::Highlight(member, style);
    return;
  }
  if (s->value == 16) {
    clsVerifyBase::Highlight(w3nDbAdministrator::GetWorkingDataBase()->GetBlock(s->source), style);
    return;
  }
  // Only this pile of the cap lights up.
  m_view->SetColor(static_cast<int>(m_colour & 0xff), static_cast<int>((m_colour >> 8) & 0xff),
                   static_cast<int>((m_colour >> 16) & 0xff));
  V_ClsData_App_Pile copy = s->pile;
  if (copy.idDef.IsErr()) copy.idDef = FindIdByDefNo(kKindPile, copy.nDefNo);
  DrawPileRecord(m_view, copy);
}

// ---- the steps when the modelling label is left ----

void AutoCleanPilesAndRafts() {
  if (GetGroupCount(kKindPile) > 0) {
    clsVerifyPile piles;
    piles.m_tolerance = 100;
    piles.RemoveCoincidentPiles();
    piles.RaiseShortPiles(1.0);
  }
  if (w3nDbGroup* rafts = GetMemberGroup(kKindRaft)) {
    const bool open = EditEntityNesting() <= 0;
    if (open) BeginEditEntityNested();
    rafts->OpenforWrite(true, true);
    {
      clsOptimizeRaft optimiser;
      optimiser.Run();
    }
    if (w3nDbGroup* again = GetMemberGroup(kKindRaft)) again->Close();
    if (open) EndEditEntityNested();
  }
}

BOOL CheckPileSpacingOnLeave(int& answer) {
  AutoCleanPilesAndRafts();
  if (GetMemberGroup(kKindPile) == nullptr) return FALSE;
  clsRectSubareaPile check;
  check.SetSpacingLimit(1, 1, 1.0);
  check.SetStopAtFirst(1);
  check.BuildGrid();
  check.FillGrid();
  if (!check.CheckSpacing()) return FALSE;
  answer = MessageBoxW(
      QGetMainhWnd(),
      (QGetLanguageCode() == 1
           ? L"Piles of the project are too close together! Adjust them?\n(Find them with Tools -> Data check!)"
           : L"工程中有桩相距太近！是否调整？\n(建议使用【辅助工具】->【数据检查】详细查找！)"),
      (QGetLanguageCode() == 1 ? L"Overlap check" : L"相交检测"), MB_YESNO | MB_ICONWARNING);
  return TRUE;
}
