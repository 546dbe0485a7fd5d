// Core-tube check: the drawn outline, its punching and shear sections, the bearing raft, the punching body
// and the sheet of the Chinese codes (GB 50007-2011 8.4.8, 8.4.10; JGJ 94-2008 5.9.7, 5.9.10) in Chinese and
// English, with the sections and check values drawn.
#include "reports/raft/RaftTubeSheet.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "codes/MaterialStrength.h"
#include "memberdesign/SeismicResistanceFactors.h"
#include "framework/CommandFunc.h"
#include "geometry/Ziv.h"
#include "geometry/geLine2d.h"
#include "geometry/xAngle.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxSelection.h"
#include "model/CCalPara.h"
#include "fea/CFeaPlate.h"
#include "model/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/RunContext.h"
#include "loads/LoadSums.h"
#include "model/PlanQueries.h"
#include "loads/RegionLoads.h"
#include "fea/PlateLoadSums.h"
#include "model/ReportTime.h"
#include "reports/LoadCombAppendix.h"
#include "reports/ReportFile.h"
#include "common/ReportText.h"
#include "reports/raft/CRaftTxt.h"
#include "reports/raft/CShearMember.h"
#include "reports/raft/RaftSheetRows.h"
#include "model/CSpatialIndex.h"
#include "drawing/EntityPick.h"

namespace {

constexpr double kTbPass = 0.995;

double TbTextHeight(const SheetPen& pen) { return 0.5 * pen.textHeight; }

// Cover of the raft. The whole-tube checks and the section offsets take the effective depth as
// thickness − (cover + 10): a 1000 mm raft with a cover of 40 mm gives 950 mm. The two one-way
// shear writers that use shear members ask the member for its own height and cover instead.
int TbRaftCover(const RunContext& run) { return run.para.nBHC[CCalPara::kRAFT]; }
int TbRaftGrade(const RunContext& run) { return run.para.nBetonLevel[CCalPara::kRAFT]; }
// fck or fc' of the raft (N/mm2) with its decimals.
double TbRaftFck(const RunContext& run) { return run.para.ConcreteStrength(CCalPara::kRAFT); }

bool TbInList(const CArray<int, int>& list, int n) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i] == n) return true;
  return false;
}

// Strength factor of a basic combination: seismic 1/0.85 (GB 50010-2010 11.1.6); civil defence (GB 50038-2005
// 4.2.3) 1.5 for punching and 1.2 for shear, 1.4 and 1.12 from C60.
double TbCombFactor(const RunContext& run, int comb, bool shear) {
  // The result multiplies the resistance, not the force. The seismic lists are searched first, so
  // a combination that is also in the civil defence list takes the seismic factor, which is the
  // same for punching and shear.
  if (TbInList(run.combs.BasicSeismicCombs, comb) || TbInList(run.combs.StandSeismicCombs, comb)) return kSeismicShearFactor;
  if (TbInList(run.combs.BasicRenfangCombs, comb)) {
    // The grade of the raft's concrete decides between the two civil defence factors: C55 gives
    // 1.5 for punching and 1.2 for shear, C60 gives 1.4 and 1.12.
    const bool high = TbRaftGrade(run) >= 60;
    return shear ? (high ? 1.12 : 1.2) : (high ? 1.4 : 1.5);
  }
  // A combination in none of the three lists leaves the resistance unchanged.
  return 1.0;
}

// The text is padded to one column short of the box width and the last column takes the closing
// star, so that the right border lines up with the rules above and below.
std::string TbNote(std::string_view text) { return PadRight("*  " + std::string(text), kReportBoxWidth - 1) + "*"; }
void TbLine(FILE* f, std::string_view s) { WriteReportLine(f, s); }
void TbRule(FILE* f) { WriteReportLine(f, BoxBorder()); }
void TbNotes(FILE* f, std::initializer_list<std::string_view> notes) {
  for (std::string_view n : notes) TbLine(f, TbNote(n));
}
std::string TbNum(const char* format, double v) { return ReportFormat(format, v); }

// Distance from the face to the nearest parallel edge of the outline; -1 when no edge is parallel.
double TbParallelEdgeDistance(const geLine2d& face, const gePolygon2d& outline) {
  // The distance is measured from the midpoint of each parallel outline edge to the infinite line
  // through the face, and the smallest one wins. With a face from (0,0) to (1000,0) and an edge
  // whose midpoint is (500,800), the cross product 800000 over the length 1000 gives 800.
  const geVector2d d = face.AsVector();
  const double len = face.Length();
  // A face without length has no direction; it returns the same −1 as a face without a parallel
  // edge, which the caller's test a > 0 turns into "no shear span".
  if (len < 1e-9) return -1.0;
  double best = -1.0;
  for (int i = 0; i < outline.GetCount(); ++i) {
    const geLine2d e = outline.EdgeAt(i);
    const geVector2d v = e.AsVector();
    const double el = e.Length();
    // The cross product is compared with the product of both lengths, so the tolerance is on the
    // sine of the angle (1e-6) and does not depend on how long the edges are. Edges without length
    // are skipped here too.
    if (el < 1e-9 || std::fabs(d.x * v.y - d.y * v.x) > 1e-6 * len * el) continue;
    const gePoint2d m = e.MidPoint();
    const double dist = std::fabs(d.x * (m.y - face.Point1().y) - d.y * (m.x - face.Point1().x)) / len;
    if (best < 0 || dist < best) best = dist;
  }
  return best;
}

// A polygon from the 1-based buffer of the workspace.
gePolygon2d TbFromBuffer(int n, const double* x, const double* y) {
  // Slot 0 of the workspace buffers is not used: the points run from 1 to n. A count of 0 gives an
  // empty polygon.
  gePolygon2d p;
  for (int i = 1; i <= n; ++i) p.Add(gePoint2d(x[i], y[i]));
  return p;
}

}  // namespace

// ---- sections, bearing raft, body, drawing ----

double TubeSlabThickness(const RunContext& run, const CRaft& raft) { return raft.GetTotalThick(run.model); }

// Walks the midpoints of the section's edges and keeps the thinnest raft that is no thicker than
// hmin. With hmin 1200 and midpoints on 1500, 1200 and 1000, the first is passed over, the second
// is taken and the third replaces it, leaving thickness 1000. It returns false when no midpoint
// qualifies, so hmin also acts as an upper limit on the bearing raft.
bool FindTubeBearingRaft(const RunContext& run, const gePolygon2d& section, double hmin, TubeBearing& out) {
  out = TubeBearing();
  out.thickness = hmin;
  const int n = section.GetCount();
  for (int k = 1; k <= n; ++k) {
    // The modulo joins the last vertex to the first one, so the closing edge is checked as well.
    const geLine2d edge(section[k - 1], section[k % n]);
    CRaft* r = FindRaftAtPoint(run.model, edge.MidPoint());
    if (r == nullptr) continue;
    const double a = TubeSlabThickness(run, *r);
    // The small allowance lets a raft exactly as thick as hmin qualify, and on equal thickness the
    // later edge replaces the earlier one.
    if (!(a < out.thickness + 0.000001)) continue;
    // The id tells which record bears the tube: −1 gives a raft without a sub-record, −2 a record
    // that stands for both, and any other value is the id of the main raft to which this record
    // belongs as the sub-record. A main raft that is not found leaves out.raft null, and the
    // search can then end in false.
    if (r->nMainRaftId == -1) {
      out.raft = r, out.sub = nullptr;
    } else if (r->nMainRaftId == -2) {
      out.raft = r, out.sub = r;
    } else {
      out.raft = GetRaftByID(run.model, r->nMainRaftId), out.sub = r;
    }
    out.thickness = a;
  }
  return out.raft != nullptr;
}

// Describes the tube as one polygonal punching body and runs the collection on it. The body's
// fields and the reset scratch have to be in place before CollectInPolygon; afterwards the callers
// read the critical section, the cone, h0 and the perimeter from ws, so ws must outlive those
// reads.
void BuildTubePunchBody(const RunContext& run, CPunchWorkspace& ws, CPunchMember& body, const gePolygon2d& outline,
                        const TubeBearing& bearing) {
  body.m_nNo = 9999;
  body.m_nKind = kPunchPolygon;
  // An index of −1 means that there is no such raft record; the sub index is −1 for a tube that
  // stands on a main raft alone.
  body.m_nBearId = bearing.raft != nullptr ? bearing.raft->m_nIndex : -1;
  body.m_nBearSubId = bearing.sub != nullptr ? bearing.sub->m_nIndex : -1;
  body.m_nReserved = 0;
  body.m_polygon = outline;
  ResetRaftPunchScratch(run.model, ws);
  body.CollectInPolygon(RaftPunchInput(run, ws), outline, -1.0);
}

// Writes the title at a corner of the polygon, running along the edge that leaves it. With fewer
// than two points the text goes to the default point at angle 0.
void DrawSectionTitle(const SheetPen& pen, const gePolygon2d& polygon, const wchar_t* text) {
  gePoint2d at;
  double angle = 0.0;
  const int n = polygon.GetCount();
  if (n >= 2) {
    at = polygon.VertexCorner(2);
    const int i = polygon.VertexCornerIndex(2);
    // Picks the neighbour that follows the corner in clockwise order, whichever way the ring is
    // stored, so the title runs the same way for both windings. For the corner (0,1) of a unit
    // square the neighbour is (1,1), and the text runs level to the right.
    const int j = polygon.IsClockwise() ? (i + 1) % n : (i - 1 + n) % n;
    angle = std::atan2(polygon[j].y - polygon[i].y, polygon[j].x - polygon[i].x);
  }
  GraphicFunc::AddText(text, at.x, at.y, nullptr, 16, 0, TbTextHeight(pen), angle);
}

void DrawEdgeLabel(const SheetPen& pen, const geLine2d& edge, const wchar_t* text, int justification) {
  const gePoint2d at = edge.PointAt(0.5);
  double angle = edge.DirectionAt(0.5);
  // An edge that IsLinePositive does not accept gets half a turn more, so the label's reading
  // direction is not tied to the direction in which the edge is stored.
  if (!IsLinePositive(edge, 1.0)) angle += xAngle::D180;
  GraphicFunc::AddText(text, at.x, at.y, nullptr, justification, 0, TbTextHeight(pen), angle);
}

