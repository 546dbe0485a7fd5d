// Keyword input of the engine: file frame and model blocks.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "fea/CCalModel.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaPoint3D.h"
#include "fea/CFsbModel.h"
#include "feainput/writers/CBaseWriter.h"
#include "feainput/writers/ChunkedLines.h"
#include "feainput/writers/EngineInputFile.h"
#include "feainput/writers/EngineNumber.h"
#include "feainput/writers/VarSections.h"
#include "geometry/geShape.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CMaterial.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/WallChainLoads.h"
#include "model/WallGroups.h"
#include "model/CZivLine.h"
#include "model/RunContext.h"
#include "winapi/WinCrt.h"

// Section values of a foundation beam: web b × h with a bottom flange bf of mean thickness
// (hf1 + hf2)/2, mm. Out: area, I about the horizontal axis, I about the vertical axis, torsion
// constant, two shear areas (the web's).
void GetBeamSectionValues(const CDiliangDef& d, double v[6]) {
  // Everything is worked out from the dimensions in mm, with heights measured from the bottom
  // face. With b 400, h 800, bf 1000, hf1 200 and hf2 300: hf is 250, aw 320000, af 600 × 250 =
  // 150000, and yc is (320000 × 400 + 150000 × 125) / 470000, about 312.
  const double b = d.m_nB, h = d.m_nH;
  // A flange no wider than the web counts as none: bf, hf and af then become 0 and the section is
  // the plain rectangle.
  const double bf = d.m_nBf > d.m_nB ? d.m_nBf : 0.0;
  // The mean flange thickness is capped at the beam height, so the flange cannot rise above the
  // web.
  const double hf = bf > 0.0 ? std::min(h, 0.5 * (d.m_nHf1 + d.m_nHf2)) : 0.0;
  // af holds the flange overhangs alone; the part under the web is already in aw and must not be
  // counted twice.
  const double aw = b * h, af = (bf - b) * hf;
  // A stored area above zero replaces the computed one in v[0]; centroid, inertias and shear areas
  // still come from the dimensions.
  const double area = d.m_dArea > 0.0 ? d.m_dArea : aw + af;
  // The lower bound on the divisor keeps a definition with zero dimensions from dividing by zero;
  // yc is then 0.
  const double yc = (aw * h / 2.0 + af * hf / 2.0) / std::max(aw + af, 1e-9);
  // Web inertia about its own axis plus the parallel-axis term to the common centroid yc; the
  // overhangs add theirs below.
  double i1 = b * h * h * h / 12.0 + aw * (h / 2.0 - yc) * (h / 2.0 - yc);
  double i2 = h * b * b * b / 12.0;
  double j = geRectShape::RectJTorsion(b, h);
  if (af > 0.0) {
    i1 += (bf - b) * hf * hf * hf / 12.0 + af * (hf / 2.0 - yc) * (hf / 2.0 - yc);
    // The web's b³ is subtracted because i2 already holds the web over its full height, flange
    // zone included.
    i2 += hf * (bf * bf * bf - b * b * b) / 12.0;
    // Torsion is summed over two rectangles, the web and both overhangs taken as one of width bf -
    // b.
    j += geRectShape::RectJTorsion(bf - b, hf);
  }
  v[0] = area;
  v[1] = i1;
  v[2] = i2;
  v[3] = j;
  // 5/6 is the shear factor of a rectangle, applied to the web alone; 320000 mm² gives about
  // 266667.
  v[4] = aw * 5.0 / 6.0;
  v[5] = aw * 5.0 / 6.0;
}

namespace {

// The kind goes between the number and P=, so it must bring its own trailing space, as "T=VAR "
// does; an empty kind gives a plain section line. Values must already be in the engine's units.
void WriteSectionLine(FILE* fp, int s, const char* kind, const double v[6]) {
  std::fprintf(fp, "%d  %sP=%s,%s,%s,%s,%s,%s\n", s, kind, EngineExp(v[0], 4).c_str(), EngineExp(v[1], 4).c_str(), EngineExp(v[2], 4).c_str(), EngineExp(v[3], 4).c_str(), EngineExp(v[4], 4).c_str(), EngineExp(v[5], 4).c_str());
}

// Section values in the engine's units (m², m⁴) of a solid rectangle b × h in mm, in the order of the
// variable-section lines (second shear area before the first).
void RectVarValues(double b, double h, double v[6]) {
  // The 1e-6 and 1e-12 factors turn mm² and mm⁴ into m² and m⁴: 300 × 600 gives 180000 mm², which
  // is 0.18 m².
  const geRectShape r(b, h);
  v[0] = r.Area() * 1e-6;
  v[1] = r.Inertia() * 1e-12;
  v[2] = r.Inertia2() * 1e-12;
  v[3] = r.JTorsion() * 1e-12;
  v[4] = r.AreaShear2() * 1e-6;
  v[5] = r.AreaShear() * 1e-6;
}

}  // namespace

