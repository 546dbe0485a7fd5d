// Section lines across the waterproof-slab mesh and the plate moments integrated along them.
// Section lines across the waterproof-slab mesh and the moments integrated along them.
#include "fea/CutLine.h"

#include <cmath>

#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CSpatialIndex.h"

// Integrates the plate moments along a section line by sampling them where the line crosses the
// mesh. Construction sets the flag bit first, because InitCrossPlates hands it to the spatial
// index, and then stores the crossing points, their plates, interpolation weights and distances in
// parallel arrays, followed by the direction factors. GetCombMoment only reads this state: it
// superposes the nodal case results with the factors of a combination, interpolates them to each
// point, integrates over the distance and turns the sums into the line's direction.
CCutLine::CCutLine(const CBaseModel& model, const CFsbModel* fsb, const geLine2d& line) : geLine2d(line) {
  m_nFlags |= 1;
  InitCrossPlates(model, fsb);
  CalcuCutDirFactors(*this, m_dCos, m_dSinCos);
}

// Can be repeated, since all four arrays are emptied first. Without a spatial index they stay
// empty, and GetCombMoment then gives 0 for both moments.
int CCutLine::InitCrossPlates(const CBaseModel& model, const CFsbModel* fsb) {
  m_aPoint.clear();
  m_aPlate.clear();
  m_aWeight.clear();
  m_aDist.clear();
  if (model.m_pSpatialIndex == nullptr) return 0;
  gePoint2dArray points;
  model.m_pSpatialIndex->IntersectLineWithPlates(m_nFlags & 1, *this, points, m_aPlate);
  for (int i = 0; i < points.GetCount(); ++i) m_aPoint.push_back(points[i]);
  m_aDist.assign(m_aPoint.size(), 0.0);
  // Distance from the first point, with 0.001 turning mm into m: 2500 mm becomes 2.5.
  // IntegrateTrapezoid uses the differences, so the points have to come in order along the line.
  for (std::size_t i = 1; i < m_aPoint.size(); ++i) m_aDist[i] = m_aPoint[i].DistanceTo(m_aPoint[0]) * 0.001;
  return CalcuShapeWeights(FeaModels{&model, fsb}, m_aPoint, m_aPlate, m_aWeight);
}

// Returns 0 on unequal lengths, leaving the weights as they were, or at the first null plate,
// leaving the remaining rows unfilled; GetCombMoment reads a missing weight as 0.
int CalcuShapeWeights(const FeaModels& models, const std::vector<gePoint2d>& points,
                      const std::vector<CFeaPlate*>& plates, std::vector<std::vector<double>>& weights) {
  if (points.size() != plates.size()) return 0;
  weights.resize(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const CFeaPlate* p = plates[i];
    if (p == nullptr) return 0;
    // Has to come before the weight functions: they receive only the point, so the plate's nodes
    // must already be loaded.
    p->LoadInterpNodes(models);
    const int n = static_cast<int>(p->m_aNode.GetSize());
    // A plate with neither 3 nor 4 nodes keeps zero weights and adds nothing to the moment.
    std::vector<double> w(n, 0.0);
    if (n == 4) GetQuadInterpWeights(points[i].x, points[i].y, w.data());
    if (n == 3) GetTriInterpWeights(points[i].x, points[i].y, w.data());
    weights[i] = std::move(w);
  }
  return 1;
}

void CalcuCutDirFactors(const geLine2d& line, double& cosFactor, double& sinCosFactor) {
  const double dx = std::fabs(line.Point2().x - line.Point1().x);
  const double dy = std::fabs(line.Point2().y - line.Point1().y);
  // The floor keeps the division defined; a line of zero length gets 0 for both factors. For dx =
  // 3000 and dy = 4000 they are -0.28, the cosine of twice the angle, and 0.48.
  const double l2 = std::fmax(dx * dx + dy * dy, 1e-4);
  cosFactor = (dx * dx - dy * dy) / l2;
  sinCosFactor = dx * dy / l2;
}