// Returns the outline offset by dist, or an empty polygon when the outline has fewer than three
// vertices, does not fit the buffers or cannot be offset. Callers have to test the vertex count
// before they use the result. The corners meet in points here; the rounded contour of the EC2
// check comes from RoundedOffset.
gePolygon2d OffsetTubeOutline(const gePolygon2d& outline, double dist) {
  gePolygon2d out;
  const int n = outline.GetCount();
  // The points are stored from index 1, so the highest index written is n and it has to stay
  // inside a buffer of kPunchBufSize.
  if (n < 3 || n >= kPunchBufSize - 1) return out;
  std::vector<double> x(kPunchBufSize), y(kPunchBufSize), ox(kPunchBufSize * 4), oy(kPunchBufSize * 4);
  for (int i = 0; i < n; ++i) x[i + 1] = outline[i].x, y[i + 1] = outline[i].y;
  int flag = 0;
  // The ring is brought to one winding before the offset, so the result does not depend on the
  // direction in which the user drew it. This call takes the address of the first point, hence the
  // + 1, while the offset below takes the start of the 1-based buffer.
  ZivMakeCcw(x.data() + 1, y.data() + 1, n, flag);
  int count = 0, extra = 0, sizes[8] = {}, kinds[8] = {};
  if (ZivOffsetOutline(1.0, 0.1, x.data(), y.data(), n, 10001, dist, count, sizes, kinds, extra, ox.data(), oy.data(),
                       nullptr) <= 0 ||
      count <= 0)
    return out;
  // Takes over the first resulting ring alone; the sizes and the points are counted from 1 like
  // the input.
  for (int i = 1; i <= sizes[1]; ++i) out.Add(gePoint2d(ox[i], oy[i]));
  return out;
}

// Lets the user draw the outline and reads hmin, the smallest raft thickness under its vertices. A
// cancelled drawing returns false without a message; fewer than three vertices, a vertex off the
// raft or an unusable thickness returns false with one. The outline and hmin may be used only
// after true.
bool ReadTubeOutline(const RunContext& run, bool english, gePolygon2d& outline, double& hmin) {
  CommandFunc::RefPrint(english ? L"Draw the outline of the inner cylinder, eject punching and shearing calculation"
                                : L"绘制内筒外轮廓线，弹出冲切、剪切计算书",
                        1);
  huxSelection layers;
  AddPickLayers(layers, {L"计算结果1", L"网格线", L"网格点"});
  std::uint64_t id = 0;
  // The concrete wall layer goes by one of two names; the first is used when the drawing has a
  // layer with that name and a nonzero id, otherwise the second.
  const wchar_t* wall = GraphicFunc::GetLayerIDByName(L"砼墙", &id) == 0 && id != 0 ? L"砼墙" : L"混凝土墙";
  AddPickLayers(layers, {wall, L"砖墙", L"砌体墙", L"砼柱", L"钢柱", L"筏板", L"加厚区"});
  std::vector<double> xyz;
  int rc = 0;
  {
    // The lock lives just for this block, so the layer restriction ends as soon as the line is
    // drawn and also covers a cancelled drawing.
    PickLayerLock lock(layers);
    CommandFunc::AbortCurrentInteractive();
    rc = GraphicFunc::DrawEraserLine(xyz, 0, 0);
  }
  if (rc == 0) return false;
  outline = gePolygon2d();
  // The points arrive as x, y, z triples and z is dropped. The bound i + 2 keeps an incomplete
  // triple at the end from being read.
  for (std::size_t i = 0; i + 2 < xyz.size(); i += 3) outline.Add(gePoint2d(xyz[i], xyz[i + 1]));
  // Purging comes before the count, so points that it removes do not help to reach the required
  // three vertices.
  outline.Purge(xTol(100.0, 0.001));
  bool ok = outline.GetCount() >= 3;
  hmin = DBL_MAX;
  for (int i = 0; ok && i < outline.GetCount(); ++i) {
    const CRaft* r = FindRaftAtPoint(run.model, outline[i]);
    if (r == nullptr) ok = false;
    else
      hmin = std::min(hmin, TubeSlabThickness(run, *r));
  }
  // A thickness beyond 99999 is treated as an input error, because every later step derives its
  // offset distances from hmin.
  if (ok && hmin > 99999) ok = false;
  if (!ok) CommandFunc::RefPrint(english ? L"External contour input error!" : L"内筒外轮廓输入有误!", 1);
  return ok;
}

// ---- the Chinese-code sheet ----

