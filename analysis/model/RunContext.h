#pragma once
// What one run hands down to its designs, books, drawings and result-database writers: the model it
// works on and the state of the run around it. Built once where a command starts a run (the analysis, a
// report, drawing or save command; stages/CurrentRun.h) and handed down; every field below is either
// fixed for the run or changed, through the context, by the stage it names. The context owns its
// combination lists, its quasi-permanent combination, the plate services and the boreholes cached for
// its settlement (shared with its copies); the model, the slab model, the soil and the pile-group table it
// only points at (none of them is the session's pointer: a run on another model than the current one stays
// on it).
// Functions defined in higher layers (scripts/layer-check --halves):
//   NewPileSoilCache: members/pile/CSoilModel.cpp
#include <cstdint>
#include <memory>

#include "classlib/CString.h"
#include "model/StripPlateServices.h"
#include "model/CLoadComb.h"
#include "model/SoilState.h"

class AlgCode_5_5_9;
class CBaseModel;
class CCalPara;
class CFsbModel;
class CPileSoilCache;

struct RunContext {
  /// Fixed: the model the run works on (the main model or an extra run's).
  CBaseModel& model;
  /// Fixed: waterproof-slab model; null without one.
  CFsbModel* fsb;
  /// The run's own combination lists of the model, then of the slab model (a copy: the session's lists
  /// take them only when the analysis ends). Changed by the waterproof-slab stage (the slab's lists, staged
  /// run) and the tie-beam reinforcement (made afresh when the tie beams took their loads), each through
  /// RebuildRunCombs / RebuildRunFsbCombs (stages/CurrentRun.h); every stage after them reads these.
  CCombKindLists combs;
  /// The only quasi-permanent combination, -1 none or several (a copy, as the lists); changed by the
  /// tie-beam reinforcement with the lists (RebuildRunCombs).
  int quasiComb;
  /// Fixed: geology of the project (its soil model and column).
  SoilState soil;
  /// Fixed: parameters of the model (its own block; the defaults without one).
  const CCalPara& para;
  /// Fixed: code edition: 0 Chinese codes, 1 Eurocode 2, 2 ACI 318M-14.
  int edition;
  /// Fixed: project folder of the run: its result folder lies in it (empty: the session's).
  CString projectPath;
  /// Fixed: the plate moments and shears the finite-element results give the strips (empty: none).
  CStripPlateServices stripPlates;
  /// Fixed: the pile-group table of JGJ 94-2008 5.5.9 installed when the run began (null: each
  /// settlement reads the installation's table itself).
  const AlgCode_5_5_9* code559 = nullptr;

  // The engine runs' frame, which the analysis command and its driver hand down (a run built for a book, a
  // drawing or a design has none).
  /// Changed by the driver as it starts (stages/StagedRun.cpp), fixed after: the tick count (ms) the
  /// analysis began at, from which the engine and the stage texts count their times.
  std::uint32_t startTick = 0;
  /// Fixed: shows a failed engine run's box with the path of the engine's debug log (null: no box, the
  /// reason on the command line only).
  void (*showFeaFailure)(const CString& text, const CString& logPath) = nullptr;
  /// Fixed: the driver's clock of its closing line, seconds (null: the wall clock).
  long long (*clock)() = nullptr;

  /// Changed by the settlement stage: the boreholes cached for the model's piles, plates and beams on soil
  /// (filled ahead of it, by the settlement iteration and by the settlement of every member, emptied after
  /// each); made empty with the context and shared with its copies (null: none, each column read afresh).
  std::shared_ptr<CPileSoilCache> soilCache;
};

/// An empty borehole cache for a run.
std::shared_ptr<CPileSoilCache> NewPileSoilCache();

/// The context of a run on a model with its slab model, lists, quasi-permanent combination and geology;
/// the parameters and the edition are the model's; its books and databases go to the result folder of
/// projectPath. It has no plate services and no pile-group table; its borehole cache is empty.
RunContext RunContextOf(CBaseModel& model, CFsbModel* fsb, const CCombKindLists& combs, int quasiComb,
                        SoilState soil, CString projectPath = CString());
