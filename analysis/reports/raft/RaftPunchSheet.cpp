// Punching check sheet of one picked member under the Chinese codes: the per-member operations of
// CRaftTxt, the sheet (basic notes, geometry, loads, results, stirrups), its drawing and the
// load-combination table of the waterproof-slab model.
#include "reports/raft/RaftPunchSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "reports/raft/RaftSheetRows.h"

#include "codes/Ec2AciFormulas.h"
#include "codes/MaterialStrength.h"
#include "memberdesign/SeismicResistanceFactors.h"
#include "common/CommonGeom.h"
#include "drawing/CBaseLayer.h"
#include "drawing/CZiziRedave.h"
#include "fea/CFsbModel.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxXData.h"
#include "model/CCalPara.h"
#include "model/CPunchMember.h"
#include "members/punch/PunchCheck.h"
#include "drawing/punch/PunchDraw.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "model/RunContext.h"
#include "model/DrawLayers.h"
#include "model/ReportTime.h"
#include "reports/LoadCombAppendix.h"
#include "reports/ReportClass.h"
#include "reports/ReportFile.h"
#include "common/ReportText.h"
#include "reports/raft/CRaftTxt.h"
#include "geometry/gePolyCurve.h"
#include "geometry/xAngle.h"

namespace {

constexpr int kRaftConcreteSlot = 4;
constexpr double kPass = 0.995;

bool InList(const CArray<int, int>& list, int n) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i] == n) return true;
  return false;
}

int FreeSides(const CPunchWorkspace& w) {
  if (w.pSectSideOff == nullptr) return 0;
  int n = 0;
  for (int j = 1; j <= w.nSectCount && j < kPunchBufSize; ++j) n += w.pSectSideOff[j] == 1 ? 1 : 0;
  return n;
}

bool Beta0Shown(const CPunchWorkspace& w) { return std::fabs(w.dBeta0 - 0.7) > 1e-6; }

// A boxed note line: "*", the blanks, the text, blanks up to 81 display columns, "*".
std::string Note(std::string_view text, int blanks = 2) {
  return PadRight("*" + std::string(blanks, ' ') + std::string(text), kReportBoxWidth - 1) + "*";
}

void Line(FILE* f, std::string_view s) { WriteReportLine(f, s); }
void Rule(FILE* f) { WriteReportLine(f, BoxBorder()); }
void Notes(FILE* f, std::initializer_list<std::string_view> lines) {
  for (std::string_view l : lines) Line(f, Note(l));
}

std::string L(std::string_view s, int w) { return PadRight(s, w); }
std::string R(std::string_view s, int w) { return PadLeft(s, w); }
std::string Num(const char* format, double v) { return ReportFormat(format, v); }

// Point table of a 1-based polygon.
void PointTable(FILE* f, int n, const double* x, const double* y, const char* xh, const char* yh) {
  Line(f, L("POINT", 8) + R(xh, 10) + R(yh, 10));
  for (int i = 1; i <= n; ++i)
    Line(f, L(ReportFormat("No.%d", i), 8) + R(Num("%.0f", x[i]), 10) + R(Num("%.0f", y[i]), 10));
  std::fputs("\n", f);
}

// Side of the square that stands for the pile in the EC2 check (its hull), mm.
double PileSquareSide(const CPunchWorkspace& w) {
  if (w.nHullCount < 2) return 0.0;
  return std::hypot(w.pHullX[2] - w.pHullX[1], w.pHullY[2] - w.pHullY[1]);
}

const CColumn* FirstColumn(const CBaseModel& model, const CPunchMember& body) {
  const CBaseModel* m = &model;
  if (m == nullptr || body.m_aColumn.GetSize() == 0) return nullptr;
  const int c = body.m_aColumn[0];
  return c >= 0 && c < m->m_aColumn.GetSize() ? m->m_aColumn[c] : nullptr;
}

bool CircularColumn(const CBaseModel& model, const CPunchMember& body) {
  const CColumn* c = FirstColumn(model, body);
  return body.m_nKind == kPunchColumn && c != nullptr && c->m_bArc != 0;
}

// Texts of the critical-section block: coordinates, centroid, principal directions, local coordinates and
// the equivalent rectangles.
struct SectionBlockTexts {
  const char* section;
  const char* centroid;
  const char* direction;
  const char* thetaX;
  const char* thetaY;
  const char* local;
  const char* column;
  const char* rectangle;
  const char* side1;
  const char* side2;
};
constexpr SectionBlockTexts kSectionCn = {"整体坐标系下，冲切临界截面坐标(凸多边形向外偏移0.5*h0):",
                                          "冲切临界截面重心g的坐标:",
                                          "冲切临界截面的主方向，按tan(2θ)=2Ixy/(Iy-Ix)计算:",
                                          "θx = %.0f度",
                                          "θy = %.0f度",
                                          "局部坐标系下，冲切临界截面各角点坐标:",
                                          "等效矩形柱的边长(用于计算βs):",
                                          "等效矩形临界截面的边长(用于计算不平衡弯矩分配系数αsx和αsy):",
                                          "c1 = %.0f",
                                          "c2 = %.0f"};
constexpr SectionBlockTexts kSectionEn = {"Punching cut the critical section coordinates:",
                                          "Coordinates of the center of gravity:",
                                          "Direction according to tan(2θ)=2Ixy/(Iy-Ix):",
                                          "θx = %.0f degree",
                                          "θy = %.0f degree",
                                          "Coordinates:",
                                          "Length of side:",
                                          "Length of side :",
                                          "c1 = %.0f",
                                          "c2 = %.0f"};
constexpr SectionBlockTexts kSectionAci = {kSectionCn.section,
                                           kSectionCn.centroid,
                                           kSectionCn.direction,
                                           kSectionCn.thetaX,
                                           kSectionCn.thetaY,
                                           kSectionCn.local,
                                           kSectionCn.column,
                                           "等效矩形临界截面的边长(用于计算不平衡弯矩传递系数γvx和γvx):",
                                           "b1 = %.0f",
                                           "b2 = %.0f"};

constexpr SectionBlockTexts kSectionEc2 = {"整体坐标系下，冲切临界截面坐标(凸多边形向外偏移2倍有效高度):",
                                           kSectionCn.centroid,
                                           kSectionCn.direction,
                                           kSectionCn.thetaX,
                                           kSectionCn.thetaY,
                                           kSectionCn.local,
                                           "等效矩形柱的边长(查EC2-表6.1确定k):",
                                           nullptr,
                                           "c1 = %.0f",
                                           "c2 = %.0f"};
constexpr SectionBlockTexts kSectionEc2Shear = {"整体坐标系下，直剪破坏面坐标(取柱(墙)外轮廓线):",
                                                "直剪破坏面重心g的坐标:",
                                                "直剪破坏面的主方向，按tan(2θ)=2Ixy/(Iy-Ix)计算:",
                                                kSectionCn.thetaX,
                                                kSectionCn.thetaY,
                                                "局部坐标系下，直剪破坏面各角点坐标:",
                                                kSectionEc2.column,
                                                nullptr,
                                                "c1 = %.0f",
                                                "c2 = %.0f"};

void WriteSectionBlock(FILE* f, const CPunchWorkspace& w, const SectionBlockTexts& t) {
  Line(f, t.section);
  PointTable(f, w.nSectCount, w.pSectX, w.pSectY, "X(mm)", "Y(mm)");
  Line(f, t.centroid);
  Line(f, Num("Xg = %.0f", w.ptSectCentroid.x));
  Line(f, Num("Yg = %.0f", w.ptSectCentroid.y));
  std::fputs("\n", f);
  const double deg = 180.0 / xAngle::D180;
  Line(f, t.direction);
  Line(f, Num(t.thetaX, w.dSectAngle * deg));
  Line(f, Num(t.thetaY, (w.dSectAngle + xAngle::D90) * deg));
  std::fputs("\n", f);
  Line(f, t.local);
  PointTable(f, w.nSectCount, w.pSectLocalX, w.pSectLocalY, "x(mm)", "y(mm)");
  Line(f, t.column);
  if (t.rectangle == nullptr) {
    // EC2 Table 6.1: c1 across θ, c2 along θ.
    Line(f, Num(t.side1, w.dHc));
    Line(f, Num(t.side2, w.dBc));
    std::fputs("\n", f);
    return;
  }
  Line(f, Num("bc = %.0f", w.dBc));
  Line(f, Num("hc = %.0f", w.dHc));
  std::fputs("\n", f);
  Line(f, t.rectangle);
  Line(f, Num(t.side1, w.dC1));
  Line(f, Num(t.side2, w.dC2));
  std::fputs("\n", f);
}

// ---- drawing ----

}  // namespace

SheetPen SheetPenOf(const CZiziRedave* drawer) {
  SheetPen pen;
  if (drawer != nullptr) pen.layers = drawer->layer.get(), pen.textHeight = drawer->textSize;
  return pen;
}

void UseSheetVerdictLayer(const SheetPen& pen, bool pass) {
  const CBaseLayer* t = pen.layers;
  if (pass)
    UseResultLayer(t != nullptr ? t->resultLayer : 0, L"计算结果1");
  else
    UseResultLayer(t != nullptr ? t->failLayer : 0, L"不符合要求的计算结果");
}

namespace {

// Closed polyline through a 1-based buffer with one real XData item; false when it was not added.
bool AddTagged(int n, const double* x, const double* y, const wchar_t* key, double value) {
  if (n < 2) return false;
  std::uint64_t id = 0;
  if (GraphicFunc::AddPolyCurve2d(n, x + 1, y + 1, &id, 1) != 0) return false;
  huxXDataArray data;
  data.Add(huxXData(value, huxXData::kReal));
  GraphicFunc::SetXDatasetAt(id, key, data);
  return true;
}

// Punching outline of a circular single column, dash-dotted.
void DrawCircularColumn(const SheetPen& pen, const CBaseModel& model, const CPunchMember& body) {
  if (body.m_nKind != kPunchColumn) return;
  GraphicFunc::SetOverrideColor(huxColor(0, 255, 255));
  if (CircularColumn(model, body)) {
    gePolyCurve outline;
    FirstColumn(model, body)->GetPunchOutline(model, outline, 0.0, 0);
    std::uint64_t id = 0;
    if (GraphicFunc::AddPolyCurve2d(outline, &id) == 0 && pen.layers != nullptr)
      GraphicFunc::SetEntLineTypeAt(id, pen.layers->dashDotType);
  }
  GraphicFunc::ClearOverrideColor();
}

// Critical section with its labels, circular column outline and cone base.
// The English sheet leaves out the point labels and keeps the sections of a wall on a rigid upper pier.
void DrawPunchSections(const SheetPen& pen, const CBaseModel& model, const CPunchMember& body, const CPunchWorkspace& w,
                       int state, bool english = false) {
  GraphicFunc::OpenCurrentDB(1);
  UseSheetVerdictLayer(pen, true);
  const int k = body.m_nKind;
  const bool lowerBody = k == 1 || k == 6 || k == 7 || k == 8;
  const bool upper = english ? (state == 1 && k == kPunchColumn) : state == 1;
  const bool cone = !(upper || (state == 2 && lowerBody));
  if (cone) {
    GraphicFunc::SetOverrideColor(huxColor(255, 255, 0));
    if (AddTagged(w.nSectCount, w.pSectX, w.pSectY, L"qz_ljjm", 0.5 * w.dH0) && !english) {
      PunchDrawContext ctx;
      ctx.layers = pen.layers;
      ctx.textSize = pen.textHeight;
      DrawPunchPointLabels(ctx, w);
    }
    GraphicFunc::ClearOverrideColor();
  }
  DrawCircularColumn(pen, model, body);
  if (cone) {
    GraphicFunc::SetOverrideColor(huxColor::ColorCFG[15]);
    const CColumn* c = FirstColumn(model, body);
    const CColumnPierDef* pier = c != nullptr ? c->GetPierDefPtr(model) : nullptr;
    const bool top = k == kPunchColumnPier && body.m_aColumn.GetSize() == 1 && pier != nullptr && pier->kind == 1;
    AddTagged(w.nConeCount, w.pConeX, w.pConeY, top ? L"qz_fbxjx_top" : L"qz_fbxjx_bot", w.dH0);
    GraphicFunc::ClearOverrideColor();
  }
  GraphicFunc::CloseCurrentDB();
}

// The governing R/S at G, on the layer of its verdict, turned by the angle; a check not required says so,
// as the sheet does (a rigid step keeps its R/S, as the sheet prints it).
void DrawRatioLabel(const SheetPen& pen, const CBaseModel& model, const CPunchWorkspace& w, const char* format,
                    double angle, bool english = false, bool rigid = false) {
  const int k = FindMinPunchRatio(w);
  if (k < 0) return;
  const double rs = w.pSectRec[k].dRatio;
  GraphicFunc::OpenCurrentDB(1);
  UseSheetVerdictLayer(pen, rs >= kPass);
  const bool skipped = !rigid && !PunchSkipReason(model, w, w.pSectRec[k], english).empty();
  const CString text(skipped ? PunchNotRequired(english) : ReportFormat(format, rs).c_str());
  const CBaseLayer* t = pen.layers;
  GraphicFunc::AddText(text.GetString(), w.ptHullCentroid.x, w.ptHullCentroid.y, nullptr, 48,
                       t != nullptr ? t->textStyle : 0, pen.textHeight, angle);
  GraphicFunc::CloseCurrentDB();
}

// The English label stands along the principal direction θ.
void DrawPunchRatio(const SheetPen& pen, const CBaseModel& model, const CPunchWorkspace& w, bool rigid,
                    bool english = false) {
  DrawRatioLabel(pen, model, w, rigid ? (english ? "R/S=%.2f(RIGID)" : "R/S=%.2f(刚)") : "R/S=%.2f",
                 english ? w.dSectAngle : 0.0, english, rigid);
}

// ---- sections of the sheet ----

// Banner and time line of the edition (0 Chinese codes, 1 EC2, 2 ACI).
void WriteBanner(FILE* f, const char* title, int edition = 0, int blanks = 30) {
  Rule(f);
  Line(f, PadRight(std::string("*") + std::string(blanks, ' ') + "qel-F " + title, kReportBoxWidth - 1) + "*");
  Rule(f);
  std::fputs("\n", f);
  edition == 2 ? WriteReportTimeUS(f) : edition == 1 ? WriteReportTimeEU(f) : WriteReportTimeCN(f);
}

void WriteBasicNotes(FILE* f, const CPunchWorkspace& w) {
  WriteSectionHeading(f, "一、基本说明");
  Rule(f);
  if (!w.bPileRaft) {
    Notes(f, {"以下输出平板式筏基的冲切验算结果(考虑不平衡弯矩)", "依据规范:  建筑地基基础设计规范GB50007-2011第8.4.7条"});
    Line(f, Note("混凝土结构设计规范GB50010-2010附录F", 13));
    Notes(f, {"依据建筑桩基规范5.9.7条规定，圆柱截面按bc=0.8*dc换算成方柱截面",
              "依据混凝土结构设计规范11.1.6条规定，地震组合下受冲切承载力除以0.85",
              "依据人民防空地下室设计规范4.2.3条规定，人防组合下混凝土强度设计值予以调整",
              "本程序将GB50007-2011公式(8.4.7-1)扩充为双向受弯",
              "τ = FL/(um*h0) + αsx*Munb,x*cABx/Isx +  αsy*Munb,y*cABy/Isy", "τmax <= 0.7*(0.4+1.2/βs)*βhp*ft",
              "αsx = 1-1/[1+2/3*sqrt(c1/c2)]", "αsy = 1-1/[1+2/3*sqrt(c2/c1)]", "式中x和y是指冲切临界截面的主形心轴",
              "构件编号: Z-*表示柱，W-*表示墙"});
    Rule(f);
    if (Beta0Shown(w)) {
      Notes(f, {"注: 对下柱墩冲切筏板，当a<h0时，考虑冲跨比影响，τmax按下式计算:", "τmax <= β0*(0.4+1.2/βs)*βhp*ft",
                "β0 = 0.84/(λ+0.2)", "式中，λ=a/h0，λ小于0.25取0.25，λ大于1取1。",
                "a为柱墩边缘到柱(墙)边缘距离，h0为有效高度"});
      Rule(f);
    }
  } else {
    Notes(f, {"以下输出桩筏基础的冲切验算结果(不考虑不平衡弯矩)", "依据规范:  建筑桩基技术规范JGJ94-2008第5.9.7条",
              "依据建筑桩基规范5.9.7条规定，圆柱截面按bc=0.8*dc换算成方柱截面",
              "依据混凝土结构设计规范11.1.6条规定，地震组合下受冲切承载力除以0.85",
              "依据人民防空地下室设计规范4.2.3条规定，人防组合下混凝土强度设计值予以调整",
              "Fl <= βhp * β0 * um * ft * h0", "β0 = 0.84/(λ+0.2)", "FL:   荷载效应基本组合下的冲切力设计值",
              "βhp: 截面高度影响系数", "β0:  柱(墙)冲切系数", "um:   冲切破坏锥体一半有效高度处的周长", "λ:   冲跨比",
              "对于不对称冲切破坏锥，需按各方向分别计算冲跨比λ和柱(墙冲切系数)β0", "β0 = ∑(umi*β0i)/∑umi",
              "构件编号: Z-*表示柱，W-*表示墙"});
    Rule(f);
  }
  std::fputs("\n", f);
}

std::string PunchTypeText(const RunContext& run, const CPunchMember& body, const CPunchWorkspace& w) {
  switch (body.m_nKind) {
    case kPunchColumn: {
      const int pos = body.GetPosType(RaftPunchInput(run, w));
      std::string t = pos == 1 ? "中柱冲板" : pos == 2 ? "边柱冲板" : pos == 3 ? "角柱冲板" : "未知类型";
      return CircularColumn(run.model, body) ? t + "(圆柱)" : t;
    }
    case kPunchColumnPier: return "柱墩冲板";
    case kPunchWall: return "单墙肢冲板";
    case kPunchShortLimbGroup: return "短肢墙冲板(交互指定)";
    case kPunchLongLimbGroup: return "长肢墙冲板(交互指定)";
    case kPunchDuji: return "独基冲板";
    case kPunchDais: return "承台冲板";
    case kPunchThickArea: return "加厚区冲板";
    default: return "";
  }
}

void WriteKeyLines(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w) {
  const bool wallKind = body.m_nKind >= kPunchWall && body.m_nKind <= kPunchLongLimbGroup;
  const CCalPara* para = run.model.m_pCalPara;
  const bool noMoment = w.bUnbalMoment == 0 || (wallKind && (para == nullptr || para->IsWallPunchMoment() == 0));
  const auto key = [&](const char* k, const std::string& v) { Line(f, L(k, 20) + L(v, 20)); };
  key("冲切类型", PunchTypeText(run, body, w));
  key("构件编号", PunchSheetMemberLabels(body));
  key("冲切锥形成方法", body.m_nKind == kPunchLongLimbGroup ? "直接偏移(简图参见屏幕)" : "先凸包后偏移(简图参见屏幕)");
  key("是否考虑不平衡弯矩", noMoment ? "不考虑" : "考虑");
  std::fputs("\n", f);
}

// Section two; false when the sheet ends after it.
void WriteHullBlock(FILE* f, const CPunchWorkspace& w) {
  WriteSectionHeading(f, "二、几何信息");
  Line(f, "整体坐标系下，冲切体(柱、柱墩、单墙肢、组合墙肢、多柱)外轮廓凸多边形的坐标:");
  PointTable(f, w.nHullCount, w.pHullX, w.pHullY, "X(mm)", "Y(mm)");
  Line(f, "凸多边形重心G的坐标:");
  Line(f, Num("XG = %.0f", w.ptHullCentroid.x));
  Line(f, Num("YG = %.0f", w.ptHullCentroid.y));
  std::fputs("\n", f);
}

bool WriteGeometry(FILE* f, const CPunchMember& body, const CPunchWorkspace& w, int state, bool& rigid) {
  WriteHullBlock(f, w);
  const int k = body.m_nKind;
  rigid = false;
  if (state == 1) {
    const char* line = k == kPunchColumn ? "【柱】对【刚性上柱墩+筏板】不形成冲切破坏锥，冲切安全系数R/S=50"
                       : k == kPunchWall ? "【墙】对【刚性上柱墩+筏板】不形成冲切破坏锥，冲切安全系数R/S=50"
                       : (k == kPunchShortLimbGroup || k == kPunchLongLimbGroup)
                           ? "【组合墙(柱)】对【刚性上柱墩+筏板】不形成冲切破坏锥，冲切安全系数R/S=50"
                           : nullptr;
    if (line != nullptr) {
      Line(f, line);
      std::fputs("\n", f);
      return false;
    }
    rigid = true;
    return true;
  }
  if (state == 2) {
    if (k == kPunchColumnPier || k == kPunchDuji || k == kPunchDais || k == kPunchThickArea) {
      Line(f, "【刚性下柱墩】对【筏板】不形成冲切破坏锥，冲切安全系数R/S=50");
      std::fputs("\n", f);
      return false;
    }
    rigid = true;
    return true;
  }
  WriteSectionBlock(f, w, kSectionCn);
  return true;
}

// The loads and pile and soil reactions at the hull's centroid G before the sheet's loads in its section.
void WriteCentroidLoadRows(FILE* f, const std::vector<PunchLoadRow>& rows) {
  WriteSectionHeading(f, "三、荷载信息");
  Rule(f);
  Notes(f, {"以下输出整体坐标系下的荷载和反力(凸多边形重心G处的合力)", "Fz:      竖向力(kN)", "Mx:      绕X轴的不平衡弯矩(kN-m)",
            "My:      绕Y轴的不平衡弯矩(kN-m)", "R:       冲切锥桩土反力(kN)"});
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("组合号", 6) + R("Fz", 8) + R("Mx", 10) + R("My", 10) + R("R", 10));
  for (const PunchLoadRow& r : rows)
    Line(f, L(ReportFormat("(%2d)", r.comb + 1), 6) + R(Num("%.1f", r.Fz), 8) + R(Num("%.1f", r.Mx), 10) +
                R(Num("%.1f", r.My), 10) + R(Num("%.1f", r.R), 10));
  std::fputs("\n", f);
}