namespace {

// The tube's punching body on the raft under the punching section; the two sections become the body's
// critical section and cone. False without basic combinations, punching section or bearing raft.
bool TbTubeBody(const RunContext& run, CPunchWorkspace& w, double hmin, const gePolygon2d& outline, gePolygon2d& punch,
                gePolygon2d& shear, CPunchMember& body, TubeBearing& bearing) {
  // The checks run before anything is changed, so on false the caller still holds the sections it
  // passed in.
  if (run.combs.BasicCombs.GetSize() == 0 || punch.GetCount() == 0) return false;
  // The bearing raft is searched under the offset section the caller passed in, because the body
  // needs its raft before it can be collected, and the body's own section exists only after that.
  if (!FindTubeBearingRaft(run, punch, hmin, bearing)) return false;
  BuildTubePunchBody(run, w, body, outline, bearing);
  // From here on the caller's polygons are those of the body. They are passed by reference up to
  // the command, which therefore draws and numbers the same sections that the sheet lists.
  punch = TbFromBuffer(w.nSectCount, w.pSectX, w.pSectY);
  shear = TbFromBuffer(w.nConeCount, w.pConeX, w.pConeY);
  return true;
}

// Writes the punching and the one-way shear check for both languages and labels the edges with
// their R/S. The drawing must already be open for writing, which TbTubeCommand sees to. When no
// body can be built, nothing at all is written for the two checks.
void TbWriteTubeCheck(const RunContext& run, const SheetPen& pen, FILE* f, double hmin, const gePolygon2d& outline,
                      gePolygon2d& punch, gePolygon2d& shear, bool en) {
  const CArray<int, int>& basic = run.combs.BasicCombs;
  TubeBearing bearing;
  CPunchMember body;
  PunchWorkspaceOwner own;
  if (!TbTubeBody(run, own.ws, hmin, outline, punch, shear, body, bearing)) return;
  const CPunchWorkspace& w = own.ws;
  const double t = bearing.thickness;
  const double h0 = t - (TbRaftCover(run) + 10);
  // Metres here and millimetres for h0 make the stress come out in MPa without a further factor:
  // 19000 kN over 40 m × 950 mm is 0.5 MPa.
  const double um = w.dUm * 0.001;
  std::vector<int> free;
  // Copies the side flags from the 1-based buffer into a 0-based list, so that they match EdgeAt.
  // A nonzero flag marks a side that gets no punching label and no shear row; without the buffer
  // no side is marked.
  for (int i = 1; i <= w.nSectCount; ++i) free.push_back(w.pSectSideOff != nullptr ? w.pSectSideOff[i] : 0);
  const double betaHp = CalcuBetaHp_GB50010(t);
  const double ft = GetConcreteFt(TbRaftGrade(run));
  const bool pileRaft = w.bPileRaft != 0;
  const double beta0 = w.dBeta0;

  // The Chinese sheet prints each legend right before its check, so both are written here. The
  // English legends come in one piece from WriteTubeLegend_EN, which has to be called before this
  // check.
  if (!en) {
    WriteSectionHeading(f, "一、冲切验算");
    TbRule(f);
    TbNotes(f, {"对筏板基础，按以下规定验算内筒冲切", "依据规范: 建筑地基基础设计规范(GB50007-2011)第8.4.8条", "验算公式: FL/(um*h0) <= 0.7*βhp*ft/η",
              "Fl      内筒轴力设计值减冲切破坏锥体内的地基反力设计值(kN)", "um      距内筒外表面h0/2处冲切临界截面的周长(m)",
              "h0      距内筒外表面h0/2处筏板的截面有效高度(mm)", "βhp    受冲切承载力截面高度影响系数，按8.2.7条确定",
              "ft      混凝土轴心抗拉强度设计值(MPa)", "η      内筒冲切临界截面周长影响系数，取1.25",
              "依据混凝土结构设计规范11.1.6条规定，地震组合下受冲切承载力除以0.85"});
    TbRule(f);
    TbNotes(f, {"对桩筏基础，按以下规定验算内筒冲切", "依据规范: 建筑地基基础设计规范(GB50007-2011)第8.4.8条",
              "          建筑桩基技术规范(JGJ94-2008)第5.9.7条", "验算公式: FL/(um*h0) <= β0*βhp*ft/η", "          β0 = ∑(umi*β0i)/∑umi",
              "umi     每个方向，冲切临界截面长度(m)", "β0i    每个方向，冲切系数，β0i=0.84/(λi+0.2)",
              "λi     每个方向，冲跨比，λi=a0i/h0，小于0.25取0.25，大于1.0取1.0", "a0i     每个方向，柱(墙)边缘到桩边缘距离(mm)"});
    TbRule(f);
    std::fputs("\n", f);
  }
  // Axial force of the walls and columns inside the outline with the plate loads in the cone base, less the
  // soil and pile reactions there.
  const int valueWidth = en ? 30 : 20;
  if (en) {
    TbLine(f, "When the basic effect of the load combination, the design of the axial force suffered by the inner cylinder "
            "and the foundation reaction force:");
    TbLine(f, std::string(94, '-'));
    TbLine(f, ReportFormat("%-6s%30s%30s%30s", "Comb", "Axial force design value", "Reaction force (pile+soil)",
                         "Total impulse force"));
  } else {
    TbLine(f, PadRight("荷载效应基本组合时，内筒所受的轴力设计值和地基反力:", 66));
    TbLine(f, std::string(64, '-'));
    TbLine(f, "组合号          轴力设计值     地基反力(桩+土)            总冲切力");
  }
  int govComb = basic[0];
  // 50 is both the starting value and the cap of R/S. It stays on the sheet when no combination
  // has a net downward force.
  double govRs = 50.0, govFl = 0.0;
  bool first = true;
  for (INT_PTR i = 0; i < basic.GetSize(); ++i) {
    const int n = basic[i];
    double N = 0, Mx = 0, My = 0, self = 0, soil = 0, plate = 0, water = 0, renfang = 0, pile = 0, soilR = 0;
    body.GetBodyLoad(run.model, n, w.ptHullCentroid, &N, &Mx, &My);
    // The surface loads and the reactions are summed over the base of the cone and not over the
    // outline. Without a usable polygon they stay 0 and the axial force stands alone.
    if (shear.GetCount() >= 3) {
      CalcuPolySelfWeightComb(run.model, shear, n, self);
      CalcuPolySoilWeightComb(run.model, shear, n, soil);
      CalcuPolyPlateLoadComb(run.model, shear, n, plate);
      CalcuPolyWaterLoadComb(run.model, shear, n, water);
      CalcuPolyRenfangLoadComb(run.model, shear, n, renfang);
      CalcuPolyReactionComb(run.model, shear, n, 0, pile, soilR);
    }
    const double F = N + self + soil + plate + water + renfang;
    const double R = soilR + pile;
    // The reaction inside the cone goes straight into the ground or the piles and does not punch:
    // F = 60000 kN and R = 41000 kN leave Fl = 19000 kN.
    const double Fl = F - R;
    TbLine(f, PadRight(ReportFormat("(%d)", n + 1), 6) + PadLeft(TbNum("%.1f", F), valueWidth) +
                PadLeft(TbNum("%.1f", R), valueWidth) + PadLeft(TbNum("%.1f", Fl), valueWidth));
    // The first combination's force is kept, so that the summary shows a matching Comb and Fl even
    // if no combination sets the ratio.
    if (first) govFl = Fl, first = false;
    const double s = um > 0 && h0 > 0 ? Fl / (um * h0) : 0.0;
    // A pile raft puts β0 in the place of 0.7. For a soil raft with βhp 0.9 and ft 1.43 the
    // resistance is 0.7 × 0.9 × 1.43 / 1.25 = 0.72 MPa, which gives R/S = 1.44 against a stress of
    // 0.5 MPa; the combination's factor then raises it where one applies.
    const double r = (pileRaft ? beta0 : 0.7) * betaHp * ft / 1.25 * TbCombFactor(run, n, false);
    // Zero or upward net force cannot govern and would make the division meaningless. The
    // comparison is strict, so of two equal ratios the earlier combination is reported.
    if (s > 0.000001 && r / s < govRs) govComb = n, govRs = std::min(r / s, 50.0), govFl = Fl;
  }
  const auto summary = [&](const char* label, const std::string& value) { TbLine(f, PadRight(label, 10) + PadLeft(value, 10)); };
  std::fputs("\n", f);
  TbLine(f, PadRight(en ? "Punching:" : "冲切验算:", 20));
  TbLine(f, std::string(18, '-'));
  summary("Comb", ReportFormat("(%2d)", govComb + 1));
  summary("Fl", TbNum("%.1f", govFl));
  summary("um", TbNum("%.1f", um));
  summary("h0", TbNum("%.0f", h0));
  if (pileRaft) summary("β0", TbNum("%.2f", beta0));
  summary("βhp", TbNum("%.2f", betaHp));
  summary("ft", TbNum("%.2f", ft));
  summary("η", "1.25");
  summary("R/S", TbNum("%.2f", govRs));
  summary(en ? "Result" : "验算结果", govRs < kTbPass ? (en ? "NO" : "不满足") : (en ? "OK" : "满足"));
  std::fputs("\n", f);
  const CString punchText(TbNum("%.2f", govRs).c_str());
  // The layer is chosen from the verdict before the labels are added, since the labels go to
  // whichever layer is current.
  UseSheetVerdictLayer(pen, govRs >= kTbPass);
  // Free sides carry no label because the critical perimeter does not run along them.
  for (int i = 0; i < punch.GetCount(); ++i)
    if (i >= static_cast<int>(free.size()) || free[i] == 0)
      DrawEdgeLabel(pen, punch.EdgeAt(i), punchText.GetString(), 49);

  if (!en) {
    WriteSectionHeading(f, "二、受剪验算");
    TbRule(f);
    TbNotes(f, {"对筏板基础，按以下规定验算内筒受剪", "依据规范: 建筑地基基础设计规范(GB50007-2011)第8.4.10条", "验算公式: Vs<=0.7*βhs*ft*bw*h0",
              "Vs      距内筒边缘h0处筏板单位宽度的剪力设计值(kN)", "βhs    受剪切承载力截面高度影响系数，按8.2.9条确定",
              "ft      混凝土轴心抗拉强度设计值(MPa)", "bw      筏板计算截面单位宽度(m)", "h0      距内筒h0处筏板的截面有效高度(mm)",
              "依据混凝土结构设计规范11.1.6条规定，地震组合下受剪承载力除以0.85"});
    TbRule(f);
    TbNotes(f, {"对桩筏基础，按以下规定验算内筒受剪", "依据规范: 建筑地基基础设计规范(GB50007-2011)第8.4.10条",
              "          建筑桩基技术规范(JGJ94-2008)第5.9.10条", "验算公式: Vs<=βhs*α*ft*bw*h0", "          α=1.75/(λ+1)",
              "α      承台剪切系数，输出\"—\"表示不考虑剪跨比，此时α为0.7", "λ      剪跨比，λ=a/h0，小于0.25取0.25，大于3.0取3.0",
              "        a为内筒边缘到桩边缘距离"});
    TbRule(f);
    std::fputs("\n", f);
    TbLine(f, PadRight("剪切验算:", 71));
    TbLine(f, std::string(97, '-'));
    TbLine(f, "截面号    Comb        Vs      βhs        α        ft        bw        h0       R/S       验算结果");
  } else {
    TbLine(f, PadRight("Shear force checking:", 71));
    TbLine(f, std::string(87, '-'));
    TbLine(f, "Section   Comb        Vs      βhs        α        ft        bw        h0        RS         Result");
  }
  for (int i = 0; i < shear.GetCount(); ++i) {
    // The flags belong to the sides of the critical section and are applied to the shear section
    // by index, which relies on both polygons listing their sides in the same order.
    if (i < static_cast<int>(free.size()) && free[i] != 0) continue;
    const geLine2d edge = shear.EdgeAt(i);
    std::vector<std::unique_ptr<CShearMember>> members;
    CollectShearMembers(run, edge, members);
    // An edge gets a row when exactly one shear member is found for it. Other edges are left out,
    // but the numbering still follows the edge index, so the rows can go from No.1 to No.3 and
    // still match the drawing.
    if (members.size() != 1) continue;
    const CShearMember& m = *members[0];
    const double h0s = m.GetSectionHeight(run) - m.GetSectionCover(run);
    const double betaHs = ShearBetaHs(h0s);
    const double L = m.m_face.Length();
    if (L < 1e-9) continue;
    const double fts = m.GetFt(run);
    const double a = TbParallelEdgeDistance(m.m_face, outline);
    // The shear span counts when the outline is nearer than h0. Otherwise α stays at 0.7 and the
    // table prints a dash for it, as the legend explains.
    const bool span = a > 0 && a < h0s - 0.000001;
    double alpha = 0.7;
    // With h0 = 950 and a = 475, λ is 0.5 and α = 1.75 / 1.5 = 1.17. With a = 100, λ would be
    // 0.105, is raised to 0.25 and gives α = 1.4. As a is below h0 here, λ stays below 1 and the
    // upper limit is not reached.
    if (span) alpha = 1.75 / (std::clamp(a / h0s, 0.25, 3.0) + 1);
    int gov = basic[0];
    double rs = 50.0, govV = 0.0;
    bool firstV = true;
    for (INT_PTR k = 0; k < basic.GetSize(); ++k) {
      const int n = basic[k];
      double load = 0, reaction = 0;
      const double V = m.GetSectionShear(run, n, load, reaction);
      if (firstV) govV = V, firstV = false;
      // MPa times mm² gives N, and 0.001 turns it into kN for the comparison with V over the whole
      // face. For α 0.7, βhs 0.95, ft 1.43, a face of 1000 mm and h0 950 this is about 903 kN
      // before the combination's factor.
      const double resist = alpha * betaHs * fts * L * h0s * 0.001 * TbCombFactor(run, n, true);
      if (V > 0.000001 && resist / V < rs) gov = n, rs = std::min(resist / V, 50.0), govV = V;
    }
    // The ratio was found for the whole face, but Vs is printed per metre and bw is therefore
    // shown as 1.0. Dividing both sides by the same length leaves R/S unchanged.
    TbLine(f, PadRight(ReportFormat("No.%d", i + 1), 6) + PadLeft(ReportFormat("(%2d)", gov + 1), 8) +
                PadLeft(TbNum("%.1f", govV / (L * 0.001)), 10) + PadLeft(TbNum("%.2f", betaHs), 10) +
                PadLeft(span ? TbNum("%.2f", alpha) : "—", 10) + PadLeft(TbNum("%.2f", fts), 10) + PadLeft(TbNum("%.1f", 1.0), 10) +
                PadLeft(TbNum("%.0f", h0s), 10) + PadLeft(TbNum("%.2f", rs), 10) +
                PadLeft(rs < kTbPass ? (en ? "NO" : "不满足") : (en ? "OK" : "满足"), 15));
    // Set again for each edge, because neighbouring edges can have different verdicts.
    UseSheetVerdictLayer(pen, rs >= kTbPass);
    DrawEdgeLabel(pen, edge, CString(TbNum("%.2f", rs).c_str()).GetString(), 49);
  }
  std::fputs("\n", f);
}

}  // namespace

void CRaftTxt::WriteTubeSheetHead_GB(FILE* f) {
  TbRule(f);
  TbLine(f, "*                           qel-F 内筒冲切、剪切计算书                           *");
  TbRule(f);
  std::fputs("\n", f);
  WriteReportTimeCN(f);
}

void CRaftTxt::WriteTubeCheck_GB(const RunContext& run, const SheetPen& pen, FILE* f, double hmin,
                                 const gePolygon2d& outline, gePolygon2d& punch, gePolygon2d& shear) {
  // Same check as the English sheet; the flag selects the language and whether the legends are
  // written inside.
  TbWriteTubeCheck(run, pen, f, hmin, outline, punch, shear, false);
}

void CRaftTxt_EN::WriteTubeSheetHead_EN(FILE* f) {
  TbRule(f);
  TbLine(f, "*                           qel-F Tube punching and Shear force checking         *");
  TbRule(f);
  std::fputs("\n", f);
  WriteReportTimeCN(f);
}

