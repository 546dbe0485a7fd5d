// The analysis run of a generated model: every stage of the calculation, in order, then the save.
//
// Layer  stages (analysis/): stands on io, feainput, loads, the members, fea and model; called by
//        shell/AnalysisWorker.cpp, RunStagedAnalysis when "CALMETHOD" is not 0, else RunClassicAnalysis.
//        What it calls of other subsystems is declared in session/StagedRunEntries.h.
// In     the run's model (the current one) as data generation left it, with its parameters m_pCalPara; the
//        stage switches g_nStageSwitches (all when g_bRunAllStages), the basement-model flag g_bSuperBaseModel.
// Takes the run context the command built where it started the run (shell/AnalysisWorker.cpp) and hands it
//        to every stage; the waterproof slab's stage and the tie beams' reinforcement make its lists afresh
//        through it.
// Out    the element and member results in the current model; the result archives ("dravo.result",
//        "jcfsb.result", "jcdlg.pre", "dravo.pre"), the design-result and drawing-model databases; true, or
//        false with the reason on the command line and the last run's results untouched.
// Sets   g_bStoredResultsReplaced (once "dravo.result" is in place), g_dwAnalysisStartTick and the run's start
//        tick, g_bRunFromOptions (cleared at the end), the model's kResultsLoaded status. Reads the run's clock.
// Steps  (each opens its log line and stage text; a stage switched off is skipped)
//        1. refusals: no model, no pile or soil stiffness, no load combination
//        2. waterproof slab: springs from its piles, its run (and the floating run), "FSBSUPPORT.txt"
//        3. integral foundations: tie-beam models; springs (the settlement model's stiffness when asked);
//           the base model (classic: the inverted floor), the beam-element model, anti-floating and
//           civil-defence models, the nonlinear iteration; the slab's loads and node values taken over
//        4. separate foundations: isolated footings, pile caps, strip footings (each design keeps its
//           members' loads once), beams out of plane; with the stage off the loads are kept all the same
//        5. horizontal pile forces (when the model has piles)
//        6. reinforcement: raft strips and plates, caps, foundation beams, tie beams, footings, strips
//        7. settlement: net pressures, the settlement iteration (SettleIteration.cpp), each member's (the
//           elements' boreholes made beside the reinforcement from its start)
//        8. bearing capacity of every kind
//        9. saving: each archive beside its file (the design tables' sums and the drawing model's database
//           worked out beside them), then the last run's outputs deleted, databases last (the drawing
//           model's copied beside the design tables)
#include "stages/StagedRun.h"

#include <algorithm>
#include <iterator>
#include <ctime>
#include <optional>

#include "session/AnalysisDriverState.h"
#include "stages/BaseModelRun.h"
#include "stages/CurrentRun.h"
#include "stages/GenData.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "fea/PlateMomentTables.h"
#include "stages/SettleIteration.h"
#include "stages/SoilOfRun.h"
#include "session/StagedRunEntries.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "io/AnalysisArchives.h"
#include "io/ArchiveFiles.h"
#include "session/ProjectFiles.h"
#include "model/RunContext.h"
#include "model/CCalPara.h"
#include "members/dais/DaisSteps.h"
#include "members/laliang/LaliangSteps.h"
#include "members/diliang/CDiliang.h"
#include "members/diliang/DiliangSteps.h"
#include "members/duji/DujiSteps.h"
#include "members/pile/CSoilModel.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/TiaojiSteps.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "stages/NodeSprings.h"
#include "session/AnalysisStatus.h"
#include "session/DriverEntries.h"
#include "session/ElapsedTime.h"
#include "winapi/FileApi.h"
#include "winapi/Threads.h"
#include "winapi/WinUser.h"

