/*
 * Checks for each main raft how far the centre of its loads lies from its centre of gravity, and
 * writes the outcome as a report and as drawing text. ReadRaftCentreInput turns the database
 * tables into raft rows with corners and beams with a weight per metre. CheckRaftCentres builds
 * polygons from the rows, sums the loads about each raft's centroid and lets JCRaftCenter add the
 * superstructure and supply W and A. Coordinates and thicknesses are in mm, while forces, moments
 * and arms are in kN and m, hence the powers of ten throughout.
 */
#include "precalc/RaftCentreCheck.h"

#include "checks/JCRaftCenter.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "entities/EntityUtilities.h"
#include "geometry/JCZivPoly.h"
#include "data/LoadZhuHeItem.h"
#include "common/ReportText.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <map>
#include <memory>

namespace {

bool OpenRows(zorDAORecordset& rs, const wchar_t* sql) { return rs.Open(dbOpenDynaset, sql) != FALSE; }

bool Inside(const JCZivPoly& poly, const gePoint2d& p) { return poly.m_Poly.PtIn(p, xTol::kTolDefault) != 0; }

// True when each vertex of other lies in poly. An outline without vertices counts as not inside,
// so a raft whose corners were not found is not taken for a nested one.
bool AllInside(const JCZivPoly& poly, const JCZivPoly& other) {
  const gePoint2dArray& v = other.m_Poly.Vertices();
  for (int i = 0; i < v.GetCount(); ++i)
    if (!Inside(poly, v.GetAt(i))) return false;
  return v.GetCount() > 0;
}

// Area and centre are taken after Purge, and the area stays in mm². A row without corners gets a
// default centre, since BaryCenter is called only when there are vertices. position is the index
// within the row's own group, not within all rows.
std::unique_ptr<JCZivPoly> PolygonOf(const V_ClsData_RaftSlab& row, int position) {
  auto p = std::make_unique<JCZivPoly>();
  for (const V_ClsData_CornerPoint& c : row.corners) p->m_Poly.AddVertex(gePoint2d(c.ptx, c.pty));
  p->m_Poly.Purge(xTol::kTolDefault);
  p->m_dArea = p->m_Poly.Area();
  p->m_ptCenter = p->m_Poly.NumVerts() > 0 ? p->m_Poly.BaryCenter() : gePoint2d();
  p->m_nIndex = position;
  p->m_nRaftID = row.lID;
  return p;
}

// One load added to a raft's sums at an offset (dx, dy) in m from its centroid.
struct Sums {
  // Moments follow the right-hand rule for a downward load counted as positive: 100 kN at dx = 2,
  // dy = 1 gives Mx = -100 and My = 200. The load centre is recovered with the same signs, x = My
  // / Fz and y = -Mx / Fz, so both places must change together.
  double Fz = 0, Mx = 0, My = 0;
  void Add(double f, double dx, double dy) {
    Fz += f;
    Mx -= dy * f;
    My += dx * f;
  }
};

// row points into the caller's input rows, which must outlive the region; the polygon is owned
// here.
struct Region {
  const V_ClsData_RaftSlab* row;
  std::unique_ptr<JCZivPoly> poly;
};

// Reads the leading whole number only: "25.5" gives 25, and empty or non-numeric text gives 0.
int WholeNumber(const CString& text) { return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10)); }

}  // namespace

// Reduces the first ten slots to one signed factor each. Factors 1.0 and 0.5 with sign -1 give
// -0.5; if either factor is below 0.001, negative ones included, the slot gives 0, so the
// direction comes from nFuHao alone.
void GetCombinationCaseFactors(const LoadZhuHeItem& row, double factors[10]) {
  for (int i = 0; i < 10; ++i) {
    const double a = row.XiShu1[i], b = row.XiShu2[i];
    factors[i] = a >= 0.001 && b >= 0.001 ? row.nFuHao[i] * a * b : 0.0;
  }
}

