/*
 * Maintains a finite-element beam's soil-support flags, working modulus and archive record, and
 * resolves an edge beam's nodes, plates and beam element. Elements refer to one another by index,
 * so the node, plate and beam look-ups take the models and pick the slab or the main list by
 * m_bFsb. In the stiffness iteration UpdateWorkingModulus compares the last displacement with the
 * last settlement and changes m_dCurK. Serialize covers case, stage, slab and run results, not
 * combination results; GetAvgNodeDisp has those built at the nodes and dropped again after
 * reading.
 */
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
#include "fea/FeaBeamInternal.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CRfGradeDef.h"
#include "model/StiffIterRatio.h"

// CommitBeam puts records made with new into these lists, so the element owns them and has to
// empty the lists here.
CFeaBeam::~CFeaBeam() {
  m_aCaseResult.DeepRemoveAll();
  m_aHjdResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  m_aCombResult.DeepRemoveAll();
  m_aSrcResult.DeepRemoveAll();
}

// Null when the allocation fails, because of nothrow.
CFeaBeam* CFeaBeam::clone() const { return new (std::nothrow) CFeaBeam(); }

void CFeaBeam::Reverse() {
  const gePoint2d start = m_line.Point1(), end = m_line.Point2();  // Set takes references
  m_line.Set(end, start);
  // Keeps m_aNode[0] at the start of the turned axis; with fewer than two nodes only the line is
  // turned.
  if (m_aNode.GetSize() >= 2) {
    const int a = m_aNode[0];
    m_aNode[0] = m_aNode[1];
    m_aNode[1] = a;
  }
}

// A slab beam without a slab model gets null here, not the main model's nodes, unlike the edge
// beams in NodeOf.
const CFeaPointArray* FeaBeamNodeList(const FeaModels& models, int bFsb) {
  if (bFsb != 0) return models.fsb != nullptr ? &models.fsb->m_aFeaPoint : nullptr;
  return models.main != nullptr ? &models.main->m_aFeaPoint : nullptr;
}

// Only -1 means no foundation beam; another value must be a valid index into m_aDiliang.
CDiliang* CFeaBeam::GetDiliangPtr(const CBaseModel& model) const {
  if (m_nDiliang == -1) return nullptr;
  return model.m_aDiliang.GetAt(m_nDiliang);
}

int CFeaBeam::GetRfGrade(const CBaseModel& model) const {
  CRfGradeDef* def = nullptr;
  // A number that is not in the map, or that maps to null, counts as no definition.
  if (m_nRfGradeDef != -1 && model.m_mapRfGradeDef.Lookup(m_nRfGradeDef, def) && def != nullptr) return def->m_nGrade;
  const CCalPara* para = model.m_pCalPara;
  return para != nullptr ? para->rfdj : 1;
}

void CFeaBeam::SetSoilSupportFlags(const CBaseModel* model, bool hasPiles) {
  // A modulus definition decides before piles are looked at, so both flags can be set in a pile
  // region too.
  if (m_nSoilKDef != -1) {
    m_bSoil = m_bSettlePoint = (model != nullptr ? GetKc(*model) : m_dSoilK) > 1.0 ? 1 : 0;
    return;
  }
  // The rule from the element's own data: a group element (negative region) gets both flags, while
  // one in a region never gives a settlement point and rests on soil only above 1.0. Region 3 with
  // modulus 20000 gives m_bSoil 1 and m_bSettlePoint 0.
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
  const CCalPara* para = model != nullptr ? model->m_pCalPara : nullptr;
  const int mode = para != nullptr ? para->nDIJITYPE : 0;
  // Missing parameters count as mode 0. Modes other than 0 and 1 leave both flags as they were.
  if (mode == 0)
    m_bSoil = m_bSettlePoint = 0;
  else if (mode == 1)
    own();
}

void CFeaBeam::GetAvgNodeDisp(const FeaModels& models, int index, int kind, double& value) const {
  value = 0.0;
  const CFeaPointArray* nodes = FeaBeamNodeList(models, m_bFsb);
  if (nodes == nullptr || m_aNode.IsEmpty()) return;
  double sum = 0.0;
  for (INT_PTR i = 0; i < m_aNode.GetSize(); ++i) {
    CFeaPoint* n = nodes->GetAt(m_aNode[i]);
    if (n == nullptr) continue;
    // The combination result is built just for this read; r points to it, so it may be deleted
    // only after the value is added.
    if (kind == 1) n->MakeCombResult(models, index);
    const CFeaPointResult* r = n->GetResult(models, index, kind);
    sum += r != nullptr ? r->dValue[3] : 0.0;
    if (kind == 1) n->DeleteCombResult(index);
  }
  // Divides by the number of node indexes, so a node without a result counts as 0: 4 mm and none
  // give 2 mm.
  value = sum / static_cast<double>(m_aNode.GetSize());
}

