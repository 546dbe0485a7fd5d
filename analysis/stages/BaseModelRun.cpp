// Engine binding, the frame of one engine run and the read-back of its results.
#include "stages/BaseModelRun.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fea/BlasThreads.h"
#include "fea/CCalModel.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaPoint3D.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "fea/IntListsAside.h"
#include "fea/ModelAside.h"
#include "fea/QelFeaInterface.h"
#include "feainput/safe/SafeWriter.h"
#include "feainput/writers/CBaseWriter.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "members/diliang/CDiliang.h"
#include "members/raft/RaftStrips.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/RunContext.h"
#include "stages/RigidPressure.h"
#include "session/PluginGlobals.h"
#include "winapi/FileApi.h"
#include "winapi/Module.h"
#include "winapi/TextCodec.h"
#include "winapi/Threads.h"
#include "winapi/WinCrt.h"

namespace {

// Element result at position i of a list, made when the list is shorter.
template <class ARRAY, class RESULT>
RESULT* ResultAt(ARRAY& list, int i) {
  if (i < 0) return nullptr;
  while (list.GetSize() <= i) list.Add(new RESULT());
  if (list[i] == nullptr) list.SetAt(i, new RESULT());
  return list[i];
}

// Which result list of nodes and beams a group of cases fills.
enum ResultSet { kCase, kPart, kExtra, kSource };

CFeaPointResultArray& NodeList(CFeaPoint& p, ResultSet set) {
  switch (set) {
    case kPart: return p.m_aHjdResult.Use();
    case kExtra: return p.m_aFsbResult.Use();
    case kSource: return p.m_aSrcResult;
    default: return p.m_aCaseResult;
  }
}

CFeaBeamResultArray& BeamList(CFeaBeam& b, ResultSet set) {
  switch (set) {
    case kPart: return b.m_aHjdResult;
    case kExtra: return b.m_aFsbResult;
    case kSource: return b.m_aSrcResult;
    default: return b.m_aCaseResult;
  }
}

CFeaPointResult* NodeResult(CBaseModel& m, int node, ResultSet set, int i) {
  if (node < 0 || node >= m.m_aFeaPoint.GetSize() || m.m_aFeaPoint[node] == nullptr) return nullptr;
  return ResultAt<CFeaPointResultArray, CFeaPointResult>(NodeList(*m.m_aFeaPoint[node], set), i);
}

// Read-back steps of one case.
enum ReadSteps { kSpringsSet = 1, kSpringsAdd = 2, kDisp = 4, kValues = 8, kReaction = 16, kForces = 32 };

// The node steps (displacements, values) of the nodes [nodeFirst, nodeEnd) of the node list only.
void ReadCase(CBaseModel& m, FeaResults& r, const CCalModel& cal, int caseId, ResultSet set, int i, int steps,
              int baseModel, double dispSign, size_t nodeFirst = 0, size_t nodeEnd = SIZE_MAX) {
  const int n = static_cast<int>(m.m_aFeaPoint.GetSize());
  if ((steps & (kSpringsSet | kSpringsAdd)) != 0) {
    if ((steps & kSpringsAdd) != 0)
      for (int k = 0; k < n; ++k)
        if (CFeaPointResult* res = NodeResult(m, k, set, i)) res->dValue[0] = res->dValue[1] = res->dValue[2] = 0.0;
    for (int s : cal.m_arrSpringId) {
      int node = -1, value = 0;
      if (s >= 1 && s <= n) {
        node = s - 1;
      } else if (s > n && s <= 2 * n) {
        node = s - n - 1;
        value = 1;
      } else if (s > 2 * n && s <= 3 * n) {
        node = s - 2 * n - 1;
        value = 2;
      } else if (baseModel != 0 && s > 5 * n && s <= 6 * n) {
        node = s - 5 * n - 1;
      }
      CFeaPointResult* res = node >= 0 ? NodeResult(m, node, set, i) : nullptr;
      if (res == nullptr) continue;
      double f = 0.0;
      r.GetSpringForce(s, caseId, &f);
      if ((steps & kSpringsAdd) != 0)
        res->dValue[value] += f;
      else
        res->dValue[value] = f;
    }
  }
  if ((steps & (kDisp | kValues)) != 0) {
    const size_t end = std::min(nodeEnd, cal.m_arrNodeId.size());
    for (size_t k = nodeFirst; k < end; ++k) {
      const int number = cal.m_arrNodeId[k];
      CFeaPointResult* res = NodeResult(m, number - 1, set, i);
      if (res == nullptr) continue;
      if ((steps & kDisp) != 0) {
        double d[6] = {};
        r.GetNodeDisp(number, caseId, d);
        res->dValue[3] = dispSign * 1000.0 * d[2];
      }
      if ((steps & kValues) != 0) {
        double v[5] = {};
        r.GetNodeValues(number, caseId, v);
        res->dValue[4] = -v[0];
        res->dValue[5] = -v[1];
        res->dValue[6] = v[2];
        res->dValue[7] = v[3];
        res->dValue[8] = v[4];
      }
    }
  }
  if ((steps & (kReaction | kForces)) == 0) return;
  for (int f : cal.m_arrFrameId) {
    if (f < 1 || f > m.m_aFeaBeam.GetSize() || m.m_aFeaBeam[f - 1] == nullptr) continue;
    ResultAt<CFeaBeamResultArray, CFeaBeamResult>(BeamList(*m.m_aFeaBeam[f - 1], set), i);
    if ((steps & kReaction) != 0) {
      int points = 7;
      double v[9] = {};
      r.GetFrameReaction(f, caseId, points, v);
      if (m.m_aFeaBeam[f - 1]->m_dWidth > 0.0) m.SetBeamSoilPressure(static_cast<int>(set), i, f - 1, v);
    }
    if ((steps & kForces) != 0) {
      int points = 7;
      double v[54] = {};
      r.GetFrameForces(f, caseId, points, v);
      m.SetBeamForces(static_cast<int>(set), i, f - 1, v);
    }
  }
}

// The plate lists of the model's raft and beam strips.
std::vector<CIntArray*> StripPlateLists(CBaseModel& m) {
  std::vector<CIntArray*> lists;
  for (CColumnSlab* s : m.m_aColumnSlab)
    if (s != nullptr) lists.push_back(&s->arrPlate);
  for (CWallSlab* s : m.m_aWallSlab)
    if (s != nullptr) lists.push_back(&s->arrPlate);
  for (CGridSlab* s : m.m_aGridSlab)
    if (s != nullptr) lists.push_back(&s->arrPlate);
  for (CRoomSlab* s : m.m_aRoomSlab)
    if (s != nullptr) {
      lists.push_back(&s->arrPlate);
      lists.push_back(&s->arrPlateAll);
    }
  for (CDiliangSlab* s : m.m_aDiliangSlab)
    if (s != nullptr) lists.push_back(&s->arrPlate);
  return lists;
}

struct CaseRead {
  int caseId;
  ResultSet set;
  int i;
  int steps;
};

// Whether each read fills its own record and every node and beam already holds records 0 .. the highest
// read of each list; then no read makes a record and the cases touch nothing in common.
bool RecordsMade(CBaseModel& m, const std::vector<CaseRead>& reads) {
  std::vector<std::pair<int, int>> slots;
  for (const CaseRead& c : reads) slots.emplace_back(c.set, c.i);
  std::sort(slots.begin(), slots.end());
  if (std::adjacent_find(slots.begin(), slots.end()) != slots.end()) return false;
  int nodeTop[4] = {-1, -1, -1, -1}, beamTop[4] = {-1, -1, -1, -1};
  for (const CaseRead& c : reads) {
    nodeTop[c.set] = std::max(nodeTop[c.set], c.i);
    if ((c.steps & (kReaction | kForces)) != 0) beamTop[c.set] = std::max(beamTop[c.set], c.i);
  }
  auto made = [](const auto& list, int top) {
    if (list.GetSize() <= top) return false;
    for (int j = 0; j <= top; ++j)
      if (list[j] == nullptr) return false;
    return true;
  };
  std::atomic<bool> ok{true};
  RunParallel(static_cast<int>(m.m_aFeaPoint.GetSize()), 2048, [&](int k) {
    CFeaPoint* p = m.m_aFeaPoint[k];
    if (p == nullptr) return;
    for (int s = 0; s < 4; ++s)
      if (nodeTop[s] >= 0 && !made(NodeList(*p, static_cast<ResultSet>(s)), nodeTop[s])) ok = false;
  });
  RunParallel(static_cast<int>(m.m_aFeaBeam.GetSize()), 2048, [&](int k) {
    CFeaBeam* b = m.m_aFeaBeam[k];
    if (b == nullptr) return;
    for (int s = 0; s < 4; ++s)
      if (beamTop[s] >= 0 && !made(BeamList(*b, static_cast<ResultSet>(s)), beamTop[s])) ok = false;
  });
  return ok;
}

// The cases read side by side when their records are all made, else in turn. Side by side, a case's
// node steps go in ranges of nodes beside its other steps: each writes fields of its own.
void ReadCases(CBaseModel& m, FeaResults& r, const CCalModel& cal, const std::vector<CaseRead>& reads, int baseModel,
               double dispSign) {
  const int count = static_cast<int>(reads.size());
  if (count > 1 && RecordsMade(m, reads)) {
    const size_t nodes = cal.m_arrNodeId.size();
    const size_t span = std::max<size_t>(256, nodes / 16);
    const size_t ranges = (nodes + span - 1) / span;
    const int parts = static_cast<int>(ranges + 1);
    RunParallel(count * parts, 1, [&](int task) {
      const CaseRead& c = reads[static_cast<size_t>(task / parts)];
      const int part = task % parts;
      if (part == 0) {
        ReadCase(m, r, cal, c.caseId, c.set, c.i, c.steps & ~(kDisp | kValues), baseModel, dispSign);
      } else {
        const size_t first = static_cast<size_t>(part - 1) * span;
        ReadCase(m, r, cal, c.caseId, c.set, c.i, c.steps & (kDisp | kValues), baseModel, dispSign, first,
                 first + span);
      }
    });
  } else {
    for (const CaseRead& c : reads) ReadCase(m, r, cal, c.caseId, c.set, c.i, c.steps, baseModel, dispSign);
  }
}

// Case ids of the second group, by name, from the engine's list of result cases.
std::map<std::wstring, int> CaseIdsByName(FeaResults& r) {
  std::map<std::wstring, int> ids;
  const int count = r.GetCaseCount();
  if (count <= 0) return ids;
  std::vector<int> list(count);
  r.GetCaseIds(list.data());
  for (int id : list) {
    wchar_t name[256] = {};
    int level = 0;
    r.GetCaseName(id, &level, name);
    ids.emplace(name, id);
  }
  return ids;
}

int FindCaseId(FeaEngine& e, const std::wstring& name, int number) {
  int id = number;
  e.FindLoadCase(name.c_str(), id);
  return id;
}

// A text in both languages, given in the host's.
struct Words {
  const wchar_t* zh;
  const wchar_t* en;
  const wchar_t* operator()() const { return QGetLanguageCode() == 1 ? en : zh; }
};

struct RunSetup {
  const wchar_t* file;
  bool (CBaseWriter::*write)(const CString&);
  int mode;
  Words failText;
  Words extractText;
  Words boxText;  // null: no warning box
  int kind;       // 0 initial, 1 base, 2 beam element
};

CString DebugLogPath(const RunContext& run) {
  CString path;
  GetMidDataPath(run.projectPath, run.edition, path);
  return path + L"\\QELCAL_MID\\fea-debug.log";
}

int RunModel(const RunContext& run, const RunSetup& setup) {
  CBaseModel* m = &run.model;
  // What the input writer numbers, for the read-back; freed once the results are read.
  std::unique_ptr<CCalModel> cal(new CCalModel());
  CString path;
  GetMidDataPath(run.projectPath, run.edition, path);
  path += L"\\";
  path += setup.file;
  // The model's records still empty go aside while the input is written, which reads none of them
  // (the slab's, which it reads, go aside with the rest at the engine's start); on a large model the
  // heaps' free pages go back after, before the engine maps its input and reads it.
  auto records = std::make_unique<EmptyResultsAside>(m, nullptr, ModelAside::PagesGoOut());
  // The input is written whole at its name, never through anything planted there.
  CBaseWriter writer(run);
  writer.RecordNumbersIn(cal.get());
  if (!(writer.*setup.write)(path)) {
    ReportEngineFailure(writer.m_strInputFailure);
    return 0;
  }
  if (setup.kind == 1) ExportSafeModel(*m, run.fsb, 0, cal.get(), run.projectPath);
  QProcessUI_SetPos(60);
  FeaLoader loader;
  LoadFeaInterface(loader, "Zorozari_FeaSolver");
  struct Release {
    FeaLoader& l;
    ~Release() { ReleaseFeaInterface(l); }
  } release{loader};
  if (loader.pEngine == nullptr) {
    ReportEngineFailure(EngineLoadFailureText(loader));
    return 0;
  }
  FeaEngine& e = *loader.pEngine;
  e.SetStartTick(run.startTick);
  e.SetRunMode(setup.mode);
  e.SetInputFile(static_cast<const wchar_t*>(path));
  // The engine's factor needs the memory most while it runs, and its recovery of the results next:
  // records still empty wait outside it till the results are recovered (the recovery's work space,
  // given back, then holds the records), and the plates and nodes are held compressed meanwhile.
  // The results are read into the nodes and beams alone: a large model's plates, node links and edges and
  // the plates' and nodes' own arrays come back once the engine has gone (`rest`, when they went aside).
  std::unique_ptr<ModelAside> rest;
  // A large model's strips' plate lists wait packed while the engine runs, which reads none of them.
  std::optional<IntListsAside> strips;
  if (ModelAside::PagesGoOut()) strips.emplace(StripPlateLists(*m));
  const AsideRun ran = RunEngineAside(
      e, FeaProgressCallback, m, run.fsb, [&] {
        if (setup.kind != 2) QProcessUI_SetPos(80);
      },
      &rest, std::move(records));
  strips.reset();
  if (ran == AsideRun::kRunFailed) {
    ReportEngineFailure(setup.failText());
    if (setup.boxText.zh != nullptr && run.showFeaFailure != nullptr)
      run.showFeaFailure(CString(setup.boxText()), DebugLogPath(run));
    return 0;
  }
  if (ran == AsideRun::kRecoveryFailed) {
    ReportEngineFailure(setup.extractText());
    return 0;
  }
  FeaResults* r = e.GetResults(0, 0);
  if (r == nullptr) {
    ReportEngineFailure(setup.extractText());
    return 0;
  }
  const CCalModel& c = *cal;
  std::vector<CaseRead> reads;
  if (setup.kind == 0) {
    for (size_t i = 0; i < c.m_arrCaseId.size(); ++i) {
      const int id = FindCaseId(e, c.m_arrCaseName[i], c.m_arrCaseId[i]);
      reads.push_back({id, kSource, c.m_arrCaseId[i] - 1, kSpringsSet | kDisp | kValues | kReaction | kForces});
    }
    ReadCases(*m, *r, c, reads, 0, -1.0);
  } else if (setup.kind == 2) {
    for (size_t i = 0; i < c.m_arrCaseId.size(); ++i)
      reads.push_back({FindCaseId(e, c.m_arrCaseName[i], c.m_arrCaseId[i]), kCase, static_cast<int>(i), kForces});
    ReadCases(*m, *r, c, reads, 0, -1.0);
    return 1;
  } else if (m->m_aFeaSolid.GetSize() > 0 && (m->m_pCalPara == nullptr || (m->m_pCalPara->nGrid3D & 1) != 0)) {
    rest.reset();  // the solids' read-back goes through the plates
    ReadSolidModelResults(*m, &e, c);
  } else {
    for (size_t i = 0; i < c.m_arrCaseId.size(); ++i)
      reads.push_back({FindCaseId(e, c.m_arrCaseName[i], c.m_arrCaseId[i]), kCase, static_cast<int>(i),
                       kSpringsAdd | kDisp | kValues | kReaction | kForces});
    const std::map<std::wstring, int> byName =
        c.m_arrPartCaseId.empty() ? std::map<std::wstring, int>() : CaseIdsByName(*r);
    for (size_t i = 0; i < c.m_arrPartCaseId.size(); ++i) {
      auto it = byName.find(c.m_arrPartCaseName[i]);
      reads.push_back({it != byName.end() ? it->second : 0, kPart, static_cast<int>(i),
                       kSpringsSet | kDisp | kValues | kReaction | kForces});
    }
    for (size_t i = 0; i < c.m_arrExtraCaseId.size(); ++i)
      reads.push_back({FindCaseId(e, c.m_arrExtraCaseName[i], c.m_arrExtraCaseId[i]), kExtra, static_cast<int>(i),
                       kSpringsSet | kDisp | kReaction});
    ReadCases(*m, *r, c, reads, 1, -1.0);
  }
  cal.reset();
  // On more than one thread the engine's model and factor are freed beside the reactions and loads
  // worked out below (nothing of the engine is read after its results); the release waits for it.
  SideJob closing([&e] { e.Close(); });
  closing.RunHereUnlessStarted();  // no thread to be had: closed on this one
  if (rest) {
    closing.Join();
    rest.reset();  // the reactions and loads below read the plates and their springs
  }
  QForceUpdateProcessUI();
  if (setup.kind == 0)
    m->CalcuQuasiReactions();
  else
    m->CalcuCaseReactions(2);
  // Quasi-permanent pile-top loads and additional base pressure of the regions for the settlement.
  if (setup.kind != 2)
    CalcuZivPolySettleLoads(run);
  QProcessUI_SetPos(80);
  closing.Join();
  return 1;
}

}  // namespace

