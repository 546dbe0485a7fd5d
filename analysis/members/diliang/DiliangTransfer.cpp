// Finite-element beam results carried onto the nine sections of foundation beams.
#include <algorithm>
#include <cmath>
#include <vector>

#include "fea/CFeaBeam.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "members/diliang/CDiliang.h"
#include "members/diliang/DiliangTransfer.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

namespace {

// Linear interpolation between two neighbouring stations of an element. Row 0 of dValue holds the
// pressure, row 1 the moment and row 2 the shear.
double Interpolate(const CFeaBeamResult& r, int group, const FeaStation& s) {
  return s.w1 * r.dValue[group][s.s1] + s.w0 * r.dValue[group][s.s0];
}

// Moment, shear and base pressure of one section from the element's record. The element's shear follows
// its own direction: an element running against the beam's axis brings it with the opposite sign.
void SetSection(CDiliangResult& to, int j, const CFeaBeamResult& from, const FeaStation& s, bool pressure) {
  // Moment and pressure don't depend on the element's direction, so only the shear below looks at
  // the reversed flag.
  to.m_dM[j] = Interpolate(from, 1, s);
  to.m_dV[j] = s.reversed ? -Interpolate(from, 2, s) : Interpolate(from, 2, s);
  if (pressure) to.m_dP[j] = Interpolate(from, 0, s);
}

// Copies section j for the results in the list. With strict set, the beam's list alone fixes the
// count; otherwise copying ends with the shorter of the two lists.
void CopyList(CDiliangResultArray& beam, const CFeaBeamResultArray& element, int j, const FeaStation& s, bool strict) {
  INT_PTR n = beam.GetSize();
  if (!strict) n = std::min(n, element.GetSize());
  for (INT_PTR k = 0; k < n; ++k) {
    CDiliangResult* to = beam[k];
    const CFeaBeamResult* from = element.GetAt(k);
    if (to != nullptr && from != nullptr) SetSection(*to, j, *from, s, true);
  }
}

}  // namespace

// Position along the beam's axis as a parameter. Callers compare it with j·0.125, so the beam
// spans 0 to 1.
double CDiliang::AxisParamOf(const gePoint2d& p) const {
  if (m_bArc != 0) return m_arc.ParamOf(p);
  double dist = 0.0, t = 0.0;
  // Only the foot of the perpendicular matters; the distance is discarded, so a point beside the
  // axis counts as lying on it.
  m_line.GetPerpFoot(p, dist, t);
  return t;
}

// Entry k of both outputs belongs to position k in the beam's own element list, not to element
// number k. Callers have to translate it back through the same list.
void CDiliang::GetFeaBeamSpans(const CFeaBeamArray* elements, std::vector<double>& starts, std::vector<double>& ends,
                               int fsb) const {
  // The flag and the element array must belong together: the numbers in m_aFsbFeaBeam refer to the
  // fsb model's elements, those in m_aFeaBeam to the main model's.
  const CIntArray& ids = fsb != 0 ? m_aFsbFeaBeam : m_aFeaBeam;
  starts.assign(static_cast<size_t>(ids.GetSize()), 0.0);
  ends.assign(static_cast<size_t>(ids.GetSize()), 0.0);
  if (elements == nullptr) return;
  for (INT_PTR k = 0; k < ids.GetSize(); ++k) {
    const CFeaBeam* e = elements->GetAt(ids[k]);
    if (e == nullptr) {
      // Entries after a null element would cover parameter 0: they take no part in the search.
      starts.resize(static_cast<size_t>(k));
      ends.resize(static_cast<size_t>(k));
      return;
    }
    // Start and end are not sorted. An element running against the beam has start above end, which
    // is how FindFeaStation recognises it.
    starts[static_cast<size_t>(k)] = AxisParamOf(e->m_line.Point1());
    ends[static_cast<size_t>(k)] = AxisParamOf(e->m_line.Point2());
  }
}

int CDiliang::GetFeaStationParams(const CBaseModel& model, const CFeaBeam& element,
                                  std::vector<double>& params) const {
  // An element of another beam returns 0 and leaves params untouched, so the caller must check the
  // result before using them.
  if (element.m_nDiliang == -1 || model.m_aDiliang.GetAt(element.m_nDiliang) != this) return 0;
  params.assign(9, 0.0);
  params[0] = AxisParamOf(element.m_line.Point1());
  params[8] = AxisParamOf(element.m_line.Point2());
  // Nine equally spaced stations: an element from 0.25 to 0.5 has station 4 at 0.375. A reversed
  // element gets falling parameters.
  for (int s = 1; s < 8; ++s) params[static_cast<size_t>(s)] = params[0] + s * (params[8] - params[0]) / 8.0;
  return 1;
}

