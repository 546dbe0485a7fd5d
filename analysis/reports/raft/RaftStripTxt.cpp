// Reinforcement reports of the raft strips ("QEL-F筏板配筋(柱%d).out" and the others).
#include "reports/raft/RaftStripTxt.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "classlib/CException.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxSelection.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "hostapi/VezaHost.h"
#include "members/raft/RaftCheckRoom.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "model/CCalPara.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CSlabSect.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivRoom.h"
#include "model/RunContext.h"
#include "drawing/EntityPick.h"
#include "reports/ReportFile.h"
#include "common/ReportText.h"

namespace {

// Shared width of borders and text lines: text is padded to 81 places and the closing star makes
// 82, so both have to use this constant to line up.
constexpr int kStripTxtBox = 82;

// Texts of one report kind.
struct StripTxtKind {
  // Wide format with one %d, which StripOpen fills with the 1-based member number: 3 in kColumnCN
  // gives "QEL-F筏板配筋(柱3).out".
  const wchar_t* fileFormat;
  const char* title;
  const char* infoHeading;
  const char* numberLabel;
  const char* thickLabel;
  const char* plateHeading;
  std::vector<const char*> legend;
  // The plate number comes first, then the four areas in the order of face 0 to 3 in
  // StripPlateTable: x top, x bottom, y top, y bottom.
  std::vector<const char*> header;
  const char* maxLabel;
  // Used for the plate rows only; the closing row is printed with %.0f, so 1050.6 can show as
  // 1050.6 above and 1051 below.
  const char* areaFormat;
};

// Its plate heading is the third section because ColumnSummary writes the second one; the other
// kinds have no summary and number it second.
const StripTxtKind kColumnCN{L"QEL-F筏板配筋(柱%d).out",
                             "*                                 qel-F 筏板配筋(柱下)",
                             "一、基本信息",
                             "  1. 柱编号",
                             "  2. 厚度",
                             "三、单元配筋计算",
                             {"*  以下输出筏板柱下板带配筋的详细计算过程"},
                             {"单元号", "x向顶筋", "x向底筋", "y向顶筋", "y向底筋"},
                             "取大值",
                             "%.1f"};
const StripTxtKind kColumnEN{L"QEL-F Raft reinforcememnt (Column%d).out",
                             "*                                 qel-F Raft Reinforcement(Column Bottom)",
                             "1 Information",
                             "  1. Column No.",
                             "  2. Thickness",
                             "2 Reinforcement Calculation",
                             {"* Detailed calculation procedure of reinforcement of raft beneath column"},
                             {"Unit No.", "Top Reinforcement in X Direction", "Bottom Reinforcement in X Direction",
                              "Top Reinforcement in Y Direction", "Bottom Reinforcement in Y Direction"},
                             "Maximum",
                             "%.1f"};
// Defined ahead of the kinds that copy it: these objects are built from top to bottom, so a kind
// placed above would copy a vector not yet built.
const std::vector<const char*> kLowerHeaderEN{"Unit No.", "Top reinforcement in X direction",
                                              "Bottom reinforcement in X direction", "Top reinforcement in Y direction",
                                              "Bottom reinforcement in Y direction"};
const std::vector<const char*> kHeaderCN{"单元号", "x向顶筋", "x向底筋", "y向顶筋", "y向底筋"};
const StripTxtKind kGridCN{L"QEL-F筏板配筋(网格%d).out",
                           "*                             qel-F 筏板配筋(柱间网格)",
                           "一、基本信息",
                           "  1. 网格线编号",
                           "  2. 厚度",
                           "二、配筋计算",
                           {"*  以下输出筏板柱间板带配筋的详细计算过程"},
                           kHeaderCN,
                           "取大值",
                           "%.1f"};
const StripTxtKind kGridEN{L"QEL-F Raft Reinforcement (Grid%d).out",
                           "*               qel-F Raft Reinforcement (Grid between tow columns)",
                           "1 Basic Information",
                           "  1. Grid No.",
                           "  2. Thickness",
                           "2 Reinforcement Calculation",
                           {"*  Detailed calculation of reinforcement of  raft beneath the column"},
                           kLowerHeaderEN,
                           "MAX",
                           "%.1f"};
const StripTxtKind kRoomCN{L"QEL-F筏板配筋(房间%d).out",
                           "*                                 qel-F 筏板配筋(房间)",
                           "一、基本信息",
                           "  1. 房间编号",
                           "  2. 厚度(mm)",
                           "二、配筋计算",
                           {"*  以下输出筏板跨中板带配筋的详细计算过程", "*  单位: mm*mm"},
                           kHeaderCN,
                           "取大值",
                           "%.0f"};
const StripTxtKind kRoomEN{L"QEL-F Raft Reinforcement (Room%d).out",
                           "*                           qel-F Raft Reinforcement(Room)",
                           "1 Basic Information",
                           "  1. Number",
                           "  2. Thickness(mm)",
                           "2 Reinforcement calculation",
                           {"*  Detailed calculation procedure of the reinforcement of raft at middle of room",
                            "*  Unit: mm*mm"},
                           kLowerHeaderEN,
                           "Maximum",
                           "%.0f"};
const StripTxtKind kWallCN{L"QEL-F筏板配筋(墙%d).out",
                           "*                                 qel-F 筏板配筋(墙下)",
                           "一、基本信息",
                           "  1. 墙编号",
                           "  2. 厚度",
                           "二、配筋计算",
                           {"*  以下输出筏板墙下板带配筋的详细计算过程"},
                           kHeaderCN,
                           "取大值",
                           "%.1f"};
const StripTxtKind kWallEN{L"QEL-F Raft Reinforcement (Wall%d).out",
                           "*                          qel-F Raft Reinforcement (Under Wall)",
                           "1 Basic Information",
                           "  1. Wall No.",
                           "  2. Thickness",
                           "2 Reinforcement calculation",
                           {"*  Detailed calculation for reinforcement of raft beneath wall is given below"},
                           kLowerHeaderEN,
                           "Maximum",
                           "%.1f"};

// "*" + text + blanks to column 81 + "*"; a longer text is followed directly by "*".
std::string StripBoxText(const char* text) { return PadRight(text, kStripTxtBox - 1) + "*"; }

void StripBoxed(FILE* f, const std::vector<const char*>& lines) {
  WriteReportLine(f, BoxBorder(kStripTxtBox));
  for (const char* l : lines) WriteReportLine(f, StripBoxText(l));
  WriteReportLine(f, BoxBorder(kStripTxtBox));
  std::fputc('\n', f);
}

void StripTitle(FILE* f, const StripTxtKind& k) { StripBoxed(f, {k.title}); }

// Values are turned into text first so that label and value can both be left-aligned in 30-wide
// fields; a thickness of 499.6 is printed as 500.
void StripBasicInfo(FILE* f, const StripTxtKind& k, int number, double thick) {
  WriteSectionHeading(f, k.infoHeading);
  std::fputs(ReportFormat("%-30s%-30s", k.numberLabel, ReportFormat("%d", number).c_str()).c_str(), f);
  std::fputc('\n', f);
  std::fputs(ReportFormat("%-30s%-30s", k.thickLabel, ReportFormat("%.0f", thick).c_str()).c_str(), f);
  std::fputs("\n\n", f);
}

void StripPlateLegend(FILE* f, const StripTxtKind& k) { StripBoxed(f, k.legend); }

// Every cell, the last included, is padded to 10 places; a longer text is kept whole and moves the
// rest of its row to the right.
std::string StripCells(const std::vector<std::string>& cells) {
  std::string s;
  for (const std::string& c : cells) s += PadRight(c, 10);
  return s;
}

// A non-zero flag picks the plates of run.fsb instead of the model's, so one plate number can mean
// different plates in the two lists. The result is null when the flag is set and the run has no
// such model; StripPlateTable tests for that before it uses the list.
const CFeaPlateArray* StripTxtPlates(const RunContext& run, int fsb) {
  if (fsb != 0) return run.fsb != nullptr ? &run.fsb->m_aFeaPlate : nullptr;
  return &run.model.m_aFeaPlate;
}

// Reinforcement of each plate in the strip's direction, then the row of larger values.
void StripPlateTable(const RunContext& run, FILE* f, const StripTxtKind& k, const CIntArray& plates, int fsb,
                     double thick, double angle) {
  std::vector<std::string> header(k.header.begin(), k.header.end());
  WriteReportLine(f, StripCells(header));
  // Keeps the largest area of each face separately, so the closing row can combine values from
  // different plates.
  double best[4] = {0, 0, 0, 0};
  // A strip without plates gets a minimum from its thickness in all four columns, and the loop
  // below adds no rows. With thick 500 and MINGJ[4] at 0.0015 this is 500 * 0.0015 * 1000 = 750.
  if (plates.GetSize() == 0) {
    const double minimum = thick * run.para.MINGJ[4] * 1000;
    for (double& b : best) b = minimum;
  }
  const CFeaPlateArray* m = StripTxtPlates(run, fsb);
  for (INT_PTR i = 0; i < plates.GetSize(); ++i) {
    const int n = plates[i];
    // The null test on the list comes first because the range test reads its size. A bad plate
    // number stops the report by an exception, before the plate's angle has been touched.
    if (m == nullptr || n < 0 || n >= m->GetSize() || (*m)[n] == nullptr) AfxThrowInvalidArgException();
    CFeaPlate& p = *(*m)[n];
    // The plate is shared model data: its angle is replaced by the strip's so that the areas come
    // out in the strip's directions, and put back after the fourth face for later users of the
    // plate.
    const double saved = p.m_dAngle;
    p.m_dAngle = angle;
    double as[4] = {};
    // Each call's result is read from m_dShow[0] straight away, because the next face's result is
    // read from the same place.
    for (int face = 0; face < 4; ++face) {
      p.CalcuReinforce(FeaModels{&run.model, run.fsb}, run.combs, face, 1);
      as[face] = p.m_dShow[0];
    }
    p.m_dAngle = saved;
    std::vector<std::string> row{ReportFormat("%d", p.m_nIndex + 1)};
    for (int face = 0; face < 4; ++face) {
      row.push_back(ReportFormat(k.areaFormat, as[face]));
      // Compares the unrounded areas, so the format of the printed rows does not affect the
      // maximum: 812.3 and 1050.6 leave 1050.6.
      best[face] = std::max(best[face], as[face]);
    }
    WriteReportLine(f, StripCells(row));
  }
  WriteReportLine(f, "*---------------------------------------------*");
  std::vector<std::string> last{k.maxLabel};
  for (double b : best) last.push_back(ReportFormat("%.0f", b));
  WriteReportLine(f, StripCells(last));
}

// Opens the report file; false (one line naming it) when it cannot be created.
bool StripOpen(CReportFile& file, const StripTxtKind& k, int number) {
  CString name;
  name.Format(k.fileFormat, number);
  return file.Open(name.GetString());
}

// Throws for a strip whose column number is out of range. The WriteReport methods call it while
// building the arguments of StripWhole, so in that case no report file has been opened.
const CColumn& StripColumn(const CBaseModel& model, const CColumnSlab& s) {
  if (s.nColumn < 0 || s.nColumn >= model.m_aColumn.GetSize()) AfxThrowInvalidArgException();
  return *model.m_aColumn[s.nColumn];
}

// Direction of the grid line in radians, used as the reinforcement angle of the strip. An index
// outside the grid line list throws.
double StripGridAngle(const CBaseModel& model, const CGridSlab& s) {
  if (s.nZivLine < 0 || s.nZivLine >= model.m_aZivLine.GetSize()) AfxThrowInvalidArgException();
  const CZivLine& l = *model.m_aZivLine[s.nZivLine];
  if (l.IsArcGrid()) {
    const geArc2d& a = l.GetArc2d();
    const gePoint2d c = a.Center(), p = a.PointAt(0.5);
    // On an arc the direction changes along its length, so the tangent at parameter 0.5 stands for
    // the whole strip: the angle from the centre to that point, turned by a quarter circle. With
    // the centre at (0,0), the point at (0,1) and a counter-clockwise arc it is pi/2 + pi/2 = pi;
    // clockwise gives 0.
    const double radial = std::atan2(p.y - c.y, p.x - c.x);
    return radial + (a.IsClockwise() ? -1 : 1) * std::numbers::pi / 2;
  }
  const geLine2d& line = l.GetLine2d();
  // atan2 keeps the quadrant and copes with vertical lines: from (0,0) to (0,5) gives pi/2, while
  // the same line drawn the other way gives -pi/2.
  return std::atan2(line.Point2().y - line.Point1().y, line.Point2().x - line.Point1().x);
}

// Same rule as StripGridAngle, applied to the wall's own geometry; m_bArc decides whether its arc
// or its line is read.
double StripWallAngle(const CBaseModel& model, const CWallSlab& s) {
  if (s.nWall < 0 || s.nWall >= model.m_aShearWall.GetSize()) AfxThrowInvalidArgException();
  const CShearWall& w = *model.m_aShearWall[s.nWall];
  if (w.m_bArc != 0) {
    const gePoint2d c = w.m_arc.Center(), p = w.m_arc.PointAt(0.5);
    return std::atan2(p.y - c.y, p.x - c.x) + (w.m_arc.IsClockwise() ? -1 : 1) * std::numbers::pi / 2;
  }
  return std::atan2(w.m_line.Point2().y - w.m_line.Point1().y, w.m_line.Point2().x - w.m_line.Point1().x);
}

// Writes a complete report from the shared parts. Strip has to be named at the call, as it cannot
// be deduced when nullptr is passed for extra. The strip type needs dThick, arrPlate and bFsb.
template <class Strip>
void StripWhole(const RunContext& run, const StripTxtKind& k, const Strip& s, int number, double angle,
                void (*extra)(const RunContext&, FILE*, const Strip&)) {
  CReportFile file;
  if (!StripOpen(file, k, number)) return;
  FILE* f = file.Fp();
  StripTitle(f, k);
  StripBasicInfo(f, k, number, s.dThick);
  // Runs between the basic data and the plate table, where only the Chinese column report puts a
  // section of its own.
  if (extra != nullptr) extra(run, f, s);
  WriteSectionHeading(f, k.plateHeading);
  StripPlateLegend(f, k);
  StripPlateTable(run, f, k, s.arrPlate, s.bFsb, s.dThick, angle);
  // Has to come last, since f belongs to the report file being closed.
  file.CloseAndShow();
}

void ColumnSummary(const RunContext& run, FILE* f, const CColumnSlab& s) {
  CColumnSlabTxt t;
  WriteSectionHeading(f, "二、构件配筋计算");
  t.WriteStripLegend(f);
  t.WriteStripTable(f, s);
}

}  // namespace

