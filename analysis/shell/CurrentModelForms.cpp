// Current-model forms of the fea routines that take their models by argument: they pass the current
// model, its waterproof-slab model and the run's combination lists, for the callers above members that
// hold no model of their own. Without a current model they give what the routine gives without one.
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint3D.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaSolid.h"
#include "fea/FeaBeamInternal.h"
#include "fea/CFsbModel.h"
#include "fea/FeaPlateInternal.h"
#include "fea/FeaServices.h"
#include "fea/FsbMemberReactions.h"
#include "fea/MemberPlates.h"
#include "fea/PlateLoadSums.h"
#include "fea/ResultTerms.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/FeaCutLine.h"
#include "model/MarkArrays.h"
#include "model/MemberLinks.h"
#include "model/CZivPoly.h"
#include "model/CResult.h"
#include "model/CPlateThickDef.h"
#include "model/RunContext.h"
#include "members/raft/CRaft.h"
#include "session/AnalysisDriverState.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "session/ProjectFiles.h"

namespace {

const CLoadCombArray* SlabCombs() { return g_pFsbModel != nullptr ? &g_pFsbModel->m_aLoadComb : nullptr; }

const CCalPara* CurParaPtr() { return g_pCurModel != nullptr ? g_pCurModel->m_pCalPara : nullptr; }

// The combinations of the current model, or of the current slab model for bFsb.
const CLoadCombArray* CombsOf(int bFsb) {
  if (bFsb != 0) return SlabCombs();
  return g_pCurModel != nullptr ? &g_pCurModel->m_aLoadComb : nullptr;
}

}  // namespace

// current-model form for callers above members
double CurCombImportanceFactor(int comb, int fsb) {
  return g_pCurModel != nullptr ? GetCombImportanceFactor(*g_pCurModel, SlabCombs(), comb, fsb) : 1.0;
}

// current-model form for callers above members
bool HasRenfangComb() { return g_pCurModel != nullptr && HasRenfangComb(*g_pCurModel, SlabCombs()); }

// current-model form for callers above members
void BuildFsbCombKindLists() { BuildFsbCombKindLists(g_CombKindLists, g_pFsbModel); }

// current-model form for callers above members
double GetFsbPlatesNodeReaction(const CIntArray& plates, int s) {
  return GetFsbPlatesNodeReaction(g_pFsbModel, plates, s);
}

// current-model form for callers above members
void RegroupAutoPlateThick() {
  if (g_pCurModel) RegroupAutoPlateThick(*g_pCurModel, g_pFsbModel);
}

// current-model form for callers above members
double MemberPlatesSideMoment(const CIntArray& plates, int sectPlate, int comb, double angle, int side) {
  return MemberPlatesSideMoment(*g_pCurModel, plates, sectPlate, comb, angle, side);
}

// current-model form for callers above members
double MemberUplift(const MemberUpliftInput& in, int type) {
  return in.slab ? 0.0 : MemberUplift(*g_pCurModel, in, type);
}

FeaModels CurFeaModels() { return {g_pCurModel, g_pFsbModel}; }

// current-model forms for callers above members
const CFeaPlateArray* FeaPlatesOfModel(int fsb) { return FeaPlatesOfModel(CurFeaModels(), fsb); }
const CBaseModel* FeaPlateMainModel() { return g_pCurModel; }

// current-model forms for callers above members
double CFeaPlate::GetSoilG() const { return g_pCurModel != nullptr ? GetSoilG(*g_pCurModel) : m_dSoilCover; }
double CFeaPlate::CurDeadLoad() const { return g_pCurModel != nullptr ? GetDeadLoad(*g_pCurModel) : m_dDead; }
double CFeaPlate::CurLiveLoad() const { return g_pCurModel != nullptr ? GetLiveLoad(*g_pCurModel) : m_dLive; }
double CFeaPlate::CurLowWaterLoad() const {
  return g_pCurModel != nullptr ? GetLowWaterLoad(*g_pCurModel) : m_dLowWater;
}
double CFeaPlate::CurHighWaterLoad() const {
  return g_pCurModel != nullptr ? GetHighWaterLoad(*g_pCurModel) : m_dHighWater;
}
double CFeaPlate::CurRenfangLoad() const { return g_pCurModel != nullptr ? GetRenfangLoad(*g_pCurModel) : m_dRfLoad; }
int CFeaPlate::CurRfGrade() const { return g_pCurModel != nullptr ? GetRfGrade(*g_pCurModel) : m_nRfGrade; }

