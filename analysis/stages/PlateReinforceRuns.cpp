// The plates' reinforcement runs over both models with the four reinforcement files, and the plate
// services of the raft strips.
#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "fea/FeaPlateInternal.h"
#include "fea/PlateMomentTables.h"
#include "hostapi/VezaHost.h"
#include "io/PlateElementData.h"
#include "io/ReinforceFiles.h"
#include "model/StripPlateServices.h"
#include "model/CBaseModel.h"
#include "model/RunContext.h"
#include "session/ProjectFiles.h"
#include "winapi/Threads.h"

// ---- model-wide runs ----

namespace {

template <class Fn>
void ForEachPlate(const CFeaPlateArray& plates, Fn fn) {
  for (CFeaPlate* p : plates)
    if (p != nullptr) fn(*p);
}

// fn on every plate of the array, the plates side by side (a plate's design writes that plate only).
template <class Fn>
void ForEachPlateSideBySide(const CFeaPlateArray& plates, Fn fn) {
  RunParallel(static_cast<int>(plates.GetSize()), 32, [&](int i) {
    if (CFeaPlate* p = plates.GetAt(i)) fn(*p);
  });
}

// The bar of the design runs: set to 0 of kBarSteps before the first face, stepped once a plate.
constexpr int kBarSteps = 10000;

// design(plate) on every plate of the list side by side, in chunks of 32; the first `stepping` plates
// step the bar once each, a chunk's steps together once it is designed (one lock a chunk, not a plate).
template <class Design>
void DesignPlates(const CFeaPlateArray& plates, INT_PTR stepping, Design design) {
  constexpr int kChunk = 32;
  const int n = static_cast<int>(plates.GetSize());
  RunParallel((n + kChunk - 1) / kChunk, 1, [&](int chunk) {
    const int from = chunk * kChunk, to = std::min(n, from + kChunk);
    int steps = 0;
    for (int i = from; i < to; ++i) {
      CFeaPlate* p = plates.GetAt(i);
      if (p == nullptr) continue;
      if (i < stepping) ++steps;
      design(*p);
    }
    QProcessUI_StepBy(steps);
  });
}

// Plates of the list (from the first) that step the bar in the design of a face: the bar stops at its
// end, so the steps past it are left out (they would take its lock from every thread). All when the list
// has empty slots.
INT_PTR SteppingPlates(const CFeaPlateArray& plates, int face) {
  const INT_PTR size = plates.GetSize();
  for (INT_PTR i = 0; i < size; ++i)
    if (plates.GetAt(i) == nullptr) return size;
  return std::clamp<INT_PTR>(kBarSteps - static_cast<INT_PTR>(face) * size, 0, size);
}

// Every plate of both models (the slab model null without one) for one face, with the design of the edition
// on the run's combination lists.
using PlateDesign = void (CFeaPlate::*)(const FeaModels&, const CCombKindLists&, int, int);
void DesignFace(CBaseModel& model, CFsbModel* fsbModel, const CCombKindLists& combs, int face, PlateDesign design,
                bool stepBar) {
  const PlateMomentTables tables(model, fsbModel);
  const FeaModels models{&model, fsbModel};
  const CFeaPlateArray& plates = model.m_aFeaPlate;
  const INT_PTR stepping = stepBar ? SteppingPlates(plates, face) : 0;
  const auto designOne = [&](CFeaPlate& p) { (p.*design)(models, combs, face, 1); };
  DesignPlates(plates, stepping, designOne);
  if (fsbModel != nullptr) ForEachPlateSideBySide(fsbModel->m_aFeaPlate, designOne);
}

void DesignEc2Raft(const FeaModels& models, const CCombKindLists& combs, CFeaPlate& p, int face) {
  p.CalcuReinforce_EC2(models, combs, face, 1, nullptr, nullptr);
}

// On more than one thread the faces are designed one after another on a thread of their own, each face's
// values taken there before the next face is designed; this one writes "element.data" meanwhile and then
// each face's file as its values come.
template <class Design>
int RunAndSave(const RunContext& run, const Design& design) {
  // Made before the design threads start; no thickness changes until the files are written, and the
  // faces design the plates one thread to a plate.
  const PlateMomentTables tables(run.model, run.fsb);
  const PlateDesignMoments kept(run.model);
  CString folder;  // the run's result folder
  GetResultPath(run.projectPath, run.edition, folder);
  const auto inTurn = [&run, &design, &folder](bool barFirst) {
    if (barFirst) QProcessUI_SetProcessBar(0, kBarSteps, 1);
    // The light model first: the four files are read against its plate lists.
    int result = SaveElementData(run.model, run.fsb, folder) < 0 ? -1 : 0;
    if (!barFirst) QProcessUI_SetProcessBar(0, kBarSteps, 1);
    for (int face = 0; face < 4; ++face) {
      design(face);
      if (SaveReinforceFile(face, TakeReinforceValues(run.model, run.fsb), folder) < 0) result = -1;
    }
    QProcessUI_SetProcessBar(0, 100, 3);
    return result;
  };
  if (ProcessThreadCount() < 2) return inTurn(false);
  QProcessUI_SetProcessBar(0, kBarSteps, 1);
  std::mutex lock;
  std::condition_variable came;
  std::vector<ReinforceValues> taken;  // the faces designed, in order
  std::exception_ptr failed;
  bool stop = false;
  SideJob side([&] {
    try {
      for (int face = 0; face < 4; ++face) {
        {
          const std::lock_guard<std::mutex> hold(lock);
          if (stop) return;
        }
        design(face);
        ReinforceValues values = TakeReinforceValues(run.model, run.fsb);
        const std::lock_guard<std::mutex> hold(lock);
        taken.push_back(std::move(values));
        came.notify_one();
      }
    } catch (...) {
      const std::lock_guard<std::mutex> hold(lock);
      failed = std::current_exception();
      came.notify_one();
    }
  }, true);
  if (!side.Started()) return inTurn(true);
  int result = 0;
  try {
    if (SaveElementData(run.model, run.fsb, folder) < 0) result = -1;
    for (int face = 0; face < 4; ++face) {
      ReinforceValues values;
      {
        std::unique_lock<std::mutex> hold(lock);
        came.wait(hold, [&] { return static_cast<int>(taken.size()) > face || failed; });
        if (static_cast<int>(taken.size()) <= face) break;  // the design failed
        values = std::move(taken[static_cast<std::size_t>(face)]);
      }
      if (SaveReinforceFile(face, values, folder) < 0) result = -1;
    }
  } catch (...) {
    {
      const std::lock_guard<std::mutex> hold(lock);
      stop = true;
    }
    throw;  // the side stops at its next face
  }
  side.Join();
  if (failed) std::rethrow_exception(failed);
  QProcessUI_SetProcessBar(0, 100, 3);
  return result;
}

}  // namespace

