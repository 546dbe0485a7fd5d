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

// One language and check of the sheet (punching at 2d, direct shear at the pile's face): its texts. The
// English notes and result key are those the member sheets share.
struct Ec2PileForm {
  const char* title;  // the English one boxed as it stands
  const char* general;
  NoteBox notes;
  const char* types[5];  // by the pile's position (1 interior with a >= 2d, 2 interior with a < 2d, 3 edge, 4 corner)
  KeyLine type;
  KeyLine pile;
  KeyLine method;
  const char* methodText;
  KeyLine moment;
  const char* no;
  const char* yes;
  PileGeometryTexts geometry;
  const char* loads;
  const char* loadKey;
  const char* comb;
  const char* force;
  const char* results;
  NoteBox resultKey;
  const char* ratioFormat;
};

const Ec2PileForm kEc2PileForms[2][2] = {
    {{"单桩冲切计算书",
      "一、基本说明",
      {{"以下输出单桩对筏板的冲切验算结果", "分3种情况验算", "(1) 内部基桩对筏板冲切，a=2d，a为桩到冲切临界截面距离，d为有效高度",
        "(2) 内部基桩对筏板冲切，a<2d", "(3) 边桩、角桩对筏板冲切", "依据规范: EC2-6.2.2", "验算公式: v <= MAX(vRd,c , vmin)",
        "v = β*VEd2/(Pcr*d)", "vRd,c = CRd,c * k * power(100*ρ1*fck,1/3) * (2d/a)", "VEd2:   冲切力设计值(kN)", "Pcr:    临界截面周长(mm)",
        "d  :    有效高度(mm)", kEc2BetaLines[0], kEc2BetaLines[1], kEc2BetaLines[2], "CRd,c:  计算系数，=0.18/γc，γc取1.5",
        "k:      计算系数，=1+sqrt(200/d)<=2.0", "ρ1:    底部受拉钢筋的配筋率(<=0.02)，双向板按ρ1=sqrt(ρ1x*ρ1y)计算",
        "fck:    混凝土抗压强度标准值(MPa)", "a:      桩边缘到冲切临界截面距离(mm)", "构件编号: ZH-*表示桩"}},
      {"内桩冲板", "内桩冲板(a>=2d)", "内桩冲板(a<2d)", "边桩冲板", "角桩冲板"},
      {"冲切类型", 20, 20},
      {"桩编号", 20, 20},
      {"冲切锥形成方法", 20, 20},
      "桩外轮廓换算成正方形后向外偏移2d",
      {"是否考虑不平衡弯矩", 20, 20},
      "不考虑",
      "考虑",
      {"二、几何信息", "整体坐标系下，正方形角点坐标:", "桩心G的坐标:", "整体坐标系下，冲切临界截面坐标(正方形向外偏移2d):", "正方形边长:"},
      "三、荷载信息",
      "以下输出各基本组合下的冲切力设计值VEd2 (kN)",
      "组合号",
      "VEd2",
      "四、验算结果",
      kEc2PunchKeyCn,
      "R1/S1=%.2f"},
     {"单桩直剪计算书",
      "一、基本说明",
      {{"以下输出单桩对筏板的直剪验算结果", "分3种情况验算", "(1) 内部基桩对筏板直剪", "(2) 边桩、角桩对筏板直剪",
        "依据规范: EC2 第6.2.2(1)条、6.2.2(6)条、6.4.3(3)条", "验算公式: β*VEd/(u0*d) <= vRd,max", "VEd:     桩轴力设计值(kN)",
        "u0:      桩截面周长(mm)", "d:       有效高度(mm)", kEc2ShearBetaLines[0], kEc2ShearBetaLines[1], kEc2ShearBetaLines[2],
        kEc2VrdMax, "fck:     混凝土抗压强度标准值(MPa)", "构件编号: ZH-*表示桩"}},
      {"内桩直剪", "内桩直剪", "内桩直剪", "边桩直剪", "角桩直剪"},
      {"直剪类型", 20, 20},
      {"桩编号", 20, 20},
      {"直剪破坏面形成方法", 20, 20},
      "桩外轮廓换算成正方形",
      {"是否考虑不平衡弯矩", 20, 20},
      "不考虑",
      "考虑",
      {"二、几何信息", "整体坐标系下，正方形角点坐标:", "桩心G的坐标:", "整体坐标系下，直剪破坏面坐标:", "正方形边长:"},
      "三、荷载信息",
      "以下输出各基本组合下的桩轴力设计值VEd (kN)",
      "组合号",
      "VEd",
      "四、验算结果",
      {{"以下输出剪应力验算结果", "Comb:      最不利组合号", "VEd:       相应于最不利组合的冲切力(kN)", "MEd,x:     绕x轴不平衡弯矩设计值(kN-m)",
        "MEd,y:     绕y轴不平衡弯矩设计值(kN-m)", "Pcr:       冲切临界截面周长(mm)，距柱边缘2d", "d:         冲切锥体的有效高度(mm)",
        "β:        考虑不平衡力矩时的剪应力提高系数", "k:         计算系数，=1+sqrt(200/d)<=2.0",
        "ρ1:       底部受拉钢筋的配筋率(<=0.02)，双向板按ρ1=sqrt(ρ1x*ρ1y)计算", "fck:       混凝土抗压强度标准值(MPa)",
        "R/S:       冲切安全系数，小于1.0时不满足要求"}},
      "R2/S2=%.2f"}},
    {{Ec2EnTitle(kPunchPile, false),
      "1. General",
      {},
      {"Inner pile punching raft", "Inner pile punching raft (a>=2d)", "Inner pile punching raft (a<2d)",
       "Boundary pile punching raft", "Conner pile punching raft"},
      {"Punching type", 40, 20},
      {"Pile No.", 40, 20},
      {"Punching cone forming method", 40, 20},
      "The outer contour of the pile is converted into a square and then offset 2d",
      {"Whether to consider unbalanced moment", 40, 20},
      "No",
      "Yes",
      {"2. Geometric Information", "In the global coordinate system, the coordinates of the square corner:",
       "Coordinates of pile center:", "Coordinates of the critical section in the global coordinate system:", "Square side length:"},
      "3. Load",
      "Following output of basic combination of the punching force VEd2 (kN)",
      "Comb  ",
      "VEd2",
      nullptr,
      {},
      "R1/S1=%.2f"},
     {Ec2EnTitle(kPunchPile, true),
      "1. General",
      {},
      {"Inner pile direct shear", "Inner pile direct shear", "Inner pile direct shear", "Boundary pile direct shear",
       "Conner pile direct shear"},
      {"Direct shear type", 40, 20},
      {"Pile No.", 40, 20},
      {"Direct shear surface forming method", 40, 20},
      "The outer contour of the pile is converted into a square",
      {"Whether to consider unbalanced moment", 40, 20},
      "No",
      "Yes",
      {"2. Geometric Information", "In the global coordinate system, the coordinates of the square corner:",
       "Coordinates of pile center:", "Coordinates of the direct shear surface in the global coordinate system:",
       "Square side length:"},
      "3. Load",
      "Following output of basic combination of the pile axial force VEd (kN)",
      "Comb  ",
      "VEd",
      nullptr,
      {},
      "R2/S2=%.2f"}}};

