/*
 * Highlights the drawn parts that carry the same extended data as the entity under the cursor.
 * OnDragBegin saves the line-width display before changing it, and OnDragEnd puts the saved values
 * back, so the two must come as a pair. Between them each OnDragMove empties the context's modify
 * list and refills it through a filter built from the picked entity's data.
 */
#include "reports/raft/huxHighLighter.h"

#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxXData.h"

namespace {

// Item of a set read as an int; false when the entity lacks it.
bool HighlightItem(std::uint64_t id, const wchar_t* set, int item, int& value) {
  huxXData data;
  if (GraphicFunc::GetXDataAt(id, set, item, data) != 0) return false;
  value = data.Int();
  return true;
}

}  // namespace

int huxHighLighter::OnDragBegin(huxInputPoint&, huxDynamicDrawContext&) {
  m_nSavedShowLineWidth = CommandFunc::IsShowLineWidth();
  m_nSavedLineWidthScale = static_cast<std::int16_t>(CommandFunc::GetShowScaleofLineWidth());
  CommandFunc::SetShowLineWidth(1);
  CommandFunc::SetShowScaleofLineWidth(3);
  return 0;
}

int huxHighLighter::OnDragMove(huxInputPoint& point, huxDynamicDrawContext& context) {
  std::uint64_t hit = 0;
  // The first picked entity with either dataset wins; a result of 0 counts as present.
  for (std::uint64_t id : point.EntitiesPicked())
    if (GraphicFunc::HasXDatasetAt(id, L"STPLAN") == 0 || GraphicFunc::HasXDatasetAt(id, L"qz_Pile") == 0) {
      hit = id;
      break;
    }
  // Clearing comes before the hit test, so moving onto empty space also removes the old highlight.
  context.RemoveAllFromModify(0);
  if (hit == 0) return 0;
  int kind = 0, number = 0;
  const bool plan = HighlightItem(hit, L"STPLAN", 0, kind) && HighlightItem(hit, L"STPLAN", 1, number);
  huxCondition filter;
  bool any = false;
  if (plan && (((m_nKindMask & 1) != 0 && kind == 11) || ((m_nKindMask & 2) != 0 && kind == 1))) {
    filter = hucCompareXData(L"STPLAN", 0, L"==", huxXData(kind)) &
             hucCompareXData(L"STPLAN", 1, L"==", huxXData(number));
    any = true;
  }
  int pile = 0;
  if ((m_nKindMask & 4) != 0 && HighlightItem(hit, L"qz_Pile", 0, pile)) {
    const huxCondition piles = hucEntHasXDataset(L"qz_Pile") & hucCompareXData(L"qz_Pile", 0, L"==", huxXData(pile));
    // An entity carrying both datasets selects the parts that match either one.
    filter = any ? (filter | piles) : piles;
    any = true;
  }
  if (!any) return 0;
  huxSelection parts(filter);
  GraphicFunc::FilterEntities(parts);
  context.AddEntitiesToModify(parts, 1);
  for (int i = 0; i < context.CountToModify(); ++i) {
    huxEntity* e = context.GetEntityByIndex(i);
    if (e == nullptr) continue;
    e->SetColor(huxColor::ColorCFG[15]);
    const auto doubled = static_cast<std::int16_t>(2 * e->GetActualLineWeight());
    // A negative weight stays negative when doubled, so it is set to 0 instead.
    e->SetLineWeight(doubled > 0 ? doubled : 0);
  }
  return 0;
}

int huxHighLighter::OnDragEnd(huxInputPoint&, huxDynamicDrawContext& context) {
  context.RemoveAllFromModify(0);
  CommandFunc::SetShowLineWidth(m_nSavedShowLineWidth);
  CommandFunc::SetShowScaleofLineWidth(m_nSavedLineWidthScale);
  return 0;
}