// ---- column strips ----

void CColumnSlabTxt::WriteReport(const RunContext& run, const CColumnSlab& s) {
  // nColumn counts from 0 and the printed number from 1, so column 0 is reported as 1 in both the
  // file name and the basic data.
  StripWhole<CColumnSlab>(run, kColumnCN, s, s.nColumn + 1, StripColumn(run.model, s).m_dAng, &ColumnSummary);
}
// This and the following parts write into a file the caller has already opened and leave it open.
void CColumnSlabTxt::WriteTitle(FILE* f) { StripTitle(f, kColumnCN); }
void CColumnSlabTxt::WriteBasicInfo(FILE* f, const CColumnSlab& s) { StripBasicInfo(f, kColumnCN, s.nColumn + 1, s.dThick); }
void CColumnSlabTxt::WriteStripLegend(FILE* f) {
  StripBoxed(f, {"*  以下输出柱下板带配筋的详细计算过程", "*  +M:       每延米正弯矩设计值(kN.m/m)",
                 "*  LoadComb: 设计弯矩对应的基本组合号", "*  Btm Asd:  板底每延米的配筋量(mm*mm)",
                 "*  %_Steel:  配筋率", "*  Rs,max:   最大配筋率，取4%"});
}
// Shows the bottom face only, with pSect[0] in the X column and pSect[1] in the Y column. Either
// may be null; the table keeps its shape and prints 0.0, (  0), 0.0, 0.00 and No for it.
void CColumnSlabTxt::WriteStripTable(FILE* f, const CColumnSlab& s) {
  const CSlabSect* x = s.pSect[0];
  const CSlabSect* y = s.pSect[1];
  auto row = [&](const char* label, auto cell) {
    WriteReportLine(f, PadLeft(label, 10) + PadLeft(cell(x), 10) + PadLeft(cell(y), 10));
  };
  WriteReportLine(f, ReportFormat("%-17s", ReportFormat("柱下板带Z-%d", s.nColumn + 1).c_str()) + "X向       Y向");
  WriteReportLine(f, "*----------------------------*");
  row("+M(kN-m)", [](const CSlabSect* p) { return ReportFormat("%.1f", p != nullptr ? p->GetM_dn() : 0.0); });
  // Combination numbers are stored from 0 and shown from 1: 11 becomes ( 12). A missing section
  // prints 0, which lies below the first real number.
  row("LoadComb", [](const CSlabSect* p) { return ReportFormat("(%3d)", p != nullptr ? p->nCombD + 1 : 0); });
  row("Btm Asd", [](const CSlabSect* p) { return ReportFormat("%.1f", p != nullptr ? p->GetAsd() : 0.0); });
  row("%_Steel", [](const CSlabSect* p) { return ReportFormat("%.2f", p != nullptr ? p->GetRsd() * 100.0 : 0.0); });
  row("Rs>Rs,max", [](const CSlabSect* p) { return std::string(p != nullptr && p->GetRsd() > 0.04 ? "Yes" : "No"); });
  std::fputc('\n', f);
}
void CColumnSlabTxt::WritePlateLegend(FILE* f) { StripPlateLegend(f, kColumnCN); }
void CColumnSlabTxt::WritePlateTable(const RunContext& run, FILE* f, const CColumnSlab& s) {
  StripPlateTable(run, f, kColumnCN, s.arrPlate, s.bFsb, s.dThick, StripColumn(run.model, s).m_dAng);
}