void WriteLoads(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w) {
  const std::vector<PunchLoadRow> rows = PunchSheetLoadRows(RaftPunchInput(run, w), body);
  WriteCentroidLoadRows(f, rows);
  Rule(f);
  Notes(f, {"以下输出冲切临界截面局部坐标系下的竖向冲切力和不平衡弯矩(重心g处的合力)", "FL:      竖向冲切力(kN)",
            "Munb,x:  绕x轴的不平衡弯矩(kN-m)", "Munb,y:  绕y轴的不平衡弯矩(kN-m)", "竖向冲切力 = (上部荷载 - 桩土反力) * 冲切力放大系数",
            "冲切力放大系数，边柱取1.1，角柱取1.2，其他都取1.0"});
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("组合号", 6) + R("Fl", 8) + R("Munb,x", 10) + R("Munb,y", 10));
  for (const PunchLoadRow& r : rows)
    Line(f, L(ReportFormat("(%2d)", r.comb + 1), 6) + R(Num("%.1f", r.Fl), 8) + R(Num("%.1f", r.MunbX), 10) +
                R(Num("%.1f", r.MunbY), 10));
}

void WriteResultKey(FILE* f, const CPunchWorkspace& w) {
  std::fputs("\n", f);
  WriteSectionHeading(f, "四、验算结果");
  Rule(f);
  if (w.bUnbalMoment) {
    Notes(f, {"以下输出临界截面周边各角点上的剪应力验算结果", "POINT:     点号", "Comb:      最不利组合号",
              "FL:        相应于最不利组合的冲切力(kN)", "Munb,x:    绕x轴不平衡弯矩设计值(kN-m)", "Munb,y:    绕y轴不平衡弯矩设计值(kN-m)",
              "um:        冲切临界截面1/2h0处的周长(mm)", "h0:        冲切锥体的有效高度(mm)",
              "αsx,αsy: x向和y向不平衡弯矩通过偏心剪力来传递的分配系数", "cABx,cABy: 冲切临界截面重心至验算点的距离(mm)",
              "Isx,Isy:   冲切临界截面对其重心g的极惯性矩(m4)"});
    if (Beta0Shown(w)) Line(f, Note("β0:       冲切系数"));
    Notes(f, {"βs:       等效矩形柱长边与短边的比值", "βhp:      截面高度影响系数", "ft:        混凝土轴心抗拉强度设计值(MPa)",
              "R/S:       冲切安全系数，小于1.0时不满足要求"});
    Line(f, Note("当有剪力墙横跨冲切面时，不验算冲切，R/S输出50.00", 13));
    if (w.bFourDir) Line(f, Note("注: 对于不对称冲切破坏锥，按各方向分别计算βhp，um，h0"));
  } else {
    Notes(f, {"以下输出柱(墙)冲切验算验算结果", "Comb:      最不利组合号", "FL:        相应于最不利组合的冲切力(kN)",
              "βs:       等效矩形柱长边与短边的比值", "βhp:      截面高度影响系数", "β0:       柱(墙)冲切系数",
              "um:        冲切破坏锥体1/2h0处的周长(mm)", "ft:        混凝土轴心抗拉强度设计值(MPa)", "h0:        冲切锥体的有效高度(mm)",
              "R/S:       冲切安全系数，小于1.0时不满足要求"});
    Line(f, Note("当有剪力墙横跨冲切面时，不验算冲切，R/S输出50.00", 13));
    Line(f, Note("注: 对于不对称冲切破坏锥，按各方向分别计算冲跨比λ和柱(墙冲切系数)β0，"));
    Line(f, w.bFourDir ? Note("βhp，β0，um，h0 按4个方向分别计算", 6)
                       : Note("输出的β0为各方向加权平均的结果: β0 = ∑(umi*β0i)/∑umi", 6));
  }
  Rule(f);
  std::fputs("\n", f);
}

void WriteDirectionTable(FILE* f, const CPunchWorkspace& w, const PunchSheetData& d, bool pileBeta0 = true) {
  const bool beta0 = pileBeta0 && w.bPileRaft;
  std::string head = L("方向", 6) + R("βhp", 8);
  if (beta0) head += R("β0", 8);
  Line(f, head + R("um", 8) + R("h0", 8));
  static const char* const kDir[] = {"", "x+", "y+", "x-", "y-"};
  for (int k = 1; k <= 4; ++k) {
    const bool used = PunchSheetDirectionUsed(w, k);
    const auto cell = [&](const char* format, double v) { return R(used ? Num(format, v) : "-", 8); };
    std::string row = L(kDir[k], 6) + cell("%.2f", CalcuBetaHp_GB50010(d.cover + w.dDirH0[k]));
    if (beta0) row += cell("%.2f", w.dDirBeta0[k]);
    Line(f, row + cell("%.0f", w.dDirUm[k]) + cell("%.0f", w.dDirH0[k]));
  }
  std::fputs("\n", f);
}

const char* Verdict(double rs) { return rs < kPass ? "不满足" : "满足"; }

// The R/S and verdict cells of a table's records, and after the table the reasons of the records the
// check left out ("labels: reason", the labels of one reason together; the reason alone without labels).
class SkipNotes {
 public:
  SkipNotes(const CBaseModel& model, bool english) : m_model(model), m_english(english) {}
  std::string Cells(const CPunchWorkspace& w, const PunchSectRec& r, const std::string& label, int width,
                    const char* verdict) {
    const std::string why = PunchSkipReason(m_model, w, r, m_english);
    if (why.empty()) return R(Num("%.2f", r.dRatio), width) + R(verdict, 12);
    auto it = std::find_if(m_notes.begin(), m_notes.end(), [&](const auto& n) { return n.second == why; });
    if (it == m_notes.end()) it = m_notes.insert(m_notes.end(), {std::string(), why});
    if (!label.empty()) it->first += (it->first.empty() ? "" : ",") + label;
    return R("-", width) + R(PunchNotRequired(m_english), m_english ? 14 : 12);
  }
  void Write(FILE* f) const {
    for (const auto& [labels, why] : m_notes) Line(f, "  " + (labels.empty() ? why : labels + ": " + why));
  }

 private:
  const CBaseModel& m_model;
  bool m_english;
  std::vector<std::pair<std::string, std::string>> m_notes;  // labels, reason
};

void WriteResultTable(const CBaseModel& model, FILE* f, const CPunchWorkspace& w, const PunchSheetData& d) {
  const bool dirs = w.bFourDir != 0;
  SkipNotes notes(model, false);
  if (!w.bPileRaft) {
    std::string head = L("POINT", 6) + R("Comb", 6) + R("FL", 8) + R("Munb,x", 8) + R("Munb,y", 8);
    if (!dirs) head += R("um", 8) + R("h0", 6);
    head += R("αsx", 6) + R("αsy", 6) + R("cABx", 8) + R("cABy", 8) + R("Isx", 10) + R("Isy", 10);
    if (d.beta0) head += R("β0", 6);
    Line(f, head + R("βs", 6) + R("βhp", 6) + R("ft", 6) + R("R/S", 6) + R("验算结果", 12));
    for (int i = 0; i < w.nSectRecCount; ++i) {
      const PunchSectRec& r = w.pSectRec[i];
      std::string row = L(ReportFormat("%d", i + 1), 6) + R(ReportFormat("(%2d)", r.nComb + 1), 6) +
                        R(Num("%.1f", r.dFl), 8) + R(Num("%.1f", r.dMunbX), 8) + R(Num("%.1f", r.dMunbY), 8);
      if (!dirs) row += R(Num("%.0f", w.dUm), 8) + R(Num("%.0f", w.dH0), 6);
      row += R(Num("%.2f", d.alphaSx), 6) + R(Num("%.2f", d.alphaSy), 6) + R(Num("%.0f", r.dCabX), 8) +
             R(Num("%.0f", r.dCabY), 8) + R(Num("%.4f", w.dIsx * 1e-12), 10) + R(Num("%.4f", w.dIsy * 1e-12), 10);
      if (d.beta0) row += R(Num("%.2f", w.dBeta0), 6);
      Line(f, row + R(Num("%.2f", d.betaS), 6) + R(Num("%.2f", d.betaHp), 6) + R(Num("%.2f", d.ft), 6) +
                  notes.Cells(w, r, ReportFormat("%d", i + 1), 6, Verdict(r.dRatio)));
    }
  } else {
    std::string head = L("Comb", 8) + R("FL", 8);
    if (!dirs) head += R("βhp", 8) + R("β0", 8) + R("um", 8);
    head += R("ft", 8);
    if (!dirs) head += R("h0", 8);
    Line(f, head + R("R/S", 8) + R("验算结果", 12));
    for (int i = 0; i < w.nSectRecCount; ++i) {
      const PunchSectRec& r = w.pSectRec[i];
      std::string row = L(ReportFormat("(%2d)", r.nComb + 1), 8) + R(Num("%.1f", r.dFl), 8);
      if (!dirs) row += R(Num("%.2f", d.betaHp), 8) + R(Num("%.2f", w.dBeta0), 8) + R(Num("%.0f", w.dUm), 8);
      row += R(Num("%.2f", d.ft), 8);
      if (!dirs) row += R(Num("%.0f", w.dH0), 8);
      Line(f, row + notes.Cells(w, r, "", 8, Verdict(r.dRatio)));
    }
  }
  notes.Write(f);
  std::fputs("\n", f);
}

void WriteStirrupRow(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w,
                     bool aci = false);

// The ACI sheet names the single-leg area Asv1.
void WriteStirrups(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w,
                   bool aci = false) {
  Rule(f);
  Notes(f, {"以下输出抗冲切箍筋面积计算过程", "依据规范: 混凝土结构设计规范(GB50010-2010)第6.5.1条，第6.5.3条，第6.5.4条"});
  Line(f, Note("混凝土结构设计规范(GB50010-2010)附录F", 12));
  Line(f, Note("人民防空地下室设计规范(GB50038-2005)附录D", 12));
  Line(f, Note("验算公式: (1) Fl,eq <= 1.2*ft*η*um*h0"));
  Line(f, Note("(2) Fl,eq <= 0.5*ft*η*um*h0 + 0.8*fyv*Asvu (非人防荷载控制)", 12));
  Line(f, Note("(3) Fl,eq <= 0.5**ftd*η*um*h0 + 1.0*fyd*Asvu (人防荷载控制)", 12));
  Line(f, Note("式中 Fl,eq 按GB50010-2010附录F公式(F.0.1-5)、(F.0.1-6)计算"));
  Line(f, Note("η取η1,η2的较小值，η1 = 0.4 + 1.2/βs，η2 = 0.5 + αs*h0/(4*um)", 6));
  Line(f, Note("ftd 为调整后的混凝土抗拉强度设计值(MPa)", 6));
  Line(f, Note("fyd 为调整后的箍筋抗拉强度设计值(MPa)，不执行fyd=240MPa的要求", 6));
  Notes(f, {aci ? "单肢箍面积按下式计算: Asv1 = Asvu / n" : "箍筋面积按下式计算: Asv = Asvu / n", "式中n为与45度斜截面相交的箍筋肢数，中柱n=4*h0/s，边柱n=3*h0/s，角柱n=2*h0/s",
            "依据混凝土结构设计规范11.1.6条规定，地震组合下受冲切承载力除以0.85",
            "依据人民防空地下室设计规范4.2.3条规定，人防组合下混凝土强度设计值予以调整"});
  Rule(f);
  Notes(f, {"Fl,eq: 等效冲切荷载设计值(kN)", "βs:   局部荷载或集中反力作用面的长边与短边之比，βs不大于4且不小于2",
            "αs:   中柱取40，边柱取30，角柱取20", "fyv:   箍筋强度设计值(MPa)", "Asvu:  抗冲切箍筋总面积(mm*mm)", "s:     箍筋间距(mm)",
            "n:     与45度斜截面相交的箍筋肢数",
            aci ? "Asv1:  单肢箍面积(mm*mm)" : "Asv:   配置在同一截面内箍筋各肢的全部截面面积(mm*mm)"});
  Rule(f);
  std::fputs("\n", f);
  WriteStirrupRow(run, f, body, w, aci);
}

// Header and the row of the governing record (none without one).
void WriteStirrupRow(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w, bool aci) {
  Line(f, L("Comb", 8) + R("Fl,eq", 8) + R("βs", 6) + R("αs", 6) + R("η1", 6) + R("η2", 6) + R("η", 6) + R("fyv", 6) +
              R("Asvu", 10) + R("s", 6) + R("n", 6) + R(aci ? "Asv1" : "Asv", 10));
  PunchStirrupRow s;
  if (!PunchStirrupRowOf(run, body, w, s, aci)) return;
  Line(f, L(ReportFormat("(%2d)", s.comb + 1), 8) + R(Num("%.1f", s.flEq), 8) + R(Num("%.1f", s.betaS), 6) +
              R(Num("%.0f", s.alphaS), 6) + R(Num("%.2f", s.eta1), 6) + R(Num("%.2f", s.eta2), 6) + R(Num("%.2f", s.eta), 6) +
              R(Num("%.0f", s.fyv), 6) + R(Num("%.0f", s.asvu), 10) + R(Num("%.0f", s.s), 6) + R(Num("%.1f", s.n), 6) +
              R(Num("%.0f", s.asv), 10));
  std::fputs("\n", f);
}

// Per-member operation: the body with its bearing member, the sheet file, the writer and the appendix.
struct SheetJob {
  const char* title;       // banner and file: "QEL-F" + title + ".out"
  bool needBearing = true;
  bool reverse = false;
};

const char* KindTitle(int kind) {
  static const char* const kTitles[] = {"单柱冲板计算书", "柱墩冲板计算书", "单墙冲板计算书", "短肢墙冲板计算书", "长肢墙冲板计算书",
                                        "单桩冲板计算书", "独基冲板计算书", "承台冲板计算书", "加厚区冲板计算书"};
  return kind >= 0 && kind <= kPunchThickArea ? kTitles[kind] : "";
}

bool MemberIndexValid(const char* label, int index, INT_PTR size) {
  return PunchSheetIndexValid(label, index, size, false);
}

bool SectionFormsOrSay(const RunContext& run, CPunchMember& body);

void RunGbSheet(const RunContext& run, const SheetPen& pen, CRaftTxt& txt, CPunchMember& body, int reverse,
                const char* fileTitle, bool anyBearing) {
  if (reverse != 0) body.m_bUpward = 1;
  int found = 0;
  if (body.m_bFsb)
    found = FindPunchBaseRaft(run.model, body);
  else
    found = body.FindBearingDuji(run.model) || body.FindBearingDais(run.model) || body.FindBearingRaft(run.model) ||
            body.FindBearingRaftOfBase(run.model);
  if (found == 0 && !anyBearing) return;
  if (reverse != 0 && body.IsReversePunch(run.model) == 0) return;
  if (body.m_bFsb && reverse != 0 && run.para.nWaterLoad != 1) return;
  if (!SectionFormsOrSay(run, body)) return;
  CReportFile file;
  if (!file.Open(CString((std::string("QEL-F") + fileTitle + ".out").c_str()).GetString())) return;
  if (body.m_nKind == kPunchPile)
    txt.WritePilePunchSheet_GB(run, pen, file.Fp(), body);
  else
    txt.WritePunchSheet_GB(run, pen, file.Fp(), body);
  body.m_bFsb ? txt.WriteFsbLoadCombAppendix_GB(run, file.Fp()) : WriteLoadCombAppendix(run.model, file.Fp());
  file.CloseAndShow();
}

CPunchMember& NewBody(CPunchMember& body, int kind) {
  body.m_nNo = 9999;
  body.m_nKind = kind;
  body.m_nReserved = 0;
  return body;
}

}  // namespace

// ---- derived values ----

bool PunchSheetIndexValid(const char* label, int index, long long size, bool english) {
  if (index >= 0 && index < size) return true;
  const std::string line =
      english ? ReportFormat("%s%d is not in the current model (the drawing is older than the model): no sheet", label, index + 1)
              : ReportFormat("%s%d 不在当前计算模型中(图形与模型不一致)，未输出计算书", label, index + 1);
  CommandFunc::RefPrint(CString(line.c_str()), 1);
  return false;
}

bool PunchSheetDirectionUsed(const CPunchWorkspace& w, int k) {
  return k >= 1 && k <= 4 && w.nDirPierState[k] != 1 && w.nDirEdge[k] == 0;
}

PunchSheetData PunchSheetDataOf(const RunContext& run, const CPunchMember& body, const CPunchWorkspace& w) {
  PunchSheetData d;
  const double c1 = w.dC1, c2 = w.dC2;
  if (c1 > 0 && c2 > 0) {
    d.alphaSx = 1 - 1 / (2.0 / 3.0 * std::sqrt(c1 / c2) + 1);
    d.alphaSy = 1 - 1 / (2.0 / 3.0 * std::sqrt(c2 / c1) + 1);
  }
  d.betaS = RaftPunchBetaS(w.dBc, w.dHc);
  d.cover = body.GetSlabCover(run.model, body.IsReversePunch(run.model) == 0 ? 1 : 0);
  double h0 = w.dH0;
  if (w.bFourDir)
    for (int k = 1; k <= 4; ++k)
      if (PunchSheetDirectionUsed(w, k)) h0 = std::max(h0, w.dDirH0[k]);
  d.betaHp = CalcuBetaHp_GB50010(d.cover + h0);
  d.ft = GetConcreteFt(body.GetConcreteGrade(run.model));
  if (std::fabs(d.ft) < 1e-6) d.ft = GetConcreteFt(run.para.nBetonLevel[kRaftConcreteSlot]);
  d.state = w.bFourDir ? w.nDirPierState[0] : w.nPierState;
  d.beta0 = Beta0Shown(w);
  return d;
}

