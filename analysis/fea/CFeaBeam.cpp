#include "fea/CFeaBeam.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>
#include <vector>

#include "classlib/CArchive.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CRfGradeDef.h"
#include "model/CZivPoly.h"
#include "model/StiffIterRatio.h"

CFeaBeam::~CFeaBeam() {
  m_aCaseResult.DeepRemoveAll();
  m_aHjdResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  m_aCombResult.DeepRemoveAll();
  m_aSrcResult.DeepRemoveAll();
}

CFeaBeam* CFeaBeam::clone() const { return new (std::nothrow) CFeaBeam(); }

void CFeaBeam::Reverse() {
  const gePoint2d start = m_line.Point1(), end = m_line.Point2();  // Set takes references
  m_line.Set(end, start);
  if (m_aNode.GetSize() >= 2) {
    const int a = m_aNode[0];
    m_aNode[0] = m_aNode[1];
    m_aNode[1] = a;
  }
}

namespace {
const CDiliangDef* DefOf(const CDiliang* beam) {
  if (beam == nullptr || g_pCurModel == nullptr) return nullptr;
  const CDiliangDefArray& defs = g_pCurModel->m_aDiliangDef;
  return beam->m_nDef >= 0 && beam->m_nDef < defs.GetSize() ? defs[beam->m_nDef] : nullptr;
}

const CFeaPointArray* NodesOf(int bFsb) {
  if (bFsb != 0) return g_pFsbModel != nullptr ? &g_pFsbModel->m_aFeaPoint : nullptr;
  return g_pCurModel != nullptr ? &g_pCurModel->m_aFeaPoint : nullptr;
}
}  // namespace

CDiliang* CFeaBeam::GetDiliangPtr() const {
  if (m_nDiliang == -1 || g_pCurModel == nullptr) return nullptr;
  return g_pCurModel->m_aDiliang.GetAt(m_nDiliang);
}

void CFeaBeam::CalcuGemoPara() {
  const gePoint2d a = m_line.Point1(), b = m_line.Point2();
  m_pt = gePoint2d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
  m_dLength = m_line.Length();
  if (g_pCurModel == nullptr || m_nDiliang < 0 || m_nDiliang >= g_pCurModel->m_aDiliang.GetSize()) return;
  const CDiliangDef* def = DefOf(g_pCurModel->m_aDiliang[m_nDiliang]);
  m_dWidth = def != nullptr ? static_cast<double>(std::max(def->m_nB, def->m_nBf)) : 0.0;
}

double CFeaBeam::GetDefH() const {
  if (m_nDiliang == -1) return 0.0;
  const CDiliangDef* def = DefOf(GetDiliangPtr());
  return def != nullptr ? static_cast<double>(def->m_nH) : 0.0;
}

double CFeaBeam::GetBaseGLoad() const {
  const CDiliang* beam = GetDiliangPtr();
  double g = beam != nullptr ? beam->m_dSelfWeight : 0.0;
  if (m_nRegion < 0 || m_aNode.GetSize() != 2) return g;
  const CFeaPointArray* nodes = NodesOf(m_bFsb);
  if (nodes == nullptr) return g;
  const int a = m_aNode[0], b = m_aNode[1];
  std::vector<const CFeaPlate*> beside;
  for (int end : {a, b}) {
    const CFeaPoint* node = nodes->GetAt(end);
    if (node == nullptr) continue;
    const CFeaPlateArray* plates = node->m_bFsb != 0 && g_pFsbModel != nullptr ? &g_pFsbModel->m_aFeaPlate
                                                                              : &g_pCurModel->m_aFeaPlate;
    for (INT_PTR i = 0; i < node->m_aPlate.GetSize(); ++i) {
      const CFeaPlate* p = plates->GetAt(node->m_aPlate[i]);
      if (p == nullptr || std::find(beside.begin(), beside.end(), p) != beside.end()) continue;
      bool hasA = false, hasB = false;
      for (INT_PTR k = 0; k < p->m_aNode.GetSize(); ++k) {
        hasA = hasA || p->m_aNode[k] == a;
        hasB = hasB || p->m_aNode[k] == b;
      }
      if (hasA && hasB) beside.push_back(p);
    }
  }
  if (beside.empty()) return g;
  const double share = m_dWidth / static_cast<double>(beside.size()) * 0.001;
  for (const CFeaPlate* p : beside) g -= share * p->m_dSelfWeight;
  return std::max(g, 0.0);
}

