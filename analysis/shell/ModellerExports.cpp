#include "shell/ModellerExports.h"

#include "framework/kovProjectInfo.h"

#include <vector>

#include <new>

#include "fea/CFsbModel.h"
#include "io/CBaseReader.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "model/ColumnPiers.h"
#include "model/CCalPara.h"
#include "session/AnalysisStatus.h"
#include "shell/PierLimits.h"
#include "session/PluginGlobals.h"
#include "winapi/FileApi.h"
#include "winapi/WinUser.h"
#include "hostapi/VezaHost.h"

impJcModelInterface* g_pModelBuilder = nullptr;

namespace {

// The main model current; the project folder and the global objects made when there is none.
// False when the project folder cannot be found.
bool EnsureMainModelForModeller() {
  g_pCurModel = g_pMainModel;
  if (g_pMainModel != nullptr) return true;
  CString folder;
  if (GetProjectPath(folder) == 0) return false;
  g_strProjectPath = folder;
  CreatePluginGlobals();
  g_pCurModel = g_pMainModel;
  return true;
}

bool IsPlanLoadType(int type) { return type == 109 || type == 110; }

// The load case (set 0) or combination load (set 1) at index of the current model; null otherwise.
CLoad* FindModellerLoad(int set, int index) {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr || index < 0) return nullptr;
  if (set == 0) return index < m->m_aLoad.GetSize() ? m->m_aLoad[index] : nullptr;
  if (set == 1) {
    if (index >= m->m_aCombLoad.GetSize() || index >= m->m_aLoadComb.GetSize()) return nullptr;
    return m->m_aCombLoad[index];
  }
  return nullptr;
}

// Computed loads of a combination: its point loads go to the first pair; its line loads, summed
// over the grid-line lists of the cases, to the second pair after the lines it already holds.
// DropCombLoads takes them out again.
INT_PTR MakeModellerCombLoads(int index, CLoad& load) {
  const INT_PTR keptLines = load.m_aLineLoad2.GetSize();
  g_pCurModel->MakeCombLoads(index, 1, 1, 1, 0);
  return keptLines;
}

void DropCombLoads(CLoad& load, INT_PTR keptLines) {
  for (INT_PTR i = load.m_aPointLoad1.GetSize() - 1; i >= 0; --i) delete load.m_aPointLoad1[i];
  load.m_aPointLoad1.RemoveAll();
  for (INT_PTR i = load.m_aLineLoad1.GetSize() - 1; i >= 0; --i) delete load.m_aLineLoad1[i];
  load.m_aLineLoad1.RemoveAll();
  for (INT_PTR i = load.m_aLineLoad2.GetSize() - 1; i >= keptLines; --i) delete load.m_aLineLoad2[i];
  if (load.m_aLineLoad2.GetSize() > keptLines) load.m_aLineLoad2.SetSize(keptLines);
}

// A basic combination with a high-water buoyancy term is the anti-floating check's own.
bool IsAntiFloatBasicComb(const CLoadComb& c) {
  if (c.nType != 1) return false;
  for (INT_PTR t = 0; t < c.arrLoadType.GetSize() && t < c.arrCoff.GetSize(); ++t) {
    if (c.arrLoadType[t] != 112) continue;
    const double k = c.arrCoff[t];
    if (k > 0.001 || k < -0.001) return true;
  }
  return false;
}

}  // namespace

int impJcModelInterface::OpenModel() {
  if (!EnsureMainModelForModeller()) return -99;
  if (g_pCurModel == nullptr || g_pFsbModel == nullptr) return -100;
  return g_pCurModel->EnsureLoaded();
}

int impJcModelInterface::CalcuColumnPier(int columnNo, int kind, int* size1, int* size2, int* size3, int* size4) {
  if (OpenModel() != 1) return 2;
  CBaseModel* m = g_pCurModel;
  if (m == nullptr || columnNo < 0 || columnNo >= m->m_aColumn.GetSize()) return 2;
  CColumn* column = m->m_aColumn[columnNo];
  if (column == nullptr) return 2;
  CColumnPierDef def;
  int rc = -1;
  try {
    rc = CalcuColumnPierSize(column, kind, def);
  } catch (...) {  // no failure crosses into the modelling plug-in
    rc = -1;
  }
  if (rc == 0) return 0;
  if (rc != 1) return 2;
  if (size1 != nullptr) *size1 = def.x;
  if (size2 != nullptr) *size2 = def.y;
  if (size3 != nullptr) *size3 = def.h;
  if (size4 != nullptr) *size4 = def.h1;
  return 1;
}