void CRaftTxt_EN::WriteTubeLegend_EN(FILE* f) {
  TbRule(f);
  TbNotes(f, {"Code: According to China code GB50007-2011, 8.4.8.", "Formula: FL/(um*h0) <= 0.7*βhp*ft/η",
            "Fl      Design value of foundation reaction force(kN)",
            "um      Perimeter of the critical section of the punching and shear force", "        checking at h0/2",
            "h0      Effective height(mm)", "βhp    Section height influence coefficient",
            "ft      Design value of axial tensile strength of concrete (MPa)", "η      is equal to 1.25",
            "GB50010-2010 11.1.6: seismic punching capacity divided by 0.85"});
  TbRule(f);
  TbNotes(f, {"Code: According to China code GB50007-2011, 8.4.10.", "Formula: Vs<=0.7*βhs*ft*bw*h0",
            "Vs      Design value of shear force (kN)", "βhs     Section height influence coefficient",
            "ft      Design value of axial tensile strength of concrete (MPa)", "bw      Width using calculating",
            "h0      Effective height (mm)", "GB50010-2010 11.1.6: seismic shear capacity divided by 0.85"});
  TbRule(f);
  std::fputs("\n", f);
}

// The English sheet takes the rule of the Chinese one (β0 of a pile raft, free edges skipped): one sheet, one
// result in both languages.
void CRaftTxt_EN::WriteTubeCheck_EN(const RunContext& run, const SheetPen& pen, FILE* f, double hmin,
                                    const gePolygon2d& outline, gePolygon2d& punch, gePolygon2d& shear) {
  TbWriteTubeCheck(run, pen, f, hmin, outline, punch, shear, true);
}

// ---- Eurocode 2 and ACI 318M-14 ----

namespace {

// hmin lowered to the thinnest raft record under the midpoints of the polygon's edges.
double TbThinnest(const RunContext& run, const gePolygon2d& poly, double hmin) {
  // Midpoints that lie off the raft are passed over, so the result never exceeds hmin and equals
  // it when no midpoint finds a thinner raft.
  double t = hmin;
  const int n = poly.GetCount();
  for (int k = 0; k < n; ++k)
    if (const CRaft* r = FindRaftAtPoint(run.model, geLine2d(poly[k], poly[(k + 1) % n]).MidPoint()))
      t = std::min(t, TubeSlabThickness(run, *r));
  return t;
}

double TbFyk(const RunContext& run) {
  float fyk = 0.0f, fykc = 0.0f;
  // The call fills two strengths; the first one is used for the reinforcement ratio and the shear
  // resistance of the EC2 checks.
  GetRebarFyk(run.model.m_pCalPara, run.para.nSteelLevel[CCalPara::kRAFT], &fyk, &fykc);
  return fyk;
}

double TbRho1(const RunContext& run) { return RaftPunchEc2Rho1(TbRaftFck(run), TbFyk(run)); }

// Axial force of the loads inside the outline plus the plate loads inside the area, the reactions inside the area.
void TbLoads(const CBaseModel& model, const gePolygon2d& outline, const gePolygon2d& area, int n, double& F,
             double& R) {
  // The two polygons have different tasks: walls and columns are taken inside the tube's outline,
  // surface loads and reactions inside the area bounded by the checked section. A polygon with
  // fewer than three vertices adds nothing. The direct shear check passes the outline for both.
  double N = 0, qx = 0, qy = 0, self = 0, soil = 0, plate = 0, water = 0, renfang = 0, pile = 0, soilR = 0;
  if (outline.GetCount() >= 3) SumCombLoadInPolygon(model, outline, n, N, qx, qy, 3);
  if (area.GetCount() >= 3) {
    CalcuPolySelfWeightComb(model, area, n, self);
    CalcuPolySoilWeightComb(model, area, n, soil);
    CalcuPolyPlateLoadComb(model, area, n, plate);
    CalcuPolyWaterLoadComb(model, area, n, water);
    CalcuPolyRenfangLoadComb(model, area, n, renfang);
    CalcuPolyReactionComb(model, area, n, 0, pile, soilR);
  }
  F = N + self + soil + plate + water + renfang;
  R = soilR + pile;
}

// The combination table of the axial force (in English with en); rows of F, R and F − R.
void TbCombTitle(FILE* f, const char* last, bool en = false) {
  TbLine(f, PadRight(en ? "Axial force of the core tube and foundation reactions, basic combinations:"
                        : "荷载效应基本组合时，内筒所受的轴力设计值和地基反力:",
                     66));
  TbLine(f, std::string(64, '-'));
  if (en)
    TbLine(f, ReportFormat("%-6s%20s%20s%20s", "Comb", "Axial force", "Pile+soil reaction", last));
  else
    TbLine(f, std::string("组合号          轴力设计值     地基反力(桩+土)            ") + last);
}

// A title line of the sheet's head, centred in the box.
std::string TbTitle(std::string_view text) {
  // The blanks are counted from the number of bytes, so the centring holds for ASCII text; the
  // Chinese titles are written out with their blanks instead. A text of 54 characters in an inner
  // width of 78 gets 12 blanks on the left.
  const int inner = kReportBoxWidth - 2, left = (inner - static_cast<int>(text.size())) / 2;
  return "*" + PadRight(std::string(left, ' ') + std::string(text), inner) + "*";
}
void TbCombRow(FILE* f, int n, double F, double R) {
  TbLine(f, PadRight(ReportFormat("(%d)", n + 1), 6) + PadLeft(TbNum("%.1f", F), 20) + PadLeft(TbNum("%.1f", R), 20) +
                PadLeft(TbNum("%.1f", F - R), 20));
}

void TbSummary(FILE* f, const char* label, const std::string& value) { TbLine(f, PadRight(label, 10) + PadLeft(value, 10)); }

// Governing combination: the first with R/S 50 and its force, then any strictly smaller R/S.
struct TbGoverning {
  // −1 means that no combination was taken; printed with + 1 it shows as (0).
  int comb = -1;
  double rs = 50.0, force = 0.0;
  bool started = false;
  void Take(int n, double force0, double rs0) {
    // The first combination is stored even at R/S 50, so the sheet has a combination and a force
    // to show when nothing governs. For the ratios 50, 1.3, 1.3 and 0.9 the stored combination is
    // the first, then the second, stays there on the tie and ends at the fourth.
    if (!started) comb = n, force = force0, started = true;
    if (rs0 < rs) comb = n, rs = std::min(rs0, 50.0), force = force0;
  }
};

void TbEc2Legend(FILE* f, const char* heading, std::initializer_list<std::string_view> lines) {
  WriteSectionHeading(f, heading);
  TbRule(f);
  TbNotes(f, lines);
  TbRule(f);
  std::fputs("\n", f);
}

// Plates whose centres lie within the band of the edge: 100 mm, doubled up to five times while none is found.
std::vector<CFeaPlate*> TbPlatesNearEdge(const RunContext& run, const geLine2d& edge) {
  // Searches a rectangle along the edge that reaches one band to either side. An empty list is a
  // valid result, for no spatial index, an edge without length or no plate within reach, and the
  // caller has to handle it.
  std::vector<CFeaPlate*> plates;
  CSpatialIndex* index = run.model.m_pSpatialIndex;
  if (index == nullptr || edge.Length() <= 0.0) return plates;
  const double a = edge.Direction1(), nx = -std::sin(a), ny = std::cos(a);
  // The search widens only while it finds nothing, so the shear is averaged over plates close to
  // the section where there are some. The bands are 100, 200, 400, 800, 1600 and 3200 mm.
  for (double band = 100.0; plates.empty() && band <= 3200.0; band *= 2.0) {
    gePolygon2d strip;
    const gePoint2d p = edge.Point1(), q = edge.Point2();
    strip.Add(gePoint2d(p.x - nx * band, p.y - ny * band));
    strip.Add(gePoint2d(q.x - nx * band, q.y - ny * band));
    strip.Add(gePoint2d(q.x + nx * band, q.y + ny * band));
    strip.Add(gePoint2d(p.x + nx * band, p.y + ny * band));
    index->QueryPlatesInPolygon(strip, 0, plates);
  }
  return plates;
}

}  // namespace

// Half the design strength αcc·fck/1.5 times the reduction 0.6(1 − fck/250), in MPa. For fck 30
// and αcc 1.0 that is 0.5 × 20 × 0.528 = 5.28 MPa.
double TubeEc2VRdMax(double fck, double alphaCC) { return 0.5 * (alphaCC * fck / 1.5) * 0.6 * (1.0 - fck / 250.0); }

// The larger of the strength from the bottom reinforcement and the minimum strength, in MPa. With
// k 1.5, ρ1 0.005 and fck 30 the first is 0.12 × 1.5 × cube root of 15 = 0.44 and the second 0.35,
// so 0.44 counts. The factor 2d/a of the legend is not applied: at 2d from the tube it is 1, and
// the one-way shear formula has none.
double TubeEc2VRd(double d, double fck, double fyk) {
  const double k = RaftPunchEc2K(d);
  // 0.12 is 0.18/γc with γc = 1.5. The ratio ρ1 comes from the shared raft function, so the value
  // used here is the one that the table prints through TbRho1.
  const double vrdc = 0.12 * k * std::cbrt(100.0 * RaftPunchEc2Rho1(fck, fyk) * fck);
  const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
  return std::max(vrdc, vmin);
}

// Edition 1, passed by the EC2 writers, asks for a full 1.0; any other value takes the limit of
// 0.995. A ratio of 0.997 therefore fails under edition 1 and passes under edition 2, which the
// ACI writers pass.
bool TubeCheckFails(double rs, int edition) { return edition == 1 ? rs < 1.0 : rs < kTbPass; }

namespace {

const char* TbVerdict(bool fails, bool en) { return fails ? (en ? "NO" : "不满足") : (en ? "OK" : "满足"); }

}  // namespace

void CRaftTxtEU::WriteTubeSheetHead_EC2(FILE* f, bool en) {
  TbRule(f);
  TbLine(f, en ? TbTitle("qel-F Tube punching, direct shear and shear checking")
               : "*                        qel-F 内筒冲切、直剪、剪切计算书                        *");
  TbRule(f);
  std::fputs("\n", f);
  WriteReportTimeEU(f);
}