CBaseWriter::CBaseWriter(CBaseModel& model, CFsbModel* fsb, int quasiComb)
    : m_model(model), m_fsb(fsb), m_nQuasiComb(quasiComb) {}

CBaseWriter::CBaseWriter(const RunContext& run) : CBaseWriter(run.model, run.fsb, run.quasiComb) {}

// The result is false in every case, so "input.Close() || Refused(input)" gives true for a
// finished file and otherwise keeps the reason in m_strInputFailure and gives false.
bool CBaseWriter::Refused(const EngineInputFile& input) {
  m_strInputFailure = input.Failure();
  return false;
}

CBaseWriter::~CBaseWriter() { ClearVarSections(); }

// Without calculation parameters in the model a default set is returned. It is a function static,
// so the reference stays valid and callers need no null test.
const CCalPara& CBaseWriter::Para() const {
  static const CCalPara defaults;
  return m_model.m_pCalPara != nullptr ? *m_model.m_pCalPara : defaults;
}

// The writer owns the sections in m_arrVarSection. The two index lists go with them, because
// m_pBeamVarSection points into m_pVarSectionNo and that list runs parallel to the sections;
// clearing one alone would leave frames with stale section numbers.
void CBaseWriter::ClearVarSections() {
  while (!m_arrVarSection.empty()) {
    delete m_arrVarSection.back();
    m_arrVarSection.pop_back();
  }
  m_pBeamVarSection.clear();
  m_pVarSectionNo.clear();
}

// Writes the plate model with one quasi-permanent load case. WriteMaterials has to come before
// WriteFrames, which looks up the variable section numbers it sets. The last argument of
// WriteFrames makes the beams take their soil modulus from m_dCurK.
bool CBaseWriter::WriteInitModel(const CString& path) {
  EngineInputFile input;
  FILE* fp = input.Open(path);
  if (fp == nullptr) return Refused(input);
  WriteHeader(fp);
  WriteMaterials(fp);
  std::fputs("*STORY\n1 TWR=1 L=1 T=1 Elev=0\n\n", fp);
  WriteQuasiPermanentCase(fp);
  WriteEigenControl(fp);
  WriteNodes(fp, 0);
  WriteMembers(fp);
  WriteBaseNodeMatrix(fp, 0);
  std::fputs("*CONSTRAINT\n\n", fp);
  WriteRigidLinks(fp);
  WriteSprings(fp, 0);
  WriteFrames(fp, 0, 1);
  WritePlanars(fp, 0);
  WriteQuasiPermanentLoads(fp);
  return input.Close() || Refused(input);
}

// WriteStory has to run before the load cases, nodes, springs, frames and loads, since it may
// switch on m_bTwoLevel, which they all read. WriteLoadCases in turn must precede WriteLoads,
// which repeats its case numbering and reads the m_bHasFsb it may set.
bool CBaseWriter::WriteBaseModel(const CString& path) {
  EngineInputFile input;
  FILE* fp = input.Open(path);
  if (fp == nullptr) return Refused(input);
  // Bit 0 of nGrid3D selects solids: 3 gives 1, 2 gives 0. The same flag goes to the node, spring,
  // frame, planar and load writers so that they all use one node numbering.
  const int solid = (Para().nGrid3D & 1) != 0 ? 1 : 0;
  WriteHeader(fp);
  WriteMaterials(fp);
  WriteStory(fp);
  WriteLoadCases(fp);
  WriteEigenControl(fp);
  WriteNodes(fp, solid);
  WriteMembers(fp);
  WriteBaseNodeMatrix(fp, solid);
  std::fputs("*CONSTRAINT\n\n", fp);
  WriteRigidLinks(fp);
  WriteSprings(fp, solid);
  WriteFrames(fp, solid, 0);
  WritePlanars(fp, solid);
  WriteLoads(fp, solid);
  WritePartialAnalysis(fp);
  return input.Close() || Refused(input);
}

