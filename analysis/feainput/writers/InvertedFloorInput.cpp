// Engine input of the inverted floor, its high-water variant and the water-case beam-slab model.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "fea/CCalModel.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "fea/FeaServices.h"
#include "feainput/writers/EngineInputFile.h"
#include "feainput/writers/ExtraModelWriters.h"
#include "feainput/writers/EngineNumber.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CLoad.h"
#include "model/CMaterial.h"
#include "model/CResult.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "loads/LoadTotals.h"
#include "hostapi/VezaHost.h"
#include "winapi/WinCrt.h"

namespace {

// The three text fields are the vertical force and the two moments; they are strings because
// EngineFixed formats the values beforehand.
const char* kNodeLoadF = "%d F=0.0,0.0,%s,%s,%s,0.0\n";
const char* kNodeLoadLf = "%d F=0.0,0.0,%s,%s,%s,0.0\n";

// The first match in array order wins; the result is the one-based material number, or 0 when no
// material is of this kind.
int InvertedFirstMaterial(const CBaseModel& m, int kind) {
  for (const CMaterial* mat : m.m_aMaterial)
    if (mat != nullptr && mat->m_nKind == kind) return mat->m_nID + 1;
  return 0;
}

void RecordInverted(CCalModel* cal, std::vector<int> CCalModel::*list, int n) {
  if (cal != nullptr) (cal->*list).push_back(n);
}

// Main cases and extra cases go to separate pairs of lists; in each pair the number and the name
// are pushed together so that they stay parallel.
void RecordCase(CCalModel* cal, int id, const wchar_t* name, int extra) {
  if (cal == nullptr) return;
  if (extra != 0) {
    cal->m_arrExtraCaseId.push_back(id);
    cal->m_arrExtraCaseName.emplace_back(name);
  } else {
    cal->m_arrCaseId.push_back(id);
    cal->m_arrCaseName.emplace_back(name);
  }
}

// Base-slab civil-defence option: option bit 0x10 and the "rfdb" switch (non-zero, as the run reads it).
bool BaseSlabRenfang(const CCalPara& p) { return (p.nCalOption & 0x10) != 0 && p.rfdb != 0; }

// Plate and beam load parts of a load type in the inverted floor, and whether reactions act.
int LoadBits(int type, bool& reactions) {
  // Set ahead of the switch, so a type the switch does not know yields no plate loads but still
  // lets the reactions act. Type 108 is the reverse: loads without reactions.
  reactions = type != 108;
  switch (type) {
    case 101: case 109: return 7;
    case 102: case 110: return 8;
    case 108: return 0x40;
    case 111: return 0x10;
    case 112: return 0x20;
    case 113: case 114: return 1;
    default: return 0;
  }
}

// Node loads at main nodes paired with the waterproof-slab nodes: the negated slab support values of a case.
void WriteFsbPairLoads(const CBaseModel& m, const CFsbModel* fsb, FILE* fp, int fsbCase) {
  // Maps each slab node (key) to the main-model node (value) that receives its support values.
  CMap<CFeaPoint*, CFeaPoint*, CFeaPoint*, CFeaPoint*> pairs;
  MapFsbNodesToBaseNodes(m, fsb, pairs);
  // The map is walked in its own internal order, so the lines do not come sorted by node number.
  POSITION pos = pairs.GetStartPosition();
  while (pos != nullptr) {
    CFeaPoint* slab = nullptr;
    CFeaPoint* base = nullptr;
    pairs.GetNextAssoc(pos, slab, base);
    // A slab node with fewer results than fsbCase + 1 yields no result and its pair is passed
    // over, so a slab not calculated for the case adds no load.
    const CFeaPointResult* r =
        slab != nullptr && fsbCase < slab->m_aCaseResult.GetSize() ? slab->m_aCaseResult[fsbCase] : nullptr;
    if (r == nullptr || base == nullptr) continue;
    std::fprintf(fp, kNodeLoadLf, base->m_nIndex + 1, EngineFixed(-r->dValue[0], 3).c_str(), EngineFixed(-r->dValue[1], 3).c_str(), EngineFixed(-r->dValue[2], 3).c_str());
  }
}

// Node lines -total / n at every node of a plate.
void WritePlateShare(FILE* fp, const CFeaPlate& p, double value) {
  // The value is divided with the sign the caller gives it: -40 on four nodes is written as
  // -10.000 at each. Zero shares are written too.
  const INT_PTR n = p.m_aNode.GetSize();
  for (INT_PTR k = 0; k < n; ++k) std::fprintf(fp, kNodeLoadF, p.m_aNode[k] + 1, EngineFixed(value / n, 3).c_str(), EngineFixed(0.0, 3).c_str(), EngineFixed(0.0, 3).c_str());
}

// Parts of the model that hang together through plates, beams and the walls' edges: a part index per node.
std::vector<int> ConnectedParts(const CBaseModel& m) {
  // Nodes are grouped by a union-find forest: up[i] is the parent of node i, and a node that is
  // its own parent is the root of its part.
  const size_t count = static_cast<size_t>(m.m_aFeaPoint.GetSize());
  std::vector<int> up(count);
  for (size_t i = 0; i < count; ++i) up[i] = static_cast<int>(i);
  // Climbs to the root and on the way points each visited node at its grandparent, which keeps
  // later searches short.
  auto root = [&](int i) {
    while (up[static_cast<size_t>(i)] != i) i = up[static_cast<size_t>(i)] = up[static_cast<size_t>(up[static_cast<size_t>(i)])];
    return i;
  };
  auto join = [&](int a, int b) {
    // Indices outside the node array are ignored, so an element with an unset node cannot write
    // outside up.
    if (a < 0 || b < 0 || static_cast<size_t>(a) >= count || static_cast<size_t>(b) >= count) return;
    // Hangs the root of a's part below the root of b's part; when both are one part already this
    // changes nothing.
    up[static_cast<size_t>(root(a))] = root(b);
  };
  // Joining each node to the first one is enough to tie a plate together: nodes 3, 7, 9 give the
  // pairs 3-7 and 3-9.
  for (const CFeaPlate* p : m.m_aFeaPlate)
    if (p != nullptr)
      for (INT_PTR k = 1; k < p->m_aNode.GetSize(); ++k) join(p->m_aNode[0], p->m_aNode[k]);
  for (const CFeaBeam* b : m.m_aFeaBeam)
    if (b != nullptr && b->m_aNode.GetSize() == 2) join(b->m_aNode[0], b->m_aNode[1]);
  // Wall edges join nodes that no plate or beam need share; edges of the waterproof slab (m_bFsb
  // set) are left out because their nodes belong to the other model.
  if (m.m_pBaseMap != nullptr)
    for (const CShearWall* w : m.m_aShearWall) {
      if (w == nullptr || w->ngrid < 0 || w->ngrid >= m.m_aZivLine.GetSize()) continue;
      if (const CFeaBrimList* brims = m.m_pBaseMap->m_mapZivLineFeaBrim.Find(m.m_aZivLine[w->ngrid]))
        for (INT_PTR k = 0; k < brims->GetSize(); ++k)
          if (const CFeaBrim* r = brims->GetAt(k); r != nullptr && r->m_bFsb == 0) join(r->m_nBgNode, r->m_nEdNode);
    }
  // Every node ends with the index of its root, so part[i] == i holds exactly for the roots.
  // FirstUnsupportedNode relies on this to visit each part once. A node of no element is a part of
  // its own.
  std::vector<int> part(count);
  for (size_t i = 0; i < count; ++i) part[i] = root(static_cast<int>(i));
  return part;
}

// Whether the points lie on one line (one point included), within 1 mm.
bool OnOneLine(const std::vector<gePoint2d>& pts) {
  // No points at all count as one line as well.
  if (pts.empty()) return true;
  const gePoint2d a = pts[0];
  gePoint2d b = a;
  // The line is drawn from the first point to the one farthest from it, which gives the best
  // defined direction and the largest divisor for the distance test.
  double far = 0.0;
  for (const gePoint2d& p : pts)
    if (const double d = std::hypot(p.x - a.x, p.y - a.y); d > far) far = d, b = p;
  // All points within 1 mm of the first count as a single point; returning here also keeps the
  // division below away from zero.
  if (far < 1.0) return true;
  // The cross product divided by the length is the distance from the line: with a = (0, 0), b =
  // (6000, 0) and p = (3000, 500) it is 3000000 / 6000 = 500, so the points are not on one line.
  for (const gePoint2d& p : pts)
    if (std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / far > 1.0) return false;
  return true;
}

// The reason a part with no vertical support makes the model a mechanism; its first node named.
CString UnsupportedPartText(const CFeaPoint& node, bool water) {
  CString s;
  const double x = node.m_pos.x, y = node.m_pos.y;
  // All four texts take the same arguments in the same order (node number, x, y); a changed text
  // has to keep %d, %.0f, %.0f.
  if (QGetLanguageCode() == 1)
    s.Format(water ? L"The slab part at node %d (%.0f, %.0f) has no vertical support under the water: no pile of it "
                     L"takes tension (uplift capacity 0) and its soil has no uplift stiffness, so it floats free and "
                     L"cannot be analysed"
                   : L"The slab part at node %d (%.0f, %.0f) stands on no column or wall: the inverted floor has no "
                     L"support there and cannot be analysed",
             node.m_nIndex + 1, x, y);
  else
    s.Format(water ? L"节点%d (%.0f, %.0f) 所在的底板部分在水浮力下没有竖向支承：其桩不能受拉（抗拔承载力为0），"
                     L"其土也没有抗拔刚度，模型可自由浮起，无法计算"
                   : L"节点%d (%.0f, %.0f) 所在的底板部分下无柱也无墙：倒楼盖模型在该处没有支承，无法计算",
             node.m_nIndex + 1, x, y);
  return s;
}

// The first node (the root of its part) of a part of plates that no node of held supports.
bool FirstUnsupportedNode(const CBaseModel& m, const std::vector<char>& supported, int& node) {
  // Support and use are gathered per part at the index of its root, then the roots are searched
  // for a part that has plates but no support.
  const std::vector<int> part = ConnectedParts(m);
  std::vector<char> held(part.size(), 0), used(part.size(), 0);
  // One supported node is enough to mark its whole part as held.
  for (size_t i = 0; i < part.size(); ++i) {
    if (i < supported.size() && supported[i] != 0) held[static_cast<size_t>(part[i])] = 1;
  }
  // Only nodes of elements count: a free node of no element is never written loaded.
  for (const CFeaPlate* p : m.m_aFeaPlate)
    if (p != nullptr)
      for (INT_PTR k = 0; k < p->m_aNode.GetSize(); ++k)
        if (p->m_aNode[k] >= 0 && static_cast<size_t>(p->m_aNode[k]) < part.size())
          used[static_cast<size_t>(part[static_cast<size_t>(p->m_aNode[k])])] = 1;
  // Only roots are looked at. The node reported is therefore the root of the part, which need not
  // be a corner or the lowest number in it; node is left untouched when the result is false.
  for (size_t i = 0; i < part.size(); ++i)
    if (part[i] == static_cast<int>(i) && used[i] != 0 && held[i] == 0) {
      node = static_cast<int>(i);
      return true;
    }
  return false;
}

}  // namespace