// Only RaftSlab is required, with at least one main raft (nMainRaftId -1); otherwise the result is
// false. Another table that cannot be opened just leaves its share out: without nodes, for
// example, no beam is read.
bool ReadRaftCentreInput(zorDAODatabase& db, RaftCentreInput& in) {
  in.rows.clear();
  in.beams.clear();
  {
    zorDAORecordset rs(&db);
    if (!OpenRows(rs, L"select * from RaftSlab  order by ID")) return false;
    for (; !rs.IsEOF(); rs.MoveNext()) {
      V_ClsData_RaftSlab r;
      r.nCeng = static_cast<std::int32_t>(DbLong(rs, L"nCeng"));
      r.lID = static_cast<std::int32_t>(DbLong(rs, L"lID"));
      r.nMainRaftId = static_cast<std::int32_t>(DbLong(rs, L"nMainRaftId"));
      r.nDire = static_cast<std::int32_t>(DbLong(rs, L"nDire"));
      r.thick = static_cast<std::int32_t>(DbLong(rs, L"thick"));
      r.padd = DbDouble(rs, L"padd");
      r.FLD = DbDouble(rs, L"FLD");
      r.FLL = DbDouble(rs, L"FLL");
      r.RfGrade = static_cast<std::int32_t>(DbLong(rs, L"RfGrade"));
      r.RfLoad = DbDouble(rs, L"RfLoad");
      r.RebarAngle = DbDouble(rs, L"RebarAngle");
      in.rows.push_back(std::move(r));
    }
  }
  if (std::none_of(in.rows.begin(), in.rows.end(), [](const V_ClsData_RaftSlab& r) { return r.nMainRaftId == -1; }))
    return false;
  {
    // A corner goes to the first row of its identifier within each group.
    auto group = [](const V_ClsData_RaftSlab& r) {
      if (r.nMainRaftId == -1) return 0;
      if (r.nMainRaftId == -2) return 1;
      if (r.nDire == 0) return 2;
      return r.nCeng == 2 || r.nCeng == 3 ? 4 : 3;
    };
    // The map keeps pointers into in.rows, so no row may be added from here on.
    std::map<std::pair<int, int>, V_ClsData_RaftSlab*> first;
    for (V_ClsData_RaftSlab& r : in.rows) first.emplace(std::pair{group(r), static_cast<int>(r.lID)}, &r);
    zorDAORecordset rs(&db);
    if (OpenRows(rs, L"select * from RaftCornerPoint order by ID"))
      for (; !rs.IsEOF(); rs.MoveNext()) {
        const int id = static_cast<int>(DbLong(rs, L"RaftID"));
        V_ClsData_CornerPoint c;
        c.ptx = DbDouble(rs, L"ptx");
        c.pty = DbDouble(rs, L"pty");
        // Raft, opening and zone rows that share an identifier each receive the corner. Groups 1
        // and 4 get none, and CheckRaftCentres passes over the same rows.
        for (int g : {0, 2, 3})
          if (auto it = first.find({g, id}); it != first.end()) it->second->corners.push_back(c);
      }
  }
  // Read ahead of the beams, whose weights use both values. If a name occurs twice, the row with
  // the higher ID wins.
  int elevInRoom = 0;
  in.gammaC = 0;
  {
    zorDAORecordset rs(&db);
    if (OpenRows(rs, L"select * from CalPara where strSecName = 'RaftCalPara' order by ID"))
      for (; !rs.IsEOF(); rs.MoveNext()) {
        COleVariant name, value;
        rs.GetFieldValue(L"strName", name);
        rs.GetFieldValue(L"strValue", value);
        const CString n = name.vt == VT_BSTR ? CString(name.bstrVal) : CString();
        const CString v = value.vt == VT_BSTR ? CString(value.bstrVal) : CString();
        if (n == L"dBetonVolumeWeight") in.gammaC = WholeNumber(v);
        if (n == L"Elev_InRoom") elevInRoom = WholeNumber(v);
      }
  }
  // Beams and grid lines refer to nodes by their position in this list, so the order by ID and the
  // reading of every row matter.
  std::vector<gePoint2d> nodes;
  {
    zorDAORecordset rs(&db);
    if (OpenRows(rs, L"select * from node order by ID"))
      for (; !rs.IsEOF(); rs.MoveNext()) nodes.emplace_back(DbDouble(rs, L"X"), DbDouble(rs, L"Y"));
  }
  std::map<long, long> arcCentreOfGrid;  // "iwag" lID → its "ngrid" node
  {
    zorDAORecordset rs(&db);
    if (OpenRows(rs, L"select * from iwag order by ID"))
      for (; !rs.IsEOF(); rs.MoveNext()) arcCentreOfGrid.emplace(DbLong(rs, L"lID"), DbLong(rs, L"ngrid"));
  }
  struct Section {
    double area = 0, widest = 0, ec = 0;
  };
  std::map<long, Section> sections;
  {
    zorDAORecordset rs(&db);
    if (OpenRows(rs, L"select * from DEF_fbeam order by ID"))
      for (; !rs.IsEOF(); rs.MoveNext()) {
        const double b = DbDouble(rs, L"b"), h = DbDouble(rs, L"h"), bb = DbDouble(rs, L"bb");
        const double h1 = DbDouble(rs, L"h1"), h2 = DbDouble(rs, L"h2");
        // Rectangle b × h plus the flange overhang at the mean of h1 and h2. With b 400, h 800, bb
        // 800, h1 200 and h2 300 the area is 320000 + 400 × 250 = 420000 mm².
        sections.emplace(DbLong(rs, L"lID"), Section{b * h + (bb - b) * (h1 + h2) / 2, std::max(b, bb), DbDouble(rs, L"ec")});
      }
  }
  {
    zorDAORecordset rs(&db);
    if (OpenRows(rs, L"select * from app_fbeam order by ID"))
      for (; !rs.IsEOF(); rs.MoveNext()) {
        const long nbg = DbLong(rs, L"nbg"), ned = DbLong(rs, L"ned");
        // A beam with an end outside the node list is dropped, which keeps the indexing below
        // within bounds.
        if (nbg < 0 || ned < 0 || nbg >= static_cast<long>(nodes.size()) || ned >= static_cast<long>(nodes.size()))
          continue;
        Section s;  // a beam of no definition weighs nothing
        if (auto it = sections.find(DbLong(rs, L"kind")); it != sections.end()) s = it->second;
        double soil = DbDouble(rs, L"HSoil_dd");
        // A soil value of 99999 is replaced by Elev_InRoom; the tolerance allows for the stored
        // floating-point number.
        if (std::fabs(soil - 99999) < 0.001) soil = elevInRoom;
        RaftCentreBeam beam;
        // The concrete term is in kN per metre of beam: 420000 mm² at 25 gives 10.5.
        beam.weight = s.area * soil * s.widest / 1e9 + s.area * in.gammaC / 1e6;
        const gePoint2d a = nodes[static_cast<std::size_t>(nbg)], b = nodes[static_cast<std::size_t>(ned)];
        // Stays -1 when the grid line is not listed; that or an index beyond the nodes makes the
        // beam straight.
        long centre = -1;
        if (auto it = arcCentreOfGrid.find(DbLong(rs, L"ngrid")); it != arcCentreOfGrid.end()) centre = it->second;
        if (centre >= 0 && centre < static_cast<long>(nodes.size())) {
          // The arc about the centre node, counter-clockwise from start to end, at radius − ec.
          const gePoint2d c = nodes[static_cast<std::size_t>(centre)];
          const double r = std::hypot(a.x - c.x, a.y - c.y) - s.ec;
          const double t0 = std::atan2(a.y - c.y, a.x - c.x);
          double t1 = std::atan2(b.y - c.y, b.x - c.x);
          // atan2 jumps from 180 to -180 degrees, so the end angle is raised by a full turn when
          // it is not beyond the start. From 170 to -170 degrees the end becomes 190 and the
          // middle 180, not 0.
          if (t1 <= t0) t1 += 2 * 3.14159265358979323846;
          const double tm = (t0 + t1) / 2;
          beam.start = gePoint2d(c.x + r * std::cos(t0), c.y + r * std::sin(t0));
          beam.end = gePoint2d(c.x + r * std::cos(t1), c.y + r * std::sin(t1));
          beam.mid = gePoint2d(c.x + r * std::cos(tm), c.y + r * std::sin(tm));
        } else {
          zorZiv::zorPoint2D p(a.x, a.y), q(b.x, b.y);
          OffsetSegment(s.ec, p, q);
          const double len = std::hypot(q.x - p.x, q.y - p.y);
          // A beam of zero length gets a zero direction instead of a division by zero, so the end
          // extensions then have no effect.
          const double ux = len > 0 ? (q.x - p.x) / len : 0, uy = len > 0 ? (q.y - p.y) / len : 0;
          const double left = DbDouble(rs, L"fl_njl"), right = DbDouble(rs, L"fl_njr");
          // Each end is pushed outwards along the axis. A beam from x = 0 to 6000 with extensions
          // 500 and 300 runs from -500 to 6300, its middle at 2900.
          beam.start = gePoint2d(p.x - ux * left, p.y - uy * left);
          beam.end = gePoint2d(q.x + ux * right, q.y + uy * right);
          beam.mid = gePoint2d((beam.start.x + beam.end.x) / 2, (beam.start.y + beam.end.y) / 2);
        }
        in.beams.push_back(beam);
      }
  }
  return true;
}