// In this model the soil stiffness sits on the frame lines and the beams are the elements: neither
// springs nor plates are written, and WriteConstraints fills the constraint block that the other
// two models leave empty.
bool CBaseWriter::WriteBeamElementModel(const CString& path) {
  EngineInputFile input;
  FILE* fp = input.Open(path);
  if (fp == nullptr) return Refused(input);
  WriteHeader(fp);
  WriteBeamElementMaterials(fp);
  WriteStory(fp);
  WriteLoadCases(fp);
  WriteEigenControl(fp);
  WriteNodes(fp, 0);
  WriteMembers(fp);
  WriteBaseNodeMatrix(fp, 0);
  WriteConstraints(fp);
  WriteRigidLinks(fp);
  WriteBeamElementFrames(fp);
  WriteLoads(fp, 0);
  WritePartialAnalysis(fp);
  return input.Close() || Refused(input);
}

void CBaseWriter::WriteHeader(FILE* fp) {
  std::fputs("*VERSION\nVERSION=1.5\n\n*PROJINFO\nPROJECT=TESTFILE\n\n*UNIT\nUNIT=0,0,0\n\n", fp);
  std::fputs("*STRUCTURE\nT=BASE IMAS=0 GRAV=9.806 K=1.0E20\n\n", fp);
  // The setting is in GB and MEM is written in whole MB, so 1.5 gives MEM=1536. A value of
  // practically zero leaves MEM out.
  const double mem = Para().dFeaMemoryGB;
  if (mem < 1e-6)
    std::fputs("*ANALYSIS CONV=1\n", fp);
  else
    std::fprintf(fp, "*ANALYSIS MEM=%d CONV=1\n", static_cast<int>(mem * 1024.0));
  std::fputs("\n*DEBUG\n*EXTRA-PARAM\nP=EXPORT_VTK V=1\n\n", fp);
}

void CBaseWriter::WriteStory(FILE* fp) {
  std::fputs("*STORY\n1 TWR=1 L=1 T=1 Elev=0\n", fp);
  const float share = Para().fHJD_blp;  // a stored float: compared in its own precision
  // Two levels need both raft HJD regions and a share inside the open range 0.001 to 1.001, so 0.3
  // and 1.0 qualify and 0 does not. The flag is set here but not reset, and the second story line
  // depends on it.
  if (Model().m_aRaftHjd.GetSize() > 0 && share > 0.001f && share < 1.001f) m_bTwoLevel = 1;
  if (m_bTwoLevel != 0) std::fputs("2 TWR=1 L=2 T=1 Elev=0\n", fp);
  std::fputs("\n", fp);
}

void CBaseWriter::WriteEigenControl(FILE* fp) { std::fputs("*EIGEN_CTRL\nF=0 TYPE=0 ERROR=0.001\n\n", fp); }

void CBaseWriter::WriteMaterials(FILE* fp) { WriteMaterialBlock(fp, 0); }

void CBaseWriter::WriteBeamElementMaterials(FILE* fp) { WriteMaterialBlock(fp, 1); }