// ---- inverted floor ----------------------------------------------------------------------------------

bool CBaseWriterDLG::Write(const CString& path) {
  EngineInputFile input;
  FILE* fp = input.Open(path);
  if (fp == nullptr) return Refused(input);
  WriteHeader(fp);
  CBaseWriter::WriteMaterials(fp);
  // The whole model lies in one storey at elevation 0; the L=1 and TWR=1 of the element lines
  // refer to it.
  std::fputs("*STORY\n1 TWR=1 L=1 T=1 Elev=0\n\n", fp);
  CBaseWriter::WriteLoadCases(fp);
  WriteEigenControl(fp);
  CBaseWriter::WriteNodes(fp, 0);
  CBaseWriter::WriteMembers(fp);
  // WriteConstraints has already put the reason in m_strInputFailure, so Refused is not called
  // here.
  if (!WriteConstraints(fp, false)) return false;
  CBaseWriter::WriteBaseNodeMatrix(fp, 0);
  // This model has no springs, so the section stays empty; it agrees with the false passed to
  // WriteConstraints, which then counts no spring as a support.
  std::fputs("*SPRING\n\n", fp);
  WriteFrames(fp);
  CBaseWriter::WritePlanars(fp, 0);
  WriteLoads(fp);
  return input.Close() || Refused(input);
}

