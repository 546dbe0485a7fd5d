// Basement model of the foundation for the superstructure program: the base model's blocks with every
// number negated and the fixed tags "G=C1 L=0 TWR=0".
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "fea/CCalModel.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "feainput/writers/EngineInputFile.h"
#include "feainput/writers/ExtraModelWriters.h"
#include "feainput/writers/EngineNumber.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CMaterial.h"
#include "model/CPointLoad.h"
#include "model/CZivLine.h"
#include "winapi/WinCrt.h"

namespace {

// Printed at the end of each node, member, spring, frame and plate line, so those records all
// carry the same tag.
constexpr const char* kTag = "G=C1 L=0 TWR=0";

// The pointer to member picks which number list of the calculation model grows. With no model
// attached the input is written just the same and nothing is recorded.
void Record(CCalModel* cal, std::vector<int> CCalModel::*list, int n) {
  if (cal != nullptr) (cal->*list).push_back(n);
}

// Returns the first match in list order, already in the file's numbering: m_nID 2 gives -3. A
// result of 0 means no material of that kind, as written numbers start at -1.
int FirstMaterial(const CBaseModel& m, int kind) {
  for (const CMaterial* mat : m.m_aMaterial)
    if (mat != nullptr && mat->m_nKind == kind) return -(mat->m_nID + 1);
  return 0;
}

// Case positions written and their ids, names and kinds.
struct BasementCase {
  // Index into the model's m_aLoad, not a load type code.
  int position;
  int id;
  const char* name;
  const char* type;
};
constexpr BasementCase kCases[5] = {{0, 801, "BaseDead", "DEAD"},
                                    {1, 802, "BaseLive", "LIVE"},
                                    {7, 803, "BaseAird", "AIRD"},
                                    {10, 811, "Flotage", "WATER"},
                                    {11, 812, "Floate_dbkf", "WATER"}};

// Null marks a load position that has no place in this input. WriteLoadCases and WriteLoads both
// filter through it, so a load block can only name a case id that was declared.
const BasementCase* CaseAt(int position) {
  for (const BasementCase& c : kCases)
    if (c.position == position) return &c;
  return nullptr;
}

// Decides which block a line load goes to: true sends it to the frame loads, false to the node
// loads. A line index outside the array counts as having no beam.
bool BasementLineHasBeam(const CBaseModel& m, const CLineLoad& l) {
  if (l.nLine < 0 || l.nLine >= m.m_aZivLine.GetSize()) return false;
  const CElemOnGrid* e = m.m_aZivLine[l.nLine]->GetElemOnGrid();
  return e != nullptr && e->m_nDiliang != -1;
}

}  // namespace

// Sets the sign before any block, because the inherited load writers take it from m_nNumberSign.
// WriteMaterials has to precede WriteFrames, which prints the section numbers negated there.
bool CBaseWriter2SuperStr::Write(const CString& path) {
  EngineInputFile input;
  FILE* fp = input.Open(path);
  if (fp == nullptr) return Refused(input);
  m_nNumberSign = -1;
  WriteMaterials(fp);
  WriteLoadCases(fp);
  WriteNodes(fp);
  WriteMembers(fp);
  WriteSprings(fp);
  WriteFrames(fp);
  WritePlanars(fp);
  WriteLoads(fp);
  // Success is known only once Close succeeds; otherwise Refused keeps the reason and yields
  // false.
  return input.Close() || Refused(input);
}

