// Engine input of the tie-beam frame models.
#include "feainput/writers/EngineInputFile.h"
#include "feainput/writers/LaLiangWriter.h"
#include "feainput/writers/EngineNumber.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "classlib/CException.h"
#include "fea/CCalModel.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/laliang/CLaliang.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CLoad.h"
#include "model/CMaterial.h"
#include "model/CPointLoad.h"
#include "model/CResult.h"
#include "model/CZivNode.h"
#include "winapi/WinCrt.h"
#include "geometry/geShape.h"

namespace {

// Returns null for a negative or too large index, an empty slot, or a node whose record is null,
// so callers test one pointer instead of checking the index themselves.
const CElemOnNode* NodeRecord(const CBaseModel& m, int node) {
  if (node < 0 || node >= m.m_aZivNode.GetSize() || m.m_aZivNode[node] == nullptr) return nullptr;
  return m.m_aZivNode[node]->GetElemOnNode();
}

// Does no checking of its own, unlike NodeRecord: node must be the index of an existing, non-null
// node.
gePoint2d NodePos(const CBaseModel& m, int node) { return m.m_aZivNode.GetAt(node)->GetPos().To2d(); }

int HasColumn(const CElemOnNode* e) { return e != nullptr && e->m_nColumn != -1 ? 1 : 0; }

// Tie beams breadth-first from the node's own: 1 when an end node inside the outline has a column.
int LinkedToColumnInside(const CBaseModel& m, int node, const CBaseEle& member) {
  const CElemOnNode* start = NodeRecord(m, node);
  // A start node with its own column gives 0, because the search asks about columns at other
  // nodes.
  if (start == nullptr || HasColumn(start)) return 0;
  // Flags are kept per tie beam, not per node. Each beam is expanded once, which ends the search
  // even when the beams form closed loops.
  std::vector<char> visited(m.m_aLaliang.GetSize(), 0);
  std::vector<int> step(start->m_aLaliang.GetData(), start->m_aLaliang.GetData() + start->m_aLaliang.GetSize());
  while (!step.empty()) {
    std::vector<int> next;
    for (const int i : step) {
      const CLaliang* t = m.m_aLaliang.GetAt(i);
      if (t == nullptr || visited[i] != 0) continue;
      visited[i] = 1;
      for (const int end : {t->m_nNodeBg, t->m_nNodeEd}) {
        const gePoint2d p = NodePos(m, end);
        // An end outside the outline is neither tested for a column nor expanded, so a column
        // reached by leaving the footing or cap and coming back in does not count.
        if (member.IsPointInOutline(p.x, p.y, xTol::kTolApprox) == 0) continue;
        const CElemOnNode* e = NodeRecord(m, end);
        if (HasColumn(e)) return 1;
        if (e == nullptr) continue;
        for (const int j : e->m_aLaliang)
          if (j >= 0 && j < static_cast<int>(visited.size()) && visited[j] == 0 &&
              std::find(next.begin(), next.end(), j) == next.end())
            next.push_back(j);
      }
    }
    // The beams collected from this round's end nodes become the next round; an empty list ends
    // the loop with result 0.
    step.swap(next);
  }
  return 0;
}

double FootingTop(const CBaseModel& m, const CDuji& d) { return d.GetTotH(m) * 0.001 + d.m_dBotElev; }

double CapTop(const CDais& c) {
  // The heights of the shared definition take precedence; the cap's own two heights count when it
  // has no definition.
  const CDaisDef* d = c.m_pDef;
  return (d != nullptr ? d->m_nHeight1 + d->m_nHeight2 : c.m_nHeight1 + c.m_nHeight2) * 0.001 + c.m_dBotElevat;
}

// Picks the first material of kind 3 in array order. The null result is handled in WriteFrames,
// which then falls back to material number 1.
const CMaterial* TieBeamMaterial(const CBaseModel& m) {
  for (const CMaterial* mat : m.m_aMaterial)
    if (mat != nullptr && mat->m_nKind == 3) return mat;
  return nullptr;
}

}  // namespace

