/*
 * Hands out the detail model's members, slabs, plates and design results by list index through one
 * shared builder object. OpenJcDataBase replaces the model, reads the archives and copies four
 * reinforcement sets into two global tables; the queries then look up the current model at each
 * call and join it with those tables. Callers therefore open first, query next and close last.
 * Most queries answer 1 on success and 0 for an index or link that leads nowhere. Cantilever
 * queries also need CollectCantilevers beforehand, because they index the position list it builds.
 */
#include "builders/JCDataInterface.h"

#include <algorithm>
#include <array>
#include <vector>

#include "builders/CurrentDetailModel.h"
#include "fea/JCFeaPlate.h"
#include "fea/JCFeaPoint.h"
#include "geometry/JCElemOnGrid.h"
#include "geometry/JCGridSlab.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivRoom.h"
#include "framework/CommandFunc.h"
#include "geometry/RaftGridLoops.h"
#include "hostapi/VezaHost.h"
#include "members/JCColumn.h"
#include "members/JCColumnPierDef.h"
#include "members/JCColumnSlab.h"
#include "members/JCDais.h"
#include "members/JCDaisDef.h"
#include "members/JCDiliang.h"
#include "members/JCDiliangDef.h"
#include "members/JCDiliangMacro.h"
#include "members/JCDiliangSlab.h"
#include "members/JCDuji.h"
#include "members/JCDujiDef.h"
#include "members/JCDujiLiang.h"
#include "members/JCLaliang.h"
#include "members/JCLaliangDef.h"
#include "members/JCPile.h"
#include "members/JCPileDef.h"
#include "members/JCRaft.h"
#include "members/JCRaftHjd.h"
#include "members/JCRaftJiaYe.h"
#include "members/JCRoomSlab.h"
#include "members/JCShearWall.h"
#include "members/JCTiaoji.h"
#include "members/JCTiaojiDef.h"
#include "members/JCWallSlab.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "walk/JCModelRoots.h"
#include "model/SharedHelpers.h"
#include "results/JCDaisSect.h"
#include "results/JCDiliangSect.h"
#include "results/JCDujiSect.h"
#include "results/JCLaliangSect.h"
#include "results/JCSlabSect.h"
#include "results/JCTiaojiSect.h"
#include "readers/DetailArchives.h"
#include "readers/JCBaseReader.h"
#include "readers/JCSqlDB.h"

using current_detail::At;
using current_detail::Base;
using current_detail::CountOf;

namespace {

// The single instance GetJcBuilder hands out and ReleaseJcBuilder deletes. It owns no model data,
// so its lifetime is independent of the detail model's.
JCDataInterface* g_pJcBuilder = nullptr;
// Governing areas of the four sets (top x, bottom x, top y, bottom y) per plate of the two lists.
std::array<std::vector<double>, 4> g_aPlateRebar, g_aFsbPlateRebar;

// Empties the eight vectors. PlateOf tests the vector size before reading, so plates asked for
// afterwards answer 0.0 areas instead of reading past the end.
void FreeRebar() {
  for (auto& v : g_aPlateRebar) v.clear();
  for (auto& v : g_aFsbPlateRebar) v.clear();
}

// Shared by PlateOf and GetSlabPlateCount, so that the plates counted are the plates PlateOf
// answers.
bool Skipped(const JCFeaPlate& p) { return p.m_nColumnPier >= 1 || p.m_nOwnerID > 9999; }

// Common body of GetPlate and GetPlate2; each passes a list together with the table filled from
// that same list, since index i must mean the same plate in both. x, y and reinforcement may each
// be null, so a first call with null arrays gives n and a second one fills buffers of that size.
// reinforcement takes four values.
int PlateOf(const JCFeaPlateArray JCBaseModel::*list, const std::array<std::vector<double>, 4>& rebar, int i, int& n,
            double* x, double* y, double* reinforcement) {
  JCBaseModel* m = Base();
  if (!m || i < 0 || i >= (m->*list).GetSize()) return 0;
  const JCFeaPlate* p = (m->*list)[i];
  // Skipped plates keep their index but answer 0, and n is not written. A caller walking the list
  // has to test the result and go on, not stop at the first 0.
  if (!p || Skipped(*p)) return 0;
  n = static_cast<int>(p->m_aPoints.GetSize());
  for (int k = 0; k < n; ++k) {
    // A missing node still takes its place as (0, 0), which keeps n equal to the number of
    // coordinates written.
    const JCFeaPoint* node = p->m_aPoints[k];
    if (x) x[k] = node ? node->m_pt.x : 0.0;
    if (y) y[k] = node ? node->m_pt.y : 0.0;
  }
  for (int s = 0; s < 4 && reinforcement; ++s)
    reinforcement[s] = static_cast<size_t>(i) < rebar[s].size() ? rebar[s][static_cast<size_t>(i)] : 0.0;
  return 1;
}


// Positions of the cantilever chains (slot 9), kept until the next collection or ReleaseJcBuilder.
std::vector<int> g_aCantilever;

// Stirrup areas per 100 mm of the foundation-beam stirrup spacing "dilianggj_space".
float Per100(const JCBaseModel& m) {
  // Without calculation parameters the spacing is taken as 200, giving a factor of 0.5: a stored
  // stirrup area of 160 is then handed out as 80. With a spacing of 100 the factor is 1 and areas
  // pass unchanged.
  const float s = m.m_pCalPara ? m.m_pCalPara->m_nFBeamSteelSpace : 200.0f;
  return 100.0f / s;
}

// Runs a query that follows indexes stored inside the model; a reference the model lacks answers 0.
template <class Fn>
int Guarded(Fn&& f) {
  // Any exception becomes the ordinary failure answer 0 and does not reach the caller. Output
  // written before the throw is not undone.
  try {
    return f();
  } catch (...) {
    return 0;
  }
}

// Raft id of a slab record: the sub-region, else the main raft.
int SlabRaft(int main, int sub) { return sub == -1 ? main : sub; }

// Flattens pairs in order, so pair k lands in to[2k] and to[2k + 1]; the target needs room for
// twice the number of pairs.
void CopyPairs(const float (*from)[2], int pairs, float* to) {
  for (int k = 0; k < pairs; ++k) {
    to[2 * k] = from[k][0];
    to[2 * k + 1] = from[k][1];
  }
}

// Either coordinate array may be null. The offset lets a second ring follow the first in the same
// buffers, as GetPileCapDefShape needs.
void CopyPoints(const gePoint2dArray& pts, double* x, double* y, int offset = 0) {
  for (int k = 0; k < pts.GetCount(); ++k) {
    if (x) x[offset + k] = pts.GetAt(k).x;
    if (y) y[offset + k] = pts.GetAt(k).y;
  }
}

// The slab of a grid line by what stands on it: 3 a foundation beam's, 1 a wall's, 2 the line's own.
struct GridSlabRef {
  // Stays 0 until FindGridSlab picks a case. FindGridSlab sets it before it has found the slab
  // record, so it means something to callers only after a true result.
  int kind = 0;
  int raft = -1;
  double thick = 0.0;
  const JCSlabSect* x = nullptr;  // kind 2: x section; kinds 1 and 3: their one section
  const JCSlabSect* y = nullptr;  // kind 2 only
  const float (*crack)[2] = nullptr;
  int pairs = 0;
};

// Resolves a grid line to one slab record, testing the beam first, then the wall, then the line's
// own slab. The section and crack pointers in r point into the model's records, so they must not
// be kept beyond the model's lifetime.
bool FindGridSlab(int i, GridSlabRef& r) {
  JCBaseModel* m = Base();
  JCZivLine* line = At(&JCBaseModel::m_ZivLineArray, i);
  if (!m || !line) return false;
  const JCElemOnGrid* on = line->GetElemOnGrid();
  if (on && on->m_nDiliang >= 0) {
    r.kind = 3;
    const JCDiliang* b = At(&JCBaseModel::m_DiliangArray, on->m_nDiliang);
    const JCDiliangSlab* s = b ? At(&JCBaseModel::m_DiliangSlabArray, b->m_nSlabIndex) : nullptr;
    // A beam without a slab record ends the search here. The line does not fall back to a wall's
    // slab or to its own, so the case is decided by the member alone.
    if (!s) return false;
    r.raft = SlabRaft(s->m_nRaft1, s->m_nRaft2);
    r.thick = s->m_dThick;
    r.x = s->m_pSlabSect;
    r.crack = s->m_fCrackM;
    r.pairs = 2;
    return true;
  }
  // Reached only when no beam is linked, so a line that carries both a beam and a wall is answered
  // as the beam's.
  if (on && on->m_nShearWall >= 0) {
    r.kind = 1;
    const JCShearWall* w = At(&JCBaseModel::m_ShearWallArray, on->m_nShearWall);
    const JCWallSlab* s = w ? At(&JCBaseModel::m_WallSlabArray, w->GetWallSlabID()) : nullptr;
    if (!s) return false;
    r.raft = SlabRaft(s->m_nMainRaft, s->m_nSubRaft);
    r.thick = s->m_dThick;
    r.x = &s->m_Sect;
    // The wall slab holds a single pair; taking its address gives the same pointer-to-pair type as
    // the arrays of the other two cases, and the pair count of 1 keeps CopyPairs inside it.
    r.crack = &s->m_fCrackM;
    r.pairs = 1;
    return true;
  }
  // Covers lines without an element record as well as records whose beam and wall indexes are both
  // negative.
  r.kind = 2;
  const JCGridSlab* s = At(&JCBaseModel::m_GridSlabArray, line->GetGridSlab());
  if (!s) return false;
  r.raft = SlabRaft(s->m_nValue1, s->m_nValue2);
  r.thick = s->m_dValue;
  r.x = &s->m_Sect1;
  r.y = &s->m_Sect2;
  r.crack = s->m_fCrackM;
  r.pairs = 4;
  return true;
}

// Section position of a station among ascending stations: the last station not beyond it (within
// 1e-6), the first for a value before them all.
int FindIndexInAscendArray(const double* stations, int count, double value) {
  // Starting at 0 gives the first station for values before them all, and a value past the end
  // gives the last. With stations 0, 1000, 2000 the value 1500 gives 1, and 1999.9999999 gives 2
  // thanks to the tolerance.
  int found = 0;
  for (int k = 0; k < count; ++k)
    if (stations[k] <= value + 1e-6) found = k;
  return found;
}

// The cantilever chain at position k of the collected list, its first beam and that beam's grid line.
struct Cantilever {
  JCDiliangMacro* chain = nullptr;
  JCDiliang* beam = nullptr;
  JCZivLine* line = nullptr;
  int end = -1;  // 0 free start, 1 free end, -1 neither
};

// Turns a position in the collected list into chain, first beam and grid line, checking each link.
// It fails for an empty chain, for a line with fewer than two points and for a chain with no
// recognised free end, so after true all three pointers are set and end is 0 or 1.
bool FindCantilever(int k, Cantilever& c) {
  if (k < 0 || k >= static_cast<int>(g_aCantilever.size())) return false;
  c.chain = At(&JCBaseModel::m_DiliangMacroArray, g_aCantilever[static_cast<size_t>(k)]);
  if (!c.chain || c.chain->m_arrDiliang.GetSize() == 0) return false;
  c.beam = At(&JCBaseModel::m_DiliangArray, c.chain->m_arrDiliang[0]);
  c.line = c.beam ? At(&JCBaseModel::m_ZivLineArray, c.beam->m_nZivLine) : nullptr;
  if (!c.line || c.line->GetPosArray().GetCount() < 2) return false;
  // The free end is the side where the chain's ratio reaches the limit while the other side stops
  // short of it. Ratios 0 and 0.4 give a free start, 0.6 and 1 a free end; 0 and 1 fit neither
  // test and make the search fail. The comparisons with 0 and 1 are exact.
  const double dL = c.chain->m_dStartRatio, dR = c.chain->m_dEndRatio;
  if (dL == 0.0 && dR < 1.0) c.end = 0;
  else if (dL > 0.0 && dR == 1.0) c.end = 1;
  return c.end >= 0;
}

// Pile-cap style check and its section for the style slots.
JCDaisSect* CapOfStyle(int i, int style) {
  // Null for a cap of another style, so GetPileCapSteel1 to GetPileCapSteel6 answer 0 for caps
  // that are not theirs. GetPileCapStyle tells the caller which one applies.
  JCDais* c = At(&JCBaseModel::m_DaisArray, i);
  return c && c->m_nStyle == style ? &c->Sect() : nullptr;
}

}  // namespace