double IntegrateTrapezoid(const std::vector<double>& s, const std::vector<double>& v) {
  double sum = 0.0;
  // Stops at the shorter list, and fewer than two points give 0. Distances 0, 1, 3 with values 2,
  // 4, 4 give (6·1 + 8·2) / 2 = 11.
  for (std::size_t i = 0; i + 1 < s.size() && i + 1 < v.size(); ++i) sum += (v[i] + v[i + 1]) * (s[i + 1] - s[i]);
  return sum / 2.0;
}

namespace {

constexpr int kMx = 4, kMy = 5, kMxy = 6;  // node result values

}  // namespace

// Gives the position in CFsbModel::kCaseTypes. Several types share a case, for example 109 uses
// the results of 101; -1 makes the caller skip the term.
int CutLineFsbCase(int type) {
  switch (type) {
    case 101: case 109: case 113: case 114: return 0;
    case 102: case 110: return 1;
    case 111: return 2;
    case 112: return 3;
    case 108: return 4;
    default: return -1;
  }
}

void CCutLine::GetCombMoment(const CBaseModel& model, const CFsbModel* fsb, int comb, double& first,
                             double& second) const {
  first = second = 0.0;
  // The combination comes from the main model, not from fsb; its load types are what link it to
  // the slab's case results.
  const CLoadComb* c = model.m_aLoadComb.GetAt(comb);
  if (c == nullptr) return;
  const CCalPara* para = model.m_pCalPara;
  const int waterLoad = para != nullptr ? para->nWaterLoad : 0;
  // Unless nWaterLoad is 1, only combinations with an uplift term give a moment; the others keep
  // 0.
  if (waterLoad != 1 && !c->IsHasFloatKf()) return;

  struct Term {
    int position;
    double coff;
  };
  std::vector<Term> terms;
  // Takes at most nine terms; skipped ones, with a negligible factor or no matching case, do not
  // count towards them.
  for (INT_PTR i = 0; i < c->arrCoff.GetSize() && i < c->arrLoadType.GetSize() && terms.size() < 9; ++i) {
    const double coff = c->arrCoff[i];
    const int pos = CutLineFsbCase(c->arrLoadType[i]);
    if (std::fabs(coff) < 1e-6 || pos < 0) continue;
    terms.push_back({pos, coff});
  }
  const std::size_t n = m_aPoint.size();
  std::vector<double> a(n, 0.0), b(n, 0.0), cc(n, 0.0);
  for (std::size_t j = 0; j < n; ++j) {
    const CFeaPlate* plate = m_aPlate[j];
    if (plate == nullptr) continue;
    for (INT_PTR k = 0; k < plate->m_aNode.GetSize(); ++k) {
      const CFeaPoint* node = plate->GetNode(FeaModels{&model, fsb}, static_cast<int>(k));
      if (node == nullptr) continue;
      const double w = (k < static_cast<INT_PTR>(m_aWeight[j].size()) ? m_aWeight[j][k] : 0.0) * node->m_dWeight;
      for (const Term& t : terms) {
        const CFeaPointResult* r =
            t.position < node->m_aCaseResult.GetSize() ? node->m_aCaseResult[t.position] : nullptr;
        // One missing case result voids the whole answer, so the caller gets 0 and 0 rather than a
        // partial sum.
        if (r == nullptr) {
          first = second = 0.0;
          return;
        }
        // Linear superposition: nodal values of 10 for dead and 5 for live load with factors 1.2
        // and 1.4 add 19 times w.
        a[j] += w * t.coff * r->dValue[kMx];
        b[j] += w * t.coff * r->dValue[kMy];
        cc[j] += w * t.coff * r->dValue[kMxy];
      }
    }
  }
  double ix = 0.0, iy = 0.0, ixy = 0.0;
  if (n >= 2) {
    ix = IntegrateTrapezoid(m_aDist, a);
    iy = IntegrateTrapezoid(m_aDist, b);
    ixy = IntegrateTrapezoid(m_aDist, cc);
  }
  // A line along x has m_dCos = 1 and m_dSinCos = 0, so first is ix and second is iy; along y they
  // swap. Their sum remains ix + iy for every direction.
  first = (ix - iy) / 2.0 * m_dCos + (ix + iy) / 2.0 - ixy * m_dSinCos;
  second = (iy - ix) / 2.0 * m_dCos + (ix + iy) / 2.0 + ixy * m_dSinCos;
}