void CBaseWriter2SuperStr::WriteMaterials(FILE* fp) {
  const CBaseModel& m = Model();
  std::fputs("*MATERIAL\n", fp);
  for (const CMaterial* mat : m.m_aMaterial)
    if (mat != nullptr)
      std::fprintf(fp, "%d P=%s,%s,%s,%s,%s\n", -(mat->m_nID + 1), EngineExp(mat->E * 1000.0, 4).c_str(), EngineExp(mat->Miu, 4).c_str(),
                   EngineExp(mat->Weight, 4).c_str(), EngineExp(mat->Mass, 4).c_str(), EngineExp(mat->Heat, 4).c_str());
  std::fputs("\n", fp);
  // The base block's section lines, numbers negated; the walls' deep-beam sections are not written.
  FILE* tmp = std::tmpfile();
  if (tmp == nullptr) return;
  // The parameter is shared with the rest of the model, so it is zeroed only around the call that
  // writes the sections and then put back.
  const int wallModel = Model().m_pCalPara != nullptr ? Model().m_pCalPara->nWALL_MODEL : 0;
  if (Model().m_pCalPara != nullptr) Model().m_pCalPara->nWALL_MODEL = 0;
  WriteMaterialBlock(tmp, 0);
  if (Model().m_pCalPara != nullptr) Model().m_pCalPara->nWALL_MODEL = wallModel;
  // The minus sign is added to the copied text further down, so the numbers held in memory are
  // negated here to agree with the file.
  if (Cal() != nullptr)
    for (auto& entry : Cal()->m_mapBeamDefSection) entry.second = -entry.second;
  for (int& n : m_pVarSectionNo) n = -n;
  std::rewind(tmp);
  char line[1024];
  bool sections = false;
  while (std::fgets(line, sizeof line, tmp) != nullptr) {
    // The block is skipped up to its first section heading, since the materials were already
    // written above with their own negated numbers.
    if (std::strncmp(line, "*SECTION", 8) == 0) sections = true;
    if (!sections) continue;
    // A line that starts with a digit starts with its number, so a leading minus negates it: "12
    // ..." becomes "-12 ...". Headings and blank lines pass unchanged.
    if (line[0] >= '0' && line[0] <= '9')
      std::fprintf(fp, "-%s", line);
    else
      std::fputs(line, fp);
  }
  std::fclose(tmp);
}

void CBaseWriter2SuperStr::WriteLoadCases(FILE* fp) {
  const CBaseModel& m = Model();
  std::fputs("*STATIC_LDCASE\n", fp);
  // Positions beyond the end of the load list are not declared, so a list of 8 loads yields only
  // ids 801, 802 and 803.
  for (int i = 0; i < m.m_aLoad.GetSize(); ++i) {
    const BasementCase* c = CaseAt(i);
    if (c == nullptr) continue;
    std::fprintf(fp, "%d N=%s T=%s C=%.3lf,%.3lf,%.3lf\n", c->id, c->name, c->type, 0.0, 0.0, 0.0);
    if (Cal() != nullptr) {
      Cal()->m_arrCaseId.push_back(c->id);
      Cal()->m_arrCaseName.emplace_back(static_cast<const wchar_t*>(CString(c->name)));
    }
  }
  std::fputs("\n", fp);
}

void CBaseWriter2SuperStr::WriteNodes(FILE* fp) {
  std::fputs("*REST-MAPPING\n*NODE\n", fp);
  for (const CFeaPoint* p : Model().m_aFeaPoint) {
    if (p == nullptr) continue;
    // The one is added before negating so that index 0 becomes -1 and stays distinct; references
    // to nodes in other blocks use the same formula.
    const int n = -(p->m_nIndex + 1);
    // Coordinates are scaled by 0.001, so 12500 goes out as 12.5. The height comes from m_dElev2,
    // not from the point's own z.
    std::fprintf(fp, "%d C=%s,%s,%s %s\n", n, EngineFixed(p->m_pos.x * 0.001, 6).c_str(), EngineFixed(p->m_pos.y * 0.001, 6).c_str(), EngineFixed(p->m_dElev2 * 0.001, 6).c_str(), kTag);
    Record(Cal(), &CCalModel::m_arrNodeId, n);
  }
  std::fputs("\n", fp);
}

