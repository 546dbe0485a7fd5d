/*
 * Builds and frees foundation beams, and answers geometric questions about their sections,
 * haunches, beam lines, finite elements and adjoining raft. Haunch text is parsed into flat
 * records of eight numbers, which later become section stations along the axis; a separate
 * function cuts any part out of such stations. Beam lines refer to their beams by index into the
 * model, so each query resolves these indexes again, and methods differ in whether a bad index is
 * skipped, ends the call or raises. Element lists hold the model's own pointers, so turning an
 * element changes it for the whole model.
 */
#include "members/diliang/CDiliang.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <utility>
#include <vector>

#include "classlib/CException.h"
#include "common/ComFunc.h"
#include "dao/DbRows.h"
#include "fea/CFeaBeam.h"
#include "model/ElementChain.h"
#include "model/CDijiCap.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CSlabSect.h"
#include "model/ModelParams.h"
#include "model/CZivRoom.h"
#include "model/CZivLine.h"
#include "model/CSpatialIndex.h"
#include "model/CBaseMap.h"
#include "fea/CFeaPlate.h"

CDiliangResult::~CDiliangResult() = default;

// The bearing record and all nine sections exist from construction on, so each beam starts with
// its own set, which the destructor frees.
CDiliang::CDiliang() : m_pDijiCap(new CDijiCap()) {
  for (CDiliangSect*& s : m_pSect) s = new CDiliangSect();
}

CDiliang::~CDiliang() {
  m_aCaseResult.DeepRemoveAll();
  m_aHjdResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  m_aSrcResult.DeepRemoveAll();
  m_aCombResult.DeepRemoveAll();
  delete m_pDijiCap;
  for (CDiliangSect* s : m_pSect) delete s;
}

CDiliangDef::~CDiliangDef() = default;
CDiliangGroup::~CDiliangGroup() = default;

double CDiliang::GetSoilG(const CBaseModel& model) const { return model.SoilCoverWeight(m_nSoilGDef, m_dSoilG); }
CDiliangMacro::~CDiliangMacro() = default;
CDiliangSlab::CDiliangSlab() : pSect(new CSlabSect()) {}
CDiliangSlab::~CDiliangSlab() { delete pSect; }

void CDiliangDef::SetSectPara(int b, int h, int bb, int h1, int h2, int ec) {
  m_nB = b;
  m_nH = h;
  m_nBf = bb;
  m_nHf1 = h1;
  m_nHf2 = h2;
  m_nEc = ec;
  // Web plus the two flange overhangs of mean thickness (h1 + h2) / 2.
  m_dArea = static_cast<double>(b) * h + std::max(0, bb - b) * (h1 + h2) / 2.0;
}

double CDiliangDef::GetFlangeThick(double x) const {
  const double half = (m_nBf - m_nB) * 0.5, e = std::fabs(static_cast<double>(m_nEc));
  // The side the eccentricity points to has the longer overhang. With m_nBf 1000, m_nB 400 and
  // m_nEc 50, L is 350 for positive x and 250 otherwise.
  const double L = (m_nEc > 0 && x > 0.0) || (m_nEc <= 0 && x <= 0.0) ? half + e : half - e;
  if (L <= 0.0) return m_nHf2;
  return m_nHf2 + (m_nHf1 - m_nHf2) * std::max(0.0, L - std::fabs(x)) / L;
}

// A 400 x 800 web with a 1000 wide flange of 200 and 300 has area 320000 + 600 x 250 = 470000, so
// the mean height is 470. The 1 in the maximum keeps an unset section from dividing by zero.
double CDiliangDef::GetMeanHeight() const {
  const double width = std::max({m_nB, m_nBf, 1});
  return m_dArea / width;
}