// current-model forms for callers above members
void BuildFeaChessBoard() { BuildFeaChessBoard(g_pCurModel, g_pFsbModel); }
void MarkFsbFeaPlates(CArray<int, int>& marks, int& count) {
  const CBaseModel* m = g_pCurModel;
  count = m != nullptr ? static_cast<int>(m->m_aFeaPlate.GetSize()) : 0;
  marks.SetSize(count);
  MarkFsbFeaPlates(m, marks.GetData(), count);
}
void BuildFsbPlateMarks() {
  FreeFsbPlateMarks();
  const CBaseModel* m = g_pCurModel;
  const int count = m != nullptr ? static_cast<int>(m->m_aFeaPlate.GetSize()) : 0;
  if (count == 0) return;
  g_pFsbPlateMarks = new int[static_cast<size_t>(count)];
  g_nFsbPlateMarks = count;
  MarkFsbFeaPlates(m, g_pFsbPlateMarks, count);
}
void FreeFsbPlateMarks() {
  delete[] g_pFsbPlateMarks;
  g_pFsbPlateMarks = nullptr;
  g_nFsbPlateMarks = 0;
}
int FsbPlateMarkOf(const CFeaPlate& p) { return FsbPlateMarkOf(g_pCurModel, g_pFsbPlateMarks, g_nFsbPlateMarks, p); }
void SaveOwnPlateThickness() { SaveOwnPlateThickness(CurFeaModels()); }
void ApplyPlateDefsToFeaPlates() { ApplyPlateDefsToFeaPlates(CurFeaModels()); }
void CollectPlatesAlongLine(std::vector<CFeaPlate*>& out, const geLine2d& line, double d) {
  if (g_pCurModel != nullptr) return CollectPlatesAlongLine(*g_pCurModel, out, line, d);
  out.clear();
}
void SetRfLoadByGrade(int grade, double load) { SetRfLoadByGrade(CurFeaModels(), grade, load); }
void BuildSolidNodeLists() {
  if (g_pCurModel != nullptr) BuildSolidNodeLists(*g_pCurModel);
}
void TakeSolidFieldsFromPlates() {
  if (g_pCurModel != nullptr) TakeSolidFieldsFromPlates(*g_pCurModel);
}

// current-model forms for callers above members
int CFeaBeam::GetRfGrade() const {
  if (g_pCurModel != nullptr) return GetRfGrade(*g_pCurModel);
  return 1;
}

// current-model forms for callers above members
void CopyFsbPlateForcesToBaseNodes() { CopyFsbPlateForcesToBaseNodes(CurFeaModels()); }

// current-model form for callers above members; without a model the plate's own values
double CFeaPlate::CurAutoCalcuLoad(int flags) const {
  if (g_pCurModel != nullptr) return AutoCalcuLoad(*g_pCurModel, flags);
  const double a = m_dArea * 1e-6;
  double f = 0.0;
  if ((flags & 0x01) != 0) f += m_dDead * a;
  if ((flags & 0x02) != 0) f += m_dSelfWeight * a;
  if ((flags & 0x04) != 0) f += m_dSoilCover * a;
  if ((flags & 0x08) != 0) f += m_dLive * a;
  if ((flags & 0x10) != 0) f -= m_dLowWater * a;
  if ((flags & 0x20) != 0) f -= m_dHighWater * a;
  if ((flags & 0x40) != 0) f -= m_dRfLoad * a;
  return f;
}

// current-model form for callers above members
void CalcuPolyPlateLoad(const gePolygon2d& poly, int bits, double& value, int scale) {
  value = 0.0;
  if (g_pCurModel != nullptr) CalcuPolyPlateLoad(*g_pCurModel, poly, bits, value, scale);
}

// current-model form for callers above members
void CalcuCasePlateLoad(const CFeaPlate* const* plates, int count, double polyArea, int caseIndex, double& value) {
  value = 0.0;
  if (g_pCurModel != nullptr) CalcuCasePlateLoad(*g_pCurModel, plates, count, polyArea, caseIndex, value);
}

// current-model form for callers above members
void CalcuCombValue(const CFeaPlate* const* plates, int count, double polyArea, int comb, double& value) {
  if (g_pCurModel != nullptr) CalcuCombValue(*g_pCurModel, plates, count, polyArea, comb, value);
}

// current-model form for callers above members
void CalcuPolySelfWeightComb(const gePolygon2d& poly, int comb, double& value) {
  if (g_pCurModel != nullptr) CalcuPolySelfWeightComb(*g_pCurModel, poly, comb, value);
}