FeaStation FindFeaStation(const std::vector<double>& starts, const std::vector<double>& ends, double t) {
  FeaStation r;
  for (size_t k = 0; k < starts.size() && k < ends.size(); ++k) {
    const double a = starts[k], b = ends[k];
    double m = b - a;
    // A nearly zero span is given a small positive length, which prevents a division by 0 and
    // makes it count as running forward.
    if (std::fabs(m) < 0.0011) m = 0.0011;
    double x;
    if (m > 0.001) {
      // The margin of 0.001 catches section positions that miss an element's end through rounding.
      if (!(a - 0.001 < t && t < b + 0.001)) continue;
      // For a span of 0.25 to 0.75, t = 0.4 gives x = 2.4: stations 2 and 3 with weights 0.6 and
      // 0.4.
      x = (t - a) * 8.0 / std::fabs(m);
    } else {
      if (!(a + 0.001 > t && t > b - 0.001)) continue;
      // Stations count from the element's own start, so for 0.75 to 0.25 the same t = 0.4 gives x
      // = 5.6, between stations 5 and 6.
      x = (a - t) * 8.0 / std::fabs(m);
    }
    r.element = static_cast<int>(k);
    r.s0 = static_cast<int>(x);
    r.s1 = r.s0 + 1;
    r.w1 = x - r.s0;
    r.w0 = 1.0 - r.w1;
    r.reversed = m <= 0.001;
  }
  if (r.element < 0) return r;
  // The margin lets x fall slightly outside 0 to 8. At x = 8 the upper station would be 9;
  // clamping makes both stations 8, and the weights still sum to 1.
  r.w0 = std::clamp(r.w0, 0.0, 1.0);
  r.w1 = std::clamp(r.w1, 0.0, 1.0);
  r.s0 = std::clamp(r.s0, 0, 8);
  r.s1 = std::clamp(r.s1, 0, 8);
  return r;
}

// Turns the list position found into an element number of the fsb model, or -1 when no element
// covers t. On unequal list lengths the outputs are not written, so callers preset them.
void CDiliang::LocateFsbStation(const std::vector<double>& starts, const std::vector<double>& ends, double t,
                                int& element, int& s0, int& s1, double& w0, double& w1) const {
  if (starts.size() != ends.size()) return;
  const FeaStation s = FindFeaStation(starts, ends, t);
  element = s.element >= 0 ? m_aFsbFeaBeam.GetAt(s.element) : -1;
  s0 = s.element >= 0 ? s.s0 : -1;
  s1 = s.element >= 0 ? s.s1 : -1;
  w0 = s.w0;
  w1 = s.w1;
}

void TransferDiliangFeaResults(CBaseModel& model) {
  CBaseModel* m = &model;
  std::vector<double> starts, ends;
  for (CDiliang* d : m->m_aDiliang) {
    if (d == nullptr) continue;
    d->GetFeaBeamSpans(&m->m_aFeaBeam, starts, ends, 0);
    for (int j = 0; j < 9; ++j) {
      // The nine sections lie at eighths of the beam, from 0 to 1. A section that no element
      // covers keeps its former values.
      const FeaStation s = FindFeaStation(starts, ends, j * 0.125);
      if (s.element < 0) continue;
      // s.element is a position in the beam's list and has to be mapped to an element number
      // first.
      const CFeaBeam* e = m->m_aFeaBeam.GetAt(d->m_aFeaBeam.GetAt(s.element));
      if (e == nullptr) continue;
      CopyList(d->m_aCaseResult, e->m_aCaseResult, j, s, true);
      CopyList(d->m_aHjdResult, e->m_aHjdResult, j, s, false);
      CopyList(d->m_aSrcResult, e->m_aSrcResult, j, s, true);
    }
  }
}

