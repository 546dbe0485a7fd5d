// Keyword input of the engine: springs, frames, plates and solids.
#include <cmath>
#include <string>

#include "fea/CCalModel.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaPoint3D.h"
#include "fea/CFeaSolid.h"
#include "feainput/writers/CBaseWriter.h"
#include "feainput/writers/ChunkedLines.h"
#include "feainput/writers/EngineNumber.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CPile.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CMaterial.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/WallChainLoads.h"
#include "model/CZivLine.h"
#include "model/CZivPoly.h"

namespace {

// Number of the first material of the kind, 0 when there is none.
int MaterialNumber(const CBaseModel& m, int kind) {
  // The first match in array order wins, and its number follows the m_nID + 1 rule of the
  // *MATERIAL block.
  for (const CMaterial* mat : m.m_aMaterial)
    if (mat != nullptr && mat->m_nKind == kind) return mat->m_nID + 1;
  return 0;
}

// The member pointer picks the list that gets the number. A null calculation model means nothing
// is recorded, so callers need no test of their own.
void RecordElements(CCalModel* cal, std::vector<int> CCalModel::*list, int n) {
  if (cal != nullptr) (cal->*list).push_back(n);
}

// A group is returned only when it has at least one point, so the caller may take its front or
// back without checking.
const CFeaPoint3DGroup* GroupOf(const CBaseModel& m, const CFeaPoint* node) {
  if (node == nullptr) return nullptr;
  const int g = node->m_nLink;
  if (g < 0 || g >= m.m_aFeaPoint3DGroup.GetSize()) return nullptr;
  const CFeaPoint3DGroup* group = m.m_aFeaPoint3DGroup[g];
  return group != nullptr && !group->m_aPoint3D.empty() ? group : nullptr;
}

// Vertical spring values of a node: the first level's and the second level's (0 when none).
void VerticalSprings(const CFeaPoint& p, int twoLevel, double& v, double& k2) {
  // The second level's share is taken out of the total: 100 with 30 for the second level gives 70
  // and 30. With one level v stays 100 while k2 is still 30, so callers must also test twoLevel
  // before using k2.
  k2 = p.m_dKvHjd > 1e-6 ? p.m_dKvHjd : 0.0;
  v = twoLevel != 0 ? p.m_dKv - k2 : p.m_dKv;
}

// Springs run from node n to 0, which stands in the place of a second node.
void AppendSpring(std::string& out, int number, int n, const char* type, const EngineNumber& k, const char* tail) {
  AppendInt(out, number);
  out += type;
  AppendInt(out, n);
  out += ",0 K=";
  out += k.c_str();
  out += tail;
}

// The spring lines of one node with number n among `count` nodes.
void NodeSpringLines(std::string& out, const CFeaPoint& p, int n, int count, int twoLevel) {
  // Each kind of spring has its own band of numbers, count wide, so they cannot clash while n lies
  // in 1 to count. With count 100 and n 7 they are 7, 107, 207 and 507; bands 3 and 4 belong to
  // the region springs of WriteSolidSprings.
  double v = 0.0, k2 = 0.0;
  VerticalSprings(p, twoLevel, v, k2);
  if (v > 1e-6) AppendSpring(out, n, n, " T=0 N=", EngineFixed(v, 6), " DIR=0,0,1 G=1 L=1 TWR=1\n");
  if (p.m_dKh > 1e-6) {
    const EngineNumber kh = EngineFixed(p.m_dKh, 6);
    AppendSpring(out, count + n, n, " T=1 N=", kh, " DIR=1,0,0 G=1 L=1 TWR=1\n");
    AppendSpring(out, 2 * count + n, n, " T=1 N=", kh, " DIR=0,1,0 G=1 L=1 TWR=1\n");
  }
  // The second level spring acts on the same node in the same direction as the first and differs
  // by its L=2.
  if (twoLevel != 0 && k2 > 1e-6)
    AppendSpring(out, 5 * count + n, n, " T=0 N=", EngineFixed(k2, 6), " DIR=0,0,1 G=1 L=2 TWR=1\n");
}

// The spring numbers of NodeSpringLines, in its order.
void RecordNodeSprings(CCalModel* cal, const CFeaPoint& p, int n, int count, int twoLevel) {
  // The thresholds must stay equal to those of NodeSpringLines; if one side changes alone, the
  // recorded numbers no longer match the springs in the file.
  double v = 0.0, k2 = 0.0;
  VerticalSprings(p, twoLevel, v, k2);
  if (v > 1e-6) RecordElements(cal, &CCalModel::m_arrSpringId, n);
  if (p.m_dKh > 1e-6) {
    RecordElements(cal, &CCalModel::m_arrSpringId, count + n);
    RecordElements(cal, &CCalModel::m_arrSpringId, 2 * count + n);
  }
  if (twoLevel != 0 && k2 > 1e-6) RecordElements(cal, &CCalModel::m_arrSpringId, 5 * count + n);
}

// Writes and records one node at once, for the solid model, which goes through its nodes one after
// another.
void WriteNodeSprings(CCalModel* cal, FILE* fp, const CFeaPoint& p, int n, int count, int twoLevel) {
  std::string out;
  NodeSpringLines(out, p, n, count, twoLevel);
  std::fwrite(out.data(), 1, out.size(), fp);
  RecordNodeSprings(cal, p, n, count, twoLevel);
}

}  // namespace

