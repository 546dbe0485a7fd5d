// Engine runs of the water-case, waterproof-slab, inverted-floor and nonlinear models; the basement file.
#include "stages/ExtraModelRuns.h"

#include <memory>
#include <string>

#include "stages/BaseModelRun.h"
#include "fea/CCalModel.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "fea/ModelAside.h"
#include "fea/QelFeaInterface.h"
#include "feainput/safe/SafeWriter.h"
#include "feainput/writers/ExtraModelWriters.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "model/RunContext.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CResult.h"
#include "stages/NodeSprings.h"
#include "session/PluginGlobals.h"
#include "winapi/WinCrt.h"

namespace {

// Writes an input file for each special model, runs the finite-element engine on it and stores the
// results in the base or slab model. A CCalModel ties the two halves together: the writer records
// in it the case, node and member numbers it writes, and the read-back walks those same numbers.
// EngineRun holds that container, the engine and its results for the length of one run. The order
// matters: record and write, start, read back, work out reactions, then Finish.
// WriteSuperStructureBase writes a file and runs no engine.
const wchar_t* Say(const wchar_t* zh, const wchar_t* en) { return QGetLanguageCode() == 1 ? en : zh; }

// One engine run: the container of the writer's numbers, the bound engine and its results.
class EngineRun {
 public:
  EngineRun() : m_cal(new CCalModel()) {}
  EngineRun(const EngineRun&) = delete;
  EngineRun& operator=(const EngineRun&) = delete;
  // Runs on the early failure returns too, so the engine is released however a run ends. Copying
  // is deleted so that one loader is released by one owner.
  ~EngineRun() { ReleaseFeaInterface(m_loader); }
  const CCalModel& Cal() const { return *m_cal; }
  CCalModel* Numbers() { return m_cal.get(); }
  // Dereferences the bound engine, so it may be called only after Start has loaded it. Results()
  // likewise needs a Start that returned 1.
  FeaEngine& Engine() { return *m_loader.pEngine; }
  FeaResults& Results() { return *m_results; }

  /// Binds the engine, runs the file and extracts the results: 1 ready for the read-back.
  int Start(const RunContext& context, const CString& path, int mode, bool modeFirst, const wchar_t* failText, const wchar_t* extractText,
            bool bindBeforeTest = false) {
    // Mode 0 tests only that the file exists. By default this comes before the engine is loaded;
    // with bindBeforeTest the engine is loaded and given its mode and tick first, so a load
    // failure is then reported ahead of a missing file.
    if (!bindBeforeTest && _waccess(static_cast<const wchar_t*>(path), 0) != 0) {
      ReportEngineFailure(CString(Say(L"计算输入文件未能写出：", L"the analysis input was not written: ")) + path);
      return 0;
    }
    LoadFeaInterface(m_loader, "Zorozari_FeaSolver");
    if (m_loader.pEngine == nullptr) {
      ReportEngineFailure(EngineLoadFailureText(m_loader));
      return 0;
    }
    FeaEngine& e = Engine();
    // modeFirst only swaps the order of run mode and start tick; both are set before the input
    // file in either case.
    if (modeFirst) e.SetRunMode(mode);
    e.SetStartTick(context.startTick);
    if (!modeFirst) e.SetRunMode(mode);
    if (bindBeforeTest && _waccess(static_cast<const wchar_t*>(path), 0) != 0) {
      ReportEngineFailure(CString(Say(L"计算输入文件未能写出：", L"the analysis input was not written: ")) + path);
      return 0;
    }
    e.SetInputFile(static_cast<const wchar_t*>(path));
    // Records still empty wait outside the engine while it runs and recovers its results, and the
    // plates and nodes are held compressed, as in the base run.
    const AsideRun ran = RunEngineAside(e, FeaProgressCallback, &context.model, context.fsb);
    if (ran == AsideRun::kRunFailed) {
      ReportEngineFailure(failText);
      return 0;
    }
    // The results are fetched only when recovery did not fail, and a null pointer counts as the
    // same extraction failure.
    if (ran == AsideRun::kRecoveryFailed || (m_results = e.GetResults(0, 0)) == nullptr) {
      ReportEngineFailure(extractText);
      return 0;
    }
    return 1;
  }
  /// Engine id of a case written with a number and a name.
  int CaseId(const std::wstring& name, int number) {
    // The look-up starts from the written number, so that number is the answer unless the engine
    // replaces it with its own.
    int id = number;
    Engine().FindLoadCase(name.c_str(), id);
    return id;
  }

