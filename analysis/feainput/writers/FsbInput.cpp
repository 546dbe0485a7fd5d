// Engine input of the waterproof-slab model.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "fea/CCalModel.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "feainput/writers/EngineInputFile.h"
#include "feainput/writers/ExtraModelWriters.h"
#include "feainput/writers/EngineNumber.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CMaterial.h"
#include "model/CResult.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "fea/EdgeWalls.h"
#include "winapi/WinCrt.h"

namespace {

// Indexed by a case's position in m_aCaseResult, not by its number, so the order here has to
// follow the order of the slab's case results.
constexpr const char* kSlabCaseNames[5] = {"Dead", "Live", "Flotage", "Flotage_kf", "Renfang"};

// Takes the first material of the kind in array order and returns its one-based number; 0 when the
// model has none, which the callers print as it is.
int FsbFirstMaterial(const CBaseModel& m, int kind) {
  for (const CMaterial* mat : m.m_aMaterial)
    if (mat != nullptr && mat->m_nKind == kind) return mat->m_nID + 1;
  return 0;
}

// The list is chosen by a pointer to member, so one helper serves every number list; without a
// calculation model nothing is recorded and the text is still written.
void RecordFsb(CCalModel* cal, std::vector<int> CCalModel::*list, int n) {
  if (cal != nullptr) (cal->*list).push_back(n);
}

// Plate-load selection of a slab case by its load type; 0 for none.
int SlabLoadBits(int type) {
  // The masks share no bit (7 is 1 + 2 + 4, then 8, 0x10, 0x20, 0x40), so no load part is selected
  // by two of these types.
  switch (type) {
    case 101: return 7;
    case 102: return 8;
    case 111: return 0x10;
    case 112: return 0x20;
    case 108: return 0x40;
    default: return 0;
  }
}

enum SupportKind { kFixed, kVertical, kWall };

// The wall kind fixes the nodes in the walls flagged in wallFlags.
void WriteSupports(CCalModel* cal, const CBaseModel& m, const CFsbModel* w, FILE* fp, SupportKind kind,
                   const std::vector<int>& wallFlags = {}) {
  // The block heading and its closing blank line are written even when there is no slab model or
  // no node qualifies.
  std::fputs("*CONSTRAINT\n", fp);
  if (w != nullptr) {
    for (const CFeaPoint* p : w->m_aFeaPoint) {
      if (p == nullptr || p->m_nKind != 7) continue;
      // The wall test runs for kWall only, so the other kinds can leave wallFlags at its empty
      // default.
      const bool fixed = kind == kFixed || (kind == kWall && p->IsInEdgeWall(m, wallFlags) != 0);
      // Both forms hold the vertical direction (third flag); the fixed one also holds the two
      // rotations in the fourth and fifth places.
      std::fprintf(fp, fixed ? "%d R=0,0,1,1,1,0 G=1\n" : "%d R=0,0,1,0,0,0 G=1\n", p->m_nIndex + 1);
      RecordFsb(cal, &CCalModel::m_arrConstraintId, p->m_nIndex + 1);
    }
  }
  std::fputs("\n", fp);
}

}  // namespace

bool CFsbWriter::WriteFsbModel(const CString& path) { return WriteSlabModel(path, 0); }

bool CFsbWriter::WriteFsbFloatModel(const CString& path) { return WriteSlabModel(path, 1); }