// Samples the fsb model's elements at the nine stations of each main-model element, using the
// beam's axis as the common coordinate, so the two meshes need not match.
void TransferFsbResultsToFeaBeams(CBaseModel& model, const CFsbModel* fsb) {
  CBaseModel* m = &model;
  if (fsb == nullptr) return;
  std::vector<double> starts, ends, params;
  for (CFeaBeam* e : m->m_aFeaBeam) {
    if (e == nullptr || e->m_nDiliang == -1) continue;
    const CDiliang* d = m->m_aDiliang.GetAt(e->m_nDiliang);
    if (d == nullptr) continue;
    // The spans come from the fsb elements, while the parameters below come from the main model's
    // element.
    d->GetFeaBeamSpans(&fsb->m_aFeaBeam, starts, ends, 1);
    if (d->GetFeaStationParams(model, *e, params) == 0) continue;
    for (int s = 0; s < 9; ++s) {
      int element = -1, s0 = -1, s1 = -1;
      double w0 = 0.0, w1 = 0.0;
      d->LocateFsbStation(starts, ends, params[static_cast<size_t>(s)], element, s0, s1, w0, w1);
      if (element < 0 || s0 < 0 || s1 < 0) continue;
      const CFeaBeam* f = fsb->m_aFeaBeam.GetAt(element);
      for (INT_PTR k = 0; k < e->m_aFsbResult.GetSize(); ++k) {
        CFeaBeamResult* to = e->m_aFsbResult[k];
        const CFeaBeamResult* from = f->m_aCaseResult.GetAt(k);
        if (to == nullptr || from == nullptr) continue;
        // Only moment and shear are carried over; row 0 of the target is not written.
        to->dValue[1][s] = w0 * from->dValue[1][s0] + w1 * from->dValue[1][s1];
        to->dValue[2][s] = w0 * from->dValue[2][s0] + w1 * from->dValue[2][s1];
      }
    }
  }
}

void TransferDiliangFsbResults(CBaseModel& model, const CFsbModel* fsb) {
  CBaseModel* m = &model;
  if (fsb == nullptr) return;
  // Fills the elements' own fsb results; the loop below reads the fsb model directly and does not
  // depend on them.
  TransferFsbResultsToFeaBeams(model, fsb);
  std::vector<double> starts, ends;
  for (CDiliang* d : m->m_aDiliang) {
    if (d == nullptr) continue;
    d->GetFeaBeamSpans(&fsb->m_aFeaBeam, starts, ends, 1);
    for (int j = 0; j < 9; ++j) {
      const FeaStation s = FindFeaStation(starts, ends, j * 0.125);
      if (s.element < 0) continue;
      const CFeaBeam* f = fsb->m_aFeaBeam.GetAt(d->m_aFsbFeaBeam.GetAt(s.element));
      if (f == nullptr) continue;
      for (INT_PTR k = 0; k < d->m_aFsbResult.GetSize(); ++k) {
        CDiliangResult* to = d->m_aFsbResult[k];
        const CFeaBeamResult* from = f->m_aCaseResult.GetAt(k);
        // The pressure flag is false, so m_dP of the beam's fsb result is left as it is.
        if (to != nullptr && from != nullptr) SetSection(*to, j, *from, s, false);
      }
    }
  }
}

void TransferDiliangQuasiResults(CBaseModel& model, int quasiComb) {
  CBaseModel* m = &model;
  const int q = quasiComb;
  if (q < 0 || q >= m->m_aLoadComb.GetSize()) return;
  // Only the one source result behind the combination is refreshed; a negative index means there
  // is nothing to copy.
  const int src = m->GetCombSource(q, 1);
  if (src < 0) return;
  std::vector<double> starts, ends;
  for (CDiliang* d : m->m_aDiliang) {
    // Beams whose source list is too short are skipped, which keeps the access by src below within
    // range.
    if (d == nullptr || src >= d->m_aSrcResult.GetSize()) continue;
    d->GetFeaBeamSpans(&m->m_aFeaBeam, starts, ends, 0);
    for (int j = 0; j < 9; ++j) {
      const FeaStation s = FindFeaStation(starts, ends, j * 0.125);
      if (s.element < 0) continue;
      const CFeaBeam* e = m->m_aFeaBeam.GetAt(d->m_aFeaBeam.GetAt(s.element));
      CDiliangResult* to = d->m_aSrcResult[src];
      const CFeaBeamResult* from = e != nullptr ? e->m_aSrcResult.GetAt(src) : nullptr;
      if (to != nullptr && from != nullptr) SetSection(*to, j, *from, s, true);
    }
  }
}
