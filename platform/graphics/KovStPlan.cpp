#include "graphics/KovStPlan.h"

#include <cstdint>
#include <utility>

#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "graphics/huxXData.h"

namespace {
int g_planCalls = 0;
std::vector<stpPlanMember> g_planMembers;

int FirstEntry(int group) { return group <= 1 ? 0 : (group == 2 ? 1 : 2); }
int EntryCount(int group) { return group == 3 ? 3 : 1; }

// Layer of the plan by name, made (white, thin) when the drawing lacks it.
std::uint64_t PlanLayer(const wchar_t* name) {
  std::uint64_t id = 0;
  if (GraphicFunc::GetLayerIDByName(name, &id) == 0 && id != 0) return id;
  huxLayer layer;
  layer.SetName(name);
  layer.SetColor(huxColor(255, 255, 255));
  GraphicFunc::SetLayer(layer, 1, &id);
  return id;
}
}  // namespace

void stpPlanDrawMode::SetToPredefinedMode(int m) {
  mode = m;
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
  return (flags[FirstEntry(group)] & 0x8000u) != 0;
}

void SetPlanMembers(std::vector<stpPlanMember> members) { g_planMembers = std::move(members); }

const std::vector<stpPlanMember>& GetPlanMembers() { return g_planMembers; }

int DrawPlanBase(const stpPlanDrawMode& mode, int) {
  ++g_planCalls;
  const bool columns = !mode.IsGroupHidden(2), walls = !mode.IsGroupHidden(3);
  const std::uint64_t before = GraphicFunc::GetCurrentLayer();
  for (const stpPlanMember& m : g_planMembers) {
    const bool column = m.kind == 11;
    if ((column && !columns) || (!column && !walls) || m.x.size() < 3 || m.x.size() != m.y.size()) continue;
    GraphicFunc::SetCurrentLayer(PlanLayer(column ? L"砼柱" : L"砼墙"));
    std::uint64_t id = 0;
    if (GraphicFunc::AddPolyCurve2d(int(m.x.size()), m.x.data(), m.y.data(), &id, 1) != 0) continue;
    huxXDataArray data;
    data.Add(huxXData(m.kind, huxXData::kInt));
    data.Add(huxXData(m.number, huxXData::kInt));
    GraphicFunc::SetXDatasetAt(id, L"STPLAN", data);
  }
  if (before != 0) GraphicFunc::SetCurrentLayer(before);
  return 0;
}

int PlanBaseCalls() { return g_planCalls; }
