// Weak defaults of MemberDrawEntries.h: a strong definition in the member's folder replaces each one.
#include "drawing/MemberDrawEntries.h"

#include <vector>

#include "drawing/CZiziRedave.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxXData.h"
#include "members/diliang/CDiliang.h"
#include "members/laliang/CLaliang.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseEle.h"
#include "model/DrawLayers.h"
#include "drawing/MemberOutline.h"

namespace {
// Outline of an area member, else its axis, on the layer, tagged with the index.
void DrawPlainMemberOutline(const CBaseEle& e, std::uint64_t layerId, const wchar_t* layerName, const wchar_t* tag) {
  // 0 comes back both for fewer than three vertices and for a refused polyline; either way the
  // axis line is tried instead.
  if (DrawTaggedOutline(e.m_poly, layerId, layerName, tag, e.m_nIndex) != 0) return;
  // Needed again here, because DrawTaggedOutline returns before selecting the layer when there are
  // too few vertices.
  UseResultLayer(layerId, layerName);
  std::uint64_t id = 0;
  // A nonzero result means no line was added, so there is no id to tag.
  if (GraphicFunc::AddLine2d(e.m_line.Point1().x, e.m_line.Point1().y, e.m_line.Point2().x, e.m_line.Point2().y, &id) != 0)
    return;
  huxXDataArray xd;
  xd.Add(huxXData(e.m_nIndex, huxXData::kInt));
  GraphicFunc::SetXDatasetAt(id, tag, xd);
}
}  // namespace

// Besides the outline, this default calls DrawDiliangElementValues, so a replacement has to make
// that call too or the element texts go missing. Without a drawer the layer id is 0 and the layer
// name has to decide.
__attribute__((weak)) void DrawDiliangMember(const CDiliang& beam, CZiziRedave* drawer) {
  DrawPlainMemberOutline(beam, drawer != nullptr ? drawer->layer->beamLayer : 0, L"地基梁", L"qz_Diliang");
  DrawDiliangElementValues(beam, drawer);
}

__attribute__((weak)) void DrawDiliangMacroMember(const CDiliangMacro& line, CZiziRedave* drawer) {
  DrawPlainMemberOutline(line, drawer != nullptr ? drawer->layer->beamLayer : 0, L"地基梁", L"qz_DiliangMacro");
}

__attribute__((weak)) void DrawLaliangMember(const CLaliang& beam, CZiziRedave* drawer) {
  DrawPlainMemberOutline(beam, drawer != nullptr ? drawer->layer->tieBeamLayer : 0, L"拉梁", L"qz_Laliang");
}

__attribute__((weak)) void DrawTiaojiMember(const CTiaoji& strip, CZiziRedave* drawer) {
  DrawPlainMemberOutline(strip, drawer != nullptr ? drawer->layer->stripLayer : 0, L"条基", L"qz_Tiaoji");
}

// Draws nothing and runs no check, so with this default the body and the workspace stay as they
// were.
__attribute__((weak)) void DrawPunchBody(CPunchMember&, int, int, CZiziRedave*, CPunchWorkspace&,
                                         int (*)(CPunchMember&, const PunchInput&)) {}

__attribute__((weak)) void DrawCompressBody(CCompressMember&, int, CZiziRedave*, CCompressWorkspace&) {}