bool PunchStirrupRowOf(const RunContext& run, const CPunchMember& body, const CPunchWorkspace& w, PunchStirrupRow& row,
                       bool aci) {
  const int p = FindMinPunchRatio(w);
  if (p < 0) return false;
  const PunchSectRec& r = w.pSectRec[p];
  const PunchSheetData d = PunchSheetDataOf(run, body, w);
  row = PunchStirrupRow();
  row.comb = r.nComb;
  double dF = 0.0;
  if (w.dIsx > 1e-9) dF += d.alphaSx * r.dMunbX * r.dCabX / w.dIsx;
  if (w.dIsy > 1e-9) dF += d.alphaSy * r.dMunbY * r.dCabY / w.dIsy;
  dF *= w.dUm * w.dH0 * 1000;
  const int pos = PunchPosOfFreeSides(FreeSides(w));
  const double amp = pos == 2 ? 1.1 : pos == 3 ? 1.2 : 1.0;
  row.flEq = std::fabs(r.dFl * amp + dF) *
             (r.nComb >= 0 ? GetCombImportanceFactor(run.model, run.fsb != nullptr ? &run.fsb->m_aLoadComb : nullptr,
                                                     r.nComb, body.m_bFsb)
                           : 1.0);
  row.betaS = d.betaS;
  row.alphaS = pos == 2 ? 30.0 : pos == 3 ? 20.0 : 40.0;
  row.eta1 = 1.2 / row.betaS + 0.4;
  row.eta2 = w.dUm > 1e-9 ? row.alphaS * w.dH0 / (4 * w.dUm) + 0.5 : 0.0;
  row.eta = std::min(row.eta1, row.eta2);
  const CCalPara* para = run.model.m_pCalPara;
  int grade = para != nullptr ? para->nGJLevel[1] : 1;
  const int stirrupGrade = grade;
  float fy = 0.0f, e1 = 0.0f, e2 = 0.0f, e3 = 0.0f;
  GetRebarFy_GB(run.model.m_pCalPara, &grade, &e1, &fy, &e2, &e3);
  // Civil defence: GB 50038-2005 4.2.3 by the stirrup grade (ACI sheet), 1.2 on the Chinese sheet.
  const double renfang = aci ? GetCivilDefenceSteelFactor(stirrupGrade) : 1.2;
  double factor = 1.0;
  if (body.m_bFsb) {
    if (InList(run.combs.FsbBasicRenfangCombs, r.nComb)) factor = renfang;
  } else if (InList(run.combs.BasicSeismicCombs, r.nComb) || InList(run.combs.StandSeismicCombs, r.nComb)) {
    factor = kSeismicShearFactor;
  } else if (InList(run.combs.BasicRenfangCombs, r.nComb)) {
    factor = renfang;
  }
  row.fyv = fy * factor;
  row.s = para != nullptr ? para->m_nFBeamSteelSpace : 200.0;
  const double legs = pos == 2 ? 3.0 : pos == 3 ? 2.0 : 4.0;
  row.n = row.s > 1e-9 ? legs * w.dH0 / row.s : 0.0;
  if (r.dRatio < 0.58333333) {
    row.asvu = row.asv = 99999;
  } else {
    row.asv = w.fAsv;
    row.asvu = row.asv * row.n;
  }
  return true;
}

std::string PunchSheetMemberLabels(const CPunchMember& body) {
  std::string s;
  const auto add = [&](const char* prefix, const CIntArray& list) {
    for (INT_PTR i = 0; i < list.GetSize(); ++i) s += ReportFormat("%s%d,", prefix, list[i] + 1);
  };
  add("Z-", body.m_aColumn);
  add("W-", body.m_aWall);
  add("DJ-", body.m_aDuji);
  add("CT-", body.m_aDais);
  add("FB-", body.m_aRaft);
  const std::size_t comma = s.rfind(',');
  if (comma != std::string::npos) s.erase(comma);
  return s;
}

// ---- the sheet ----

namespace {

// Runs the body's check for its sheet on the sheet's workspace, after clearing it and the scratch pools;
// selector as CalcuPunch takes it (−1 punching, 0 direct shear).
const CPunchWorkspace& CheckForSheet(const RunContext& run, CPunchWorkspace& ws, CPunchMember& body, double selector) {
  ResetRaftPunchScratch(run.model, ws);
  body.CalcuPunch(RaftPunchInput(run, ws), selector);
  return ws;
}

// False, with the reason on the command line, when the body's check forms no critical section (no slab
// under it: it stands in an opening or off the raft); no sheet is written then.
bool SectionFormsOrSay(const RunContext& run, CPunchMember& body) {
  PunchWorkspaceOwner own;
  const CPunchWorkspace& w = CheckForSheet(run, own.ws, body, -1.0);
  if (w.nSectCount >= 3) return true;
  const std::string label = PunchSheetMemberLabels(body);
  const bool en = IsEnglishReport();
  const std::string line =
      w.nSkip == kPunchSkipSectionCrosses
          ? ReportFormat(en ? "%s: the critical section offset from it crosses itself: no section, not checked, no sheet"
                            : "%s: 由冲切体轮廓偏移得到的临界截面自相交，无冲切截面，未验算冲切，未输出计算书",
                         label.c_str())
      : en
          ? ReportFormat("%s: no raft under it (it stands in an opening or off the raft), no critical section: not checked, no sheet",
                         label.c_str())
          : ReportFormat("%s: 其下无筏板(位于洞口内或筏板之外)，无冲切临界截面，未验算冲切，未输出计算书", label.c_str());
  CommandFunc::FailCommand(CString(line.c_str()));
  return false;
}

// A column on a rigid upper step, or a rigid lower step: no punching cone forms.
bool RigidEnd(const PunchSheetData& d, int k) {
  return (d.state == 1 && k == kPunchColumn) ||
         (d.state == 2 && (k == kPunchColumnPier || k == kPunchDuji || k == kPunchDais || k == kPunchThickArea));
}

}  // namespace

void CRaftTxt::WritePunchSheet_GB(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body) {
  PunchWorkspaceOwner own;
  const CPunchWorkspace& w = CheckForSheet(run, own.ws, body, -1.0);
  const PunchSheetData d = PunchSheetDataOf(run, body, w);
  DrawPunchSections(pen, run.model, body, w, d.state);
  WriteBanner(f, KindTitle(body.m_nKind));
  WriteBasicNotes(f, w);
  WriteKeyLines(run, f, body, w);
  bool rigid = false;
  if (!WriteGeometry(f, body, w, d.state, rigid)) return;
  if (rigid) DrawPunchRatio(pen, run.model, w, true);
  WriteLoads(run, f, body, w);
  WriteResultKey(f, w);
  bool any = false;
  for (int i = 0; i < w.nSectRecCount; ++i) any = any || w.pSectRec[i].nComb != -1;
  if (!any) {
    Line(f, "不需要验算冲切");
    std::fputs("\n", f);
    return;
  }
  if (w.bFourDir) WriteDirectionTable(f, w, d);
  WriteResultTable(run.model, f, w, d);
  if (w.fAsv > 1e-6) WriteStirrups(run, f, body, w);
  DrawPunchRatio(pen, run.model, w, false);
}

void CRaftTxt::WriteFsbLoadCombAppendix_GB(const RunContext& run, FILE* f) {
  ReportPrintf(f, "%s\n", "附: 荷载组合表");
  std::fputs("\n", f);
  ReportPrintf(f, "  %-10s%-20s%-50s\n", "编号", "类型", "组合项");
  ReportPrintf(f, "  %s\n", BoxBorder(80).c_str());
  if (run.fsb == nullptr) return;
  const CResultArray& results = run.fsb->m_aCombResult;
  static const char* const kKind[] = {"", "基本组合", "标准组合", "准永久组合"};
  for (int kind : {3, 2, 1})
    for (INT_PTR i = 0; i < results.GetSize(); ++i) {
      const CResult* r = results[i];
      if (r == nullptr || r->nType != kind) continue;
      ReportPrintf(f, "  %-10s%-20s%-50s\n", ReportFormat("(%-2d)", static_cast<int>(i) + 1).c_str(), kKind[kind],
                   ReportText(r->strName).c_str());
    }
}

// ---- single pile (JGJ 94-2008 5.9.7) ----

namespace {

// Cover + 10 of the face the pile punches, by the second bearing id (else the first): raft (its top cover on
// the English sheet), cap, footing.
int PileSheetCover(const RunContext& run, const CPunchMember& body, bool raftTop = false) {
  const CCalPara& p = run.para;
  const int id = body.m_nBearSubId != -1 ? body.m_nBearSubId : body.m_nBearId;
  if (id >= 0 && id < 10000) return (raftTop ? p.nBHC_Top : p.nBHC[CCalPara::kRAFT]) + 10;
  if (id >= 10000 && id < 20000) return p.nBHC[CCalPara::kDAIS] + 10;
  if (id >= 20000 && id < 30000) return p.nBHC[CCalPara::kDJ] + 10;
  return 0;
}

void DrawPileSections(const SheetPen& pen, const CPunchWorkspace& w, bool labels = true) {
  GraphicFunc::OpenCurrentDB(1);
  UseSheetVerdictLayer(pen, true);
  GraphicFunc::SetOverrideColor(huxColor(255, 255, 0));
  if (AddTagged(w.nSectCount, w.pSectX, w.pSectY, L"qz_ljjm", 0.5 * w.dH0) && labels) {
    PunchDrawContext ctx;
    ctx.layers = pen.layers;
    ctx.textSize = pen.textHeight;
    DrawPunchPointLabels(ctx, w);
  }
  GraphicFunc::SetOverrideColor(huxColor::ColorCFG[15]);
  AddTagged(w.nConeCount, w.pConeX, w.pConeY, L"qz_fbxjx_top", w.dH0);
  GraphicFunc::ClearOverrideColor();
  GraphicFunc::CloseCurrentDB();
}

// The pile's square, its centre and the critical section (with the side bp on the Chinese-code sheet).
void WritePileGeometry(FILE* f, const CPunchWorkspace& w, bool side) {
  WriteSectionHeading(f, "二、几何信息");
  Line(f, "整体坐标系下，正方形角点坐标:");
  PointTable(f, w.nHullCount, w.pHullX, w.pHullY, "X(mm)", "Y(mm)");
  Line(f, "桩心G的坐标:");
  Line(f, Num("XG = %.0f", w.ptHullCentroid.x));
  Line(f, Num("YG = %.0f", w.ptHullCentroid.y));
  std::fputs("\n", f);
  Line(f, "整体坐标系下，冲切临界截面坐标(正方形向外偏移0.5*h0):");
  PointTable(f, w.nSectCount, w.pSectX, w.pSectY, "X(mm)", "Y(mm)");
  if (!side) return;
  Line(f, "正方形边长:");
  Line(f, Num("bp = %.0f", w.dBc));
  std::fputs("\n", f);
}

// The pile with the check flag and the column of the analysis's own body of that pile.
void CopyPileBody(const CBaseModel& model, CPunchMember& body, int pile) {
  body.m_aPile.Add(pile);
  for (const CPunchMember* own : model.m_aPunchMember) {
    if (own == nullptr || own->m_nKind != kPunchPile || own->m_aPile.GetSize() != 1 || own->m_aPile[0] != pile) continue;
    body.m_bCheck = own->m_bCheck;
    if (own->m_aColumn.GetSize() == 1) body.m_aColumn.Add(own->m_aColumn[0]);
    break;
  }
}

}  // namespace

void CRaftTxt::WritePilePunchSheet_GB(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body) {
  PunchWorkspaceOwner own;
  const CPunchWorkspace& w = CheckForSheet(run, own.ws, body, -1.0);
  DrawPileSections(pen, w);
  const double h = PileSheetCover(run, body) + w.dH0;
  const double betaHp = CalcuBetaHp_GB50010(h);
  double ft = GetConcreteFt(body.GetConcreteGrade(run.model));
  if (std::fabs(ft) < 1e-6) ft = GetConcreteFt(run.para.nBetonLevel[kRaftConcreteSlot]);
  const int pos = body.GetPilePosType(RaftPunchInput(run, w));
  WriteBanner(f, KindTitle(kPunchPile));
  WriteSectionHeading(f, "一、基本说明");
  Rule(f);
  Notes(f, {"以下输出单桩对筏板的冲切验算结果", "分3种情况验算", "(1) 内部基桩对筏板冲切"});
  Line(f, Note("验算公式: Nl <= 2.8*(bp+h0)*βhp*ft*h0", 6));
  Line(f, Note("(2) 内部基桩对筏板冲切，但冲跨比λ小于1.0"));
  Line(f, Note("验算公式: Nl <= [∑(βi*umi)]*βhp*ft*h0", 6));
  Line(f, Note("βi=0.84/(λi+0.2)", 16));
  Line(f, Note("当λi=1.0时，情况(2)同情况(1)", 16));
  Line(f, Note("(3) 边桩、角桩对筏板冲切"));
  Line(f, Note("验算公式: Nl <= [∑(βi*umi)]*βhp*ft*h0", 6));
  Line(f, Note("βi=0.56/(λi+0.2)", 16));
  Rule(f);
  Notes(f, {"各符号含义如下", "Nl:   在荷载效应基本组合下，基桩净反力设计值(kN)"});
  Line(f, Note("当桩上有柱(墙)时，计算Nl时先扣减柱(墙)荷载", 8));
  const char* bpLine = "bp:   对于圆桩，取bp=0.8*d(d为圆桩直径)，对于方桩为边长(mm)";
  const char* hpLine = "βhp: 筏板受冲切承载力截面高度影响系数，按桩基规范第5.9.7条计算";
  const char* ftLine = "ft:   筏板混凝土轴心抗拉强度设计值(MPa)";
  const char* h0Line = "h0:   筏板有效高度，按(筏板厚度-保护层厚度-10)计算(mm)";
  Notes(f, {bpLine, hpLine, ftLine, h0Line, "βi:  冲切系数", "λi:  冲跨比，按a/h0计算，a为桩边缘到柱(墙)边或变阶处的水平距离",
            "依据混凝土结构设计规范11.1.6条规定，地震组合下受冲切承载力除以0.85",
            "依据人民防空地下室设计规范4.2.3条规定，人防组合下混凝土强度设计值予以调整"});
  Rule(f);
  std::fputs("\n", f);
  const char* type = pos == 1 ? "内桩冲板(λ=1.0)" : pos == 2 ? "内桩冲板(λ<1.0)" : pos == 3 ? "边桩冲板" : pos == 4 ? "角桩冲板" : "内桩冲板";
  const int pile = body.m_aPile.GetSize() > 0 ? body.m_aPile[0] : -1;
  const auto key = [&](const char* k, const std::string& v) { Line(f, L(k, 20) + L(v, 20)); };
  key("冲切类型", type);
  key("桩编号", ReportFormat("ZH-%d", pile + 1));
  key("冲切锥形成方法", "桩外轮廓换算成正方形后向外偏移h0");
  std::fputs("\n", f);
  WritePileGeometry(f, w, true);
  WriteSectionHeading(f, "三、荷载信息");
  Rule(f);
  Notes(f, {"以下输出各基本组合下的桩净反力Nl(kN)", "Np:  桩反力(kN)", "Nl:  桩净反力，Nl = Np - Fz，当桩受拉时Np为0，Nl为0", "Fz:  竖向力(kN)"});
  Line(f, Note("一般情况下，Fz仅含有冲切锥体范围内的自重、板面荷载、覆土重，", 7));
  Line(f, Note("当桩上有柱(墙)时，Fz含柱(墙)竖向荷载。", 7));
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("组合号", 6) + R("Nl", 12) + R("Np", 12) + R("Fz", 12));
  for (const PunchLoadRow& r : PilePunchLoadRows(RaftPunchInput(run, w), body))
    Line(f, L(ReportFormat("(%2d)", r.comb + 1), 6) + R(Num("%.1f", r.Fl), 12) + R(Num("%.1f", r.R), 12) + R(Num("%.1f", r.Fz), 12));
  std::fputs("\n", f);
  WriteSectionHeading(f, "四、验算结果");
  Rule(f);
  Notes(f, {"以下输出单桩对筏板的冲切验算结果", "Comb: 最不利组合号", "Nl:   桩净反力设计值(kN)"});
  if (pos == 1) {
    Line(f, Note(bpLine));
  } else {
    Notes(f, {"um:   冲切临界截面周长(mm)", "β:   冲切系数，当各方向冲跨比不同时按下式计算"});
    Line(f, Note("β=∑(βi*umi)/∑umi", 8));
    Line(f, Note("βi为各方向冲切系数，umi为各方向临界截面边长", 8));
  }
  Notes(f, {hpLine, ftLine, h0Line, "R/S:  冲切安全系数，小于1.0时不满足要求"});
  Line(f, Note("当有剪力墙横跨冲切面时，不验算冲切，R/S输出50.00", 8));
  Rule(f);
  std::fputs("\n", f);
  std::string head = L("桩编号", 6) + R("Comb", 6) + R("Nl", 8);
  head += pos == 1 ? R("bp", 8) : R("um", 8) + R("β", 8);
  Line(f, head + R("βhp", 6) + R("ft", 6) + R("h0", 6) + R("R/S", 6) + R("验算结果", 12));
  const PunchSectRec rec = w.nSectRecCount > 0 ? w.pSectRec[0] : PunchSectRec();
  std::string row = L(ReportFormat("%d", pile + 1), 6) + R(ReportFormat("(%2d)", rec.nComb + 1), 6) + R(Num("%.1f", rec.dFl), 8);
  row += pos == 1 ? R(Num("%.1f", w.dBc), 8) : R(Num("%.0f", w.dUm), 8) + R(Num("%.2f", w.dBeta0), 8);
  SkipNotes notes(run.model, false);
  Line(f, row + R(Num("%.2f", betaHp), 6) + R(Num("%.2f", ft), 6) + R(Num("%.0f", w.dH0), 6) +
              notes.Cells(w, rec, ReportFormat("%d", pile + 1), 6, Verdict(rec.dRatio)));
  notes.Write(f);
  std::fputs("\n", f);
  DrawPunchRatio(pen, run.model, w, false);
}

void CRaftTxt::PilePunchTxt_GB(const RunContext& run, const SheetPen& pen, int pile) {
  CBaseModel* m = &run.model;
  if (m == nullptr || !MemberIndexValid("ZH-", pile, m->m_aPile.GetSize())) return;
  CPunchMember body;
  NewBody(body, kPunchPile);
  CopyPileBody(run.model, body, pile);
  RunGbSheet(run, pen, *this, body, 0, KindTitle(kPunchPile), false);
}

// ---- per-member operations ----

void CRaftTxt::ColumnPunchTxt_GB(const RunContext& run, const SheetPen& pen, int column) {
  if (!MemberIndexValid("Z-", column, run.model.m_aColumn.GetSize())) return;
  CPunchMember body;
  NewBody(body, kPunchColumn).m_aColumn.Add(column);
  RunGbSheet(run, pen, *this, body, 0, KindTitle(kPunchColumn), true);
}

void CRaftTxt::PierPunchTxt_GB(const RunContext& run, const SheetPen& pen, int column, int reverse) {
  if (!MemberIndexValid("Z-", column, run.model.m_aColumn.GetSize())) return;
  CPunchMember body;
  NewBody(body, kPunchColumnPier);
  if (CheckColumnPierNoPunch(run.model, column, body) == 0) return;
  NewBody(body, kPunchColumnPier);
  RunGbSheet(run, pen, *this, body, reverse, KindTitle(kPunchColumnPier), false);
}

void CRaftTxt::FootingPunchTxt_GB(const RunContext& run, const SheetPen& pen, int footing, int reverse) {
  if (!MemberIndexValid("DJ-", footing, run.model.m_aDuji.GetSize())) return;
  CPunchMember body;
  NewBody(body, kPunchDuji).m_aDuji.Add(footing);
  RunGbSheet(run, pen, *this, body, reverse, KindTitle(kPunchDuji), false);
}

void CRaftTxt::CapPunchTxt_GB(const RunContext& run, const SheetPen& pen, int cap, int reverse) {
  if (!MemberIndexValid("CT-", cap, run.model.m_aDais.GetSize())) return;
  CPunchMember body;
  NewBody(body, kPunchDais).m_aDais.Add(cap);
  RunGbSheet(run, pen, *this, body, reverse, KindTitle(kPunchDais), false);
}

void CRaftTxt::ThickAreaPunchTxt_GB(const RunContext& run, const SheetPen& pen, int region, int reverse) {
  if (!MemberIndexValid("FB-", region, run.model.m_aRaft.GetSize())) return;
  CPunchMember body;
  NewBody(body, kPunchThickArea).m_aRaft.Add(region);
  RunGbSheet(run, pen, *this, body, reverse, KindTitle(kPunchThickArea), false);
}