namespace {

long long WallClockSeconds() { return static_cast<long long>(std::time(nullptr)); }

enum Stage { kFsb, kIntegral, kSeparate, kPileHorz, kReinforce, kSettle, kBearing };

bool StageOn(int stage) { return g_bRunAllStages != 0 || g_nStageSwitches[stage] != 0; }

void Refresh() { QUpdateProcessUI(); }

bool EnglishRun() { return QGetLanguageCode() == 1; }

const wchar_t* Say(const wchar_t* zh, const wchar_t* en) { return EnglishRun() ? en : zh; }

// A stage's log line (indented as its level) and its stage text; under English both are `en`, the log
// line keeping the indent.
void OpenStage(const wchar_t* log, const wchar_t* info, const wchar_t* en) {
  if (EnglishRun()) {
    const wchar_t* text = log;
    while (*text == L' ') ++text;
    QProcessUI_AddLogStr((CString(log, static_cast<int>(text - log)) + en).GetString());
    QProcessUI_SetStageInfo(en);
  } else {
    QProcessUI_AddLogStr(log);
    QProcessUI_SetStageInfo(info);
  }
  Refresh();
  QProcessUI_SetPos(0);
}

void CloseStage() {
  QProcessUI_SetPos(100);
  ShowElapsedTime();
  Refresh();
}

void SubStage(const wchar_t* log, const wchar_t* info, const wchar_t* en) {
  CloseStage();
  OpenStage(log, info, en);
}

bool HasFeaElements(const CBaseModel& m) { return m.m_aFeaBeam.GetSize() > 0 || m.m_aFeaPlate.GetSize() > 0; }

void ZeroNodeResults(const CFeaPointResultArray& list) {
  for (CFeaPointResult* r : list)
    if (r != nullptr)
      for (double& v : r->dValue) v = 0.0;
}

void ZeroBeamPressures(CFeaBeamResultArray& list) {
  for (CFeaBeamResult* r : list)
    if (r != nullptr)
      for (double& v : r->dValue[0]) v = 0.0;
}

void ZeroPlateFirst(const CFeaPlateResultArray& list) {
  for (CFeaPlateResult* r : list)
    if (r != nullptr) r->dValue[0] = 0.0;
}

void ZeroDiliangResults(CDiliangResultArray& list) {
  for (CDiliangResult* r : list)
    if (r != nullptr) *r = CDiliangResult();
}

const wchar_t kNoSpringText[] =
    L"桩土刚度为0! 数据检查不通过! 原因可能是：\n\n(1)没有输入地质资料或探孔数为0\n\n"
    L"(2)基床反力系数或桩刚度参数指定值为0，或用户交互指定为0\n";
const wchar_t kNoCombText[] = L"荷载组合数为0,无法计算!";
const wchar_t kSettleStiffText[] =
    L"【\"基本模型\"采用\"沉降模型\"桩土刚度】功能选项（【计算选项】【高级参数】），需先不勾选完成第一次计算"
    L"得到沉降模型刚度，再勾选上进行第二次计算!（第二次计算前不能再重新【生成数据】）";

const wchar_t kNoSpringTextEn[] =
    L"The pile and soil stiffness is 0! The data check fails. Possible reasons:\n\n(1) no geological data or no "
    L"boreholes\n\n(2) the subgrade modulus or the pile stiffness is given as 0, or set to 0 by hand\n";
const wchar_t kNoCombTextEn[] = L"There are no load combinations: nothing can be calculated!";
const wchar_t kSettleStiffTextEn[] =
    L"The option [\"base model\" takes the pile and soil stiffness of the \"settlement model\"] ([analysis options] "
    L"[advanced parameters]) needs a first analysis without it, which gives the settlement model's stiffness, and a "
    L"second "
    L"one with it (do not generate the data again between them)!";

// A model run that failed ends the analysis: the stages that read its results do not run and
// nothing is saved. The engine run has printed its reason; `failed` names the model.
bool ModelRan(int ran, const wchar_t* failed, CString& reason) {
  if (ran != 0) return true;
  reason = LastEngineFailure().IsEmpty() ? CString(failed) : LastEngineFailure();
  return false;
}

bool WaterproofSlabStage(RunContext& run, bool classic, CString& failure) {
  const CBaseModel& m = run.model;
  OpenStage(L"防水板有限元计算", L"防水板有限元计算", L"Waterproof-slab finite-element analysis");
  if (m.IsHasFsb()) {
    if (!classic) RebuildRunFsbCombs(run);
    ClearFsbSprings(run);
    BuildFsbPileSprings(run);
    SumFsbNodeStiffness(run);
    bool ok = ModelRan(RunFsbModel(run), Say(L"防水板模型计算失败!", L"The waterproof-slab model failed!"), failure);
    if (ok && (m.m_pCalPara->nCalOption & 0x4000u) != 0)
      ok = ModelRan(RunFsbFloatModel(run), Say(L"防水板模型计算失败!", L"The waterproof-slab model failed!"), failure);
    ClearFsbSprings(run);
    if (!ok) return false;
    WriteFsbSupportFile(run);
  }
  CloseStage();
  return true;
}

void RebuildSpringRecords(const RunContext& run) {
  ClearNodeLinks(run);
  LinkPilesToNodes(run);
  LinkPlatesToNodes(run);
}

/// Integral foundations; false when the run must end here (`failure` says why).
bool IntegralStage(const RunContext& run, CBaseModel& m, bool classic, CString& failure) {
  const CCalPara& para = *m.m_pCalPara;
  const bool fea = HasFeaElements(m);
  OpenStage(classic ? L"整体式基础计算分析" : L"整体式基础计算", classic ? L"整体式基础计算分析" : L"整体式基础计算",
            classic ? L"Analysis of the integral foundations" : L"Integral foundations");

  SubStage(L"  拉梁导荷载", L"拉梁导荷载", L"Tie-beam loads");
  if (m.m_aLaliang.GetSize() > 0) RunLaliangTransfer(run);

  if (classic) {
    SubStage(L"  桩土反力计算", L"桩土反力计算", L"Pile and soil reactions");
    RebuildSpringRecords(run);
    CalcuRegionPileReactions(run);
    CalcuDiliangRegionReactions(run);
  } else {
    SubStage(L"  形成弹簧刚度", L"形成弹簧刚度", L"Spring stiffness");
    if (para.bBaseUseSettleK == 1) {
      if (HasSettleModelStiffness(run) == 0) {
        AfxMessageBox(Say(kSettleStiffText, kSettleStiffTextEn));
        failure = Say(L"基本模型未能采用沉降模型桩土刚度",
                      L"The base model could not take the settlement model's pile and soil stiffness");
        return false;
      }
      UseSettleModelStiffness(run);
    } else {
      UseNormalPileStiffness(run);
    }
    RebuildSpringRecords(run);
  }

  SubStage(L"  有限元计算", L"有限元计算", L"Finite-element analysis");
  SumNodeSprings(run, 3, 0, 0);
  if (fea) {
    // The basement model asked for and not written fails the run as a model run would.
    if (g_bSuperBaseModel != 0 &&
        !ModelRan(WriteSuperStructureBase(run),
                  Say(L"上部结构分析用基础模型文件basement.dat未能写出", L"The basement model \"basement.dat\" was not written"),
                  failure))
      return false;
    bool ok = true;
    if (classic) {
      ok = ModelRan(RunInvertedFloorModel(run), Say(L"倒楼盖模型计算失败!", L"The inverted-floor model failed!"),
                    failure);
    } else {
      ok = ModelRan(RunBaseModel(run), Say(L"基本模型计算失败!", L"The base model failed!"), failure);
      if (ok && para.IsBeamRaftBeamFea() != 0) {
        BuildVirtualBeams(m);
        ok = ModelRan(RunBeamElementModel(run), Say(L"梁元模型计算失败!", L"The beam-element model failed!"), failure);
      }
    }
    if (!ok) {
      if (classic) ClearNodeLinks(run);
      return false;
    }
  }
  if (classic) ClearNodeLinks(run);
  CloseStage();

  if (!classic) {
    const bool renfang = (para.nLoadKindFlags & 0x10) != 0 && para.rfdb != 0;
    if (renfang || para.IF_WATERK == 1) {
      OpenStage(L"  底板抗浮计算", L"底板抗浮计算", L"Anti-floating of the base slab");
      SumNodeSprings(run, 3, 1, 1);
      if (fea && !ModelRan(RunWaterModel(run), Say(L"抗浮模型计算失败!", L"The anti-floating model failed!"), failure))
        return false;
      SubStage(L"  底板人防计算", L"底板人防计算", L"Civil defence of the base slab");
      SumNodeSprings(run, 1, 1, 1);
      if (fea && !ModelRan(RunInvertedFloorWaterModel(run),
                           Say(L"人防模型计算失败!", L"The civil-defence model failed!"), failure))
        return false;
      CloseStage();
    }
    if (para.bNonlinearIterate != 0 && fea) {
      OpenStage(L"  非线性工况迭代计算", L"非线性工况迭代计算", L"Nonlinear load cases, iteration");
      if (!ModelRan(RunNonlinearModel(run), Say(L"非线性迭代模型计算失败!", L"The nonlinear iteration model failed!"),
                    failure))
        return false;
      CloseStage();
    }
  }
  if (m.IsHasFsb()) {
    TakeOverFsbBeamLoads(run);
    TakeOverFsbNodeValues(run);
  }
  CompleteDiliangResults(m);
  return true;
}

void SeparateStage(const RunContext& run, bool classic) {
  OpenStage(classic ? L"分离式基础计算分析" : L"分离式基础计算", classic ? L"分离式基础计算分析" : L"分离式基础计算",
            classic ? L"Analysis of the separate foundations" : L"Separate foundations");
  SubStage(L"  独立基础计算", L"独立基础计算", L"Isolated footings");
  DesignAllDuji(run);
  SubStage(L"  桩承台计算", L"桩承台计算", L"Pile caps");
  DesignAllDais(run);
  SubStage(L"  墙下条基计算", L"墙下条基计算", L"Strip footings under walls");
  DesignAllTiaoji(run);
  if (classic) SubStage(L"  地基梁面外受弯计算", L"地基梁面外受弯计算", L"Out-of-plane bending of foundation beams");
  CalcuDiliangOutPlane(run.model);
  CloseStage();
}

void PileHorizontalStage(const RunContext& run, bool classic) {
  OpenStage(L"桩基水平力计算", classic ? L" 桩基水平力计算" : L"桩基水平力计算", L"Horizontal pile forces");
  DistributeRegionPileForces(run);
  DistributeDiliangPileForces(run.model);
  DistributeDaisPileLoads(run.model);
  CloseStage();
}

// False with the reason in failure when a footing's design holds no bending section.
bool ReinforcementStage(RunContext& run, CString& failure) {
  OpenStage(L"各类基础配筋计算", L"各类基础配筋计算", L"Reinforcement of every member");
  SubStage(L"  筏板配筋计算", L"筏板配筋计算", L"Raft reinforcement");
  {
    // One set of moment tables for the strips and the plates (each would make its own): neither the
    // strips' design nor their moments change a plate's thickness, a node's plates or a combination.
    const PlateMomentTables tables(run.model, run.fsb);
    DesignAllRaftStrips(run);
    CalcuAllRaftStripMoments(run);
    CalcuAndSaveFeaPlateReinforce(run);
  }
  SubStage(L"  承台配筋计算", L"承台配筋计算", L"Pile-cap reinforcement");
  DesignAllDaisBars(run);
  CalcuAllFeaDaisMoments(run);
  SubStage(L"  地基梁配筋计算", L"地基梁配筋计算", L"Foundation-beam reinforcement");
  DesignAllDiliangBars(run);
  MakeAllDiliangCombResults(run.model);
  SubStage(L"  拉梁配筋计算", L"拉梁配筋计算", L"Tie-beam reinforcement");
  // The lists as the tie beams' design takes them: made afresh, with the quasi-permanent combination, when
  // the tie beams took their loads; the stages after it read them from the run.
  if (run.model.m_aLaliang.GetSize() > 0 && GetLaliangTransferState() != 0) RebuildRunCombs(run);
  DesignAllLaliangBars(run);
  SubStage(L"  独立基础配筋计算", L"独立基础配筋计算", L"Isolated-footing reinforcement");
  DesignAllDujiBars(run);
  SubStage(L"  墙下条基配筋计算", L"墙下条基配筋计算", L"Strip-footing reinforcement");
  DesignAllTiaojiBars(run);
  CloseStage();
  const int empty = DujiWithoutBendingDesign(run.model);
  if (empty == 0) return true;
  failure.Format(Say(L"独立基础DJ-%d的受弯截面均未得到配筋设计", L"no bending section of isolated footing DJ-%d was designed"), empty);
  return false;
}

// The passes of the run's settlement iteration, kept in the session for the commands after the run.
void StoreSettleIteration(const SettleIteration& passes) {
  g_nSettleIterations = passes.passes;
  std::copy(std::begin(passes.records), std::end(passes.records), std::begin(g_settleIterRecords));
}

void SettlementStage(const RunContext& run, bool classic) {
  Refresh();
  OpenStage(L"沉降计算", L"沉降计算", L"Settlement");
  if (classic) {
    BuildPileSoilCache(run);
    CalcuRaftNetPressure(run);
    CalcuAllSettlement(run);
    ClearSoilDataCache(run);
  } else {
    CalcuRegionNetPressures(run);
    StoreSettleIteration(RunSettlementIteration(run));
    CalcuAllSettlement(run);
  }
  CloseStage();
  if (!classic) ClearNodeLinks(run);
}

void BearingStage(CBaseModel& model, bool classic) {
  OpenStage(classic ? L"地基承载力验算" : L"地基承载力计算", classic ? L"地基承载力验算" : L"地基承载力计算",
            classic ? L"Bearing capacity check" : L"Bearing capacity");
  ApplyRaftDijiCapPara(model);
  ApplyRegionDijiCapPara(model);
  ApplyDaisDijiCapPara(model);
  ApplyDiliangDijiCapPara(model);
  ApplyTiaojiDijiCapPara(model);
  ApplyDujiDijiCapPara(model);
  CloseStage();
}

// Each archive replaces its file whole; the reports, drawings and result databases of the last run go
// only once they are all written (a failed save keeps them: the run then fails). The design results
// are worked out while the archives go to disk; their file is still written last, after the run.
void SavingStage(const RunContext& run, bool classic) {
  OpenStage(L"保存计算结果", L"保存计算结果", L"Saving the results");
  const int writeFailures = ResultWriteFailures();
  if (!classic) QProcessUI_SetPos(20);
  // On more than one thread the archives after "dravo.result" are written beside it on a thread of
  // their own; all are put in place, or their failures reported, in this order once written.
  HeldResultArchives result, others;
  // After them that thread writes the drawing model's database into memory (the design tables change
  // nothing it reads); it is copied beside its file while the design tables are worked out. What the
  // save does not take is dropped.
  struct DropUnsaved {
    ~DropUnsaved() { DropPreparedJcSqlDB(); }
  } drawing;
  // The design tables' sums that only read what the archives hold, and the new database their tables
  // go into, are made beside them (else summed by the tables).
  SideJob summing([&run] { SumJcTablesAhead(run); });
  SideJob side([&] {  // else in turn below
    {
      HeldResultArchives::Here here(others);
      SaveJcfsbResult();
      SaveJcdlgPre();
      SaveDravoPre();
    }
    PrepareJcSqlDB(run);
  });
  {
    HeldResultArchives::Here here(result);
    SaveDravoResult();
  }
  const bool beside = side.Started();
  side.Join();
  // The last results are replaced from here on.
  MarkResultsStale();
  result.Commit();
  if (ResultWriteFailures() == writeFailures) g_bStoredResultsReplaced = 1;
  if (!classic) QProcessUI_SetPos(50);
  if (!beside) {
    SaveJcfsbResult();
    if (!classic) QProcessUI_SetPos(75);
    SaveJcdlgPre();
    SaveDravoPre();
  } else {
    others.Commit();
    if (!classic) QProcessUI_SetPos(75);
  }
  summing.Join();
  if (ResultWriteFailures() == writeFailures) {
    DeleteStaleResults();
    CopyPreparedJcSqlDB();
    PrepareJcSQLiteDB(run);
    SaveJcSqlDB(run);
  }
  if (ResultWriteFailures() != writeFailures) DropPreparedJcSQLiteDB();
  if (!classic && !StageOn(kSettle)) ClearSoilDataCache(run);
  CloseStage();
}

// Why the run has no quasi-permanent combination: no combinations at all, none of that kind, or more than one.
CString NoQuasiCombReason(const CBaseModel& m) {
  int quasi = 0;
  for (const CResult* r : m.m_aCombResult)
    if (r != nullptr && r->nType == 3) ++quasi;
  CString reason;
  if (m.m_aLoadComb.GetSize() == 0)
    reason = Say(L"荷载组合数为0", L"there are no load combinations");
  else if (quasi == 0)
    reason = Say(L"没有准永久组合", L"there is no quasi-permanent combination");
  else
    reason.Format(Say(L"准永久组合有%d个，只能有1个", L"there are %d quasi-permanent combinations, only one is allowed"),
                  quasi);
  return reason;
}

// The run refused or failed: its reason ends it on the command line and the command fails. The stored
// results stay as they were; after a data generation (or once this run began to replace them) the status
// file marks them not calculated: then there are none to keep.
bool EndFailed(const CString& reason) {
  const bool kept = StoredResultsAnalysed();
  if (EnglishRun())
    CommandFunc::FailCommand(CString(L"The analysis did not finish: ") + reason +
                             (kept ? L"; the last results are unchanged"
                                   : L"; no results of an analysis are left: the analysis must be run again"));
  else
    CommandFunc::FailCommand(CString(L"计算未完成：") + reason +
                             (kept ? L"；上次的计算结果未改动" : L"；已没有可用的计算结果，须重新计算"));
  g_bRunFromOptions = 0;
  return false;
}

bool RunDriver(RunContext* context, bool classic) {
  DropPreparedJcSQLiteDB();
  ClearEngineFailure();
  g_bStoredResultsReplaced = 0;
  const int writeFailures = ResultWriteFailures();
  CBaseModel* m = context != nullptr ? &context->model : nullptr;
  if (m == nullptr || m->m_pCalPara == nullptr) {
    g_bRunFromOptions = 0;
    CommandFunc::FailCommand(Say(L"没有分析模型，无法计算", L"There is no analysis model: nothing calculated"));
    return false;
  }
  // The run's context, built where the command started the run: its lists were built with the data; the
  // stages that make them afresh do so through it.
  RunContext& run = *context;
  SetRegionSoilFlags(run);
  const int check = CheckSupportStiffness(run);
  // Without the quasi-permanent combination the start springs stay 0: the missing combination is the cause.
  const bool noQuasi = check == 2 || (check == 1 && !classic && run.quasiComb == -1);
  if ((check == 1 && !classic) || check == 2) {
    AfxMessageBox(noQuasi ? Say(kNoCombText, kNoCombTextEn) : Say(kNoSpringText, kNoSpringTextEn));
    return EndFailed(noQuasi ? NoQuasiCombReason(*m) : CString(Say(L"桩土刚度为0", L"the pile and soil stiffness is 0")));
  }

  long long (*const clock)() = run.clock != nullptr ? run.clock : WallClockSeconds;
  const long long start = clock();
  g_dwAnalysisStartTick = static_cast<std::uint32_t>(GetTickCount());
  run.startTick = g_dwAnalysisStartTick;
  QProcessUI_SetProcessBar(0, 100, 3);
  CString version;
  QGetVEZAInfo(version);
  CString line;
  line.Format(Say(L"计算开始[版本:%s]", L"Analysis started [version: %s]"), version.GetString());
  QProcessUI_AddLogStr(line.GetString());
  ShowElapsedTime();
  Refresh();

  const int overlap = m->m_pCalPara->IsBeamOverlap();
  SetDiliangOverlapOption(*m, overlap);
  SetTiaojiOverlapOption(*m, overlap);

  CString failure;
  if (StageOn(kFsb) && !WaterproofSlabStage(run, classic, failure)) return EndFailed(failure);
  if (StageOn(kIntegral) && !IntegralStage(run, *m, classic, failure)) return EndFailed(failure);
  if (StageOn(kSeparate))
    SeparateStage(run, classic);
  else
    KeepSeparateMemberLoads(run.model, run.fsb);
  if (StageOn(kPileHorz) && m->m_aPile.GetSize() > 0) PileHorizontalStage(run, classic);
  {
    // The settlement's boreholes are made beside the reinforcement and the net pressures: these read the
    // soil model and the elements' places, the boreholes nothing they write.
    std::optional<RunSoilCacheAhead> ahead;
    if (StageOn(kSettle) && !classic) ahead.emplace(run);
    if (StageOn(kReinforce) && !ReinforcementStage(run, failure)) return EndFailed(failure);
    if (StageOn(kSettle)) SettlementStage(run, classic);
  }
  if (StageOn(kBearing)) BearingStage(*m, classic);
  SavingStage(run, classic);
  if (ResultWriteFailures() != writeFailures)
    return EndFailed(Say(L"计算结果未能全部保存", L"not every result could be saved"));

  CommandFunc::RefPrint(FormatAnalysisDuration(clock() - start).GetString(), 0);
  if (!classic) m->m_nStatus |= CBaseModel::kResultsLoaded;
  g_bRunFromOptions = 0;
  return true;
}

}  // namespace