bool CBaseWriterDLG::WriteConstraints(FILE* fp, bool springs) {
  CBaseModel& m = Model();
  std::fputs("*CONSTRAINT\n", fp);
  const INT_PTR count = m.m_aFeaPoint.GetSize();
  // Without nodes there is nothing to hold, and the empty model is not treated as a failure.
  if (count == 0) return true;
  // mark keeps a node from being written twice, and order keeps the sequence in which nodes were
  // met: columns first, then walls.
  std::vector<char> mark(static_cast<size_t>(count), 0);
  std::vector<int> order;
  auto support = [&](int index) {
    if (index < 0 || index >= count || mark[static_cast<size_t>(index)] != 0) return;
    mark[static_cast<size_t>(index)] = 1;
    order.push_back(index);
  };
  if (m.m_pBaseMap != nullptr) {
    // A column finds its support through the base map, from its plan node to the mesh node there;
    // nodes of the waterproof slab are not taken.
    for (const CColumn* c : m.m_aColumn) {
      if (c == nullptr || c->m_nZivNode < 0 || c->m_nZivNode >= m.m_aZivNode.GetSize()) continue;
      CFeaPoint* p = nullptr;
      if (!m.m_pBaseMap->m_mapZivNodeFeaPoint.Lookup(m.m_aZivNode[c->m_nZivNode], p) || p == nullptr || p->m_bFsb != 0)
        continue;
      support(p->m_nIndex);
    }
    for (const CShearWall* w : m.m_aShearWall) {
      if (w == nullptr || w->ngrid < 0 || w->ngrid >= m.m_aZivLine.GetSize()) continue;
      const CFeaBrimList* brims = m.m_pBaseMap->m_mapZivLineFeaBrim.Find(m.m_aZivLine[w->ngrid]);
      if (brims == nullptr) continue;
      // Neighbouring edges of a wall share a node, so the same index comes up twice here; support
      // drops the repeat.
      for (INT_PTR k = 0; k < brims->GetSize(); ++k) {
        const CFeaBrim* r = brims->GetAt(k);
        if (r == nullptr || r->m_nFlag != 0) continue;
        support(r->m_nBgNode);
        support(r->m_nEdNode);
      }
    }
  }
  // A part held at one point or along one line (a footing on one column or one wall, its springs with
  // them) turns about it unless the supports hold its rotation too: it is a cantilever from them.
  std::vector<char> held = mark;
  // Spring nodes go into held but not into order: they count when support is judged and get no
  // constraint line of their own.
  if (springs)
    for (INT_PTR i = 0; i < count; ++i)
      if (m.m_aFeaPoint[i] != nullptr && m.m_aFeaPoint[i]->m_dKv > 1e-6) held[static_cast<size_t>(i)] = 1;
  int loose = -1;
  // Judged before any constraint line is written. A loose part stops the whole input, and springs
  // selects the wording for the water case.
  if (FirstUnsupportedNode(m, held, loose) && m.m_aFeaPoint[loose] != nullptr) {
    m_strInputFailure = UnsupportedPartText(*m.m_aFeaPoint[loose], springs);
    return false;
  }
  // The supporting points are collected per part at the index of its root, so the list of lists
  // needs one place per node.
  const std::vector<int> part = ConnectedParts(m);
  std::vector<std::vector<gePoint2d>> points(static_cast<size_t>(count));
  for (INT_PTR i = 0; i < count; ++i)
    if (held[static_cast<size_t>(i)] != 0 && m.m_aFeaPoint[i] != nullptr)
      points[static_cast<size_t>(part[static_cast<size_t>(i)])].push_back(m.m_aFeaPoint[i]->GetCenterPoint2D());
  for (const int index : order) {
    // The choice is made per part. Supports at (0, 0) and (6000, 0) alone lie on one line and get
    // R=0,0,1,1,1,0; with a third at (0, 6000) in the same part all three get R=0,0,1,0,0,0.
    const bool line = OnOneLine(points[static_cast<size_t>(part[static_cast<size_t>(index)])]);
    std::fprintf(fp, line ? "%d R=0,0,1,1,1,0 G=1\n" : "%d R=0,0,1,0,0,0 G=1\n", index + 1);
    RecordInverted(Cal(), &CCalModel::m_arrConstraintId, index + 1);
  }
  std::fputs("\n", fp);
  return true;
}