bool CFsbWriter::WriteSlabModel(const CString& path, int floatModel) {
  // Tested before the file is opened, because the section writers below use Fsb() without testing
  // it again.
  if (Fsb() == nullptr) return false;
  EngineInputFile input;
  FILE* fp = input.Open(path);
  if (fp == nullptr) return Refused(input);
  m_bHasFsb = 1;
  WriteHeader(fp);
  WriteMaterials(fp);
  WriteStory(fp);
  WriteLoadCases(fp);
  WriteEigenControl(fp);
  WriteNodes(fp);
  WriteMembers(fp);
  // With the option at 0 both variants get the same fixed supports and no base-node matrix;
  // floatModel matters only when the option is set.
  if (Para().nFsbSupportOption != 0) {
    if (floatModel != 0)
      WriteWallSupportConstraints(fp);
    else
      WriteSupportConstraints(fp);
    WriteBaseNodeMatrix(fp);
  } else {
    WriteFixedSupportConstraints(fp);
  }
  WriteSprings(fp);
  WriteFrames(fp);
  WritePlanars(fp);
  WriteLoads(fp);
  // Refused is reached only when Close fails, so the result is true only for a file that closed
  // properly.
  return input.Close() || Refused(input);
}

void CFsbWriter::WriteLoadCases(FILE* fp) {
  std::fputs("*STATIC_LDCASE\n", fp);
  const CResultArray& cases = Fsb()->m_aCaseResult;
  for (int i = 0; i < cases.GetSize(); ++i) {
    // A null entry is skipped but keeps its position, so the names of the cases after it do not
    // shift.
    const CResult* r = cases[i];
    if (r == nullptr) continue;
    // The name goes by position and the number by nNumber; a sixth or later case is written with
    // an empty name.
    const char* name = i < 5 ? kSlabCaseNames[i] : "";
    std::fprintf(fp, "%d T=%s C=%.3lf,%.3lf,%.3lf\n", r->nNumber + 1, name, 0.0, 0.0, 0.0);
    if (Cal() != nullptr) {
      // Number and name are pushed together to keep the two lists parallel.
      Cal()->m_arrCaseId.push_back(r->nNumber + 1);
      Cal()->m_arrCaseName.emplace_back(static_cast<const wchar_t*>(CString(name)));
    }
  }
  std::fputs("\n", fp);
}

void CFsbWriter::WriteNodes(FILE* fp) {
  std::fputs("*NODE\n", fp);
  for (const CFeaPoint* p : Fsb()->m_aFeaPoint) {
    if (p == nullptr) continue;
    const int n = p->m_nIndex + 1;
    // Millimetres become metres: x = 12500 is written as 12.500000. All slab nodes lie at height
    // 0.
    std::fprintf(fp, "%d C=%s,%s,%.6f M=1.0,1.0,1.0,0.0,0.0,0.0 L=1 TWR=1\n", n, EngineFixed(p->m_pos.x * 0.001, 6).c_str(),
                 EngineFixed(p->m_pos.y * 0.001, 6).c_str(), 0.0);
    RecordFsb(Cal(), &CCalModel::m_arrNodeId, n);
  }
  std::fputs("\n", fp);
}

void CFsbWriter::WriteMembers(FILE* fp) {
  const CBaseModel& m = Model();
  const CFeaBeamArray& beams = Fsb()->m_aFeaBeam;
  std::fputs("*MEMBER\n", fp);
  for (int i = 0; i < m.m_aDiliang.GetSize(); ++i) {
    const CDiliang* d = m.m_aDiliang[i];
    // A foundation beam without slab elements gets no member line, and its number i + 1 stays
    // unused.
    if (d == nullptr || d->m_aFsbFeaBeam.GetSize() == 0) continue;
    std::string elem;
    for (int k : d->m_aFsbFeaBeam) {
      if (k < 0 || k >= beams.GetSize() || beams[k] == nullptr) continue;
      const CFeaBeam* b = beams[k];
      // WriteFrames leaves out a beam whose two nodes coincide, so it must not be named in ELEM
      // either.
      if (b->m_aNode.GetSize() == 2 && b->m_aNode[0] == b->m_aNode[1]) continue;
      if (!elem.empty()) elem += ',';
      // k + 1 is the number WriteFrames gives the same beam; changing the numbering in one place
      // breaks the reference in the other.
      elem += std::to_string(k + 1);
    }
    std::fprintf(fp, "%d T=B CS=%d ELEM=%s L=1 TWR=1\n", i + 1, 7, elem.c_str());
    RecordFsb(Cal(), &CCalModel::m_arrMemberId, i + 1);
  }
  std::fputs("\n", fp);
}