double JCDataInterface::GetColumnHeight(int i) {
  JCColumn* c = At(&JCBaseModel::m_ColumnArray, i);
  return c ? c->GetHgh() : 0.0;
}

double JCDataInterface::GetWallHeight(int i) {
  JCShearWall* w = At(&JCBaseModel::m_ShearWallArray, i);
  return w ? w->GetHgh() : 0.0;
}

int JCDataInterface::GetColumnPierDefCount() { return CountOf(&JCBaseModel::m_ColumnPierDefArray); }
int JCDataInterface::GetFBeamDefCount() { return CountOf(&JCBaseModel::m_DiliangDefArray); }
int JCDataInterface::GetFBeamCount() { return CountOf(&JCBaseModel::m_DiliangArray); }
int JCDataInterface::GetTieBeamDefCount() { return CountOf(&JCBaseModel::m_LaliangDefArray); }
int JCDataInterface::GetTieBeamCount() { return CountOf(&JCBaseModel::m_LaliangArray); }
int JCDataInterface::GetRaftCount() { return CountOf(&JCBaseModel::m_RaftArray); }
// Reports a raft or a sub-region. For a sub-region the thickness becomes the total with the main
// raft, and mainIndex gives that raft's position in the list, which is a different number from its
// id.
int JCDataInterface::GetRaft(int i, double& thickness, int& mainRaftId, int& mainIndex, double& botElevat,
                             double& mainAngle, int& ceng) {
  JCRaft* r = At(&JCBaseModel::m_RaftArray, i);
  if (!r) return 0;
  thickness = r->m_dThick;
  mainRaftId = r->m_nParentID;
  // Remains -1 for a main raft and also when no raft carries the parent id; in the second case
  // mainRaftId still holds the id that was looked for.
  mainIndex = -1;
  if (mainRaftId != -1) {
    JCBaseModel* m = Base();
    for (INT_PTR k = 0; k < m->m_RaftArray.GetSize(); ++k) {
      const JCRaft* main = m->m_RaftArray[k];
      // Raft ids are matched by value, as they need not equal list positions. The first match ends
      // the search.
      if (!main || main->m_nRaftID != mainRaftId) continue;
      mainIndex = static_cast<int>(k);
      // The main raft's thickness is added only to a region that has one of its own: 300 on a main
      // raft of 600 gives 900, while a region stored with 0 stays 0.
      if (thickness > 1e-6) thickness += main->m_dThick;
      break;
    }
  }
  botElevat = r->m_dBotElev;
  mainAngle = r->m_dMainAngle;
  ceng = r->m_nCeng;
  return 1;
}

int JCDataInterface::GetRaftEdge(int i, double& bh, int& outB, int& botH) {
  JCRaft* r = At(&JCBaseModel::m_RaftArray, i);
  if (!r) return 0;
  bh = r->m_dSlope;
  outB = r->m_nOutB;
  botH = r->m_nBotH;
  return 1;
}