// One routine serves both beam models: secondList picks m_aDiliangSectDef instead of
// m_aDiliangDef. Besides writing the blocks it fills the section maps and the variable section
// lists that later blocks use.
void CBaseWriter::WriteMaterialBlock(FILE* fp, int secondList) {
  CBaseModel& m = Model();
  const CCalPara& para = Para();
  std::fputs("*MATERIAL\n", fp);
  // Material numbers are m_nID + 1, the same rule as in MaterialNumber, so the M= entries of the
  // elements find their material. E is multiplied by 1000 on the way out, the other values go
  // unscaled.
  for (const CMaterial* mat : m.m_aMaterial)
    if (mat != nullptr)
      std::fprintf(fp, "%d P=%s,%s,%s,%s,%s\n", mat->m_nID + 1, EngineExp(mat->E * 1000.0, 4).c_str(), EngineExp(mat->Miu, 4).c_str(), EngineExp(mat->Weight, 4).c_str(),
                   EngineExp(mat->Mass, 4).c_str(), EngineExp(mat->Heat, 4).c_str());
  std::fputs("\n*SECTION\n", fp);
  // One counter runs through beam, wall and variable sections. With 3 beam definitions and 2 wall
  // definitions the first variable section is number 6.
  int s = 0;
  const CDiliangDefArray& defs = secondList != 0 ? m.m_aDiliangSectDef : m.m_aDiliangDef;
  for (const CDiliangDef* d : defs) {
    if (d == nullptr) continue;
    double v[6];
    GetBeamSectionValues(*d, v);
    const double scaled[6] = {v[0] * 1e-6, v[1] * 1e-12, v[2] * 1e-12, v[3] * 1e-12, v[4] * 1e-6, v[5] * 1e-6};
    WriteSectionLine(fp, ++s, "", scaled);
    // Null definitions take no number, so the number given to each definition id is stored rather
    // than derived from its position.
    if (Cal() != nullptr) Cal()->m_mapBeamDefSection[d->m_nId] = s;
  }
  // The deep beam height is used as it stands, while the wall width below is converted from mm.
  // Both are then in metres and the section values need no further factor: lW 200 with a height of
  // 3 gives an area of 0.6.
  const double hDeep = para.fDEEP_BEAMH;
  if (para.nWALL_MODEL == 1 && std::fabs(hDeep) > 0.001) {
    for (const CShearWallDef* w : m.m_aShearWallDef) {
      if (w == nullptr) continue;
      const geRectShape r(w->lW * 0.001, hDeep);
      // Both shear areas of a deep beam are its full area, without the 5/6 used for foundation
      // beams.
      const double v[6] = {r.Area(), r.Inertia(), r.Inertia2(), geRectShape::RectJTorsion(w->lW * 0.001, hDeep),
                           r.Area(), r.Area()};
      WriteSectionLine(fp, ++s, "", v);
      if (Cal() != nullptr) Cal()->m_mapWallDefSection[w->m_nID] = s;
    }
  }
  // Variable sections of the haunched foundation beams' elements (the slab model's when it is written).
  ClearVarSections();
  // The count passed on must belong to the model whose beams are scanned, so one flag chooses
  // both. The second definition list stays with the main model's beams.
  const bool slab = secondList == 0 && m_bHasFsb != 0 && Fsb() != nullptr;
  const int beams = static_cast<int>(slab ? Fsb()->m_aFeaBeam.GetSize() : m.m_aFeaBeam.GetSize());
  if (beams > 0) BuildDiliangVarSections(m, Fsb(), m_arrVarSection, m_pBeamVarSection, beams, slab);
  for (const CVarSection* vs : m_arrVarSection) {
    double v[6];
    RectVarValues(vs->dRefWidth, vs->dRefHeight, v);
    // Entry j is the section number of m_arrVarSection[j]; the *VARSECTION lines and
    // WriteFrameBlock both look it up by that position.
    m_pVarSectionNo.push_back(++s);
    WriteSectionLine(fp, s, "T=VAR ", v);
  }
  std::fputs("\n", fp);
  // The keyword is left out altogether when no beam needs a variable section.
  if (m_arrVarSection.empty()) return;
  std::fputs("*VARSECTION\n", fp);
  for (size_t j = 0; j < m_arrVarSection.size(); ++j) {
    const CVarSection* vs = m_arrVarSection[j];
    // At most four stations are written, even when n is larger.
    for (int k = 0; k < vs->n && k < 4; ++k) {
      double v[6];
      RectVarValues(vs->b[k], vs->h[k], v);
      std::fprintf(fp, "%d X=%s P=%s,%s,%s,%s,%s,%s\n", m_pVarSectionNo[j], EngineFixed(vs->X[k], 2).c_str(), EngineExp(v[0], 4).c_str(), EngineExp(v[1], 4).c_str(),
                   EngineExp(v[2], 4).c_str(), EngineExp(v[3], 4).c_str(), EngineExp(v[4], 4).c_str(), EngineExp(v[5], 4).c_str());
    }
  }
  std::fputs("\n", fp);
}

// The plate model takes its nodes from m_aFeaPoint, the solid model from m_aFeaPoint3D. Either way
// a node's number is its m_nIndex + 1, which the element lines must match.
void CBaseWriter::WriteNodes(FILE* fp, int solid) {
  if (solid != 0) {
    WriteSolidNodes(fp);
    return;
  }
  std::fputs("*NODE\n", fp);
  const auto& points = Model().m_aFeaPoint;
  const int twoLevel = m_bTwoLevel;
  // The callback appends to the string it is given and changes nothing shared. Node ids are
  // therefore recorded in a separate pass afterwards, in array order.
  WriteLinesInChunks(fp, static_cast<int>(points.GetSize()), [&](int i, std::string& out) {
    const CFeaPoint* p = points[i];
    if (p == nullptr) return;
    // Bit 0 of the flags moves a node to level 2, but only when the story block has a second level
    // to refer to.
    const int level = (twoLevel != 0 && (p->m_nFlags & 1) != 0) ? 2 : 1;
    AppendInt(out, p->m_nIndex + 1);
    out += " C=";
    // Coordinates go from mm to m, so 12500 is written as 12.5 with six decimals.
    out += EngineFixed(p->m_pos.x * 0.001, 6).c_str();
    out += ',';
    out += EngineFixed(p->m_pos.y * 0.001, 6).c_str();
    out += ',';
    out += EngineFixed(p->m_pos.z * 0.001, 6).c_str();
    out += " M= 1.0,1.0,1.0,0.0,0.0,0.0 L=";
    AppendInt(out, level);
    out += " TWR=1\n";
  });
  if (Cal() != nullptr)
    for (const CFeaPoint* p : points)
      if (p != nullptr) Cal()->m_arrNodeId.push_back(p->m_nIndex + 1);
  std::fputs("\n", fp);
}