void CFsbWriter::WriteFixedSupportConstraints(FILE* fp) { WriteSupports(Cal(), Model(), Fsb(), fp, kFixed); }

void CFsbWriter::WriteSupportConstraints(FILE* fp) { WriteSupports(Cal(), Model(), Fsb(), fp, kVertical); }

void CFsbWriter::WriteWallSupportConstraints(FILE* fp) {
  // Without option bit 0x4000 the walls are not marked at all and the anti-floating variant gets
  // the same vertical supports as the plain slab model.
  const bool walls = (Para().nCalOption & 0x4000) != 0;
  WriteSupports(Cal(), Model(), Fsb(), fp, walls ? kWall : kVertical,
                walls ? MarkFsbEdgeWalls(Model(), Fsb()) : std::vector<int>());
}

void CFsbWriter::WriteSprings(FILE* fp) {
  std::fputs("*SPRING\n", fp);
  for (const CFeaPoint* p : Fsb()->m_aFeaPoint) {
    // Nodes with no stiffness worth writing are passed over; a negative value falls under the same
    // test.
    if (p == nullptr || p->m_dKv <= 1e-6) continue;
    const int n = p->m_nIndex + 1;
    // The spring takes the number of its node, so spring numbers are unique but may have gaps.
    std::fprintf(fp, "%d T=0 N=%d,0 K=%s DIR=0,0,1 G=1 L=1 TWR=1\n", n, n, EngineFixed(p->m_dKv, 6).c_str());
    RecordFsb(Cal(), &CCalModel::m_arrSpringId, n);
  }
  std::fputs("\n", fp);
}

void CFsbWriter::WriteFrames(FILE* fp) {
  const CBaseModel& m = Model();
  const CCalPara& para = Para();
  const CFeaBeamArray& beams = Fsb()->m_aFeaBeam;
  const int mat = FsbFirstMaterial(m, 2);
  std::fputs("*FRAME\n", fp);
  for (int i = 0; i < beams.GetSize(); ++i) {
    const CFeaBeam* b = beams[i];
    if (b == nullptr || b->m_aNode.GetSize() != 2 || b->m_aNode[0] == b->m_aNode[1]) continue;
    // Section 0 remains when the beam belongs to no valid foundation beam and has no variable
    // section.
    int sec = 0;
    if (b->m_nDiliang >= 0 && b->m_nDiliang < m.m_aDiliang.GetSize() && m.m_aDiliang[b->m_nDiliang] != nullptr)
      sec = m.m_aDiliang[b->m_nDiliang]->m_nDef + 1;
    // A variable section overrides the foundation beam's own. The entry is a one-based position in
    // m_pVarSectionNo: 2 picks m_pVarSectionNo[1], while 0 or a position past the end leaves sec
    // alone.
    if (i < static_cast<int>(m_pBeamVarSection.size()) && m_pBeamVarSection[i] >= 1 &&
        m_pBeamVarSection[i] <= static_cast<int>(m_pVarSectionNo.size()))
      sec = m_pVarSectionNo[m_pBeamVarSection[i] - 1];
    std::fprintf(fp, "%d T=BEAM B=%d CS=%d N=%d,%d M=%d SEC=%d DIR=0.000,0.000,1.000 L=1 TWR=1\n", i + 1,
                 b->m_nDiliang + 1, 7, b->m_aNode[0] + 1, b->m_aNode[1] + 1, mat, sec);
    RecordFsb(Cal(), &CCalModel::m_arrFrameId, i + 1);
  }
  // Walls add deep beams only when the wall model is on, the deep-beam height is not practically
  // zero and the support option is set; the base map is needed to find their edges.
  if (para.nWALL_MODEL != 0 && std::fabs(para.fDEEP_BEAMH) >= 0.001 && para.nFsbSupportOption != 0 &&
      m.m_pBaseMap != nullptr) {
    std::fputs("\n\n", fp);
    const int matWall = FsbFirstMaterial(m, 0);
    // Wall beams are numbered on from the length of the beam array, skipped beams included, so
    // they cannot meet a number used above: with 40 beams the first wall beam is 41.
    int c = static_cast<int>(beams.GetSize());
    for (const CShearWall* w : m.m_aShearWall) {
      if (w == nullptr || w->ngrid < 0 || w->ngrid >= m.m_aZivLine.GetSize()) continue;
      const CShearWallDef* def = w->GetDefPtr(m);
      // The section is -1 when the wall has no definition or there is no calculation model to look
      // it up in.
      const int sec = def != nullptr && Cal() != nullptr ? Cal()->WallDefSection(def->m_nID) : -1;
      const CFeaBrimList* brims = m.m_pBaseMap->m_mapZivLineFsbBrim.Find(m.m_aZivLine[w->ngrid]);
      if (brims == nullptr) continue;
      for (INT_PTR k = 0; k < brims->GetSize(); ++k) {
        const CFeaBrim* r = brims->GetAt(k);
        if (r == nullptr || r->m_bFsb == 0) continue;
        std::fprintf(fp, "%d T=BEAM CS=%d N=%d,%d M=%d SEC=%d DIR=0.000,0.000,1.000 L=1 TWR=1\n", ++c, 7,
                     r->m_nBgNode + 1, r->m_nEdNode + 1, matWall, sec);
      }
    }
  }
  std::fputs("\n", fp);
}