void CDiliang::SetStrY(const CString& text) {
  m_aRecord.RemoveAll();
  CStringArray items;
  ReadTxt::GetAllSubString(text, L',', items);
  // Each value as a decimal integer (its leading part).
  for (INT_PTR i = 0; i < items.GetSize(); ++i)
    m_aRecord.Add(static_cast<double>(std::wcstol(items[i].GetString(), nullptr, 10)));
  // Haunch records hold eight values each; an incomplete tail is dropped and reported.
  const INT_PTR tail = m_aRecord.GetSize() % 8;
  if (tail == 0) return;
  // For example, 19 values leave a tail of 3 and keep 16, so readers can step through whole
  // records without checking.
  m_aRecord.SetSize(m_aRecord.GetSize() - tail);
  CString line;
  line.Format(L"地基梁%d 加腋数据不完整，末尾%d个数值已忽略", m_nIndex + 1, static_cast<int>(tail));
  dbrows::Message(line);  // a report of the read
}

const CDiliangDef& CDiliang::GetCalcDef(const CBaseModel& model) const {
  if (m_pSectDef != nullptr && CalParaOf(model).IsBeamRaftBeamFea() != 0) return *m_pSectDef;
  return GetDef(model);
}

void CDiliang::GetHaunchStations(const CBaseModel& model, int& n, double x[kMaxHaunchStations],
                                 double w[kMaxHaunchStations], double h[kMaxHaunchStations]) const {
  const CDiliangDef& def = GetCalcDef(model);
  const double b = def.m_nB, d = def.m_nH;
  n = 0;
  auto add = [&](double t, double width, double height) {
    // Stations beyond the capacity of the caller's arrays are dropped.
    if (n == kMaxHaunchStations) return;
    x[n] = t, w[n] = width, h[n] = height;
    ++n;
  };
  const INT_PTR records = std::min<INT_PTR>(2, m_aRecord.GetSize() / 8);
  const double len = GetAxisLength();
  // This exit also keeps the divisions by len below from meeting a zero length.
  if (records == 0 || len <= 0.0) {
    add(0.0, b, d);
    add(1.0, b, d);
    return;
  }
  // The start is handled before the end, and within an end haunch the far station comes before the
  // support, so that fractions rise along the beam.
  for (int end = 0; end < 2; ++end) {
    const int node = (end == 0 ? m_nBg : m_nEd) + 1;
    bool matched = false;
    for (INT_PTR r = 0; r < records; ++r) {
      const double* v = &m_aRecord[r * 8];
      if (static_cast<int>(v[0]) != node) continue;
      matched = true;
      // Support station, then the haunch's far end.
      if (static_cast<int>(v[1]) == 0) {
        // A 900 long haunch on a 6000 beam gives 0.15: stations 0 and 0.15 at the start, or 0.85
        // and 1 at the end.
        const double far = v[2] / len;
        if (end == 0) add(0.0, b, d + v[3]), add(far, b, d + v[4]);
        else add(1.0 - far, b, d + v[4]), add(1.0, b, d + v[3]);
      } else {
        // Both sides' widenings are added to the web width at shared stations, so the longer side
        // sets the far one.
        const double far = std::max(v[2], v[5]) / len;
        if (end == 0) add(0.0, b + v[3] + v[6], d), add(far, b + v[4] + v[7], d);
        else add(1.0 - far, b + v[4] + v[7], d), add(1.0, b + v[3] + v[6], d);
      }
    }
    if (!matched) add(end == 0 ? 0.0 : 1.0, b, d);
  }
}

