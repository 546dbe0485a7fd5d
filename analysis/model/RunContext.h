#pragma once
// What one run hands down to its designs, books, drawings and result-database writers: the model it
// works on and the state of the run around it. Built once where a run starts (the staged run, the
// extra models' runs) and once for the report commands; read-only below them.
#include "classlib/CString.h"
#include "model/SoilState.h"

class AlgCode_5_5_9;
class CBaseModel;
class CCalPara;
class CFsbModel;
struct CCombKindLists;
struct CStripPlateServices;

struct RunContext {
  CBaseModel& model;            ///< the model the run works on (the main model or an extra run's)
  CFsbModel* fsb;               ///< waterproof-slab model; null without one
  const CCombKindLists& combs;  ///< combination lists of the model
  int quasiComb;                ///< the only quasi-permanent combination, -1 none or several
  SoilState soil;               ///< geology of the project
  const CCalPara& para;         ///< parameters of the model (the defaults without a parameter block)
  int edition;                  ///< code edition: 0 Chinese codes, 1 Eurocode 2, 2 ACI 318M-14
  CString projectPath;          ///< project folder of the run: its result folder lies in it (empty: the session's)
  /// The plate moments and shears the finite-element results install for the strips (null: none).
  const CStripPlateServices* stripPlates = nullptr;
  /// Where the pile-group table of JGJ 94-2008 5.5.9 is installed, read when a settlement needs it (null,
  /// or an empty slot: each settlement reads the installation's table itself).
  AlgCode_5_5_9* const* code559 = nullptr;
};

/// The context of a run on a model with its slab model, lists, quasi-permanent combination and geology;
/// the parameters and the edition are the model's; its books and databases go to the result folder of
/// projectPath.
RunContext RunContextOf(CBaseModel& model, CFsbModel* fsb, const CCombKindLists& combs, int quasiComb,
                        SoilState soil, CString projectPath = CString());