void CBaseWriterDLG::WriteFrames(FILE* fp) {
  CBaseModel& m = Model();
  const int mat = InvertedFirstMaterial(m, 2);
  std::fputs("*FRAME\n", fp);
  for (int i = 0; i < m.m_aFeaBeam.GetSize(); ++i) {
    const CFeaBeam* b = m.m_aFeaBeam[i];
    if (b == nullptr) continue;
    const CDiliang* d = nullptr;
    // Section 0 stays when the beam has no foundation beam and no variable section.
    int sec = 0;
    if (b->m_nDiliang >= 0 && b->m_nDiliang < m.m_aDiliang.GetSize()) d = m.m_aDiliang[b->m_nDiliang];
    if (d != nullptr) sec = d->m_nDef + 1;
    // The variable section, when there is one, replaces the section set above. Its entry counts
    // from 1, so 3 picks m_pVarSectionNo[2]; 0 means none.
    if (i < static_cast<int>(m_pBeamVarSection.size()) && m_pBeamVarSection[i] >= 1 &&
        m_pBeamVarSection[i] <= static_cast<int>(m_pVarSectionNo.size()))
      sec = m_pVarSectionNo[m_pBeamVarSection[i] - 1];
    std::string nodes;
    if (b->m_aNode.GetSize() == 2) {
      // An element of zero length is not written. Its number stays free, so i + 1 goes on naming
      // the same beam here and in the frame loads.
      if (b->m_aNode[0] == b->m_aNode[1]) continue;
      nodes = std::to_string(b->m_aNode[0] + 1) + "," + std::to_string(b->m_aNode[1] + 1);
    }
    std::fprintf(fp, "%d T=BEAM B=%d CS=%d N=%s M=%d SEC=%d DIR=0.000,0.000,1.000 L=1 TWR=1\n", i + 1,
                 b->m_nDiliang + 1, 7, nodes.c_str(), mat, sec);
    RecordInverted(Cal(), &CCalModel::m_arrFrameId, i + 1);
  }
  WriteWallFrames(fp, 0);
  std::fputs("\n", fp);
}