// With stations 0, 0.15, 0.85, 1 and heights 1000, 800, 800, 1000, the part 0.1 to 0.5 gives
// height 866.7 at 0, 800 at 0.125 and 800 at 1, and returns 1.
int GetVarSectStations(double a, double b, int n, const double* x, const double* w, const double* h, int& count,
                       double* rx, double* rw, double* rh) {
  count = 0;
  int i = -1, j = -1;
  // A start lying exactly on an inner station takes the interval after it, while an end there
  // takes the interval before it. The 0.001 slack admits values just outside the first and last
  // stations.
  for (int k = 0; k + 1 < n && i < 0; ++k)
    if (x[k] - 0.001 < a && a < x[k + 1]) i = k;
  for (int k = 0; k + 1 < n && j < 0; ++k)
    if (x[k] < b && b < x[k + 1] + 0.001) j = k;
  if (i < 0 || j < 0 || b - a <= 1e-12) return 0;
  auto put = [&](double r, int k, double t) {
    // Two stations at the same place have no span to divide by; the first one's size is then used.
    const double span = x[k + 1] - x[k], f = std::fabs(span) > 1e-12 ? (t - x[k]) / span : 0.0;
    rx[count] = r, rw[count] = w[k] + (w[k + 1] - w[k]) * f, rh[count] = h[k] + (h[k + 1] - h[k]) * f;
    ++count;
  };
  put(0.0, i, a);
  for (int k = i + 1; k <= j; ++k) {
    const double r = (x[k] - a) / (b - a);
    // Stations falling on either end are already given by the interpolated end points and would
    // appear twice.
    if (std::fabs(r) <= 1e-6 || std::fabs(r - 1.0) <= 1e-6) continue;
    rx[count] = r, rw[count] = w[k], rh[count] = h[k];
    ++count;
  }
  put(1.0, j, b);
  // Comparing with the first station is enough, since any variation must differ from it somewhere.
  for (int k = 1; k < count; ++k)
    if (std::fabs(rw[k] - rw[0]) > 1e-6 || std::fabs(rh[k] - rh[0]) > 1e-6) return 1;
  count = 0;
  return 0;
}

void CDiliangMacro::CalcuPostion(const CBaseModel& model) {
  const CBaseModel* m = &model;
  if (m_aDiliang.GetSize() == 0) return;
  // All indexes are checked before anything is changed, so one missing beam leaves the line's axis
  // as it was.
  for (int b : m_aDiliang)
    if (b < 0 || b >= m->m_aDiliang.GetSize() || m->m_aDiliang[b] == nullptr) return;
  // The first beam cut to m_dStart … 1, the last to 0 … m_dEnd (one beam: both cuts).
  CBaseEle first = *m->m_aDiliang[m_aDiliang[0]];
  // Cutting works on copies, so the model's beams keep their full axes.
  CBaseEle last = *m->m_aDiliang[m_aDiliang[m_aDiliang.GetSize() - 1]];
  const auto cut = [](CBaseEle& e, double t0, double t1) {
    if (e.m_bArc)
      e.m_arc.SetToPartOf(t0, t1);
    else
      e.m_line = geLine2d(e.m_line.PointAt(t0), e.m_line.PointAt(t1));
  };
  // With a single beam both copies receive the same cut: fractions 0.25 and 0.75 leave the middle
  // half in each.
  cut(first, m_dStart, m_aDiliang.GetSize() == 1 ? m_dEnd : 1.0);
  cut(last, m_aDiliang.GetSize() == 1 ? m_dStart : 0.0, m_dEnd);
  int anyArc = 0;
  for (INT_PTR i = 0; i < m_aDiliang.GetSize(); ++i)
    if (m->m_aDiliang[m_aDiliang[i]]->m_bArc) anyArc = 1;
  SetAxisFromMembers(first, last, anyArc);
}

int CDiliangMacro::GetStripRebar(const CBaseModel& model, double& value) const {
  value = 0.0;
  const CBaseModel* m = &model;
  int found = 0;
  for (int beam : m_aDiliang) {
    if (beam < 0 || beam >= m->m_aDiliang.GetSize()) AfxThrowInvalidArgException();
    const CDiliang* b = m->m_aDiliang[beam];
    if (b == nullptr || b->m_nSlab < 0 || b->m_nSlab >= m->m_aDiliangSlab.GetSize()) continue;
    const CDiliangSlab* strip = m->m_aDiliangSlab[b->m_nSlab];
    if (strip == nullptr || strip->pSect == nullptr) continue;
    // Set even when both areas are zero, so the return value tells a strip without steel from no
    // strip at all.
    found = 1;
    value = std::max<double>(value, std::max(strip->pSect->fAsMinD, strip->pSect->fAsCalD));
  }
  return found;
}

