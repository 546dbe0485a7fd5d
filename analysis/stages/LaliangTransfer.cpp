// Tie-beam forces from their frame models through the engine.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <vector>

#include "stages/BaseModelRun.h"
#include "fea/CCalModel.h"
#include "fea/QelFeaInterface.h"
#include "feainput/writers/LaLiangWriter.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "members/laliang/CLaliang.h"
#include "members/laliang/LaliangSteps.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/RunContext.h"
#include "session/ElapsedTime.h"
#include "session/PluginGlobals.h"
#include "winapi/WinCrt.h"

namespace {

// Solves the tie beams as frame models in the finite-element engine and stores the section forces
// in the beams' case results. A fixed-end model comes first and must succeed; a hinged one follows
// when the parameter llkw is above 1e-6, and both add into one table. The results are set from
// that table, corrected by the axial pair and then evened out along each line of ties. The state
// here is -1 at start, 0 from the start of a run until it succeeds, and 1 after that.
int g_transferState = -1;

// Frame forces of every tie beam and case: 9 stations × 6 values, by [beam][case].
using ForceTable = std::vector<std::vector<std::vector<double>>>;

CString MidFile(const RunContext& run, const wchar_t* name) {
  CString path;
  GetMidDataPath(run.projectPath, run.edition, path);
  return path + L"\\" + name;
}

// Writes one model of the run's tie beams, runs the engine of its name and adds its frame forces into the
// table; 1 success.
int RunModel(const RunContext& run, const wchar_t* file, const char* engineName, int hinge, ForceTable& forces,
             std::vector<char>& fixedEnds) {
  // Every return of 0 below comes before the first addition to the table, so a model that fails
  // leaves the forces gathered so far unchanged.
  CBaseModel& m = run.model;
  std::unique_ptr<CCalModel> cal(new CCalModel());
  const CString path = MidFile(run, file);
  {
    CLaLiangWriter writer(m, nullptr, -1);  // tie-beam frames only: no slab, no quasi-permanent case
    // The writer records its case, frame and constraint numbers in cal; the steps after the run
    // need them to find their way in the engine's results.
    writer.RecordNumbersIn(cal.get());
    if (!writer.Write(path, hinge)) {
      CommandFunc::RefPrint(writer.m_strInputFailure, 0);
      return 0;
    }
  }
  // Only the fixed-end model fills this list; the hinged run leaves it as it is for the caller.
  // Constraint numbers count from 1, so number 5 marks node index 4.
  if (hinge == 0) {
    fixedEnds.assign(m.m_aZivNode.GetSize(), 0);
    for (const int n : cal->m_arrConstraintId)
      if (n >= 1 && n <= static_cast<int>(fixedEnds.size())) fixedEnds[n - 1] = 1;
  }
  if (_waccess(static_cast<const wchar_t*>(path), 0) != 0) return 0;
  FeaLoader loader;
  LoadFeaInterface(loader, engineName);
  if (loader.pEngine == nullptr) {
    CommandFunc::RefPrint(QGetLanguageCode() == 1 ? L"The finite-element program cannot be loaded!" : L"有限元计算程序不能加载!", 0);
    return 0;
  }
  FeaEngine& e = *loader.pEngine;
  e.SetStartTick(run.startTick);
  e.SetRunMode(2);
  e.SetInputFile(static_cast<const wchar_t*>(path));
  FeaResults* r = nullptr;
  if (e.Run(0, FeaProgressCallback) < 0 || e.ExtractResults(0) < 0 || (r = e.GetResults(0, 0)) == nullptr) {
    ReleaseFeaInterface(loader);
    return 0;
  }
  const int ties = static_cast<int>(m.m_aLaliang.GetSize());
  for (size_t i = 0; i < cal->m_arrCaseId.size(); ++i) {
    int id = cal->m_arrCaseId[i];
    e.FindLoadCase(cal->m_arrCaseName[i].c_str(), id);
    // The table column follows from the writer's own case number, not from id, which has passed
    // through FindLoadCase: case 3 goes to column 2.
    const int at = cal->m_arrCaseId[i] - 1;
    for (const int frame : cal->m_arrFrameId) {
      // Frame numbers are tie-beam indexes plus one; a frame outside that range has no row in the
      // table.
      if (frame < 1 || frame > ties) continue;
      std::vector<std::vector<double>>& byCase = forces[frame - 1];
      if (at < 0 || at >= static_cast<int>(byCase.size())) continue;
      int sections = 7;
      double v[54] = {};
      r->GetFrameForces(frame, id, sections, v);
      // Adding instead of assigning puts the hinged model's forces on top of the fixed-end ones.
      for (int k = 0; k < 54; ++k) byCase[at][k] += v[k];
    }
  }
  e.Close();
  ReleaseFeaInterface(loader);
  return 1;
}

}  // namespace

int GetLaliangTransferState() { return g_transferState; }
void SetLaliangTransferState(int state) { g_transferState = state; }

