// Punching (control perimeter at 2d) and direct-shear sheets of one member under Eurocode 2, in Chinese and
// in English; the parts the pile sheets share with them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "reports/raft/RaftPunchSheet.h"
#include "reports/raft/RaftPunchSheetEc2.h"
#include "reports/raft/RaftPunchSheetParts.h"
#include "reports/raft/RaftSheetRows.h"

#include "codes/Ec2AciFormulas.h"
#include "codes/MaterialStrength.h"
#include "drawing/CBaseLayer.h"
#include "drawing/punch/PunchDraw.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "members/punch/PunchCheck.h"
#include "model/CBaseModel.h"
#include "model/CCalPara.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"
#include "model/CPunchMember.h"
#include "model/ReportTime.h"
#include "model/RunContext.h"
#include "common/ReportText.h"
#include "reports/raft/CRaftTxt.h"
#include "geometry/xAngle.h"

namespace punchsheet {

bool DirectShear(double selector) { return std::fabs(selector) < 1e-6; }

bool Ec2MomentShown(const CBaseModel& model, const CPunchMember& body, const CPunchWorkspace& w) {
  const bool wallKind = body.m_nKind >= kPunchWall && body.m_nKind <= kPunchLongLimbGroup;
  const CCalPara* para = model.m_pCalPara;
  return w.bUnbalMoment != 0 && body.m_nKind != kPunchPile && (!wallKind || (para != nullptr && para->IsWallPunchMoment()));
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

void WriteEc2ResultRow(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w, bool shear,
                       bool pile, const Ec2RowForm& form) {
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

namespace {

// A box line one column narrower (the punching notes' Pcr line off a pile raft).
std::string NarrowNote(std::string_view text) {
  return PadRight("*  " + std::string(text), kReportBoxWidth - 2) + "*";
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

}  // namespace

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

namespace {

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

void Ec2PunchSheet(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body,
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

void Ec2PunchSheetEn(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body,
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

}  // namespace
}  // namespace punchsheet

void CRaftTxtEU::WritePunchSheet_EC2(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body,
                                     double selector) {
  punchsheet::Ec2PunchSheet(run, pen, f, body, selector);
}

void CRaftTxtEU_EN::WritePunchSheet_EC2_EN(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body,
                                           double selector) {
  punchsheet::Ec2PunchSheetEn(run, pen, f, body, selector);
}