int JCDataInterface::GetPostCastStripCount() { return CountOf(&JCBaseModel::m_RaftHjdArray); }
int JCDataInterface::GetRaftExtensionCount() { return CountOf(&JCBaseModel::m_RaftJiaYeArray); }
int JCDataInterface::GetPileCapDefCount() { return CountOf(&JCBaseModel::m_DaisDefArray); }
int JCDataInterface::GetPileCapCount() { return CountOf(&JCBaseModel::m_DaisArray); }
int JCDataInterface::GetPileDefCount() { return CountOf(&JCBaseModel::m_PileDefArray); }
int JCDataInterface::GetPileCount() { return CountOf(&JCBaseModel::m_PileArray); }
int JCDataInterface::GetFootingDefCount() { return CountOf(&JCBaseModel::m_DujiDefArray); }
int JCDataInterface::GetFootingCount() { return CountOf(&JCBaseModel::m_DujiArray); }
int JCDataInterface::GetStripDefCount() { return CountOf(&JCBaseModel::m_TiaojiDefArray); }
int JCDataInterface::GetStripCount() { return CountOf(&JCBaseModel::m_TiaojiArray); }
int JCDataInterface::GetRoomCount() { return CountOf(&JCBaseModel::m_ZivRoomArray); }
int JCDataInterface::GetPlateCount() { return CountOf(&JCBaseModel::m_DetailFeaPlateArray); }

// Counts only the plates GetPlate answers. It is no upper bound for the index: with ten plates of
// which three are skipped it gives 7, yet the indexes still run from 0 to 9, which is the range of
// GetPlateCount.
int JCDataInterface::GetSlabPlateCount() {
  JCBaseModel* m = Base();
  if (!m) return 0;
  int n = 0;
  for (INT_PTR i = 0; i < m->m_DetailFeaPlateArray.GetSize(); ++i) {
    const JCFeaPlate* p = m->m_DetailFeaPlateArray[i];
    n += p && !Skipped(*p) ? 1 : 0;
  }
  return n;
}

// Needs OpenJcDataBase for the areas: they come from the copied table, not from the plate record.
int JCDataInterface::GetPlate(int i, int& n, double* x, double* y, double* reinforcement) {
  return PlateOf(&JCBaseModel::m_DetailFeaPlateArray, g_aPlateRebar, i, n, x, y, reinforcement);
}

// Same answer for the second plate list; its indexes are unrelated to those of GetPlate.
int JCDataInterface::GetPlate2(int i, int& n, double* x, double* y, double* reinforcement) {
  return PlateOf(&JCBaseModel::m_DetailFsbFeaPlateArray, g_aFsbPlateRebar, i, n, x, y, reinforcement);
}

// As in the other plain record queries, a bad index returns 0 and leaves every output as the
// caller had it.
int JCDataInterface::GetColumnPierDef(int i, int& x, int& y, int& h, int& h1, int& kind) {
  const JCColumnPierDef* d = At(&JCBaseModel::m_ColumnPierDefArray, i);
  if (!d) return 0;
  x = d->m_nB;
  y = d->m_nH;
  h = d->m_nHeight;
  h1 = d->m_nValue4;
  kind = d->m_nLower;
  return 1;
}

int JCDataInterface::GetFBeamDef(int i, double& b, double& h, double& bb, double& h1, double& h2, double& ec) {
  const JCDiliangDef* d = At(&JCBaseModel::m_DiliangDefArray, i);
  if (!d) return 0;
  b = d->b;
  h = d->h;
  bb = d->bb;
  h1 = d->h1;
  h2 = d->h2;
  ec = d->ec;
  return 1;
}

// The value returned as kind is the beam's definition index, not a shape code.
int JCDataInterface::GetFBeam(int i, int& nbg, int& ned, int& ngrid, int& ec, int& kind, double& botElevat) {
  const JCDiliang* b = At(&JCBaseModel::m_DiliangArray, i);
  if (!b) return 0;
  nbg = b->m_nBgNode;
  ned = b->m_nEdNode;
  ngrid = b->m_nZivLine;
  ec = b->m_nEc;
  kind = b->m_nDefIndex;
  botElevat = b->m_dBotElevat;
  return 1;
}

// Records the list positions of the chains whose m_nXT is not 0 and returns how many there are.
// The k of GetCantileverEnd and GetCantileverSections counts within this list, so collect again
// after another model has been opened.
int JCDataInterface::CollectCantilevers() {
  JCBaseModel* m = Base();
  if (!m || m->m_DiliangMacroArray.GetSize() == 0) return 0;
  // Without clearing, a second call would append the same chains again and shift the meaning of k.
  g_aCantilever.clear();
  for (INT_PTR k = 0; k < m->m_DiliangMacroArray.GetSize(); ++k) {
    const JCDiliangMacro* chain = m->m_DiliangMacroArray[k];
    if (chain && chain->m_nXT != 0) g_aCantilever.push_back(static_cast<int>(k));
  }
  return static_cast<int>(g_aCantilever.size());
}

// Gives the point of the free end, which lies off the grid line, by extending the line through its
// first two points. Section and level data come from the first beam of the chain.
bool JCDataInterface::GetCantileverEnd(int k, int& node, double& x, double& y, int& ec, int& kind, double& botElevat,
                                       int& end) {
  Cantilever c;
  if (!FindCantilever(k, c)) return false;
  const gePoint2d p0 = c.line->GetPosArray().GetAt(0), p1 = c.line->GetPosArray().GetAt(1);
  const double length = p0.DistanceTo(p1);
  // Guards the divisions by length that follow; two coinciding points leave no direction to
  // extend.
  if (length <= 0.0) return false;
  // The free end lies beyond the grid line's start by fl_njl, or beyond its end by fl_njr.
  const double t = c.end == 0 ? -c.beam->m_dExtL / length : 1.0 + c.beam->m_dExtR / length;
  node = c.end == 0 ? c.chain->m_nStartNode : c.chain->m_nEndNode;
  // t runs from 0 at the line's start to 1 at its end, and values outside that range extend it. On
  // a line of 4000 an end extension of 1000 gives t = 1.25, so x from 0 to 4000 becomes 5000; a
  // start extension of 500 gives t = -0.125 and x = -500.
  x = p0.x + t * (p1.x - p0.x);
  y = p0.y + t * (p1.y - p0.y);
  ec = c.beam->m_nEc;
  kind = c.beam->m_nDefIndex;
  botElevat = c.beam->m_dBotElevat;
  end = c.end;
  return true;
}

// Resamples the first beam's section results at the eighth points of the chain's own length. Each
// non-null output needs JCDiliang::kStations entries. Stirrup areas leave as stored, without the
// per-100 factor GetFBeamSections applies.
bool JCDataInterface::GetCantileverSections(int k, float* top, float* bottom, float* stirrups, float* torsion,
                                            float* torsionStirrup) {
  Cantilever c;
  if (!FindCantilever(k, c)) return false;
  return Guarded([&] {
    const double beamLength = c.line->GetPosArray().GetAt(0).DistanceTo(c.line->GetPosArray().GetAt(1));
    // Computed by the chain itself and possibly different from the beam's length, which is why
    // stations have to be matched by distance and not by number.
    const double chainLength = c.chain->GetDLMacroLen();
    double stations[JCDiliang::kStations];
    for (int j = 0; j < JCDiliang::kStations; ++j) stations[j] = beamLength * j / 8.0;
    for (int j = 0; j < JCDiliang::kStations; ++j) {
      // With a beam of 8000 and a chain of 4000 the stations stand every 1000; j = 3 asks for 1500
      // and picks station 1. A chain longer than the beam ends on the last station.
      int index = FindIndexInAscendArray(stations, JCDiliang::kStations, chainLength * j / 8.0);
      // For a free end the distance is counted back from the line's end, so station 1 becomes 7.
      // Output 0 thus belongs to the free side in both cases.
      if (c.end == 1) index = 8 - index;
      const JCDiliangSect* s = c.beam->m_pSect[index];
      // A station without a section leaves its output entries untouched, so the caller should
      // preset the arrays.
      if (!s) continue;
      if (top) top[j] = s->GetAsu();
      if (bottom) bottom[j] = s->GetAsd();
      if (stirrups) stirrups[j] = s->GetAsv();
      if (torsion) torsion[j] = s->GetAst();
      if (torsionStirrup) torsionStirrup[j] = s->GetAst1();
    }
    return 1;
  }) == 1;
}