// Writes the whole model in a fixed sequence of blocks. A nonzero hinge switches sections, frames
// and frame loads together, while nodes, constraints and load cases are the same for both
// variants. If opening or closing the file fails, the result comes from Refused.
bool CLaLiangWriter::Write(const CString& path, int hinge) {
  EngineInputFile input;
  FILE* fp = input.Open(path);
  if (fp == nullptr) return Refused(input);
  WriteHeader(fp);
  if (hinge != 0)
    WriteMaterialSectionHinge(fp);
  else
    WriteMaterialSection(fp);
  WriteStory(fp);
  WriteLoadCases(fp);
  WriteEigenControl(fp);
  WriteNodes(fp);
  WriteConstraints(fp);
  if (hinge != 0) {
    WriteFramesHinge(fp);
    WriteFrameLoadsHinge(fp);
  } else {
    WriteFramesFix(fp);
    WriteFrameLoadsFix(fp);
  }
  return input.Close() || Refused(input);
}

void CLaLiangWriter::WriteMaterialSection(FILE* fp) { WriteMaterialAndSections(fp, 0); }

void CLaLiangWriter::WriteMaterialSectionHinge(FILE* fp) { WriteMaterialAndSections(fp, 1); }

// Materials are identical in both variants. Sections differ in their last two values: the hinge
// variant writes zeros and adds WS=0, the other repeats the area.
void CLaLiangWriter::WriteMaterialAndSections(FILE* fp, int hinge) {
  CBaseModel& m = Model();
  std::fputs("*MATERIAL\n", fp);
  for (const CMaterial* mat : m.m_aMaterial)
    if (mat != nullptr)
      std::fprintf(fp, "%d P=%s,%s,%s,%s,%s\n", mat->m_nID + 1, EngineExp(mat->E * 1000.0, 4).c_str(), EngineExp(mat->Miu, 4).c_str(), EngineExp(mat->Weight, 4).c_str(),
                   EngineExp(mat->Mass, 4).c_str(), EngineExp(mat->Heat, 4).c_str());
  std::fputs("\n*SECTION\n", fp);
  // The section number is the array position plus one, with gaps where a slot is null. WriteFrames
  // derives SEC from m_nDefIndex in the same way, so renumbering here would tie beams to the wrong
  // section.
  for (int i = 0; i < m.m_aLaliangDef.GetSize(); ++i) {
    const CLaliangDef* d = m.m_aLaliangDef[i];
    if (d == nullptr) continue;
    const double b = d->B, h = d->h, a = b * h;
    // Area, the two bending inertias and the torsion constant, scaled from input lengths to
    // lengths 1000 times larger. With B=300 and h=600 the area is 0.18, and the inertias are
    // 0.0054 and 0.00135.
    const double v[4] = {a * 1e-6, b * h * h * h / 12.0 * 1e-12, h * b * b * b / 12.0 * 1e-12,
                         geRectShape::RectJTorsion(b, h) * 1e-12};
    if (hinge != 0)
      std::fprintf(fp, "%d  P=%s,%s,%s,%s,%8.4E,%8.4E WS=%d\n", i + 1, EngineExp(v[0], 4).c_str(), EngineExp(v[1], 4).c_str(), EngineExp(v[2], 4).c_str(), EngineExp(v[3], 4).c_str(), 0.0, 0.0, 0);
    else
      std::fprintf(fp, "%d  P=%s,%s,%s,%s,%s,%s\n", i + 1, EngineExp(v[0], 4).c_str(), EngineExp(v[1], 4).c_str(), EngineExp(v[2], 4).c_str(), EngineExp(v[3], 4).c_str(), EngineExp(v[0], 4).c_str(), EngineExp(v[0], 4).c_str());
    // Keyed by the definition's own m_nID, which need not equal its array position, so that the
    // section number can be looked up from the definition.
    if (Cal() != nullptr) Cal()->m_mapBeamDefSection[d->m_nID] = i + 1;
  }
  std::fputs("\n", fp);
}

void CLaLiangWriter::WriteLoadCases(FILE* fp) {
  CBaseModel& m = Model();
  std::fputs("*STATIC_LDCASE\n", fp);
  if (Cal() != nullptr) Cal()->m_arrCaseId.clear();
  int user = 10001;
  for (const CResult* r : m.m_aCaseResult) {
    if (r == nullptr) continue;
    // The frame load blocks select a case by its index in m_aLoad plus one, so nNumber must equal
    // that index for loads to land in the case declared here.
    const int id = r->nNumber + 1;
    const CStringA name = GetEngineCaseName(r->nType, r->nSource, id, user);
    std::fprintf(fp, "%d T=%s C=%.3lf,%.3lf,%.3lf\n", id, static_cast<const char*>(name), 0.0, 0.0, 0.0);
    if (Cal() != nullptr) {
      Cal()->m_arrCaseId.push_back(id);
      Cal()->m_arrCaseName.emplace_back(static_cast<const wchar_t*>(CString(name)));
    }
  }
  std::fputs("\n", fp);
}

