// Command "PileCenterCalcu" on the result drawing (the centroid it marks: members/pile/PileCentroid.cpp).
#include "shell/PileCentroidCommand.h"
#include "stages/CurrentRun.h"

#include <algorithm>

#include "classlib/CException.h"
#include "classlib/CString.h"
#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxSelection.h"
#include "graphics/huxText.h"
#include "members/pile/CPile.h"
#include "members/pile/PileCentroid.h"
#include "model/CBaseModel.h"
#include "model/DrawLayers.h"

namespace {

// Main-model piles named by the "qz_Pile" data of the picked entities, each once.
std::vector<const CPile*> PickedPiles(const huxSelection& picked) {
  // One pile can be picked through several entities, so repeats are dropped and the order of first
  // picks is kept: tags 4, 7, 4 give piles 4 and 7.
  std::vector<const CPile*> piles;
  for (int i = 0; i < picked.GetCount(); ++i) {
    huxXData item;
    // Nonzero means the entity yields no such data; it is skipped, not treated as an error.
    if (GraphicFunc::GetXDataAt(picked.GetAt(i), L"qz_Pile", 0, item) != 0) continue;
    const int n = item.Int();
    // An index outside the pile array throws instead of being skipped, and the check has to stay
    // ahead of the array access below.
    if (n < 0 || n >= g_pCurModel->m_aPile.GetSize()) AfxThrowInvalidArgException();
    const CPile* p = g_pCurModel->m_aPile[n];
    if (p != nullptr && std::find(piles.begin(), piles.end(), p) == piles.end()) piles.push_back(p);
  }
  return piles;
}

// Circle, cross arms and label height all share one size, half the drawer's text size: 300 gives
// 150. Without a drawer it is 250.
void DrawPileCentroidMark(const gePoint2d& c) {
  const double r = g_pDrawer != nullptr ? g_pDrawer->textSize / 2 : 250.0;
  UseResultLayer(g_pDrawer != nullptr ? g_pDrawer->layer->otherPileLayer : 0, L"非承台桩");
  GraphicFunc::AddCircle2d(c.x, c.y, r);
  GraphicFunc::AddLine2d(c.x - r, c.y, c.x + r, c.y);
  GraphicFunc::AddLine2d(c.x, c.y - r, c.x, c.y + r);
  CString s;
  s.Format(L"桩重心%.0f,%.0fmm", c.x, c.y);
  huxText t;
  t.SetTextString(s.GetString());
  t.SetAlignMode(50);
  if (g_pDrawer != nullptr) t.SetTextStyle(g_pDrawer->layer->textStyle);
  t.SetPosition(c.x - r, c.y);
  t.SetHeight(r);
  GraphicFunc::AddText(t);
}

}  // namespace

void PileGroupCentroidCommand() {
  if (g_pCurModel == nullptr) return;
  CommandFunc::RefPrint(QGetLanguageCode() == 1 ? L"Pick piles: the centroid of the pile group" : L"选桩，统计群桩重心", 1);
  huxSelection layers;
  huxCondition filter;
  bool first = true;
  for (const wchar_t* name : {L"非承台桩", L"承台桩"}) {
    std::uint64_t id = 0;
    if (GraphicFunc::GetLayerIDByName(name, &id) == 0) layers.Add(id);
    // The first name replaces the default condition and the second is or-ed on, so an entity on
    // either layer passes.
    filter = first ? huxCondition(hucEntOnLayer(name)) : (filter | hucEntOnLayer(name));
    first = false;
  }
  // Paired with the call after the loop, which differs only in its first flag; a new way out of
  // the loop must still reach it.
  GraphicFunc::LockLayerBySel(layers, 1, 1, 0);
  huxSelection picked(filter);
  for (;;) {
    // Emptied so that a pick does not carry over the piles of the one before.
    picked.clear();
    const int rc = CommandFunc::GetEntitiesM(picked, L"");
    if (rc != 0) break;  // cancelled or empty
    const std::vector<const CPile*> piles = PickedPiles(picked);
    if (!piles.empty()) {
      gePoint2d c;
      // Zero means there is no centroid, so c must not be drawn then.
      if (CalcuPileCentroid(*g_pCurModel, piles, c) != 0)
        DrawPileCentroidMark(c);
      else
        CommandFunc::RefPrint(QGetLanguageCode() == 1 ? L"The picked piles have no vertical capacity: no centroid of the group"
                                                    : L"所选桩的竖向承载力均为0，无法统计群桩重心",
                              1);
    }
    CommandFunc::AbortCurrentInteractive();
  }
  GraphicFunc::LockLayerBySel(layers, 0, 1, 0);
}

void Cmd_PileCenterCalcu() {
  CZiziRedave* d = g_pDrawer;
  // With draw kind 704 already set the redraw is skipped; without a drawer the pick loop still
  // starts.
  if (d != nullptr && d->printer->nDrawKind != 704) {
    d->printer->SetOption_PileCenterCalcu();
    d->layer->ShowAll();
    // The optional has to outlive RedrawResult, which gets a pointer into it, or null when there
    // is no run.
    const std::optional<RunContext> run = CurrentRunIfAny();
    d->RedrawResult(run ? &*run : nullptr);
  }
  PileGroupCentroidCommand();
}