void CBaseWriter2SuperStr::WriteMembers(FILE* fp) {
  const CBaseModel& m = Model();
  std::fputs("*MEMBER\n", fp);
  for (int i = 0; i < m.m_aDiliang.GetSize(); ++i) {
    const CDiliang* d = m.m_aDiliang[i];
    if (d == nullptr || d->m_nFlag != 0) continue;
    CFeaBeamList beams;
    d->BuildFeaBeamMap(m, beams);
    if (beams.GetSize() == 0) continue;
    std::string elem;
    for (const CFeaBeam* b : beams) {
      // WriteFrames leaves out elements whose two nodes coincide, so they must not be listed here
      // either.
      if (b->m_aNode.GetSize() == 2 && b->m_aNode[0] == b->m_aNode[1]) continue;
      if (!elem.empty()) elem += ',';
      elem += std::to_string(-(b->m_nIndex + 1));
    }
    // Numbered by position in the beam array, gaps included, which is what the B= field of
    // WriteFrames refers to.
    std::fprintf(fp, "%d T=B CS=%d ELEM=%s %s\n", -(i + 1), 7, elem.c_str(), kTag);
    Record(Cal(), &CCalModel::m_arrMemberId, -(i + 1));
  }
  std::fputs("\n", fp);
}

void CBaseWriter2SuperStr::WriteSprings(FILE* fp) {
  const CBaseModel& m = Model();
  const int count = static_cast<int>(m.m_aFeaPoint.GetSize());
  std::fputs("*SPRING\n", fp);
  for (const CFeaPoint* p : m.m_aFeaPoint) {
    if (p == nullptr || p->m_dKv + p->m_dKh < 1e-6) continue;
    const int n = -(p->m_nIndex + 1);
    if (p->m_dKv > 1e-6) {
      std::fprintf(fp, "%d T=0 N=%d,0 K=%s DIR=0,0,1 %s\n", n, n, EngineFixed(p->m_dKv, 6).c_str(), kTag);
      Record(Cal(), &CCalModel::m_arrSpringId, n);
    }
    if (p->m_dKh > 1e-6) {
      // Offsetting by the point count gives each direction its own number range. With 100 points,
      // index 4 gets -5 for the vertical spring and -105 and -205 for the horizontal ones.
      std::fprintf(fp, "%d T=1 N=%d,0 K=%s DIR=1,0,0 %s\n", n - count, n, EngineFixed(p->m_dKh, 6).c_str(), kTag);
      std::fprintf(fp, "%d T=1 N=%d,0 K=%s DIR=0,1,0 %s\n", n - 2 * count, n, EngineFixed(p->m_dKh, 6).c_str(), kTag);
      Record(Cal(), &CCalModel::m_arrSpringId, n - count);
      Record(Cal(), &CCalModel::m_arrSpringId, n - 2 * count);
    }
  }
  std::fputs("\n", fp);
}