void CBaseWriterDLG::WriteLoads(FILE* fp) {
  CBaseModel& m = Model();
  // The position i also picks the case result of plates, piles and beams below, so m_aLoad and
  // those result arrays have to run in the same order.
  for (int i = 0; i < m.m_aLoad.GetSize(); ++i) {
    const CLoad* load = m.m_aLoad[i];
    if (load == nullptr) continue;
    bool reactions = true;
    const int bits = LoadBits(load->nType, reactions);
    std::fprintf(fp, "%s%d\n", "*USE-STLD LCID=", load->nNumber + 1);
    std::fputs("*NODELOAD\n", fp);
    for (const CFeaPlate* p : m.m_aFeaPlate) {
      if (p == nullptr || p->m_aNode.GetSize() == 0) continue;
      // The applied load d and the soil reaction e are found separately and written as the net
      // value e - d, upward positive.
      const double d = bits != 0 ? p->AutoCalcuLoad(m, bits) : 0.0;
      double e = 0.0;
      // Area goes from square millimetres to square metres: a pressure of 50 on 4000000 gives 200;
      // with a load of 80 the net 120 on four nodes is 30.000 at each.
      if (reactions && p->m_bSoilSupport != 0 && i < p->m_aCaseResult.GetSize())
        if (const CFeaPlateResult* r = p->m_aCaseResult[i]) e = r->dValue[0] * p->m_dArea * 1e-6;
      WritePlateShare(fp, *p, e - d);
    }
    if (reactions) {
      // A pile's reaction is spread over the nodes it is tied to by their dShare: 1000 with a
      // share of 0.25 gives 250.000 at that node.
      for (const CPile* pile : m.m_aPile) {
        if (pile == nullptr || pile->m_bFea == 0) continue;
        const CPileResult* r = i < pile->m_aCaseResult.GetSize() ? pile->m_aCaseResult[i] : nullptr;
        const double reaction = r != nullptr ? r->dValue[0] : 0.0;
        if (std::fabs(reaction) < 1e-6) continue;
        for (const CNodeKi* k : pile->m_aKi) {
          if (k == nullptr || k->pNode == nullptr || std::fabs(reaction * k->dShare) < 1e-6) continue;
          std::fprintf(fp, kNodeLoadF, k->pNode->m_nIndex + 1, EngineFixed(reaction * k->dShare, 3).c_str(), EngineFixed(0.0, 3).c_str(), EngineFixed(0.0, 3).c_str());
        }
      }
    }
    WriteTieBeamEndLoads(fp, load->nNumber, 1.0);
    std::fputs("\n*FRAMELOAD\n", fp);
    for (int b = 0; b < m.m_aFeaBeam.GetSize(); ++b) {
      const CFeaBeam* beam = m.m_aFeaBeam[b];
      if (beam == nullptr) continue;
      double q = 0.0;
      // Dead types: the foundation beam's own weight, as in the base model's frame loads.
      if (load->nType == 101 || load->nType == 109) {
        if (beam->m_nDiliang >= 0 && beam->m_nDiliang < m.m_aDiliang.GetSize() && m.m_aDiliang[beam->m_nDiliang])
          q += m.m_aDiliang[beam->m_nDiliang]->m_dSelfWeight;
      }
      double s = 0.0;
      // Only the mean of the soil reaction is used; times the width in metres it becomes a load
      // per length. A mean of 60 under a width of 500 gives 30.
      if (reactions && beam->m_bSoil != 0 && i < beam->m_aCaseResult.GetSize())
        if (const CFeaBeamResult* r = beam->m_aCaseResult[i]) {
          double hi = 0.0, lo = 0.0, mean = 0.0;
          r->GetSoilRStat(hi, lo, mean);
          s = mean * beam->m_dWidth * 0.001;
        }
      // The beam's own weight works against the soil: 30 upward less a weight of 12 leaves 18.
      // Equal F values at both ends make the load uniform, and a net value of practically zero is
      // not written.
      s -= q;
      if (std::fabs(s) >= 1e-6) std::fprintf(fp, "%d T=UNILOAD DIR=GZ F=0.0,%s,-1.0,%s\n", b + 1, EngineFixed(s, 3).c_str(), EngineFixed(s, 3).c_str());
    }
    std::fputs("\n", fp);
  }
  // The slab's five cases follow the main loads: with 8 loads they get the numbers 9 to 13. Each
  // carries the slab's support values of the case at position a to the main nodes.
  if (m_bHasFsb != 0) {
    const int n = static_cast<int>(m.m_aLoad.GetSize());
    for (int a = 0; a < 5; ++a) {
      std::fprintf(fp, "%s%d\n", "*USE-STLD LCID=", n + a + 1);
      std::fputs("*NODELOAD\n", fp);
      WriteFsbPairLoads(m, Fsb(), fp, a);
      std::fputs("\n", fp);
    }
  }
}

