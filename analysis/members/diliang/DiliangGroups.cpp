// Rigid groups and beam lines of foundation beams.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "fea/CFeaBeam.h"
#include "members/diliang/CDiliang.h"
#include "members/diliang/DiliangSteps.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CWall.h"
#include "model/CZivAxis.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"

namespace {

// Sorts foundation beams into connected groups and strings them into continuous beam lines.
// BuildDiliangGroups walks from beam to beam over shared nodes with ExpandDiliangFront, then
// writes one code into the beams, elements and piles of each group. That code is ~g for group g, a
// region number from zero up for members RegionOf places in a polygon, and 99999 for none.
// BuildDiliangMacros asks IsSmoothDiliangJoint at which nodes a line may run on, follows the
// chains of each axis, splits off overhangs and numbers the lines last.
constexpr int kNoGroup = 99999;

// Group codes are negative (~0 is -1, ~2 is -3), so they count as assigned, as do region numbers
// below 99999.
bool Unassigned(int code) { return code > kNoGroup - 1; }

// Region number of the first main-model polygon holding one of the points; 99999 when none.
int RegionOf(const CBaseModel& m, const gePoint2d* pts, int count) {
  for (const CZivPoly* poly : m.m_aZivPoly) {
    if (poly == nullptr || poly->m_bFsb != 0) continue;
    // Polygon order outranks point order: the first polygon holding any point decides, even when
    // its negative index yields 99999.
    for (int i = 0; i < count; ++i)
      if (poly->m_poly.PtIn(pts[i]) != 0) return poly->m_nIndex < 0 ? kNoGroup : poly->m_nIndex;
  }
  return kNoGroup;
}

}  // namespace

// Centroid weighted by element base area: areas 2 and 1 at x = 0 and x = 3 give x = 1. Without
// elements or area the fields keep their values. The listed elements must exist;
// BuildDiliangGroups adds only non-null ones.
void CDiliangGroup::CalcuCenter(const CBaseModel& model) {
  const CBaseModel* m = &model;
  if (m_aFeaBeam.GetSize() == 0) return;
  double a = 0.0, sx = 0.0, sy = 0.0, e = 0.0;
  for (int k : m_aFeaBeam) {
    const CFeaBeam* b = m->m_aFeaBeam.GetAt(k);
    const double w = b->m_dLength * b->m_dWidth;
    a += w;
    sx += w * b->m_pt.x;
    sy += w * b->m_pt.y;
    e += b->m_dBotElev;
  }
  if (a <= 0.0) return;
  m_ptCenter = gePoint2d(sx / a, sy / a);
  m_dArea = a;
  // The base elevation is a plain mean over the elements, so a short element counts as much as a
  // long one.
  m_dBaseElev = e / static_cast<double>(m_aFeaBeam.GetSize());
}

// One breadth-first step: found receives the unvisited beams touching the front, newFront the
// nodes first reached through them. Both are cleared on entry, so front and newFront must be
// different vectors.
void ExpandDiliangFront(const CBaseModel& model, std::vector<char>& beamFlags, std::vector<char>& nodeFlags,
                        const std::vector<int>& front, std::vector<int>& newFront, CIntArray& found) {
  newFront.clear();
  found.RemoveAll();
  for (int i = 0; i < model.m_aDiliang.GetSize(); ++i) {
    if (beamFlags[static_cast<size_t>(i)] != 0) continue;
    const CDiliang* d = model.m_aDiliang[i];
    if (d == nullptr) continue;
    for (int node : front) {
      int other = -1;
      // A beam with the same node at both ends matches neither branch, so it can start a group but
      // is not reached from another beam.
      if (node == d->m_nBg && node != d->m_nEd) other = d->m_nEd;
      else if (node == d->m_nEd && node != d->m_nBg) other = d->m_nBg;
      else continue;
      // When both ends of a beam lie in the front, the second node meets the flag set by the
      // first, and the beam is listed once.
      if (beamFlags[static_cast<size_t>(i)] == 0) {
        beamFlags[static_cast<size_t>(i)] = 1;
        found.Add(i);
      }
      if (other >= 0 && other < static_cast<int>(nodeFlags.size()) && nodeFlags[static_cast<size_t>(other)] == 0) {
        nodeFlags[static_cast<size_t>(other)] = 1;
        newFront.push_back(other);
      }
    }
  }
}

