/*
 * Keeps the columns, walls and grid axes of the upper structure in shared lists and draws them
 * into the current drawing on request. Each setter replaces a whole list, and DrawPlanBase draws
 * what was stored last, so the setters have to run before it. Group flags in the drawing mode
 * decide what appears: the grid comes first, then the members in list order.
 */
#include "graphics/KovStPlan.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "graphics/huxXData.h"

namespace {
int g_planCalls = 0;
std::vector<stpPlanMember> g_planMembers;
std::vector<stpPlanAxis> g_planAxes;
double g_labelHeight = 500.0;

// With EntryCount this gives the range of a group: group 3 covers entries 2 to 4, the end of
// flags. Callers reject groups outside 1 to 3 first, because other numbers would map to an entry
// too.
int FirstEntry(int group) { return group <= 1 ? 0 : (group == 2 ? 1 : 2); }
int EntryCount(int group) { return group == 3 ? 3 : 1; }

// Layer of the plan by name, made (white unless said, thin) when the drawing lacks it.
std::uint64_t PlanLayer(const wchar_t* name, const huxColor& color = huxColor(255, 255, 255)) {
  std::uint64_t id = 0;
  // An existing layer keeps its own colour; the color argument counts only for a layer made here.
  if (GraphicFunc::GetLayerIDByName(name, &id) == 0 && id != 0) return id;
  huxLayer layer;
  layer.SetName(name);
  layer.SetColor(color);
  GraphicFunc::SetLayer(layer, 1, &id);
  return id;
}

// The name in a circle of radius r that touches the axis end (x, y), coming from (fx, fy).
void AddAxisName(double fx, double fy, double x, double y, double r, const std::wstring& name) {
  const double dx = x - fx, dy = y - fy, len = std::hypot(dx, dy);
  // Coinciding points give no direction and would divide by zero; the negated test also stops NaN.
  if (!(len > 0.0)) return;
  // The centre lies r beyond the end: from (0, 0) to (3000, 4000) with r = 500 it is (3300, 4400).
  const double cx = x + dx / len * r, cy = y + dy / len * r;
  GraphicFunc::AddCircle2d(cx, cy, r);
  GraphicFunc::AddText(name.c_str(), cx, cy, nullptr, 33, 0, r, 0.0);
}

// Grey dash-dot axes; grey keeps red for failing values.
void DrawAxes(bool names) {
  if (g_planAxes.empty()) return;
  GraphicFunc::SetCurrentLayer(PlanLayer(L"轴线标注", huxColor(128, 128, 128)));
  huxLineType dashDot;
  dashDot.SetName(L"stp_axis");
  dashDot.SetDashesByExplain(L"800,-200,100,-200");
  std::uint64_t type = 0;
  // If the line type cannot be added, type stays 0 and the axes are still drawn, without the
  // dashes.
  if (GraphicFunc::AddLineType(dashDot, &type) != 0) type = 0;
  for (const stpPlanAxis& a : g_planAxes) {
    const std::size_t n = a.x.size();
    if (n < 2 || a.y.size() != n) continue;
    std::uint64_t id = 0;
    if (GraphicFunc::AddPolyCurve2d(int(n), a.x.data(), a.y.data(), &id, 0) == 0 && type != 0)
      GraphicFunc::SetEntLineTypeAt(id, type);
    if (!names || a.name.empty() || !(g_labelHeight > 0.0)) continue;
    // Each end takes its direction from the neighbouring point, so names on an arc follow its end
    // segments.
    AddAxisName(a.x[1], a.y[1], a.x[0], a.y[0], g_labelHeight, a.name);
    AddAxisName(a.x[n - 2], a.y[n - 2], a.x[n - 1], a.y[n - 1], g_labelHeight, a.name);
  }
}
}  // namespace

void stpPlanDrawMode::SetToPredefinedMode(int m) {
  mode = m;
  // Clears hidden bits and group flags alike, so call this before HideGroup and SetGroupFlag.
  for (unsigned& f : flags) f = 0;
}

void stpPlanDrawMode::HideGroup(int group) {
  if (group < 1 || group > 3) return;
  for (int i = 0; i < EntryCount(group); ++i) flags[FirstEntry(group) + i] |= 0x8000u;
}

void stpPlanDrawMode::SetGroupFlag(int group, unsigned flag) {
  if (group < 1 || group > 3) return;
  flags[FirstEntry(group)] |= flag;
}

bool stpPlanDrawMode::IsGroupHidden(int group) const {
  if (group < 1 || group > 3) return true;
  // The first entry can answer for the group because HideGroup marks every entry of it.
  return (flags[FirstEntry(group)] & 0x8000u) != 0;
}

void SetPlanMembers(std::vector<stpPlanMember> members) { g_planMembers = std::move(members); }

const std::vector<stpPlanMember>& GetPlanMembers() { return g_planMembers; }

void SetPlanAxes(std::vector<stpPlanAxis> axes, double labelHeight) {
  g_planAxes = std::move(axes);
  g_labelHeight = labelHeight;
}

const std::vector<stpPlanAxis>& GetPlanAxes() { return g_planAxes; }

int DrawPlanBase(const stpPlanDrawMode& mode, int) {
  ++g_planCalls;
  const bool columns = !mode.IsGroupHidden(2), walls = !mode.IsGroupHidden(3);
  const std::uint64_t before = GraphicFunc::GetCurrentLayer();
  if (!mode.IsGroupHidden(1)) DrawAxes((mode.flags[0] & 2u) != 0);
  for (const stpPlanMember& m : g_planMembers) {
    const bool column = m.kind == 11;
    // Any kind other than 11 is handled as a wall.
    if ((column && !columns) || (!column && !walls) || m.x.size() < 3 || m.x.size() != m.y.size()) continue;
    GraphicFunc::SetCurrentLayer(PlanLayer(column ? L"砼柱" : L"砼墙"));
    std::uint64_t id = 0;
    if (GraphicFunc::AddPolyCurve2d(int(m.x.size()), m.x.data(), m.y.data(), &id, 1) != 0) continue;
    huxXDataArray data;
    data.Add(huxXData(m.kind, huxXData::kInt));
    data.Add(huxXData(m.number, huxXData::kInt));
    GraphicFunc::SetXDatasetAt(id, L"STPLAN", data);
  }
  // DrawAxes and the loop both switch the current layer, so the caller's layer is put back.
  if (before != 0) GraphicFunc::SetCurrentLayer(before);
  return 0;
}

int PlanBaseCalls() { return g_planCalls; }
