// Surface loads of the FEA plates per load case and per combination, and the helpers the region load sums
// share with them.
#include "fea/PlateLoadSums.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/PlateLoadSumsInternal.h"
#include "geometry/gePolygon2d.h"
#include "geometry/geRect2d.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "winapi/Threads.h"

namespace plateloads {

CLoad* CaseAt(const CBaseModel& m, int i) { return i >= 0 && i < m.m_aLoad.GetSize() ? m.m_aLoad[i] : nullptr; }

bool Inside(const gePolygon2d& poly, const geRect2d& box, const gePoint2d& p) {
  // The cheap box test comes first and spares most of the costlier polygon tests when the polygon
  // is small beside the model.
  return box.PtIn(p) && poly.PtIn(p) != 0;
}

// Plates whose centre lies inside the polygon, in the model's order; the plates are tried side by side.
std::vector<const CFeaPlate*> PlatesInPolygon(const CBaseModel& m, const gePolygon2d& poly) {
  const geRect2d box = poly.RectBound();
  const int n = static_cast<int>(m.m_aFeaPlate.GetSize());
  // Chars, not vector<bool>: that one packs several flags into a byte, and threads writing
  // neighbouring flags would race.
  std::vector<char> in(static_cast<std::size_t>(n), 0);
  RunParallel(n, 1024, [&](int i) {
    const CFeaPlate* p = m.m_aFeaPlate[i];
    in[static_cast<std::size_t>(i)] = p != nullptr && Inside(poly, box, p->m_pt) ? 1 : 0;
  });
  std::vector<const CFeaPlate*> list;
  // Collected in one serial pass, which keeps the model's order whichever thread finished first.
  for (int i = 0; i < n; ++i)
    if (in[static_cast<std::size_t>(i)] != 0) list.push_back(m.m_aFeaPlate[i]);
  return list;
}

// Sum of the plates' loads; scaled, the mean load per area times polyArea (mm²) when the plates cover
// more than 1 mm².
double SumPlates(const CBaseModel& model, const CFeaPlate* const* plates, int count, int bits, double polyArea,
                 int scale) {
  // Each plate's load side by side, summed in the plates' order.
  std::vector<double> load(static_cast<std::size_t>(std::max(count, 0)), 0.0);
  // Each index writes its own slot and the adding is done afterwards in order, so rounding does
  // not depend on how the threads were scheduled.
  RunParallel(count, 1024, [&](int i) {
    if (plates[i] != nullptr) load[static_cast<std::size_t>(i)] = plates[i]->AutoCalcuLoad(model, bits);
  });
  double sum = 0.0, area = 0.0;
  for (int i = 0; i < count; ++i) {
    if (plates[i] == nullptr) continue;
    sum += load[static_cast<std::size_t>(i)];
    area += plates[i]->m_dArea;
  }
  // Loads of 30 and 50 on plates covering 4e6 mm² give 80; for a polygon of 5e6 mm² that scales to
  // 100. With 1 mm² or less covered the plain sum stands, which avoids dividing by zero.
  if (scale != 0 && area > 1.0) sum = sum / area * polyArea;
  return sum;
}

bool IsWeightCase(int type) { return type == 101 || type == 109; }

}  // namespace plateloads

int PlateBitsOfCase(int type) {
  switch (type) {
    case 101: case 109: case 113: case 114: return 1;
    case 102: case 110: return 8;
    case 108: return 0x40;
    case 111: return 0x10;
    case 112: return 0x20;
    default: return 0;
  }
}

void CalcuPolyPlateLoad(const CBaseModel& model, const gePolygon2d& poly, int bits, double& value, int scale) {
  // Plates count whole or not at all, by their centre, so their area can differ from the
  // polygon's; scaling evens that out. With no plate inside, the value is 0.
  const std::vector<const CFeaPlate*> list = plateloads::PlatesInPolygon(model, poly);
  value = plateloads::SumPlates(model, list.data(), static_cast<int>(list.size()), bits, poly.Area(), scale);
}