// Codes count from ~0 in each run, so they agree with positions in m_aDiliangGroup when that array
// starts empty.
void BuildDiliangGroups(CBaseModel& model) {
  if (model.m_aZivNode.GetSize() == 0 || model.m_aDiliang.GetSize() == 0) return;
  const size_t nodeCount = static_cast<size_t>(model.m_aZivNode.GetSize());
  std::vector<char> nodeFlags(nodeCount, 0), beamFlags(static_cast<size_t>(model.m_aDiliang.GetSize()), 0);
  // Returns true only on the first visit to a node, which lets callers build lists without
  // duplicates; an index outside the node array throws.
  auto flagNode = [&](int n, std::vector<int>* list) {
    if (n < 0 || n >= static_cast<int>(nodeCount)) AfxThrowInvalidArgException();
    if (nodeFlags[static_cast<size_t>(n)] != 0) return false;
    nodeFlags[static_cast<size_t>(n)] = 1;
    if (list != nullptr) list->push_back(n);
    return true;
  };
  int g = 0;
  for (;;) {
    int first = -1;
    for (size_t i = 0; i < beamFlags.size() && first < 0; ++i)
      if (beamFlags[i] == 0 && model.m_aDiliang[static_cast<INT_PTR>(i)] != nullptr) first = static_cast<int>(i);
    // Beam flags persist across rounds, so each round uses up at least one beam and the loop ends.
    if (first < 0) break;
    auto group = std::make_unique<CDiliangGroup>();
    group->m_nIndex = g;
    group->m_aDiliang.Add(first);
    beamFlags[static_cast<size_t>(first)] = 1;
    std::vector<int> front, newFront;
    const CDiliang* d0 = model.m_aDiliang[first];
    flagNode(d0->m_nBg, &front);
    flagNode(d0->m_nEd, &front);
    CIntArray found;
    // For beams 1-2, 2-3 and 3-4 the front goes {1,2}, {3}, {4}, and the next step finds nothing.
    for (;;) {
      ExpandDiliangFront(model, beamFlags, nodeFlags, front, newFront, found);
      if (found.GetSize() == 0) break;
      for (int b : found) group->m_aDiliang.Add(b);
      front.swap(newFront);
    }
    // The flags now serve to collect the end nodes of the grid lines; without the reset, nodes
    // reached by the walk would be missing from m_aZivNode.
    std::fill(nodeFlags.begin(), nodeFlags.end(), 0);
    for (int b : group->m_aDiliang) {
      CDiliang* d = model.m_aDiliang[b];
      if (Unassigned(d->m_nGroup)) d->m_nGroup = ~g;
      for (int k : d->m_aFeaBeam) {
        CFeaBeam* e = model.m_aFeaBeam.GetAt(k);
        if (e == nullptr || !(Unassigned(e->m_nRegion) || e->m_nRegion == -1)) continue;
        group->m_aFeaBeam.Add(k);
        e->m_nRegion = ~g;
      }
      for (int k : d->m_aPile) {
        CPile* p = model.m_aPile.GetAt(k);
        if (p == nullptr || !Unassigned(p->m_nRegion)) continue;
        group->m_aPile.Add(k);
        p->m_nRegion = ~g;
      }
      const CZivLine* line = model.m_aZivLine.GetAt(d->ngrid);
      group->m_aZivLine.Add(d->ngrid);
      for (int n : {line->GetBgZivNode(), line->GetEdZivNode()})
        if (flagNode(n, nullptr)) group->m_aZivNode.Add(n);
    }
    // A set that took no elements is dropped. Its beams and piles return to 99999 so that the
    // region passes below can number them, and g stays, so the next set reuses the code.
    if (group->m_aFeaBeam.GetSize() == 0) {
      for (int b : group->m_aDiliang) model.m_aDiliang[b]->m_nGroup = kNoGroup;
      for (int k : group->m_aPile) model.m_aPile[k]->m_nRegion = kNoGroup;
      continue;
    }
    group->CalcuCenter(model);
    // The model array receives the raw pointer, and g advances only here, which keeps the group
    // numbers without gaps.
    model.m_aDiliangGroup.Add(group.release());
    ++g;
  }
  for (CDiliang* d : model.m_aDiliang) {
    if (d == nullptr || !Unassigned(d->m_nGroup)) continue;
    // Three points are tried, so a beam only partly inside a polygon can still get its region.
    const gePoint2d pts[3] = {d->m_pt, d->m_line.Point1(), d->m_line.Point2()};
    d->m_nGroup = RegionOf(model, pts, 3);
  }
  for (CPile* p : model.m_aPile) {
    if (p == nullptr || !Unassigned(p->m_nRegion)) continue;
    p->m_nRegion = RegionOf(model, &p->m_pt, 1);
  }
}