// ---- water models ------------------------------------------------------------------------------------

namespace {

// The case numbers 1, 2 and 3 are fixed and WriteWaterLoads writes its blocks under the same
// numbers, so both functions must be changed together.
void WriteWaterCases(CCalModel* cal, const CBaseModel& m, const CCalPara& para, int& hasFsb, FILE* fp) {
  std::fputs("*STATIC_LDCASE\n", fp);
  for (const CResult* r : m.m_aCaseResult) {
    if (r == nullptr || r->nType != 112) continue;
    std::fprintf(fp, "%d T=%s C=%.3lf,%.3lf,%.3lf\n", 1, "WaterG", 0.0, 0.0, 0.0);
    RecordCase(cal, 1, L"WaterG", 0);
  }
  // hasFsb is the writer's own flag, passed by reference: it is raised here and not lowered, and
  // WriteWaterLoads is later given the result. The cases must therefore be written before the
  // loads.
  if (m.IsHasFsb()) hasFsb = 1;
  if (hasFsb != 0) {
    std::fprintf(fp, "%d T=%s C=%.3lf,%.3lf,%.3lf\n", 2, "WaterG_fsb", 0.0, 0.0, 0.0);
    // The slab case goes to the extra lists, apart from the other two.
    RecordCase(cal, 2, L"WaterG_fsb", 1);
  }
  // The number stays 3 even when there is no slab case 2.
  if (BaseSlabRenfang(para)) {
    std::fprintf(fp, "%d T=%s C=%.3lf,%.3lf,%.3lf\n", 3, "DiBanRenfang", 0.0, 0.0, 0.0);
    RecordCase(cal, 3, L"DiBanRenfang", 0);
  }
  std::fputs("\n", fp);
}

// Node loads of the water models: high water, the slab's high-water reactions, the base-slab civil defence.
void WriteWaterLoads(CBaseModel& m, CFsbModel* fsb, const CCalPara& para, int hasFsb, FILE* fp) {
  // Without plates no load block is written at all, not even for the slab case.
  if (m.m_aFeaPlate.GetSize() == 0) return;
  // One flag per plate, at the plate's index; non-zero marks a plate that the water loop below
  // leaves out.
  CArray<int, int> inFsb;
  const int marked = static_cast<int>(m.m_aFeaPlate.GetSize());
  inFsb.SetSize(marked);
  MarkFsbFeaPlates(&m, inFsb.GetData(), marked);
  BuildFeaPlateRegionMap(m, fsb);
  for (const CLoad* load : m.m_aLoad) {
    if (load == nullptr || load->nType != 112) continue;
    std::fprintf(fp, "%s%d\n", "*USE-STLD LCID=", 1);
    std::fputs("*NODELOAD\n", fp);
    for (int j = 0; j < m.m_aFeaPlate.GetSize(); ++j) {
      const CFeaPlate* p = m.m_aFeaPlate[j];
      if (p == nullptr || p->m_aNode.GetSize() == 0) continue;
      if (j < inFsb.GetSize() && inFsb[j] != 0) continue;
      // A plate with a slab plate under it takes no water directly; the slab's share reaches the
      // main nodes through case 2, so loading it here would count the water twice.
      if (FsbPlateUnder(m, fsb, *p) != nullptr) continue;
      // 0x20 is the part LoadBits selects for type 112. The minus turns the load into the sign of
      // the node lines: -60 on four nodes is written as 15.000 at each.
      WritePlateShare(fp, *p, -p->AutoCalcuLoad(m, 0x20));
    }
    std::fputs("\n", fp);
  }
  if (hasFsb != 0) {
    std::fprintf(fp, "%s%d\n", "*USE-STLD LCID=", 2);
    std::fputs("*NODELOAD\n", fp);
    // Position 3 in the slab's case results supplies the values, negated as they are written.
    WriteFsbPairLoads(m, fsb, fp, 3);
    std::fputs("\n", fp);
  }
  if (BaseSlabRenfang(para)) {
    for (const CLoad* load : m.m_aLoad) {
      // Unlike the water loop, this one loads all plates that have nodes, those over the slab
      // included.
      if (load == nullptr || load->nType != 108) continue;
      std::fprintf(fp, "%s%d\n", "*USE-STLD LCID=", 3);
      std::fputs("*NODELOAD\n", fp);
      for (const CFeaPlate* p : m.m_aFeaPlate)
        if (p != nullptr && p->m_aNode.GetSize() > 0) WritePlateShare(fp, *p, -p->AutoCalcuLoad(m, 0x40));
      std::fputs("\n", fp);
    }
  }
}

}  // namespace