int JCDataInterface::GetTieBeamDef(int i, int& b, int& h) {
  const JCLaliangDef* d = At(&JCBaseModel::m_LaliangDefArray, i);
  if (!d) return 0;
  b = d->B;
  h = d->h;
  return 1;
}

int JCDataInterface::GetTieBeam(int i, int& nbg, int& ned, int& ec, int& kind, double& botElevat, int& ngrid) {
  const JCLaliang* b = At(&JCBaseModel::m_LaliangArray, i);
  if (!b) return 0;
  nbg = b->m_nBgNode;
  ned = b->m_nEdNode;
  ec = b->m_nEc;
  kind = b->m_nDefIndex;
  botElevat = b->m_dBotElevat;
  ngrid = b->m_nZivLine;
  return 1;
}

// Writes one x and one y per polygon vertex; calling with null arrays first gives the n to
// allocate.
int JCDataInterface::GetRaftOutline(int i, int& n, double* x, double* y) {
  JCRaft* r = At(&JCBaseModel::m_RaftArray, i);
  if (!r) return 0;
  n = r->GetPoly().GetCount();
  CopyPoints(r->GetPoly().Vertices(), x, y);
  return 1;
}

// The loop building follows links through the model and may throw, so it runs under Guarded and a
// broken reference answers 0.
int JCDataInterface::GetRaftGridLines(int i, std::vector<int>& outlines, std::vector<int>& lines) {
  JCRaft* r = At(&JCBaseModel::m_RaftArray, i);
  if (!r) return 0;
  return Guarded([&] {
    GetRaftGridLoops(GetDetailModel(), r, outlines, lines);
    return 1;
  });
}

int JCDataInterface::GetPostCastStrip(int i, int& n, double* x, double* y, double& ww, int& raft) {
  const JCRaftHjd* h = At(&JCBaseModel::m_RaftHjdArray, i);
  if (!h) return 0;
  n = h->m_aPoints.GetCount();
  CopyPoints(h->m_aPoints, x, y);
  ww = h->m_nWidth;
  raft = h->m_nRaft;
  return 1;
}

int JCDataInterface::GetRaftExtension(int i, double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
                                      double& b, double& h, int& dir, double& offset) {
  const JCRaftJiaYe* j = At(&JCBaseModel::m_RaftJiaYeArray, i);
  if (!j) return 0;
  x1 = j->m_ptStart.x;
  y1 = j->m_ptStart.y;
  z1 = j->m_ptStart.z;
  x2 = j->m_ptEnd.x;
  y2 = j->m_ptEnd.y;
  z2 = j->m_ptEnd.z;
  b = j->m_dB;
  h = j->m_dH;
  dir = j->m_nDir;
  offset = j->m_dOffsetL;
  return 1;
}

// Answers -1 for a missing definition, which keeps it apart from a stored shape of 0.
int JCDataInterface::GetPileCapDefNs(int i) {
  const JCDaisDef* d = At(&JCBaseModel::m_DaisDefArray, i);
  return d ? d->m_nShape : -1;
}

int JCDataInterface::GetPileCapDef(int i, int& means, int& npile, int& nstep, double& hStep1, double& hStep2,
                                   double& dStep1, double& dStep2, int& ecx, int& ecy) {
  const JCDaisDef* d = At(&JCBaseModel::m_DaisDefArray, i);
  if (!d) return 0;
  means = d->m_nMeans;
  npile = d->m_nPile;
  nstep = d->m_nStep;
  hStep1 = d->m_nH1;
  hStep2 = d->m_nH2;
  dStep1 = d->m_dCircle1;
  dStep2 = d->m_dCircle2;
  ecx = d->m_nEcx;
  ecy = d->m_nEcy;
  return 1;
}

// Adds the two outline polygons to the values of GetPileCapDef. Both share the x and y buffers,
// which need count1 + count2 entries.
int JCDataInterface::GetPileCapDefShape(int i, int& means, int& npile, int& nstep, double& hStep1, double& hStep2,
                                        int& count1, int& count2, double* x, double* y, int& ecx, int& ecy) {
  const JCDaisDef* d = At(&JCBaseModel::m_DaisDefArray, i);
  // GetPileCapDef requires the two circle outputs; this query does not return them and drops the
  // values.
  double circle1 = 0.0, circle2 = 0.0;
  if (!d || !GetPileCapDef(i, means, npile, nstep, hStep1, hStep2, circle1, circle2, ecx, ecy)) return 0;
  count1 = d->m_Poly1.GetCount();
  count2 = d->m_Poly2.GetCount();
  CopyPoints(d->m_Poly1.Vertices(), x, y);
  // The second ring starts right after the first: with four vertices each, entries 0 to 3 hold the
  // first and 4 to 7 the second.
  CopyPoints(d->m_Poly2.Vertices(), x, y, count1);
  return 1;
}

int JCDataInterface::GetPileCap(int i, int& kind, int& nj, double& ex, double& ey, double& ang, double& pileLen,
                                double& elev, int& outside, int& fea) {
  const JCDais* c = At(&JCBaseModel::m_DaisArray, i);
  if (!c) return 0;
  kind = c->m_nDef;
  nj = c->m_nZivNode;
  ex = c->m_dEx;
  ey = c->m_dEy;
  ang = c->m_dAngle;
  pileLen = c->m_dPileLen;
  elev = c->m_dBotElev;
  fea = c->m_nFea;
  // Set to 1 only when the cap has a non-zero m_nFea and no group reference, that is -1; every
  // other combination gives 0.
  outside = c->m_nFea != 0 && c->m_nGroupRef == -1 ? 1 : 0;
  return 1;
}

int JCDataInterface::GetPileDef(int i, double& b, double& h, int& means, double& w) {
  const JCPileDef* d = At(&JCBaseModel::m_PileDefArray, i);
  if (!d) return 0;
  b = d->m_nB;
  h = d->m_nH;
  means = d->m_nMeans;
  w = d->m_nW;
  return 1;
}

int JCDataInterface::GetPile(int i, int& kind, double& x, double& y, int& raftCt, double& ang, double& len) {
  JCPile* p = At(&JCBaseModel::m_PileArray, i);
  if (!p) return 0;
  kind = p->m_nDef;
  x = p->GetCenter().x;
  y = p->GetCenter().y;
  raftCt = p->m_nOwnerID;
  ang = p->m_dAngle;
  len = p->m_dLength;
  return 1;
}

// Returns the footing type with its steps. n is the stored step count and can be larger than the
// number of entries written to s, b and h, so a caller must not read those arrays up to n without
// applying the same limit of JCDujiDef::kMaxSteps.
int JCDataInterface::GetFootingDef(int i, int& kind, int& n, int& ak, int& ecx, int& ecy, double* s, double* b,
                                   double* h, int& beamB1, int& beamB2, int& beamH1, int& beamH2, int& dis1, int& dis2,
                                   int& beamBearing) {
  const JCDujiDef* d = At(&JCBaseModel::m_DujiDefArray, i);
  if (!d) return 0;
  kind = d->m_nKind;
  n = d->m_nSteps;
  ak = d->ak;
  ecx = d->ecx;
  ecy = d->ecy;
  // The definition keeps five steps; a larger stored count hands out those five.
  const int steps = std::clamp(n, 0, JCDujiDef::kMaxSteps);
  for (int k = 0; k < steps; ++k) {
    if (s) s[k] = d->s[k];
    if (b) b[k] = d->b[k];
    if (h) h[k] = d->h[k];
  }
  // Only kinds 8 and 9 carry beam data. For other kinds the seven beam outputs keep the caller's
  // values, so test kind before using them.
  if (kind == 8 || kind == 9) {
    beamB1 = d->lBeamB1;
    beamB2 = d->lBeamB2;
    beamH1 = d->lBeamH1;
    beamH2 = d->lBeamH2;
    dis1 = d->lDis1;
    dis2 = d->lDis2;
    beamBearing = d->lBeamBearing;
  }
  return 1;
}