void CRaftTxt::WallPunchTxt_GB(const RunContext& run, const SheetPen& pen, int wall) {
  if (!MemberIndexValid("W-", wall, run.model.m_aShearWall.GetSize())) return;
  CPunchMember body;
  NewBody(body, kPunchWall).m_aWall.Add(wall);
  RunGbSheet(run, pen, *this, body, 0, KindTitle(kPunchWall), false);
}

namespace {
void CombinedWallSheet(const RunContext& run, const SheetPen& pen, CRaftTxt& txt, int kind, const CIntArray& walls,
                       const CIntArray& columns) {
  const CBaseModel* m = &run.model;
  if (m == nullptr) return;
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    if (!MemberIndexValid("W-", walls[i], m->m_aShearWall.GetSize())) return;
  for (INT_PTR i = 0; i < columns.GetSize(); ++i)
    if (!MemberIndexValid("Z-", columns[i], m->m_aColumn.GetSize())) return;
  CPunchMember body;
  NewBody(body, kind);
  body.m_aWall.Copy(walls);
  body.m_aColumn.Copy(columns);
  AddWallsInsideColumns(run.model, body.m_aWall, body.m_aColumn);
  RunGbSheet(run, pen, txt, body, 0, KindTitle(kind), false);
}
}  // namespace

void CRaftTxt::ShortLegWallPunchTxt_GB(const RunContext& run, const SheetPen& pen, CIntArray& walls,
                                       CIntArray& columns) {
  CombinedWallSheet(run, pen, *this, kPunchShortLimbGroup, walls, columns);
}

void CRaftTxt::LongLegWallPunchTxt_GB(const RunContext& run, const SheetPen& pen, CIntArray& walls,
                                      CIntArray& columns) {
  CombinedWallSheet(run, pen, *this, kPunchLongLimbGroup, walls, columns);
}

void CRaftTxt::FootingFsbPunchTxt_GB(const RunContext& run, const SheetPen& pen, int footing, int reverse) {
  if (!MemberIndexValid("DJ-", footing, run.model.m_aDuji.GetSize())) return;
  CPunchMember body;
  NewBody(body, kPunchDuji).m_aDuji.Add(footing);
  body.m_bFsb = 1;
  RunGbSheet(run, pen, *this, body, reverse, "独基冲防水板计算书", false);
}

void CRaftTxt::CapFsbPunchTxt_GB(const RunContext& run, const SheetPen& pen, int cap, int reverse) {
  if (!MemberIndexValid("CT-", cap, run.model.m_aDais.GetSize())) return;
  CPunchMember body;
  NewBody(body, kPunchDais).m_aDais.Add(cap);
  body.m_bFsb = 1;
  RunGbSheet(run, pen, *this, body, reverse, "承台冲防水板计算书", false);
}

// ---- bodies of the picked members for the sheets of the other editions ----

namespace {

// A sheet runner of a report class: bearing search, file, writer and combinations for the body of a kind.
using SheetRunner = void (*)(const RunContext& run, const SheetPen& pen, CPunchMember& body, int kind);

// Column, wall, footing, cap or thickened area: the index checked (one line naming a member the model lacks),
// then the body of that one member.
void MemberBodySheet(const RunContext& run, const SheetPen& pen, int kind, int index, bool english, SheetRunner sheet) {
  const CBaseModel* m = &run.model;
  if (m == nullptr) return;
  const char* label = nullptr;
  INT_PTR size = 0;
  CIntArray CPunchMember::*list = nullptr;
  switch (kind) {
    case kPunchColumn: label = "Z-", size = m->m_aColumn.GetSize(), list = &CPunchMember::m_aColumn; break;
    case kPunchWall: label = "W-", size = m->m_aShearWall.GetSize(), list = &CPunchMember::m_aWall; break;
    case kPunchDuji: label = "DJ-", size = m->m_aDuji.GetSize(), list = &CPunchMember::m_aDuji; break;
    case kPunchDais: label = "CT-", size = m->m_aDais.GetSize(), list = &CPunchMember::m_aDais; break;
    case kPunchThickArea: label = "FB-", size = m->m_aRaft.GetSize(), list = &CPunchMember::m_aRaft; break;
    default: return;
  }
  if (!PunchSheetIndexValid(label, index, size, english)) return;
  CPunchMember body;
  (NewBody(body, kind).*list).Add(index);
  sheet(run, pen, body, kind);
}

// The pier under a column; nothing when the pier needs no check.
void PierBodySheet(const RunContext& run, const SheetPen& pen, int column, bool english, SheetRunner sheet) {
  if (!PunchSheetIndexValid("Z-", column, run.model.m_aColumn.GetSize(), english)) return;
  CPunchMember body;
  NewBody(body, kPunchColumnPier);
  if (CheckColumnPierNoPunch(run.model, column, body) == 0) return;
  NewBody(body, kPunchColumnPier);
  sheet(run, pen, body, kPunchColumnPier);
}

void PileBodySheet(const RunContext& run, const SheetPen& pen, int pile, bool english, SheetRunner sheet) {
  if (!PunchSheetIndexValid("ZH-", pile, run.model.m_aPile.GetSize(), english)) return;
  CPunchMember body;
  NewBody(body, kPunchPile);
  CopyPileBody(run.model, body, pile);
  sheet(run, pen, body, kPunchPile);
}

// Walls and columns of a combined wall; `inside` adds the short walls inside the picked columns.
void CombinedWallBodySheet(const RunContext& run, const SheetPen& pen, int kind, const CIntArray& walls,
                           const CIntArray& columns, bool english, bool inside, SheetRunner sheet) {
  const CBaseModel* m = &run.model;
  if (m == nullptr) return;
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    if (!PunchSheetIndexValid("W-", walls[i], m->m_aShearWall.GetSize(), english)) return;
  for (INT_PTR i = 0; i < columns.GetSize(); ++i)
    if (!PunchSheetIndexValid("Z-", columns[i], m->m_aColumn.GetSize(), english)) return;
  CPunchMember body;
  NewBody(body, kind);
  body.m_aWall.Copy(walls);
  body.m_aColumn.Copy(columns);
  if (inside) AddWallsInsideColumns(run.model, body.m_aWall, body.m_aColumn);
  sheet(run, pen, body, kind);
}

// The single-member sheets of EC2 and ACI 318M-14: the file of a body kind, the writers of a member's and of a
// pile's sheet, how many checks they write (1 punching; 2 punching, then direct shear) and the combinations.
struct IntlSheets {
  std::string (*file)(int kind);
  int checks;
  void (*member)(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, double selector);
  void (*pile)(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, double selector);
  void (*appendix)(const RunContext& run, FILE* f);
};

// The body's bearing slab (a column is written without one too), then the file of the edition's sheets.
template <const IntlSheets& E>
void RunIntlSheets(const RunContext& run, const SheetPen& pen, CPunchMember& body, int kind) {
  const int found = body.FindBearingDuji(run.model) || body.FindBearingDais(run.model) ||
                    body.FindBearingRaft(run.model) || body.FindBearingRaftOfBase(run.model);
  if (found == 0 && kind != kPunchColumn) return;
  if (!SectionFormsOrSay(run, body)) return;
  CReportFile file;
  if (!file.Open(CString(E.file(kind).c_str()).GetString())) return;
  for (int check = 0; check < E.checks; ++check)
    (kind == kPunchPile ? E.pile : E.member)(run, pen, file.Fp(), body, check == 0 ? -1.0 : 0.0);
  E.appendix(run, file.Fp());
  file.CloseAndShow();
}

}  // namespace

// The nine member sheets of a report class: the picked column, wall, footing, cap, thickened area, pier under a
// column and pile, and the short-leg and long-leg walls (inside: with the short walls inside the picked columns).
#define RAFT_MEMBER_PUNCH_SHEETS(Class, Suffix, english, inside, sheet)                                  \
  void Class::ColumnPunchTxt##Suffix(const RunContext& run, const SheetPen& pen, int column) {           \
    MemberBodySheet(run, pen, kPunchColumn, column, english, sheet);                                     \
  }                                                                                                      \
  void Class::WallPunchTxt##Suffix(const RunContext& run, const SheetPen& pen, int wall) {               \
    MemberBodySheet(run, pen, kPunchWall, wall, english, sheet);                                         \
  }                                                                                                      \
  void Class::FootingPunchTxt##Suffix(const RunContext& run, const SheetPen& pen, int footing) {         \
    MemberBodySheet(run, pen, kPunchDuji, footing, english, sheet);                                      \
  }                                                                                                      \
  void Class::CapPunchTxt##Suffix(const RunContext& run, const SheetPen& pen, int cap) {                 \
    MemberBodySheet(run, pen, kPunchDais, cap, english, sheet);                                          \
  }                                                                                                      \
  void Class::ThickAreaPunchTxt##Suffix(const RunContext& run, const SheetPen& pen, int region) {        \
    MemberBodySheet(run, pen, kPunchThickArea, region, english, sheet);                                  \
  }                                                                                                      \
  void Class::PierPunchTxt##Suffix(const RunContext& run, const SheetPen& pen, int column) {             \
    PierBodySheet(run, pen, column, english, sheet);                                                     \
  }                                                                                                      \
  void Class::PilePunchTxt##Suffix(const RunContext& run, const SheetPen& pen, int pile) {               \
    PileBodySheet(run, pen, pile, english, sheet);                                                       \
  }                                                                                                      \
  void Class::ShortLegWallPunchTxt##Suffix(const RunContext& run, const SheetPen& pen, CIntArray& walls, \
                                           CIntArray& columns) {                                         \
    CombinedWallBodySheet(run, pen, kPunchShortLimbGroup, walls, columns, english, inside, sheet);       \
  }                                                                                                      \
  void Class::LongLegWallPunchTxt##Suffix(const RunContext& run, const SheetPen& pen, CIntArray& walls,  \
                                          CIntArray& columns) {                                          \
    CombinedWallBodySheet(run, pen, kPunchLongLimbGroup, walls, columns, english, inside, sheet);        \
  }

// ---- ACI 318M-14, Chinese text ----

namespace {

int SectFreeSides(const CPunchMember& body, const CPunchWorkspace& w) { return body.m_nKind == kPunchPile ? 0 : FreeSides(w); }

// The ratio label of the ACI sheets stands along θ as the host turns text.
double AciLabelAngle(const CPunchWorkspace& w) {
  double a = w.dSectAngle;
  AngleTo14(a);
  return a;
}

void WriteAciNotes(FILE* f, const CPunchWorkspace& w) {
  WriteSectionHeading(f, "一、基本说明");
  if (!w.bUnbalMoment) return;
  Rule(f);
  Notes(f, {"以下输出平板式筏基的冲切验算结果(考虑不平衡弯矩)", "依据规范: ACI318M-14第22.6.5.2条，第8.4.4.2条，第8.4.2.3条",
            "验算公式: vu <= φ*vc", "φ*vc按以下3个公式的较不利值计算", "(1) φ*vc = φ*0.33*sqrt(fc')，式中φ=0.75",
            "(2) φ*vc = φ*0.17*(1+2/β)*sqrt(fc')，式中β为矩形柱长边与短边的比值", "(3) φ*vc = φ*0.083*(2+αs*d/Pcr)*sqrt(fc')",
            "vu = VEd2/(Pcr*d) + γvx*Msc,x*cABx/Jcx +  γvy*Msc,y*cABy/Jcy", "式中x和y是指冲切临界截面的主形心轴",
            "VEd2:          冲切力设计值(kN)", "Msc,x,Msc,y:   不平衡力矩设计值(kN*m)", "Pcr:           临界截面周长(mm)",
            "d  :           有效高度(mm)", "γvx,γvy:     不平衡力矩传递系数，按ACI318M-14第8.4.4.2.2、8.4.2.3.2条计算"});
  for (const char* l : {"γvx = 1-γfx，γfx = 1/[1+2/3*sqrt(b1/b2)]", "γvy = 1-γfy，γfy = 1/[1+2/3*sqrt(b2/b1)]",
                        "b1、b2为临界截面在Msc,x、Msc,y作用方向上的计算宽度", "γfx、γfy应满足ACI318M-14表8.4.2.3.4要求"})
    Line(f, Note(l, 17));
  Notes(f, {"cABx,cABy:     冲切控制位置距离临界截面重心的距离(mm)", "Jcx,Jcy:       冲切临界截面绕x,y轴惯性矩(m4)",
            "fc':           混凝土抗压强度(MPa)", "αs：          系数，根据ACI318M-14第22.6.5.3条，角、边、中柱αs=20、30、40",
            "β:            矩形柱长边与短边的比值，非矩形柱按ACI318M-14图R22.6.5.2计算", "构件编号:      Z-*表示柱，W-*表示墙"});
  Rule(f);
  std::fputs("\n", f);
}

void WriteAciLoads(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w) {
  const std::vector<PunchLoadRow> rows = PunchSheetLoadRowsOf(RaftPunchInput(run, w), body, PunchRowsFor::kEc2Aci);
  WriteCentroidLoadRows(f, rows);
  Rule(f);
  Notes(f, {"竖向冲切力VEd2 = 上部荷载Fz - 桩土反力R", "VEd2:    竖向冲切力(kN)", "Msc,x:   绕x轴的不平衡弯矩(kN-m)",
            "Msc,y:   绕y轴的不平衡弯矩(kN-m)", "竖向冲切力VEd2 = 上部荷载Fz - 桩土反力R"});
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("组合号", 6) + R("VEd2", 8) + R("Msc,x", 10) + R("Msc,y", 10));
  for (const PunchLoadRow& r : rows)
    Line(f, L(ReportFormat("(%2d)", r.comb + 1), 6) + R(Num("%.1f", std::max(r.Fl, 0.0)), 8) + R(Num("%.1f", r.MunbX), 10) +
                R(Num("%.1f", r.MunbY), 10));
  std::fputs("\n", f);
}

void WriteAciResults(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w,
                     const PunchSheetData& d) {
  WriteSectionHeading(f, "四、验算结果");
  const bool moment = w.bUnbalMoment != 0;
  if (moment) {
    Rule(f);
    Notes(f, {"以下输出临界截面周边各角点上的剪应力验算结果", "POINT:     点号", "Comb:      最不利组合号",
              "VEd2:      相应于最不利组合的冲切力(kN)", "Msc,x:     绕x轴不平衡弯矩设计值(kN-m)", "Msc,y:     绕y轴不平衡弯矩设计值(kN-m)",
              "um:        冲切临界截面1/2h0处的周长(mm)", "d:         冲切锥体的有效高度(mm)",
              "γvx,γvx: x向和y向不平衡弯矩通过偏心剪力来传递的分配系数", "cABx,cABy: 冲切临界截面重心至验算点的距离(mm)",
              "Jcx,Jcy:   冲切临界截面对其重心g的极惯性矩(m4)", "αs：      系数，根据ACI318M-14第22.6.5.3条，角、边、中柱αs=20、30、40",
              "β:        等效矩形柱长边与短边的比值", "fc':       混凝土轴心抗拉强度设计值(MPa)", "R/S:       冲切安全系数，小于1.0时不满足要求"});
    if (w.bFourDir) Line(f, Note("注: 对于不对称冲切破坏锥，按各方向分别计算βhp，um，h0"));
    Rule(f);
  }
  std::fputs("\n", f);
  const bool dirs = w.bFourDir != 0;
  if (dirs) WriteDirectionTable(f, w, d, false);
  // Without moments the table still shows the check, its moments zero.
  std::string head = L("POINT", 6) + R("Comb", 6) + R("VEd2", 8) + R("Msc,x", 8) + R("Msc,y", 8);
  if (!dirs) head += R("Pcr", 8) + R("d", 6);
  head += R("γvx", 6) + R("γvy", 6) + R("cABx", 8) + R("cABy", 8) + R("Jcx", 8) + R("Jcy", 8);
  Line(f, head + R("αs", 6) + R("β", 6) + R("fc'", 6) + R("R/S", 6) + R("验算结果", 12));
  const double alphaS = RaftPunchAciAlphaS(SectFreeSides(body, w));
  const double beta = RaftPunchAciBeta(w.dBc, w.dHc);
  SkipNotes notes(run.model, false);
  for (int i = 0; i < w.nSectRecCount; ++i) {
    const PunchSectRec& r = w.pSectRec[i];
    double gx = 0.0, gy = 0.0;
    body.CalcuGammaV_ACI318(RaftPunchInput(run, w), w, r, &gx, &gy);
    std::string row = L(ReportFormat("%d", i + 1), 6) + R(ReportFormat("(%2d)", r.nComb + 1), 6) + R(Num("%.1f", r.dFl), 8) +
                      R(Num("%.1f", moment ? r.dMunbX : 0.0), 8) + R(Num("%.1f", moment ? r.dMunbY : 0.0), 8);
    if (!dirs) row += R(Num("%.0f", w.dUm), 8) + R(Num("%.0f", w.dH0), 6);
    row += R(Num("%.2f", gx), 6) + R(Num("%.2f", gy), 6) + R(Num("%.0f", r.dCabX), 8) + R(Num("%.0f", r.dCabY), 8) +
           R(Num("%.4f", w.dIsx * 1e-12), 8) + R(Num("%.4f", w.dIsy * 1e-12), 8);
    Line(f, row + R(Num("%.0f", alphaS), 6) + R(Num("%.2f", beta), 6) +
                R(Num("%.1f", body.GetConcreteStrength(run.model)), 6) +
                notes.Cells(w, r, ReportFormat("%d", i + 1), 6, Verdict(r.dRatio)));
  }
  notes.Write(f);
  std::fputs("\n", f);
}

// Critical section (unless the rigid pier ends the sheet) and circular column outline.
void DrawAciSections(const SheetPen& pen, const CBaseModel& model, const CPunchMember& body, const CPunchWorkspace& w,
                     bool section) {
  GraphicFunc::OpenCurrentDB(1);
  UseSheetVerdictLayer(pen, true);
  if (section) {
    GraphicFunc::SetOverrideColor(huxColor(255, 255, 0));
    AddTagged(w.nSectCount, w.pSectX, w.pSectY, L"qz_ljjm", 0.5 * w.dH0);
    GraphicFunc::ClearOverrideColor();
  }
  DrawCircularColumn(pen, model, body);
  GraphicFunc::CloseCurrentDB();
}

}  // namespace

void CRaftTxtUS::WritePunchSheet_ACI(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body) {
  PunchWorkspaceOwner own;
  const CPunchWorkspace& w = CheckForSheet(run, own.ws, body, -1.0);
  const PunchSheetData d = PunchSheetDataOf(run, body, w);
  const int k = body.m_nKind;
  const bool rigidEnd = RigidEnd(d, k);
  DrawAciSections(pen, run.model, body, w, !rigidEnd);
  WriteBanner(f, KindTitle(k), 2);
  WriteAciNotes(f, w);
  WriteKeyLines(run, f, body, w);
  WriteHullBlock(f, w);
  if (rigidEnd) {
    Line(f, d.state == 1 ? "【柱】对【刚性上柱墩+筏板】不形成冲切破坏锥，冲切安全系数R/S=50"
                         : "【刚性下柱墩】对【筏板】不形成冲切破坏锥，冲切安全系数R/S=50");
    std::fputs("\n", f);
    DrawRatioLabel(pen, run.model, w, "R/S=%.2f(刚)", AciLabelAngle(w), false, true);
    return;
  }
  WriteSectionBlock(f, w, kSectionAci);
  WriteAciLoads(run, f, body, w);
  WriteAciResults(run, f, body, w, d);
  if (w.fAsv > 1e-6) WriteStirrups(run, f, body, w, true);
  DrawRatioLabel(pen, run.model, w, "R/S=%.2f", AciLabelAngle(w));
}

double PileAciCp(const CPunchWorkspace& w) {
  const double d = w.dH0;
  double width = d / 2;
  if (w.nSectCount == 4) width = std::max({w.dDirA[1], w.dDirA[2], w.dDirA[3], w.dDirA[4]});
  if (d <= width || width <= 0.0) return 1.0;
  double pile = 0.0;
  for (int i = 1; i <= w.nHullCount; ++i) {
    const int j = i == w.nHullCount ? 1 : i + 1;
    pile += std::hypot(w.pHullX[j] - w.pHullX[i], w.pHullY[j] - w.pHullY[i]);
  }
  if (pile <= 0.0) return 1.0;
  return std::max(1.0, w.dUm / pile * (0.5 * d / width));
}