namespace {
CString g_strEngineFailure;
}  // namespace

void ReportEngineFailure(const CString& text) {
  g_strEngineFailure = text;
  CommandFunc::RefPrint(text, 0);
}

const CString& LastEngineFailure() { return g_strEngineFailure; }

void ClearEngineFailure() { g_strEngineFailure.Empty(); }

CString EngineLoadFailureText(const FeaLoader& loader) {
  const bool english = QGetLanguageCode() == 1;
  CString text = english ? L"The finite-element engine could not be loaded!" : L"有限元计算程序不能加载!";
  if (!loader.error.IsEmpty()) text += english ? L" (" + loader.error + L")" : L"（" + loader.error + L"）";
  return text;
}

void PreloadFeaEngine() {
  qelfea::SetBlasThreadDefault();  // before the engine loads the BLAS
  PreloadLibraryW(L"qelfea64.dll");
}

void LoadFeaInterface(FeaLoader& loader, const char* engineName) {
  qelfea::SetBlasThreadDefault();  // before the engine loads the BLAS
  loader.hModule = LoadLibraryW(L"qelfea64.dll");
  if (loader.hModule == nullptr) {
    const std::string why = GetLastLoadErrorText();
    loader.error = why.empty() ? CString(L"qelfea64.dll not found") : CString(Utf8ToWide(why).c_str());
    return;
  }
  loader.pGetInterface = reinterpret_cast<void*>(GetProcAddress(loader.hModule, "GetQELFeaInterfaceEx"));
  loader.pReleaseInterface = reinterpret_cast<void*>(GetProcAddress(loader.hModule, "ReleaseQELFeaInterface"));
  if (loader.pGetInterface == nullptr || loader.pReleaseInterface == nullptr) {
    loader.error = L"qelfea64.dll offers no engine interface";
    return;
  }
  loader.pEngine = reinterpret_cast<PFN_GetQELFeaInterfaceEx>(loader.pGetInterface)(engineName);
  if (loader.pEngine == nullptr) loader.error = L"qelfea64.dll has no engine of that name";
}