// The group of a plane node lists its solid nodes; tail takes the last, otherwise the first. A
// group 40, 41, 42 gives 43 with tail and 41 without. The result is -1 when there is no group or
// the index is out of range, so callers can test for a positive number.
int GetSolidNodeNumber(const CBaseModel& model, const CFeaPoint* node, int tail) {
  const CFeaPoint3DGroup* g = GroupOf(model, node);
  if (g == nullptr) return -1;
  const int k = tail != 0 ? g->m_aPoint3D.back() : g->m_aPoint3D.front();
  return k >= 0 && k < model.m_aFeaPoint3D.GetSize() ? k + 1 : -1;
}

void CBaseWriter::WriteSprings(FILE* fp, int solid) {
  if (solid != 0) {
    WriteSolidSprings(fp);
    return;
  }
  CBaseModel& m = Model();
  // The count covers all points, not just those with springs, since it sets the width of the
  // number bands.
  const int count = static_cast<int>(m.m_aFeaPoint.GetSize());
  std::fputs("*SPRING\n", fp);
  const int twoLevel = m_bTwoLevel;
  // Both passes below use this one filter, so the recorded springs are those of the written nodes.
  // Null points and points with practically no stiffness are passed over.
  auto springs = [&](int i) {
    const CFeaPoint* p = m.m_aFeaPoint[i];
    return p != nullptr && p->m_dKv + p->m_dKh >= 1e-6 ? p : nullptr;
  };
  WriteLinesInChunks(fp, count, [&](int i, std::string& out) {
    if (const CFeaPoint* p = springs(i)) NodeSpringLines(out, *p, p->m_nIndex + 1, count, twoLevel);
  });
  if (Cal() != nullptr)
    for (int i = 0; i < count; ++i)
      if (const CFeaPoint* p = springs(i)) RecordNodeSprings(Cal(), *p, p->m_nIndex + 1, count, twoLevel);
  std::fputs("\n", fp);
}