void CRaftTxtUS::WritePilePunchSheet_ACI(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body) {
  PunchWorkspaceOwner own;
  const CPunchWorkspace& w = CheckForSheet(run, own.ws, body, -1.0);
  DrawPileSections(pen, w, false);
  WriteBanner(f, KindTitle(kPunchPile), 2);
  WriteSectionHeading(f, "一、基本说明");
  Rule(f);
  Notes(f, {"以下输出单桩对筏板的冲切验算结果", "依据规范: ACI318M-14第22.6.5.2条，第8.4.4.2.3条", "验算公式: VEd3/(Pcr*d) <= φ*vc",
            "Pcr:  临界截面周长(mm)", "d:    有效高度(mm)", "φ*vc按以下3个公式的较不利值计算", "(1) φ*vc = φ*0.33*sqrt(fc')，式中φ=0.75",
            "(2) φ*vc = φ*0.17*(1+2/β)*sqrt(fc')，式中β为等效矩形柱长边与短边的比值",
            "(3) φ*vc = φ*0.083*(2+αs*d/Pcr)*sqrt(fc')，式中αs=20", "当临界截面距桩边缘小于d/2时，φ*vc乘以提高系数Cp",
            "Cp=(0.5*d/w)*(Pcr/Pcr1)>=1.0", "式中w=max(a1x,a1y)，Pcr1为桩的周长(圆桩按0.8倍桩径等效为方桩)"});
  Rule(f);
  Notes(f, {"各符号含义如下", "No.:     桩编号", "Comb:    控制组合号", "VEd3:    冲切力(kN)", "Pcr:     临界截面周长(mm)",
            "d:       有效高度(mm)", "fc':     混凝土抗压强度(MPa)", "Cp:      抗冲切强度提高系数", "R/S:     冲切安全系数，小于1.0时不满足要求"});
  Rule(f);
  std::fputs("\n", f);
  const int pos = body.GetPilePosType(RaftPunchInput(run, w));
  const int pile = body.m_aPile.GetSize() > 0 ? body.m_aPile[0] : -1;
  const auto key = [&](const char* k, const std::string& v) { Line(f, L(k, 20) + L(v, 20)); };
  key("冲切类型", pos == 1 ? "内桩冲板(Cp=1.0)" : pos == 2 ? "内桩冲板(Cp>1.0)" : pos == 3 ? "边桩冲板" : pos == 4 ? "角桩冲板" : "内桩冲板");
  key("桩编号", ReportFormat("ZH-%d", pile + 1));
  key("冲切锥形成方法", "向外偏移0.5倍有效高度d");
  std::fputs("\n", f);
  WritePileGeometry(f, w, false);
  WriteSectionHeading(f, "三、荷载信息");
  Rule(f);
  Line(f, Note("以下输出各基本组合下的桩净反力Nl(kN)"));
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("组合号", 6) + R("Nl", 8));
  const CArray<int, int>& basic = run.combs.BasicCombs;
  for (INT_PTR i = 0; i < basic.GetSize(); ++i) {
    double n = 0.0, mx = 0.0, my = 0.0;
    body.GetBodyLoad(run.model, basic[i], w.ptHullCentroid, &n, &mx, &my);
    Line(f, L(ReportFormat("(%2d)", basic[i] + 1), 6) + R(Num("%.1f", std::max(n, 0.0)), 8));
  }
  std::fputs("\n", f);
  WriteSectionHeading(f, "四、验算结果");
  Rule(f);
  Notes(f, {"以下输出单桩对筏板的冲切验算结果", "Comb: 最不利组合号", "VEd3: 冲切力设计值(kN)", "Pcr:  临界截面周长(mm)", "d:    有效高度(mm)",
            "fc':  混凝土抗压强度(MPa)", "Cp:   抗冲切强度提高系数", "R/S:  冲切安全系数，小于1.0时不满足要求",
            "当桩心位于柱(墙)冲切锥范围内时，无需验算，R/S为50.0"});
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("桩编号", 6) + R("Comb", 6) + R("VEd3", 10) + R("Pcr", 10) + R("d", 8) + R("fc'", 8) + R("Cp", 8) + R("R/S", 8) +
              R("验算结果", 12));
  const PunchSectRec rec = w.nSectRecCount > 0 ? w.pSectRec[0] : PunchSectRec();
  SkipNotes notes(run.model, false);
  Line(f, L(ReportFormat("%d", pile + 1), 6) + R(ReportFormat("(%2d)", rec.nComb + 1), 6) +
              R(Num("%.1f", rec.dFl), 10) + R(Num("%.0f", w.dUm), 10) + R(Num("%.0f", w.dH0), 8) +
              R(Num("%.1f", body.GetConcreteStrength(run.model)), 8) + R(Num("%.2f", PileAciCp(w)), 8) +
              notes.Cells(w, rec, ReportFormat("%d", pile + 1), 8, Verdict(rec.dRatio)));
  notes.Write(f);
  std::fputs("\n", f);
  DrawRatioLabel(pen, run.model, w, "R/S=%.2f", AciLabelAngle(w));
}

namespace {

// The ACI sheet, one punching check; the column sheet is written without a bearing slab too.
constexpr IntlSheets kAciSheets{[](int kind) { return std::string("QEL-F") + KindTitle(kind) + ".out"; }, 1,
                                [](const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, double) {
                                  CRaftTxtUS().WritePunchSheet_ACI(run, pen, f, body);
                                },
                                [](const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, double) {
                                  CRaftTxtUS().WritePilePunchSheet_ACI(run, pen, f, body);
                                },
                                [](const RunContext& run, FILE* f) { WriteLoadCombAppendix(run.model, f); }};

}  // namespace

// The wall list is taken as picked.
RAFT_MEMBER_PUNCH_SHEETS(CRaftTxtUS, _ACI, false, false, RunIntlSheets<kAciSheets>)

// ---- Eurocode 2, Chinese text: punching at 2d and direct shear at the loaded perimeter ----

namespace {

bool DirectShear(double selector) { return std::fabs(selector) < 1e-6; }

const char* const kEc2Words[] = {"单柱", "柱墩", "单墙", "短肢墙", "长肢墙", "单桩", "独基", "承台", "加厚区"};

std::string Ec2TypeText(const RunContext& run, const CPunchMember& body, const CPunchWorkspace& w, bool shear) {
  const char* suffix = shear ? "直剪" : "冲板";
  switch (body.m_nKind) {
    case kPunchColumn: {
      const int pos = body.GetPosType(RaftPunchInput(run, w));
      std::string t = pos == 1 ? std::string("中柱") + suffix : pos == 2 ? std::string("边柱") + suffix
                                                           : pos == 3 ? std::string("角柱") + suffix
                                                                      : std::string("未知类型");
      return CircularColumn(run.model, body) ? t + "(圆柱)" : t;
    }
    case kPunchColumnPier: return std::string("柱墩") + suffix;
    case kPunchWall: return std::string("单墙肢") + suffix;
    case kPunchShortLimbGroup: return shear ? "短肢墙直剪" : "短肢墙冲板(交互指定)";
    case kPunchLongLimbGroup: return shear ? "长肢墙直剪" : "长肢墙冲板(交互指定)";
    case kPunchDuji: return std::string("独基") + suffix;
    case kPunchDais: return std::string("承台") + suffix;
    case kPunchThickArea: return std::string("加厚区") + suffix;
    default: return "";
  }
}

// "考虑" when the moments take part: not a pile, and a wall body only with the wall-moment option.
bool Ec2MomentShown(const CBaseModel& model, const CPunchMember& body, const CPunchWorkspace& w) {
  const bool wallKind = body.m_nKind >= kPunchWall && body.m_nKind <= kPunchLongLimbGroup;
  const CCalPara* para = model.m_pCalPara;
  return w.bUnbalMoment != 0 && body.m_nKind != kPunchPile && (!wallKind || (para != nullptr && para->IsWallPunchMoment()));
}

constexpr const char* kEc2BetaLines[] = {"β:     考虑不平衡力矩时的剪应力提高系数", "        按单向受弯模式，β = 1 + k*MEd*Pcr/W1",
                                         "        本程序扩充为双向受弯模式，β=1+kx*MEd,x*Pcr/W1x+ky*MEd,y*Pcr/W1y"};
constexpr const char* kEc2ShearBetaLines[] = {"β:      考虑不平衡力矩时的剪应力提高系数", "         按单向受弯模式，β = 1 + k*MEd*Pcr/W1",
                                              "         本程序扩充为双向受弯模式，β=1+kx*MEd,x*Pcr/W1x+ky*MEd,y*Pcr/W1y"};
constexpr const char* kEc2VrdMax = "vRd,max: 直剪承载力设计值(MPa)，vRd,max = 0.5*(αcc*fck/1.5)*[0.6*(1-fck/250)]";

void WriteEc2Basics(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w, bool shear) {
  WriteSectionHeading(f, "一、基本说明");
  Rule(f);
  if (!shear) {
    Notes(f, {"以下输出筏板的单柱、单墙肢或组合墙肢冲切验算结果", "注: 1.平板式筏基的冲切，需考虑不平衡弯矩的影响",
              "    2.桩筏基础，当柱周边没有桩时，也考虑不平衡弯矩的影响", "    3.除上述两类，其他情形都不考虑不平衡弯矩的影响",
              "依据规范: EC2-6.2.2", "验算公式: v <= MAX(vRd,c , vmin)", "v = β*VEd2/(Pcr*d)",
              "vRd,c = CRd,c * k * power(100*ρ1*fck,1/3) * (2d/a)", "VEd2:   冲切力设计值(kN)", "Pcr:    临界截面周长(mm)",
              "d  :    有效高度(mm)", kEc2BetaLines[0], kEc2BetaLines[1], kEc2BetaLines[2], "CRd,c:  计算系数，=0.18/γc，γc取1.5",
              "k:      计算系数，=1+sqrt(200/d)<=2.0", "ρ1:    底部受拉钢筋的配筋率(<=0.02)，双向板按ρ1=sqrt(ρ1x*ρ1y)计算",
              "fck:    混凝土抗压强度标准值(MPa)", "a:      柱边缘到冲切临界截面距离(mm)", "构件编号: Z-*表示柱，W-*表示墙"});
  } else {
    Notes(f, {"以下输出筏板的单柱、单墙肢或组合墙肢直剪验算结果", "依据规范: EC2 第6.2.2(1)条、6.2.2(6)条、6.4.3(3)条",
              "验算公式: β*VEd/(u0*d) <= vRd,max", "VEd:     柱轴力设计值(kN)", "u0:      柱截面周长(mm)", "d:       有效高度(mm)",
              kEc2ShearBetaLines[0], kEc2ShearBetaLines[1], kEc2ShearBetaLines[2], kEc2VrdMax, "fck:     混凝土抗压强度标准值(MPa)",
              "构件编号: Z-*表示柱，W-*表示墙"});
  }
  Rule(f);
  std::fputs("\n", f);
  const auto key = [&](const char* k, const std::string& v) { Line(f, L(k, 20) + L(v, 20)); };
  const bool direct = body.m_nKind == kPunchLongLimbGroup;
  key(shear ? "直剪类型" : "冲切类型", Ec2TypeText(run, body, w, shear));
  key("构件编号", PunchSheetMemberLabels(body));
  key(shear ? "破坏面形成方法" : "冲切锥形成方法",
      shear ? (direct ? "直接取柱(墙)外轮廓线(简图参见屏幕)" : "按柱(墙)外轮廓线形成凸包(简图参见屏幕)")
            : (direct ? "直接偏移(简图参见屏幕)" : "先凸包后偏移(简图参见屏幕)"));
  key("是否考虑不平衡弯矩", Ec2MomentShown(run.model, body, w) ? "考虑" : "不考虑");
  std::fputs("\n", f);
}

void DrawEc2Ratio(const SheetPen& pen, const CPunchWorkspace& w, const char* format, bool shear) {
  const int k = FindMinPunchRatio(w);
  if (k < 0) return;
  const double rs = w.pSectRec[k].dRatio;
  GraphicFunc::OpenCurrentDB(1);
  UseSheetVerdictLayer(pen, rs >= kPass);
  const CBaseLayer* t = pen.layers;
  GraphicFunc::AddText(CString(ReportFormat(format, rs).c_str()).GetString(), w.ptHullCentroid.x, w.ptHullCentroid.y,
                       nullptr, shear ? 48 : 16, t != nullptr ? t->textStyle : 0, pen.textHeight, 0.0);
  GraphicFunc::CloseCurrentDB();
}

void WriteEc2Geometry(const SheetPen& pen, FILE* f, const CPunchMember& body, const CPunchWorkspace& w, int state,
                      bool shear) {
  WriteSectionHeading(f, "二、几何信息");
  Line(f, shear ? "整体坐标系下，直剪构件(柱、柱墩、单墙肢、组合墙肢、多柱)外轮廓凸多边形的坐标:"
                : "整体坐标系下，冲切体(柱、柱墩、单墙肢、组合墙肢、多柱)外轮廓凸多边形的坐标:");
  PointTable(f, w.nHullCount, w.pHullX, w.pHullY, "X(mm)", "Y(mm)");
  Line(f, "凸多边形重心G的坐标:");
  Line(f, Num("XG = %.0f", w.ptHullCentroid.x));
  Line(f, Num("YG = %.0f", w.ptHullCentroid.y));
  std::fputs("\n", f);
  const int k = body.m_nKind;
  const bool lower = k == kPunchColumnPier || k == kPunchDuji || k == kPunchDais || k == kPunchThickArea;
  if ((state == 1 && k == kPunchColumn) || (state == 2 && lower)) {
    Line(f, state == 1 ? "【柱】对【刚性上柱墩+筏板】不形成冲切破坏锥，冲切安全系数R/S=50"
                       : "【刚性下柱墩】对【筏板】不形成冲切破坏锥，冲切安全系数R/S=50");
    std::fputs("\n", f);
    DrawEc2Ratio(pen, w, "R/S=%.2f(刚)", shear);
    return;
  }
  WriteSectionBlock(f, w, shear ? kSectionEc2Shear : kSectionEc2);
}

void WriteEc2Loads(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w, bool shear) {
  const std::vector<PunchLoadRow> rows = PunchSheetLoadRowsOf(RaftPunchInput(run, w), body, PunchRowsFor::kEc2);
  WriteCentroidLoadRows(f, rows);
  Rule(f);
  if (shear)
    Notes(f, {"以下输出直剪截面局部坐标系下的竖向冲切力和不平衡弯矩(重心g处的合力)", "VEd:     竖向冲切力(kN)",
              "MEd,x:   绕x轴的不平衡弯矩(kN-m)", "MEd,y:   绕y轴的不平衡弯矩(kN-m)", "轴力设计值VEd = 上部荷载Fz - 桩土反力R"});
  else
    Notes(f, {"以下输出冲切临界截面局部坐标系下的竖向冲切力和不平衡弯矩(重心g处的合力)", "VEd2:    竖向冲切力(kN)",
              "MEd,x:   绕x轴的不平衡弯矩(kN-m)", "MEd,y:   绕y轴的不平衡弯矩(kN-m)", "竖向冲切力VEd2 = 上部荷载Fz - 桩土反力R"});
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("组合号", 6) + R(shear ? "VEd" : "VEd2", 8) + R("MEd,x", 10) + R("MEd,y", 10));
  for (const PunchLoadRow& r : rows)
    Line(f, L(ReportFormat("(%2d)", r.comb + 1), 6) + R(Num("%.1f", r.Fl), 8) + R(Num("%.1f", r.MunbX), 10) +
                R(Num("%.1f", r.MunbY), 10));
  std::fputs("\n", f);
}

// Result header and the governing row; the pile sheets print k and ρ1 in both checks and a only at 2d.
// The English column and wall sheets add the POINT column, list every record on a pile raft and print a as 2d.
struct Ec2RowForm {
  bool english = false;
  bool point = false;
  bool allRecords = false;
  bool aTwoD = false;
};

void WriteEc2ResultRow(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w, bool shear,
                       bool pile, const Ec2RowForm& form = {}) {
  const bool kRho = !shear || pile;
  std::string head = form.point ? L("POINT", 6) + R("Comb", 6) : L("Comb", 6);
  head += R(shear ? "VEd" : "VEd2", 8) + R("MEd,x", 8) + R("MEd,y", 8) + R(shear && !pile ? "u0" : "Pcr", 8) + R("d", 6) +
          R("β", 6);
  if (kRho) head += R("k", 6) + R("ρ1", 8);
  head += R("fck", 6);
  if (!shear) head += R("a", 6);
  Line(f, head + R("R/S", 6) + R(form.english ? "Result" : "验算结果", 12));
  std::vector<int> records;
  if (form.allRecords) {
    for (int i = 0; i < w.nSectRecCount; ++i) records.push_back(i);
  } else if (const int k = FindMinPunchRatio(w); k >= 0 && k < w.nSectRecCount) {
    records.push_back(k);
  }
  SkipNotes notes(run.model, form.english);
  for (const int k : records) {
    const PunchSectRec& r = w.pSectRec[k];
    const PunchEc2Values v = PunchEc2ValuesOf(run, body, w, r);
    const std::string comb = ReportFormat("(%2d)", r.nComb + 1);
    std::string row = form.point ? L(ReportFormat("%d", k + 1), 6) + R(comb, 6) : L(comb, 6);
    row += R(Num("%.1f", r.dFl), 8) + R(Num("%.1f", r.dMunbX), 8) + R(Num("%.1f", r.dMunbY), 8) + R(Num("%.0f", w.dUm), 8) +
           R(Num("%.0f", w.dH0), 6) + R(Num("%.2f", v.beta), 6);
    if (kRho) row += R(Num("%.2f", v.k), 6) + R(Num("%.4f", v.rho1), 8);
    row += R(Num("%.1f", v.fck), 6);
    if (!shear) row += R(Num("%.0f", form.aTwoD ? 2.0 * w.dH0 : v.a), 6);
    const bool fails = r.dRatio < kPass;
    Line(f, row + notes.Cells(w, r, form.point ? ReportFormat("%d", k + 1) : "", 6,
                              form.english ? (fails ? "NO" : "OK") : Verdict(r.dRatio)));
  }
  notes.Write(f);
  std::fputs("\n", f);
}

void WriteEc2Result(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w, bool shear) {
  WriteSectionHeading(f, "四、验算结果");
  Rule(f);
  Notes(f, {"以下输出剪应力验算结果", "Comb:      最不利组合号",
            shear ? "VEd:       相应于最不利组合的直剪力(kN)" : "VEd2:      相应于最不利组合的冲切力(kN)",
            "MEd,x:     绕x轴不平衡弯矩设计值(kN-m)", "MEd,y:     绕y轴不平衡弯矩设计值(kN-m)",
            shear ? "u0:        柱截面周长(mm)" : "Pcr:       冲切临界截面周长(mm)，距柱边缘2d", "d:         冲切锥体的有效高度(mm)",
            "β:        考虑不平衡力矩时的剪应力提高系数"});
  if (!shear)
    Notes(f, {"k:         计算系数，=1+sqrt(200/d)<=2.0", "ρ1:       底部受拉钢筋的配筋率(<=0.02)，双向板按ρ1=sqrt(ρ1x*ρ1y)计算"});
  Line(f, Note("fck:       混凝土抗压强度标准值(MPa)"));
  if (!shear) Line(f, Note("a:         柱边缘到冲切临界截面距离(mm)"));
  Line(f, Note("R/S:       冲切安全系数，小于1.0时不满足要求"));
  Rule(f);
  std::fputs("\n", f);
  WriteEc2ResultRow(run, f, body, w, shear, false);
}

}  // namespace

