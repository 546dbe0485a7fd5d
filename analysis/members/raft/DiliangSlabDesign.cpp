// Raft strip beside a foundation beam: its thickness, the moments across the beam and the top and bottom
// reinforcement of that direction as a slab band 1000 mm wide (kN·m per m, mm² per m).
#include <algorithm>

#include "fea/CFeaPlate.h"
#include "members/diliang/CDiliang.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "members/raft/StripDesign.h"
#include "model/CBaseModel.h"

namespace {

constexpr double kDlSlabTie = 1e-6;

// Moment across the beam of one plate (the first value of the plate's moments at the angle).
double DlSlabPlateMoment(const StripModels& in, const CFeaPlate& plate, int index, int kind, double angle) {
  double along = 0.0, across = 0.0;
  StripPlateMoments(in, plate, index, kind, angle, along, across);
  return along;
}

// Extreme over a combination list of one plate, clamped at 0 (sign -1: ≤ 0, 1: ≥ 0); a value that does not
// fall short of the kept one by more than 1e-6 replaces it, so the later of equal values governs.
void DlSlabPlateExtreme(const StripModels& in, const CDiliangSlab& s, int sign, double& m, int& comb, const int* combs,
                        int n, int plate) {
  m = 0.0;
  comb = n > 0 ? combs[0] : -1;
  const CFeaPlate* p = StripPlateList(in, s.bFsb).GetAt(plate);
  const double angle = s.GetAngle(in.model);
  for (int k = 0; k < n; ++k) {
    double v = DlSlabPlateMoment(in, *p, combs[k], 1, angle);
    v = sign < 0 ? std::min(v, 0.0) : std::max(v, 0.0);
    if (sign < 0 ? v <= m + kDlSlabTie : v >= m - kDlSlabTie) {
      m = v;
      comb = combs[k];
    }
  }
}

// Extreme over the strip's plates for one result, clamped at 0.
double DlSlabExtreme(const StripModels& in, const CDiliangSlab& s, int sign, int index, int kind) {
  const CFeaPlateArray& plates = StripPlateList(in, s.bFsb);
  const double angle = s.GetAngle(in.model);
  double m = 0.0;
  for (int i : s.arrPlate) {
    const double v = DlSlabPlateMoment(in, *plates.GetAt(i), index, kind, angle);
    if (sign < 0 ? v < m : v > m) m = v;
  }
  return m;
}

void DlSlabDesignSide(const StripModels& in, const CCombKindLists& combs, CDiliangSlab& s, int top, int aci) {
  if (aci != 0 && s.GetThick(in.model) < 1.0) return;
  CFeaPlate* gov = s.GetGovPlate(in, combs, top != 0 ? 0 : 1);
  if (gov == nullptr) return SetStripFaceMinimum(in.model, *s.pSect, top, s.dThick, aci);
  // Eurocode 2 designs the governing plate whatever the strip thickness.
  const bool ec2 = aci == 0 && in.model.m_nCodeType == 1;
  if (aci == 0 && !ec2 && s.GetThick(in.model) < 1.0) return;
  CStripBandFace face;
  face.aci = aci;
  face.top = top;
  face.bFsb = s.bFsb;
  face.sect = s.pSect;
  face.gov = gov;
  face.plates = &s.arrPlate;
  if (aci == 0) {
    face.hasRf = s.HasRfGrade(in);
    face.hasRfH4 = s.HasRfGradeH4(in);
  }
  const int plate = gov->m_nIndex;
  face.moment = [&in, &s, top, plate](int, const CIntArray& list, double& m, int& comb) {
    const int n = static_cast<int>(list.GetSize());
    if (top != 0)
      s.GetPlateMinM(in, m, comb, list.GetData(), n, plate);
    else
      s.GetPlateMaxM(in, m, comb, list.GetData(), n, plate);
  };
  DesignStripBandFace(in, combs, face);
}

}  // namespace

double CDiliangSlab::GetThick(const CBaseModel& model) { return AddStripThickness(model, dThick, nMainRaft, nSubRaft); }

double CDiliangSlab::GetAngle(const CBaseModel& model) const {
  const CBaseModel* m = &model;
  if (nDiliang < 0 || nDiliang >= m->m_aDiliang.GetSize() || m->m_aDiliang[nDiliang] == nullptr) return 0.0;
  return AxisDirectionAt(*m->m_aDiliang[nDiliang], 0.5) + 1.5707963267948966;
}

CFeaPlate* CDiliangSlab::GetGovPlate(const StripModels& in, const CCombKindLists& combs, int face) {
  return FindGoverningPlateOf(in, combs, arrPlate, bFsb, GetAngle(in.model), face);
}

void CDiliangSlab::GetPlateMinM(const StripModels& in, double& m, int& comb, const int* combs, int n, int plate) const {
  DlSlabPlateExtreme(in, *this, -1, m, comb, combs, n, plate);
}

void CDiliangSlab::GetPlateMaxM(const StripModels& in, double& m, int& comb, const int* combs, int n, int plate) const {
  DlSlabPlateExtreme(in, *this, 1, m, comb, combs, n, plate);
}

void CDiliangSlab::GetMaxMoment(const StripModels& in, double& m, int index, int kind) const {
  m = DlSlabExtreme(in, *this, 1, index, kind);
}
void CDiliangSlab::GetMinMoment(const StripModels& in, double& m, int index, int kind) const {
  m = DlSlabExtreme(in, *this, -1, index, kind);
}

namespace {

// Extreme of the per-combination plate extremes over a list; the later of equal values governs.
void DlSlabEnvelope(const StripModels& in, const CDiliangSlab& s, int sign, double& m, int& comb, const int* combs,
                    int n) {
  m = 0.0;
  comb = n > 0 ? combs[0] : -1;
  for (int k = 0; k < n; ++k) {
    const double v = DlSlabExtreme(in, s, sign, combs[k], 1);
    if (sign < 0 ? v <= m + kDlSlabTie : v >= m - kDlSlabTie) {
      m = v;
      comb = combs[k];
    }
  }
}

}  // namespace

void CDiliangSlab::GetMinMEnvelope(const StripModels& in, double& m, int& comb, const int* combs, int n) const {
  DlSlabEnvelope(in, *this, -1, m, comb, combs, n);
}

void CDiliangSlab::GetMaxMEnvelope(const StripModels& in, double& m, int& comb, const int* combs, int n) const {
  DlSlabEnvelope(in, *this, 1, m, comb, combs, n);
}

int CDiliangSlab::HasRfGrade(const StripModels& in) const { return HasRfGradeOf(in, arrPlate, bFsb, 0); }
int CDiliangSlab::HasRfGradeH4(const StripModels& in) const { return HasRfGradeOf(in, arrPlate, bFsb, 1); }

void CDiliangSlab::DesignSide1(const StripModels& in, const CCombKindLists& combs) {
  DlSlabDesignSide(in, combs, *this, 1, 0);
}
void CDiliangSlab::DesignSide2(const StripModels& in, const CCombKindLists& combs) {
  DlSlabDesignSide(in, combs, *this, 0, 0);
}
void CDiliangSlab::DesignSide1_ACI(const StripModels& in, const CCombKindLists& combs) {
  DlSlabDesignSide(in, combs, *this, 1, 1);
}
void CDiliangSlab::DesignSide2_ACI(const StripModels& in, const CCombKindLists& combs) {
  DlSlabDesignSide(in, combs, *this, 0, 1);
}