// current-model form for callers above members
void CalcuPolySoilWeightComb(const gePolygon2d& poly, int comb, double& value) {
  if (g_pCurModel != nullptr) CalcuPolySoilWeightComb(*g_pCurModel, poly, comb, value);
}

// current-model form for callers above members
void CalcuPolyPlateLoadComb(const gePolygon2d& poly, int comb, double& value) {
  if (g_pCurModel != nullptr) CalcuPolyPlateLoadComb(*g_pCurModel, poly, comb, value);
}

// current-model form for callers above members
void CalcuPolyWaterLoadComb(const gePolygon2d& poly, int comb, double& value) {
  if (g_pCurModel != nullptr) CalcuPolyWaterLoadComb(*g_pCurModel, poly, comb, value);
}

// current-model form for callers above members
void CalcuPolyRenfangLoadComb(const gePolygon2d& poly, int comb, double& value) {
  if (g_pCurModel != nullptr) CalcuPolyRenfangLoadComb(*g_pCurModel, poly, comb, value);
}

// current-model form for callers above members
int SortRectEdgePlates(const gePolygon2d& outline, double angle, const CIntArray& plates, CIntArray& x, CIntArray& y) {
  return SortRectEdgePlates(g_pFsbModel != nullptr ? &g_pFsbModel->m_aFeaPlate : nullptr, outline, angle, plates, x, y);
}

// current-model form for callers above members
void ReduceColumnNodeFactors(const CIntArray& plates, const CIntArray& columns, double factor, double height) {
  if (g_pCurModel != nullptr) ReduceColumnNodeFactors(*g_pCurModel, plates, columns, factor, height);
}

// current-model form for callers above members
FeaCutLine::FeaCutLine(const geLine2d& line) : FeaCutLine(g_pFsbModel, line) {}

// current-model form for callers above members
void FeaCutLine::GetCombMoments(int comb, double& first, double& second) const {
  first = second = 0.0;
  if (g_pCurModel != nullptr) GetCombMoments(*g_pCurModel, comb, first, second);
}

// current-model form for callers above members
bool CZivPoly::GetPlateCentroid(gePoint2d& point) const {
  return g_pCurModel != nullptr && GetPlateCentroid(*g_pCurModel, point);
}

namespace {
// The region sums' run: the current models, lists and quasi-permanent combination, the session's folder.
RunContext CurrentRegionRun() {
  return RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, GetQuasiCombNo(), SoilState{}, g_strProjectPath);
}
}  // namespace

// current-model form for callers above members
void CZivPoly::SumCaseLoads(int caseIndex, double& n, double& mx, double& my, int flag) const {
  if (g_pCurModel != nullptr) SumCaseLoads(CurrentRegionRun(), caseIndex, n, mx, my, flag);
}

// current-model form for callers above members
void CZivPoly::GetLoadResultant(int index, int mode, double& n, double& mx, double& my, gePoint2d& point) const {
  if (g_pCurModel != nullptr) GetLoadResultant(CurrentRegionRun(), index, mode, n, mx, my, point);
}

// current-model form for callers above members
double CZivPoly::GetQuasiLoad() const { return g_pCurModel != nullptr ? GetQuasiLoad(CurrentRegionRun()) : 0.0; }

// current-model form for callers above members
CString& CResult::GetTypeName(CString& text, int bEnglish, int bFsb) const {
  return GetTypeName(CombsOf(bFsb), text, bEnglish, bFsb);
}

// current-model form for callers above members
CString CResult::GetNameCN(int bFsb) const { return GetNameCN(CombsOf(bFsb), bFsb); }

// current-model form for callers above members
const CLoadComb& CurCombOfModel(int fsb, int index) {
  return CombOfModel(g_pCurModel != nullptr ? &g_pCurModel->m_aLoadComb : nullptr, SlabCombs(), fsb, index);
}

// current-model form for callers above members
bool IsRfdbOn() { return IsRfdbOn(CurParaPtr()); }

// current-model form for callers above members
bool IsRenfangSplitOn() { return IsRenfangSplitOn(CurParaPtr()); }

// current-model form for callers above members
int CurCaseSumForm(const CLoadComb& c, int fsb, int floatKf) { return CaseSumForm(CurParaPtr(), c, fsb, floatKf); }