void CalcuCasePlateLoad(const CBaseModel& model, const CFeaPlate* const* plates, int count, double polyArea,
                        int caseIndex, double& value) {
  // Set before the checks, so an unknown case or one without plate load gives 0 and not the
  // caller's old value.
  value = 0.0;
  const CLoad* lc = plateloads::CaseAt(model, caseIndex);
  if (lc == nullptr) return;
  int bits = 0;
  switch (lc->nType) {
    // 7 joins bits 1, 2 and 4. The weight cases thus also take in what the self-weight and soil
    // sums below pick out separately, where PlateBitsOfCase gives bit 1 alone.
    case 101: case 109: bits = 7; break;
    case 113: case 114: bits = 1; break;
    default: bits = PlateBitsOfCase(lc->nType); break;
  }
  if (bits != 0) value = plateloads::SumPlates(model, plates, count, bits, polyArea, 1);
}

// Adds to value, so the caller must set its start. An unknown combination leaves it unchanged.
void CalcuCombValue(const CBaseModel& model, const CFeaPlate* const* plates, int count, double polyArea, int comb,
                    double& value) {
  const CLoadComb* c = plateloads::At(model.m_aLoadComb, comb);
  if (c == nullptr) return;
  for (int i = 0; i < c->arrCoff.GetSize(); ++i) {
    // Coefficient i belongs to load case i of the model; a negligible one is skipped before the
    // pass over the plates is spent on it.
    if (std::fabs(c->arrCoff[i]) < plateloads::kZeroCoff) continue;
    double v = 0.0;
    CalcuCasePlateLoad(model, plates, count, polyArea, i, v);
    value += c->arrCoff[i] * v;
  }
}

namespace {
// Coefficient-weighted scaled plate load inside the polygon, with the bits that bitsOf gives each case type.
template <class F>
void PolyCombPlateLoad(const CBaseModel& model, const gePolygon2d& poly, int comb, double& value, F bitsOf) {
  const CLoadComb* c = plateloads::At(model.m_aLoadComb, comb);
  if (c == nullptr) return;
  for (int i = 0; i < c->arrCoff.GetSize(); ++i) {
    const CLoad* lc = plateloads::CaseAt(model, i);
    // The combination may list more coefficients than the model has cases; those without a case
    // are passed over.
    if (lc == nullptr || std::fabs(c->arrCoff[i]) < plateloads::kZeroCoff) continue;
    const int bits = bitsOf(lc->nType);
    if (bits == 0) continue;
    double v = 0.0;
    // Finds the plates in the polygon afresh for each contributing case, so the cost grows with
    // the number of such cases.
    CalcuPolyPlateLoad(model, poly, bits, v, 1);
    value += c->arrCoff[i] * v;
  }
}
}  // namespace

void CalcuPolySelfWeightComb(const CBaseModel& model, const gePolygon2d& poly, int comb, double& value) {
  // Bit 2 of the weight cases alone; the soil sum takes bit 4 of the same cases, so the two do not
  // overlap.
  PolyCombPlateLoad(model, poly, comb, value, [](int t) { return plateloads::IsWeightCase(t) ? 2 : 0; });
}

void CalcuPolySoilWeightComb(const CBaseModel& model, const gePolygon2d& poly, int comb, double& value) {
  PolyCombPlateLoad(model, poly, comb, value, [](int t) { return plateloads::IsWeightCase(t) ? 4 : 0; });
}

void CalcuPolyPlateLoadComb(const CBaseModel& model, const gePolygon2d& poly, int comb, double& value) {
  // Has its own choice of types: 114 counts for nothing here although PlateBitsOfCase gives it bit
  // 1, and water and civil defence have sums of their own.
  PolyCombPlateLoad(model, poly, comb, value, [](int t) {
    if (t == 101 || t == 109 || t == 113) return 1;
    return t == 102 || t == 110 ? 8 : 0;
  });
}

void CalcuPolyWaterLoadComb(const CBaseModel& model, const gePolygon2d& poly, int comb, double& value) {
  // The two water types keep separate bits, so each case brings in just its own load, with its own
  // coefficient.
  PolyCombPlateLoad(model, poly, comb, value, [](int t) { return t == 111 ? 0x10 : t == 112 ? 0x20 : 0; });
}

void CalcuPolyRenfangLoadComb(const CBaseModel& model, const gePolygon2d& poly, int comb, double& value) {
  PolyCombPlateLoad(model, poly, comb, value, [](int t) { return t == 108 ? 0x40 : 0; });
}