// Gives one result per main raft that is not nested in another. Dead loads are multiplied by phiD
// and live loads by phiL, and combination is passed on to the checker.
std::vector<RaftCentreResult> CheckRaftCentres(const RaftCentreInput& in, JCRaftCenter& checker, int combination) {
  std::vector<Region> mains, openings, zones;
  for (const V_ClsData_RaftSlab& r : in.rows) {
    std::vector<Region>* group = nullptr;
    if (r.nMainRaftId == -1) group = &mains;
    else if (r.nMainRaftId == -2) continue;
    else if (r.nDire == 0) group = &openings;
    else if (r.nCeng != 2 && r.nCeng != 3) group = &zones;
    else continue;
    const int position = static_cast<int>(group->size());
    group->push_back({&r, PolygonOf(r, position)});
  }
  std::vector<JCZivPoly*> allOpenings;
  for (Region& o : openings) allOpenings.push_back(o.poly.get());
  const double phiD = in.phiD, phiL = in.phiL, gc = in.gammaC;

  // A raft lying wholly in a larger one (and not in one of its openings) counts only with it.
  auto inOneOpening = [&](const Region& outer, const std::vector<gePoint2d>& points) {
    for (const Region& o : openings) {
      if (o.row->nMainRaftId != outer.row->lID) continue;
      if (std::all_of(points.begin(), points.end(), [&](const gePoint2d& p) { return Inside(*o.poly, p); }))
        return true;
    }
    return false;
  };
  auto nestedIn = [&](const Region& q, const Region& outer) {
    // The area must be strictly smaller. Otherwise two rafts with equal outlines would each be
    // nested in the other, and neither would get a result.
    if (&q == &outer || q.row->lID == outer.row->lID || q.poly->m_dArea >= outer.poly->m_dArea) return false;
    if (!AllInside(*outer.poly, *q.poly)) return false;
    const gePoint2dArray& v = q.poly->m_Poly.Vertices();
    std::vector<gePoint2d> pts(v.begin(), v.end());
    return !inOneOpening(outer, pts);
  };
  std::vector<bool> merged(mains.size(), false);
  for (std::size_t i = 0; i < mains.size(); ++i)
    for (std::size_t j = 0; j < mains.size(); ++j)
      if (nestedIn(mains[i], mains[j])) merged[i] = true;

  std::vector<RaftCentreResult> results;
  for (std::size_t k = 0; k < mains.size(); ++k) {
    if (merged[k]) continue;
    const Region& R = mains[k];
    const V_ClsData_RaftSlab& r = *R.row;
    JCZivPoly& poly = *R.poly;
    const gePoint2d c = poly.m_ptCenter;
    auto offset = [&](const gePoint2d& p, double& dx, double& dy) {
      dx = (p.x - c.x) / 1000;
      dy = (p.y - c.y) / 1000;
    };
    Sums s;
    const double a = poly.m_dArea / 1e6;
    // The full outline is loaded first, openings included. It acts at the centroid, the origin of
    // the offsets, and so adds no moment; the loops below only add differences from this state.
    s.Fz = (a * gc * r.thick / 1000 + a * r.padd + a * r.FLD) * phiD + a * r.FLL * phiL;
    double dx = 0, dy = 0;
    for (const Region& z : zones) {
      if (z.row->nMainRaftId != r.lID) continue;
      const double az = z.poly->m_dArea / 1e6;
      // The raft's surface loads already cover the zone, so only the difference is added: FLD 5
      // against 3 on 10 m² adds 20 kN. The zone's thickness is added in full.
      double wD = z.row->thick * az * gc / 1000 + (z.row->FLD - r.FLD) * az;
      double wL = (z.row->FLL - r.FLL) * az;
      // With FLD at -9999 the raft's own surface loads stay in force over the zone, and just the
      // thickness is added.
      if (z.row->FLD == -9999) wD = z.row->thick * az * gc / 1000, wL = 0;
      offset(z.poly->m_ptCenter, dx, dy);
      s.Add(wD * phiD + wL * phiL, dx, dy);
    }
    for (const Region& o : openings) {
      if (o.row->nMainRaftId != r.lID) continue;
      const double ao = o.poly->m_dArea / 1e6;
      const double wD = ao * gc * r.thick / 1000 + ao * r.padd + ao * r.FLD, wL = ao * r.FLL;
      offset(o.poly->m_ptCenter, dx, dy);
      // Takes back, at the opening's centre, what the full outline counted there.
      s.Add(-(wD * phiD + wL * phiL), dx, dy);
    }
    for (const Region& q : mains) {
      if (!nestedIn(q, R)) continue;
      const double aq = q.poly->m_dArea / 1e6;
      // Again the excess over the outer raft: 800 mm inside 500 mm on 10 m² at 25 adds 300 × 10 ×
      // 25 / 1000 = 75 kN.
      const double wD = (q.row->thick - r.thick) * aq * gc / 1000 + (q.row->FLD - r.FLD) * aq + (q.row->padd - r.padd) * aq;
      const double wL = (q.row->FLL - r.FLL) * aq;
      offset(q.poly->m_ptCenter, dx, dy);
      s.Add(wD * phiD + wL * phiL, dx, dy);
    }
    for (const RaftCentreBeam& b : in.beams) {
      // The ends tested are the offset and extended ones, not the nodes.
      if (!Inside(poly, b.start) || !Inside(poly, b.end) || inOneOpening(R, {b.start, b.end})) continue;
      const double g = std::hypot(b.end.x - b.start.x, b.end.y - b.start.y) / 1000 * b.weight;
      offset(b.mid, dx, dy);
      s.Add(g * phiD, dx, dy);
    }

    RaftCentreResult res;
    // The position among all main rafts, so numbers may have gaps: if the second of three is
    // nested, the results are 1 and 3.
    res.number = static_cast<int>(k) + 1;
    res.lID = r.lID;
    // Kept because the checker adds the superstructure to s.Fz; an unchanged sum shows that it
    // found none.
    const double own = s.Fz;
    checker.CalcuLoadCenter(&poly, combination, 1, s.Fz, s.Mx, s.My, res.load);
    // Without a superstructure load on the raft the checker places the centre outside it; the
    // raft's own loads still have their point of action.
    if (std::fabs(s.Fz - own) <= 1e-6)
      res.load = std::fabs(s.Fz) > 1e-6 ? gePoint2d(c.x + 1000 * s.My / s.Fz, c.y - 1000 * s.Mx / s.Fz) : c;
    checker.CalcuRaftQualityCenter(&poly, res.gravity, allOpenings);
    res.Fz = s.Fz, res.Mx = s.Mx, res.My = s.My;
    const double ex = res.load.x - res.gravity.x, ey = res.load.y - res.gravity.y;
    res.e = std::hypot(ex, ey) / 1000;
    double w = 0, area = 0;
    // Takes the eccentricity in mm along x and y, since W belongs to its direction; w and area
    // come back in mm³ and mm².
    checker.CalcuW(&poly, ex, ey, w, area, allOpenings);
    res.W = w * 1e-9;
    res.A = area * 1e-6;
    // The condition e <= 0.1W/A as a quotient, met up to 1. With A 200, e 0.2 and W 500 it is 40 /
    // 50 = 0.8. A vanishing W gives 0 rather than a division by zero.
    res.ratio = std::fabs(res.W) > 1e-12 ? res.A * res.e / (0.1 * res.W) : 0.0;
    res.textAt = c;
    results.push_back(res);
  }
  return results;
}

