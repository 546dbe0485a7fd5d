// Drawing of slab panels on the result drawing.
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <vector>

#include "common/CommonGeom.h"
#include "drawing/CZiziRedave.h"
#include "drawing/LocalCoordSystem.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxXData.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseModel.h"
#include "model/CZivRoom.h"
#include "model/DrawLayers.h"

namespace {

// Draws one slab panel as far as the printer's switches and draw kind ask for it. Draw first drops
// the panels that belong to the other raft model, then adds outline, number, angle and range in
// that order. Each part selects its own layer, so none depends on the one before it, and the panel
// itself is only read.
constexpr int kRoomDrawKindRange = 1006;
constexpr int kLocalSystemRooms = 9;

void UseRoomLayer(const CZiziRedave* drawer) { UseResultLayer(drawer->layer ? drawer->layer->roomLayer : 0, L"房间"); }

void AddOutline(const gePolygon2d& poly) {
  const int n = poly.NumVerts();
  std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    x[static_cast<size_t>(i)] = poly[i].x;
    y[static_cast<size_t>(i)] = poly[i].y;
  }
  GraphicFunc::AddPolyCurve2d(n, x.data(), y.data(), nullptr, 1, nullptr, 0.0);
}

}  // namespace

void CZivRoom::Draw(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  const CBasePrinter& state = *drawer->printer;
  if (state.nModel == 0 || state.nModel == 1) {
    // A panel without a room slab counts as one of the main raft.
    bool waterproof = false;
    if (const CRoomSlab* slab = GetRoomSlab()) {
      // An index out of range or an empty raft slot leaves waterproof false, so such a panel shows
      // with nModel 0 and is hidden with nModel 1. Other values of nModel skip this filter.
      const int raft = slab->nMainRaft;
      if (raft >= 0 && raft < drawer->run->model.m_aRaft.GetSize() && drawer->run->model.m_aRaft[raft] != nullptr)
        waterproof = drawer->run->model.m_aRaft[raft]->nMainRaftId == kWaterproofSlab;
    }
    if (waterproof != (state.nModel == 1)) return;
  }
  if (state.bRoom != 0) DrawOutline(drawer);
  if (state.bRoomNum != 0) DrawNumber(drawer);
  const int kind = state.nDrawKind;
  if (kind == 119 || kind == 120 || kind == 804 || kind == 852) DrawAngle(drawer);
  if (kind == kRoomDrawKindRange) DrawRange(drawer);
}

void CZivRoom::DrawOutline(CZiziRedave* drawer) const {
  if (drawer == nullptr || m_poly.NumVerts() == 0) return;
  UseRoomLayer(drawer);
  AddOutline(m_poly);
  if (!drawer->ShowsLocalSystem(kLocalSystemRooms)) return;
  // The second axis is the first one turned 90 degrees counterclockwise: an angle of 0 gives (1,
  // 0) and (0, 1).
  DrawLocalCoordSystem(drawer, m_ptCenter, geVector2d(std::cos(m_dAng), std::sin(m_dAng)),
                       geVector2d(-std::sin(m_dAng), std::cos(m_dAng)), 200.0);
}

void CZivRoom::DrawNumber(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  UseRoomLayer(drawer);
  wchar_t text[32];
  std::swprintf(text, 32, L"%d", m_nIndex + 1);
  const double height = 0.8 * drawer->textSize;
  double angle = m_dAng;
  // Works on a copy because the call changes its argument; DrawAngle writes its text at the
  // unadjusted m_dAng.
  AngleTo14(angle);
  GraphicFunc::AddText(text, m_ptCenter.x, m_ptCenter.y, nullptr, 33, drawer->m_nTextStyle, height, angle);
  GraphicFunc::AddCircle2d(m_ptCenter.x, m_ptCenter.y, height);
}

void CZivRoom::DrawAngle(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  UseRoomLayer(drawer);
  // The limit is in radians and finer than the printed degrees: 0.005 rad is about 0.29 degrees,
  // which prints as 0 but still gets the colour, so a slight turn can be told from none.
  const bool turned = std::fabs(m_dAng) > 0.001;
  if (turned) GraphicFunc::SetOverrideColor(huxColor::ColorCFG[11]);
  wchar_t text[48];
  std::swprintf(text, 48, L"%.0f", m_dAng * 57.29577951308232);
  std::uint64_t id = 0;
  if (GraphicFunc::AddText(text, m_ptCenter.x, m_ptCenter.y, &id, 33, drawer->m_nTextStyle,
                           0.8 * drawer->textSize, m_dAng) == 0) {
    huxXDataArray data;
    data.Add(huxXData(m_nIndex, huxXData::kInt));
    GraphicFunc::SetXDatasetAt(id, L"qz_ZivRoom", data);
  }
  // The override applies to whatever is added next, so it must be cleared whether or not the text
  // was made.
  if (turned) GraphicFunc::ClearOverrideColor();
}

void CZivRoom::DrawRange(CZiziRedave* drawer) const {
  if (drawer == nullptr || GetRoomSlab() == nullptr || m_poly.NumVerts() == 0) return;
  UseResultLayer(drawer->layer ? drawer->layer->rangeLayer : 0, L"范围轮廓", 13, 50);
  AddOutline(m_poly);
}
