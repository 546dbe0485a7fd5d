// The automatic strip-footing layout: the sized definitions and placements handed to the
// placement operation.
#include <algorithm>
#include <memory>
#include <vector>

#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/V_ClsData_Def_TJ.h"
#include "ops/clsAppLine.h"
#include "precalc/CalcModel.h"
#include "precalc/CalcWorkPath.h"
#include "precalc/FoundationParams.h"
#include "precalc/StripFootingCheck.h"
#include "ops/StripFootingDesign.h"

namespace {

std::unique_ptr<V_ClsData_Def_TJ> DefinitionOf(const CalStripDef& d) {
  auto def = std::make_unique<V_ClsData_Def_TJ>();
  def->kind = d.kind - 1;
  def->b = d.b;
  def->h = d.h;
  def->area = d.area;
  def->length = d.length;
  def->b1 = d.b1;
  def->h1 = d.h1;
  def->WLb = d.WLb;
  def->WLh = d.WLh;
  def->ec = d.ec;
  def->zj = d.zj;
  def->BTop4 = d.BTop4;
  def->tana01 = d.tana01;
  def->gj = d.gj;
  def->zj_l = d.zj_l;
  def->gj_l = d.gj_l;
  def->HAll = d.HAll;
  def->BTop6 = d.BTop6;
  def->HEndL = d.HEndL;
  def->HEndR = d.HEndR;
  def->bw1 = 10 * (d.widthCode % 100);
  def->wSpace = 10 * (d.widthCode / 100 % 1000);
  def->bw2 = 10 * (d.widthCode / 100000);
  return def;
}

}  // namespace

int SizeStripFootings(int mode, int, int, int gridCount, const long* grids, clsAppTJ& operation) {
  StripDesignResults& out = GetStripDesignResults();
  out.Clear();
  const StripDesignHandOver& layout = GetStripDesignHandOver();
  SetWorkPathBuffer();
  ClassCalData data;
  zorDAODatabase db;
  if (gridCount > 0 && grids != nullptr && data.LoadCalModel(db)) {
    data.AllocCalStrips(gridCount + g_nCalGridLines + 100, gridCount + 100);
    {
      zorDAORecordset rs(&db);
      data.ReadCalDefTJ(rs);
      data.ReadCalAppTJ(rs);
    }
    data.ResolveCalStrips();
    std::vector<int> numbers;
    for (int i = 0; i < gridCount; ++i) numbers.push_back(static_cast<int>(grids[i]));
    {
      ClsCal_TJ_JXW_GuiFan sizing;
      sizing.Size(mode, numbers, layout.reference, layout.bottomElevation);
      out.definitionsBefore = sizing.m_defsBefore;
      for (const CalStripDef& d : sizing.m_defs) out.definitions.push_back(DefinitionOf(d));
      out.placementsBefore = g_nCalStrips;
      out.placements.resize(static_cast<std::size_t>(g_nCalStrips));
      for (const ClsCal_TJ_JXW_GuiFan::SizedPlacement& p : sizing.m_placed) {
        StripResultPlacement r;
        r.startNode = p.nbg;
        r.endNode = p.ned;
        r.gridLine = p.grid;
        r.definitionNo = p.def;
        r.ec = p.EC;
        // The strip's own eccentricity holds the wall's; the stored one is taken from the wall.
        for (int w = 0; w < g_nCalWalls && p.def > 0; ++w)
          if (g_CalWalls[static_cast<std::size_t>(w)].ngrid == p.grid + 1) {
            r.ec += g_CalWalls[static_cast<std::size_t>(w)].ec;
            break;
          }
        r.bottomElevation = layout.bottomElevation;
        r.reference = layout.reference;
        out.placements.push_back(r);
      }
    }
    data.FreeCalStrips();
  }
  data.ReleaseCalModel(db);
  return operation.ReadDesignedStripFootings();
}