int RunLaliangTransfer(const RunContext& run) {
  CBaseModel& m = run.model;
  if (m.m_aLaliang.GetSize() == 0) return 1;
  const CCalPara para = m.m_pCalPara != nullptr ? *m.m_pCalPara : CCalPara();
  g_transferState = 0;
  const int ties = static_cast<int>(m.m_aLaliang.GetSize());
  ForceTable forces(ties);
  for (int i = 0; i < ties; ++i) {
    CLaliang* t = m.m_aLaliang[i];
    if (t == nullptr) continue;
    // A null beam keeps an empty row, which the column check in RunModel passes over.
    forces[i].assign(t->m_arrCaseResult.GetSize(), std::vector<double>(54, 0.0));
    for (CLaliangResult* r : t->m_arrCaseResult)
      if (r != nullptr) r->m_dMEndI = r->m_dMEndJ = 0.0;
  }
  std::vector<char> fixedEnds;
  if (RunModel(run, L"LaLiangFixEnd_MID.dat", "Zorozari_FeaSolver_Fix", 0, forces, fixedEnds) == 0) {
    CommandFunc::RefPrint(QGetLanguageCode() == 1 ? L"The fixed tie-beam model failed!" : L"拉梁固支模型计算失败!", 0);
    return 0;
  }
  QProcessUI_SetPos(60);
  // A failed hinged model is reported but does not end the run: the results then rest on the
  // fixed-end forces alone.
  if (para.llkw > 1e-6 && RunModel(run, L"LaLiangHingeEnd_MID.dat", "Zorozari_FeaSolver_Hinge", 1, forces, fixedEnds) == 0)
    CommandFunc::RefPrint(QGetLanguageCode() == 1 ? L"The hinged tie-beam model failed!" : L"拉梁铰接模型计算失败!", 0);
  for (int i = 0; i < ties; ++i) {
    CLaliang* t = m.m_aLaliang[i];
    if (t == nullptr || t->m_nNodeBg == t->m_nNodeEd) continue;
    // The axial pair lands on the supports when both ends are fixed: the member carries it itself.
    const bool bothFixed = t->m_nNodeBg >= 0 && t->m_nNodeEd >= 0 && t->m_nNodeBg < static_cast<int>(fixedEnds.size()) &&
                           t->m_nNodeEd < static_cast<int>(fixedEnds.size()) && fixedEnds[t->m_nNodeBg] != 0 &&
                           fixedEnds[t->m_nNodeEd] != 0;
    for (int c = 0; c < t->m_arrCaseResult.GetSize(); ++c) {
      CLaliangResult* r = t->m_arrCaseResult[c];
      if (r == nullptr) continue;
      r->SetFromFrameForces(forces[i][c].data(), para.dLLTorsionModify);
      // Result c belongs to load c of the model; beyond the end of the load list the pair counts
      // as 0.
      const CLoad* load = c < m.m_aLoad.GetSize() ? m.m_aLoad[c] : nullptr;
      bool has = false;
      const double pair = load != nullptr ? CLaLiangWriter::GetAxialPair(m, *t, *load, has) : 0.0;
      if (bothFixed && has && std::fabs(pair) >= 0.001)
        for (double& n : r->m_dN) n += pair;
    }
  }
  // Must follow the loop above, because the line's maximum has to include the axial pairs added
  // there.
  EqualizeLaliangAxialForce(run);
  ShowElapsedTimeSince(run.startTick);
  g_transferState = 1;
  return 1;
}

void EqualizeLaliangAxialForce(const RunContext& run) {
  CBaseModel& m = run.model;
  for (const CLaliangMacro* line : m.m_aLaliangMacro) {
    if (line == nullptr || line->m_arrLaliang.GetSize() == 0) continue;
    std::vector<CLaliang*> members;
    bool hinged = false;
    for (const int i : line->m_arrLaliang) {
      CLaliang* t = m.m_aLaliang.GetAt(i);
      if (t == nullptr) continue;
      members.push_back(t);
      if ((t->m_nHinge & 3) != 0) hinged = true;
    }
    if (members.empty()) continue;
    const INT_PTR cases = members.front()->m_arrCaseResult.GetSize();
    for (INT_PTR k = 0; k < cases; ++k) {
      // Starting from the lowest double keeps all-negative lines right: peaks of -50 and -30 give
      // -30, where a start at 0 would give 0.
      double a = -DBL_MAX;
      for (const CLaliang* t : members) {
        const CLaliangResult* r = t->m_arrCaseResult.GetAt(k);
        if (r != nullptr) a = std::max(a, *std::max_element(r->m_dN, r->m_dN + 9));
      }
      for (CLaliang* t : members) {
        CLaliangResult* r = t->m_arrCaseResult.GetAt(k);
        if (r != nullptr) std::fill(r->m_dN, r->m_dN + 9, hinged ? 0.0 : a);
      }
    }
  }
}