// kind is the position of the definition in the footing definition list, the index to pass to
// GetFootingDef, while the kind that query returns is the type code.
int JCDataInterface::GetFooting(int i, int& nj, int& kind, double& ex, double& ey, double& ang, double& botElevat,
                                std::vector<int>& nodes) {
  const JCDuji* f = At(&JCBaseModel::m_DujiArray, i);
  if (!f) return 0;
  nj = f->m_nZivNode;
  kind = f->m_nDefIndex;
  ex = f->m_dEx;
  ey = f->m_dEy;
  ang = f->m_dAngle;
  botElevat = f->m_dBotElevat;
  nodes.clear();
  // GetNext returns the current entry and moves pos on, and pos becomes null after the last one.
  // The nodes keep the list's order, and an empty list gives an empty vector.
  for (POSITION pos = f->m_lstColumn.GetHeadPosition(); pos;) nodes.push_back(f->m_lstColumn.GetNext(pos));
  return 1;
}

int JCDataInterface::GetStripDef(int i, int& kind, double& b, double& h, double& bw1, double& bw2, double& space,
                                 double& endL, double& endR) {
  const JCTiaojiDef* d = At(&JCBaseModel::m_TiaojiDefArray, i);
  if (!d) return 0;
  kind = d->m_nKind;
  b = d->b;
  h = d->h;
  bw1 = d->bw1;
  bw2 = d->bw2;
  space = d->wSpace;
  endL = d->HEndL;
  endR = d->HEndR;
  return 1;
}

// Hands out the whole definition as one flat array. Null values asks for the count only; otherwise
// the buffer needs 26 entries.
int JCDataInterface::GetStripDefValues(int i, int& n, int* values) {
  const JCTiaojiDef* d = At(&JCBaseModel::m_TiaojiDefArray, i);
  if (!d) return 0;
  // The order is the contract with the caller, who sees positions and no names. Inserting or
  // moving an entry shifts the meaning of those after it.
  const int v[26] = {d->m_nKind, d->b,     d->h,      d->area,     d->length,  d->b1,     d->h1,   d->WLb,   d->WLh,
                     d->ec,      d->zj,    d->BTop4,  d->tana01,   d->gj,      d->zj_l,   d->gj_l, d->HAll,  d->BTop6,
                     d->HEndL,   d->HEndR, d->bw1,    d->bw2,      d->wSpace,  d->lNewFlag, d->lIsUsed, d->lArea_b};
  n = 26;
  if (values) std::copy(v, v + 26, values);
  return 1;
}

int JCDataInterface::GetStrip(int i, int& nbg, int& ned, int& ngrid, int& kind, double& ec, double& botElevat,
                              int& grid) {
  const JCTiaoji* t = At(&JCBaseModel::m_TiaojiArray, i);
  if (!t) return 0;
  nbg = t->m_nBgNode;
  ned = t->m_nEdNode;
  ngrid = t->m_nZivLine;
  kind = t->m_nDefIndex;
  // Asked of the strip for its offset from the grid line, whereas the beam queries copy a stored
  // m_nEc.
  ec = t->GetEc2ZivLine();
  botElevat = t->m_dBotElevat;
  // A second grid line is reported only when exactly one is listed. None and several both give -1,
  // so -1 does not prove that the list is empty.
  grid = t->m_lstZivLine2.GetCount() == 1 ? t->m_lstZivLine2.GetHead() : -1;
  return 1;
}

// Gives the minimum steel area per metre of width from the total thickness. It returns 0 for a
// thin sub-region, which is a regular answer and does not mean the raft is missing.
int JCDataInterface::GetRaftMinSteel(int i, double& ratio, double& area, double& thickness) {
  const JCRaft* r = At(&JCBaseModel::m_RaftArray, i);
  if (!r) return 0;
  const int parent = r->m_nParentID;
  // Regions thinner than 0.1 are left out unless m_nCeng is 2 or 3. Parents -1 and -2 pass
  // whatever their thickness.
  if (parent != -1 && parent != -2 && r->m_dThick < 0.1 && r->m_nCeng != 2 && r->m_nCeng != 3) return 0;
  double t = r->m_dThick;
  // A sub-region stands on its main raft; raft id 0 is a raft like any other.
  if (parent >= 0) {
    const JCBaseModel& m = *Base();
    for (INT_PTR k = 0; k < m.m_RaftArray.GetSize(); ++k) {
      const JCRaft* main = m.m_RaftArray[k];
      if (!main || main->m_nRaftID != parent) continue;
      // Added without the thickness test of GetRaft, so a region of 0 with m_nCeng 2 on a main
      // raft of 600 is computed with 600.
      t += main->m_dThick;
      break;
    }
  }
  const JCCalPara* p = Base()->m_pCalPara;
  // Falls back to 0.0015 without parameters. A thickness of 500 then gives 0.0015 * 1000 * 500 =
  // 750 mm²/m.
  ratio = p ? p->MINGJ4 : 0.0015;
  area = ratio * 1000.0 * t;  // mm²/m
  thickness = t;
  return 1;
}

// i is a room index; the slab is found through the room's own link. Each of x, y, xMid and yMid
// may be null and otherwise receives two values, the upper area and then the lower.
int JCDataInterface::GetRoomSlab(int i, int& nodeCount, int* nodes, int& gridCount, int* grids, int& raftId,
                                 double& thickness, double& angle, float* x, float* y, float* xMid, float* yMid) {
  const JCZivRoom* room = At(&JCBaseModel::m_ZivRoomArray, i);
  const JCRoomSlab* s = room ? At(&JCBaseModel::m_RoomSlabArray, room->m_nRoomSlab) : nullptr;
  if (!s) return 0;
  raftId = SlabRaft(s->m_nMainRaft, s->m_nSubRaft);
  thickness = s->m_dThick;
  angle = room->m_dAngle;
  float* out[4] = {x, y, xMid, yMid};
  for (int k = 0; k < 4; ++k) {
    if (!out[k]) continue;
    out[k][0] = s->m_Sect[k].GetAsu();
    out[k][1] = s->m_Sect[k].GetAsd();
  }
  // Node and line ids are filled only when both arrays are given. With either one null the two
  // counts are not written.
  if (nodes && grids) GetRoomNodeLineIds(i, nodeCount, nodes, gridCount, grids);
  return 1;
}

// Here i counts room slab records directly and not rooms, unlike in GetRoomSlab. Only the first
// two of the four sections are read.
int JCDataInterface::GetRoomSlabMoments(int i, float* x, float* y) {
  const JCRoomSlab* s = At(&JCBaseModel::m_RoomSlabArray, i);
  if (!s) return 0;
  float* out[2] = {x, y};
  for (int k = 0; k < 2; ++k) {
    if (!out[k]) continue;
    out[k][0] = s->m_Sect[k].GetM_up();
    out[k][1] = s->m_Sect[k].GetM_dn();
  }
  return 1;
}

