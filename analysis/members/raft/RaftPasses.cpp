// Model-wide passes over the rafts and raft strips: strip design, strip moments and bearing values.
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "fea/CFsbModel.h"
#include "fea/PlateMomentTables.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "model/CDijiCap.h"
#include "members/diliang/CDiliang.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "model/StripPlateServices.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CSlabSect.h"
#include "model/CZivPoly.h"
#include "model/PlanQueries.h"
#include "model/RunContext.h"
#include "session/DriverEntries.h"
#include "session/ElapsedTime.h"
#include "winapi/Threads.h"

namespace {

// design(s) and step() on every strip of the array: the strips of a wave side by side, the waves in turn;
// in turn under an edition other than 0, 1, 2 (the plate design switches the model's edition for it).
template <class Array, class Lists, class Design>
void DesignStrips(const StripModels& in, const Array& strips, Lists lists, Design design,
                  const std::function<void()>& step) {
  const int edition = in.model.m_nCodeType;
  std::vector<int> wave;
  if (edition == 0 || edition == 1 || edition == 2) {
    // One entry per array position, null strips included, so that a wave number can be used
    // directly as a strip index.
    std::vector<StripPlateLists> plates(static_cast<std::size_t>(strips.GetSize()));
    for (INT_PTR i = 0; i < strips.GetSize(); ++i)
      if (const auto* s = strips.GetAt(i)) {
        StripPlateLists& p = plates[static_cast<std::size_t>(i)];
        p.present = true;
        p.model = s->bFsb != 0 ? 1 : 0;
        // Strips of one wave run at the same time, so lists has to name each plate list that the
        // design of the strip works on.
        for (const CIntArray* list : lists(*s)) p.lists.push_back(list);
      }
    // Plate indices are counted per model, hence the model number in each entry and the two plate
    // counts here.
    wave = SharedPlateWaves(plates, StripPlateList(in, 0).GetSize(), StripPlateList(in, 1).GetSize());
  }
  // Reached under other editions, for an empty array, or when no waves were returned; the strips
  // then run one by one in array order.
  if (wave.empty()) {
    for (auto* s : strips) {
      if (s == nullptr) continue;
      design(*s);
      step();
    }
    return;
  }
  std::vector<std::vector<int>> waves;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    // A strip with a negative wave number joins no wave, so neither design nor step is called for
    // it.
    if (wave[i] < 0) continue;
    // Turns wave numbers into member lists: {0, 1, 0} becomes wave 0 with strips 0 and 2, and wave
    // 1 with strip 1.
    if (waves.size() <= static_cast<std::size_t>(wave[i])) waves.resize(static_cast<std::size_t>(wave[i]) + 1);
    waves[static_cast<std::size_t>(wave[i])].push_back(static_cast<int>(i));
  }
  for (const std::vector<int>& members : waves) {
    RunParallel(static_cast<int>(members.size()), 1,
                [&](int k) { design(*strips.GetAt(members[static_cast<std::size_t>(k)])); });
    // step() runs outside the parallel lambda, so the callbacks need no locking of their own; the
    // progress therefore advances a whole wave at a time.
    for (std::size_t k = 0; k < members.size(); ++k) step();
  }
}

template <class Strip>
std::array<const CIntArray*, 1> OwnPlates(const Strip& s) {
  return {&s.arrPlate};
}