void CColumnSlabTxt_EN::WriteReport(const RunContext& run, const CColumnSlab& s) {
  // Passes no extra part, so the sections held by the strip itself are not tabulated in this
  // report.
  StripWhole<CColumnSlab>(run, kColumnEN, s, s.nColumn + 1, StripColumn(run.model, s).m_dAng, nullptr);
}
void CColumnSlabTxt_EN::WriteTitle(FILE* f) { StripTitle(f, kColumnEN); }
void CColumnSlabTxt_EN::WriteBasicInfo(FILE* f, const CColumnSlab& s) {
  StripBasicInfo(f, kColumnEN, s.nColumn + 1, s.dThick);
}
void CColumnSlabTxt_EN::WritePlateLegend(FILE* f) { StripPlateLegend(f, kColumnEN); }
void CColumnSlabTxt_EN::WritePlateTable(const RunContext& run, FILE* f, const CColumnSlab& s) {
  StripPlateTable(run, f, kColumnEN, s.arrPlate, s.bFsb, s.dThick, StripColumn(run.model, s).m_dAng);
}

// ---- grid, room and wall strips ----

#define RAFT_STRIP_TXT_BODY(Name, Strip, kind, numberOf, angleOf)                                     \
  void Name::WriteReport(const RunContext& run, const Strip& s) {                                     \
    StripWhole<Strip>(run, kind, s, numberOf, angleOf, nullptr);                                      \
  }                                                                                                   \
  void Name::WriteTitle(FILE* f) { StripTitle(f, kind); }                                             \
  void Name::WriteBasicInfo(FILE* f, const Strip& s) { StripBasicInfo(f, kind, numberOf, s.dThick); } \
  void Name::WritePlateLegend(FILE* f) { StripPlateLegend(f, kind); }                                 \
  void Name::WritePlateTable(const RunContext& run, FILE* f, const Strip& s) {                        \
    StripPlateTable(run, f, kind, s.arrPlate, s.bFsb, s.dThick, angleOf);                             \
  }