 private:
  std::unique_ptr<CCalModel> m_cal;
  FeaLoader m_loader;
  FeaResults* m_results = nullptr;
};

CString MidFile(const RunContext& run, const wchar_t* name) {
  CString path;
  GetMidDataPath(run.projectPath, run.edition, path);
  return path + L"\\" + name;
}

// Position of the model's first load case of a type; -1 when none.
int LoadIndexOfType(const CBaseModel& m, int type) {
  for (int i = 0; i < m.m_aLoad.GetSize(); ++i)
    if (m.m_aLoad[i] != nullptr && m.m_aLoad[i]->nType == type) return i;
  return -1;
}

// Writes the input with the writer's entry and starts the engine on it: 1 ready for the read-back.
template <class Writer>
int WriteAndStart(const RunContext& context, EngineRun& run, const wchar_t* file, int mode, bool modeFirst, const wchar_t* failText,
                  const wchar_t* extractText) {
  const CString path = MidFile(context, file);
  {
    // The block ends the writer's life before the engine opens the file. The recorded numbers
    // outlive it because they belong to the EngineRun.
    Writer writer(context);
    writer.RecordNumbersIn(run.Numbers());
    if (!writer.Write(path)) {
      ReportEngineFailure(writer.m_strInputFailure);
      return 0;
    }
  }
  QProcessUI_SetPos(60);
  return run.Start(context, path, mode, modeFirst, failText, extractText);
}

// Closes the engine and shows the end of the run.
void Finish(EngineRun& run) {
  // Must follow the whole read-back, since the results are obtained from the engine closed here.
  run.Engine().Close();
  QForceUpdateProcessUI();
  QProcessUI_SetPos(80);
}

// Read-back steps of the water-case and nonlinear runs. The inverted-floor runs pass smaller sets
// without springs and reactions.
constexpr int kAllSteps = kReadSpringsSet | kReadDisp | kReadValues | kReadReaction | kReadForces;

// Slab run: read every first-group case into the slab model's node, support and beam results.
int RunSlab(const RunContext& run, const wchar_t* file, int floatModel) {
  CBaseModel* m = &run.model;
  CFsbModel* w = run.fsb;
  if (m == nullptr || w == nullptr) return 0;
  EngineRun engine;
  const CString path = MidFile(run, file);
  {
    CFsbWriter writer(run);
    writer.RecordNumbersIn(engine.Numbers());
    if (!(floatModel != 0 ? writer.WriteFsbFloatModel(path) : writer.WriteFsbModel(path))) {
      if (!writer.m_strInputFailure.IsEmpty()) ReportEngineFailure(writer.m_strInputFailure);
      return 0;
    }
  }
  QProcessUI_SetPos(60);
  if (engine.Start(run, path, 2, false, Say(L"防水板模型计算失败!", L"The waterproof-slab model failed!"),
                Say(L"防水板模型提取结果失败!", L"The waterproof-slab model's results could not be recovered!")) == 0) return 0;
  const CCalModel& cal = engine.Cal();
  FeaResults& r = engine.Results();
  const int n = static_cast<int>(w->m_aFeaPoint.GetSize());
  // Gives the result at index i, adding what is missing: a list of two asked for index 4 gets
  // three new entries. An entry already there is reused, so the loops below fill different values
  // of one result.
  auto slot = [](CFeaPointResultArray& list, int i) -> CFeaPointResult* {
    while (list.GetSize() <= i) list.Add(new CFeaPointResult());
    if (list[i] == nullptr) list.SetAt(i, new CFeaPointResult());
    return list[i];
  };
  for (size_t i = 0; i < cal.m_arrCaseId.size(); ++i) {
    const std::wstring& name = cal.m_arrCaseName[i];
    // The float run passes over the other cases, whose stored results stay as they were. The index
    // still counts all recorded cases, so a float case does not move to a lower slot.
    if (floatModel != 0 && name.find(L"Flotage_kf") == std::wstring::npos) continue;
    const int id = engine.CaseId(name, cal.m_arrCaseId[i]);
    const int at = static_cast<int>(i);
    for (int s : cal.m_arrSpringId) {
      // Engine numbers start at 1 and list positions at 0, so node 1 is entry 0. Numbers outside
      // the list and null nodes are passed over.
      if (s < 1 || s > n || w->m_aFeaPoint[s - 1] == nullptr) continue;
      double f = 0.0;
      r.GetSpringForce(s, id, &f);
      CFeaPointResult* res = slot(w->m_aFeaPoint[s - 1]->m_aCaseResult, at);
      res->dValue[0] = f;
      // A spring gives a force and no moments. A node that is also in the constraint list ends
      // with the reaction instead, because that loop runs later and overwrites values 0 to 2.
      res->dValue[1] = res->dValue[2] = 0.0;
    }
    for (int number : cal.m_arrNodeId) {
      if (number < 1 || number > n || w->m_aFeaPoint[number - 1] == nullptr) continue;
      CFeaPointResult* res = slot(w->m_aFeaPoint[number - 1]->m_aCaseResult, at);
      double d[6] = {};
      r.GetNodeDisp(number, id, d);
      // The vertical displacement is stored a thousand times larger, 0.0123 as 12.3; PileReaction
      // scales it back by 0.001.
      res->dValue[3] = 1000.0 * d[2];
      double v[5] = {};
      r.GetNodeValues(number, id, v);
      // The first two plate values change sign on the way in, the other three do not.
      res->dValue[4] = -v[0];
      res->dValue[5] = -v[1];
      res->dValue[6] = v[2];
      res->dValue[7] = v[3];
      res->dValue[8] = v[4];
    }
    for (int number : cal.m_arrConstraintId) {
      if (number < 1 || number > n || w->m_aFeaPoint[number - 1] == nullptr) continue;
      CFeaPointResult* res = slot(w->m_aFeaPoint[number - 1]->m_aCaseResult, at);
      double f[6] = {};
      r.GetSupportReaction(number, id, f);
      res->dValue[0] = f[2];
      res->dValue[1] = f[3];
      res->dValue[2] = f[4];
    }
    for (int frame : cal.m_arrFrameId) {
      if (frame < 1 || frame > w->m_aFeaBeam.GetSize() || w->m_aFeaBeam[frame - 1] == nullptr) continue;
      // The list must reach this case first, as SetBeamCaseResult throws on an index past its end.
      CFeaBeamResultArray& list = w->m_aFeaBeam[frame - 1]->m_aCaseResult;
      while (list.GetSize() <= at) list.Add(new CFeaBeamResult());
      int points = 7;
      // Room for nine stations of six forces, the layout SetBeamCaseResult reads. Zeroed for each
      // frame, so nothing is carried over from the one before.
      double v[54] = {};
      r.GetFrameForces(frame, id, points, v);
      w->SetBeamCaseResult(at, frame - 1, v);
    }
  }
  // Pile reactions are worked out from the node displacements stored above, so they come after the
  // loop over all cases. The float variant takes only cases of type 112.
  if (floatModel != 0)
    w->CalcuPileReactionsFloatKf();
  else
    w->CalcuPileReactions();
  Finish(engine);
  return 1;
}

}  // namespace