void CRaftTxtEU::WriteTubePunchLegend_EC2(FILE* f, bool en) {
  if (en) {
    TbEc2Legend(f, "1. Punching Shear",
                {"Punching shear of the core tube", "Code: EN 1992-1-1, 6.2.2", "Formula: v <= MAX(vRd,c , vmin)",
                 "v = β*VEd2/(Pcr*d)", "vRd,c = CRd,c * k * power(100*ρ1*fck,1/3) * (2d/a)",
                 "VEd2:   Design punching force (kN)", "Pcr:    Perimeter of the critical section (mm)",
                 "d  :    Effective depth (mm)", "β:     Factor raising the shear stress for unbalanced moments",
                 "        bending about one axis, β = 1 + k*MEd*Pcr/W1",
                 "        here about two axes, β=1+kx*MEd,x*Pcr/W1x+ky*MEd,y*Pcr/W1y",
                 "CRd,c:  Coefficient, 0.18/γc, γc = 1.5", "k:      Coefficient, 1+sqrt(200/d)<=2.0",
                 "ρ1:    Ratio of the bottom tension reinforcement (<=0.02);",
                 "        ρ1=sqrt(ρ1x*ρ1y) for a two-way slab",
                 "fck:    Characteristic compressive strength of concrete (MPa)",
                 "a:      Distance from the face to the control perimeter (mm)"});
    return;
  }
  TbEc2Legend(f, "一、冲切验算",
              {"以下输出内筒冲切验算结果", "依据规范: EC2-6.2.2", "验算公式: v <= MAX(vRd,c , vmin)", "v = β*VEd2/(Pcr*d)",
               "vRd,c = CRd,c * k * power(100*ρ1*fck,1/3) * (2d/a)", "VEd2:   冲切力设计值(kN)", "Pcr:    临界截面周长(mm)",
               "d  :    有效高度(mm)", "β:     考虑不平衡力矩时的剪应力提高系数", "        按单向受弯模式，β = 1 + k*MEd*Pcr/W1",
               "        本程序扩充为双向受弯模式，β=1+kx*MEd,x*Pcr/W1x+ky*MEd,y*Pcr/W1y", "CRd,c:  计算系数，=0.18/γc，γc取1.5",
               "k:      计算系数，=1+sqrt(200/d)<=2.0", "ρ1:    底部受拉钢筋的配筋率(<=0.02)，双向板按ρ1=sqrt(ρ1x*ρ1y)计算",
               "fck:    混凝土抗压强度标准值(MPa)", "a:      柱边缘到冲切临界截面距离(mm)"});
}

void CRaftTxtEU::WriteTubeDirectShearLegend_EC2(FILE* f, bool en) {
  if (en) {
    TbEc2Legend(f, "2. Direct Shear",
                {"Direct shear of the core tube", "Code: EN 1992-1-1, 6.2.2(1), 6.2.2(6), 6.4.3(3)",
                 "Formula: β*VEd/(u0*d) <= vRd,max", "VEd:     Design axial force of the core tube (kN)",
                 "u0:      Perimeter of the core tube (mm)", "d:       Effective depth (mm)",
                 "β:      Factor raising the shear stress for unbalanced moments",
                 "         bending about one axis, β = 1 + k*MEd*Pcr/W1",
                 "         here about two axes, β=1+kx*MEd,x*Pcr/W1x+ky*MEd,y*Pcr/W1y",
                 "vRd,max: Design direct shear resistance (MPa),",
                 "         vRd,max = 0.5*(αcc*fck/1.5)*[0.6*(1-fck/250)]",
                 "fck:     Characteristic compressive strength of concrete (MPa)"});
    return;
  }
  TbEc2Legend(f, "二、直剪验算",
              {"以下输出内筒直剪验算结果", "依据规范: EC2 第6.2.2(1)条、6.2.2(6)条、6.4.3(3)条", "验算公式: β*VEd/(u0*d) <= vRd,max",
               "VEd:     内筒轴力设计值(kN)", "u0:      内筒周长(mm)", "d:       有效高度(mm)", "β:      考虑不平衡力矩时的剪应力提高系数",
               "         按单向受弯模式，β = 1 + k*MEd*Pcr/W1", "         本程序扩充为双向受弯模式，β=1+kx*MEd,x*Pcr/W1x+ky*MEd,y*Pcr/W1y",
               "vRd,max: 直剪承载力设计值(MPa)，vRd,max = 0.5*(αcc*fck/1.5)*[0.6*(1-fck/250)]", "fck:     混凝土抗压强度标准值(MPa)"});
}

void CRaftTxtEU::WriteTubeShearLegend_EC2(FILE* f, bool en) {
  if (en) {
    TbEc2Legend(f, "3. Shear",
                {"Shear of the core tube, edge by edge, at d from the tube's outer face", "Code: EN 1992-1-1, 6.2.2(1)",
                 "Formula: v <= MAX(vRd,c , vmin)", "v = VEd1/(B*d)", "vRd,c = CRd,c * k * power(100*ρ1*fck,1/3)",
                 "vmin = 0.035 * power(k,1.5) * sqrt(fck)", "VEd1:   Mean design shear of the slab at the section (kN/m)",
                 "B:      Width (m), per metre run", "d  :    Effective depth (mm)", "CRd,c:  Coefficient, 0.18/γc, γc = 1.5",
                 "k:      Coefficient, 1+sqrt(200/d)<=2.0", "ρ1:    Ratio of the bottom tension reinforcement (<=0.02);",
                 "        ρ1=sqrt(ρ1x*ρ1y) for a two-way slab",
                 "fck:    Characteristic compressive strength of concrete (MPa)",
                 "No slab at the section: not checked, RS \"-\""});
    return;
  }
  TbEc2Legend(f, "三、剪切验算",
              {"以下输出内筒剪切验算结果，截面距内筒外边缘d，逐边验算", "依据规范: EC2-6.2.2(1)", "验算公式: v <= MAX(vRd,c , vmin)",
               "v = VEd1/(B*d)", "vRd,c = CRd,c * k * power(100*ρ1*fck,1/3)", "vmin = 0.035 * power(k,1.5) * sqrt(fck)",
               "VEd1:   截面处板的平均剪力设计值(kN/m)", "B:      计算宽度(m)，按每延米计算", "d  :    有效高度(mm)",
               "CRd,c:  计算系数，=0.18/γc，γc取1.5", "k:      计算系数，=1+sqrt(200/d)<=2.0",
               "ρ1:    底部受拉钢筋的配筋率(<=0.02)，双向板按ρ1=sqrt(ρ1x*ρ1y)计算", "fck:    混凝土抗压强度标准值(MPa)",
               "截面处无板时不验算，RS为\"-\""});
}

namespace {

// Texts of an EC2 check of the whole tube: last header word, summary title, force and perimeter labels.
struct TbEc2Texts {
  // Heads the last column of the combination table, the net force F − R.
  const char* total;
  const char* title;
  const char* force;
  const char* perimeter;
  // True for punching, whose resistance depends on ρ1; the direct shear limit does not use it, and
  // the row is left out of its summary.
  bool rho;
};

// The combination table (loads inside the outline and the plate loads and reactions inside the area) and
// the summary of the governing combination: v = (F − R)/(perimeter d) against the resistance (MPa).
void TbEc2WholeCheck(const RunContext& run, FILE* f, const gePolygon2d& outline, const gePolygon2d& area,
                     double perimeter, double d, double resistance, const TbEc2Texts& t, bool en) {
  // Shared by punching and direct shear, which differ in the area, the perimeter and the
  // resistance they pass. The resistance is the same for all combinations, so the one with the
  // largest net downward force governs.
  const CArray<int, int>& basic = run.combs.BasicCombs;
  TbCombTitle(f, t.total, en);
  TbGoverning g;
  for (INT_PTR i = 0; i < basic.GetSize(); ++i) {
    double F = 0, R = 0;
    TbLoads(run.model, outline, area, basic[i], F, R);
    TbCombRow(f, basic[i], F, R);
    // The perimeter comes in mm and is turned to metres, so that kN over m × mm gives MPa: 20000
    // kN over 50 m × 950 mm is 0.42 MPa, and a resistance of 0.5 MPa gives R/S 1.19. A missing
    // perimeter or depth gives v = 0.
    const double v = perimeter > 0 && d > 0 ? (F - R) / (perimeter * 0.001 * d) : 0.0;
    // A stress of zero or below is passed on as 50, so it can fill the summary but cannot displace
    // a combination that really loads the section.
    g.Take(basic[i], F - R, v > 0.000001 ? resistance / v : 50.0);
  }
  std::fputs("\n", f);
  TbLine(f, PadRight(t.title, 20));
  TbLine(f, std::string(18, '-'));
  TbSummary(f, "Comb", ReportFormat("(%2d)", g.comb + 1));
  TbSummary(f, t.force, TbNum("%.1f", g.force));
  TbSummary(f, t.perimeter, TbNum("%.1f", perimeter));
  TbSummary(f, "d", TbNum("%.0f", d));
  TbSummary(f, "β", "1.0");
  if (t.rho) TbSummary(f, "ρ1", TbNum("%.4f", TbRho1(run)));
  TbSummary(f, "fck", TbNum("%.2f", TbRaftFck(run)));
  TbSummary(f, "R/S", TbNum("%.2f", g.rs));
  TbSummary(f, en ? "Result" : "验算结果", TbVerdict(TubeCheckFails(g.rs, 1), en));
  std::fputs("\n", f);
}

// The outline's corners without repeated points and without the closing one, and twice its signed area.
std::vector<gePoint2d> RingCorners(const gePolygon2d& outline, double& twice) {
  // The offset code divides by the lengths of neighbouring edges and takes the angle between them,
  // so points that repeat have to go first. The sign of the area gives the winding: positive for
  // counter-clockwise, as with a 1000 mm square, where twice is 2000000.
  std::vector<gePoint2d> pts;
  for (int i = 0; i < outline.GetCount(); ++i)
    if (pts.empty() || std::hypot(outline[i].x - pts.back().x, outline[i].y - pts.back().y) > 1e-6) pts.push_back(outline[i]);
  while (pts.size() > 1 && std::hypot(pts.front().x - pts.back().x, pts.front().y - pts.back().y) <= 1e-6) pts.pop_back();
  const std::size_t n = pts.size();
  twice = 0;
  for (std::size_t i = 0; i < n; ++i) twice += pts[i].x * pts[(i + 1) % n].y - pts[(i + 1) % n].x * pts[i].y;
  return pts;
}

// The length of the outline offset by r with its convex corners rounded (EN 1992-1-1 6.4.2(1), Figure
// 6.13), from the offset whose corners meet: each convex corner turning by θ gives up 2r·tan(θ/2) − r·θ.
double RoundedOffsetPerimeter(const gePolygon2d& outline, const gePolygon2d& mitred, double r) {
  // For a square tube of 10000 mm and r = 1900 the mitred length is 4 × 13800 = 55200. Each
  // right-angled corner gives up 1900 × (2 − π/2) = 815.5, which leaves 51938, the same as 40000
  // plus a full circle of radius 1900.
  double len = GetPolygonPerimeter(mitred);
  double twice = 0;
  const std::vector<gePoint2d> pts = RingCorners(outline, twice);
  const int n = static_cast<int>(pts.size());
  // Without a proper ring or a positive offset there are no corners to round, and the mitred
  // length is returned as it is.
  if (n < 3 || r <= 0) return len;
  for (int i = 0; i < n; ++i) {
    const gePoint2d& p = pts[(i + n - 1) % n];
    const gePoint2d& v = pts[i];
    const gePoint2d& q = pts[(i + 1) % n];
    const double ux = v.x - p.x, uy = v.y - p.y, wx = q.x - v.x, wy = q.y - v.y;
    const double turn = std::atan2(ux * wy - uy * wx, ux * wx + uy * wy);
    // A corner is convex when its turn has the same sign as the area, whichever way the ring is
    // wound. Concave corners meet in a point on the real contour too and give up nothing. Turns
    // close to 180° are left out because the tangent of half the angle grows without limit there.
    if (turn * twice > 0 && std::fabs(turn) > 1e-9 && std::fabs(turn) < std::numbers::pi - 1e-6)
      len -= r * (2 * std::tan(std::fabs(turn) / 2) - std::fabs(turn));
  }
  return len;
}

// The outline offset outwards by r, its convex corners rounded in chords of at most 10° and its concave
// corners meeting (EN 1992-1-1 6.4.2(1)): the area within the control perimeter. Empty for no outline.
gePolygon2d RoundedOffset(const gePolygon2d& outline, double r) {
  // Follows the corners in their stored order, putting points on an arc around convex corners and
  // one point at the others. TbTubeCommandEc2 draws the result and WriteTubePunch_EC2 sums the
  // loads inside it, while the length of the perimeter is calculated exactly by
  // RoundedOffsetPerimeter and not from these chords.
  double twice = 0;
  const std::vector<gePoint2d> pts = RingCorners(outline, twice);
  const int n = static_cast<int>(pts.size());
  gePolygon2d out;
  if (n < 3 || r <= 0) return out;
  const double sgn = twice > 0 ? 1.0 : -1.0;  // outward normal of an edge (ex, ey): sgn·(ey, −ex)
  const double step = 10.0 * std::numbers::pi / 180.0;
  for (int i = 0; i < n; ++i) {
    const gePoint2d& p = pts[(i + n - 1) % n];
    const gePoint2d& v = pts[i];
    const gePoint2d& q = pts[(i + 1) % n];
    const double lu = std::hypot(v.x - p.x, v.y - p.y), lw = std::hypot(q.x - v.x, q.y - v.y);
    const double ux = (v.x - p.x) / lu, uy = (v.y - p.y) / lu, wx = (q.x - v.x) / lw, wy = (q.y - v.y) / lw;
    const double n1x = sgn * uy, n1y = -sgn * ux, n2x = sgn * wy, n2y = -sgn * wx;
    const double turn = std::atan2(ux * wy - uy * wx, ux * wx + uy * wy);
    if (turn * twice > 0 && std::fabs(turn) > 1e-9) {
      // A 90° corner gets 9 chords and 10 points. The small subtraction keeps rounding errors in
      // the angle from adding a tenth chord.
      const int k = std::max(1, static_cast<int>(std::ceil(std::fabs(turn) / step - 1e-9)));
      // The arc starts at the outward normal of the incoming edge and turns by the signed angle to
      // that of the outgoing edge, so the same formula serves both windings.
      const double a0 = std::atan2(n1y, n1x);
      for (int j = 0; j <= k; ++j) {
        const double a = a0 + turn * j / k;
        out.Add(gePoint2d(v.x + r * std::cos(a), v.y + r * std::sin(a)));
      }
    } else {
      // Where the two offset edges meet, the point is r·(n1 + n2)/(1 + n1·n2) away from the
      // corner. On a straight run both normals are equal, c is 2 and the shift is simply r along
      // the normal; at a concave right angle c is 1. An edge that folds straight back gives c = 0,
      // has no such point and is skipped.
      const double c = 1 + n1x * n2x + n1y * n2y;
      if (c > 1e-9) out.Add(gePoint2d(v.x + r * (n1x + n2x) / c, v.y + r * (n1y + n2y) / c));
    }
  }
  return out;
}

}  // namespace