// Writes the fixed heading with the formula and symbols once, then a block for each result; an
// empty list leaves the heading alone.
void WriteRaftCentreReport(FILE* file, const std::vector<RaftCentreResult>& results) {
  static const char* const kDash = "*--------------------------------------------------------------------------------*";
  WriteReportLine(file, kDash);
  WriteReportLine(file, "*                           qel-F 建模-筏板重心校核信息                          *");
  WriteReportLine(file, kDash);
  WriteReportLine(file, "");
  for (const char* line : {
           kDash,
           "*  依据规范: 建筑地基基础设计规范(GB50007-2011)第8.4.2条                         *",
           "*  筏板重心校核公式: e <= 0.1W/A                                                 *",
           "*  e        偏心距(m)                                                            *",
           "*  W        与偏心距方向一致的基础底面边缘抵抗矩(m*m*m)                          *",
           "*  A        基础底面面积(m*m)                                                    *",
           "*  Fz       准永久值组合下的竖向总荷载(kN)                                       *",
           "*  Mx,My    总弯矩(kN-m)                                                         *",
           "*  (Xc,Yc)  筏板形心坐标(mm)                                                     *",
           "*  (XL,YL)  荷载中心坐标(mm)                                                     *",
           "*  注: 【筏板】重心校核时，程序将所有的筏板看做无桩筏板进行验算                  *",
           kDash,
           ""})
    WriteReportLine(file, line);
  for (const RaftCentreResult& r : results) {
    WriteReportLine(file, ReportFormat("%-40s", ReportFormat("筏板号No.%d", r.number).c_str()));
    WriteReportLine(file, "*----------------------------------------*");
    // Label left-aligned in 12 and value right-aligned in 30 characters, so that the values line
    // up at their right edge.
    auto item = [&](const char* label, const std::string& value) {
      WriteReportLine(file, ReportFormat("%-12s%30s", label, value.c_str()));
    };
    item("Fz", ReportFormat("%.0f", r.Fz));
    item("Mx", ReportFormat("%.0f", r.Mx));
    item("My", ReportFormat("%.0f", r.My));
    item("e", ReportFormat("%.2f", r.e));
    item("W", ReportFormat("%.2f", r.W));
    item("A", ReportFormat("%.2f", r.A));
    item("e/(0.1*W/A)", ReportFormat("%.2f", r.ratio));
    item("(Xc,Yc)", ReportFormat("(%.0f,%.0f)", r.gravity.x, r.gravity.y));
    item("(XL,YL)", ReportFormat("(%.0f,%.0f)", r.load.x, r.load.y));
    item("验算结果", r.Satisfied() ? "满足" : "不满足");
    WriteReportLine(file, "");
  }
}

// Three lines for a multi-line drawing text, each ended by \P. The distance is taken again from
// the two points because this text shows it in whole mm, whereas e is in m.
std::wstring RaftCentreSummaryText(const RaftCentreResult& r) {
  const double distance = std::hypot(r.load.x - r.gravity.x, r.load.y - r.gravity.y);
  CString a, b, c;
  a.Format(L"竖向总荷载 o 位置：%.2fkN 坐标(%.0f,%.0f)", r.Fz, r.load.x, r.load.y);
  b.Format(L"形心坐标 × 位置：(%.0f, %.0f)与 总荷载位置 相距 %dmm", r.gravity.x, r.gravity.y,
           static_cast<int>(std::lround(distance)));
  // The colour code covers the third line only, as \C256; closes it. A ratio of 1.0 takes 255, one
  // of 0.99 takes 65280.
  c.Format(L"\\c%ld;偏心距比值：eq/(0.1W/A) = %.2f\\C256;", r.ratio > 0.99999 ? 255L : 65280L, r.ratio);
  return std::wstring(a.GetString()) + L"\\P" + b.GetString() + L"\\P" + c.GetString() + L"\\P";
}
