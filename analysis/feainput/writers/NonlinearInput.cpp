// Engine input of the nonlinear model: combined tension/compression springs, one case per combination.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>
#include <string>

#include "fea/CCalModel.h"
#include "fea/CFeaBeam.h"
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
#include "model/CLoadComb.h"
#include "model/CMaterial.h"
#include "model/CPointLoad.h"
#include "model/CZivLine.h"
#include "winapi/WinCrt.h"

namespace {

// Combinations of the file: not quasi-permanent, numbered, and none at all with a waterproof slab.
bool Usable(const CBaseModel& m, const CLoadComb* c) {
  return c != nullptr && !m.IsHasFsb() && c->nType != 3 && c->nIndexNonL != -1;
}

bool LineHasBeam(const CBaseModel& m, const CLineLoad& l) {
  if (l.nLine < 0 || l.nLine >= m.m_aZivLine.GetSize()) return false;
  const CElemOnGrid* e = m.m_aZivLine[l.nLine]->GetElemOnGrid();
  return e != nullptr && e->m_nDiliang != -1;
}

const double* Spring(const CFeaPoint* p) { return p != nullptr ? p->m_pPileSpring : nullptr; }

}  // namespace

bool IsHasPretensionPile() {
  if (g_pCurModel == nullptr) return false;
  for (const CPileDef* d : g_pCurModel->m_aPileDef)
    if (d != nullptr && d->means == 8 && d->F0 > 0.001) return true;
  return false;
}

bool CBaseWriterNonLKfu::Write(const CString& path) {
  EngineInputFile input;
  FILE* fp = input.Open(path);
  if (fp == nullptr) return Refused(input);
  WriteHeader(fp);
  WriteMaterials(fp);
  std::fputs("*STORY\n1 TWR=1 L=1 T=1 Elev=0\n\n", fp);
  WriteLoadCases(fp);
  WriteEigenControl(fp);
  WriteNodes(fp, 0);
  WriteMembers(fp);
  WriteBaseNodeMatrix(fp, 0);
  std::fputs("*CONSTRAINT\n\n", fp);
  WriteRigidLinks(fp);
  WriteSprings(fp);
  WriteFrames(fp);
  WritePlanars(fp, 0);
  WriteLoads(fp);
  return input.Close() || Refused(input);
}

void CBaseWriterNonLKfu::WriteLoadCases(FILE* fp) {
  CBaseModel& m = Model();
  const CCalPara& p = Para();
  const int method = p.iConvergeMethod;
  const float tolStored = static_cast<float>(p.m_dNonlinearTol);
  const double tol = std::fabs(tolStored) < 1e-50 ? 0.001 : static_cast<double>(tolStored);
  std::fprintf(fp, "*NONL_CTRL T=1 STEPS=%d ITER=%d ON=%d,%d,%d ERR=%e,%e,%e SAVE=0\n\n", p.nNonlinearStepNum,
               p.m_nNolinearIteration, (method >> 1) & 1, method & 1, (method >> 2) & 1, tol, tol, tol);
  std::fputs("*STATIC_LDCASE\n", fp);
  for (const CLoadComb* c : m.m_aLoadComb) {
    if (!Usable(m, c)) continue;
    CString formula;
    c->GetFormulaText(formula, 0);
    // The case of a combination is its own non-linear result, D[nIndexNonL], where the results are read.
    const int id = c->nIndexNonL + 1;
    CString name;
    name.Format(L"%s_COMB(%d)", static_cast<const wchar_t*>(formula), id);
    const CStringA narrow(name);
    std::fprintf(fp, "%d T=%s C=%.3lf,%.3lf,%.3lf\n", id, static_cast<const char*>(narrow), 0.0, 0.0, 0.0);
    if (g_pCalModel != nullptr) {
      g_pCalModel->m_arrCaseId.push_back(id);
      g_pCalModel->m_arrCaseName.emplace_back(static_cast<const wchar_t*>(name));
    }
  }
  std::fputs("\n", fp);
}

void CBaseWriterNonLKfu::WriteSprings(FILE* fp) {
  CBaseModel& m = Model();
  const int count = static_cast<int>(m.m_aFeaPoint.GetSize());
  std::fputs("*SPRING\n", fp);
  for (const CFeaPoint* p : m.m_aFeaPoint) {
    const double* s = Spring(p);
    if (s == nullptr || s[0] + s[1] < 1e-6) continue;
    const int n = p->m_nIndex + 1;
    if (s[3] > 1.0)
      std::fprintf(fp, "%d T=COMBINED N=%d,0 K=%s,%s DIR=0,0,-1 FTU=%s G=1 L=1 TWR=1\n", n, n, EngineFixed(s[0], 6).c_str(), EngineFixed(s[1], 6).c_str(), EngineFixed(s[3], 6).c_str());
    else
      std::fprintf(fp, "%d T=COMBINED N=%d,0 K=%s,%s DIR=0,0,-1 G=1 L=1 TWR=1\n", n, n, EngineFixed(s[0], 6).c_str(), EngineFixed(s[1], 6).c_str());
    if (g_pCalModel != nullptr) g_pCalModel->m_arrSpringId.push_back(n);
  }
  std::fputs("\n", fp);
  for (const CFeaPoint* p : m.m_aFeaPoint) {
    const double* s = Spring(p);
    if (s == nullptr || s[2] <= 1e-6) continue;
    const int n = p->m_nIndex + 1;
    std::fprintf(fp, "%d T=1 N=%d,0 K=%s DIR=1,0,0 G=1 L=1 TWR=1\n", count + n, n, EngineFixed(s[2], 6).c_str());
    std::fprintf(fp, "%d T=1 N=%d,0 K=%s DIR=0,1,0 G=1 L=1 TWR=1\n", 2 * count + n, n, EngineFixed(s[2], 6).c_str());
    if (g_pCalModel != nullptr) {
      g_pCalModel->m_arrSpringId.push_back(count + n);
      g_pCalModel->m_arrSpringId.push_back(2 * count + n);
    }
  }
  std::fputs("\n", fp);
}