bool RunStagedAnalysis(RunContext* run) { return RunDriver(run, false); }

bool RunClassicAnalysis(RunContext* run) { return RunDriver(run, true); }

namespace {

// Runs clear(element) over a list in chunks side by side: each element's records are its own.
template <class A, class F>
void ForEachElement(const A& list, const F& clear) {
  constexpr int kChunk = 2048;
  const INT_PTR size = list.GetSize();
  RunParallel(static_cast<int>((size + kChunk - 1) / kChunk), 1, [&](int c) {
    for (INT_PTR i = static_cast<INT_PTR>(c) * kChunk, end = std::min<INT_PTR>(size, i + kChunk); i < end; ++i)
      if (auto* e = list[i]) clear(*e);
  });
}

}  // namespace

void ClearAnalysisResults() {
  if (CBaseModel* m = g_pCurModel) {
    ForEachElement(m->m_aFeaPoint, [](CFeaPoint& p) {
      ZeroNodeResults(p.m_aCaseResult);
      ZeroNodeResults(p.m_aHjdResult);
      ZeroNodeResults(p.m_aFsbResult);
      ZeroNodeResults(p.m_aSrcResult);
    });
    ForEachElement(m->m_aFeaBeam, [](CFeaBeam& b) {
      ZeroBeamPressures(b.m_aCaseResult);
      ZeroBeamPressures(b.m_aHjdResult);
      ZeroBeamPressures(b.m_aFsbResult);
      for (CFeaBeamResult* r : b.m_aSrcResult)
        if (r != nullptr) *r = CFeaBeamResult();
    });
    ForEachElement(m->m_aFeaPlate, [](CFeaPlate& p) {
      ZeroPlateFirst(p.m_aCaseResult);
      ZeroPlateFirst(p.m_aHjdResult);
      ZeroPlateFirst(p.m_aFsbResult);
      ZeroPlateFirst(p.m_aSrcResult);
    });
    ForEachElement(m->m_aDiliang, [](CDiliang& d) {
      ZeroDiliangResults(d.m_aCaseResult);
      ZeroDiliangResults(d.m_aHjdResult);
      ZeroDiliangResults(d.m_aFsbResult);
      ZeroDiliangResults(d.m_aSrcResult);
    });
  }
  if (g_pFsbModel != nullptr) ForEachElement(g_pFsbModel->m_aFeaPoint, [](CFeaPoint& p) { ZeroNodeResults(p.m_aCaseResult); });
}