void CBaseWriter::WriteSolidSprings(FILE* fp) {
  CBaseModel& m = Model();
  // Here the bands are as wide as the list of solid nodes, because n is a solid node number.
  const int count = static_cast<int>(m.m_aFeaPoint3D.GetSize());
  std::fputs("*SPRING\n", fp);
  for (const CFeaPoint* p : m.m_aFeaPoint) {
    if (p == nullptr || p->m_dKv + p->m_dKh < 1e-6) continue;
    // Soil springs attach to the last node of the group, while frames use the first.
    const int n = GetSolidNodeNumber(m, p, 1);
    if (n > 0) WriteNodeSprings(Cal(), fp, *p, n, count, m_bTwoLevel);
  }
  // Each region that is not a waterproof slab and has plates gets one X and one Y spring of
  // stiffness 1 at the first node of its first plate. With count 1000 and n 25 they are numbered
  // 3025 and 4025.
  for (CZivPoly* poly : m.m_aZivPoly) {
    if (poly == nullptr || poly->m_bFsb != 0 || m.m_pBaseMap == nullptr) continue;
    const CFeaPlateList* plates = m.m_pBaseMap->m_mapZivPolyFeaPlate.Find(poly);
    if (plates == nullptr || plates->GetSize() == 0 || plates->GetAt(0)->m_aNode.GetSize() == 0) continue;
    const int first = plates->GetAt(0)->m_aNode[0];
    if (first < 0 || first >= m.m_aFeaPoint.GetSize()) continue;
    const int n = GetSolidNodeNumber(m, m.m_aFeaPoint[first], 1);
    if (n <= 0) continue;
    std::fprintf(fp, "%d T=0 N=%d,0 K=%.6f DIR=1,0,0 G=1 L=1 TWR=1\n", 3 * count + n, n, 1.0);
    std::fprintf(fp, "%d T=0 N=%d,0 K=%.6f DIR=0,1,0 G=1 L=1 TWR=1\n", 4 * count + n, n, 1.0);
    RecordElements(Cal(), &CCalModel::m_arrSpringId, 3 * count + n);
    RecordElements(Cal(), &CCalModel::m_arrSpringId, 4 * count + n);
  }
  std::fputs("\n", fp);
}

void CBaseWriter::WriteFrames(FILE* fp, int solid, int secondModulus) { WriteFrameBlock(fp, solid, secondModulus, 0); }

void CBaseWriter::WriteBeamElementFrames(FILE* fp) { WriteFrameBlock(fp, 0, 0, 1); }

// Both kinds of beam model share this loop. They differ in where the soil stiffness and section
// come from: beamElement uses the parameter fSOILK and the definition m_pSectDef, otherwise the
// beam's own modulus and m_nDef are used.
void CBaseWriter::WriteFrameBlock(FILE* fp, int solid, int secondModulus, int beamElement) {
  CBaseModel& m = Model();
  const CCalPara& para = Para();
  const int mat = MaterialNumber(m, 2);
  std::fputs("*FRAME\n", fp);
  // Turns a plane node index into the number used in this file: the first solid node of its group,
  // or index + 1 in the plate model. An index out of range gives -1.
  auto nodeNumber = [&](int index) -> int {
    if (index < 0 || index >= m.m_aFeaPoint.GetSize()) return -1;
    return solid != 0 ? GetSolidNodeNumber(m, m.m_aFeaPoint[index], 0) : index + 1;
  };
  for (int i = 0; i < m.m_aFeaBeam.GetSize(); ++i) {
    const CFeaBeam* b = m.m_aFeaBeam[i];
    if (b == nullptr) continue;
    const CDiliang* d = b->m_nDiliang >= 0 && b->m_nDiliang < m.m_aDiliang.GetSize() ? m.m_aDiliang[b->m_nDiliang] : nullptr;
    double k = 0.0;
    int sec = 0;
    if (beamElement != 0) {
      const CDiliangDef* def = d != nullptr ? d->m_pSectDef : nullptr;
      // The bearing width is the wider of web and flange. With fSOILK 20000, web 400 and flange
      // 1000 the stiffness is 20000 × 1000 × 0.001 = 20000 per metre of beam.
      const double width = def != nullptr ? std::max(def->m_nB, def->m_nBf) : b->m_dWidth;
      k = para.fSOILK * width * 0.001;
      sec = def != nullptr ? def->m_nId + 1 : 0;
    } else {
      // The beam's own m_dSoilK is the fallback. secondModulus puts m_dCurK in its place; failing
      // that, a soil definition that is found supplies m_dKc.
      double modulus = b->m_dSoilK;
      if (secondModulus != 0) {
        modulus = b->m_dCurK;
      } else if (b->m_nSoilKDef != -1) {
        CSoilKDef* def = nullptr;
        if (m.m_mapSoilKDef.Lookup(b->m_nSoilKDef, def) && def != nullptr) modulus = def->m_dKc;
      }
      // Width goes from mm to m before it multiplies the modulus: 600 mm on 20000 gives 12000.
      k = b->m_dWidth * 0.001 * modulus;
      sec = d != nullptr ? d->m_nDef + 1 : 0;
    }
    // A haunched beam's variable section replaces the one chosen above. Entries are one-based and
    // below 1 means none: entry 2 with section numbers 6 and 7 gives SEC=7. The size tests cover
    // lists that are empty or shorter than the beam array.
    if (i < static_cast<int>(m_pBeamVarSection.size()) && m_pBeamVarSection[i] >= 1 &&
        m_pBeamVarSection[i] <= static_cast<int>(m_pVarSectionNo.size()))
      sec = m_pVarSectionNo[m_pBeamVarSection[i] - 1];
    std::string nodes;
    if (b->m_aNode.GetSize() == 2) {
      const int n1 = beamElement != 0 ? b->m_aNode[0] + 1 : nodeNumber(b->m_aNode[0]);
      const int n2 = beamElement != 0 ? b->m_aNode[1] + 1 : nodeNumber(b->m_aNode[1]);
      // An element whose ends fall on one node has no length and is left out. Its number i + 1
      // stays unused, so later frames keep the numbers the member lines refer to.
      if (n1 == n2) continue;
      nodes = std::to_string(n1) + "," + std::to_string(n2);
    }
    const int level = (m_bTwoLevel != 0 && b->m_bHjd != 0) ? 2 : 1;
    std::fprintf(fp, "%d T=BASEBM K=%s B=%d CS=%d N=%s M=%d SEC=%d DIR=0.000,0.000,1.000 L=%d TWR=1\n", i + 1, EngineFixed(k, 1).c_str(),
                 b->m_nDiliang + 1, 7, nodes.c_str(), mat, sec, level);
    RecordElements(Cal(), &CCalModel::m_arrFrameId, i + 1);
  }
  // Deep beams of walls belong to the same *FRAME block, so they must come before the blank line
  // that ends it.
  WriteWallFrames(fp, solid);
  std::fputs("\n", fp);
}