double CFeaBeam::GetAvgNodeCombDisp(const FeaModels& models, int comb) const {
  double v = 0.0;
  GetAvgNodeDisp(models, comb, 1, v);
  return v;
}

// Needs at least one entry in m_aIterDisp and m_aIterSettle, since the last of each is read.
int CFeaBeam::UpdateWorkingModulus(double factor, double tolerance) {
  const float d = m_aIterDisp.GetAt(m_aIterDisp.GetSize() - 1);
  const float s = m_aIterSettle.GetAt(m_aIterSettle.GetSize() - 1);
  // A negative displacement cuts the modulus to a tenth, but not below 10: 20000 becomes 2000, 50
  // becomes 10.
  if (d < 0.0f) {
    m_dCurK = std::max(0.1 * m_dCurK, 10.0);
    return 1;
  }
  if (std::fabs(d - s) < tolerance) {
    // The factor is applied on convergence too, so m_dCurK changes even when 0 is returned.
    m_dCurK *= factor;
    return 0;
  }
  m_dCurK *= CalcuStiffIterRatio(m_aIterSettle, m_aIterDisp, m_aIterK, tolerance) * factor;
  return 1;
}

namespace {
using Record = std::vector<double>;

// Each record is flattened to 27 numbers, value j of group g at g * 9 + j, while the archive
// interleaves the groups. The fifth number read is thus j = 1 of group 1, goes to r[10] and ends
// in dValue[1][1].
void ReadBeamRecords(CArchive& ar, INT_PTR present, std::vector<Record>& out) {
  int n = 0;
  ar >> n;
  // Tested before the cast to size_t, which would turn a negative count into a huge one.
  if (n < 0 || n > present) AfxThrowInvalidArgException();
  out.assign(static_cast<size_t>(n), Record(27, 0.0));
  for (Record& r : out)
    for (int j = 0; j < 9; ++j) ar >> r[j] >> r[9 + j] >> r[18 + j];
}

// A null entry is written as a zero record, so the count stays right and later records keep their
// positions.
void WriteBeamRecords(CArchive& ar, const CFeaBeamResultArray& list) {
  ar << static_cast<int>(list.GetSize());
  for (CFeaBeamResult* r : list) {
    CFeaBeamResult zero;
    (r != nullptr ? r : &zero)->Serialize(ar);
  }
}

// Relies on ReadBeamRecords having limited the count to the list's size. Entries past the stored
// count keep their old results.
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
  // Records up to this version lack the grade definition; the element then keeps the one it has.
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
// A slab element's model is the slab model where there is one, else the main model.
CFeaPoint* NodeOf(const FeaModels& models, int bFsb, int index) {
  const CFeaPointArray* nodes = nullptr;
  if (bFsb != 0 && models.fsb != nullptr)
    nodes = &models.fsb->m_aFeaPoint;
  else if (models.main != nullptr)
    nodes = &models.main->m_aFeaPoint;
  // Reached only without a main model, as a missing slab model falls back to the main one.
  if (nodes == nullptr) AfxThrowInvalidArgException();
  return nodes->GetAt(index);
}
}  // namespace

CFeaPoint* CFeaBrim::GetBgPoint(const FeaModels& models) const { return NodeOf(models, m_bFsb, m_nBgNode); }
CFeaPoint* CFeaBrim::GetEdPoint(const FeaModels& models) const { return NodeOf(models, m_bFsb, m_nEdNode); }

void CFeaBrim::GetAdjacentPlates(const FeaModels& models, CFeaPlateArray& list) const {
  // The plates of the main or waterproof-slab model; a missing model reads as an empty list.
  static const CFeaPlateArray none;
  const CFeaPlateArray& plates = m_bFsb != 0 ? (models.fsb != nullptr ? models.fsb->m_aFeaPlate : none)
                                             : (models.main != nullptr ? models.main->m_aFeaPlate : none);
  const CFeaPoint* bg = GetBgPoint(models);
  const CFeaPoint* ed = GetEdPoint(models);
  if (bg == nullptr || ed == nullptr) return;
  for (int i : bg->m_aPlate) {
    for (int k : ed->m_aPlate) {
      // The break adds a plate once even if the end node lists it twice: start {3, 7, 9} and end
      // {9, 3, 3} give 3, 9.
      if (k == i) {
        list.Add(plates.GetAt(i));
        break;
      }
    }
  }
}

CFeaBeam* CFeaBrim::GetFeaBeam(const FeaModels& models) const {
  // Tested before the models, so an edge without a beam returns null instead of raising when no
  // model is given.
  if (m_nBeam == -1) return nullptr;
  const CFeaBeamArray* beams = nullptr;
  if (m_bFsb != 0 && models.fsb != nullptr)
    beams = &models.fsb->m_aFeaBeam;
  else if (models.main != nullptr)
    beams = &models.main->m_aFeaBeam;
  if (beams == nullptr) AfxThrowInvalidArgException();
  return beams->GetAt(m_nBeam);
}