void CLaLiangWriter::WriteNodes(FILE* fp) {
  CBaseModel& m = Model();
  std::fputs("*NODE\n", fp);
  for (int i = 0; i < m.m_aZivNode.GetSize(); ++i) {
    const CElemOnNode* e = NodeRecord(m, i);
    // Nodes without tie beams are left out, and the others keep their model index plus one as
    // number. Constraints and frames refer to nodes by this same number, so the list may have
    // gaps.
    if (e == nullptr || e->m_aLaliang.GetSize() == 0) continue;
    const gePoint3d& p = m.m_aZivNode[i]->GetPos();
    // The model is flat: the third coordinate is written as zero whatever the node's elevation.
    // Plan coordinates are scaled by 0.001, so 6000 becomes 6.000000.
    std::fprintf(fp, "%d C=%s,%s,%.6f M=1.0,1.0,1.0,0.0,0.0,0.0 L=1 TWR=1\n", i + 1, EngineFixed(p.x * 0.001, 6).c_str(), EngineFixed(p.y * 0.001, 6).c_str(), 0.0);
    if (Cal() != nullptr) Cal()->m_arrNodeId.push_back(i + 1);
  }
  std::fputs("\n", fp);
}

void CLaLiangWriter::WriteConstraints(FILE* fp) {
  CBaseModel& m = Model();
  std::fputs("*CONSTRAINT\n", fp);
  std::vector<char> written(m.m_aZivNode.GetSize(), 0);
  // Writes and records one full restraint but does not mark the node; setting the flag is left to
  // the caller.
  auto line = [&](int node) {
    std::fprintf(fp, "%d R=1,1,1,1,1,1 G=1\n", node + 1);
    if (Cal() != nullptr) Cal()->m_arrConstraintId.push_back(node + 1);
  };
  for (int i = 0; i < m.m_aLaliang.GetSize(); ++i) {
    const CLaliang* t = m.m_aLaliang[i];
    if (t == nullptr) continue;
    for (const int node : {t->m_nNodeBg, t->m_nNodeEd}) {
      if (node < 0 || node >= static_cast<int>(written.size()) || written[node] != 0) continue;
      // A node refused for one beam stays unmarked and is tried again with the next beam meeting
      // there, since the answer can depend on that beam's bottom elevation.
      if (IsSupportNode(m, node, i) == 0) continue;
      line(node);
      written[node] = 1;
    }
  }
  // Nodes of the frame inside column outlines; not marked, so a node in two columns is written twice. A
  // node without tie beams is no node of the frame model and would stop the engine.
  for (const CColumn* c : m.m_aColumn) {
    if (c == nullptr || c->m_poly.GetCount() < 3) continue;
    for (int n = 0; n < m.m_aZivNode.GetSize(); ++n) {
      if (written[n] != 0 || m.m_aZivNode[n] == nullptr) continue;
      const CElemOnNode* e = NodeRecord(m, n);
      if (e == nullptr || e->m_aLaliang.GetSize() == 0) continue;
      const gePoint3d& p = m.m_aZivNode[n]->GetPos();
      if (c->IsPointInOutline(p.x, p.y, xTol::kTolDefault) != 0) line(n);
    }
  }
  std::fputs("\n", fp);
}