// i is a column index and the slab comes through the column's link. x and y are the lower areas of
// the two sections; no upper area is returned.
int JCDataInterface::GetColumnSlab(int i, int& node, int& raftId, double& thickness, float& x, float& y) {
  const JCColumn* c = At(&JCBaseModel::m_ColumnArray, i);
  const JCColumnSlab* s = c ? At(&JCBaseModel::m_ColumnSlabArray, c->m_nColumnSlab) : nullptr;
  if (!s) return 0;
  node = c->GetZivNode();
  raftId = SlabRaft(s->m_nMainRaft, s->m_nSubRaft);
  thickness = s->m_dThick;
  x = s->m_Sect1.GetAsd();
  y = s->m_Sect2.GetAsd();
  return 1;
}

// i counts column slab records here, not columns.
int JCDataInterface::GetColumnSlabMoments(int i, float& x, float& y) {
  const JCColumnSlab* s = At(&JCBaseModel::m_ColumnSlabArray, i);
  if (!s) return 0;
  x = s->m_Sect1.GetM_dn();
  y = s->m_Sect2.GetM_dn();
  return 1;
}

// Answers a grid line's slab by the case FindGridSlab chose. Position 0 of each output belongs to
// the x section and position 1 to the y section.
int JCDataInterface::GetGridSlab(int i, int& kind, int& raftId, double& thickness, float* top, float* bottom) {
  // Zeroed before the search, so the arrays are defined even when the result is 0 and in the
  // places a wall or beam slab does not fill.
  if (top) top[0] = top[1] = 0.0f;
  if (bottom) bottom[0] = bottom[1] = 0.0f;
  GridSlabRef r;
  if (!FindGridSlab(i, r)) return 0;
  kind = r.kind;
  raftId = r.raft;
  thickness = r.thick;
  if (r.kind == 2) {
    if (top) top[0] = r.x->GetAsu(), top[1] = r.y->GetAsu();
    if (bottom) bottom[0] = r.x->GetAsd(), bottom[1] = r.y->GetAsd();
  } else {
    // Slabs under walls and beams have one section, reported in position 1 with 0 left in position
    // 0. A wall slab has no upper value here, so its top stays 0 altogether.
    if (top && r.kind == 3) top[1] = r.x->GetAsu();
    if (bottom) bottom[1] = r.x->GetAsd();
  }
  return 1;
}

// Mirrors GetGridSlab with moments in place of areas, including the same positions and zeroed
// gaps; keep the two in step.
int JCDataInterface::GetGridSlabMoments(int i, float* top, float* bottom) {
  if (top) top[0] = top[1] = 0.0f;
  if (bottom) bottom[0] = bottom[1] = 0.0f;
  GridSlabRef r;
  if (!FindGridSlab(i, r)) return 0;
  if (r.kind == 2) {
    if (top) top[0] = r.x->GetM_up(), top[1] = r.y->GetM_up();
    if (bottom) bottom[0] = r.x->GetM_dn(), bottom[1] = r.y->GetM_dn();
  } else {
    if (top && r.kind == 3) top[1] = r.x->GetM_up();
    if (bottom) bottom[1] = r.x->GetM_dn();
  }
  return 1;
}

// Copies the design results station by station. Every array is optional and needs
// JCDiliang::kStations entries; stations without a section leave their entries as they were.
int JCDataInterface::GetFBeamSections(int i, float* top, float* bottom, float* stirrups, float* torsion,
                                      float* torsionStirrup, float* minTop, float* minBottom) {
  const JCDiliang* b = At(&JCBaseModel::m_DiliangArray, i);
  if (!b) return 0;
  const float per100 = Per100(*Base());
  for (int k = 0; k < JCDiliang::kStations; ++k) {
    const JCDiliangSect* s = b->m_pSect[k];
    if (!s) continue;
    if (top) top[k] = s->GetAsu();
    if (bottom) bottom[k] = s->GetAsd();
    // Stirrup and torsion stirrup areas are stored for the design spacing and scaled to 100 mm
    // here. Longitudinal areas and the minimum values are not scaled.
    if (stirrups) stirrups[k] = s->GetAsv() * per100;
    if (torsion) torsion[k] = s->GetAst();
    if (torsionStirrup) torsionStirrup[k] = s->GetAst1() * per100;
    if (minTop) minTop[k] = s->RsuCal;
    if (minBottom) minBottom[k] = s->RsdCal;
  }
  return 1;
}

// Same results as GetFBeamSections, with the bottom steel split into a web part and a flange part.
int JCDataInterface::GetFBeamFlangeSections(int i, float* top, float* webBottom, float* flange, float* stirrups,
                                            float* torsion, float* torsionStirrup, float* minTop, float* minBottom) {
  const JCDiliang* b = At(&JCBaseModel::m_DiliangArray, i);
  if (!b) return 0;
  double web[JCDiliang::kStations] = {}, wings[JCDiliang::kStations] = {};
  // Runs before any output is written, so a failure in the split leaves all the caller's arrays
  // unchanged.
  if (!Guarded([&] {
        b->GetAsd_Fb_Yy(web, wings);
        return 1;
      }))
    return 0;
  // Null for the bottom array suppresses the undivided bottom area, which the loop below replaces
  // with its two parts.
  GetFBeamSections(i, top, nullptr, stirrups, torsion, torsionStirrup, minTop, minBottom);
  for (int k = 0; k < JCDiliang::kStations; ++k) {
    if (webBottom) webBottom[k] = static_cast<float>(web[k]);
    if (flange) flange[k] = static_cast<float>(wings[k]);
  }
  return 1;
}

int JCDataInterface::GetFBeamSideBars(int i, float* side, float* minSide) {
  const JCDiliang* b = At(&JCBaseModel::m_DiliangArray, i);
  if (!b) return 0;
  for (int k = 0; k < JCDiliang::kStations; ++k) {
    const JCDiliangSect* s = b->m_pSect[k];
    if (!s) continue;
    if (side) side[k] = s->GetAsh();
    if (minSide) minSide[k] = s->Rsh1;
  }
  return 1;
}

// Tie beams use the same foundation-beam spacing for the stirrup factor as foundation beams do.
int JCDataInterface::GetTieBeamSections(int i, float* top, float* bottom, float* stirrups, float* torsion,
                                        float* torsionStirrup) {
  const JCLaliang* b = At(&JCBaseModel::m_LaliangArray, i);
  if (!b) return 0;
  const float per100 = Per100(*Base());
  for (int k = 0; k < JCLaliang::kStations; ++k) {
    const JCLaliangSect* s = b->m_pSect[k];
    if (!s) continue;
    if (top) top[k] = s->GetAsu();
    if (bottom) bottom[k] = s->GetAsd();
    if (stirrups) stirrups[k] = s->GetAsv() * per100;
    if (torsion) torsion[k] = s->GetAst();
    if (torsionStirrup) torsionStirrup[k] = s->GetAst1() * per100;
  }
  return 1;
}

// Returns the four stored areas for any cap style, so values needs four entries. The signs of the
// third and fourth tell which of them are stirrup areas.
int JCDataInterface::GetPileCapSteel(int i, float* values) {
  JCDais* c = At(&JCBaseModel::m_DaisArray, i);
  if (!c || !values) return 0;
  const JCDaisSect& s = c->Sect();
  values[0] = s.GetAsx();
  values[1] = s.GetAsy();
  values[2] = s.GetAsx_top();
  values[3] = s.GetAsy_top();
  // A negative third (or fourth) value marks stirrup areas in the second (and third) place.
  const float per100 = Per100(*Base());
  // With a spacing of 200, the values 1200, 300, -1, 0 become 1200, 150, -1, 0. If only the fourth
  // is negative, as in 1200, 80, 60, -1, both middle values are halved to 40 and 30. The negative
  // marker itself stays for the caller to read, and -0.001 keeps tiny negatives from counting as
  // one.
  if (values[2] < -0.001f) {
    values[1] *= per100;
  } else if (values[3] < -0.001f) {
    values[1] *= per100;
    values[2] *= per100;
  }
  return 1;
}