void CBaseWriter::WriteWallFrames(FILE* fp, int solid) {
  CBaseModel& m = Model();
  const CCalPara& para = Para();
  // Deep beams need a wall model other than 0, a height that is not practically zero, and the map
  // from grid lines to their element edges.
  if (para.nWALL_MODEL == 0 || std::fabs(para.fDEEP_BEAMH) < 0.001 || m.m_pBaseMap == nullptr) return;
  auto nodeNumber = [&](int index) -> int {
    if (index < 0 || index >= m.m_aFeaPoint.GetSize()) return -1;
    return solid != 0 ? GetSolidNodeNumber(m, m.m_aFeaPoint[index], 0) : index + 1;
  };
  const int matWall = MaterialNumber(m, 0);
  // Numbering goes on after the whole beam array, including beams that got no line, so it cannot
  // meet a beam's i + 1. With 50 beams the first deep beam is 51.
  int c = static_cast<int>(m.m_aFeaBeam.GetSize());
  for (const CShearWall* w : m.m_aShearWall) {
    if (w == nullptr || w->ngrid < 0 || w->ngrid >= m.m_aZivLine.GetSize()) continue;
    // A wall on a strip footing is the strip's: no deep beam of it joins the members at its ends.
    if (IsLineOnStrip(m, w->ngrid)) continue;
    const CShearWallDef* def = w->GetDefPtr(m);
    const int sec = def != nullptr && Cal() != nullptr ? Cal()->WallDefSection(def->m_nID) : -1;
    // A wall is written as one frame for each element edge along its grid line, so it shares the
    // mesh nodes there.
    const CFeaBrimList* brims = m.m_pBaseMap->m_mapZivLineFeaBrim.Find(m.m_aZivLine[w->ngrid]);
    if (brims == nullptr) continue;
    for (INT_PTR k = 0; k < brims->GetSize(); ++k) {
      const CFeaBrim* r = brims->GetAt(k);
      // Edges of the waterproof slab are passed over and use up no number, since c is raised only
      // when a line is written.
      if (r->m_bFsb != 0) continue;
      const int n1 = nodeNumber(r->m_nBgNode), n2 = nodeNumber(r->m_nEdNode);
      std::fprintf(fp, "%d T=BEAM CS=%d N=%d,%d M=%d SEC=%d DIR=0.000,0.000,1.000 L=1 TWR=1\n", ++c, 7, n1, n2,
                   matWall, sec);
    }
  }
}