RAFT_STRIP_TXT_BODY(CGridSlabTxt, CGridSlab, kGridCN, s.nZivLine + 1, StripGridAngle(run.model, s))
RAFT_STRIP_TXT_BODY(CGridSlabTxt_EN, CGridSlab, kGridEN, s.nZivLine + 1, StripGridAngle(run.model, s))
RAFT_STRIP_TXT_BODY(CRoomSlabTxt, CRoomSlab, kRoomCN, s.nRoom + 1, s.GetAngle(run.model))
RAFT_STRIP_TXT_BODY(CRoomSlabTxt_EN, CRoomSlab, kRoomEN, s.nRoom + 1, s.GetAngle(run.model))

// ---- bottom-slab punching and shear sheets ----

namespace {

// A null entry stands for an inner rule, which SheetBox draws; StripBoxed has no such test, so
// these lists must not be passed to it.
const std::vector<const char*> kSheetPunchCN{
    "*  以下输出底板冲切验算结果", "*  依据规范: 建筑地基基础设计规范(GB50007-2011)第8.4.12条",
    "*  验算公式: Fl<=0.7*βhp*ft*um*h0", "*  依据混凝土结构设计规范11.1.6条规定，地震组合下受冲切承载力除以0.85",
    "*  依据人民防空地下室设计规范4.2.3条规定，人防组合下混凝土强度设计值予以调整", nullptr, "*  各符号含义如下",
    "*  Comb   最不利组合号", "*  R      作用的基本组合时，基底平均净反力(kPa)",
    "*  Area   建筑地基基础设计规范(GB50007-2011)图8.4.12-1阴影区面积(m*m)",
    "*  Fl     冲切阴影区的基底平均净反力设计值，按R*Area计算(kN)", "*  βhp   受冲切承载力截面高度影响系数",
    "*  ft     混凝土轴心抗拉强度设计值(MPa)", "*  um     临界截面的周长(mm)", "*  h0     冲切破坏椎体的有效高度(mm)",
    "*  RS     安全系数，小于1时不满足要求"};
const std::vector<const char*> kSheetPunchEN{
    "*  Code: According to China code GB50007-2011, 8.4.12", "*  Formula: Fl<=0.7*βhp*ft*um*h0",
    "*  GB50010-2010 11.1.6: seismic punching capacity divided by 0.85", "*  GB50038-2005 4.2.3: concrete strengths adjusted under civil defence", nullptr,
    "*  Following  output punching test results for raft", "*  Comb   The most unfavorable combination number",
    "*  R      Average value of base pressure (kPa)",
    "*  Area China code GB50007-2011, Figure 8.4.12-1, shows shadow area (m*m)", "*  Fl     R*Area(kN)",
    "*  βhp    Influence factor of section height of punching bearing capacity",
    "*  ft     Design value of axial tensile strength of concrete (MPa)", "*  um     Perimeter of the critical section(mm)",
    "*  h0  Punching effective height of the destruction of the vertebral body(mm)", "*  RS     Safety factor"};
const std::vector<const char*> kSheetShearCN{
    "*  以下输出底板受剪验算结果，只验算矩形房间", "*  依据规范: 建筑地基基础设计规范(GB50007-2011)第8.4.12条",
    "*  验算公式: Vs<=0.7*βhs*ft*(ln2-2*h0)*h0", "*  依据混凝土结构设计规范11.1.6条规定，地震组合下受剪承载力除以0.85",
    "*  依据人民防空地下室设计规范4.2.3条规定，人防组合下混凝土强度设计值予以调整", nullptr, "*  各符号含义如下",
    "*  Vs     剪切阴影区的基底平均净反力设计值产生的剪力设计值(kN)", "*  βhs   受剪切承载力截面高度影响系数",
    "*  ft     混凝土轴心抗拉强度设计值(MPa)", "*  ln2    矩形底板长边长度(mm)", "*  h0     截面有效高度(mm)",
    "*  RS     安全系数，小于1时不满足要求"};
const std::vector<const char*> kSheetShearEN{
    "*  Code: According to China code GB50007-2011, 8.4.12", "*  Formula: Vs<=0.7*βhs*ft*(ln2-2*h0)*h0",
    "*  Code: GB50010-2010 11.1.6: seismic shear capacity divided by 0.85", "*        GB50038-2005 4.2.3: concrete strengths adjusted under civil defence",
    nullptr, "*  Following  output shear check results for raft.",
    "*  Vs     Shear shaded area of the foundation of the average net reaction force design value of the shear design "
    "value(kN)",
    "*  βhs    Shear bearing capacity Cross section height influence coefficient",
    "*  ft     Design value of axial tensile strength of concrete(MPa)",
    "*  ln2    The length of the long side of rectangular bottom plate (mm)", "*  h0     Effective height of section(mm)",
    "*  RS     Safe factor"};

// A box whose null entries are inner rules.
void SheetBox(FILE* f, const std::vector<const char*>& lines) {
  WriteReportLine(f, BoxBorder(kStripTxtBox));
  for (const char* l : lines) WriteReportLine(f, l != nullptr ? StripBoxText(l) : BoxBorder(kStripTxtBox));
  WriteReportLine(f, BoxBorder(kStripTxtBox));
  std::fputc('\n', f);
}

void SheetPunchTable(const RunContext& run, FILE* f, const CRoomSlab& s, bool en) {
  RoomPunchResult r;
  // r is read only after a non-zero return. On zero the section shows just a blank line under its
  // legend, without a table heading.
  if (RoomSlabCheckPunching(run.model, run.combs, s, r) == 0) {
    std::fputc('\n', f);
    return;
  }
  WriteReportLine(f, ReportFormat("%-6s%6s%8s%8s%8s%8s%8s%8s%8s%8s%10s", en ? "Number" : "房间号", "Comb", "R", "Area",
                                  "Fl", "βhp", "ft", "um", "h0", "RS", en ? "Result" : "验算结果"));
  auto cell = [](const char* fmt, double v) { return ReportFormat(fmt, v); };
  // The widths repeat those of the heading above, so change both together. The strings from cell
  // and ReportFormat live until the end of this statement, which is why their c_str() pointers are
  // taken inside the call and not stored.
  WriteReportLine(f, ReportFormat("%-6s%6s%8s%8s%8s%8s%8s%8s%8s%8s%10s", ReportFormat("%d", s.nRoom + 1).c_str(),
                                  ReportFormat("(%d)", r.nComb + 1).c_str(), cell("%.1f", r.dLoad).c_str(),
                                  cell("%.2f", r.dArea).c_str(), cell("%.1f", r.dF).c_str(),
                                  cell("%.2f", r.dBetaHp).c_str(), cell("%.2f", r.dFt).c_str(),
                                  cell("%.0f", r.dUm).c_str(), cell("%.0f", r.dH0).c_str(),
                                  cell("%.2f", r.dRatio).c_str(), RoomSheetVerdict(r.dRatio, en)));
  std::fputc('\n', f);
}

void SheetShearTable(const RunContext& run, FILE* f, const CRoomSlab& s, bool en) {
  RoomShearResult r;
  if (RoomSlabCheckShear(run.model, run.combs, s, r) == 0) {
    std::fputc('\n', f);
    return;
  }
  WriteReportLine(f, ReportFormat("%-6s%6s%10s%8s%8s%8s%8s%8s%10s", en ? "Number" : "房间号", "Comb", "Vs", "βhs", "ft",
                                  "ln2", "h0", "RS", en ? "Result" : "验算结果"));
  auto cell = [](const char* fmt, double v) { return ReportFormat(fmt, v); };
  // The value under ln2 is r.dL1, which the legend describes as the longer side of the rectangular
  // slab. The verdict is taken from the unrounded ratio, not from the two decimals shown.
  WriteReportLine(f, ReportFormat("%-6s%6s%10s%8s%8s%8s%8s%8s%10s", ReportFormat("%d", s.nRoom + 1).c_str(),
                                  ReportFormat("(%d)", r.nComb + 1).c_str(), cell("%.1f", r.dV).c_str(),
                                  cell("%.2f", r.dBetaHs).c_str(), cell("%.2f", r.dFt).c_str(),
                                  cell("%.0f", r.dL1).c_str(), cell("%.0f", r.dH0).c_str(),
                                  cell("%.2f", r.dRatio).c_str(), RoomSheetVerdict(r.dRatio, en)));
  std::fputc('\n', f);
}

// Lets the reader look up the numbers in the Comb columns: both are the stored number plus 1, so
// stored 11 is (12) in the tables and ( 12) here.
void SheetCombAppendix(const RunContext& run, FILE* f, bool en) {
  WriteSectionHeading(f, en ? "Attachment: List of Load Combination" : "附：荷载组合表");
  WriteReportLine(f, ReportFormat("%-10s%-20s%-50s", en ? "Number" : "编号", en ? "Type" : "类型", en ? "Comb" : "组合项"));
  WriteReportLine(f, "*------------------------------------------------------------------------------*");
  const CArray<int, int>& basic = run.combs.BasicCombs;
  for (INT_PTR i = 0; i < basic.GetSize(); ++i) {
    const int n = basic[i];
    // A combination without a result keeps its row, with an empty name.
    const CResult* r = run.model.FindResult(n, 1);
    const std::string name = r != nullptr ? ReportText(r->strName) : std::string();
    WriteReportLine(f, ReportFormat("%-10s%-20s%-50s", ReportFormat("(%3d)", n + 1).c_str(),
                                    en ? "Basic Combination" : "基本组合", name.c_str()));
  }
}

void SheetFile(const RunContext& run, const CRoomSlab& s, bool en) {
  CString name;
  name.Format(en ? L"QEL-F Punching and Shear Checking for Raft(%dNo.).out" : L"QEL-F底板冲剪验算(%d号房间).out",
              s.nRoom + 1);
  CReportFile file;
  // Ends here when the file cannot be created, before either check is run.
  if (!file.Open(name.GetString())) return;
  FILE* f = file.Fp();
  SheetBox(f, {en ? "*       qel-F Punching and Shear Checking for Raft(Base Beam and Raft)"
                  : "*                       qel-F 底板冲剪验算(梁筏式基础)"});
  WriteSectionHeading(f, en ? "1 Punching Checking" : "一、冲切验算");
  SheetBox(f, en ? kSheetPunchEN : kSheetPunchCN);
  SheetPunchTable(run, f, s, en);
  WriteSectionHeading(f, en ? "2 Shear Checking" : "二、受剪验算");
  SheetBox(f, en ? kSheetShearEN : kSheetShearCN);
  SheetShearTable(run, f, s, en);
  SheetCombAppendix(run, f, en);
  file.CloseAndShow();
}

void SheetPickLoop(const RunContext& run, bool en) {
  CommandFunc::RefPrint(en ? L"Click on the middle raft and show detailed calculation process"
                           : L"单击房间内的计算结果，弹出详细的计算过程",
                        1);
  // Collects the ids of the two result layers; a layer whose lookup does not return 0 is left out,
  // so the selection can hold two, one or none.
  huxSelection layers;
  for (const wchar_t* name : {L"计算结果1", L"不符合要求的计算结果"}) {
    std::uint64_t id = 0;
    if (GraphicFunc::GetLayerIDByName(name, &id) == 0) layers.Add(id);
  }
  // The brackets matter: & binds tighter than |, so without them the text and qz_Room tests would
  // apply to the second layer only. A pick must lie on either layer, be multi-line text and carry
  // the room data.
  const huxCondition filter = (huxCondition(hucEntOnLayer(L"计算结果1")) | hucEntOnLayer(L"不符合要求的计算结果")) &
                              hucEntIsA(huxMText::Desc()) & hucEntHasXDataset(L"qz_Room");
  // Given 1 here and 0 after the loop for the same selection, so the two calls have to stay paired
  // around the picking.
  GraphicFunc::LockLayerBySel(layers, 1, 1, 0);
  PickEntityLoop(filter, [&run, en](std::uint64_t picked) {
    int n = 0;
    // A pick is passed over when no number can be read from its qz_Room data.
    if (!ReadPickItem(picked, L"qz_Room", 0, n)) return;
    // The number is a position in m_aRoomSlab, not the printed one; SheetFile takes the room
    // number for its file name from nRoom. A position outside the list throws, an empty place is
    // skipped.
    if (n < 0 || n >= run.model.m_aRoomSlab.GetSize()) AfxThrowInvalidArgException();
    if (const CRoomSlab* s = run.model.m_aRoomSlab[n]) SheetFile(run, *s, en);
  });
  GraphicFunc::LockLayerBySel(layers, 0, 1, 0);
}

}  // namespace