int JCDataInterface::GetPileCapStyle(int i, int& style) {
  const JCDais* c = At(&JCBaseModel::m_DaisArray, i);
  if (!c) return 0;
  style = c->m_nStyle;
  return 1;
}

int JCDataInterface::GetPileCapSteel1(int i, float* values) {
  const JCDaisSect* s = CapOfStyle(i, 1);
  if (!s || !values) return 0;
  values[0] = s->GetAsx();
  values[1] = s->GetAsy();
  return 1;
}

int JCDataInterface::GetPileCapSteel2(int i, float* values) {
  const JCDaisSect* s = CapOfStyle(i, 2);
  if (!s || !values) return 0;
  values[0] = s->GetAsx();
  values[1] = s->GetAsy();
  values[2] = s->GetAsx_top();
  values[3] = s->GetAsy_top();
  return 1;
}

// The order differs from GetPileCapSteel: the upper x value comes second and the y value third,
// both as stirrup areas per 100 mm.
int JCDataInterface::GetPileCapSteel3(int i, float* values) {
  const JCDaisSect* s = CapOfStyle(i, 3);
  if (!s || !values) return 0;
  const float per100 = Per100(*Base());
  values[0] = s->GetAsx();
  values[1] = s->GetAsx_top() * per100;
  values[2] = s->GetAsy() * per100;
  values[3] = s->GetAsy_top();
  return 1;
}

// Writes three values only; the second is a stirrup area scaled to 100 mm.
int JCDataInterface::GetPileCapSteel4(int i, float* values) {
  const JCDaisSect* s = CapOfStyle(i, 4);
  if (!s || !values) return 0;
  values[0] = s->GetAsx();
  values[1] = s->GetAsy() * Per100(*Base());
  values[2] = s->GetAsy_top();
  return 1;
}

int JCDataInterface::GetPileCapSteel5(int i, float* values) {
  const JCDaisSect* s = CapOfStyle(i, 5);
  if (!s || !values) return 0;
  values[0] = s->GetAsx();
  // The second value is the first multiplied by a thousandth of m_fBbx: 800 with a width value of
  // 1500 gives 1200.
  values[1] = s->m_fBbx * 0.001f * s->GetAsx();
  return 1;
}

// Here y comes before x, the reverse of the other styles, and each area is followed by its product
// with its own width value.
int JCDataInterface::GetPileCapSteel6(int i, float* values) {
  const JCDaisSect* s = CapOfStyle(i, 6);
  if (!s || !values) return 0;
  values[0] = s->GetAsy();
  values[1] = s->m_fBby * 0.001f * s->GetAsy();
  values[2] = s->GetAsx();
  values[3] = s->m_fBbx * 0.001f * s->GetAsx();
  return 1;
}

int JCDataInterface::GetFootingSteel(int i, float* values) {
  const JCDuji* f = At(&JCBaseModel::m_DujiArray, i);
  if (!f || !f->m_pSect || !values) return 0;
  values[0] = f->m_pSect->GetAsx();
  values[1] = f->m_pSect->GetAsy();
  values[2] = f->m_pSect->GetAsx_top();
  values[3] = f->m_pSect->GetAsy_top();
  return 1;
}

// Reports the beams of footing kinds 8 and 9, the same kinds for which GetFootingDef returns beam
// dimensions.
int JCDataInterface::GetFootingBeamSteel(int i, int& count, float* top, float* bottom, float* stirrups) {
  const JCDuji* f = At(&JCBaseModel::m_DujiArray, i);
  const JCDujiDef* d = f ? At(&JCBaseModel::m_DujiDefArray, f->m_nDefIndex) : nullptr;
  if (!d) return 0;
  const int kind = d->m_nKind;
  // Kind 8 has one beam and kind 9 two. count is written before the beam record is checked, so
  // rely on it only when the result is 1.
  count = kind == 8 ? 1 : kind == 9 ? 2 : 0;
  const JCDujiLiang* beams = f->m_pDujiLiang;
  if (count == 0 || !beams) return 0;
  const float per100 = Per100(*Base());
  const float values[2][3] = {{beams->GetBeam1_Asu(), beams->GetBeam1_Asd(), beams->GetBeam1_Asv() * per100},
                              {beams->GetBeam2_Asu(), beams->GetBeam2_Asd(), beams->GetBeam2_Asv() * per100}};
  // Limited by count, so for kind 8 the second row is not handed out and the arrays need one
  // entry.
  for (int k = 0; k < count; ++k) {
    if (top) top[k] = values[k][0];
    if (bottom) bottom[k] = values[k][1];
    if (stirrups) stirrups[k] = values[k][2];
  }
  return 1;
}

int JCDataInterface::GetStripSteel(int i, float& as) {
  const JCTiaoji* t = At(&JCBaseModel::m_TiaojiArray, i);
  const JCTiaojiDef* d = t ? At(&JCBaseModel::m_TiaojiDefArray, t->m_nDefIndex) : nullptr;
  // Strips of other kinds, and strips without a section result, answer 0 and leave the area
  // unwritten.
  if (!d || (d->m_nKind != 2 && d->m_nKind != 3) || !t->m_pSect) return 0;
  as = t->m_pSect->GetAs();
  return 1;
}

namespace {
// Material record of a member kind: concrete grade, main-bar grade, stirrup grade, cover.
int Material(int JCCalPara::*concrete, int JCCalPara::*bar, int JCCalPara::*stirrup, int JCCalPara::*cover, int& c,
             int& b, int* s, int& cv) {
  // Takes pointers to parameter members, so that each member kind names its own four fields and
  // the null checks stand in one place. Only the stirrup output may be null.
  JCBaseModel* m = Base();
  if (!m || !m->m_pCalPara) return 0;
  const JCCalPara& p = *m->m_pCalPara;
  c = p.*concrete;
  b = p.*bar;
  if (s) *s = p.*stirrup;
  cv = p.*cover;
  return 1;
}
}  // namespace

// Rafts have no stirrup grade here, so the stirrup place of Material carries the upper cover into
// topCover and the cover place carries the lower one.
int JCDataInterface::GetRaftMaterial(int& concrete, int& bar, int& botCover, int& topCover) {
  return Material(&JCCalPara::nBetonLevel4, &JCCalPara::nSteelLevel4, &JCCalPara::nBHC4_Up, &JCCalPara::nBHC4,
                  concrete, bar, &topCover, botCover);
}

int JCDataInterface::GetPileCapMaterial(int& concrete, int& bar, int& stirrup, int& cover) {
  return Material(&JCCalPara::nBetonLevel1, &JCCalPara::nSteelLevel1, &JCCalPara::nGJLevel1, &JCCalPara::nBHC1,
                  concrete, bar, &stirrup, cover);
}

int JCDataInterface::GetFBeamMaterial(int& concrete, int& bar, int& stirrup, int& cover) {
  return Material(&JCCalPara::nBetonLevel3, &JCCalPara::nSteelLevel3, &JCCalPara::nGJLevel3, &JCCalPara::nBHC3,
                  concrete, bar, &stirrup, cover);
}

int JCDataInterface::GetTieBeamMaterial(int& concrete, int& bar, int& stirrup, int& cover) {
  return Material(&JCCalPara::nBetonLevel6, &JCCalPara::nSteelLevel6, &JCCalPara::nGJLevel6, &JCCalPara::nBHC6,
                  concrete, bar, &stirrup, cover);
}

int JCDataInterface::GetFootingMaterial(int& concrete, int& bar, int& cover) {
  // The stirrup field is named only because Material expects it; the null output means its value
  // is not copied.
  return Material(&JCCalPara::nBetonLevel0, &JCCalPara::nSteelLevel0, &JCCalPara::nGJLevel0, &JCCalPara::nBHC0,
                  concrete, bar, nullptr, cover);
}