PunchEc2Values PunchEc2ValuesOf(const RunContext& run, const CPunchMember& body, const CPunchWorkspace& w,
                                const PunchSectRec& rec) {
  PunchEc2Values v;
  // β of the check: edge and corner bodies take their position's (EN 1992-1-1 6.4.3(6)); piles none.
  const int pos = body.m_nKind == kPunchPile ? 0 : body.GetBetaPosType_EC2(RaftPunchInput(run, w));
  if (std::fabs(rec.dFl) >= 1e-6) CalcuPunchBeta_EC2(pos, rec, w, &v.beta, std::fabs(rec.dFl));
  v.k = RaftPunchEc2K(w.dH0);
  v.fck = body.GetConcreteStrength(run.model);
  float fyk = 0.0f, fykc = 0.0f;
  GetRebarFyk(run.model.m_pCalPara, body.GetSteelGrade(run.model), &fyk, &fykc);
  v.rho1 = RaftPunchEc2Rho1(v.fck, fyk);
  v.a = 2.0 * w.dH0;
  if (body.m_nKind == kPunchPile) {
    v.a = 0.0;
    for (int d = 1; d <= 4; ++d) v.a = std::max(v.a, w.dDirA[d]);
  } else if (w.dDirA[0] > 1e-6 && w.dDirA[0] < 1e300) {
    v.a = w.dDirA[0];
  }
  return v;
}

void CRaftTxtEU::WritePunchSheet_EC2(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body,
                                     double selector) {
  const bool shear = DirectShear(selector);
  PunchWorkspaceOwner own;
  const CPunchWorkspace& w = CheckForSheet(run, own.ws, body, selector);
  const PunchSheetData d = PunchSheetDataOf(run, body, w);
  const int k = body.m_nKind;
  const bool rigidEnd = RigidEnd(d, k);
  DrawAciSections(pen, run.model, body, w, !rigidEnd);
  if (k < 0 || k > kPunchThickArea || k == kPunchPile) {
    std::fputs("\n", f);
    return;
  }
  WriteBanner(f, (std::string(kEc2Words[k]) + (shear ? "直剪计算书" : "冲板计算书")).c_str(), 1,
              k == kPunchShortLimbGroup || k == kPunchLongLimbGroup || k == kPunchThickArea ? 29 : 30);
  WriteEc2Basics(run, f, body, w, shear);
  WriteEc2Geometry(pen, f, body, w, d.state, shear);
  WriteEc2Loads(run, f, body, w, shear);
  WriteEc2Result(run, f, body, w, shear);
  if (w.fAsv > 1e-6) WriteStirrups(run, f, body, w, true);
  DrawEc2Ratio(pen, w, shear ? "R2/S2=%.2f" : "R1/S1=%.2f", shear);
}

void CRaftTxtEU::WritePilePunchSheet_EC2(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body,
                                         double selector) {
  const bool shear = DirectShear(selector);
  PunchWorkspaceOwner own;
  const CPunchWorkspace& w = CheckForSheet(run, own.ws, body, selector);
  DrawAciSections(pen, run.model, body, w, true);
  WriteBanner(f, shear ? "单桩直剪计算书" : "单桩冲切计算书", 1);
  WriteSectionHeading(f, "一、基本说明");
  Rule(f);
  if (!shear)
    Notes(f, {"以下输出单桩对筏板的冲切验算结果", "分3种情况验算", "(1) 内部基桩对筏板冲切，a=2d，a为桩到冲切临界截面距离，d为有效高度",
              "(2) 内部基桩对筏板冲切，a<2d", "(3) 边桩、角桩对筏板冲切", "依据规范: EC2-6.2.2", "验算公式: v <= MAX(vRd,c , vmin)",
              "v = β*VEd2/(Pcr*d)", "vRd,c = CRd,c * k * power(100*ρ1*fck,1/3) * (2d/a)", "VEd2:   冲切力设计值(kN)",
              "Pcr:    临界截面周长(mm)", "d  :    有效高度(mm)", kEc2BetaLines[0], kEc2BetaLines[1], kEc2BetaLines[2],
              "CRd,c:  计算系数，=0.18/γc，γc取1.5", "k:      计算系数，=1+sqrt(200/d)<=2.0",
              "ρ1:    底部受拉钢筋的配筋率(<=0.02)，双向板按ρ1=sqrt(ρ1x*ρ1y)计算", "fck:    混凝土抗压强度标准值(MPa)",
              "a:      桩边缘到冲切临界截面距离(mm)", "构件编号: ZH-*表示桩"});
  else
    Notes(f, {"以下输出单桩对筏板的直剪验算结果", "分3种情况验算", "(1) 内部基桩对筏板直剪", "(2) 边桩、角桩对筏板直剪",
              "依据规范: EC2 第6.2.2(1)条、6.2.2(6)条、6.4.3(3)条", "验算公式: β*VEd/(u0*d) <= vRd,max", "VEd:     桩轴力设计值(kN)",
              "u0:      桩截面周长(mm)", "d:       有效高度(mm)", kEc2ShearBetaLines[0], kEc2ShearBetaLines[1], kEc2ShearBetaLines[2],
              kEc2VrdMax, "fck:     混凝土抗压强度标准值(MPa)", "构件编号: ZH-*表示桩"});
  Rule(f);
  std::fputs("\n", f);
  const int pos = body.GetPilePosType(RaftPunchInput(run, w));
  const int pile = body.m_aPile.GetSize() > 0 ? body.m_aPile[0] : -1;
  const auto key = [&](const char* k, const std::string& v) { Line(f, L(k, 20) + L(v, 20)); };
  if (!shear) {
    key("冲切类型", pos == 1 ? "内桩冲板(a>=2d)" : pos == 2 ? "内桩冲板(a<2d)" : pos == 3 ? "边桩冲板" : pos == 4 ? "角桩冲板" : "内桩冲板");
    key("桩编号", ReportFormat("ZH-%d", pile + 1));
    key("冲切锥形成方法", "桩外轮廓换算成正方形后向外偏移2d");
  } else {
    key("直剪类型", pos == 3 ? "边桩直剪" : pos == 4 ? "角桩直剪" : "内桩直剪");
    key("桩编号", ReportFormat("ZH-%d", pile + 1));
    key("直剪破坏面形成方法", "桩外轮廓换算成正方形");
  }
  key("是否考虑不平衡弯矩", Ec2MomentShown(run.model, body, w) ? "考虑" : "不考虑");
  std::fputs("\n", f);
  WriteSectionHeading(f, "二、几何信息");
  Line(f, "整体坐标系下，正方形角点坐标:");
  PointTable(f, w.nHullCount, w.pHullX, w.pHullY, "X(mm)", "Y(mm)");
  Line(f, "桩心G的坐标:");
  Line(f, Num("XG = %.0f", w.ptHullCentroid.x));
  Line(f, Num("YG = %.0f", w.ptHullCentroid.y));
  std::fputs("\n", f);
  Line(f, shear ? "整体坐标系下，直剪破坏面坐标:" : "整体坐标系下，冲切临界截面坐标(正方形向外偏移2d):");
  PointTable(f, w.nSectCount, w.pSectX, w.pSectY, "X(mm)", "Y(mm)");
  Line(f, "正方形边长:");
  Line(f, Num("bp = %.0f", PileSquareSide(w)));
  std::fputs("\n", f);
  WriteSectionHeading(f, "三、荷载信息");
  Rule(f);
  Line(f, Note(shear ? "以下输出各基本组合下的桩轴力设计值VEd (kN)" : "以下输出各基本组合下的冲切力设计值VEd2 (kN)"));
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("组合号", 6) + R(shear ? "VEd" : "VEd2", 8));
  const CArray<int, int>& basic = run.combs.BasicCombs;
  for (INT_PTR i = 0; i < basic.GetSize(); ++i) {
    double n = 0.0, mx = 0.0, my = 0.0;
    body.GetBodyLoad(run.model, basic[i], w.ptHullCentroid, &n, &mx, &my);
    Line(f, L(ReportFormat("(%2d)", basic[i] + 1), 6) + R(Num("%.1f", n > 0.0 ? n : 0.0), 8));
  }
  std::fputs("\n", f);
  WriteSectionHeading(f, "四、验算结果");
  Rule(f);
  Notes(f, {"以下输出剪应力验算结果", "Comb:      最不利组合号",
            shear ? "VEd:       相应于最不利组合的冲切力(kN)" : "VEd2:      相应于最不利组合的冲切力(kN)",
            "MEd,x:     绕x轴不平衡弯矩设计值(kN-m)", "MEd,y:     绕y轴不平衡弯矩设计值(kN-m)", "Pcr:       冲切临界截面周长(mm)，距柱边缘2d",
            "d:         冲切锥体的有效高度(mm)", "β:        考虑不平衡力矩时的剪应力提高系数", "k:         计算系数，=1+sqrt(200/d)<=2.0",
            "ρ1:       底部受拉钢筋的配筋率(<=0.02)，双向板按ρ1=sqrt(ρ1x*ρ1y)计算", "fck:       混凝土抗压强度标准值(MPa)"});
  if (!shear) Line(f, Note("a:         柱边缘到冲切临界截面距离(mm)"));
  Line(f, Note("R/S:       冲切安全系数，小于1.0时不满足要求"));
  Rule(f);
  std::fputs("\n", f);
  WriteEc2ResultRow(run, f, body, w, shear, true);
  DrawEc2Ratio(pen, w, shear ? "R2/S2=%.2f" : "R1/S1=%.2f", shear);
}

namespace {

// Both EC2 sheets of the body into one file, then the combinations; the column is written without a bearing slab.
constexpr IntlSheets kEc2Sheets{
    [](int kind) { return std::string("QEL-F") + kEc2Words[kind] + "冲切、直剪计算书.out"; }, 2,
    [](const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, double selector) {
      CRaftTxtEU().WritePunchSheet_EC2(run, pen, f, body, selector);
    },
    [](const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, double selector) {
      CRaftTxtEU().WritePilePunchSheet_EC2(run, pen, f, body, selector);
    },
    [](const RunContext& run, FILE* f) { WriteLoadCombAppendix(run.model, f); }};

}  // namespace

RAFT_MEMBER_PUNCH_SHEETS(CRaftTxtEU, _EC2, false, true, RunIntlSheets<kEc2Sheets>)

// ---- Eurocode 2, English text ----

namespace {

const char* Ec2EnTitle(int kind, bool shear) {
  switch (kind) {
    case kPunchColumn:
      return shear ? "*                              qel-F Result of Column Direct Shear               *"
                   : "*                              qel-F Result of Column Punching Raft              *";
    case kPunchColumnPier:
      return shear ? "*                        qel-F Result of Column Pier Direct Shear                *"
                   : "*                     qel-F Result of Column Pier Punching Raft                  *";
    case kPunchWall:
      return shear ? "*                         qel-F Result of Wall Direct Shear                      *"
                   : "*                      qel-F Result of Wall Punching Raft                        *";
    case kPunchShortLimbGroup:
      return shear ? "*                      qel-F Result of Combined Wall Direct Shear                *"
                   : "*                       qel-F Result of Combined Wall Punching Raft              *";
    case kPunchLongLimbGroup:
      return shear ? "*                    qel-F Result of Combined Wall Direct Shear                  *"
                   : "*                       qel-F Result of Combined Wall Punching Raft              *";
    case kPunchDuji:
      return shear ? "*                        qel-F Result of Footing Direct Shear                    *"
                   : "*                          qel-F Result of Footing Punching Raft                 *";
    case kPunchDais:
      return shear ? "*                          qel-F Result of Pile Cap Direct Shear                 *"
                   : "*                       qel-F Result of Pile Cap Punching Raft                   *";
    case kPunchThickArea:
      return shear ? "*               qel-F Result of Over-thickening Area Direct Shear                *"
                   : "*               qel-F Result of Over-thickening Area Punching Raft               *";
    case kPunchPile:
      return shear ? "*                              qel-F Result of Pile Direct Shear                 *"
                   : "*                              qel-F Result of Pile Punching Raft                *";
    default: return nullptr;
  }
}

std::string Ec2EnType(const RunContext& run, const CPunchMember& body, const CPunchWorkspace& w) {
  switch (body.m_nKind) {
    case kPunchColumn: {
      const int pos = body.GetPosType(RaftPunchInput(run, w));
      std::string t = pos == 1 ? "Inner column" : pos == 2 ? "Boundary column" : pos == 3 ? "Corner column" : "Unknown Type";
      return CircularColumn(run.model, body) ? t + "(Circle column)" : t;
    }
    case kPunchColumnPier: return "Column Pier Punching Raft";
    case kPunchWall: return "Wall Punching Raft";
    case kPunchShortLimbGroup:
    case kPunchLongLimbGroup: return "Combine Wall Punching Raft";
    case kPunchDuji: return "Footing Punching Raft";
    case kPunchDais: return "Pile Cap Punching Raft";
    case kPunchThickArea: return "Over-thickening Area Punching Raft";
    default: return "";
  }
}

constexpr const char* kEc2EnBeta[] = {"β:     Shear stress enhancement factor considering unbalanced moment",
                                      "        According to one-way bending mode, β = 1 + k*MEd*Pcr/W1",
                                      "        This program is extended to two-way bending mode,",
                                      "        β=1+kx*MEd,x*Pcr/W1x+ky*MEd,y*Pcr/W1y"};
constexpr const char* kEc2EnShearBeta[] = {"β:      Shear stress enhancement factor considering unbalanced moment",
                                           "         According to one-way bending mode, β = 1 + k*MEd*Pcr/W1",
                                           "         This program is extended to two-way bending mode,",
                                           "         β=1+kx*MEd,x*Pcr/W1x+ky*MEd,y*Pcr/W1y"};
constexpr const char* kEc2EnRho[] = {"ρ1:    Reinforcement ratio of bottom tensile reinforcement bars(<=0.02),",
                                     "        calculated as ρ1=sqrt(ρ1x*ρ1y) for Two-way slab"};
constexpr const char* kEc2EnFck = "fck:    Characteristic compressive cylinder strength of concrete (MPa)";

// A box line one column narrower (the punching notes' Pcr line off a pile raft).
std::string NarrowNote(std::string_view text) {
  return PadRight("*  " + std::string(text), kReportBoxWidth - 2) + "*";
}

// Punching notes (EN 1992-1-1 6.4); `pile` swaps the distance and numbering lines for the pile sheet.
void WriteEc2EnPunchNotes(FILE* f, bool pileRaft, bool pile) {
  Rule(f);
  Notes(f, {pile ? "Following output pile punching raft test results" : "Following output raft punching test results"});
  if (pile)
    Notes(f, {"Calculate by three condition", "(1) inner pile, a=2d, a is distance from pile to critical section",
              "(2) inner pile, a<2d", "(3) edge pile, corner pile"});
  Notes(f, {"Code: EC2-6.2.2", "Formula: v <= MAX(vRd,c , vmin)", "v = β*VEd2/(Pcr*d)",
            "vRd,c = CRd,c * k * power(100*ρ1*fck,1/3) * (2d/a)", "VEd2:   Design value of punching force (kN)"});
  const char* pcr = "Pcr:    The perimeter of the two-effective height of the punching failure";
  Line(f, pileRaft ? Note(pcr) : NarrowNote(pcr));
  Notes(f, {"        cone (mm)", "d:      Effective height of punching cone (mm)", kEc2EnBeta[0], kEc2EnBeta[1], kEc2EnBeta[2],
            kEc2EnBeta[3], "CRd,c:  Calculation coefficient, =0.18/γc, γc is 1.5", "k:      Calculation coefficient, =1+sqrt(200/d)<=2.0",
            kEc2EnRho[0], kEc2EnRho[1], kEc2EnFck,
            pile ? "a:      Distance from pile boundary to critical section (mm)"
                 : "a:      Distance from column boundary to critical section (mm)",
            pile ? "Element No.: ZH-* means pile" : "Element No.: Z-* means column, W-* means wall"});
  Rule(f);
  std::fputs("\n", f);
}

void WriteEc2EnShearNotes(FILE* f, bool pile) {
  Rule(f);
  Notes(f, {pile ? "Following output pile direct shear test results" : "Following output raft direct shear test results",
            "Code: EC2 6.2.2(1), 6.2.2(6), 6.4.3(3)", "Formula: β*VEd/(u0*d) <= vRd,max",
            pile ? "VEd:     Pile axial force (kN)" : "VEd:     Column axial force (kN)",
            pile ? "u0:      perimeter of pile (mm)" : "u0:      perimeter of column (mm)", "d:       Effective height of direct shear (mm)",
            kEc2EnShearBeta[0], kEc2EnShearBeta[1], kEc2EnShearBeta[2], kEc2EnShearBeta[3], "vRd,max: Capacity of direct shear (MPa)",
            "         vRd,max = 0.5*(αcc*fck/1.5)*[0.6*(1-fck/250)]",
            "fck:     Characteristic compressive cylinder strength of concrete (MPa)",
            pile ? "Element No.: ZH-* means pile" : "Element No.: Z-* means column, W-* means wall"});
  Rule(f);
  std::fputs("\n", f);
}

constexpr SectionBlockTexts kSectionEc2En = {"Punching cut the critical section coordinates (global coordinate system):",
                                             "Coordinates of the center of gravity:",
                                             "Direction according to tan(2θ)=2Ixy/(Iy-Ix):",
                                             "θx = %.0f(Degree)",
                                             "θy = %.0f(Degree)",
                                             "Coordinates (local coordinate system):",
                                             "Length of equivalent rectangle:(EC2-Table 6.1):",
                                             nullptr,
                                             "c1 = %.0f",
                                             "c2 = %.0f"};

void WriteEc2EnLoads(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w) {
  const std::vector<PunchLoadRow> rows = PunchSheetLoadRowsOf(RaftPunchInput(run, w), body, PunchRowsFor::kEc2);
  WriteSectionHeading(f, "3. Load");
  Rule(f);
  Notes(f, {"Following  outputs overall load and reaction forces in the coordinate system", "Fz:      Vertical Load (kN)",
            "Mx:      Unbalanced bending moment around the X axis (kN-m)", "My:      Unbalanced bending moment around the Y axis (kN-m)",
            "R:       Punching cone pile reaction (kN)"});
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("Comb  ", 6) + R("Fz", 8) + R("Mx", 10) + R("My", 10) + R("R", 10));
  for (const PunchLoadRow& r : rows)
    Line(f, L(ReportFormat("(%2d)", r.comb + 1), 6) + R(Num("%.1f", r.Fz), 8) + R(Num("%.1f", r.Mx), 10) +
                R(Num("%.1f", r.My), 10) + R(Num("%.1f", r.R), 10));
  std::fputs("\n", f);
  Rule(f);
  Notes(f, {"The calculation results of Following  output raft punching result.", "VEd:     Vertical Load (kN)",
            "Munb,x:  Unbalanced bending moment around the X axis (kN-m)", "Munb,y:  Unbalanced bending moment around the Y axis (kN-m)"});
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("Comb  ", 6) + R("VEd", 8) + R("MEd,x", 10) + R("MEd,y", 10));
  for (const PunchLoadRow& r : rows)
    Line(f, L(ReportFormat("(%2d)", r.comb + 1), 6) + R(Num("%.1f", r.Fl), 8) + R(Num("%.1f", r.MunbX), 10) +
                R(Num("%.1f", r.MunbY), 10));
  std::fputs("\n", f);
}