void CFsbWriter::WritePlanars(FILE* fp) {
  const int mat = FsbFirstMaterial(Model(), 0);
  std::fputs("*PLANAR\n", fp);
  for (const CFeaPlate* p : Fsb()->m_aFeaPlate) {
    if (p == nullptr) continue;
    std::string nodes;
    for (INT_PTR k = 0; k < p->m_aNode.GetSize(); ++k) {
      if (k > 0) nodes += ',';
      nodes += std::to_string(p->m_aNode[k] + 1);
    }
    // Thickness goes from millimetres to metres, so 400 is written as 0.400000.
    std::fprintf(fp, "%d T=PLATE N=%s M=%d H=%s L=1 TWR=1\n", p->m_nIndex + 1, nodes.c_str(), mat, EngineFixed(p->m_dThick * 0.001, 6).c_str());
  }
  std::fputs("\n", fp);
}

void CFsbWriter::WriteLoads(FILE* fp) {
  for (const CResult* r : Fsb()->m_aCaseResult) {
    if (r == nullptr) continue;
    // The number must equal the one WriteLoadCases printed for the same result, hence nNumber + 1
    // in both.
    std::fprintf(fp, "%s%d\n", "*USE-STLD LCID=", r->nNumber + 1);
    std::fputs("*NODELOAD\n", fp);
    WritePlateNodeLoads(fp, r->nType);
    std::fputs("\n", fp);
  }
}

void CFsbWriter::WritePlateNodeLoads(FILE* fp, int type) {
  const int bits = SlabLoadBits(type);
  // A case of another type keeps its heading in the file with no node loads under it.
  if (bits == 0) return;
  for (const CFeaPlate* p : Fsb()->m_aFeaPlate) {
    if (p == nullptr || p->m_aNode.GetSize() == 0) continue;
    // The plate's total is shared equally by its nodes with the sign turned: 12 on a plate of four
    // nodes gives -3.000 at each. A node shared by several plates gets one line from each of them.
    const double total = p->AutoCalcuLoad(Model(), bits);
    if (std::fabs(total) < 1e-6) continue;
    const INT_PTR n = p->m_aNode.GetSize();
    for (INT_PTR k = 0; k < n; ++k)
      std::fprintf(fp, "%d F=0.0,0.0,%s,%.3f,%.3f,0.0\n", p->m_aNode[k] + 1, EngineFixed(-total / n, 3).c_str(), 0.0, 0.0);
  }
}