void ReleaseFeaInterface(FeaLoader& loader) {
  if (loader.pEngine != nullptr) {
    loader.pEngine->Close();
    if (loader.pReleaseInterface != nullptr)
      reinterpret_cast<PFN_ReleaseQELFeaInterface>(loader.pReleaseInterface)(loader.pEngine);
  }
  if (loader.hModule != nullptr) FreeLibrary(loader.hModule);
  loader = FeaLoader();
}

void ReadEngineCase(CBaseModel& m, FeaResults& r, const CCalModel& cal, int caseId, int set, int i, int steps,
                    int baseModel, double dispSign) {
  ReadCase(m, r, cal, caseId, static_cast<ResultSet>(set), i, steps, baseModel, dispSign);
}

void ReadSolidModelResults(CBaseModel& model, FeaEngine* engine, const CCalModel& cal) {
  CBaseModel* m = &model;
  FeaResults* r = engine != nullptr ? engine->GetResults(0, 0) : nullptr;
  if (m == nullptr || r == nullptr) return;
  const CCalModel& c = cal;
  const int n = static_cast<int>(m->m_aFeaPoint3D.GetSize());
  auto read = [&](int caseId, ResultSet set, int i, bool values, bool forces) {
    for (int s : c.m_arrSpringId) {
      int node = -1, value = 0;
      if (s >= 1 && s <= n) {
        node = s - 1;
      } else if (s > n && s <= 2 * n) {
        node = s - n - 1;
        value = 1;
      } else if (s > 2 * n && s <= 3 * n) {
        node = s - 2 * n - 1;
        value = 2;
      }
      if (node < 0 || m->m_aFeaPoint3D[node] == nullptr) continue;
      CFeaPoint3D& p = *m->m_aFeaPoint3D[node];
      CFeaPointResultArray& list = set == kPart ? p.m_aHjdResult : set == kExtra ? p.m_aFsbResult : p.m_aCaseResult;
      double f = 0.0;
      r->GetSpringForce(s, caseId, &f);
      ResultAt<CFeaPointResultArray, CFeaPointResult>(list, i)->dValue[value] = f;
    }
    for (int number : c.m_arrNodeId) {
      if (number < 1 || number > n || m->m_aFeaPoint3D[number - 1] == nullptr) continue;
      CFeaPoint3D& p = *m->m_aFeaPoint3D[number - 1];
      CFeaPointResultArray& list = set == kPart ? p.m_aHjdResult : set == kExtra ? p.m_aFsbResult : p.m_aCaseResult;
      double d[6] = {};
      r->GetNodeDisp(number, caseId, d);
      ResultAt<CFeaPointResultArray, CFeaPointResult>(list, i)->dValue[3] = -1000.0 * d[2];
    }
    if (values) {
      for (size_t g = 0; g < c.m_arrIntLineId.size(); ++g) {
        const int group = c.m_arrIntLineId[g] - 1;
        if (group < 0 || group >= m->m_aFeaPoint3DGroup.GetSize() || m->m_aFeaPoint3DGroup[group] == nullptr) continue;
        const int plane = m->m_aFeaPoint3DGroup[group]->m_nPoint;
        int count = 0;
        double v[5] = {};
        if (r->GetNodeResult(2800, c.m_arrIntLineId[g], caseId, 0, count, v) < 0 || count != 1) continue;
        CFeaPointResult* res = NodeResult(*m, plane, set, i);
        if (res == nullptr) continue;
        res->dValue[4] = -v[0];
        res->dValue[5] = -v[1];
        res->dValue[6] = v[2];
        res->dValue[7] = v[3];
        res->dValue[8] = v[4];
      }
    }
    ReadCase(*m, *r, c, caseId, set, i, kReaction | (forces ? kForces : 0), 1, -1.0);
  };
  for (size_t i = 0; i < c.m_arrCaseId.size(); ++i)
    read(FindCaseId(*engine, c.m_arrCaseName[i], c.m_arrCaseId[i]), kCase, static_cast<int>(i), true, true);
  const std::map<std::wstring, int> byName = c.m_arrPartCaseId.empty() ? std::map<std::wstring, int>() : CaseIdsByName(*r);
  for (size_t i = 0; i < c.m_arrPartCaseId.size(); ++i) {
    auto it = byName.find(c.m_arrPartCaseName[i]);
    read(it != byName.end() ? it->second : 0, kPart, static_cast<int>(i), true, true);
  }
  for (size_t i = 0; i < c.m_arrExtraCaseId.size(); ++i)
    read(FindCaseId(*engine, c.m_arrExtraCaseName[i], c.m_arrExtraCaseId[i]), kExtra, static_cast<int>(i), false,
         false);
  m->CopySolidResultsToNodes();
}