bool CBaseWriterDLGWater::Write(const CString& path) {
  EngineInputFile input;
  FILE* fp = input.Open(path);
  if (fp == nullptr) return Refused(input);
  WriteHeader(fp);
  CBaseWriter::WriteMaterials(fp);
  std::fputs("*STORY\n1 TWR=1 L=1 T=1 Elev=0\n\n", fp);
  // Has to come before WriteLoads, which reads the slab flag set here.
  WriteLoadCases(fp);
  WriteEigenControl(fp);
  CBaseWriter::WriteNodes(fp, 0);
  CBaseWriter::WriteMembers(fp);
  // The supports and frames are numbered into the same calculation model, whose wall sections they read;
  // the frames take the variable sections this file's materials numbered.
  CBaseWriterDLG supports(Model(), Fsb(), QuasiComb());
  // Without this the constraint and frame numbers written by the helper would not land in this
  // writer's calculation model.
  supports.RecordNumbersIn(Cal());
  supports.m_pBeamVarSection = m_pBeamVarSection;
  supports.m_pVarSectionNo = m_pVarSectionNo;
  // Passing true counts spring nodes as support, as this model does write springs. The reason for
  // a failure sits in the helper object and has to be copied before it goes out of scope.
  if (!supports.WriteConstraints(fp, true)) {
    m_strInputFailure = supports.m_strInputFailure;
    return false;
  }
  CBaseWriter::WriteBaseNodeMatrix(fp, 0);
  WriteSprings(fp);
  supports.WriteFrames(fp);
  CBaseWriter::WritePlanars(fp, 0);
  WriteLoads(fp);
  return input.Close() || Refused(input);
}