void WriteEc2EnResultBox(FILE* f, const CPunchWorkspace& w, bool shear, bool pile) {
  WriteSectionHeading(f, "4. Result");
  Rule(f);
  const bool moment = w.bUnbalMoment != 0;
  if (!shear) {
    Notes(f, {pile ? "The calculation results of Following  output pile punching result."
                   : "The calculation results of Following  output raft punching result.",
              "POINT:  The most dangerous point No.", "Comb:   The most unfavorable combination number",
              "VEd2:   Punching force of the most unfavorable combination (kN)",
              "MEd,x:  Unbalanced bending moment around the X axis (kN-m)", "MEd,y:  Unbalanced bending moment around the Y axis (kN-m)",
              moment ? "Pcr:    The critical length of punching at 2.0*h0(mm)" : "Pcr:    The critical length of punching at 2.0*h0 (mm)",
              "d:      Effective height of punching cone(mm)", kEc2EnBeta[0], kEc2EnBeta[1], kEc2EnBeta[2], kEc2EnBeta[3],
              "k:      Calculation coefficient, =1+sqrt(200/d)<=2.0", kEc2EnRho[0], kEc2EnRho[1], kEc2EnFck,
              pile ? "a:      Distance from pile boundary to critical section (mm)"
                   : "a:      Distance from column boundary to critical section (mm)",
              "R/S:    Punching safety factor, unsatisfactory if R/S<1.0"});
  } else {
    Notes(f, {pile ? "The calculation results of Following output pile direct shear result."
                   : "The calculation results of Following output raft direct shear result.",
              "POINT:  The most dangerous point No.", "Comb:   The most unfavorable combination number",
              pile ? "VEd:    Pile axial force of the most unfavorable combination (kN)"
                   : "VEd:    Column axial force of the most unfavorable combination (kN)",
              "MEd,x:  Unbalanced bending moment around the X axis (kN-m)", "MEd,y:  Unbalanced bending moment around the Y axis (kN-m)",
              pile ? "Pcr:    Pile perimeter (mm)" : "u0:     Column perimeter (mm)", "d:      Effective height of direct shear (mm)",
              kEc2EnBeta[0], kEc2EnBeta[1], kEc2EnBeta[2], kEc2EnBeta[3]});
    if (pile) Notes(f, {"k:      Calculation coefficient, =1+sqrt(200/d)<=2.0", kEc2EnRho[0], kEc2EnRho[1]});
    if (moment)
      Line(f, Note("fck:    Standard value of compressive strength of concrete (MPa)"));
    else
      Line(f, PadRight("*  " + std::string(kEc2EnFck), kReportBoxWidth - 3) + "*");
    Line(f, Note("R/S:    Punching safety factor, unsatisfactory if R/S<1.0"));
  }
  Rule(f);
  std::fputs("\n", f);
}

}  // namespace

void CRaftTxtEU_EN::WritePunchSheet_EC2_EN(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body,
                                           double selector) {
  const bool shear = DirectShear(selector);
  PunchWorkspaceOwner own;
  const CPunchWorkspace& w = CheckForSheet(run, own.ws, body, selector);
  const PunchSheetData d = PunchSheetDataOf(run, body, w);
  const int k = body.m_nKind;
  const bool rigidEnd = RigidEnd(d, k);
  DrawAciSections(pen, run.model, body, w, !rigidEnd);
  const char* title = k == kPunchPile ? nullptr : Ec2EnTitle(k, shear);
  if (title == nullptr) {
    std::fputs("\n", f);
    return;
  }
  Rule(f);
  Line(f, title);
  Rule(f);
  std::fputs("\n", f);
  WriteReportTimeEU(f);
  WriteSectionHeading(f, "1. General");
  shear ? WriteEc2EnShearNotes(f, false) : WriteEc2EnPunchNotes(f, w.bPileRaft != 0, false);
  const auto key = [&](const char* label, const std::string& v) { Line(f, L(label, 40) + L(v, 20)); };
  key("Element Type", Ec2EnType(run, body, w));
  key("Element No.", PunchSheetMemberLabels(body));
  key("Punching cone forming method", k == kPunchLongLimbGroup ? "Direct offset" : "First convex package after the offset");
  key("Whether to consider unbalanced moment", Ec2MomentShown(run.model, body, w) ? "Yes" : "No");
  std::fputs("\n", f);
  WriteSectionHeading(f, "2. Geometric information");
  Line(f, "Coordinates of punching body");
  PointTable(f, w.nHullCount, w.pHullX, w.pHullY, "X(mm)", "Y(mm)");
  Line(f, "Coordinates of Barycenter Point G");
  Line(f, Num("XG = %.0f", w.ptHullCentroid.x));
  Line(f, Num("YG = %.0f", w.ptHullCentroid.y));
  std::fputs("\n", f);
  if (rigidEnd) {
    Line(f, d.state == 1 ? "No punch damage between column and raft for rigid upper pier, R/S=50"
                         : "No damage between pier and raft for rigid lower pier, R/S=50");
    std::fputs("\n", f);
    DrawEc2Ratio(pen, w, "R/S=%.2f(RIGID)", shear);
    return;
  }
  WriteSectionBlock(f, w, kSectionEc2En);
  WriteEc2EnLoads(run, f, body, w);
  WriteEc2EnResultBox(f, w, shear, false);
  Ec2RowForm form;
  form.english = form.point = form.aTwoD = true;
  form.allRecords = w.bPileRaft != 0;
  WriteEc2ResultRow(run, f, body, w, shear, false, form);
  if (w.fAsv > 1e-6) WriteStirrups(run, f, body, w, true);
  DrawEc2Ratio(pen, w, shear ? "R2/S2=%.2f" : "R1/S1=%.2f", shear);
}

// The pile sheets of EC2 in English: the content of the Chinese pile sheets, the words of the English sheets.
void CRaftTxtEU_EN::WritePilePunchSheet_EC2_EN(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body,
                                               double selector) {
  const bool shear = DirectShear(selector);
  PunchWorkspaceOwner own;
  const CPunchWorkspace& w = CheckForSheet(run, own.ws, body, selector);
  DrawAciSections(pen, run.model, body, w, true);
  Rule(f);
  Line(f, Ec2EnTitle(kPunchPile, shear));
  Rule(f);
  std::fputs("\n", f);
  WriteReportTimeEU(f);
  WriteSectionHeading(f, "1. General");
  shear ? WriteEc2EnShearNotes(f, true) : WriteEc2EnPunchNotes(f, true, true);
  const int pos = body.GetPilePosType(RaftPunchInput(run, w));
  const int pile = body.m_aPile.GetSize() > 0 ? body.m_aPile[0] : -1;
  const auto key = [&](const char* label, const std::string& v) { Line(f, L(label, 40) + L(v, 20)); };
  if (!shear) {
    key("Punching type", pos == 1   ? "Inner pile punching raft (a>=2d)"
                         : pos == 2 ? "Inner pile punching raft (a<2d)"
                         : pos == 3 ? "Boundary pile punching raft"
                         : pos == 4 ? "Conner pile punching raft"
                                    : "Inner pile punching raft");
  } else {
    key("Direct shear type", pos == 3 ? "Boundary pile direct shear" : pos == 4 ? "Conner pile direct shear" : "Inner pile direct shear");
  }
  key("Pile No.", ReportFormat("ZH-%d", pile + 1));
  key(shear ? "Direct shear surface forming method" : "Punching cone forming method",
      shear ? "The outer contour of the pile is converted into a square"
            : "The outer contour of the pile is converted into a square and then offset 2d");
  key("Whether to consider unbalanced moment", Ec2MomentShown(run.model, body, w) ? "Yes" : "No");
  std::fputs("\n", f);
  WriteSectionHeading(f, "2. Geometric Information");
  Line(f, "In the global coordinate system, the coordinates of the square corner:");
  PointTable(f, w.nHullCount, w.pHullX, w.pHullY, "X(mm)", "Y(mm)");
  Line(f, "Coordinates of pile center:");
  Line(f, Num("XG = %.0f", w.ptHullCentroid.x));
  Line(f, Num("YG = %.0f", w.ptHullCentroid.y));
  std::fputs("\n", f);
  Line(f, shear ? "Coordinates of the direct shear surface in the global coordinate system:"
                : "Coordinates of the critical section in the global coordinate system:");
  PointTable(f, w.nSectCount, w.pSectX, w.pSectY, "X(mm)", "Y(mm)");
  Line(f, "Square side length:");
  Line(f, Num("bp = %.0f", PileSquareSide(w)));
  std::fputs("\n", f);
  WriteSectionHeading(f, "3. Load");
  Rule(f);
  Line(f, Note(shear ? "Following output of basic combination of the pile axial force VEd (kN)"
                     : "Following output of basic combination of the punching force VEd2 (kN)"));
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("Comb  ", 6) + R(shear ? "VEd" : "VEd2", 8));
  const CArray<int, int>& basic = run.combs.BasicCombs;
  for (INT_PTR i = 0; i < basic.GetSize(); ++i) {
    double n = 0.0, mx = 0.0, my = 0.0;
    body.GetBodyLoad(run.model, basic[i], w.ptHullCentroid, &n, &mx, &my);
    Line(f, L(ReportFormat("(%2d)", basic[i] + 1), 6) + R(Num("%.1f", n > 0.0 ? n : 0.0), 8));
  }
  std::fputs("\n", f);
  WriteEc2EnResultBox(f, w, shear, true);
  Ec2RowForm form;
  form.english = true;
  WriteEc2ResultRow(run, f, body, w, shear, true, form);
  DrawEc2Ratio(pen, w, shear ? "R2/S2=%.2f" : "R1/S1=%.2f", shear);
}

namespace {

// The English EC2 sheets of the body into one file, then the combinations.
constexpr IntlSheets kEc2EnSheets{
    [](int kind) { return std::string("QEL-F") + KindTitle(kind) + ".out"; }, 2,
    [](const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, double selector) {
      CRaftTxtEU_EN().WritePunchSheet_EC2_EN(run, pen, f, body, selector);
    },
    [](const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, double selector) {
      CRaftTxtEU_EN().WritePilePunchSheet_EC2_EN(run, pen, f, body, selector);
    },
    [](const RunContext& run, FILE* f) { WriteLoadCombAppendix_EN(run.model, f); }};

}  // namespace

RAFT_MEMBER_PUNCH_SHEETS(CRaftTxtEU_EN, _EC2_EN, true, false, RunIntlSheets<kEc2EnSheets>)

// ---- English sheet of the Chinese codes ----

namespace {

// A boxed line written as given (the English boxes keep their own widths).
void EnBox(FILE* f, std::initializer_list<std::string_view> lines) {
  for (std::string_view l : lines) Line(f, l);
}

const char* EnKindTitle(int kind) {
  switch (kind) {
    case kPunchColumnPier: return "*                              qel-F Result of Column Pier Punching Raft         *";
    case kPunchWall: return "*                              qel-F Result of Wall Punching Raft                *";
    case kPunchShortLimbGroup:
    case kPunchLongLimbGroup: return "*                              qel-F Result of Combined Wall Punching Raft       *";
    case kPunchDuji: return "*                              qel-F Result of Footing Punching Raft             *";
    case kPunchDais: return "*                              qel-F Result of Pile Cap Punching Raft            *";
    case kPunchThickArea: return "*               qel-F Result of Over-thickening Area Punching Raft               *";
    default: return "*                              qel-F Result of Column Punching Raft              *";
  }
}

std::string EnPunchType(const RunContext& run, const CPunchMember& body, const CPunchWorkspace& w) {
  switch (body.m_nKind) {
    case kPunchColumn: {
      const int pos = body.GetPosType(RaftPunchInput(run, w));
      std::string t = pos == 1 ? "Inner" : pos == 2 ? "Boundary Column" : pos == 3 ? "Corner Column" : "Unknown Type";
      return CircularColumn(run.model, body) ? t + "(Circle Column)" : t;
    }
    case kPunchColumnPier: return "Column Pier Punching Raft";
    case kPunchWall: return "Wall Punching Raft";
    case kPunchShortLimbGroup:
    case kPunchLongLimbGroup: return "Combine Wall Punching Raft";
    case kPunchDuji: return "Footing Punching Raft";
    case kPunchDais: return "Pile Cap Punching Raft";
    case kPunchThickArea: return "Over-thickening Area Punching Raft";
    default: return "";
  }
}

void EnBasicNotes(FILE* f, const CPunchWorkspace& w) {
  WriteSectionHeading(f, "1. General");
  Rule(f);
  if (!w.bPileRaft) {
    EnBox(f, {"*  The calculation results of Following  output raft punching result.            *",
              "*  Code:  According to China code GB50007-2011, 8.4.7.                           *",
              "*         According to China code GB50010-2010, appendix F                       *",
              "*  According to China code JGJ94-2008, 5.9.7.                                    *",
              "*  GB50010-2010 11.1.6: seismic punching capacity divided by 0.85                *",
              "*  GB50038-2005 4.2.3: concrete strengths adjusted under civil defence           *",
              "*  According to GB50007-2011, formula 8.4.7-1                                    *",
              "*  τ = FL/(um*h0) + αsx*Munb,x*cABx/Isx +  αsy*Munb,y*cABy/Isy                *",
              "*  τmax <= 0.7*(0.4+1.2/βs)*βhp*ft                                            *",
              "*  αsx = 1-1/[1+2/3*sqrt(c1/c2)]                                                *",
              "*  αsy = 1-1/[1+2/3*sqrt(c2/c1)]                                                *",
              "*  Punching cut the main section of the spindle                                  *",
              "*  No.: Z-* means column, W-* means wall                                         *"});
  } else {
    EnBox(f, {"*  The calculation results of Following  output raft punching result.            *",
              "*  Code:  According to China code JGJ94-2008, 5.9.7.                             *",
              "*  According to China code JGJ97-2008, 5.9.7.                                    *",
              "*  GB50010-2010 11.1.6: seismic punching capacity divided by 0.85                *",
              "*  GB50038-2005 4.2.3: concrete strengths adjusted under civil defence           *",
              "*  Fl <= βhp * β0 * um * ft * h0                                               *",
              "*  β0 = 0.84/(λ+0.2)                                                           *",
              "*  FL:  Punching force in standard combination                                   *",
              "*  βhp: Section height influence coff                                           *",
              "*  β0:  Punching coff                                                           *",
              "*  um:  Punching critical cross-section of main shape mandrel punching failure cone half effective height of the circumference. *",
              "*  λ:   The ratio of effective length to height.                                *",
              "*  Asymmetric punching failure cone, it need to be calculated in each direction. *",
              "*  β0 = ∑(umi*β0i)/∑umi                                                      *",
              "*  No.: Z-* means column. W-* means wall.                                        *"});
  }
  Rule(f);
  std::fputs("\n", f);
}

void EnKeyLines(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w) {
  const bool wallKind = body.m_nKind >= kPunchWall && body.m_nKind <= kPunchLongLimbGroup;
  const CCalPara* para = run.model.m_pCalPara;
  const bool noMoment = w.bUnbalMoment == 0 || (wallKind && (para == nullptr || para->IsWallPunchMoment() == 0));
  const auto key = [&](const char* k, const std::string& v) { Line(f, L(k, 20) + L(v, 20)); };
  key("Punching Type", EnPunchType(run, body, w));
  key("No.", PunchSheetMemberLabels(body));
  key("Punching cone forming method",
      body.m_nKind == kPunchLongLimbGroup ? "Direct offset" : "First convex package after the offset");
  key("Whether to consider unbalanced moment", noMoment ? "No" : "Yes");
  std::fputs("\n", f);
}

// Section two; false when the sheet ends after the rigid-pier message.
bool EnGeometry(const SheetPen& pen, const CBaseModel& model, FILE* f, const CPunchMember& body,
                const CPunchWorkspace& w, int state) {
  WriteSectionHeading(f, "2. Geometric information");
  Line(f, "Coordinates of punching body");
  PointTable(f, w.nHullCount, w.pHullX, w.pHullY, "X(mm)", "Y(mm)");
  Line(f, "Coordinates of Barycenter Point G");
  Line(f, Num("XG = %.0f", w.ptHullCentroid.x));
  Line(f, Num("YG = %.0f", w.ptHullCentroid.y));
  std::fputs("\n", f);
  const int k = body.m_nKind;
  const bool lowerBody = k == kPunchColumnPier || k == kPunchDuji || k == kPunchDais || k == kPunchThickArea;
  if ((state == 1 && k == kPunchColumn) || (state == 2 && lowerBody)) {
    Line(f, state == 1 ? "No punch damage between column and raft for rigid upper pier, R/S=50"
                       : "No damage between pier and raft for rigid lower pier, R/S=50");
    std::fputs("\n", f);
    DrawPunchRatio(pen, model, w, true, true);
    return false;
  }
  Line(f, "Coordinates of the center of gravity:");
  Line(f, Num("XG = %.0f", w.ptHullCentroid.x));
  Line(f, Num("YG = %.0f", w.ptHullCentroid.y));
  std::fputs("\n", f);
  WriteSectionBlock(f, w, kSectionEn);
  return true;
}

void EnLoads(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w) {
  const std::vector<PunchLoadRow> rows = PunchSheetLoadRows(RaftPunchInput(run, w), body, true);
  WriteSectionHeading(f, "3. Load");
  Rule(f);
  EnBox(f, {"*  Following  outputs overall load and reaction forces in the coordinate system  *",
            "*  Fz:      Vertical Load(kN)                                                    *",
            "*  Mx:      Unbalanced bending moment around the X axis(kN-m)                    *",
            "*  My:      Unbalanced bending moment around the Y axis(kN-m)                    *",
            "*  R:       Punching cone pile reaction (kN)                                     *"});
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("Comb  ", 6) + R("Fz", 8) + R("Mx", 10) + R("My", 10) + R("R", 10));
  for (const PunchLoadRow& r : rows)
    Line(f, L(ReportFormat("(%2d)", r.comb + 1), 6) + R(Num("%.1f", r.Fz), 8) + R(Num("%.1f", r.Mx), 10) +
                R(Num("%.1f", r.My), 10) + R(Num("%.1f", r.R), 10));
  std::fputs("\n", f);
  Rule(f);
  EnBox(f, {"*  The calculation results of Following  output raft punching result.            *",
            "*  FL:      Vertical Load(kN)                                                    *",
            "*  Munb,x:  Unbalanced bending moment around the X axis(kN-m)                    *",
            "*  Munb,y:  Unbalanced bending moment around the Y axis(kN-m)                    *",
            "*  Punching force                                                                *",
            "*  Punching force amplification factor                                           *"});
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("Comb  ", 6) + R("Fl", 8) + R("Munb,x", 10) + R("Munb,y", 10));
  for (const PunchLoadRow& r : rows)
    Line(f, L(ReportFormat("(%2d)", r.comb + 1), 6) + R(Num("%.1f", r.Fl), 8) + R(Num("%.1f", r.MunbX), 10) +
                R(Num("%.1f", r.MunbY), 10));
}

void EnResultKey(FILE* f, const CPunchWorkspace& w) {
  std::fputs("\n", f);
  WriteSectionHeading(f, "4. Result");
  Rule(f);
  if (w.bUnbalMoment) {
    EnBox(f, {"*  The calculation results of Following  output raft punching result.            *",
              "*  POINT:     No.                                                                *",
              "*  Comb:      The most unfavorable combination number                            *",
              "*  FL:        Punching force of the most unfavorable combination (kN)            *",
              "*  Munb,x:    Unbalanced bending moment around the X axis(kN-m)                  *",
              "*  Munb,y:    Unbalanced bending moment around the Y axis(kN-m)                  *",
              "*  um:        The critical length of punching at 1/2h0(mm)                       *",
              "*  h0:        Effective Height of Punching Cone(mm)                              *",
              "*  αsx,αsy: Unbalanced Moment Partition coefficient that is transmitted by eccentric shear *",
              "*  cABx,cABy: Dis\t\t(mm)                                                     *",
              "*  Isx,Isy:   Moment of inertia(m4)                                              *",
              "*  βs: Ratio of long side to short side of an equivalent rectangular column     *",
              "*  βhp:      Cross section height influence coefficient                         *",
              "*  ft:        v(MPa)                                                             *",
              "*  R/S:        Punching safety factor                                            *"});
    if (w.bFourDir) Line(f, "*  PS: For asymmetric punch pyramid, βhp, um, h0 is calculated respectively     *");
  } else {
    EnBox(f, {"*  Following  output column (wall) punching check calculation results            *",
              "*  Comb:      The most unfavorable combination number                            *",
              "*  FL:        Punching force of the most unfavorable combination number(kN)      *",
              "*  βs: Ratio of long side to short side of an equivalent rectangular column     *",
              "*  βhp:      Cross section height influence coefficient                         *",
              "*  β0:       Punching coefficient                                               *",
              "*  um:        The critical length of punching at  1/2h0 (mm                      *",
              "*  ft:        Design value of axial tensile strength of concrete(MPa)            *",
              "*  h0:        Effective Height of Punching Cone(mm)                              *",
              "*  R/S:       Punching safety factor                                             *",
              "*  Note: Asymmetric punching failure cone is calculated in each direction.       *"});
    Line(f, w.bFourDir ? "*      βhp,β0,um,h0 按4个方向分别计算                                            *"
                       : "*      β0 = ∑(umi*β0i)/∑umi                                                  *");
  }
  Rule(f);
  std::fputs("\n", f);
}