// Five passes in the order column, wall, room, grid strips and strips beside foundation beams; each
// strip's sections are reset first and step() is called once per strip, passEnd() after each pass.
void DesignStripPasses(const StripModels& in, const CCombKindLists& combs, const std::function<void()>& step,
                       const std::function<void()>& passEnd) {
  CBaseModel& m = in.model;
  // Edition 2 alone selects the _ACI designs; the other editions share the plain ones, which look
  // at the edition themselves where they differ.
  const bool aci = m.m_nCodeType == 2;
  const auto own = [](const auto& s) { return OwnPlates(s); };
  DesignStrips(
      in, m.m_aColumnSlab, own,
      [&](CColumnSlab& s) {
        // The reset has to stand before the design, which writes its reinforcement into these
        // sections; after it, the new results would be lost.
        for (CSlabSect* x : s.pSect) x->Initialize();
        aci ? s.Design_ACI(in, combs) : s.Design(in, combs);
      },
      step);
  passEnd();
  DesignStrips(
      in, m.m_aWallSlab, own,
      [&](CWallSlab& s) {
        s.pSect->Initialize();
        aci ? s.Design_ACI(in, combs) : s.Design(in, combs);
      },
      step);
  passEnd();
  DesignStrips(
      in, m.m_aRoomSlab,
      [](const CRoomSlab& s) {
        // Room strips hold two plate lists. Both are declared, as leaving one out would let strips
        // that share its plates land in the same wave.
        return std::array<const CIntArray*, 2>{&s.arrPlate, &s.arrPlateAll};
      },
      [&](CRoomSlab& s) {
        for (CSlabSect* x : s.pSect) x->Initialize();
        if (aci) {
          s.DesignTop_ACI(in, combs);
          s.DesignBottom_ACI(in, combs);
          s.DesignTopAll_ACI(in, combs);
          s.DesignBottomAll_ACI(in, combs);
        } else {
          s.DesignTop(in, combs);
          s.DesignBottom(in, combs);
          s.DesignTopAll(in, combs);
          s.DesignBottomAll(in, combs);
        }
      },
      step);
  passEnd();
  DesignStrips(
      in, m.m_aGridSlab, own,
      [&](CGridSlab& s) {
        for (CSlabSect* x : s.pSect) x->Initialize();
        if (aci) {
          s.DesignTop_ACI(in, combs);
          s.DesignBottom_ACI(in, combs);
        } else {
          s.DesignTop(in, combs);
          s.DesignBottom(in, combs);
        }
      },
      step);
  passEnd();
  DesignStrips(
      in, m.m_aDiliangSlab, own,
      [&](CDiliangSlab& s) {
        // Both sides are designed into the one section, so it is reset once before the first side
        // and not between them.
        s.pSect->Initialize();
        if (aci) {
          s.DesignSide1_ACI(in, combs);
          s.DesignSide2_ACI(in, combs);
        } else {
          s.DesignSide1(in, combs);
          s.DesignSide2(in, combs);
        }
      },
      step);
  passEnd();
}

// Whether the strips can be designed: a model with basic combinations and plate results to read.
bool StripDesignPossible(const CCombKindLists& combs, const CStripPlateServices& services) {
  // Without basic combinations the pass ends silently; missing plate results are reported to the
  // user.
  if (combs.BasicCombs.GetSize() == 0) return false;
  if (!services.Ready()) {
    CommandFunc::RefPrint(L"筏板配筋: 板元内力结果不可用, 板带未配筋", 1);
    return false;
  }
  return true;
}

}  // namespace

void DesignAllRaftStrips(const RunContext& run, std::uint32_t startTick) {
  if (!StripDesignPossible(run.combs, run.stripPlates)) return;
  // The tables are not named again, but the object has to live until all passes are done, so it
  // must stay a local variable rather than a temporary.
  const PlateMomentTables tables(run.model, run.fsb);
  DesignStripPasses(
      StripModels{run.model, run.fsb, run.stripPlates}, run.combs, [] { QProcessUI_StepIt(); },
      [startTick] { ShowElapsedTimeSince(startTick); });
}

// Runs the same passes as DesignAllRaftStrips, but moves the command progress bar and shows no
// elapsed time.
void ReCalcuSteelBar(const RunContext& run) {
  if (!StripDesignPossible(run.combs, run.stripPlates)) return;
  const PlateMomentTables tables(run.model, run.fsb);
  DesignStripPasses(
      StripModels{run.model, run.fsb, run.stripPlates}, run.combs, [] { CommandFunc::OffsetProgressBar(1); }, [] {});
}

void RedesignRaftStrips(const RunContext& run) { ReCalcuSteelBar(run); }

// fn on every strip of the array, the strips side by side (each writes its own values, reading the
// plates), the progress bar stepped for each.
template <class Array, class Fn>
void EachStrip(const Array& strips, Fn fn) {
  // There are no waves here, so fn may only read the plates and write to its own strip. Unlike in
  // DesignStrips, the progress step is called from inside the parallel lambda, and a null strip
  // gives no step.
  RunParallel(static_cast<int>(strips.GetSize()), 2, [&](int i) {
    if (auto* s = strips.GetAt(i)) {
      fn(s);
      QProcessUI_StepIt();
    }
  });
}