int RunInitModel(const RunContext& run) {
  static const RunSetup setup{L"CAL_MID_INIT.dat", &CBaseWriter::WriteInitModel, 2,
                            {L"计算失败!", L"The analysis failed!"}, {L"计算失败!", L"The analysis failed!"},
                            {nullptr, nullptr}, 0};
  return RunModel(run, setup);
}

int RunBaseModel(const RunContext& run) {
  static const RunSetup setup{L"CAL_MID.dat", &CBaseWriter::WriteBaseModel, 1,
                            {L"基本模型计算失败!", L"The base model failed!"},
                            {L"基本模型提取结果失败!", L"The base model's results could not be recovered!"},
                            {L"-----有限元计算出错-----\n\n模型可能存在机构！计算出错！",
                             L"-----The finite-element analysis failed-----\n\nThe model may be a mechanism!"},
                            1};
  return RunModel(run, setup);
}

int RunBeamElementModel(const RunContext& run) {
  static const RunSetup setup{L"CAL_MID_DiLiangVirtual.dat", &CBaseWriter::WriteBeamElementModel, 1,
                            {L"梁元模型计算失败!", L"The beam-element model failed!"},
                            {L"梁元模型提取结果失败!", L"The beam-element model's results could not be recovered!"},
                            {L"-----有限元计算出错-----\n\n梁元模型可能存在机构！计算出错！",
                             L"-----The finite-element analysis failed-----\n\nThe beam-element model may be a mechanism!"},
                            2};
  return RunModel(run, setup);
}