// Punching at the basic control perimeter 2d from the tube (EN 1992-1-1 6.4.2, 6.4.4).
void CRaftTxtEU::WriteTubePunch_EC2(const RunContext& run, const SheetPen& pen, FILE* f, double hmin,
                                    const gePolygon2d& outline, const gePolygon2d& punch, bool en) {
  if (run.combs.BasicCombs.GetSize() == 0) return;
  // The depth in the stress uses the thinnest raft under the edges of the section, which can be
  // less than hmin read at the outline's vertices.
  const double d = TbThinnest(run, punch, hmin) - (TbRaftCover(run) + 10);
  // This has to be the distance at which the command offset punch, that is 2·h0 with h0 from hmin.
  // RoundedOffsetPerimeter subtracts the corner parts for r from the length of punch, so another
  // r, such as one from the depth above, would mix two contours.
  const double r = 2 * (hmin - (TbRaftCover(run) + 10));
  const double pcr = RoundedOffsetPerimeter(outline, punch, r);
  const gePolygon2d rounded = RoundedOffset(outline, r);
  // If no rounded contour can be formed, the loads are summed inside the mitred one.
  TbEc2WholeCheck(run, f, outline, rounded.GetCount() >= 3 ? rounded : punch, pcr, d,
                  TubeEc2VRd(d, TbRaftFck(run), TbFyk(run)),
                  en ? TbEc2Texts{"Total punching", "Punching:", "VEd2", "Pcr", true}
                     : TbEc2Texts{"总冲切力", "冲切验算:", "VEd2", "Pcr", true},
                  en);
}

// Direct shear at the tube face against vRd,max (EN 1992-1-1 6.2.2(6), 6.4.5(3)).
void CRaftTxtEU::WriteTubeDirectShear_EC2(const RunContext& run, const SheetPen& pen, FILE* f, double hmin,
                                          const gePolygon2d& outline, bool en) {
  if (run.combs.BasicCombs.GetSize() == 0) return;
  // The depth is looked up under the outline's own edges, since the section lies at the tube's
  // face.
  const double d = TbThinnest(run, outline, hmin) - (TbRaftCover(run) + 10);
  TbEc2WholeCheck(run, f, outline, outline, GetPolygonPerimeter(outline), d,
                  TubeEc2VRdMax(TbRaftFck(run), run.para.EuroConcreteCoef),
                  en ? TbEc2Texts{"Total direct shear", "Direct shear:", "VEd", "u0", false}
                     : TbEc2Texts{"总直剪力", "直剪验算:", "VEd", "u0", false},
                  en);
}

// One-way shear at d from the tube, per edge, from the plates' mean shear across it (kN/m).
void CRaftTxtEU::WriteTubeShear_EC2(const RunContext& run, const SheetPen& pen, FILE* f, double hmin,
                                    const gePolygon2d& shear, bool en) {
  // Each edge gets a row, also where nothing could be checked, so the rows match the numbers that
  // the command has already drawn on the same polygon.
  const CArray<int, int>& basic = run.combs.BasicCombs;
  if (basic.GetSize() == 0) return;
  TbLine(f, PadRight(en ? "Shear:" : "剪切验算:", 71));
  TbLine(f, std::string(87, '-'));
  TbLine(f, en ? "Section   Comb      VEd1       fck         B         d       ρ1        RS         Result"
               : "截面号    Comb      VEd1       fck         B         d       ρ1        RS       验算结果");
  const double fck = TbRaftFck(run);
  for (int i = 0; i < shear.GetCount(); ++i) {
    const geLine2d edge = shear.EdgeAt(i);
    const CRaft* r = FindRaftAtPoint(run.model, edge.MidPoint());
    // The depth is that of the raft under the edge but no more than hmin; an edge whose midpoint
    // lies off the raft takes hmin.
    const double ds = (r != nullptr ? std::min(TubeSlabThickness(run, *r), hmin) : hmin) - (TbRaftCover(run) + 10);
    const std::vector<CFeaPlate*> plates = TbPlatesNearEdge(run, edge);
    const double vrd = TubeEc2VRd(ds, fck, TbFyk(run));
    TbGoverning g;
    for (INT_PTR k = 0; k < basic.GetSize(); ++k) {
      const double v = plates.empty() ? 0.0
                                      : GetLineMeanShear(FeaModels{&run.model, run.fsb}, basic[k], 0, edge,
                                                         plates.data(), static_cast<int>(plates.size()));
      // The mean shear is in kN/m, and MPa times mm gives the same unit, so no factor is needed:
      // 0.44 MPa × 800 mm is 352 kN/m.
      g.Take(basic[k], v, v > 0.000001 ? vrd * ds / v : 50.0);
    }
    // No plate at the section: no shear read, the edge is not checked.
    const bool none = plates.empty();
    TbLine(f, PadRight(ReportFormat("No.%d", i + 1), 6) + PadLeft(none ? std::string("-") : ReportFormat("(%2d)", g.comb + 1), 8) +
                  PadLeft(none ? std::string("-") : TbNum("%.1f", g.force), 10) + PadLeft(TbNum("%.2f", fck), 10) +
                  PadLeft(TbNum("%.1f", 1.0), 10) + PadLeft(TbNum("%.0f", ds), 10) +
                  PadLeft(TbNum("%.4f", TbRho1(run)), 10) + PadLeft(none ? std::string("-") : TbNum("%.2f", g.rs), 10) +
                  PadLeft(none ? (en ? "Not checked" : "未验算") : TbVerdict(TubeCheckFails(g.rs, 1), en), 15));
  }
  std::fputs("\n", f);
}

void CRaftTxtUS::WriteTubeSheetHead_ACI(FILE* f, bool en) {
  TbRule(f);
  TbLine(f, en ? TbTitle("qel-F Tube punching and shear checking")
               : "*                           qel-F 内筒冲切、剪切计算书                           *");
  TbRule(f);
  std::fputs("\n", f);
  WriteReportTimeUS(f);
}