// current-model form for callers above members
CombSumTerms SumTermsOf(const CLoadComb& c, bool split, int fsb) { return SumTermsOf(CurParaPtr(), c, split, fsb); }

// current-model forms for callers above members
// the session's slab-model marks, sized by the current slab model
int InitFsbMarks() {
  return InitMarkArray(g_pFsbPointMarks, g_pFsbModel != nullptr ? g_pFsbModel->m_aFeaPoint.GetSize() : 0);
}
void ClearFsbMarks() {
  InitMarkArray(g_pFsbPointMarks, g_pFsbModel != nullptr ? g_pFsbModel->m_aFeaPoint.GetSize() : 0);
}
int InitFsbPlateMarks() {
  return InitMarkArray(g_pFsbModelPlateMarks, g_pFsbModel != nullptr ? g_pFsbModel->m_aFeaPlate.GetSize() : 0);
}
void ClearFsbPlateMarks() {
  InitMarkArray(g_pFsbModelPlateMarks, g_pFsbModel != nullptr ? g_pFsbModel->m_aFeaPlate.GetSize() : 0);
}

// current-model forms for callers above members
void CFsbModel::BuildFeaPlateChessBoard_Fsb() {
  BuildFeaPlateChessBoard_Fsb(g_pCurModel != nullptr ? g_pCurModel->m_pSpatialIndex : nullptr);
}
void CFsbModel::CurIndexNodes() { IndexNodes(g_pCurModel != nullptr ? g_pCurModel->m_pSpatialIndex : nullptr); }
void CFsbModel::CurIndexPiles() { IndexPiles(g_pCurModel != nullptr ? g_pCurModel->m_pSpatialIndex : nullptr); }
void CFsbModel::PruneCombinations() { PruneCombinations(CurParaPtr()); }
int CFsbModel::HasRenfangLoad() const { return HasRenfangLoad(CurParaPtr()); }

// current-model forms of the result records for callers above members
CFeaBeamResult* CFeaBeam::CurGetResult(int index, int kind) const { return GetResult(CurFeaModels(), index, kind); }
void CFeaBeam::CurMakeCombResult(int index) { MakeCombResult(CurFeaModels(), index); }
CFeaPointResult* CFeaPoint::CurGetResult(int index, int kind) const { return GetResult(CurFeaModels(), index, kind); }
void CFeaPoint::CurMakeCombResult(int index) { MakeCombResult(CurFeaModels(), index); }
void CFeaPoint::CurMakeCombResultEx(int index, int skipStage) { MakeCombResultEx(CurFeaModels(), index, skipStage); }
CFeaPointResult* CFeaPoint3D::CurGetResult(int index, int kind) const { return GetResult(CurFeaModels(), index, kind); }
void CFeaPoint3D::CurMakeCombResultEx(int index, int skipStage) { MakeCombResultEx(CurFeaModels(), index, skipStage); }
CFeaPlateResult* CFeaPlate::CurGetResult(int index, int kind) const { return GetResult(CurFeaModels(), index, kind); }
void CFeaPlate::CurMakeCombResult(int index) { MakeCombResult(CurFeaModels(), index); }
bool CFeaPlate::CurCombResultValue(int index, double& value) const {
  return CombResultValue(CurFeaModels(), index, value);
}

// current-model forms of the plates' directional forces, envelopes and mean displacements
void CFeaPlate::GetCaseKindMoment(int kindCode, double& first, double& second, int unused, int withThirdSet) const {
  GetCaseKindMoment(CurFeaModels(), kindCode, first, second, unused, withThirdSet);
}
void CFeaPlate::GetCaseKindShear(int kindCode, double& first, double& second, int unused, int withThirdSet) const {
  GetCaseKindShear(CurFeaModels(), kindCode, first, second, unused, withThirdSet);
}

// current-model form of a pile's uplift weight: the session's geology
double CPile::GetUpliftSelfWeight(const CBaseModel& model) const { return GetUpliftSelfWeight(model, g_pSoilModel); }
void SumPileListReaction(const CBaseModel& model, const CFsbModel* fsb, const CPileArray& piles, int index, int kind,
                         double& capacity, double& reaction, int mode) {
  SumPileListReaction(model, fsb, g_pSoilModel, piles, index, kind, capacity, reaction, mode);
}

// the strip passes timed from the session's analysis start
void DesignAllRaftStrips(const RunContext& run) { DesignAllRaftStrips(run, g_dwAnalysisStartTick); }

// the session's quasi-permanent combination
int GetQuasiCombNo() { return g_nQuasiComb; }