// Decides in order: a node without beams is no support; a beam's free end or a node with a column
// is one; otherwise the footing or cap at the node decides, first from the node's record, then by
// outline.
int CLaLiangWriter::IsSupportNode(const CBaseModel& m, int node, int tieBeam) {
  const CElemOnNode* e = NodeRecord(m, node);
  if (e == nullptr || e->m_aLaliang.GetSize() == 0) return 0;
  if (e->m_aLaliang.GetSize() == 1 || HasColumn(e)) return 1;
  const CLaliang* t = m.m_aLaliang.GetAt(tieBeam);
  const double bottom = t != nullptr ? t->m_dBotElevat : 0.0;
  auto byFooting = [&](int f) {
    const CDuji* d = m.m_aDuji.GetAt(f);
    // A beam whose bottom lies above the footing's top passes over it and gets no support. With
    // the top at -1.4, a bottom at -1.0 is refused, while one at exactly -1.4 goes on to the next
    // test.
    if (d == nullptr || bottom > FootingTop(m, *d)) return 0;
    // When tie beams inside the footing lead to a node with a column, the support belongs to that
    // node, and this one stays free.
    return IsLinkedToColumnInFooting(m, node, f) != 0 ? 0 : 1;
  };
  auto byCap = [&](int c) {
    const CDais* d = m.m_aDais.GetAt(c);
    if (d == nullptr || bottom > CapTop(*d)) return 0;
    return IsLinkedToColumnInCap(m, node, c) != 0 ? 0 : 1;
  };
  // An index in the record is final: even if byFooting answers 0, neither the cap nor the outline
  // search below is tried.
  if (e->m_nDuji != -1) return byFooting(e->m_nDuji);
  if (e->m_nDais != -1) return byCap(e->m_nDais);
  const gePoint2d p = NodePos(m, node);
  // Here caps come before footings, and the first outline containing the node decides, so array
  // order matters where outlines overlap.
  for (int c = 0; c < m.m_aDais.GetSize(); ++c)
    if (m.m_aDais[c] != nullptr && m.m_aDais[c]->IsPointInOutline(p.x, p.y, xTol::kTolApprox) != 0) return byCap(c);
  for (int f = 0; f < m.m_aDuji.GetSize(); ++f)
    if (m.m_aDuji[f] != nullptr && m.m_aDuji[f]->IsPointInOutline(p.x, p.y, xTol::kTolApprox) != 0) return byFooting(f);
  return 0;
}

int CLaLiangWriter::IsLinkedToColumnInFooting(const CBaseModel& m, int node, int footing) {
  const CDuji* d = m.m_aDuji.GetAt(footing);
  return d != nullptr ? LinkedToColumnInside(m, node, *d) : 0;
}

int CLaLiangWriter::IsLinkedToColumnInCap(const CBaseModel& m, int node, int cap) {
  const CDais* d = m.m_aDais.GetAt(cap);
  return d != nullptr ? LinkedToColumnInside(m, node, *d) : 0;
}

void CLaLiangWriter::WriteFramesFix(FILE* fp) { WriteFrames(fp, 0); }

void CLaLiangWriter::WriteFramesHinge(FILE* fp) { WriteFrames(fp, 1); }

void CLaLiangWriter::WriteFrames(FILE* fp, int hinge) {
  CBaseModel& m = Model();
  const CMaterial* mat = TieBeamMaterial(m);
  const int material = mat != nullptr ? mat->m_nID + 1 : 1;
  std::fputs("*FRAME\n", fp);
  for (int i = 0; i < m.m_aLaliang.GetSize(); ++i) {
    const CLaliang* t = m.m_aLaliang[i];
    // A beam with the same node at both ends gets no frame; the load writers repeat this test so
    // that no load names a frame that was not written.
    if (t == nullptr || t->m_nNodeBg == t->m_nNodeEd) continue;
    char release[32];
    if (hinge != 0) {
      // Gives 100 for an end where this is the sole beam or where a column stands, and 0 for an
      // inner joint of several beams.
      auto support = [&](int node) {
        const CElemOnNode* e = NodeRecord(m, node);
        if (e == nullptr) return 0;
        return e->m_aLaliang.GetSize() == 1 || (e->m_aLaliang.GetSize() > 1 && HasColumn(e)) ? 100 : 0;
      };
      int a = support(t->m_nNodeBg), b = support(t->m_nNodeEd);
      // When just one end has 100, that end is changed to 99: 100 and 0 become "99,0,0,0,0,0",
      // whereas two ends with 100 stay "100,100,0,0,0,0".
      if (a != b) (a != 0 ? a : b) = 99;
      std::snprintf(release, sizeof release, "%d,%d,0,0,0,0", a, b);
    } else {
      static const char* const kRelease[4] = {"0,0,0,0,0,0", "100,0,100,0,0,0", "0,100,0,100,0,0",
                                              "100,100,100,100,0,0"};
      // The mask keeps the index within the four entries. Bit 0 sets the first and third values,
      // bit 1 the second and fourth, and 3 sets all four.
      std::snprintf(release, sizeof release, "%s", kRelease[t->m_nHinge & 3]);
    }
    std::fprintf(fp, "%d T=BEAM CS=%d N=%d,%d M=%d SEC=%d DIR=0.000,0.000,1.000 R=%s L=1 TWR=1\n", i + 1, 7,
                 t->m_nNodeBg + 1, t->m_nNodeEd + 1, material, t->m_nDefIndex + 1, release);
    if (Cal() != nullptr) Cal()->m_arrFrameId.push_back(i + 1);
  }
  std::fputs("\n", fp);
}