int CDiliangMacro::GetZoneSects(const CBaseModel& model, double a, double b, double c, double d, int beams[kZoneBeams],
                                int counts[kZoneBeams], int sects[kZoneBeams][9]) const {
  const CBaseModel* m = &model;
  // The offsets c and d shift the two ends independently; a negative d shortens the zone at its
  // end.
  const double t0 = a + c, t1 = b + d;
  const gePoint2d s = m_line.PointAt(t0), e = m_line.PointAt(t1);
  geArc2d zoneArc;
  if (m_bArc) zoneArc = m_arc.PartOfArc(t0, t1);
  const double len2 = (e.x - s.x) * (e.x - s.x) + (e.y - s.y) * (e.y - s.y);
  // Parameter of a station on the zone curve; off the curve (beyond 1e-6 mm) it is outside 0 … 1.
  const auto paramOf = [&](const gePoint2d& p) {
    if (m_bArc) {
      if (std::fabs(p.DistanceTo(zoneArc.Center()) - zoneArc.Radius()) > 1e-6) return -1.0;
      return zoneArc.ParamOf(p);
    }
    // A zone without length has no direction to project on, so no station counts as inside.
    if (len2 < 1e-12) return -1.0;
    const double t = ((p.x - s.x) * (e.x - s.x) + (p.y - s.y) * (e.y - s.y)) / len2;
    const gePoint2d q(s.x + (e.x - s.x) * t, s.y + (e.y - s.y) * t);
    return p.DistanceTo(q) > 1e-6 ? -1.0 : t;
  };
  int n = 0;
  for (int beam : m_aDiliang) {
    if (n >= kZoneBeams) break;
    if (beam < 0 || beam >= m->m_aDiliang.GetSize()) AfxThrowInvalidArgException();
    const CDiliang* x = m->m_aDiliang[beam];
    if (x == nullptr) continue;
    int count = 0;
    for (int k = 0; k < 9; ++k) {
      // On a line made of one whole straight beam, a zone from 0.25 to 0.5 picks k = 2, 3 and 4.
      // The arc is followed only when both line and beam are arcs.
      const gePoint2d p = m_bArc && x->m_bArc ? x->m_arc.PointAt(k / 8.0) : x->m_line.PointAt(k / 8.0);
      const double t = paramOf(p);
      if (t >= -1e-10 && t <= 1.0 + 1e-10) sects[n][count++] = k;
    }
    // Since n does not advance, the next beam reuses this row.
    if (count == 0) continue;
    beams[n] = beam;
    counts[n] = count;
    ++n;
  }
  return n;
}

// Full beam lengths are summed; the cuts m_dStart and m_dEnd are not applied.
double CDiliangMacro::GetSumLength(const CBaseModel& model) const {
  const CBaseModel* m = &model;
  double sum = 0.0;
  for (int b : m_aDiliang)
    if (b >= 0 && b < m->m_aDiliang.GetSize() && m->m_aDiliang[b] != nullptr) sum += m->m_aDiliang[b]->GetAxisLength();
  return sum;
}

void CDiliang::BuildFeaBeamMap(const CBaseModel& model, CFeaBeamList& list) const {
  list.RemoveAll();
  // A beam without a number would otherwise collect elements that carry the same negative value.
  if (m_nIndex < 0) return;
  for (CFeaBeam* e : model.m_aFeaBeam)
    if (e != nullptr && e->m_nDiliang == m_nIndex) list.Add(e);
}