int JCDataInterface::GetStripMaterial(int& concrete, int& bar, int& stirrup, int& cover) {
  return Material(&JCCalPara::nBetonLevel7, &JCCalPara::nSteelLevel7, &JCCalPara::nGJLevel7, &JCCalPara::nBHC7,
                  concrete, bar, &stirrup, cover);
}

int JCDataInterface::GetFloorNumbers(CString& text) {
  JCBaseModel* m = Base();
  if (!m || !m->m_pCalPara) return 0;
  text = m->m_pCalPara->m_strFloorNumber;
  // An empty text counts as no answer, although text has been overwritten by then.
  return text.IsEmpty() ? 0 : 1;
}

namespace {
// Crack pairs of the element at i of a list into the zeroed output.
template <class List, class Pairs>
int CrackOf(List JCBaseModel::*list, int i, float* out, int pairs, Pairs pairsOf) {
  // pairsOf returns a pointer to the first pair inside the record and the copy is made at once.
  // The output is zeroed before the lookup, so a bad index returns 0 with a cleared array.
  if (!out) return 0;
  std::fill(out, out + 2 * pairs, 0.0f);
  auto* e = At(list, i);
  if (!e) return 0;
  CopyPairs(pairsOf(*e), pairs, out);
  return 1;
}
}  // namespace

// Needs eight floats. i counts room slab records, as in GetRoomSlabMoments, not rooms.
int JCDataInterface::GetRoomCrack(int i, float* pairs) {
  return CrackOf(&JCBaseModel::m_RoomSlabArray, i, pairs, 4, [](const JCRoomSlab& s) { return s.m_fCrackM; });
}

int JCDataInterface::GetColumnCrack(int i, float* pairs) {
  return CrackOf(&JCBaseModel::m_ColumnSlabArray, i, pairs, 2, [](const JCColumnSlab& s) { return s.m_fCrackM; });
}

int JCDataInterface::GetGridCrack(int i, int& kind, float* pairs) {
  // All eight places are cleared whatever the case, since only the line's own slab fills four
  // pairs; a beam's fills two and a wall's one.
  if (pairs) std::fill(pairs, pairs + 8, 0.0f);
  GridSlabRef r;
  if (!FindGridSlab(i, r) || !pairs) return 0;
  kind = r.kind;
  CopyPairs(r.crack, r.pairs, pairs);
  return 1;
}

int JCDataInterface::GetPileCapCrack(int i, float* pairs) {
  return CrackOf(&JCBaseModel::m_DaisArray, i, pairs, 4, [](const JCDais& c) { return c.m_fCrackM; });
}

// Nine pairs, so the buffer needs 18 floats; GetTieBeamCrack needs the same.
int JCDataInterface::GetFBeamCrack(int i, float* pairs) {
  return CrackOf(&JCBaseModel::m_DiliangArray, i, pairs, 9, [](const JCDiliang& b) { return b.m_fCrackM; });
}

int JCDataInterface::GetTieBeamCrack(int i, float* pairs) {
  return CrackOf(&JCBaseModel::m_LaliangArray, i, pairs, 9, [](const JCLaliang& b) { return b.m_fCrackM; });
}

int JCDataInterface::GetStripCrack(int i, float* pairs) {
  // A strip keeps one single pair, and its address serves as an array of one.
  return CrackOf(&JCBaseModel::m_TiaojiArray, i, pairs, 1, [](const JCTiaoji& t) { return &t.m_fCrackM; });
}

int JCDataInterface::GetFootingCrack(int i, float* pairs) {
  return CrackOf(&JCBaseModel::m_DujiArray, i, pairs, 4, [](const JCDuji& f) { return f.m_fCrackM; });
}

int SetJcDataWorkPath(CString folder) {
  JCBaseReader::SetWorkPath(folder);
  return 1;
}

namespace {
// A detailing archive that was not read whole: named with its reason; the open fails.
int RefuseArchive(const wchar_t* name, const CString& reason) {
  // Prints the message in English for language code 1 and in Chinese for any other, then drops the
  // areas copied so far so that no partial set is served. The detail model itself stays until
  // CloseJcDataBase or the next open.
  CString folder;
  GetDrawingFolder(folder);
  CString text;
  text.Format(QGetLanguageCode() == 1 ? L"The detailing file %s\\%s was not read: %s" : L"施工图数据文件%s\\%s未读取：%s",
              folder.GetString(), name, reason.GetString());
  CommandFunc::RefPrint(text.GetString(), 1);
  FreeRebar();
  return 0;
}
}  // namespace

// Replaces the current model, so pointers into the previous one are invalid after this call, even
// when it returns 0. The drawing model is read first, then the element archive, then the four
// reinforcement sets.
int OpenJcDataBase() {
  DelDetailModel();
  NewDetailModel();
  JCDetailModel* model = GetDetailModel();
  if (!model || !model->GetBaseModel() || ReadDrawingModelDb(model, 4) != 0) return 0;
  JCBaseModel& m = *model->GetBaseModel();
  FreeRebar();
  CString reason;
  if (ReadElementArchive(model, &reason) < 0) return RefuseArchive(L"element.data", reason);
  // Counted only after the element archive has been read, because these sizes fix the length of
  // the tables and must match the lists the queries index.
  const size_t c = static_cast<size_t>(m.m_DetailFeaPlateArray.GetSize());
  const size_t b = static_cast<size_t>(m.m_DetailFsbFeaPlateArray.GetSize());
  for (int set = 0; set < 4; ++set) {
    g_aPlateRebar[set].assign(c, 0.0);
    g_aFsbPlateRebar[set].assign(b, 0.0);
    // A set that is missing leaves its plates 0, not the values of the set before.
    for (size_t i = 0; i < c; ++i) m.m_DetailFeaPlateArray[static_cast<INT_PTR>(i)]->m_dRebar[0] = 0.0;
    for (size_t i = 0; i < b; ++i) m.m_DetailFsbFeaPlateArray[static_cast<INT_PTR>(i)]->m_dRebar[0] = 0.0;
    // Each set is read into the same field, m_dRebar[0], of every plate. It has to be copied into
    // its own table before the next set overwrites it, and after the loop the plates hold only the
    // last set. Only a negative result refuses the archive.
    if (ReadPlateRebarArchive(model, set, &reason) < 0) return RefuseArchive(PlateRebarArchiveName(set), reason);
    for (size_t i = 0; i < c; ++i) g_aPlateRebar[set][i] = m.m_DetailFeaPlateArray[static_cast<INT_PTR>(i)]->m_dRebar[0];
    for (size_t i = 0; i < b; ++i)
      g_aFsbPlateRebar[set][i] = m.m_DetailFsbFeaPlateArray[static_cast<INT_PTR>(i)]->m_dRebar[0];
  }
  return 1;
}

// Removes the model and the copied areas together, as the areas mean nothing without the plates
// they are indexed by. The builder survives, and its queries answer as for an empty model.
void CloseJcDataBase() {
  DelDetailModel();
  FreeRebar();
}

// Creates the object on first use and returns the same one afterwards. It does not open or create
// a model; the caller must not delete the pointer, which ReleaseJcBuilder does.
void GetJcBuilder(JCDataInterface** out) {
  if (!g_pJcBuilder) g_pJcBuilder = new JCDataInterface();
  if (out) *out = g_pJcBuilder;
}

// Pointers obtained from GetJcBuilder are invalid afterwards; resetting the global lets the next
// call create a new object. The detail model and the plate areas stay until CloseJcDataBase.
void ReleaseJcBuilder() {
  delete g_pJcBuilder;
  g_pJcBuilder = nullptr;
  g_aCantilever.clear();
}