void CBaseWriter::WritePlanars(FILE* fp, int solid) {
  if (solid != 0) {
    WriteSolids(fp);
    return;
  }
  CBaseModel& m = Model();
  const int mat = MaterialNumber(m, 0);
  std::fputs("*PLANAR\n", fp);
  const int twoLevel = m_bTwoLevel;
  // As with the nodes, the callback touches only its own string and takes the level flag as a
  // copy.
  WriteLinesInChunks(fp, static_cast<int>(m.m_aFeaPlate.GetSize()), [&](int i, std::string& out) {
    const CFeaPlate* p = m.m_aFeaPlate[i];
    if (p == nullptr) return;
    AppendInt(out, p->m_nIndex + 1);
    out += " T=PLATE N=";
    for (INT_PTR k = 0; k < p->m_aNode.GetSize(); ++k) {
      if (k > 0) out += ',';
      AppendInt(out, p->m_aNode[k] + 1);
    }
    const int level = (twoLevel != 0 && p->m_bHjd != 0) ? 2 : 1;
    out += " M=";
    AppendInt(out, mat);
    out += " H=";
    // Thickness goes from mm to m: 500 is written as 0.5 with six decimals.
    out += EngineFixed(p->m_dThick * 0.001, 6).c_str();
    out += " L=";
    AppendInt(out, level);
    out += " TWR=1\n";
  });
  std::fputs("\n", fp);
}

void CBaseWriter::WriteSolids(FILE* fp) {
  CBaseModel& m = Model();
  const int mat = MaterialNumber(m, 0);
  // One stiffness reduction from the parameters applies to all solids.
  const double rfk = Para().dSolidStiffReduce;
  std::fputs("*SOLID\n", fp);
  for (const CFeaSolid* s : m.m_aFeaSolid) {
    if (s == nullptr) continue;
    const INT_PTR n = s->m_aNode.GetSize();
    const char* type = s->GetElemTypeName();
    std::string nodes;
    for (INT_PTR k = 0; k < n; ++k) {
      if (k > 0) nodes += ',';
      nodes += std::to_string(s->m_aNode[k] + 1);
    }
    // Solids carry their second level mark in bit 0x20 of the flags, unlike nodes, where it is bit
    // 0.
    if (m_bTwoLevel != 0 && (s->m_nFlags & 0x20) != 0)
      std::fprintf(fp, "%d T=%s N=%s M=%d RFK=%s L=2 TWR=1\n", s->m_nIndex + 1, type, nodes.c_str(), mat, EngineFixed(rfk, 3).c_str());
    else
      std::fprintf(fp, "%d T=%s N=%s M=%d  RFK=%s L=1 TWR=1\n", s->m_nIndex + 1, type, nodes.c_str(), mat, EngineFixed(rfk, 3).c_str());
  }
  std::fputs("\n", fp);
  // The lines through the thickness refer to solid nodes, so they are written from here and not
  // for the plate model.
  WriteIntLines(fp);
}

void CBaseWriter::WriteIntLines(FILE* fp) {
  CBaseModel& m = Model();
  std::fputs("*INT_LINE\n", fp);
  for (int g = 0; g < m.m_aFeaPoint3DGroup.GetSize(); ++g) {
    const CFeaPoint3DGroup* group = m.m_aFeaPoint3DGroup[g];
    // A line needs two points, so a group with fewer gets none. The others keep their group index
    // plus one as number, which may leave gaps: group 4 with points 40, 41, 42 is written as 5
    // with ND=41,42,43.
    if (group == nullptr || group->m_aPoint3D.size() < 2) continue;
    std::string nodes;
    for (int k : group->m_aPoint3D) {
      if (k < 0 || k >= m.m_aFeaPoint3D.GetSize()) continue;
      if (!nodes.empty()) nodes += ',';
      nodes += std::to_string(k + 1);
    }
    std::fprintf(fp, "%d ND=%s \n", g + 1, nodes.c_str());
    RecordElements(Cal(), &CCalModel::m_arrIntLineId, g + 1);
  }
  std::fputs("\n", fp);
}