int RunWaterModel(const RunContext& run) {
  CBaseModel* m = &run.model;
  EngineRun engine;
  if (WriteAndStart<CBaseWriterTXBWater>(run, engine, L"TXBWater_MID.dat", 2, true, Say(L"水工况弹性梁板模型计算失败!", L"The water-case elastic beam-plate model failed!"),
                                         Say(L"水工况弹性梁板模型提取结果失败!", L"The water-case elastic beam-plate model's results could not be recovered!")) == 0)
    return 0;
  const CCalModel& cal = engine.Cal();
  for (size_t i = 0; i < cal.m_arrCaseId.size(); ++i) {
    const int number = cal.m_arrCaseId[i];
    // Only two cases are read back: number 1 goes to the model's first load of type 112, number 3
    // to the first of type 108. A case whose load type the model lacks is dropped without a
    // message.
    if (number != 1 && number != 3) continue;
    const int at = LoadIndexOfType(*m, number == 1 ? 112 : 108);
    if (at < 0) continue;
    ReadEngineCase(*m, engine.Results(), engine.Cal(), engine.CaseId(cal.m_arrCaseName[i], number), kSetCase, at, kAllSteps, 0, -1.0);
  }
  m->CalcuCaseReactions(3);
  Finish(engine);
  return 1;
}

int RunFsbModel(const RunContext& run) { return RunSlab(run, L"FSB_MID.dat", 0); }

int RunFsbFloatModel(const RunContext& run) { return RunSlab(run, L"FSB_MID_FLOATKF.dat", 1); }