void CLaLiangWriter::WriteFrameLoadsFix(FILE* fp) {
  for (int i = 0; i < Model().m_aLoad.GetSize(); ++i) {
    // The header is written for each case even when no load line follows it.
    std::fprintf(fp, "*USE-STLD LCID=%d\n*FRAMELOAD\n", i + 1);
    WriteAxialTension(fp, i);
    WriteLineLoads(fp, i);
  }
}

void CLaLiangWriter::WriteFrameLoadsHinge(FILE* fp) {
  for (int i = 0; i < Model().m_aLoad.GetSize(); ++i) {
    std::fprintf(fp, "*USE-STLD LCID=%d\n*FRAMELOAD\n", i + 1);
    WriteColumnMoments(fp, i);
  }
}

// Point loads are looked up by node index, so both end nodes must lie within the array; otherwise
// has stays false and the beam gets no axial load.
double CLaLiangWriter::GetAxialPair(const CBaseModel& m, const CLaliang& t, const CLoad& load, bool& has) {
  has = false;
  const CPointLoadArray& points = load.m_aPointLoad2;
  if (points.GetSize() == 0) return 0.0;
  if (t.m_nNodeBg < 0 || t.m_nNodeEd < 0 || t.m_nNodeBg >= points.GetSize() || t.m_nNodeEd >= points.GetSize())
    return 0.0;
  auto force = [&m](const CPointLoad* p) {
    if (p == nullptr) return 0.0;
    // The load point factor is applied just to loads with bit 0 of nFlags set.
    return (p->nFlags & 1) != 0 ? p->dN * GetLoadPointFactor(m, p) : p->dN;
  };
  const double a = force(points[t.m_nNodeBg]), b = force(points[t.m_nNodeEd]);
  has = true;
  // One tenth of the force with the larger magnitude, sign kept: -300 and 200 give -30. With equal
  // magnitudes the end node's force is taken.
  return 0.1 * (std::fabs(a) > std::fabs(b) ? a : b);
}

void CLaLiangWriter::WriteAxialTension(FILE* fp, int caseNo) {
  CBaseModel& m = Model();
  const CLoad* load = m.m_aLoad.GetAt(caseNo);
  if (load == nullptr) return;
  for (int i = 0; i < m.m_aLaliang.GetSize(); ++i) {
    const CLaliang* t = m.m_aLaliang[i];
    if (t == nullptr || t->m_nNodeBg == t->m_nNodeEd) continue;  // no frame to load
    bool has = false;
    const double v = GetAxialPair(m, *t, *load, has);
    if (!has || std::fabs(v) < 0.001) continue;
    // The two forces are equal and opposite, so the beam is loaded axially without a net force on
    // the frame. Position 0.0 is the start and -1.0 the end, as in WriteColumnMoments.
    std::fprintf(fp, "%d T=CONLOAD DIR=LX F=0.0,%s\n", i + 1, EngineFixed(v, 3).c_str());
    std::fprintf(fp, "%d T=CONLOAD DIR=LX F=-1.0,%s\n", i + 1, EngineFixed(-v, 3).c_str());
  }
}

void CLaLiangWriter::WriteLineLoads(FILE* fp, int caseNo) {
  CBaseModel& m = Model();
  const CLoad* load = m.m_aLoad.GetAt(caseNo);
  if (load == nullptr) return;
  const int type = load->nType;
  const bool dead = type == 101 || type == 109 || type == 113 || type == 114;
  // Case types outside the dead group and 102 carry no line load.
  if (!dead && type != 102) return;
  for (int i = 0; i < m.m_aLaliang.GetSize(); ++i) {
    const CLaliang* t = m.m_aLaliang[i];
    if (t == nullptr || t->m_nNodeBg == t->m_nNodeEd) continue;  // no frame to load
    // The cases without self weight (113, 114) take the dead line load alone.
    const double a = dead ? (type == 113 || type == 114 ? 0.0 : t->m_dSelfWeight) + t->m_dAddDead : t->m_dAddLive;
    // The sign is reversed for output. With a self weight of 4.5 and an added dead load of 10,
    // type 101 writes -14.500 and type 113 writes -10.000.
    if (std::fabs(a) >= 0.001) std::fprintf(fp, "%d T=UNILOAD DIR=LY F=0.0,%s,-1.0,%s\n", i + 1, EngineFixed(-a, 3).c_str(), EngineFixed(-a, 3).c_str());
  }
}

