// Reinforcement reports of the raft strips ("QEL-F筏板配筋(柱%d).out" and the others).
#include "reports/raft/RaftStripTxt.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "classlib/CException.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "io/CCalPara.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CSlabSect.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivRoom.h"
#include "model/CurCalPara.h"
#include "reports/ReportFile.h"
#include "reports/ReportText.h"

namespace {

constexpr int kStripTxtBox = 82;

// Texts of one report kind.
struct StripTxtKind {
  const wchar_t* fileFormat;
  const char* title;
  const char* infoHeading;
  const char* numberLabel;
  const char* thickLabel;
  const char* plateHeading;
  std::vector<const char*> legend;
  std::vector<const char*> header;
  const char* maxLabel;
  const char* areaFormat;
};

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

void StripBasicInfo(FILE* f, const StripTxtKind& k, int number, double thick) {
  WriteSectionHeading(f, k.infoHeading);
  std::fputs(ReportFormat("%-30s%-30s", k.numberLabel, ReportFormat("%d", number).c_str()).c_str(), f);
  std::fputc('\n', f);
  std::fputs(ReportFormat("%-30s%-30s", k.thickLabel, ReportFormat("%.0f", thick).c_str()).c_str(), f);
  std::fputs("\n\n", f);
}

void StripPlateLegend(FILE* f, const StripTxtKind& k) { StripBoxed(f, k.legend); }

std::string StripCells(const std::vector<std::string>& cells) {
  std::string s;
  for (const std::string& c : cells) s += PadRight(c, 10);
  return s;
}

const CBaseModel* StripTxtModel(int fsb) {
  if (fsb != 0 && g_pFsbModel != nullptr) return g_pFsbModel;
  return g_pCurModel;
}

// Reinforcement of each plate in the strip's direction, then the row of larger values.
void StripPlateTable(FILE* f, const StripTxtKind& k, const CIntArray& plates, int fsb, double thick, double angle) {
  std::vector<std::string> header(k.header.begin(), k.header.end());
  WriteReportLine(f, StripCells(header));
  double best[4] = {0, 0, 0, 0};
  if (plates.GetSize() == 0) {
    const double minimum = thick * CurCalPara().MINGJ[4] * 1000;
    for (double& b : best) b = minimum;
  }
  const CBaseModel* m = StripTxtModel(fsb);
  for (INT_PTR i = 0; i < plates.GetSize(); ++i) {
    const int n = plates[i];
    if (m == nullptr || n < 0 || n >= m->m_aFeaPlate.GetSize() || m->m_aFeaPlate[n] == nullptr)
      AfxThrowInvalidArgException();
    CFeaPlate& p = *m->m_aFeaPlate[n];
    const double saved = p.m_dAngle;
    p.m_dAngle = angle;
    double as[4] = {};
    for (int face = 0; face < 4; ++face) {
      p.CalcuReinforce(face, 1);
      as[face] = p.m_dShow[0];
    }
    p.m_dAngle = saved;
    std::vector<std::string> row{ReportFormat("%d", p.m_nIndex + 1)};
    for (int face = 0; face < 4; ++face) {
      row.push_back(ReportFormat(k.areaFormat, as[face]));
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

const CColumn& StripColumn(const CColumnSlab& s) {
  if (g_pCurModel == nullptr || s.nColumn < 0 || s.nColumn >= g_pCurModel->m_aColumn.GetSize())
    AfxThrowInvalidArgException();
  return *g_pCurModel->m_aColumn[s.nColumn];
}

double StripGridAngle(const CGridSlab& s) {
  if (g_pCurModel == nullptr || s.nZivLine < 0 || s.nZivLine >= g_pCurModel->m_aZivLine.GetSize())
    AfxThrowInvalidArgException();
  const CZivLine& l = *g_pCurModel->m_aZivLine[s.nZivLine];
  if (l.IsArcGrid()) {
    const geArc2d& a = l.GetArc2d();
    const gePoint2d c = a.Center(), p = a.PointAt(0.5);
    const double radial = std::atan2(p.y - c.y, p.x - c.x);
    return radial + (a.IsClockwise() ? -1 : 1) * std::numbers::pi / 2;
  }
  const geLine2d& line = l.GetLine2d();
  return std::atan2(line.Point2().y - line.Point1().y, line.Point2().x - line.Point1().x);
}

double StripWallAngle(const CWallSlab& s) {
  if (g_pCurModel == nullptr || s.nWall < 0 || s.nWall >= g_pCurModel->m_aShearWall.GetSize())
    AfxThrowInvalidArgException();
  const CShearWall& w = *g_pCurModel->m_aShearWall[s.nWall];
  if (w.m_bArc != 0) {
    const gePoint2d c = w.m_arc.Center(), p = w.m_arc.PointAt(0.5);
    return std::atan2(p.y - c.y, p.x - c.x) + (w.m_arc.IsClockwise() ? -1 : 1) * std::numbers::pi / 2;
  }
  return std::atan2(w.m_line.Point2().y - w.m_line.Point1().y, w.m_line.Point2().x - w.m_line.Point1().x);
}

template <class Strip>
void StripWhole(const StripTxtKind& k, const Strip& s, int number, double angle, void (*extra)(FILE*, const Strip&)) {
  CReportFile file;
  if (!StripOpen(file, k, number)) return;
  FILE* f = file.Fp();
  StripTitle(f, k);
  StripBasicInfo(f, k, number, s.dThick);
  if (extra != nullptr) extra(f, s);
  WriteSectionHeading(f, k.plateHeading);
  StripPlateLegend(f, k);
  StripPlateTable(f, k, s.arrPlate, s.bFsb, s.dThick, angle);
  file.CloseAndShow();
}

void ColumnSummary(FILE* f, const CColumnSlab& s) {
  CColumnSlabTxt t;
  WriteSectionHeading(f, "二、构件配筋计算");
  t.WriteStripLegend(f);
  t.WriteStripTable(f, s);
}

}  // namespace

// ---- column strips ----

void CColumnSlabTxt::WriteReport(const CColumnSlab& s) {
  StripWhole<CColumnSlab>(kColumnCN, s, s.nColumn + 1, StripColumn(s).m_dAng, &ColumnSummary);
}
void CColumnSlabTxt::WriteTitle(FILE* f) { StripTitle(f, kColumnCN); }
void CColumnSlabTxt::WriteBasicInfo(FILE* f, const CColumnSlab& s) { StripBasicInfo(f, kColumnCN, s.nColumn + 1, s.dThick); }
void CColumnSlabTxt::WriteStripLegend(FILE* f) {
  StripBoxed(f, {"*  以下输出柱下板带配筋的详细计算过程", "*  +M:       每延米正弯矩设计值(kN.m/m)",
                 "*  LoadComb: 设计弯矩对应的基本组合号", "*  Btm Asd:  板底每延米的配筋量(mm*mm)",
                 "*  %_Steel:  配筋率", "*  Rs,max:   最大配筋率，取4%"});
}
void CColumnSlabTxt::WriteStripTable(FILE* f, const CColumnSlab& s) {
  const CSlabSect* x = s.pSect[0];
  const CSlabSect* y = s.pSect[1];
  auto row = [&](const char* label, auto cell) {
    WriteReportLine(f, PadLeft(label, 10) + PadLeft(cell(x), 10) + PadLeft(cell(y), 10));
  };
  WriteReportLine(f, ReportFormat("%-17s", ReportFormat("柱下板带Z-%d", s.nColumn + 1).c_str()) + "X向       Y向");
  WriteReportLine(f, "*----------------------------*");
  row("+M(kN-m)", [](const CSlabSect* p) { return ReportFormat("%.1f", p != nullptr ? p->GetM_dn() : 0.0); });
  row("LoadComb", [](const CSlabSect* p) { return ReportFormat("(%3d)", p != nullptr ? p->nCombD + 1 : 0); });
  row("Btm Asd", [](const CSlabSect* p) { return ReportFormat("%.1f", p != nullptr ? p->GetAsd() : 0.0); });
  row("%_Steel", [](const CSlabSect* p) { return ReportFormat("%.2f", p != nullptr ? p->GetRsd() * 100.0 : 0.0); });
  row("Rs>Rs,max", [](const CSlabSect* p) { return std::string(p != nullptr && p->GetRsd() > 0.04 ? "Yes" : "No"); });
  std::fputc('\n', f);
}
void CColumnSlabTxt::WritePlateLegend(FILE* f) { StripPlateLegend(f, kColumnCN); }
void CColumnSlabTxt::WritePlateTable(FILE* f, const CColumnSlab& s) {
  StripPlateTable(f, kColumnCN, s.arrPlate, s.bFsb, s.dThick, StripColumn(s).m_dAng);
}

void CColumnSlabTxt_EN::WriteReport(const CColumnSlab& s) {
  StripWhole<CColumnSlab>(kColumnEN, s, s.nColumn + 1, StripColumn(s).m_dAng, nullptr);
}
void CColumnSlabTxt_EN::WriteTitle(FILE* f) { StripTitle(f, kColumnEN); }
void CColumnSlabTxt_EN::WriteBasicInfo(FILE* f, const CColumnSlab& s) {
  StripBasicInfo(f, kColumnEN, s.nColumn + 1, s.dThick);
}
void CColumnSlabTxt_EN::WritePlateLegend(FILE* f) { StripPlateLegend(f, kColumnEN); }
void CColumnSlabTxt_EN::WritePlateTable(FILE* f, const CColumnSlab& s) {
  StripPlateTable(f, kColumnEN, s.arrPlate, s.bFsb, s.dThick, StripColumn(s).m_dAng);
}

// ---- grid, room and wall strips ----

#define RAFT_STRIP_TXT_BODY(Name, Strip, kind, numberOf, angleOf)                                        \
  void Name::WriteReport(const Strip& s) { StripWhole<Strip>(kind, s, numberOf, angleOf, nullptr); }     \
  void Name::WriteTitle(FILE* f) { StripTitle(f, kind); }                                                \
  void Name::WriteBasicInfo(FILE* f, const Strip& s) { StripBasicInfo(f, kind, numberOf, s.dThick); }    \
  void Name::WritePlateLegend(FILE* f) { StripPlateLegend(f, kind); }                                    \
  void Name::WritePlateTable(FILE* f, const Strip& s) {                                                  \
    StripPlateTable(f, kind, s.arrPlate, s.bFsb, s.dThick, angleOf);                                     \
  }

RAFT_STRIP_TXT_BODY(CGridSlabTxt, CGridSlab, kGridCN, s.nZivLine + 1, StripGridAngle(s))
RAFT_STRIP_TXT_BODY(CGridSlabTxt_EN, CGridSlab, kGridEN, s.nZivLine + 1, StripGridAngle(s))
RAFT_STRIP_TXT_BODY(CRoomSlabTxt, CRoomSlab, kRoomCN, s.nRoom + 1, s.GetAngle())
RAFT_STRIP_TXT_BODY(CRoomSlabTxt_EN, CRoomSlab, kRoomEN, s.nRoom + 1, s.GetAngle())
RAFT_STRIP_TXT_BODY(CWallSlabTxt, CWallSlab, kWallCN, s.nWall + 1, StripWallAngle(s))
RAFT_STRIP_TXT_BODY(CWallSlabTxt_EN, CWallSlab, kWallEN, s.nWall + 1, StripWallAngle(s))
#undef RAFT_STRIP_TXT_BODY