double CFeaBeam::AutoCalcuLoad(int flags) const {
  double q = 0.0;
  if ((flags & 2) != 0) q += GetBaseGLoad();
  if ((flags & 4) != 0 && m_nRegion < 0) {
    if (const CDiliang* beam = GetDiliangPtr()) q += m_dWidth * 0.001 * beam->GetSoilG();
  }
  return q;
}

namespace {
const CSoilKDef* SoilKDef(int id) {
  CSoilKDef* def = nullptr;
  if (id == -1 || g_pCurModel == nullptr || !g_pCurModel->m_mapSoilKDef.Lookup(id, def)) return nullptr;
  return def;
}
}  // namespace

double CFeaBeam::GetKc() const {
  const CSoilKDef* def = SoilKDef(m_nSoilKDef);
  return def != nullptr ? def->m_dKc : m_dSoilK;
}

double CFeaBeam::GetKt() const {
  if (m_nSoilKtDef == -2) return 0.0;
  if (m_nSoilKtDef == -1) return m_dSoilKt;
  const CSoilKDef* def = SoilKDef(m_nSoilKDef);
  return def != nullptr ? def->m_dKt : m_dSoilKt;
}

int CFeaBeam::GetRfGrade() const {
  CRfGradeDef* def = nullptr;
  if (m_nRfGradeDef != -1 && g_pCurModel != nullptr && g_pCurModel->m_mapRfGradeDef.Lookup(m_nRfGradeDef, def) &&
      def != nullptr)
    return def->m_nGrade;
  const CCalPara* para = g_pCurModel != nullptr ? g_pCurModel->m_pCalPara : nullptr;
  return para != nullptr ? para->rfdj : 1;
}

void CFeaBeam::SetSoilSupportFlags(bool hasPiles) {
  if (m_nSoilKDef != -1) {
    m_bSoil = m_bSettlePoint = GetKc() > 1.0 ? 1 : 0;
    return;
  }
  auto own = [this] {
    if (m_nRegion < 0) {
      m_bSoil = m_bSettlePoint = 1;
    } else {
      m_bSettlePoint = 0;
      m_bSoil = m_dSoilK > 1.0 ? 1 : 0;
    }
  };
  if (!hasPiles) {
    own();
    return;
  }
  const CCalPara* para = g_pCurModel != nullptr ? g_pCurModel->m_pCalPara : nullptr;
  const int mode = para != nullptr ? para->nDIJITYPE : 0;
  if (mode == 0)
    m_bSoil = m_bSettlePoint = 0;
  else if (mode == 1)
    own();
}