// Side of the square that stands for the pile in the EC2 check (its hull), mm.
double PileSquareSide(const CPunchWorkspace& w) {
  if (w.nHullCount < 2) return 0.0;
  return std::hypot(w.pHullX[2] - w.pHullX[1], w.pHullY[2] - w.pHullY[1]);
}

void WriteEc2PilePunchSheet(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, double selector,
                            bool english) {
  const bool shear = DirectShear(selector);
  const Ec2PileForm& t = kEc2PileForms[english][shear];
  PunchWorkspaceOwner own;
  const CPunchWorkspace& w = CheckForSheet(run, own.ws, body, selector);
  DrawAciSections(pen, run.model, body, w, true);
  english ? WriteEnBanner(f, t.title, 1) : WriteBanner(f, t.title, 1);
  WriteSectionHeading(f, t.general);
  WriteEc2Notes(f, w, shear, true, english, t.notes);
  const int pos = body.GetPilePosType(RaftPunchInput(run, w));
  const int pile = body.m_aPile.GetSize() > 0 ? body.m_aPile[0] : -1;
  WriteKeyLine(f, t.type, PileTypeText(pos, t.types));
  WriteKeyLine(f, t.pile, ReportFormat("ZH-%d", pile + 1));
  WriteKeyLine(f, t.method, t.methodText);
  WriteKeyLine(f, t.moment, PunchMomentShown(run.model, body, w) ? t.yes : t.no);
  std::fputs("\n", f);
  WritePileGeometry(f, w, t.geometry, PileSquareSide(w));
  WriteSectionHeading(f, t.loads);
  Rule(f);
  Line(f, Note(t.loadKey));
  Rule(f);
  std::fputs("\n", f);
  WritePileLoadRows(run, f, body, w, t.comb, t.force);
  WriteEc2Results(run, f, body, w, shear, true, english, t.results, t.resultKey);
  DrawEc2Ratio(pen, w, t.ratioFormat, shear);
}

}  // namespace
}  // namespace punchsheet

void CRaftTxtEU::WritePilePunchSheet_EC2(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body,
                                         double selector) {
  punchsheet::WriteEc2PilePunchSheet(run, pen, f, body, selector, false);
}

void CRaftTxtEU_EN::WritePilePunchSheet_EC2_EN(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body,
                                               double selector) {
  punchsheet::WriteEc2PilePunchSheet(run, pen, f, body, selector, true);
}