void CBaseWriter2SuperStr::WriteFrames(FILE* fp) {
  CBaseModel& m = Model();
  const int mat = FirstMaterial(m, 2);
  std::fputs("*FRAME\n", fp);
  for (int i = 0; i < m.m_aFeaBeam.GetSize(); ++i) {
    const CFeaBeam* b = m.m_aFeaBeam[i];
    if (b == nullptr) continue;
    double modulus = b->m_dSoilK;
    // A soil definition assigned to the beam overrides its own modulus; if the lookup finds
    // nothing, the beam's value stays.
    if (b->m_nSoilKDef != -1) {
      CSoilKDef* def = nullptr;
      if (m.m_mapSoilKDef.Lookup(b->m_nSoilKDef, def) && def != nullptr) modulus = def->m_dKc;
    }
    // Modulus times width, with the width scaled by 0.001: 20000 and 600 give 12000.
    const double k = modulus * b->m_dWidth * 0.001;
    std::string nodes;
    if (b->m_aNode.GetSize() == 2) {
      if (b->m_aNode[0] == b->m_aNode[1]) continue;
      nodes = std::to_string(-(b->m_aNode[0] + 1)) + "," + std::to_string(-(b->m_aNode[1] + 1));
    }
    const CDiliang* d = b->m_nDiliang >= 0 && b->m_nDiliang < m.m_aDiliang.GetSize() ? m.m_aDiliang[b->m_nDiliang] : nullptr;
    int sec = d != nullptr ? -(d->m_nDef + 1) : 0;
    // A variable section replaces the beam definition's section. The entry is 1-based with 0 for
    // none, so 3 reads m_pVarSectionNo[2], which is already negative and needs no sign change.
    if (i < static_cast<int>(m_pBeamVarSection.size()) && m_pBeamVarSection[i] >= 1 &&
        m_pBeamVarSection[i] <= static_cast<int>(m_pVarSectionNo.size()))
      sec = m_pVarSectionNo[m_pBeamVarSection[i] - 1];
    std::fprintf(fp, "%d T=BASEBM K=%s B=%d CS=%d N=%s M=%d SEC=%d DIR=0.000,0.000,1.000  %s\n", -(i + 1), EngineFixed(k, 1).c_str(),
                 -(b->m_nDiliang + 1), 7, nodes.c_str(), mat, sec, kTag);
    Record(Cal(), &CCalModel::m_arrFrameId, -(i + 1));
  }
  std::fputs("\n", fp);
}

void CBaseWriter2SuperStr::WritePlanars(FILE* fp) {
  const CBaseModel& m = Model();
  const int mat = FirstMaterial(m, 0);
  std::fputs("*PLANAR\n", fp);
  for (const CFeaPlate* p : m.m_aFeaPlate) {
    if (p == nullptr) continue;
    std::string nodes;
    // Takes however many nodes the plate has, in their stored order.
    for (INT_PTR k = 0; k < p->m_aNode.GetSize(); ++k) {
      if (k > 0) nodes += ',';
      nodes += std::to_string(-(p->m_aNode[k] + 1));
    }
    std::fprintf(fp, "%d T=PLATE N=%s M=%d H=%s  %s\n", -(p->m_nIndex + 1), nodes.c_str(), mat, EngineFixed(p->m_dThick * 0.001, 6).c_str(),
                 kTag);
  }
  std::fputs("\n", fp);
}

void CBaseWriter2SuperStr::WriteLoads(FILE* fp) {
  CBaseModel& m = Model();
  for (int i = 0; i < m.m_aLoad.GetSize(); ++i) {
    const CLoad* load = m.m_aLoad[i];
    const BasementCase* c = CaseAt(i);
    if (load == nullptr || c == nullptr) continue;
    std::fprintf(fp, "%s%d\n", "*USE-STLD LCID=", c->id);
    std::fputs("*NODELOAD\n", fp);
    for (const CPointLoad* p : load->m_aPointLoad3)
      if (p != nullptr) WritePointLoad(fp, *p, 1.0, 0);
    // The same test, inverted, selects the frame loads below, so a line load is handed to just one
    // of the two blocks.
    for (const CLineLoad* l : load->m_aLineLoad3)
      if (l != nullptr && l->nLine != -1 && !BasementLineHasBeam(m, *l)) WriteLineLoadNodes(fp, *l, 1.0, 0);
    // Plate loads are passed on as node loads, which is why the plate load block below holds only
    // its heading.
    WritePlateNodeLoads(fp, load->nType, 1.0, 0);
    WriteTieBeamEndLoads(fp, i, 1.0);
    std::fputs("\n*FRAMELOAD\n", fp);
    for (const CLineLoad* l : load->m_aLineLoad3)
      if (l != nullptr && l->nLine != -1 && BasementLineHasBeam(m, *l)) WriteLineLoadFrames(fp, *l, 1.0);
    WriteFrameSelfLoads(fp, load->nType, 1.0);
    std::fputs("\n*PLATELOAD\n\n", fp);
  }
}