int RunInvertedFloorModel(const RunContext& run) {
  CBaseModel* m = &run.model;
  EngineRun engine;
  if (WriteAndStart<CBaseWriterDLG>(run, engine, L"DLG_MID.dat", 1, false, Say(L"倒楼盖模型计算失败!", L"The inverted-floor model failed!"),
                                    Say(L"倒楼盖模型提取结果失败!", L"The inverted-floor model's results could not be recovered!")) ==
      0)
    return 0;
  const CCalModel& cal = engine.Cal();
  const int steps = kReadDisp | kReadValues | kReadForces;
  for (size_t i = 0; i < cal.m_arrCaseId.size(); ++i)
    ReadEngineCase(*m, engine.Results(), engine.Cal(), engine.CaseId(cal.m_arrCaseName[i], cal.m_arrCaseId[i]), kSetCase, static_cast<int>(i),
                   steps, 1, -1.0);
  for (size_t i = 0; i < cal.m_arrPartCaseId.size(); ++i)
    ReadEngineCase(*m, engine.Results(), engine.Cal(), engine.CaseId(cal.m_arrPartCaseName[i], cal.m_arrPartCaseId[i]), kSetPart,
                   static_cast<int>(i), steps, 1, -1.0);
  // Extra cases bring displacements only. Like the two groups above, they are stored by their
  // position in their own list, so each set starts at 0.
  for (size_t i = 0; i < cal.m_arrExtraCaseId.size(); ++i)
    ReadEngineCase(*m, engine.Results(), engine.Cal(), engine.CaseId(cal.m_arrExtraCaseName[i], cal.m_arrExtraCaseId[i]), kSetExtra,
                   static_cast<int>(i), kReadDisp, 1, -1.0);
  Finish(engine);
  return 1;
}

int RunInvertedFloorWaterModel(const RunContext& run) {
  CBaseModel* m = &run.model;
  EngineRun engine;
  if (WriteAndStart<CBaseWriterDLGWater>(run, engine, L"DLGWater_MID.dat", 2, true, Say(L"倒楼盖高水模型计算失败!", L"The inverted-floor high-water model failed!"),
                                         Say(L"倒楼盖高水模型提取结果失败!", L"The inverted-floor high-water model's results could not be recovered!")) == 0)
    return 0;
  const CCalModel& cal = engine.Cal();
  const CCalPara* para = m->m_pCalPara;
  for (size_t i = 0; i < cal.m_arrCaseId.size(); ++i) {
    const int number = cal.m_arrCaseId[i];
    if (number != 1 && number != 3) continue;
    // The second case is left out when rfdb is 0; with no parameters at all it is read.
    if (number == 3 && para != nullptr && para->rfdb == 0) continue;
    const int at = LoadIndexOfType(*m, number == 1 ? 112 : 108);
    if (at < 0) continue;
    ReadEngineCase(*m, engine.Results(), engine.Cal(), engine.CaseId(cal.m_arrCaseName[i], number), kSetCase, at, kReadValues | kReadForces, 0,
                   -1.0);
  }
  Finish(engine);
  return 1;
}

int RunNonlinearModel(const RunContext& run) {
  CBaseModel* m = &run.model;
  // No source combinations counts as success: no file is written and no engine is started.
  if (m->CountSourceCombs() == 0) return 1;
  // Comes before the writer and the export, which both take their input from these models.
  FillNonlinearSprings(*m, run.fsb);
  EngineRun engine;
  const CString path = MidFile(run, L"FeaNonLCal_MID.dat");
  {
    CBaseWriterNonLKfu writer(run);
    writer.RecordNumbersIn(engine.Numbers());
    if (!writer.Write(path)) {
      ReportEngineFailure(writer.m_strInputFailure);
      return 0;
    }
  }
  // Needs the numbers recorded by the write above, so it cannot move ahead of it.
  ExportSafeModel(*m, run.fsb, 1, engine.Numbers(), run.projectPath);
  QProcessUI_SetPos(60);
  if (engine.Start(run, path, 1, true, Say(L"非线性迭代模型计算失败!", L"The nonlinear iteration model failed!"),
                Say(L"非线性迭代模型提取结果失败!", L"The nonlinear iteration model's results could not be recovered!"), true) == 0) return 0;
  const CCalModel& cal = engine.Cal();
  // The slot comes from the case number, not the loop position as in the inverted-floor run:
  // number 1 is source combination 0.
  for (size_t i = 0; i < cal.m_arrCaseId.size(); ++i)
    ReadEngineCase(*m, engine.Results(), engine.Cal(), engine.CaseId(cal.m_arrCaseName[i], cal.m_arrCaseId[i]), kSetSource,
                   cal.m_arrCaseId[i] - 1, kAllSteps, 0, -1.0);
  m->CalcuCombReactions();
  Finish(engine);
  return 1;
}

int WriteSuperStructureBase(const RunContext& run) {
  // Without a project folder nothing is written and the answer is still 1, so 1 alone does not
  // prove that the file exists.
  if (run.projectPath.IsEmpty()) return 1;
  std::unique_ptr<CCalModel> cal(new CCalModel());
  CBaseWriter2SuperStr writer(run.model, run.fsb, run.quasiComb);
  writer.RecordNumbersIn(cal.get());
  if (!writer.Write(run.projectPath + L"\\basement.dat")) {
    ReportEngineFailure(writer.m_strInputFailure);
    return 0;
  }
  return 1;
}
