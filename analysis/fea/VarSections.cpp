/*
 * Collects the distinct cross sections of haunched foundation beams and gives every beam element
 * the number of the one it uses. For each beam with a haunch profile, the profile is cut at the
 * two ends of each of its elements. A piece that varies becomes a record, unless an equal one is
 * already in the list. The list owns its records, and the beam-to-section table refers to them by
 * position plus one, so the two must be kept and rebuilt together.
 */
#include "fea/VarSections.h"

#include <algorithm>
#include <cmath>

#include "fea/CFeaBeam.h"
#include "fea/CFsbModel.h"
#include "members/diliang/CDiliang.h"
#include "model/CBaseModel.h"

namespace {
// Compares only the first n stations, so leftovers behind them do not make two records differ.
bool SameSection(const CVarSection& a, const CVarSection& b) {
  auto eq = [](double x, double y) { return std::fabs(x - y) <= 1e-6; };
  if (a.n != b.n || !eq(a.dRefWidth, b.dRefWidth) || !eq(a.dRefHeight, b.dRefHeight)) return false;
  for (int i = 0; i < a.n; ++i)
    if (!eq(a.X[i], b.X[i]) || !eq(a.b[i], b.b[i]) || !eq(a.h[i], b.h[i])) return false;
  return true;
}
}  // namespace

void BuildDiliangVarSections(CVarSectionArray& sections, std::vector<int>& sectionOfBeam, int n, bool fsb) {
  for (CVarSection* s : sections) delete s;
  sections.clear();
  if (n < 0) n = 0;
  if (sectionOfBeam.size() < static_cast<size_t>(n)) sectionOfBeam.resize(static_cast<size_t>(n));
  // 0 means no varying section. Only the first n entries are reset; a longer vector keeps its
  // tail.
  std::fill(sectionOfBeam.begin(), sectionOfBeam.begin() + n, 0);
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  const CFeaBeamArray* elements = fsb ? (g_pFsbModel != nullptr ? &g_pFsbModel->m_aFeaBeam : nullptr) : &m->m_aFeaBeam;
  if (elements == nullptr) return;
  for (const CDiliang* beam : m->m_aDiliang) {
    CHaunchProfile profile;
    if (beam == nullptr || !beam->GetHaunchProfile(profile)) continue;
    const CDiliangDef* def = m->m_aDiliangDef[beam->m_nDef];
    const gePoint2d a = beam->m_line.Point1(), b = beam->m_line.Point2();
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    const double c = (b.x - a.x) / len, s = (b.y - a.y) / len;
    // Position as a fraction of the beam: from x = 1000 to 5000, g is 1000 and h is 4000, so a
    // point at 3000 gives 0.5.
    const double g = c * a.x + s * a.y, h = c * b.x + s * b.y - g;
    auto along = [&](const gePoint2d& p) { return (c * p.x + s * p.y - g) / h; };
    const CIntArray& ids = fsb ? beam->m_aFsbFeaBeam : beam->m_aFeaBeam;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
      const CFeaBeam* e = elements->GetAt(ids[i]);
      if (e == nullptr) continue;
      const CHaunchProfile cut = CutHaunchProfile(profile, along(e->m_line.Point1()), along(e->m_line.Point2()));
      if (!cut.varies) continue;
      auto* rec = new CVarSection();
      rec->n = cut.n;
      std::copy(cut.t, cut.t + 4, rec->X);
      std::copy(cut.b, cut.b + 4, rec->b);
      std::copy(cut.h, cut.h + 4, rec->h);
      rec->dRefWidth = std::max(def->m_nB, def->m_nBf);
      rec->dRefHeight = def->m_nH;
      int number = 0;
      for (size_t k = 0; k < sections.size() && number == 0; ++k)
        if (SameSection(*sections[k], *rec)) number = static_cast<int>(k) + 1;
      if (number == 0) {
        sections.push_back(rec);
        number = static_cast<int>(sections.size());
      } else {
        delete rec;
      }
      // Ids outside 0..n-1 still add their section to the list but get no entry in the table.
      if (ids[i] >= 0 && ids[i] < n) sectionOfBeam[static_cast<size_t>(ids[i])] = number;
    }
  }
}