// The limit sits half a unit of the second decimal below 1, so the verdict fits the printed ratio:
// 0.996 is shown as 1.00 and passes, 0.994 is shown as 0.99 and fails.
const char* RoomSheetVerdict(double rs, bool english) {
  if (rs < 0.995) return english ? "Not OK" : "不满足";
  return english ? "OK" : "满足";
}

// Gives both room classes their punching and shear methods, with en fixed as a constant for each.
// The title text is repeated from SheetFile, so a change is needed in both places.
#define RAFT_ROOM_SHEET_BODY(Name, en)                                                                               \
  void Name::WritePunchShearSheet(const RunContext& run) { SheetPickLoop(run, en); }                                 \
  void Name::WritePunchShearFile(const RunContext& run, const CRoomSlab& s) { SheetFile(run, s, en); }               \
  void Name::WriteSheetTitle(FILE* f) {                                                                              \
    SheetBox(f, {en ? "*       qel-F Punching and Shear Checking for Raft(Base Beam and Raft)"                       \
                    : "*                       qel-F 底板冲剪验算(梁筏式基础)"});                                    \
  }                                                                                                                  \
  void Name::WritePunchLegend(FILE* f) { SheetBox(f, en ? kSheetPunchEN : kSheetPunchCN); }                          \
  void Name::WritePunchTable(const RunContext& run, FILE* f, const CRoomSlab& s) { SheetPunchTable(run, f, s, en); } \
  void Name::WriteShearLegend(FILE* f) { SheetBox(f, en ? kSheetShearEN : kSheetShearCN); }                          \
  void Name::WriteShearTable(const RunContext& run, FILE* f, const CRoomSlab& s) { SheetShearTable(run, f, s, en); } \
  void Name::WriteCombAppendix(const RunContext& run, FILE* f) { SheetCombAppendix(run, f, en); }

// Adds to the methods these classes got from RAFT_STRIP_TXT_BODY above, so the two macros must not
// define the same method.
RAFT_ROOM_SHEET_BODY(CRoomSlabTxt, false)
RAFT_ROOM_SHEET_BODY(CRoomSlabTxt_EN, true)
#undef RAFT_ROOM_SHEET_BODY

void WriteRoomPunchShearSheets(const RunContext& run, bool english) {
  if (english)
    CRoomSlabTxt_EN().WritePunchShearSheet(run);
  else
    CRoomSlabTxt().WritePunchShearSheet(run);
}
// The last use of the strip macro, which is why it is undefined only after these lines. As with
// columns and grid lines, a wall index out of range throws before the file is opened.
RAFT_STRIP_TXT_BODY(CWallSlabTxt, CWallSlab, kWallCN, s.nWall + 1, StripWallAngle(run.model, s))
RAFT_STRIP_TXT_BODY(CWallSlabTxt_EN, CWallSlab, kWallEN, s.nWall + 1, StripWallAngle(run.model, s))
#undef RAFT_STRIP_TXT_BODY