namespace {
struct SettlePara {
  double dz = 0.3, b = 0.0, coef = 1.0;
};

SettlePara SettleParaOf(const CFeaBeam& e) {
  SettlePara s;
  s.b = e.m_dWidth * 0.001;
  if (e.m_nRegion == 99999 || g_pCurModel == nullptr) return s;
  if (e.m_nRegion < 0) {
    const CDiliangGroup* g = g_pCurModel->m_aDiliangGroup.GetAt(-(e.m_nRegion + 1));
    if (g != nullptr) s = {g->m_dDz, g->m_dB, g->m_dPsiS};
    return s;
  }
  const CZivPolyArray& polys = e.m_bFsb != 0 && g_pFsbModel != nullptr ? g_pFsbModel->m_aZivPoly : g_pCurModel->m_aZivPoly;
  const CZivPoly* p = polys.GetAt(e.m_nRegion);
  if (p != nullptr) s = {p->m_dDeltaZ, p->m_dBaseWidth, p->m_dPsiS};
  return s;
}

// Layer-wise settlement at the element's centre through the current settlement point, mm.
bool RunSettlePoint(const CFeaBeam& e, double& settle) {
  cjDispPoint* pt = g_pCjDispPoint;
  if (pt == nullptr) return false;
  const CCalPara* para = g_pCurModel != nullptr ? g_pCurModel->m_pCalPara : nullptr;
  const double radius = para == nullptr ? 50.0 : para->nAdjacentLoad == 1 ? para->ZONE : -1.0;
  const SettlePara s = SettleParaOf(e);
  pt->m_pos = gePoint3d(e.m_pt.x * 0.001, e.m_pt.y * 0.001, e.m_dBotElev);
  pt->m_bShallow = 1;
  pt->m_dWidth = s.b;
  pt->m_dDz = s.dz;
  if (g_pSoilModel != nullptr && pt->m_pSoil != nullptr) g_pSoilModel->GetSoilDataAt(pt->m_pos.x, pt->m_pos.y, pt->m_pSoil);
  pt->SelectNearMembers(radius);
  pt->CalcuSettle();
  settle = s.coef * pt->m_dSettle;
  return true;
}
}  // namespace

double CFeaBeam::GetSettleLayerThick() const { return SettleParaOf(*this).dz; }
double CFeaBeam::GetSettleWidth() const { return SettleParaOf(*this).b; }
double CFeaBeam::GetSettleCoef() const { return SettleParaOf(*this).coef; }

void CFeaBeam::CalcuLayerSettle() {
  if (m_bSoil == 0) return;
  RunSettlePoint(*this, m_dSettle);
}

void CFeaBeam::CalcuSettle() {
  if (!IsSoilSupported()) {
    const int quasi = GetQuasiCombNo();
    m_dSettle = quasi >= 0 ? GetAvgNodeCombDisp(quasi) : 0.0;
    return;
  }
  RunSettlePoint(*this, m_dSettle);
}

void CFeaBeam::GetAvgNodeDisp(int index, int kind, double& value) const {
  value = 0.0;
  const CFeaPointArray* nodes = NodesOf(m_bFsb);
  if (nodes == nullptr || m_aNode.IsEmpty()) return;
  double sum = 0.0;
  for (INT_PTR i = 0; i < m_aNode.GetSize(); ++i) {
    CFeaPoint* n = nodes->GetAt(m_aNode[i]);
    if (n == nullptr) continue;
    if (kind == 1) n->MakeCombResult(index);
    const CFeaPointResult* r = n->GetResult(index, kind);
    sum += r != nullptr ? r->dValue[3] : 0.0;
    if (kind == 1) n->DeleteCombResult(index);
  }
  value = sum / static_cast<double>(m_aNode.GetSize());
}

double CFeaBeam::GetAvgNodeCombDisp(int comb) const {
  double v = 0.0;
  GetAvgNodeDisp(comb, 1, v);
  return v;
}

int CFeaBeam::UpdateWorkingModulus(double factor, double tolerance) {
  const float d = m_aIterDisp.GetAt(m_aIterDisp.GetSize() - 1);
  const float s = m_aIterSettle.GetAt(m_aIterSettle.GetSize() - 1);
  if (d < 0.0f) {
    m_dCurK = std::max(0.1 * m_dCurK, 10.0);
    return 1;
  }
  if (std::fabs(d - s) < tolerance) {
    m_dCurK *= factor;
    return 0;
  }
  m_dCurK *= CalcuStiffIterRatio(m_aIterSettle, m_aIterDisp, m_aIterK, tolerance) * factor;
  return 1;
}