void CBaseWriterDLGWater::WriteLoadCases(FILE* fp) { WriteWaterCases(Cal(), Model(), Para(), m_bHasFsb, fp); }

void CBaseWriterDLGWater::WriteSprings(FILE* fp) {
  std::fputs("*SPRING\n", fp);
  for (const CFeaPoint* p : Model().m_aFeaPoint) {
    // The limit is the one WriteConstraints uses for held nodes, so a node counted there as
    // spring-supported does get its spring here.
    if (p == nullptr || p->m_dKv <= 1e-6) continue;
    const int n = p->m_nIndex + 1;
    std::fprintf(fp, "%d T=0 N=%d,0 K=%s DIR=0,0,1 G=1 L=1 TWR=1\n", n, n, EngineFixed(p->m_dKv, 6).c_str());
    RecordInverted(Cal(), &CCalModel::m_arrSpringId, n);
  }
  std::fputs("\n", fp);
}

void CBaseWriterDLGWater::WriteLoads(FILE* fp) { WriteWaterLoads(Model(), Fsb(), Para(), m_bHasFsb, fp); }

bool CBaseWriterTXBWater::Write(const CString& path) {
  EngineInputFile input;
  FILE* fp = input.Open(path);
  if (fp == nullptr) return Refused(input);
  WriteHeader(fp);
  CBaseWriter::WriteMaterials(fp);
  std::fputs("*STORY\n1 TWR=1 L=1 T=1 Elev=0\n\n", fp);
  WriteLoadCases(fp);
  WriteEigenControl(fp);
  CBaseWriter::WriteNodes(fp, 0);
  CBaseWriter::WriteMembers(fp);
  CBaseWriter::WriteBaseNodeMatrix(fp, 0);
  {
    // Held under the water by the piles' tension and the soil's uplift stiffness alone.
    std::vector<char> held(static_cast<size_t>(Model().m_aFeaPoint.GetSize()), 0);
    // This model has no fixed supports, so only a node with spring stiffness counts as held;
    // columns and walls do not help a part here.
    for (INT_PTR i = 0; i < Model().m_aFeaPoint.GetSize(); ++i)
      if (Model().m_aFeaPoint[i] != nullptr && Model().m_aFeaPoint[i]->m_dKv > 1e-6) held[static_cast<size_t>(i)] = 1;
    int loose = -1;
    if (FirstUnsupportedNode(Model(), held, loose) && Model().m_aFeaPoint[loose] != nullptr) {
      m_strInputFailure = UnsupportedPartText(*Model().m_aFeaPoint[loose], true);
      return false;
    }
  }
  // The section is written empty: the springs that follow are what holds the model.
  std::fputs("*CONSTRAINT\n\n", fp);
  WriteRigidLinks(fp);
  CBaseWriter::WriteSprings(fp, 0);
  CBaseWriter::WriteFrames(fp, 0, 0);
  CBaseWriter::WritePlanars(fp, 0);
  // Shares the load routine with the inverted floor's water model, and needs the slab flag that
  // WriteLoadCases has set by now.
  WriteWaterLoads(Model(), Fsb(), Para(), m_bHasFsb, fp);
  return input.Close() || Refused(input);
}

void CBaseWriterTXBWater::WriteLoadCases(FILE* fp) { WriteWaterCases(Cal(), Model(), Para(), m_bHasFsb, fp); }