const char* EnVerdict(double rs) { return rs < kPass ? "NO" : "OK"; }

void EnResultTables(const CBaseModel& model, FILE* f, const CPunchMember& body, const CPunchWorkspace& w,
                    const PunchSheetData& d) {
  const bool dirs = w.bFourDir != 0;
  if (dirs) {
    std::string head = L("Direction", 10) + R("βhp", 8);
    if (w.bPileRaft) head += R("β0", 8);
    Line(f, head + R("um", 8) + R("h0", 8));
    static const char* const kDir[] = {"", "x+", "y+", "x-", "y-"};
    for (int k = 1; k <= 4; ++k) {
      const bool used = PunchSheetDirectionUsed(w, k);
      const auto cell = [&](const char* format, double v) { return R(used ? Num(format, v) : "-", 8); };
      std::string row = L(kDir[k], 10) + cell("%.2f", CalcuBetaHp_GB50010(d.cover + w.dDirH0[k]));
      if (w.bPileRaft) row += cell("%.2f", w.dDirBeta0[k]);
      Line(f, row + cell("%.0f", w.dDirUm[k]) + cell("%.0f", w.dDirH0[k]));
    }
    std::fputs("\n", f);
  }
  const bool wallKind = body.m_nKind >= kPunchWall && body.m_nKind <= kPunchLongLimbGroup;
  SkipNotes notes(model, true);
  if (!w.bPileRaft) {
    std::string head = L("POINT", 6) + R("Comb", 6) + R("FL", 8) + R("Munb,x", 8) + R("Munb,y", 8);
    if (!dirs) head += R("um", 8) + R("h0", 6);
    head += R("αsx", 6) + R("αsy", 6) + R("cABx", 8) + R("cABy", 8) + R("Isx", 8) + R("Isy", 8);
    Line(f, head + R("βs", 6) + R("βhp", 6) + R("ft", 6) + R("R/S", 6) + R("Result", 12));
    for (int i = 0; i < w.nSectRecCount; ++i) {
      const PunchSectRec& r = w.pSectRec[i];
      std::string row = L(ReportFormat("%d", i + 1), 6) + R(ReportFormat("(%2d)", r.nComb + 1), 6) +
                        R(Num("%.1f", r.dFl), 8) + R(Num("%.1f", r.dMunbX), 8) + R(Num("%.1f", r.dMunbY), 8);
      if (!dirs) row += R(Num("%.0f", w.dUm), 8) + R(Num("%.0f", w.dH0), 6);
      row += R(Num("%.2f", d.alphaSx), 6) + R(Num("%.2f", d.alphaSy), 6) + R(Num("%.0f", r.dCabX), 8) +
             R(Num("%.0f", r.dCabY), 8) + R(Num("%.4f", w.dIsx * 1e-12), 8) + R(Num("%.4f", w.dIsy * 1e-12), 8);
      Line(f, row + R(Num("%.2f", d.betaS), 6) + R(Num("%.2f", d.betaHp), 6) + R(Num("%.2f", d.ft), 6) +
                  notes.Cells(w, r, ReportFormat("%d", i + 1), 6, EnVerdict(r.dRatio)));
    }
  } else if (wallKind) {
    Line(f, L("Comb", 8) + R("FL", 8) + R("βhp", 8) + R("β0", 8) + R("βs", 8) + R("um", 8) + R("ft", 8) + R("h0", 8) +
                R("R/S", 8) + R("Result", 12));
    for (int i = 0; i < w.nSectRecCount; ++i) {
      const PunchSectRec& r = w.pSectRec[i];
      Line(f, L(ReportFormat("(%2d)", r.nComb + 1), 8) + R(Num("%.1f", r.dFl), 8) + R(Num("%.2f", d.betaHp), 8) +
                  R(Num("%.2f", w.dBeta0), 8) + R(Num("%.2f", d.betaS), 8) + R(Num("%.0f", w.dUm), 8) +
                  R(Num("%.2f", d.ft), 8) + R(Num("%.0f", w.dH0), 8) + notes.Cells(w, r, "", 8, EnVerdict(r.dRatio)));
    }
  } else {
    std::string head = L("Comb", 8) + R("FL", 8);
    if (!dirs) head += R("βhp", 8) + R("β0", 8) + R("um", 8);
    head += R("ft", 8);
    if (!dirs) head += R("h0", 8);
    Line(f, head + R("R/S", 8) + R("Result", 12));
    for (int i = 0; i < w.nSectRecCount; ++i) {
      const PunchSectRec& r = w.pSectRec[i];
      std::string row = L(ReportFormat("(%2d)", r.nComb + 1), 8) + R(Num("%.1f", r.dFl), 8);
      if (!dirs) row += R(Num("%.2f", d.betaHp), 8) + R(Num("%.2f", w.dBeta0), 8) + R(Num("%.0f", w.dUm), 8);
      row += R(Num("%.2f", d.ft), 8);
      if (!dirs) row += R(Num("%.0f", w.dH0), 8);
      Line(f, row + notes.Cells(w, r, "", 8, EnVerdict(r.dRatio)));
    }
  }
  notes.Write(f);
  std::fputs("\n", f);
}

void EnStirrups(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w) {
  Rule(f);
  EnBox(f, {"*  Area of hooping rebar is calculated as follow                                 *",
            "*  Code: GB50010-2010 6.5.1, 6.5.3, 6.5.4                                        *",
            "*        GB50010-2010 Appendix F                                                 *",
            "*        GB50038-2005 Appendix D                                                 *",
            "*  Formula:  (1) Fl,eq <= 1.2*ft*η*um*h0                                        *",
            "*  (2) Fl,eq <= 0.5*ft*η*um*h0 + 0.8*fyv*Asvu (not Defence load control)        *",
            "*  (3) Fl,eq <= 0.5**ftd*η*um*h0 + 1.0*fyd*Asvu (Defence load control)          *",
            "*  Fl,eq is calculated by GB50010-2010 Appendix F (F.0.1-5),(F.0.1-6)            *",
            "*      η=min(η1,η2), η1 = 0.4 + 1.2/βs, η2 = 0.5 + αs*h0/(4*um)           * ",
            "*      ftd is modified concrete tension design strength(MPa)                     *",
            "*      fyd is modified rebar tension design strength(MPa)                        *",
            "*  One leg of hooping rebar: Asv = Asvu / n                                      *",
            "*  n is leg number crossing 45 degree shear section                              *",
            "*  middle column: n=4*h0/s, edge column: n=3*h0/s, corner column: n=2*h0/s       *",
            "*  According to GB50010-2010 11.1.6, seismic factor of punching is 0.85          *",
            "*  According to GB50038-2005, strength of concrete and rebar is modified         *"});
  Rule(f);
  EnBox(f, {"*  Fl,eq: equivalent punching load(kN)                                           *",
            "*  βs:   ratio of long side to short side, 2<=βs<=4                            *",
            "*  αs:   middle column:40, edge column:30, corner column:20                     *",
            "*  fyv:   hooping rebar design strength(MPa)                                     *",
            "*  Asvu:  hooping rebar area for punching(mm*mm)                                 *",
            "*  s:     space of hooping rebar(mm)                                             *",
            "*  n:     leg number of hooping rebar crossing 45 degree shear section           *",
            "*  Asv:  Area of one leg (mm*mm)                                                 *"});
  Rule(f);
  std::fputs("\n", f);
  WriteStirrupRow(run, f, body, w);
}

}  // namespace

void CRaftTxt_EN::WritePunchSheet_EN(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body) {
  PunchWorkspaceOwner own;
  const CPunchWorkspace& w = CheckForSheet(run, own.ws, body, -1.0);
  const PunchSheetData d = PunchSheetDataOf(run, body, w);
  DrawPunchSections(pen, run.model, body, w, d.state, true);
  Rule(f);
  Line(f, EnKindTitle(body.m_nKind));
  Rule(f);
  std::fputs("\n", f);
  WriteReportTimeCN(f);
  EnBasicNotes(f, w);
  EnKeyLines(run, f, body, w);
  if (!EnGeometry(pen, run.model, f, body, w, d.state)) return;
  EnLoads(run, f, body, w);
  EnResultKey(f, w);
  EnResultTables(run.model, f, body, w, d);
  if (w.fAsv > 1e-6) EnStirrups(run, f, body, w);
  DrawPunchRatio(pen, run.model, w, false, true);
}

void CRaftTxt_EN::WriteFsbLoadCombAppendix_EN(const RunContext& run, FILE* f) {
  ReportPrintf(f, "%s\n", "Appendix: List of Load Combination");
  std::fputs("\n", f);
  ReportPrintf(f, "  %-10s%-35s%-50s\n", "No.", "Type", "Comb  ");
  ReportPrintf(f, "  %s\n", BoxBorder(80).c_str());
  if (run.fsb == nullptr) return;
  const CResultArray& results = run.fsb->m_aCombResult;
  static const char* const kKind[] = {"", "Basic combination", "Standard combination", "Quasi-permanent combination"};
  for (int kind : {3, 2, 1})
    for (INT_PTR i = 0; i < results.GetSize(); ++i) {
      const CResult* r = results[i];
      if (r == nullptr || r->nType != kind) continue;
      ReportPrintf(f, "  %-10s%-35s%-50s\n", ReportFormat("(%-2d)", static_cast<int>(i) + 1).c_str(), kKind[kind],
                   ReportText(r->strName).c_str());
    }
}

void CRaftTxt_EN::WritePilePunchSheet_EN(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body) {
  PunchWorkspaceOwner own;
  const CPunchWorkspace& w = CheckForSheet(run, own.ws, body, -1.0);
  DrawPileSections(pen, w, false);
  const double betaHp = CalcuBetaHp_GB50010(PileSheetCover(run, body, true) + w.dH0);
  double ft = GetConcreteFt(body.GetConcreteGrade(run.model));
  if (std::fabs(ft) < 1e-6) ft = GetConcreteFt(run.para.nBetonLevel[kRaftConcreteSlot]);
  const int pos = body.GetPilePosType(RaftPunchInput(run, w));
  const int pile = body.m_aPile.GetSize() > 0 ? body.m_aPile[0] : -1;
  Rule(f);
  Line(f, "*                              qel-F Result of Pile Punching Raft                *");
  Rule(f);
  std::fputs("\n", f);
  WriteReportTimeCN(f);
  WriteSectionHeading(f, "1. General");
  Rule(f);
  EnBox(f, {"*  The calculation results of Following  output Pile punching raft result.       *",
            "*  Calculate by three condition                                                  *",
            "*  (1) inner pile                                                                *",
            "*      Formula: Nl <= 2.8*(bp+h0)*βhp*ft*h0                                     *",
            "*  (2) inner pile, punch ratio λ<1.0                                            *",
            "*      Formula: Nl <= [∑(βi*umi)]*βhp*ft*h0                                   *",
            "*               βi=0.84/(λi+0.2)                                               *",
            "*               when λi=1.0, condition (2) is condition (1)                     *",
            "*  (3) edge pile, corner pile                                                    *",
            "*      Formula: Nl <= [∑(βi*umi)]*βhp*ft*h0                                   *",
            "*               βi=0.56/(λi+0.2)                                               *"});
  Rule(f);
  EnBox(f, {"*  The meanings of the symbols are as follows                                    *",
            "*  Comb: The most unfavorable combination number                                 *",
            "*  Nl:   Pile net reaction force design value(kN)                                *",
            "*  bp:   Circular piles, bp=0.8*d and d is diameter. Square piles, side length.  *",
            "*  βhp: Influence coefficient of section height of plate subjected to punching  *",
            "*        shear capacity.                                                         *",
            "*  ft:   Design value of axial tensile strength of concrete(MPa)                 *",
            "*  h0:   Effective height                                                        *",
            "*  um:   critical perimeter of punching section(mm)                              *",
            "*  β:   punch coefficient, calculate by following formula when punch ratio      *",
            "*        is different                                                            *",
            "*        β=∑(βi*umi)/∑umi                                                    *",
            "*        βi is punch coefficient on one direction.                              *",
            "*        umi is punch length on one direction.                                   *",
            "*  λi:  punch ratio, calculate as a/h0, a is distance from pile boundary to     *",
            "*        column(wall) boundary                                                   *",
            "*  R/S:  Punching safety factor.                                                 *",
            "*  R/S : 50.0 when the pile center in the column wall punching cone range.       *",
            "*  GB50010-2010 11.1.6: seismic punching capacity divided by 0.85                *",
            "*  GB50038-2005 4.2.3: concrete strengths adjusted under civil defence           *"});
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("Punching type", 35) + L(pos == 2   ? "Inner pile punching raft (λ<1.0)"
                                      : pos == 3 ? "Boundary pile punching raft"
                                      : pos == 4 ? "Conner pile punching raft"
                                                 : "Inner pile punching raft (λ=1.0)",
                                      35));
  Line(f, L("Pile No.", 35) + L(ReportFormat("ZH-%d", pile + 1), 50));
  Line(f, L("Punching cone forming method", 50) +
              L("The outer contour of the pile is converted into a square and then offset h0", 50));
  std::fputs("\n", f);
  WriteSectionHeading(f, "2. Geometric Information");
  Line(f, "In the global coordinate system, the coordinates of the square corner:");
  PointTable(f, w.nHullCount, w.pHullX, w.pHullY, "X(mm)", "Y(mm)");
  Line(f, "Coordinates of pile center:");
  Line(f, Num("XG = %.0f", w.ptHullCentroid.x));
  Line(f, Num("YG = %.0f", w.ptHullCentroid.y));
  std::fputs("\n", f);
  Line(f, "Coordinates of the critical section in the global coordinate system:");
  PointTable(f, w.nSectCount, w.pSectX, w.pSectY, "X(mm)", "Y(mm)");
  Line(f, "Square side length:");
  Line(f, Num("bp = %.0f", w.dBc));
  std::fputs("\n", f);
  WriteSectionHeading(f, "3. Load");
  Rule(f);
  EnBox(f, {"*  Following output of basic combination of the pile under the net reaction      *",
            "*  Nl(kN)                                                                        *"});
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("Comb  ", 6) + R("Nl", 8));
  const CArray<int, int>& basic = run.combs.BasicCombs;
  for (INT_PTR i = 0; i < basic.GetSize(); ++i) {
    double n = 0.0, mx = 0.0, my = 0.0;
    body.GetBodyLoad(run.model, basic[i], w.ptHullCentroid, &n, &mx, &my);
    Line(f, L(ReportFormat("(%2d)", basic[i] + 1), 6) + R(Num("%.1f", n > 0.0 ? n : 0.0), 8));
  }
  std::fputs("\n", f);
  WriteSectionHeading(f, "4. Result");
  Rule(f);
  EnBox(f, {"*  The following results of pile punching raft are output                        *",
            "*  Comb: The most unfavorable combination number                                 *",
            "*  Nl:   Pile net reaction force design value(kN)                                *"});
  if (pos == 1)
    Line(f, "*  bp: Circular piles, bp = 0.8 * d (d is diameter). Square piles, bp is side length*");
  else
    EnBox(f, {"*  um:   critical perimeter of punching section(mm)                              *",
              "*  β:   punch coefficient, calculate by following formula when punch ratio      *",
              "*        β=∑(βi*umi)/∑umi                                                    *",
              "*        βi is punch coefficient on one direction.                              *",
              "*        umi is punch length on one direction.                                   *"});
  EnBox(f, {"*  βhp: Section height influence coff                                           *",
            "*  ft:   Design value of axial tensile strength of concrete(MPa)                 *",
            "*  h0:   Effective height                                                        *",
            "*  R/S:  Punching safety factor.                                                 *",
            "*  R/S : 50.0 when the pile center in the column wall punching cone range.       *",
            "*  GB50010-2010 11.1.6: seismic punching capacity divided by 0.85                *",
            "*  GB50038-2005 4.2.3: concrete strengths adjusted under civil defence           *"});
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("Column No.", 10) + R("Comb", 6) + R("Nl", 8) + (pos == 1 ? R("bp", 8) : R("um", 8) + R("β", 8)) + R("βhp", 6) +
              R("ft", 6) + R("h0", 6) + R("R/S", 6) + R("Result", 12));
  const PunchSectRec rec = w.nSectRecCount > 0 ? w.pSectRec[0] : PunchSectRec();
  SkipNotes notes(run.model, true);
  Line(f, L(ReportFormat("%d", pile + 1), 10) + R(ReportFormat("(%2d)", rec.nComb + 1), 6) +
              R(Num("%.1f", rec.dFl), 8) +
              (pos == 1 ? R(Num("%.1f", w.dBc), 8) : R(Num("%.0f", w.dUm), 8) + R(Num("%.2f", w.dBeta0), 8)) +
              R(Num("%.2f", betaHp), 6) + R(Num("%.2f", ft), 6) + R(Num("%.0f", w.dH0), 6) +
              notes.Cells(w, rec, ReportFormat("%d", pile + 1), 6, EnVerdict(rec.dRatio)));
  notes.Write(f);
  std::fputs("\n", f);
  double angle = w.dSectAngle;
  AngleTo14(angle);
  DrawRatioLabel(pen, run.model, w, "R/S=%.2f", angle, true);
}

namespace {
// The file of an English sheet of the Chinese codes by the body kind.
const char* EnSheetFile(int kind) {
  switch (kind) {
    case kPunchColumn: return "QEL-F Result of Column Punching Raft.out";
    case kPunchColumnPier: return "QEL-FResult of Column Pire Punching Raft.out";
    case kPunchWall: return "QEL-F Result of Wall Punching Raft.out";
    case kPunchShortLimbGroup:
    case kPunchLongLimbGroup: return "QEL-F Result of Combined Wall Punching Raft.out";
    case kPunchPile: return "QEL-F Result of Pile Punching Raft.out";
    case kPunchDuji: return "QEL-F Result of Footing Punching Raft.out";
    case kPunchDais: return "QEL-F Result of Platform Punching Raft.out";
    default: return "QEL-F Result of Over-thickening Area Punching Raft.out";
  }
}

// Bearing member (the waterproof slab for its bodies), file, writer and the English combinations; the column
// sheet is written without a bearing member too.
void RunEnSheet(const RunContext& run, const SheetPen& pen, CPunchMember& body, int kind) {
  const int found = body.m_bFsb ? FindPunchBaseRaft(run.model, body)
                                : (body.FindBearingDuji(run.model) || body.FindBearingDais(run.model) ||
                                   body.FindBearingRaft(run.model) || body.FindBearingRaftOfBase(run.model));
  if (found == 0 && kind != kPunchColumn) return;
  if (!SectionFormsOrSay(run, body)) return;
  CReportFile sheet;
  if (!sheet.Open(CString(EnSheetFile(kind)).GetString())) return;
  CRaftTxt_EN txt;
  kind == kPunchPile ? txt.WritePilePunchSheet_EN(run, pen, sheet.Fp(), body)
                     : txt.WritePunchSheet_EN(run, pen, sheet.Fp(), body);
  body.m_bFsb ? txt.WriteFsbLoadCombAppendix_EN(run, sheet.Fp()) : WriteLoadCombAppendix_EN(run.model, sheet.Fp());
  sheet.CloseAndShow();
}

// A footing or cap on the waterproof slab.
void RunEnFsbSheet(const RunContext& run, const SheetPen& pen, CPunchMember& body, int kind) {
  body.m_bFsb = 1;
  RunEnSheet(run, pen, body, kind);
}

}  // namespace

RAFT_MEMBER_PUNCH_SHEETS(CRaftTxt_EN, _EN, true, false, RunEnSheet)
void CRaftTxt_EN::FootingFsbPunchTxt_EN(const RunContext& run, const SheetPen& pen, int footing) {
  MemberBodySheet(run, pen, kPunchDuji, footing, true, RunEnFsbSheet);
}
void CRaftTxt_EN::CapFsbPunchTxt_EN(const RunContext& run, const SheetPen& pen, int cap) {
  MemberBodySheet(run, pen, kPunchDais, cap, true, RunEnFsbSheet);
}
#undef RAFT_MEMBER_PUNCH_SHEETS