// Returns 1 when two beams may run on as one line: same definition and ec, matching bottom
// elevation and m_dSoilG, and matching direction. Walls at the node are accepted only as none or a
// parallel pair.
int IsSmoothDiliangJoint(const CBaseModel& model, const CIntArray& beams, const CIntArray& walls) {
  if (beams.GetSize() != 2) return 0;
  if (walls.GetSize() == 1 || walls.GetSize() > 2) return 0;
  if (walls.GetSize() == 2) {
    const CShearWall* w1 = model.m_aShearWall.GetAt(walls[0]);
    const CShearWall* w2 = model.m_aShearWall.GetAt(walls[1]);
    if (w1 == nullptr || w2 == nullptr || !w1->m_line.IsParallelTo(w2->m_line, xTol::kTolApprox)) return 0;
  }
  const CDiliang* a = model.m_aDiliang.GetAt(beams[0]);
  const CDiliang* b = model.m_aDiliang.GetAt(beams[1]);
  if (a == nullptr || b == nullptr) return 0;
  if (a->m_nDef != b->m_nDef || a->ec != b->ec || std::fabs(a->m_dBotElevat - b->m_dBotElevat) > 1e-6 ||
      std::fabs(a->m_dSoilG - b->m_dSoilG) > 1e-6)
    return 0;
  if (a->m_bArc != 0) return b->m_bArc != 0 && a->m_arc.Center().DistanceTo(b->m_arc.Center()) <= xTol::kTolDefault.A() ? 1 : 0;
  return a->m_line.IsParallelTo(b->m_line, xTol::kTolApprox) ? 1 : 0;
}