void CBaseWriter::WriteSolidNodes(FILE* fp) {
  std::fputs("*NODE\n", fp);
  for (const CFeaPoint3D* p : Model().m_aFeaPoint3D) {
    if (p == nullptr) continue;
    const int n = p->m_nIndex + 1;
    const int level = (m_bTwoLevel != 0 && (p->m_nFlags & 1) != 0) ? 2 : 1;
    std::fprintf(fp, "%d C=%s,%s,%s M= 1.0,1.0,1.0,0.0,0.0,0.0 L=%d TWR=1\n", n, EngineFixed(p->m_pos.x * 0.001, 6).c_str(),
                 EngineFixed(p->m_pos.y * 0.001, 6).c_str(), EngineFixed(p->m_pos.z * 0.001, 6).c_str(), level);
    if (Cal() != nullptr) Cal()->m_arrNodeId.push_back(n);
  }
  std::fputs("\n", fp);
}

void CBaseWriter::WriteMembers(FILE* fp) {
  CBaseModel& m = Model();
  std::fputs("*MEMBER\n", fp);
  for (int i = 0; i < m.m_aDiliang.GetSize(); ++i) {
    const CDiliang* d = m.m_aDiliang[i];
    // Only beams with m_nFlag equal to 0 become members, and one without elements gets no line.
    if (d == nullptr || d->m_nFlag != 0) continue;
    CFeaBeamList beams;
    d->BuildFeaBeamMap(m, beams);
    if (beams.GetSize() == 0) continue;
    std::string elem;
    for (const CFeaBeam* b : beams) {
      // WriteFrameBlock writes no frame for an element with the same node at both ends, so listing
      // it here would name an element absent from the input.
      if (b->m_aNode.GetSize() == 2 && b->m_aNode[0] == b->m_aNode[1]) continue;
      if (!elem.empty()) elem += ',';
      elem += std::to_string(b->m_nIndex + 1);
    }
    // The member number is the beam's array position plus one, matching the B= entry of its frame
    // lines. Skipped beams leave gaps rather than shifting later numbers.
    std::fprintf(fp, "%d T=B CS=%d ELEM=%s L=1 TWR=1\n", i + 1, 7, elem.c_str());
    if (Cal() != nullptr) Cal()->m_arrMemberId.push_back(i + 1);
  }
  std::fputs("\n", fp);
}

void CBaseWriter::WriteConstraints(FILE* fp) {
  std::fputs("*CONSTRAINT\n", fp);
  for (const CFeaPoint* p : Model().m_aFeaPoint) {
    // Nodes with bit 0x20 get no constraint; the others have all six R entries set.
    if (p == nullptr || (p->m_nFlags & 0x20) != 0) continue;
    std::fprintf(fp, "%d R=1,1,1,1,1,1 G=1\n", p->m_nIndex + 1);
    if (Cal() != nullptr) Cal()->m_arrConstraintId.push_back(p->m_nIndex + 1);
  }
  std::fputs("\n", fp);
}