void CRaftTxtUS::WriteTubePunchLegend_ACI(FILE* f, bool en) {
  if (en) {
    WriteSectionHeading(f, "1. Punching Shear");
    TbRule(f);
    TbNotes(f, {"Punching shear of the core tube", "Code: ACI 318M-14, 22.6.5.2, 8.4.4.2, 8.4.2.3", "Formula: vu <= φ*vc",
                "φ*vc is the least of", "(1) φ*vc = φ*0.33*sqrt(fc'), φ=0.75",
                "(2) φ*vc = φ*0.17*(1+2/β)*sqrt(fc'), β the ratio of the tube's long side",
                "    to its short side", "(3) φ*vc = φ*0.083*(2+αs*d/Pcr)*sqrt(fc')",
                "vu = VEd2/(Pcr*d) + γvx*Msc,x*cABx/Jcx +  γvy*Msc,y*cABy/Jcy",
                "x and y are the principal axes through the centroid of the critical section"});
    TbRule(f);
    TbNotes(f, {"Other symbols", "VEd2:          Design punching force (kN)", "Msc,x,Msc,y:   Design unbalanced moments (kN*m)",
                "Pcr:           Perimeter of the critical section (mm)", "d  :           Effective depth (mm)",
                "γvx,γvy:     Fractions of the unbalanced moments transferred by shear,",
                "               ACI 318M-14 8.4.4.2.2, 8.4.2.3.2", "               γvx = 1-γfx, γfx = 1/[1+2/3*sqrt(b1/b2)]",
                "               γvy = 1-γfy, γfy = 1/[1+2/3*sqrt(b2/b1)]",
                "               b1, b2: widths of the critical section in the directions of",
                "               Msc,x and Msc,y", "               γfx, γfy within ACI 318M-14 Table 8.4.2.3.4",
                "cABx,cABy:     Distance of the checked point from the centroid of the",
                "               critical section (mm)",
                "Jcx,Jcy:       Moments of inertia of the critical section about x, y (m4)",
                "fc':           Compressive strength of concrete (MPa)",
                "αs:           40 for a core tube, ACI 318M-14 22.6.5.3",
                "β:            Ratio of the tube's long side to its short side; other",
                "               shapes by ACI 318M-14 Fig. R22.6.5.2"});
    TbRule(f);
    std::fputs("\n", f);
    return;
  }
  WriteSectionHeading(f, "一、冲切验算");
  TbRule(f);
  TbNotes(f, {"以下输出内筒冲切验算结果", "依据规范: ACI318M-14第22.6.5.2条，第8.4.4.2条，第8.4.2.3条", "验算公式: vu <= φ*vc",
              "φ*vc按以下3个公式的较不利值计算", "(1) φ*vc = φ*0.33*sqrt(fc')，式中φ=0.75",
              "(2) φ*vc = φ*0.17*(1+2/β)*sqrt(fc')，式中β为矩形内筒长边与短边的比值", "(3) φ*vc = φ*0.083*(2+αs*d/Pcr)*sqrt(fc')",
              "vu = VEd2/(Pcr*d) + γvx*Msc,x*cABx/Jcx +  γvy*Msc,y*cABy/Jcy", "式中x和y是指冲切临界截面的主形心轴"});
  TbRule(f);
  TbNotes(f, {"其他符号含义如下", "VEd2:          冲切力设计值(kN)", "Msc,x,Msc,y:   不平衡力矩设计值(kN*m)", "Pcr:           临界截面周长(mm)",
              "d  :           有效高度(mm)", "γvx,γvy:     不平衡力矩传递系数，按ACI318M-14第8.4.4.2.2、8.4.2.3.2条计算",
              "               γvx = 1-γfx，γfx = 1/[1+2/3*sqrt(b1/b2)]", "               γvy = 1-γfy，γfy = 1/[1+2/3*sqrt(b2/b1)]",
              "               b1、b2为临界截面在Msc,x、Msc,y作用方向上的计算宽度", "               γfx、γfy应满足ACI318M-14表8.4.2.3.4要求",
              "cABx,cABy:     冲切控制位置距离临界截面重心的距离(mm)", "Jcx,Jcy:       冲切临界截面绕x,y轴惯性矩(m4)",
              "fc':           混凝土抗压强度(MPa)", "αs：          系数，根据ACI318M-14第22.6.5.3条，对内筒，αs=40",
              "β:            矩形内筒长边与短边的比值，非矩形按ACI318M-14图R22.6.5.2计算"});
  TbRule(f);
  std::fputs("\n", f);
}

void CRaftTxtUS::WriteTubeShearLegend_ACI(FILE* f, bool en) {
  if (en) {
    WriteSectionHeading(f, "2. Shear");
    TbRule(f);
    TbNotes(f, {"Shear of the core tube", "Code: ACI 318M-14, 22.5.5.1", "Formula: VEd1/(B*d) <= φ*0.17*sqrt(fc')",
                "φ: strength reduction factor, 0.75 for shear"});
    TbRule(f);
    TbNotes(f, {"Other symbols", "Comb:    Combination No. of the largest shear",
                "VEd1:    Design shear at d from the tube's face under the basic", "         combinations (kN)",
                "B:       Unit length of the section (m)", "d:       Effective depth of the section (mm)",
                "fc':     Compressive strength of concrete (MPa)"});
    TbRule(f);
    std::fputs("\n", f);
    return;
  }
  WriteSectionHeading(f, "二、受剪验算");
  TbRule(f);
  TbNotes(f, {"以下输出内筒受剪验算结果", "依据规范: ACI318M-14第22.5.5.1条", "验算公式: VEd1/(B*d) <= φ*0.17*sqrt(fc')",
              "式中: φ为混凝土强度折减系数，受剪验算取0.75"});
  TbRule(f);
  TbNotes(f, {"其他符号含义如下", "Comb:    最大剪力对应的组合号", "VEd1:    相应于作用的基本组合时，距离内筒边缘d处的剪力设计值(kN)",
              "B:       受剪面的单位长度(m)", "d:       受剪截面的有效高度(mm)", "fc':     混凝土抗压强度(MPa)"});
  TbRule(f);
  std::fputs("\n", f);
}

// The ACI two-way check of the tube body (ACI 318M-14 22.6) at d/2; the sections become the body's.
void CRaftTxtUS::WriteTubePunch_ACI(const RunContext& run, const SheetPen& pen, FILE* f, double hmin,
                                    const gePolygon2d& outline, gePolygon2d& punch, gePolygon2d& shear, bool en) {
  // The combination table and the verdict have different sources: the rows are summed here from
  // the loads, while the governing ratio with its moments was worked out when the body was
  // collected and is read from the workspace. The caller's sections are replaced by the body's.
  const CArray<int, int>& basic = run.combs.BasicCombs;
  TubeBearing bearing;
  CPunchMember body;
  PunchWorkspaceOwner own;
  if (!TbTubeBody(run, own.ws, hmin, outline, punch, shear, body, bearing)) return;
  const CPunchWorkspace& w = own.ws;
  TbCombTitle(f, en ? "Total punching" : "总冲切力", en);
  for (INT_PTR i = 0; i < basic.GetSize(); ++i) {
    double F = 0, R = 0;
    TbLoads(run.model, outline, punch, basic[i], F, R);
    TbCombRow(f, basic[i], F, R);
  }
  std::fputs("\n", f);
  // A negative index means that the workspace holds no ratio. The summary then shows combination
  // (0), zero forces and R/S 50.
  const int k = FindMinPunchRatio(w);
  const PunchSectRec rec = k >= 0 ? w.pSectRec[k] : PunchSectRec();
  const double rs = k >= 0 ? rec.dRatio : 50.0;
  TbLine(f, PadRight(en ? "Punching:" : "冲切验算:", 20));
  TbLine(f, std::string(18, '-'));
  TbSummary(f, "Comb", ReportFormat("(%2d)", (k >= 0 ? rec.nComb : -1) + 1));
  TbSummary(f, "VEd2", TbNum("%.1f", k >= 0 ? rec.dFl : 0.0));
  TbSummary(f, "Msc,x", TbNum("%.1f", k >= 0 ? rec.dMunbX : 0.0));
  TbSummary(f, "Msc,y", TbNum("%.1f", k >= 0 ? rec.dMunbY : 0.0));
  // Printed in mm as the workspace holds it, whereas the sheet of the Chinese codes converts the
  // same value to metres.
  TbSummary(f, "Pcr", TbNum("%.1f", w.dUm));
  TbSummary(f, "d", TbNum("%.0f", w.dH0));
  TbSummary(f, "fc'", TbNum("%.1f", TbRaftFck(run)));
  TbSummary(f, "R/S", TbNum("%.2f", rs));
  TbSummary(f, en ? "Result" : "验算结果", TbVerdict(TubeCheckFails(rs, 2), en));
  std::fputs("\n", f);
  const CString text(TbNum("%.2f", rs).c_str());
  UseSheetVerdictLayer(pen, !TubeCheckFails(rs, 2));
  for (int i = 0; i < punch.GetCount(); ++i) DrawEdgeLabel(pen, punch.EdgeAt(i), text.GetString(), 49);
  std::fputs("\n", f);
}