int impJcModelInterface::SetColumnPierPara(double ratioLimit, double maxSize1, double maxSize2, double maxHeight) {
  g_dPierRatioLimit = ratioLimit;
  g_dPierMaxSize1 = maxSize1;
  g_dPierMaxSize2 = maxSize2;
  g_dPierMaxHeight = maxHeight;
  return 1;
}

extern "C" {

int OpenJcModelBase() {
  if (!EnsureMainModelForModeller()) {
    AfxMessageBox(QGetLanguageCode() == 1 ? L"The project folder could not be found!" : L"获得工程路径失败!", MB_OK);
    return 0;
  }
  if (g_pCurModel == nullptr) return 0;
  return g_pFsbModel != nullptr ? 1 : 0;
}

void CloseJcModelBase() {
  if (g_pCurModel == nullptr) return;
  if (g_pMainModel != nullptr) DeleteMainModel();  // clears g_pCurModel only when it is the main model
  if (g_pFsbModel != nullptr) {
    delete g_pFsbModel;
    g_pFsbModel = nullptr;
  }
}

kovJcModelInterface* GetJcModelBuilder(kovJcModelInterface** out) {
  if (g_pModelBuilder == nullptr) g_pModelBuilder = new (std::nothrow) impJcModelInterface();
  if (out != nullptr) *out = g_pModelBuilder;
  return g_pModelBuilder;
}

void ReleaseJcModelBuilder() {
  delete g_pModelBuilder;
  g_pModelBuilder = nullptr;
}

int OpenLoadDB() {
  CString folder;
  if (GetProjectPath(folder) == 0) {
    AfxMessageBox(QGetLanguageCode() == 1 ? L"The project folder could not be found!" : L"获得工程路径失败!", MB_OK);
    return 0;
  }
  g_strProjectPath = folder;
  CreateLoadModel();
  // The reader fills the current model: the load model stays current for the modeller's load queries
  // until CloseLoadDB.
  g_pCurModel = g_pLoadModel;
  CBaseReader reader;
  if (g_pLoadModel == nullptr || reader.ReadLoadModel() == 0) {
    AfxMessageBox(QGetLanguageCode() == 1 ? L"The loads could not be read!" : L"读荷载失败!", MB_OK);
    return 0;
  }
  return 1;
}

int CloseLoadDB() {
  if (g_pCurModel == nullptr) return 0;
  if (g_pLoadModel != nullptr) {
    if (g_pCurModel == g_pLoadModel) g_pCurModel = nullptr;
    delete g_pLoadModel;
    g_pLoadModel = nullptr;
  }
  return 1;
}

int GetLoadName(CString* names, int* kinds, int* indexes, int* count) {
  // The callers give room for kLoadNameCapacity entries; the list stops there.
  int n = 0;
  CBaseModel* m = g_pCurModel;
  if (m != nullptr && m->m_aLoadComb.GetSize() > 0 && m->m_aLoadComb[0] != nullptr) {
    const bool firstHasPlan = m->m_aLoadComb[0]->IsHasPmLoad() != 0;
    const bool sourceHasPlan =
        m->m_pCalPara != nullptr && m->m_pCalPara->m_pDataSource && m->m_pCalPara->m_pDataSource->IsHasPMLoad() != 0;
    for (INT_PTR j = 0; j < m->m_aLoad.GetSize() && n < kLoadNameCapacity; ++j) {
      const CLoad* lc = m->m_aLoad[j];
      if (lc == nullptr) continue;
      const int t = lc->nType;
      bool offered = false;
      if (firstHasPlan)
        offered = IsPlanLoadType(t);
      else if (sourceHasPlan)
        offered = t < 111 || t > 114;
      else
        offered = t < 109 || t > 114;
      if (!offered) continue;
      if (names != nullptr) names[n] = lc->strName;
      if (kinds != nullptr) kinds[n] = 0;
      if (indexes != nullptr) indexes[n] = static_cast<int>(j);
      ++n;
    }
    for (INT_PTR j = 0; j < m->m_aCombLoad.GetSize() && j < m->m_aLoadComb.GetSize() && n < kLoadNameCapacity; ++j) {
      const CLoadComb* c = m->m_aLoadComb[j];
      if (c == nullptr || IsAntiFloatBasicComb(*c)) continue;
      CString formula;
      c->GetFormulaTextNoWater(formula, 0);
      if (names != nullptr) names[n].Format(L"(%d)%s", static_cast<int>(j) + 1, formula.GetString());
      if (kinds != nullptr) kinds[n] = c->nType;
      if (indexes != nullptr) indexes[n] = static_cast<int>(j);
      ++n;
    }
  }
  if (count != nullptr) *count = n;
  return 1;
}

int GetPointLoad(int set, int index, int* count, double* x, double* y, double* angle, double* values) {
  CLoad* load = FindModellerLoad(set, index);
  if (load == nullptr) return 0;
  const INT_PTR kept = set == 1 ? MakeModellerCombLoads(index, *load) : 0;
  int n = 0;
  for (const CPointLoad* p : load->m_aPointLoad1) {
    if (p == nullptr) continue;
    if (x != nullptr) x[n] = p->pt.x;
    if (y != nullptr) y[n] = p->pt.y;
    if (angle != nullptr) angle[n] = p->dAngle;
    if (values != nullptr) {
      double* v = values + 5 * n;
      v[0] = p->dQx;
      v[1] = p->dQy;
      v[2] = p->dN;
      v[3] = p->dMx;
      v[4] = p->dMy;
    }
    ++n;
  }
  if (count != nullptr) *count = n;
  if (set == 1) DropCombLoads(*load, kept);
  return 1;
}

int GetLineLoad(int set, int index, int* count, double* x1, double* y1, double* x2, double* y2, double* values) {
  CLoad* load = FindModellerLoad(set, index);
  if (load == nullptr) return 0;
  const INT_PTR kept = set == 1 ? MakeModellerCombLoads(index, *load) : 0;
  // A load case hands over its free line loads, then those on grid lines (the walls); a
  // combination the loads just computed.
  std::vector<const CLineLoad*> lines;
  if (set == 1) {
    for (INT_PTR i = kept; i < load->m_aLineLoad2.GetSize(); ++i) lines.push_back(load->m_aLineLoad2[i]);
  } else {
    for (const CLineLoad* l : load->m_aLineLoad1) lines.push_back(l);
    for (const CLineLoad* l : load->m_aLineLoad2) lines.push_back(l);
  }
  int n = 0;
  for (const CLineLoad* l : lines) {
    if (l == nullptr) continue;
    if (x1 != nullptr) x1[n] = l->line.Point1().x;
    if (y1 != nullptr) y1[n] = l->line.Point1().y;
    if (x2 != nullptr) x2[n] = l->line.Point2().x;
    if (y2 != nullptr) y2[n] = l->line.Point2().y;
    if (values != nullptr) {
      double* v = values + 5 * n;
      v[0] = l->dQx;
      v[1] = l->dQy;
      v[2] = l->dN;
      v[3] = l->dMx;
      v[4] = l->dMy;
    }
    ++n;
  }
  if (count != nullptr) *count = n;
  if (set == 1) DropCombLoads(*load, kept);
  return 1;
}

int bPMLoadCase(int index) {
  const CLoad* lc = FindModellerLoad(0, index);
  return lc != nullptr && IsPlanLoadType(lc->nType) ? 1 : 0;
}

void SetFileChange() {
  g_bModelChanged = 1;
  g_bMeshOk = 0;
  // Before the modeller has a database open (its re-read marks first, then writes) the project is
  // the session's; the result label still finds it empty and enters itself.
  CString folder;
  const bool borrowed = g_strProjectPath.IsEmpty() && GetProjectPath(folder) == 0;
  if (borrowed) g_strProjectPath = kovProjectInfo::ProjectPath();
  WriteStatusFile();
  if (borrowed) g_strProjectPath.Empty();
  if (g_strProjectPath.IsEmpty()) return;  // no folder: nothing to delete
  for (const wchar_t* name : {L"Dravo_1.MDB", L"Dravo_2.MDB"}) {
    CString path;
    path.Format(L"%s\\%s", g_strProjectPath.GetString(), name);
    DeleteFileW(path);
  }
}

void CleanBaseModel() { ExitResultMode(); }

void DeleteAllResultFile() {
  CString folder;
  if (GetProjectPath(folder) != 0) g_strProjectPath = folder;
}

}  // extern "C"