void CalcuAllRaftStripMoments(const RunContext& run) {
  CBaseModel& model = run.model;
  int c0 = -1, c1 = -1;
  // Without the standard combinations the function leaves here, and the strips keep the fCrackM
  // values they had.
  if (!FindStdCombs(model, c0, c1)) return;
  const PlateMomentTables tables(model, run.fsb);
  const StripModels in{model, run.fsb, run.stripPlates};
  // A strip on a waterproof slab takes that model's combinations 1 (for c0) and 0 (for c1).
  const auto refComb = [&](int bFsb, int k) { return bFsb != 0 ? (k == 0 ? 1 : 0) : (k == 0 ? c0 : c1); };
  EachStrip(model.m_aRoomSlab, [&](CRoomSlab* s) {
    // Rows 0 and 1 hold the largest and smallest x moment, rows 2 and 3 the same for y; column k
    // is the combination, 0 for c0 and 1 for c1.
    for (auto& row : s->fCrackM) row[0] = row[1] = 0.0f;
    for (int k = 0; k < 2; ++k) {
      double px = 0, py = 0, nx = 0, ny = 0;
      s->GetMaxMoment(in, px, py, refComb(s->bFsb, k), 1);
      s->GetMinMoment(in, nx, ny, refComb(s->bFsb, k), 1);
      s->fCrackM[0][k] = static_cast<float>(px);
      s->fCrackM[1][k] = static_cast<float>(nx);
      s->fCrackM[2][k] = static_cast<float>(py);
      s->fCrackM[3][k] = static_cast<float>(ny);
    }
  });
  EachStrip(model.m_aGridSlab, [&](CGridSlab* s) {
    for (auto& row : s->fCrackM) row[0] = row[1] = 0.0f;
    for (int k = 0; k < 2; ++k) {
      double pos[2], neg[2];
      s->GetMaxMoment(in, pos, refComb(s->bFsb, k), 1);
      s->GetMinMoment(in, neg, refComb(s->bFsb, k), 1);
      // The arrays are indexed by direction, so this gives the same row order as for the room
      // strips.
      s->fCrackM[0][k] = static_cast<float>(pos[0]);
      s->fCrackM[1][k] = static_cast<float>(neg[0]);
      s->fCrackM[2][k] = static_cast<float>(pos[1]);
      s->fCrackM[3][k] = static_cast<float>(neg[1]);
    }
  });
  // Column strips keep only the largest moments: row 0 is x and row 1 is y.
  EachStrip(model.m_aColumnSlab, [&](CColumnSlab* s) {
    for (auto& row : s->fCrackM) row[0] = row[1] = 0.0f;
    for (int k = 0; k < 2; ++k) {
      double x = 0, y = 0;
      s->GetMaxMoment(in, x, y, refComb(s->bFsb, k), 1);
      s->fCrackM[0][k] = static_cast<float>(x);
      s->fCrackM[1][k] = static_cast<float>(y);
    }
  });
  EachStrip(model.m_aWallSlab, [&](CWallSlab* s) {
    // Wall strips have one direction and keep only the largest moment, so the array has just the
    // combination index.
    s->fCrackM[0] = s->fCrackM[1] = 0.0f;
    for (int k = 0; k < 2; ++k) {
      double v = 0;
      s->GetMaxMoment(in, v, refComb(s->bFsb, k), 1);
      s->fCrackM[k] = static_cast<float>(v);
    }
  });
  EachStrip(model.m_aDiliangSlab, [&](CDiliangSlab* s) {
    for (auto& row : s->fCrackM) row[0] = row[1] = 0.0f;
    for (int k = 0; k < 2; ++k) {
      double pos = 0, neg = 0;
      // Both calls clamp at 0, so row 0 is never negative and row 1 never positive; a strip
      // without plates gets 0 in both.
      s->GetMaxMoment(in, pos, refComb(s->bFsb, k), 1);
      s->GetMinMoment(in, neg, refComb(s->bFsb, k), 1);
      s->fCrackM[0][k] = static_cast<float>(pos);
      s->fCrackM[1][k] = static_cast<float>(neg);
    }
  });
}

// The three steps build on each other: soil parameters first, then the main rafts' bearing values
// computed from them, then the copies to sub-regions. Without calculation parameters nothing
// changes.
void ApplyRaftDijiCapPara(CBaseModel& model) {
  if (model.m_pCalPara == nullptr) return;
  const CCalPara& p = *model.m_pCalPara;
  CRaftArray& rafts = model.m_aRaft;
  // With the option set, the model-wide soil values overwrite those of each raft that has a
  // bearing record; otherwise the rafts keep their own.
  if (p.bSoilCapOption != 0) {
    for (CRaft* r : rafts) {
      if (r == nullptr || r->pDijiCap == nullptr) continue;
      r->pDijiCap->fk = p.fk;
      r->pDijiCap->amb = p.amb;
      r->pDijiCap->amd = p.amd;
      r->pDijiCap->dd = p.fk_dd;
    }
  }
  for (CRaft* r : rafts)
    if (r != nullptr && r->nMainRaftId == kMainRaft) r->CalcuDijiCap(model);
  // Sub-regions of type 2 take fa and faE from their parent, found by its ID, so this loop has to
  // follow the computation above or it would copy outdated values. Other types, and those whose
  // parent has no bearing record, are left unchanged.
  for (CRaft* r : rafts) {
    if (r == nullptr || r->nMainRaftId < 0 || r->GetRaftType() != 2 || r->pDijiCap == nullptr) continue;
    const CRaft* main = GetRaftByID(model, r->nMainRaftId);
    if (main == nullptr || main->pDijiCap == nullptr) continue;
    r->pDijiCap->fa = main->pDijiCap->fa;
    r->pDijiCap->faE = main->pDijiCap->faE;
  }
}