void CalcuAllFeaPlateReinforce(CBaseModel& model, CFsbModel* fsb, const CCombKindLists& combs, int face) {
  const PlateDesign design = model.m_nCodeType == 2 ? PlateDesign(&CFeaPlate::CalcuReinforce_ACI)
                                                     : PlateDesign(&CFeaPlate::CalcuReinforce);
  DesignFace(model, fsb, combs, face, design, false);
}

int CalcuAndSaveFeaPlateReinforce(const RunContext& run) {
  if (run.edition == 2) return CalcuAndSaveFeaPlateReinforce_ACI(run);
  if (run.edition == 1) return CalcuAndSaveFeaPlateReinforce_EC2(run);
  // The waterproof-slab plates are designed too, face by face, before their values are written.
  return RunAndSave(run, [&run](int face) {
    DesignFace(run.model, run.fsb, run.combs, face, &CFeaPlate::CalcuReinforce, true);
  });
}

int CalcuAndSaveFeaPlateReinforce_ACI(const RunContext& run) {
  return RunAndSave(run, [&run](int face) {
    DesignFace(run.model, run.fsb, run.combs, face, &CFeaPlate::CalcuReinforce_ACI, true);
  });
}

int CalcuAndSaveFeaPlateReinforce_EC2(const RunContext& run) {
  return RunAndSave(run, [&run](int face) {
    const FeaModels models{&run.model, run.fsb};
    const CFeaPlateArray& plates = run.model.m_aFeaPlate;
    const INT_PTR stepping = SteppingPlates(plates, face);
    const auto designOne = [&](CFeaPlate& p) { DesignEc2Raft(models, run.combs, p, face); };
    DesignPlates(plates, stepping, designOne);
    if (run.fsb != nullptr) ForEachPlateSideBySide(run.fsb->m_aFeaPlate, designOne);
  });
}

// ---- services of the raft strips ----

namespace {

double StripSteelArea(const FeaModels& models, const CCombKindLists& combs, CFeaPlate& plate, int face, int edition,
                      double* bending) {
  if (edition == 2)
    plate.CalcuReinforce_ACI(models, combs, face, 1);
  else if (edition == 1)
    plate.CalcuReinforce_EC2(models, combs, face, 1, nullptr, nullptr);
  else if (edition == 0) {
    plate.CalcuReinforce(models, combs, face, 1);
  } else {
    // The Chinese design under the model's code type switched for the time of the plate (the strips
    // design such plates one after another); the model is the run's own, held const only here.
    CBaseModel& model = const_cast<CBaseModel&>(*models.main);
    const int saved = model.m_nCodeType;
    model.m_nCodeType = 0;
    plate.CalcuReinforce(models, combs, face, 1);
    model.m_nCodeType = saved;
  }
  if (bending != nullptr) *bending = plate.m_dShow[1];
  return plate.m_dShow[0];
}

void StripDesignEc2(const FeaModels& models, const CCombKindLists& combs, CFeaPlate& plate, int face, CSlabSect& sect) {
  plate.CalcuReinforce_EC2(models, combs, face, 1, nullptr, &sect);
}

void StripMoments(const FeaModels& models, const CFeaPlate& plate, int comb, int kind, double angle, double& along,
                  double& across) {
  plate.GetMomentByAngle(models, plate.GetAvgNodes(), comb, kind, angle, along, across, 0);
}

void StripShears(const FeaModels& models, const CFeaPlate& plate, int comb, int kind, double angle, double& along,
                 double& across) {
  plate.GetShearByAngle(models, comb, kind, angle, along, across, 0, 0);
}

}  // namespace

CStripPlateServices FeaStripPlateServices() {
  CStripPlateServices services;
  services.steelArea = &StripSteelArea;
  services.designEc2 = &StripDesignEc2;
  services.moments = &StripMoments;
  services.shears = &StripShears;
  return services;
}
