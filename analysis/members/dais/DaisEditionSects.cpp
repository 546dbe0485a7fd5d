// Bending sections and corner-pile punching sections of pile caps per code edition (JGJ 94-2008 5.9.8,
// EN 1992-1-1 6.4, ACI 318M-14 22.6), in cap axes (mm); the top-step rectangle of a definition.
#include <cfloat>
#include <cmath>

#include "model/CCalPara.h"
#include "model/RunContext.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisDesign.h"
#include "model/CBaseModel.h"

namespace {

// Bar centroid above the cap base: cover + 10 mm.
double DaisEdSectCentroid(const CBaseModel& model) {
  const CCalPara* p = model.m_pCalPara;
  return (p != nullptr ? p->nBHC[CCalPara::kDAIS] : 50) + 10.0;
}

int DaisEdSectEdition(const CBaseModel& model) { return model.m_nCodeType; }

// Span from the pile's inner corner at v to the face lo (low side) or hi (high side) of the loaded area;
// the Chinese codes limit it to h0, EC2 and ACI take the plain distance.
double DaisEdSpanLow(double v, double lo, double h0, bool limit) {
  if (!limit) return v < lo + 1e-6 ? lo - v : 0.0;
  return v >= lo + 1e-6 ? 0.0 : v + h0 <= lo - 1e-6 ? h0 : lo - v;
}

double DaisEdSpanHigh(double v, double hi, double h0, bool limit) {
  if (!limit) return v > hi - 1e-6 ? v - hi : 0.0;
  return v <= hi - 1e-6 ? 0.0 : v - h0 >= hi + 1e-6 ? h0 : v - hi;
}

// Every right-angled corner of the first step with its nearest pile; edition 0 the Chinese codes (spans
// limited to h0, no width), 1 EC2, 2 ACI.
void DaisEdCornerPiles(const CBaseModel& model, const CDais& cap, std::span<const DaisPileRec> piles,
                       DaisCornerPile* sects, int& n, int capacity, int edition) {
  const CDaisDef* def = cap.m_pDef;
  if (def == nullptr || std::ssize(piles) == 0) return;
  const gePolygon2d& poly = def->m_aStep[0];
  const int nv = poly.NumVerts();
  const double cover = DaisEdSectCentroid(model);
  double r[8];
  cap.GetLoadedAreaRect(model, r);
  const bool two = def->nstep >= 2 && def->m_aStep[1].NumVerts() >= 3;
  // The definition's polygons in the frame of the piles and the columns.
  const gePoint2d o = cap.GetDefOriginLocal(model);
  geRect2d b2 = two ? def->m_aStep[1].RectBound() : geRect2d();
  if (two) b2.left += o.x, b2.right += o.x, b2.bottom += o.y, b2.top += o.y;
  const bool limit = edition == 0;
  for (int i = 0; i < nv && n < capacity; ++i) {
    const geVector2d e1 = poly.EdgeAt(i).AsVector(), e2 = poly.EdgeAt((i + 1) % nv).AsVector();
    if (std::fabs(e1.x * e2.x + e1.y * e2.y) >= 100) continue;
    const gePoint2d K(poly[(i + 1) % nv].x + o.x, poly[(i + 1) % nv].y + o.y);
    gePoint2d Q;
    int q = 0;
    const DaisPileRec& p = piles[FindDaisCornerPile(piles, K, false, Q, q)];
    const double w = p.width;
    double xmin = r[4], xmax = r[0], ymin = r[5], ymax = r[1];
    double h0 = def->m_nHeight1 + (two ? def->m_nHeight2 : 0) - cover;
    if (two && (Q.x < b2.left - 0.001 || Q.x > b2.right + 0.001 || Q.y < b2.bottom - 0.001 || Q.y > b2.top + 0.001)) {
      xmin = b2.left;
      xmax = b2.right;
      ymin = b2.bottom;
      ymax = b2.top;
      h0 = def->m_nHeight1 - cover;
    }
    DaisCornerPile s;
    s.pile = p.pile;
    s.h0 = h0;
    if (edition != 0) s.width = w;
    s.c1 = (q == 0 || q == 3) ? Q.x - K.x : K.x - Q.x;
    s.c2 = (q == 0 || q == 1) ? Q.y - K.y : K.y - Q.y;
    s.a1x = (q == 0 || q == 3) ? DaisEdSpanLow(Q.x, xmin, h0, limit) : DaisEdSpanHigh(Q.x, xmax, h0, limit);
    s.a1y = (q == 0 || q == 1) ? DaisEdSpanLow(Q.y, ymin, h0, limit) : DaisEdSpanHigh(Q.y, ymax, h0, limit);
    if (s.c1 >= 1e-10 && s.c2 >= 1e-10 && s.a1x >= 1e-10 && s.a1y >= 1e-10) sects[n++] = s;
  }
}

}  // namespace

int FindDaisCornerPile(std::span<const DaisPileRec> piles, const gePoint2d& K, bool midpoints, gePoint2d& Q, int& q) {
  int best = 0;
  double bestD = DBL_MAX;
  for (int k = 0; k < std::ssize(piles); ++k) {
    const double d = (piles[k].lx - K.x) * (piles[k].lx - K.x) + (piles[k].ly - K.y) * (piles[k].ly - K.y);
    if (d < bestD) {
      bestD = d;
      best = k;
    }
  }
  const DaisPileRec& p = piles[best];
  const double h = p.width / 2;
  const gePoint2d corners[4] = {{p.lx + h, p.ly + h}, {p.lx - h, p.ly + h}, {p.lx - h, p.ly - h}, {p.lx + h, p.ly - h}};
  const gePoint2d mids[4] = {{p.lx, p.ly + h}, {p.lx - h, p.ly}, {p.lx, p.ly - h}, {p.lx + h, p.ly}};
  const gePoint2d* test = midpoints ? mids : corners;
  q = 0;
  for (int k = 1; k < 4; ++k)
    if (test[k].DistanceTo(K) > test[q].DistanceTo(K)) q = k;
  Q = test[q];
  return best;
}

void CDais::MakeBendSects_EU(const RunContext& run, DaisBendSect* sects, int& n, int capacity) const {
  if (DaisEdSectEdition(run.model) == 1) MakeBendSects(run, sects, n, capacity);
}

void CDais::MakeBendSects_US(const RunContext& run, DaisBendSect* sects, int& n, int capacity) const {
  if (DaisEdSectEdition(run.model) == 2) MakeBendSects(run, sects, n, capacity);
}

void CDais::MakeCornerPileSects(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisCornerPile* sects,
                                int& n, int capacity) const {
  DaisEdCornerPiles(model, *this, piles, sects, n, capacity, 0);
}

void CDais::MakeCornerPileSects_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisCornerPile* sects,
                                   int& n, int capacity) const {
  DaisEdCornerPiles(model, *this, piles, sects, n, capacity, 1);
}

void CDais::MakeCornerPileSects_US(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisCornerPile* sects,
                                   int& n, int capacity) const {
  DaisEdCornerPiles(model, *this, piles, sects, n, capacity, 2);
}

int CDaisDef::GetTopRectCorners(double r[8]) const {
  if (IsRect() == 0) return 0;
  gePolygon2d top = m_aStep[nstep == 1 ? 0 : 1];
  if (nstep != 1) top.Purge(xTol::kTolApprox);
  if (top.NumVerts() == 0) return 0;
  const geRect2d b = top.RectBound();
  const double v[8] = {b.right, b.bottom, b.left, b.bottom, b.left, b.top, b.right, b.top};
  for (int i = 0; i < 8; ++i) r[i] = v[i];
  return 1;
}