void CLaLiangWriter::WriteColumnMoments(FILE* fp, int caseNo) {
  CBaseModel& m = Model();
  const double share = Para().llkw;
  CLoad* load = m.m_aLoad.GetAt(caseNo);
  // The share scales each moment handed to the beams, so a value near zero leaves nothing to
  // write.
  if (share < 1e-6 || load == nullptr) return;
  // Every moment at a node of tie beams: the superstructure's (taken to the column's reference point, with
  // the shears' arms) and the extra loads put on in the modeller.
  for (const CPointLoadArray* points : {&load->m_aPointLoad2, &load->m_aPointLoad3})
    for (const CPointLoad* p : *points) {
      if (p == nullptr) continue;
      const bool extra = points == &load->m_aPointLoad3;
      if (extra && p->IsZero()) continue;
      const CElemOnNode* e = NodeRecord(m, p->nNode);
      if (e == nullptr || e->m_aLaliang.GetSize() == 0) continue;
      const int n = static_cast<int>(e->m_aLaliang.GetSize());
      std::vector<double> wx(n), wy(n);
      double sx = 0.0, sy = 0.0;
      for (int j = 0; j < n; ++j) {
        m.m_aLaliang.GetAt(e->m_aLaliang[j])->GetEndStiffness(m, p->nNode, 0.0, wx[j], wy[j]);
        // The weights may be negative, so absolute values are summed; opposite signs then cannot
        // cancel the divisor used below.
        sx += std::fabs(wx[j]);
        sy += std::fabs(wy[j]);
      }
      double m1 = 0.0, m2 = 0.0;
      if (extra) {
        p->GetGlobalMoment(m, m1, m2, 1);
      } else {
        // Works on a copy, because the column offset is added to the moments and the model's load
        // must stay unchanged.
        CPointLoad moved(*p);
        if (HasColumn(e)) {
          const CColumn* c = m.m_aColumn.GetAt(e->m_nColumn);
          // A record that names a column the model does not hold raises an exception instead of
          // writing a moment without its offset.
          if (c == nullptr) AfxThrowInvalidArgException();
          const double dx = c->m_dOffX + c->m_dEx, dy = c->m_dOffY + c->m_dEy;
          // The axial force acts at the column's offset from the node and adds force times arm.
          // With dN=1000, dx=200 and dy=0, dMy drops by 200 and dMx stays.
          moved.dMx += p->dN * dy * 0.001;
          moved.dMy -= p->dN * dx * 0.001;
        }
        moved.GetGlobalMomentWithShear(m, m1, m2, 1);
      }
      for (int j = 0; j < n; ++j) {
        const int ti = e->m_aLaliang[j];
        CLaliang* t = m.m_aLaliang.GetAt(ti);
        if (t->m_nNodeBg == t->m_nNodeEd) continue;  // no frame to load
        double a = 0.0;
        // Each beam takes its signed part of the moment. Weights 3 and -1 with m2=100 and a share
        // of 0.5 give 37.5 and -12.5. A sum of 0.001 or less skips the direction, avoiding a
        // division by almost zero.
        if (sx > 0.001) a += wx[j] / sx * m2 * share;
        if (sy > 0.001) a += wy[j] / sy * m1 * share;
        if (std::fabs(a) < 0.001) continue;
        const bool start = p->nNode == t->m_nNodeBg;
        std::fprintf(fp, "%d T=CONMENT DIR=LZ F=%s,%s\n", ti + 1, start ? "0.0" : "-1.0", EngineFixed(-a, 3).c_str());
        // The result keeps the moment with the opposite sign to the file. It is added up, since
        // loads from both arrays can act at the same beam end.
        if (caseNo < t->m_arrCaseResult.GetSize() && t->m_arrCaseResult[caseNo] != nullptr)
          (start ? t->m_arrCaseResult[caseNo]->m_dMEndI : t->m_arrCaseResult[caseNo]->m_dMEndJ) += a;
      }
    }
}
