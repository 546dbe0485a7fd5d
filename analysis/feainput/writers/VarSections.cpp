/*
 * Rebuilds a shared list of variable sections for the elements of straight foundation beams, and a
 * table that maps element ids to that list. Each beam's haunch stations are cut to the span of
 * each of its elements, turned into the element's own direction and packed into a record. Records
 * that match an earlier one are dropped, so elements with equal shapes share one number.
 */
#include "feainput/writers/VarSections.h"

#include <algorithm>
#include <cmath>

#include "fea/CFeaBeam.h"
#include "fea/CFsbModel.h"
#include "members/diliang/CDiliang.h"
#include "model/CBaseModel.h"

namespace {
// The counts are compared first, so the loop reads only stations that both records hold.
bool SameSection(const CVarSection& a, const CVarSection& b) {
  auto eq = [](double x, double y) { return std::fabs(x - y) <= 1e-6; };
  if (a.n != b.n || !eq(a.dRefWidth, b.dRefWidth) || !eq(a.dRefHeight, b.dRefHeight)) return false;
  for (int i = 0; i < a.n; ++i)
    if (!eq(a.X[i], b.X[i]) || !eq(a.b[i], b.b[i]) || !eq(a.h[i], b.h[i])) return false;
  return true;
}
}  // namespace

void BuildDiliangVarSections(const CBaseModel& model, const CFsbModel* slab, CVarSectionArray& sections,
                             std::vector<int>& sectionOfBeam, int n, bool fsb) {
  // The list owns its records: those of an earlier call are freed here, so pointers or numbers
  // kept from it no longer hold.
  for (CVarSection* s : sections) delete s;
  sections.clear();
  if (n < 0) n = 0;
  // The table only grows; entries from n on keep their old values.
  if (sectionOfBeam.size() < static_cast<size_t>(n)) sectionOfBeam.resize(static_cast<size_t>(n));
  std::fill(sectionOfBeam.begin(), sectionOfBeam.begin() + n, 0);
  const CBaseModel* m = &model;
  // With fsb set and no slab, the call ends with an empty list and zeros below n.
  const CFeaBeamArray* elements = fsb ? (slab != nullptr ? &slab->m_aFeaBeam : nullptr) : &m->m_aFeaBeam;
  if (elements == nullptr) return;
  for (const CDiliang* beam : m->m_aDiliang) {
    if (beam == nullptr || beam->m_bArc != 0 || beam->m_aRecord.GetSize() < 8) continue;
    if (beam->m_nDef < 0 || beam->m_nDef >= m->m_aDiliangDef.GetSize() || m->m_aDiliangDef[beam->m_nDef] == nullptr)
      continue;
    const CDiliangDef* def = m->m_aDiliangDef[beam->m_nDef];
    int stations = 0;
    double x[CDiliang::kMaxHaunchStations], w[CDiliang::kMaxHaunchStations], hh[CDiliang::kMaxHaunchStations];
    beam->GetHaunchStations(*m, stations, x, w, hh);
    const gePoint2d a = beam->m_line.Point1(), b = beam->m_line.Point2();
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len <= 0.0) continue;
    const double c = (b.x - a.x) / len, s = (b.y - a.y) / len;
    // g is the start point's projection on the beam's direction and h the beam's length, so
    // along() gives 0 at Point1 and 1 at Point2. For a beam from (2,0) to (10,0), g = 2 and h = 8,
    // and a point at x = 6 gives 0.5.
    const double g = c * a.x + s * a.y, h = c * b.x + s * b.y - g;
    auto along = [&](const gePoint2d& p) { return (c * p.x + s * p.y - g) / h; };
    const CIntArray& ids = fsb ? beam->m_aFsbFeaBeam : beam->m_aFeaBeam;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
      const CFeaBeam* e = elements->GetAt(ids[i]);
      if (e == nullptr) continue;
      double t1 = along(e->m_line.Point1()), t2 = along(e->m_line.Point2());
      const bool reversed = t1 > t2;
      if (reversed) std::swap(t1, t2);
      int count = 0;
      double rx[CDiliang::kMaxHaunchStations + 2], rw[CDiliang::kMaxHaunchStations + 2],
          rh[CDiliang::kMaxHaunchStations + 2];
      if (GetVarSectStations(t1, t2, stations, x, w, hh, count, rx, rw, rh) == 0) continue;
      // An element running against the beam takes the stations from its own start.
      if (reversed) {
        // Reversing the order and mirroring the positions belong together: 0, 0.25, 1 becomes 1,
        // 0.25, 0 and then 0, 0.75, 1, still ascending with each width and height at its station.
        std::reverse(rx, rx + count), std::reverse(rw, rw + count), std::reverse(rh, rh + count);
        for (int k = 0; k < count; ++k) rx[k] = 1.0 - rx[k];
      }
      // A record holds four stations: the first three and the last.
      if (count > 4) rx[3] = rx[count - 1], rw[3] = rw[count - 1], rh[3] = rh[count - 1], count = 4;
      auto* rec = new CVarSection();
      rec->n = count;
      std::copy(rx, rx + count, rec->X);
      std::copy(rw, rw + count, rec->b);
      std::copy(rh, rh + count, rec->h);
      rec->dRefWidth = std::max(def->m_nB, def->m_nBf);
      rec->dRefHeight = def->m_nH;
      int number = 0;
      // Numbers are index plus one, which leaves 0 free to mean both "no match yet" here and
      // "constant section" in the table.
      for (size_t k = 0; k < sections.size() && number == 0; ++k)
        if (SameSection(*sections[k], *rec)) number = static_cast<int>(k) + 1;
      if (number == 0) {
        sections.push_back(rec);
        number = static_cast<int>(sections.size());
      } else {
        delete rec;
      }
      if (ids[i] >= 0 && ids[i] < n) sectionOfBeam[static_cast<size_t>(ids[i])] = number;
    }
  }
}