// One-way shear at d from the tube (ACI 318M-14 22.5.5.1), per edge of the section with one shear member.
void CRaftTxtUS::WriteTubeShear_ACI(const RunContext& run, const SheetPen& pen, FILE* f, double hmin,
                                    const gePolygon2d& outline, gePolygon2d& punch, gePolygon2d& shear, bool en) {
  const CArray<int, int>& basic = run.combs.BasicCombs;
  TubeBearing bearing;
  CPunchMember body;
  PunchWorkspaceOwner own;
  // The body is built again in a workspace of its own, because the one of the punching check ended
  // with that call. The depth dH0 for the offset below comes from it.
  if (!TbTubeBody(run, own.ws, hmin, outline, punch, shear, body, bearing)) return;
  const CPunchWorkspace& w = own.ws;
  // The one-way shear sections lie at d from the tube's faces (ACI 318M-14 7.4.3.2); the body's load polygon
  // lies at d/2 with its critical section.
  const gePolygon2d atD = OffsetTubeOutline(outline, w.dH0);
  // The section goes back to the command through the reference, so the edge numbers drawn later
  // are those of the rows here. If the offset fails, the body's polygon stays in use.
  if (atD.GetCount() >= 3) shear = atD;
  TbLine(f, PadRight(en ? "Shear:" : "剪切验算:", 71));
  TbLine(f, std::string(77, '-'));
  TbLine(f, en ? "Section   Comb      VEd1         B         d       fc'        RS         Result"
               : "截面号    Comb      VEd1         B         d       fc'        RS       验算结果");
  for (int j = 0; j < shear.GetCount(); ++j) {
    const geLine2d edge = shear.EdgeAt(j);
    std::vector<std::unique_ptr<CShearMember>> members;
    CollectShearMembers(run, edge, members);
    // An edge without exactly one member, or whose member has no face, gets no row; the face
    // length is a divisor further down.
    if (members.size() != 1 || !members[0]->HasFace()) continue;
    const CShearMember& m = *members[0];
    const double le = edge.Length(), len = m.m_face.Length();
    const double ds = m.GetSectionHeight(run) - m.GetSectionCover(run);
    const double fc = m.GetConcreteGrade(run);
    TbGoverning g;
    for (INT_PTR k = 0; k < basic.GetSize(); ++k) {
      double load = 0, reaction = 0;
      const double v = m.GetSectionShear(run, basic[k], load, reaction);
      // The grade is kept from going below 0 so that the root is defined. For fc' 30, a face of
      // 1000 mm and d = 950 the resistance is 0.1275 × 5.477 × 950 = 663 kN.
      const double resist = len * ds * 0.1275 * std::sqrt(std::max(fc, 0.0)) * 0.001;  // φ 0.75 × 0.17
      g.Take(basic[k], v, v > 0.000001 ? resist / v : 50.0);
    }
    // The member's face can differ in length from the edge, so the force is scaled to the edge
    // whose length stands in column B: 700 kN on a face of 3500 mm is printed as 800 kN for an
    // edge of 4000 mm. R/S stays that of the face.
    TbLine(f, PadRight(ReportFormat("No.%d", j + 1), 6) + PadLeft(ReportFormat("(%2d)", g.comb + 1), 8) +
                PadLeft(TbNum("%.1f", g.force * le / len), 10) + PadLeft(TbNum("%.1f", le * 0.001), 10) +
                PadLeft(TbNum("%.0f", ds), 10) + PadLeft(TbNum("%.1f", fc), 10) + PadLeft(TbNum("%.2f", g.rs), 10) +
                PadLeft(TbVerdict(TubeCheckFails(g.rs, 2), en), 15));
    UseSheetVerdictLayer(pen, !TubeCheckFails(g.rs, 2));
    DrawEdgeLabel(pen, edge, CString(TbNum("%.2f", g.rs).c_str()).GetString(), 49);
  }
  std::fputs("\n", f);
}

// ---- the command ----

namespace {

// Sections with their titles; the EC2 titles name the three checks and its edge numbers follow the edges.
// The punching title sits at a corner of titleAt when given (the mitred section about a rounded one).
void TbDrawTubeSections(const SheetPen& pen, const gePolygon2d& outline, const gePolygon2d& punch,
                        const gePolygon2d& shear, bool en, bool ec2 = false, const gePolygon2d* titleAt = nullptr) {
  // Draws the three sections on the layer of a passed check whatever the results were; the
  // verdicts show in the R/S labels that the Chinese and ACI writers add.
  UseSheetVerdictLayer(pen, true);
  GraphicFunc::AddPolyCurve2d(outline.Vertices(), nullptr, 1);
  DrawSectionTitle(pen, outline, en ? (ec2 ? L"Direct shear" : L"External contour") : ec2 ? L"直剪" : L"内筒外轮廓线");
  // The colour applies to everything added from here on, that is both sections, their titles and
  // the edge numbers, and has to be cleared at the end so that later drawing does not inherit it.
  GraphicFunc::SetOverrideColor(huxColor(255, 255, 0));
  GraphicFunc::AddPolyCurve2d(punch.Vertices(), nullptr, 1);
  // On a rounded contour the chosen corner could be a point of an arc, and the title would follow
  // a short chord. The mitred section offers a real corner and a full edge.
  DrawSectionTitle(pen, titleAt != nullptr ? *titleAt : punch,
                   en ? (ec2 ? L"Punching shear" : L"Critical section of punching shear") : ec2 ? L"冲切" : L"冲切临界截面");
  GraphicFunc::AddPolyCurve2d(shear.Vertices(), nullptr, 1);
  DrawSectionTitle(pen, shear, en ? (ec2 ? L"Shear" : L"Shear checking cross section") : ec2 ? L"剪切" : L"剪切验算截面");
  for (int i = 0; i < shear.GetCount(); ++i) {
    const CString label(ReportFormat("No.%d", i + 1).c_str());
    const geLine2d edge = shear.EdgeAt(i);
    // These numbers follow the direction of the edge as it is stored, without the half turn that
    // DrawEdgeLabel may add.
    if (ec2) {
      const gePoint2d at = edge.PointAt(0.5);
      GraphicFunc::AddText(label.GetString(), at.x, at.y, nullptr, 17, 0, TbTextHeight(pen), edge.DirectionAt(0.5));
    } else {
      DrawEdgeLabel(pen, edge, label.GetString(), 17);
    }
  }
  GraphicFunc::ClearOverrideColor();
}

// EC2: sections drawn first, at 2 h0 and h0; its writers draw nothing.
void TbTubeCommandEc2(const RunContext& run, const SheetPen& pen, bool en) {
  // The drawing is opened, filled and closed before the report is started, which works because the
  // EC2 writers neither draw nor change the sections.
  gePolygon2d outline;
  double hmin = 0.0;
  if (!ReadTubeOutline(run, en, outline, hmin)) return;
  // The sections are offset from the smallest thickness at the outline's vertices;
  // WriteTubePunch_EC2 repeats this calculation and has to stay in step with it.
  const double h0 = hmin - (TbRaftCover(run) + 10);
  const gePolygon2d punch = OffsetTubeOutline(outline, 2.0 * h0);
  const gePolygon2d shear = OffsetTubeOutline(outline, h0);
  // The control perimeter drawn as the sheet takes it, its corners rounded (EN 1992-1-1 6.4.2(1)).
  const gePolygon2d rounded = RoundedOffset(outline, 2.0 * h0);
  GraphicFunc::OpenCurrentDB(1);
  TbDrawTubeSections(pen, outline, rounded.GetCount() >= 3 ? rounded : punch, shear, en, true, &punch);
  GraphicFunc::CloseCurrentDB();
  CReportFile file;
  // If the report cannot be opened the command ends here, and the sections already drawn remain.
  if (!file.Open(en ? L"QEL-F Tube punching.out" : L"QEL-F内筒冲剪验算.out")) return;
  FILE* f = file.Fp();
  CRaftTxtEU txt;
  txt.WriteTubeSheetHead_EC2(f, en);
  txt.WriteTubePunchLegend_EC2(f, en);
  txt.WriteTubePunch_EC2(run, pen, f, hmin, outline, punch, en);
  txt.WriteTubeDirectShearLegend_EC2(f, en);
  txt.WriteTubeDirectShear_EC2(run, pen, f, hmin, outline, en);
  txt.WriteTubeShearLegend_EC2(f, en);
  txt.WriteTubeShear_EC2(run, pen, f, hmin, shear, en);
  en ? WriteLoadCombAppendix_EN(run.model, f) : WriteLoadCombAppendix(run.model, f);
  file.CloseAndShow();
}

// Chinese codes and ACI 318M-14 (Chinese or English text): sections at h0/2 and h0, drawn after the sheet.
void TbTubeCommand(const RunContext& run, const SheetPen& pen, bool en, bool aci = false) {
  // The drawing stays open while the sheet is written, because the writers add their R/S labels as
  // they go. The sections follow afterwards, since the writers may replace punch and shear with
  // those of the body.
  gePolygon2d outline;
  double hmin = 0.0;
  if (!ReadTubeOutline(run, en, outline, hmin)) return;
  const double h0 = hmin - (TbRaftCover(run) + 10);
  gePolygon2d punch = OffsetTubeOutline(outline, 0.5 * h0);
  gePolygon2d shear = OffsetTubeOutline(outline, h0);
  GraphicFunc::OpenCurrentDB(1);
  CReportFile file;
  if (!file.Open(en ? L"QEL-F Tube punching.out" : L"QEL-F内筒冲剪验算.out")) {
    // The drawing was opened before the file, so this exit has to close it as well.
    GraphicFunc::CloseCurrentDB();
    return;
  }
  FILE* f = file.Fp();
  // English text alone does not decide the code: en without aci is the English sheet of the
  // Chinese codes, and aci handles both languages itself.
  if (en && !aci) {
    CRaftTxt_EN txt;
    txt.WriteTubeSheetHead_EN(f);
    txt.WriteTubeLegend_EN(f);
    txt.WriteTubeCheck_EN(run, pen, f, hmin, outline, punch, shear);
    WriteLoadCombAppendix_EN(run.model, f);
  } else if (aci) {
    CRaftTxtUS txt;
    txt.WriteTubeSheetHead_ACI(f, en);
    txt.WriteTubePunchLegend_ACI(f, en);
    txt.WriteTubePunch_ACI(run, pen, f, hmin, outline, punch, shear, en);
    txt.WriteTubeShearLegend_ACI(f, en);
    // Receives the sections as the punching check left them, and leaves in shear the polygon at d
    // that is drawn below.
    txt.WriteTubeShear_ACI(run, pen, f, hmin, outline, punch, shear, en);
    en ? WriteLoadCombAppendix_EN(run.model, f) : WriteLoadCombAppendix(run.model, f);
  } else {
    CRaftTxt txt;
    txt.WriteTubeSheetHead_GB(f);
    txt.WriteTubeCheck_GB(run, pen, f, hmin, outline, punch, shear);
    WriteLoadCombAppendix(run.model, f);
  }
  const bool written = file.Close();
  // The sections are drawn only when the report was closed successfully.
  if (written) TbDrawTubeSections(pen, outline, punch, shear, en);
  GraphicFunc::CloseCurrentDB();
  // The report is shown last, after the drawing has been closed.
  if (written) ShowReportFile(file.Path());
}

}  // namespace

// The Chinese, English and ACI commands share one flow and differ in its flags; EC2 has its own
// because of its rounded contour at 2d and its third check.
void CRaftTxt::CheckTubePunch_GB(const RunContext& run, const SheetPen& pen) { TbTubeCommand(run, pen, false); }
void CRaftTxt_EN::CheckTubePunch_EN(const RunContext& run, const SheetPen& pen) { TbTubeCommand(run, pen, true); }
void CRaftTxtEU::CheckTubePunch_EC2(const RunContext& run, const SheetPen& pen, bool english) {
  TbTubeCommandEc2(run, pen, english);
}
void CRaftTxtUS::CheckTubePunch_ACI(const RunContext& run, const SheetPen& pen, bool english) {
  TbTubeCommand(run, pen, english, true);
}