void CBaseWriterNonLKfu::WriteFrames(FILE* fp) {
  CBaseModel& m = Model();
  int mat = 0;
  for (const CMaterial* x : m.m_aMaterial)
    if (x != nullptr && x->m_nKind == 2) {
      mat = x->m_nID + 1;
      break;
    }
  std::fputs("*FRAME\n", fp);
  const INT_PTR nodes = m.m_aFeaPoint.GetSize();
  for (int i = 0; i < m.m_aFeaBeam.GetSize(); ++i) {
    const CFeaBeam* b = m.m_aFeaBeam[i];
    if (b == nullptr) continue;
    const CDiliang* d = b->m_nDiliang >= 0 && b->m_nDiliang < m.m_aDiliang.GetSize() ? m.m_aDiliang[b->m_nDiliang] : nullptr;
    std::string n;
    if (b->m_aNode.GetSize() == 2) {
      auto number = [&](int k) { return k >= 0 && k < nodes ? k + 1 : -1; };
      const int n1 = number(b->m_aNode[0]), n2 = number(b->m_aNode[1]);
      if (n1 == n2) continue;
      n = std::to_string(n1) + "," + std::to_string(n2);
    }
    std::fprintf(fp, "%d T=BASEBM K=%.1f B=%d CS=%d N=%s M=%d SEC=%d DIR=0.000,0.000,1.000 L=1 TWR=1\n", i + 1, 0.0,
                 b->m_nDiliang + 1, 7, n.c_str(), mat, d != nullptr ? d->m_nDef + 1 : 0);
    if (g_pCalModel != nullptr) g_pCalModel->m_arrFrameId.push_back(i + 1);
  }
  WriteWallFrames(fp, 0);
  std::fputs("\n", fp);
}

void CBaseWriterNonLKfu::WriteLoads(FILE* fp) {
  CBaseModel& m = Model();
  const bool noSoil = (Para().nCalOption & 0x40) != 0;
  for (const CLoadComb* c : m.m_aLoadComb) {
    if (!Usable(m, c)) continue;
    std::fprintf(fp, "%s%d\n", "*USE-STLD LCID=", c->nIndexNonL + 1);
    bool highWater = false;
    for (INT_PTR j = 0; j < c->arrCoff.GetSize() && j < c->arrLoadType.GetSize(); ++j)
      if (c->arrLoadType[j] == 112 && std::fabs(c->arrCoff[j]) > 0.001) highWater = true;
    for (INT_PTR j = 0; j < m.m_aLoad.GetSize() && j < c->arrCoff.GetSize(); ++j) {
      const CLoad* load = m.m_aLoad[j];
      const double x = c->arrCoff[j];
      if (load == nullptr || std::fabs(x) < 1e-6) continue;
      const int t = load->nType;
      std::fputs("*NODELOAD\n", fp);
      for (const CPointLoad* p : load->m_aPointLoad2)
        if (p != nullptr) WritePointLoad(fp, *p, x, 0);
      for (const CLineLoad* l : load->m_aLineLoad2)
        if (l != nullptr) WriteLineLoadNodes(fp, *l, x, 0);
      for (const CPointLoad* p : load->m_aPointLoad3)
        if (p != nullptr) WritePointLoad(fp, *p, x, 0);
      for (const CLineLoad* l : load->m_aLineLoad3)
        if (l != nullptr && !LineHasBeam(m, *l)) WriteLineLoadNodes(fp, *l, x, 0);
      WritePlateNodeLoads(fp, t, x, 0);
      if (noSoil && !highWater && c->IsHasRenfang() == 0) WriteNoSoilPlateLoads(fp, t, x, 0);
      WriteTieBeamEndLoads(fp, load->nNumber, x);
      std::fputs("\n*FRAMELOAD\n", fp);
      for (const CLineLoad* l : load->m_aLineLoad3)
        if (l != nullptr && LineHasBeam(m, *l)) WriteLineLoadFrames(fp, *l, x);
      WriteFrameSelfLoads(fp, t, x);
      std::fputs("\n*PLATELOAD\n\n", fp);
    }
    WritePretension(fp);
  }
}

void CBaseWriterNonLKfu::WritePretension(FILE* fp) {
  if (!IsHasPretensionPile()) return;
  std::fputs("*PRETENSION\n", fp);
  for (const CFeaPoint* p : Model().m_aFeaPoint) {
    const double* s = Spring(p);
    if (s == nullptr || s[0] + s[1] < 1e-6 || s[4] < 0.001) continue;
    std::fprintf(fp, "%d ET=SPRING F=%s\n", p->m_nIndex + 1, EngineFixed(s[4], 6).c_str());
  }
  std::fputs("\n", fp);
}
