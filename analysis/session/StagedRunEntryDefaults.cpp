// Weak stand-ins for the operations of StagedRunEntries.h: a strong definition elsewhere in the library
// replaces each one.
#include "session/StagedRunEntries.h"

#include "framework/CommandFunc.h"

namespace {
// Only prints a line: it neither fails the command nor stops the caller, so a staged run goes on
// after it. With L"RunFsbModel" the line reads "RunFsbModel尚未提供". The name is a hand-written
// literal, so renaming a function means changing its literal too.
void Missing(const wchar_t* name) {
  CString line;
  line.Format(L"%s尚未提供", name);
  CommandFunc::RefPrint(line.GetString(), 1);
}
}  // namespace

// The linker matches by name and parameter types. A definition taking a non-const RunContext&
// would be a separate overload, and this body would stay in use without a link error. The 0 is the
// failure value of the special-model runs, so a caller that checks it does not take the model as
// solved.
__attribute__((weak)) int RunFsbModel(const RunContext&) {
  Missing(L"RunFsbModel");
  return 0;
}

__attribute__((weak)) int RunFsbFloatModel(const RunContext&) {
  Missing(L"RunFsbFloatModel");
  return 0;
}

__attribute__((weak)) int RunWaterModel(const RunContext&) {
  Missing(L"RunWaterModel");
  return 0;
}

__attribute__((weak)) int RunInvertedFloorModel(const RunContext&) {
  Missing(L"RunInvertedFloorModel");
  return 0;
}

__attribute__((weak)) int RunInvertedFloorWaterModel(const RunContext&) {
  Missing(L"RunInvertedFloorWaterModel");
  return 0;
}

__attribute__((weak)) int RunNonlinearModel(const RunContext&) {
  Missing(L"RunNonlinearModel");
  return 0;
}

// Here 0 tells the caller that the basement model was not written.
__attribute__((weak)) int WriteSuperStructureBase(const RunContext&) {
  Missing(L"WriteSuperStructureBase");
  return 0;
}

// With no return value, the printed line is the only sign that the step was skipped; springs
// already present stay as they are.
__attribute__((weak)) void ClearFsbSprings(const RunContext&) {
  Missing(L"ClearFsbSprings");
}

__attribute__((weak)) void BuildFsbPileSprings(const RunContext&) {
  Missing(L"BuildFsbPileSprings");
}

__attribute__((weak)) void SumFsbNodeStiffness(const RunContext&) {
  Missing(L"SumFsbNodeStiffness");
}

__attribute__((weak)) void WriteFsbSupportFile(const RunContext&) {
  Missing(L"WriteFsbSupportFile");
}

// Values 5-9 of the nodes' third-group results keep whatever they held before the call.
__attribute__((weak)) void TakeOverFsbNodeValues(const RunContext&) {
  Missing(L"TakeOverFsbNodeValues");
}

__attribute__((weak)) void SetRegionSoilFlags(const RunContext&) {
  Missing(L"SetRegionSoilFlags");
}

__attribute__((weak)) void CalcuRegionNetPressures(const RunContext&) {
  Missing(L"CalcuRegionNetPressures");
}

__attribute__((weak)) void CalcuAllSettlement(const RunContext&) {
  Missing(L"CalcuAllSettlement");
}

__attribute__((weak)) int HasSettleModelStiffness(const RunContext&) {
  Missing(L"HasSettleModelStiffness");
  return 0;
}

__attribute__((weak)) void UseSettleModelStiffness(const RunContext&) {
  Missing(L"UseSettleModelStiffness");
}

// Forms a pair with UseSettleModelStiffness. If only that one had a strong definition, piles
// switched to settlement stiffness would not be switched back here.
__attribute__((weak)) void UseNormalPileStiffness(const RunContext&) {
  Missing(L"UseNormalPileStiffness");
}

__attribute__((weak)) void DistributeRegionPileForces(const RunContext&) {
  Missing(L"DistributeRegionPileForces");
}

__attribute__((weak)) void CalcuRegionPileReactions(const RunContext&) {
  Missing(L"CalcuRegionPileReactions");
}

__attribute__((weak)) void ApplyRegionDijiCapPara(CBaseModel&) {
  Missing(L"ApplyRegionDijiCapPara");
}

// The option is dropped, not stored for later use.
__attribute__((weak)) void SetDiliangOverlapOption(CBaseModel&, int) {
  Missing(L"SetDiliangOverlapOption");
}

__attribute__((weak)) void BuildVirtualBeams(CBaseModel&) {
  Missing(L"BuildVirtualBeams");
}

__attribute__((weak)) void TakeOverFsbBeamLoads(const RunContext&) { Missing(L"TakeOverFsbBeamLoads"); }

__attribute__((weak)) void CompleteDiliangResults(CBaseModel&) {
  Missing(L"CompleteDiliangResults");
}

// Both the rigid-group reactions and the settlement loads that follow from them are left
// uncomputed.
__attribute__((weak)) void CalcuDiliangRegionReactions(const RunContext&) { Missing(L"CalcuDiliangRegionReactions"); }

__attribute__((weak)) void CalcuDiliangOutPlane(CBaseModel&) {
  Missing(L"CalcuDiliangOutPlane");
}

__attribute__((weak)) void DistributeDiliangPileForces(CBaseModel&) {
  Missing(L"DistributeDiliangPileForces");
}

__attribute__((weak)) void DesignAllDiliangBars(const RunContext&) { Missing(L"DesignAllDiliangBars"); }

__attribute__((weak)) void MakeAllDiliangCombResults(CBaseModel&) {
  Missing(L"MakeAllDiliangCombResults");
}

__attribute__((weak)) void SetTiaojiOverlapOption(CBaseModel&, int) {
  Missing(L"SetTiaojiOverlapOption");
}

__attribute__((weak)) void DesignAllLaliangBars(const RunContext&) { Missing(L"DesignAllLaliangBars"); }

__attribute__((weak)) void DesignAllTiaojiBars(const RunContext&) { Missing(L"DesignAllTiaojiBars"); }

__attribute__((weak)) void DesignAllDaisBars(const RunContext&) { Missing(L"DesignAllDaisBars"); }

__attribute__((weak)) void CalcuAllFeaDaisMoments(const RunContext&) { Missing(L"CalcuAllFeaDaisMoments"); }

__attribute__((weak)) void DistributeDaisPileLoads(CBaseModel&) { Missing(L"DistributeDaisPileLoads"); }

__attribute__((weak)) void DesignAllDujiBars(const RunContext&) {
  Missing(L"DesignAllDujiBars");
}

// The const belongs to the linked signature: a definition taking CBaseModel& would not replace
// this one.
__attribute__((weak)) int DujiWithoutBendingDesign(const CBaseModel&) {
  Missing(L"DujiWithoutBendingDesign");
  return 0;
}