void CDiliang::OrderFeaBeams(CFeaBeamList& list) const {
  const int n = static_cast<int>(list.GetSize());
  const gePoint2d a = m_line.Point1(), b = m_line.Point2();
  const double dx = b.x - a.x, dy = b.y - a.y;
  for (int i = 0; i < n; ++i) {
    CFeaBeam* e = list.GetAt(i);
    const gePoint2d s = e->m_line.Point1(), t = e->m_line.Point2();
    bool reverse;
    if (m_bArc != 0) {
      const gePoint2d c = m_arc.Center();
      // The cross product of the radii to both ends is negative for a clockwise element: around
      // the origin, (1,0) to (0,1) gives +1, hence counter-clockwise.
      const bool cw = (s.x - c.x) * (t.y - c.y) - (s.y - c.y) * (t.x - c.x) < 0.0;
      reverse = cw != m_arc.IsClockwise();
    } else {
      // A projection on the beam direction of 0.001 or less, which includes an element square to
      // the beam, also counts as reversed.
      reverse = (t.x - s.x) * dx + (t.y - s.y) * dy <= 0.001;
    }
    if (reverse) e->Reverse();
  }
  if (n == 0) return;
  std::vector<char> taken(static_cast<size_t>(n), 0);
  auto ends = [&list](int k) {
    const CFeaBeam* e = list.GetAt(k);
    return std::pair<int, int>(e->m_aNode.GetSize() > 0 ? e->m_aNode[0] : -1, e->m_aNode.GetSize() > 1 ? e->m_aNode[1] : -1);
  };
  const std::vector<int> chain = elemchain::GrowChain(0, taken, ends);
  // Elements already turned above stay turned even when the order is left alone.
  if (static_cast<int>(chain.size()) != n) return;
  std::vector<CFeaBeam*> ordered;
  for (int k : chain) ordered.push_back(list.GetAt(k));
  list.RemoveAll();
  for (CFeaBeam* e : ordered) list.Add(e);
}

int CDiliang::GetRaftFlange(const CBaseModel& model, double& width, double& thick, int& flag) const {
  const CBaseModel* m = &model;
  // Returns up to this point and just after the room lookup leave width, thick and flag untouched,
  // so callers must test the result first.
  if (m->m_pBaseMap == nullptr || ngrid < 0 || ngrid >= m->m_aZivLine.GetSize()) return 0;
  const std::vector<CZivRoom*>* rooms = m->m_pBaseMap->FindLineRooms(m->m_aZivLine[ngrid]);
  if (rooms == nullptr || rooms->empty()) return 0;
  flag = 1;
  width = 0.0;
  thick = 0.0;
  int found = 0;
  for (const CZivRoom* room : *rooms) {
    if (room == nullptr || m->m_pSpatialIndex == nullptr) continue;
    CFeaPlate* plate = nullptr;
    if (m->m_pSpatialIndex->FindPlateInPolygon(room->m_poly, plate) == 0 || plate == nullptr) continue;
    // A 6000 x 4000 panel adds 24000000 / 20000 = 1200. Widths add up over the panels, whereas
    // thick keeps the value of the last plate found.
    width += room->m_poly.Area() / std::max(room->m_poly.Perimeter(), 1.0);
    thick = plate->m_dThick;
    // With the beam bottom at -2.00, any plate bottom below -1.99 clears the flag, and later
    // panels do not set it again.
    if (plate->m_dBotElev < m_dBotElevat + 0.01) flag = 0;
    found = 1;
  }
  return found;
}

bool CDiliangDef::IsSameSection(const CDiliangDef& o) const {
  // The eccentricity m_nEc is not compared, so sections differing only in offset count as the
  // same.
  return m_nB == o.m_nB && m_nH == o.m_nH && m_nBf == o.m_nBf && m_nHf1 == o.m_nHf1 && m_nHf2 == o.m_nHf2 &&
         m_nHaunch == o.m_nHaunch && m_nFlags == o.m_nFlags;
}
