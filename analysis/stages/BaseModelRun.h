#pragma once
// The base model run: the engine library bound, the engine's failures, the runs and the reading of their results.
#include "classlib/CString.h"
#include "winapi/WinTypes.h"

class FeaEngine;

/// Binding of one engine object of the engine library.
struct FeaLoader {
  HMODULE hModule = nullptr;
  void* pGetInterface = nullptr;      ///< "GetQELFeaInterfaceEx"
  void* pReleaseInterface = nullptr;  ///< "ReleaseQELFeaInterface"
  FeaEngine* pEngine = nullptr;
  CString error;  ///< why pEngine is null (the system's text of a failed load)
};

/// Starts loading "qelfea64.dll" on a thread of its own for the run's first engine call (which waits
/// for it and reports a failed load as without).
void PreloadFeaEngine();
/// Loads "qelfea64.dll" and gets an engine of the name; pEngine stays null when any step fails.
void LoadFeaInterface(FeaLoader& loader, const char* engineName);
/// Closes and releases the engine, then frees the library; the loader is cleared.
void ReleaseFeaInterface(FeaLoader& loader);

/// A failed engine run: prints the text on the command line and keeps it for the driver's closing
/// line (`LastEngineFailure`); `ClearEngineFailure` starts a run afresh.
void ReportEngineFailure(const CString& text);
const CString& LastEngineFailure();
void ClearEngineFailure();
/// "有限元计算程序不能加载!" with the reason the loader kept.
CString EngineLoadFailureText(const FeaLoader& loader);

struct RunContext;
/// Engine runs of the integral foundation on the run's model and slab model, its results read back into
/// that model: 1 success, 0 failure (message on the command line; the base and beam-element runs also show
/// the run's failure box). The input goes to the intermediate-data folder of the run's project folder.
int RunInitModel(const RunContext& run);
int RunBaseModel(const RunContext& run);
int RunBeamElementModel(const RunContext& run);
/// Read-back steps of one case (bits) and result sets of the current model's nodes and beams.
enum EngineReadSteps { kReadSpringsSet = 1, kReadSpringsAdd = 2, kReadDisp = 4, kReadValues = 8, kReadReaction = 16,
                       kReadForces = 32 };
enum EngineResultSet { kSetCase = 0, kSetPart = 1, kSetExtra = 2, kSetSource = 3 };
class CBaseModel;
class CCalModel;
class FeaResults;
/// Reads one engine case through the lists of the run's calculation model cal into result index i of the set
/// of model m; spring numbers above 5N count as second-level springs only with baseModel; displacements are
/// × 1000 × dispSign.
void ReadEngineCase(CBaseModel& m, FeaResults& r, const CCalModel& cal, int caseId, int set, int i, int steps,
                    int baseModel, double dispSign);
/// Read-back of the base model with solid elements into model m, through the run's calculation model.
void ReadSolidModelResults(CBaseModel& m, FeaEngine* engine, const CCalModel& cal);