// Ties the wall nodes of each group to one master node. With nWALL_MODEL 1 nothing is linked.
void CBaseWriter::WriteRigidLinks(FILE* fp) {
  CBaseModel& m = Model();
  if (Para().nWALL_MODEL == 1 || m.m_aShearWall.GetSize() == 0) return;
  std::vector<char> marked(m.m_aFeaPoint.GetSize(), 0);
  // True for a valid node seen for the first time. The marks last over all groups, so a node is
  // written as a linked node at most once even where walls share it.
  auto mark = [&](int node) {
    if (node < 0 || node >= static_cast<int>(marked.size()) || marked[node] != 0) return false;
    marked[node] = 1;
    return true;
  };
  std::fputs("*RIGIDLINK\n", fp);
  CWallGroupArray groups;
  BuildWallGroups(m, groups);
  // A wall on a strip footing is the strip's: it links nothing, and the walls it joined form groups apart.
  std::vector<std::vector<const CShearWall*>> sets;
  for (const CWallGroup* g : groups) {
    std::vector<const CShearWall*> kept;
    bool cut = false;
    for (POSITION pos = g->m_listWall.GetHeadPosition(); pos != nullptr;) {
      const CShearWall* w = g->m_listWall.GetNext(pos);
      if (w != nullptr && w->ngrid >= 0 && w->ngrid < m.m_aZivLine.GetSize() && IsLineOnStrip(m, w->ngrid))
        cut = true;
      else
        kept.push_back(w);
    }
    // A group with no wall on a strip stays whole; only a cut one has to be sorted again into
    // connected parts.
    if (!cut) {
      sets.push_back(kept);
      continue;
    }
    // Union by parent index: each wall starts as its own root, and touching walls are joined until
    // every connected part has one root.
    std::vector<int> set(kept.size());
    for (size_t i = 0; i < kept.size(); ++i) set[i] = static_cast<int>(i);
    auto root = [&](int i) {
      while (set[static_cast<size_t>(i)] != i) i = set[static_cast<size_t>(i)];
      return i;
    };
    auto ends = [&](const CShearWall* w, int& a, int& b) {
      // A wall without a usable grid line keeps -1 at both ends and ends up in a set of its own.
      a = b = -1;
      if (w->ngrid < 0 || w->ngrid >= m.m_aZivLine.GetSize() || m.m_aZivLine[w->ngrid] == nullptr) return;
      a = m.m_aZivLine[w->ngrid]->GetBgZivNode(), b = m.m_aZivLine[w->ngrid]->GetEdZivNode();
    };
    for (size_t i = 0; i < kept.size(); ++i)
      for (size_t j = 0; j < i; ++j) {
        int a1, b1, a2, b2;
        ends(kept[i], a1, b1), ends(kept[j], a2, b2);
        // The tests for a1 and b1 keep two missing ends, both -1, from counting as a shared node.
        // If walls 1-2, 2-3 and 3-4 form a group and 2-3 is on a strip, the other two share no end
        // and become two sets.
        const bool touch = (a1 >= 0 && (a1 == a2 || a1 == b2)) || (b1 >= 0 && (b1 == a2 || b1 == b2));
        if (touch) set[static_cast<size_t>(root(static_cast<int>(i)))] = root(static_cast<int>(j));
      }
    // Each root collects its walls in their former order, which matters because the first suitable
    // wall supplies the master.
    for (size_t i = 0; i < kept.size(); ++i) {
      if (root(static_cast<int>(i)) != static_cast<int>(i)) continue;
      std::vector<const CShearWall*> walls;
      for (size_t k = 0; k < kept.size(); ++k)
        if (root(static_cast<int>(k)) == static_cast<int>(i)) walls.push_back(kept[k]);
      sets.push_back(walls);
    }
  }
  for (const std::vector<const CShearWall*>& walls : sets) {
    // The size serves as "not found". The first wall with at least two chain nodes becomes the
    // seed; a set without one is skipped.
    size_t seed = walls.size();
    CIntArray chain;
    for (size_t k = 0; k < walls.size(); ++k) {
      // The chain is emptied for each wall, so after the break it holds the seed's nodes.
      chain.RemoveAll();
      walls[k]->GetFeaNodeChain(m, chain);
      if (chain.GetSize() >= 2) {
        seed = k;
        break;
      }
    }
    if (seed == walls.size()) continue;
    const int master = chain[0];
    mark(master);
    // With a seed chain 10, 11, 12 and another wall 12, 13 the master is 10: nodes 11, 12 and 13
    // are written as 12, 13 and 14 with N=11, and the second 12 is dropped by mark.
    auto link = [&](const CIntArray& nodes, INT_PTR from) {
      for (INT_PTR i = from; i < nodes.GetSize(); ++i)
        if (mark(nodes[i])) std::fprintf(fp, "%d N=%d R=0,0,1,1,1,0\n", nodes[i] + 1, master + 1);
    };
    // Starts at 1 because entry 0 is the master itself; the other walls are linked from their
    // first node.
    link(chain, 1);
    for (size_t k = 0; k < walls.size(); ++k) {
      if (k == seed) continue;
      CIntArray other;
      walls[k]->GetFeaNodeChain(m, other);
      link(other, 0);
    }
  }
  std::fputs("\n", fp);
  groups.DeepRemoveAll();
}
