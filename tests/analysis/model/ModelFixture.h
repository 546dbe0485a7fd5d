#pragma once
// Small analysis models for the model-core tests: the model is created as the main model and made current.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "classlib/CException.h"
#include "hostapi/VezaHost.h"
#include "io/CBaseReader.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "session/ProjectFiles.h"
#include "winapi/PathMap.h"

class MainModelScope {
 public:
  // The combination lists by kind index the main model's combinations: a model starts without
  // them and leaves none behind for the next test.
  MainModelScope() {
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    g_CombKindLists = CCombKindLists();
  }
  ~MainModelScope() {
    DeleteMainModel();
    g_CombKindLists = CCombKindLists();
  }
  CBaseModel& M() { return *g_pMainModel; }
};

/// The project's model read afresh as the main and current model, the project folder first set to
/// `project` when one is given; the reader's result (1 when read).
inline int ReadMainModelAfresh(const std::filesystem::path& project = {}) {
  if (!project.empty()) SetProjectPath(CString(ToWindowsPath(project.string()).c_str()));
  DeleteMainModel();
  CreateMainModel();
  g_pCurModel = g_pMainModel;
  CBaseReader r;
  return r.ReadAll();
}

/// Appends load cases of the given types (numbers 0, 1, ...) and their case results.
inline void AddCases(CBaseModel& m, std::initializer_list<int> types) {
  std::vector<int> numbers, codes;
  for (int t : types) {
    CLoad* l = new CLoad();
    l->nNumber = static_cast<int>(m.m_aLoad.GetSize());
    l->nSet = 0;
    l->nType = t;
    numbers.push_back(l->nNumber);
    codes.push_back(t);
    m.m_aLoad.Add(l);
  }
  m.AddCaseResults(numbers.data(), codes.data(), static_cast<int>(numbers.size()));
}

/// Appends a combination of the kind with one coefficient per load case of the model.
inline CLoadComb* AddComb(CBaseModel& m, int kind, std::initializer_list<double> coffs, int source = -1) {
  CLoadComb* c = new CLoadComb();
  c->nIndex = static_cast<int>(m.m_aLoadComb.GetSize());
  c->nType = kind;
  c->nIndexNonL = source;
  int j = 0;
  for (double v : coffs) {
    c->arrCoff.Add(v);
    c->arrLoadType.Add(j < m.m_aLoad.GetSize() ? m.m_aLoad[j]->nType : -1);
    ++j;
  }
  m.m_aLoadComb.Add(c);
  return c;
}

/// AddComb with the combination's entry (set 1, numbered as the combination); the combination number.
inline int AddCombWithResult(CBaseModel& m, int kind, std::initializer_list<double> coffs) {
  const CLoadComb* c = AddComb(m, kind, coffs);
  auto* r = new CResult();
  r->nSet = 1;
  r->nNumber = c->nIndex;
  r->nType = kind;
  m.m_aCombResult.Add(r);
  return c->nIndex;
}

/// Expects fn to raise the class library's invalid-argument exception (thrown by pointer).
inline void ExpectInvalidArg(const std::function<void()>& fn) {
  bool raised = false;
  try {
    fn();
  } catch (CInvalidArgException* e) {
    raised = true;
    e->Delete();
  }
  EXPECT_TRUE(raised);
}