void BuildDiliangMacros(CBaseModel& model) {
  if (model.m_aZivNode.GetSize() == 0 || model.m_aDiliang.GetSize() == 0) return;
  const INT_PTR nodeCount = model.m_aZivNode.GetSize();
  // Each node is a break until the joint test clears it, so nodes lacking a node or element record
  // end lines too.
  std::vector<char> breakNode(static_cast<size_t>(nodeCount), 1), inLine(static_cast<size_t>(model.m_aDiliang.GetSize()), 0);
  for (INT_PTR n = 0; n < nodeCount; ++n) {
    const CZivNode* node = model.m_aZivNode[n];
    const CElemOnNode* on = node != nullptr ? node->GetElemOnNode() : nullptr;
    if (on == nullptr || on->m_nColumn >= 0 || on->m_nDais >= 0 || on->m_nDuji >= 0 || on->m_aDiliang.GetSize() != 2) continue;
    if (IsSmoothDiliangJoint(model, on->m_aDiliang, on->m_aWall) == 1) breakNode[static_cast<size_t>(n)] = 0;
  }
  auto isThrough = [&](int n) {
    if (n < 0 || n >= nodeCount) AfxThrowInvalidArgException();
    return breakNode[static_cast<size_t>(n)] == 0;
  };
  std::map<int, std::vector<int>> byAxis;
  // Creates an empty list per known axis; grid lines whose axis is not in the map are skipped
  // below.
  for (const CZivAxis* axis : model.m_aZivAxis)
    if (axis != nullptr) byAxis[axis->GetIndex()];
  for (const CZivLine* line : model.m_aZivLine) {
    if (line == nullptr) continue;
    auto it = byAxis.find(line->GetAxisID());
    if (it == byAxis.end()) continue;
    std::vector<int>& list = it->second;
    if (std::find(list.begin(), list.end(), line->GetIndex()) == list.end()) list.push_back(line->GetIndex());
  }
  // Marks where this run's lines begin, so the overhang step leaves earlier lines alone.
  const INT_PTR firstNew = model.m_aDiliangMacro.GetSize();
  for (const CZivAxis* axis : model.m_aZivAxis) {
    if (axis == nullptr) continue;
    const std::vector<int>& lines = byAxis[axis->GetIndex()];
    if (lines.empty()) continue;
    std::vector<std::vector<int>> chainLines, chainNodes;
    CZivAxis::GetLineChains(model, lines, chainLines, chainNodes);
    for (size_t c = 0; c < chainLines.size(); ++c) {
      const std::vector<int>& cl = chainLines[c];
      const std::vector<int>& cn = chainNodes[c];
      auto beamOn = [&](size_t l) {
        const CZivLine* line = model.m_aZivLine.GetAt(cl[l]);
        return line != nullptr && line->GetElemOnGrid() != nullptr ? line->GetElemOnGrid()->m_nDiliang : -1;
      };
      for (size_t l = 0; l < cl.size(); ++l) {
        const int first = beamOn(l);
        // A line starts only at a break node and with an unused beam; beams behind a through node
        // are picked up by the run that began before them.
        if (first < 0 || first >= model.m_aDiliang.GetSize() || isThrough(cn[l]) || inLine[static_cast<size_t>(first)] != 0) continue;
        inLine[static_cast<size_t>(first)] = 1;
        auto* line = new CDiliangMacro();
        line->m_aDiliang.Add(first);
        line->m_nNodeBg = cn[l];
        size_t last = l;
        // A chain has one node more than lines. With cn[1] through and cn[2] a break, the line
        // takes cl[0] and cl[1] and ends at cn[2]; the scan then resumes at cl[2].
        while (last + 1 < cl.size() && isThrough(cn[last + 1])) {
          const int next = beamOn(last + 1);
          if (next < 0 || next >= model.m_aDiliang.GetSize() || inLine[static_cast<size_t>(next)] != 0) break;
          inLine[static_cast<size_t>(next)] = 1;
          line->m_aDiliang.Add(next);
          ++last;
        }
        line->m_nNodeEd = cn[last + 1];
        model.m_aDiliangMacro.Add(line);
        l = last;
      }
    }
  }
  // Overhang parts become lines of their own placed before their line.
  for (INT_PTR n = model.m_aDiliangMacro.GetSize() - 1; n >= firstNew; --n) {
    // Going backwards means an insertion at n shifts only lines already handled.
    CDiliangMacro* line = model.m_aDiliangMacro[n];
    const CDiliang* b1 = model.m_aDiliang.GetAt(line->m_aDiliang[0]);
    const CDiliang* b2 = model.m_aDiliang.GetAt(line->m_aDiliang[line->m_aDiliang.GetSize() - 1]);
    const bool single = line->m_aDiliang.GetSize() == 1;
    auto part = [&](int index, const CDiliang* b, double t1, double t2) {
      auto* p = new CDiliangMacro();
      p->m_aDiliang.Add(index);
      p->m_nNodeBg = single ? line->m_nNodeBg : b->m_nBg;
      p->m_nNodeEd = single ? line->m_nNodeEd : b->m_nEd;
      p->m_dStart = t1;
      p->m_dEnd = t2;
      p->m_bOverhang = 1;
      // Each part goes in at n, so with overhangs at both ends the order becomes end part, start
      // part, line.
      model.m_aDiliangMacro.InsertAt(n, p);
    };
    const double len1 = b1->m_line.Length(), len2 = b2->m_line.Length();
    if (b1->fl_njl > 1.0 && len1 > 0.0) {
      // Start and end are fractions of the beam length: an fl_njl of 1500 on a length of 6000
      // gives a part from 0 to 0.25, and the line then starts at 0.25.
      part(line->m_aDiliang[0], b1, 0.0, b1->fl_njl / len1);
      line->m_dStart = b1->fl_njl / len1;
    }
    if (b2->fl_njr > 1.0 && len2 > 0.0) {
      part(line->m_aDiliang[line->m_aDiliang.GetSize() - 1], b2, 1.0 - b2->fl_njr / len2, 1.0);
      line->m_dEnd = 1.0 - b2->fl_njr / len2;
    }
  }
  for (INT_PTR n = 0; n < model.m_aDiliangMacro.GetSize(); ++n) {
    CDiliangMacro* line = model.m_aDiliangMacro[n];
    // Numbers are given after all insertions, over the whole array, because each insertion moves
    // the positions that the nodes record below.
    line->m_nIndex = static_cast<int>(n);
    line->CalcuPostion(model);
    for (int node : {line->m_nNodeBg, line->m_nNodeEd}) {
      CZivNode* z = model.m_aZivNode.GetAt(node);
      if (z != nullptr && z->GetElemOnNode() != nullptr) z->GetElemOnNode()->AddDiliangMacro(static_cast<int>(n));
    }
  }
}