namespace {
using Record = std::vector<double>;

void ReadBeamRecords(CArchive& ar, INT_PTR present, std::vector<Record>& out) {
  int n = 0;
  ar >> n;
  if (n < 0 || n > present) AfxThrowInvalidArgException();
  out.assign(static_cast<size_t>(n), Record(27, 0.0));
  for (Record& r : out)
    for (int j = 0; j < 9; ++j) ar >> r[j] >> r[9 + j] >> r[18 + j];
}

void WriteBeamRecords(CArchive& ar, const CFeaBeamResultArray& list) {
  ar << static_cast<int>(list.GetSize());
  for (CFeaBeamResult* r : list) {
    CFeaBeamResult zero;
    (r != nullptr ? r : &zero)->Serialize(ar);
  }
}

void CommitBeam(CFeaBeamResultArray& list, const std::vector<Record>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    CFeaBeamResult*& r = list[static_cast<INT_PTR>(i)];
    if (r == nullptr) r = new CFeaBeamResult;
    for (int g = 0; g < 3; ++g)
      for (int j = 0; j < 9; ++j) r->dValue[g][j] = values[i][static_cast<size_t>(g * 9 + j)];
  }
}
}  // namespace

void CFeaBeam::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    ar << m_bSoil << m_bSettlePoint << m_nRegion << m_nSoilKDef << m_nSoilKtDef << m_nRfGradeDef;
    ar << m_dSoilK << m_dCurK << m_dSoilKt << m_dP0 << m_dSettle;
    WriteBeamRecords(ar, m_aCaseResult);
    WriteBeamRecords(ar, m_aHjdResult);
    WriteBeamRecords(ar, m_aFsbResult);
    WriteBeamRecords(ar, m_aSrcResult);
    return;
  }
  // Read in full first, committed at the end: a damaged record changes nothing.
  int soil = 0, point = 0, region = 0, kDef = 0, ktDef = 0, grade = m_nRfGradeDef;
  ar >> soil >> point >> region >> kDef >> ktDef;
  if (version > 20190906) ar >> grade;
  double k = 0.0, curK = 0.0, kt = 0.0, p0 = 0.0, settle = 0.0;
  ar >> k >> curK >> kt >> p0 >> settle;
  std::vector<Record> cases, stages, slabs, runs;
  ReadBeamRecords(ar, m_aCaseResult.GetSize(), cases);
  ReadBeamRecords(ar, m_aHjdResult.GetSize(), stages);
  ReadBeamRecords(ar, m_aFsbResult.GetSize(), slabs);
  ReadBeamRecords(ar, m_aSrcResult.GetSize(), runs);
  m_bSoil = soil, m_bSettlePoint = point, m_nRegion = region, m_nSoilKDef = kDef, m_nSoilKtDef = ktDef;
  m_nRfGradeDef = grade;
  m_dSoilK = k, m_dCurK = curK, m_dSoilKt = kt, m_dP0 = p0, m_dSettle = settle;
  CommitBeam(m_aCaseResult, cases);
  CommitBeam(m_aHjdResult, stages);
  CommitBeam(m_aFsbResult, slabs);
  CommitBeam(m_aSrcResult, runs);
}

CFeaBrim::~CFeaBrim() = default;

namespace {
CFeaPoint* NodeOf(int bFsb, int index) {
  const CFeaPointArray* nodes = nullptr;
  if (bFsb != 0 && g_pFsbModel != nullptr)
    nodes = &g_pFsbModel->m_aFeaPoint;
  else if (g_pCurModel != nullptr)
    nodes = &g_pCurModel->m_aFeaPoint;
  if (nodes == nullptr) AfxThrowInvalidArgException();
  return nodes->GetAt(index);
}
}  // namespace

CFeaPoint* CFeaBrim::GetBgPoint() const { return NodeOf(m_bFsb, m_nBgNode); }
CFeaPoint* CFeaBrim::GetEdPoint() const { return NodeOf(m_bFsb, m_nEdNode); }

CFeaBeam* CFeaBrim::GetFeaBeam() const {
  if (m_nBeam == -1) return nullptr;
  const CFeaBeamArray* beams = nullptr;
  if (m_bFsb != 0 && g_pFsbModel != nullptr)
    beams = &g_pFsbModel->m_aFeaBeam;
  else if (g_pCurModel != nullptr)
    beams = &g_pCurModel->m_aFeaBeam;
  if (beams == nullptr) AfxThrowInvalidArgException();
  return beams->GetAt(m_nBeam);
}
