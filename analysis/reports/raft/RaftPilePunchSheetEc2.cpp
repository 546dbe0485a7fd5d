// Punching and direct-shear sheets of a single pile punching the raft under Eurocode 2, in Chinese and in
// English.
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
namespace {

// Side of the square that stands for the pile in the EC2 check (its hull), mm.
double PileSquareSide(const CPunchWorkspace& w) {
  if (w.nHullCount < 2) return 0.0;
  return std::hypot(w.pHullX[2] - w.pHullX[1], w.pHullY[2] - w.pHullY[1]);
}

void Ec2PilePunchSheet(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body,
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

// The pile sheets of EC2 in English: the content of the Chinese pile sheets, the words of the English sheets.
void Ec2PilePunchSheetEn(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body,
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

}  // namespace
}  // namespace punchsheet

void CRaftTxtEU::WritePilePunchSheet_EC2(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body,
                                         double selector) {
  punchsheet::Ec2PilePunchSheet(run, pen, f, body, selector);
}

void CRaftTxtEU_EN::WritePilePunchSheet_EC2_EN(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body,
                                               double selector) {
  punchsheet::Ec2PilePunchSheetEn(run, pen, f, body, selector);
}
