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

// One check of the sheet in one language: punching at 2d, or direct shear at the pile's face.
struct Ec2PileCheck {
  // Left empty in the English entries, so the writer of the notes has to go by the language flag
  // it is given beside them.
  NoteBox notes;  // Chinese; the English notes are those the member sheets share
  const char* types[5];  // by the pile's position (1 interior with a >= 2d, 2 interior with a < 2d, 3 edge, 4 corner)
  const char* type;
  const char* method;
  const char* methodText;
  // Copied into the geometry texts when the sheet is written, because this line is the only one of
  // them that differs between the two checks.
  const char* section;
  const char* loadKey;
  // Symbol of the force handed to the load rows, VEd2 for punching and VEd for direct shear.
  const char* force;
  NoteBox resultKey;  // Chinese, as the notes
};

// One language of the sheet: its texts and its two checks.
struct Ec2PileForm {
  const char* general;
  // Width of the caption column. The longest English caption, "Whether to consider unbalanced
  // moment", has 37 characters and needs the 40; the Chinese captions get by with 20.
  int keyWidth;
  const char* pile;
  const char* moment;
  const char* no;
  const char* yes;
  PileGeometryTexts geometry;  // the section's line by the check
  const char* loads;
  const char* comb;
  const char* results;
  // Indexed by the direct-shear flag: 0 is punching, 1 is direct shear. The order of the
  // initialisers must keep to this.
  Ec2PileCheck checks[2];
};

// Indexed by the english flag, so Chinese has to stay first. The section slot of the geometry
// texts is null in both entries and is filled for the chosen check at run time. In the shear
// entries the three interior texts are equal, because the distance a plays no part at the pile's
// face, yet all five slots are needed since the position still selects one.
const Ec2PileForm kEc2PileForms[2] = {
    {"一、基本说明",
     20,
     "桩编号",
     "是否考虑不平衡弯矩",
     "不考虑",
     "考虑",
     {"二、几何信息", "整体坐标系下，正方形角点坐标:", "桩心G的坐标:", nullptr, "正方形边长:"},
     "三、荷载信息",
     "组合号",
     "四、验算结果",
     {{{{"以下输出单桩对筏板的冲切验算结果", "分3种情况验算", "(1) 内部基桩对筏板冲切，a=2d，a为桩到冲切临界截面距离，d为有效高度",
         "(2) 内部基桩对筏板冲切，a<2d", "(3) 边桩、角桩对筏板冲切", "依据规范: EC2-6.2.2", "验算公式: v <= MAX(vRd,c , vmin)",
         "v = β*VEd2/(Pcr*d)", "vRd,c = CRd,c * k * power(100*ρ1*fck,1/3) * (2d/a)", "VEd2:   冲切力设计值(kN)", "Pcr:    临界截面周长(mm)",
         "d  :    有效高度(mm)", kEc2BetaLines[0], kEc2BetaLines[1], kEc2BetaLines[2], "CRd,c:  计算系数，=0.18/γc，γc取1.5",
         "k:      计算系数，=1+sqrt(200/d)<=2.0", "ρ1:    底部受拉钢筋的配筋率(<=0.02)，双向板按ρ1=sqrt(ρ1x*ρ1y)计算",
         "fck:    混凝土抗压强度标准值(MPa)", "a:      桩边缘到冲切临界截面距离(mm)", "构件编号: ZH-*表示桩"}},
       {"内桩冲板", "内桩冲板(a>=2d)", "内桩冲板(a<2d)", "边桩冲板", "角桩冲板"},
       "冲切类型",
       "冲切锥形成方法",
       "桩外轮廓换算成正方形后向外偏移2d",
       "整体坐标系下，冲切临界截面坐标(正方形向外偏移2d):",
       "以下输出各基本组合下的冲切力设计值VEd2 (kN)",
       "VEd2",
       kEc2PunchKeyCn},
      {{{"以下输出单桩对筏板的直剪验算结果", "分3种情况验算", "(1) 内部基桩对筏板直剪", "(2) 边桩、角桩对筏板直剪",
         "依据规范: EC2 第6.2.2(1)条、6.2.2(6)条、6.4.3(3)条", "验算公式: β*VEd/(u0*d) <= vRd,max", "VEd:     桩轴力设计值(kN)",
         "u0:      桩截面周长(mm)", "d:       有效高度(mm)", kEc2ShearBetaLines[0], kEc2ShearBetaLines[1], kEc2ShearBetaLines[2],
         kEc2VrdMax, "fck:     混凝土抗压强度标准值(MPa)", "构件编号: ZH-*表示桩"}},
       {"内桩直剪", "内桩直剪", "内桩直剪", "边桩直剪", "角桩直剪"},
       "直剪类型",
       "直剪破坏面形成方法",
       "桩外轮廓换算成正方形",
       "整体坐标系下，直剪破坏面坐标:",
       "以下输出各基本组合下的桩轴力设计值VEd (kN)",
       "VEd",
       {{"以下输出剪应力验算结果", "Comb:      最不利组合号", "VEd:       相应于最不利组合的冲切力(kN)", "MEd,x:     绕x轴不平衡弯矩设计值(kN-m)",
         "MEd,y:     绕y轴不平衡弯矩设计值(kN-m)", "Pcr:       冲切临界截面周长(mm)，距柱边缘2d", "d:         冲切锥体的有效高度(mm)",
         "β:        考虑不平衡力矩时的剪应力提高系数", "k:         计算系数，=1+sqrt(200/d)<=2.0",
         "ρ1:       底部受拉钢筋的配筋率(<=0.02)，双向板按ρ1=sqrt(ρ1x*ρ1y)计算", "fck:       混凝土抗压强度标准值(MPa)",
         "R/S:       冲切安全系数，小于1.0时不满足要求"}}}}},
    {"1. General",
     40,
     "Pile No.",
     "Whether to consider unbalanced moment",
     "No",
     "Yes",
     {"2. Geometric Information", "In the global coordinate system, the coordinates of the square corner:",
      "Coordinates of pile center:", nullptr, "Square side length:"},
     "3. Load",
     "Comb  ",
     nullptr,
     {{{},
       {"Inner pile punching raft", "Inner pile punching raft (a>=2d)", "Inner pile punching raft (a<2d)",
        "Boundary pile punching raft", "Conner pile punching raft"},
       "Punching type",
       "Punching cone forming method",
       "The outer contour of the pile is converted into a square and then offset 2d",
       "Coordinates of the critical section in the global coordinate system (the square offset by 2d):",
       "Following output of basic combination of the punching force VEd2 (kN)",
       "VEd2",
       {}},
      {{},
       {"Inner pile direct shear", "Inner pile direct shear", "Inner pile direct shear", "Boundary pile direct shear",
        "Conner pile direct shear"},
       "Direct shear type",
       "Direct shear surface forming method",
       "The outer contour of the pile is converted into a square",
       "Coordinates of the direct shear surface in the global coordinate system:",
       "Following output of basic combination of the pile axial force VEd (kN)",
       "VEd",
       {}}}}};

// Side of the square that stands for the pile in the EC2 check (its hull), mm.
double PileSquareSide(const CPunchWorkspace& w) {
  if (w.nHullCount < 2) return 0.0;
  // Length of the edge between hull entries 1 and 2. Taking the distance rather than a difference
  // in x keeps it right for a turned pile: an edge of 300 in x and 400 in y gives a side of 500.
  return std::hypot(w.pHullX[2] - w.pHullX[1], w.pHullY[2] - w.pHullY[1]);
}

// Writes either check in either language: the selector settles the check, the flag settles the
// texts. The check runs before all output, as the drawings, the pile's position, the moment line
// and the results read its workspace.
void WriteEc2PilePunchSheet(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, double selector,
                            bool english) {
  // The same selector goes to CheckForSheet below. Texts and figures belong to the same check only
  // as long as both calls receive the same value.
  const bool shear = DirectShear(selector);
  // The bool serves as the index, false giving 0 and true giving 1. The next index, by shear,
  // works in the same way.
  const Ec2PileForm& t = kEc2PileForms[english];
  const Ec2PileCheck& c = t.checks[shear];
  // Declared before w and alive to the end of the function, because the results and the final
  // ratio label still read the workspace.
  PunchWorkspaceOwner own;
  const CPunchWorkspace& w = CheckForSheet(run, own.ws, body, selector);
  DrawAciSections(pen, run.model, body, w, true);
  english ? WriteEnBanner(f, Ec2EnTitle(kPunchPile, shear), 1) : WriteBanner(f, shear ? "单桩直剪计算书" : "单桩冲切计算书", 1);
  WriteSectionHeading(f, t.general);
  WriteEc2Notes(f, w, shear, true, english, c.notes);
  // Taken from the checked workspace. Besides edge and corner it tells the two interior cases
  // apart, a >= 2d and a < 2d, which matters for the wording of the punching sheet.
  const int pos = body.GetPilePosType(RaftPunchInput(run, w));
  // Index of the member's first pile, or -1 if it has none. The print adds one, so index 0 reads
  // ZH-1 and the missing pile reads ZH-0.
  const int pile = body.m_aPile.GetSize() > 0 ? body.m_aPile[0] : -1;
  WriteKeyLine(f, {c.type, t.keyWidth, 20}, PileTypeText(pos, c.types));
  WriteKeyLine(f, {t.pile, t.keyWidth, 20}, ReportFormat("ZH-%d", pile + 1));
  WriteKeyLine(f, {c.method, t.keyWidth, 20}, c.methodText);
  // States whether the unbalanced moment enters the check, as found from the model, the member and
  // the finished workspace rather than from a fixed text.
  WriteKeyLine(f, {t.moment, t.keyWidth, 20}, PunchMomentShown(run.model, body, w) ? t.yes : t.no);
  std::fputs("\n", f);
  // The table is const and shared by both checks, so the section line is set in a local copy. It
  // has to be set before WritePileGeometry, since the table holds null there.
  PileGeometryTexts geometry = t.geometry;
  geometry.section = c.section;
  WritePileGeometry(f, w, geometry, PileSquareSide(w));
  WriteSectionHeading(f, t.loads);
  Rule(f);
  Line(f, Note(c.loadKey));
  Rule(f);
  std::fputs("\n", f);
  // The same rows serve both checks, and the force symbol tells the reader which load is meant.
  WritePileLoadRows(run, f, body, w, t.comb, c.force);
  // In English the heading passed here is null and the key is empty, so the language flag has to
  // travel with them.
  WriteEc2Results(run, f, body, w, shear, true, english, t.results, c.resultKey);
  // The label names the check in the drawing, R1/S1 for punching and R2/S2 for direct shear, so
  // that the two ratios of one pile can be told apart.
  DrawEc2Ratio(pen, w, shear ? "R2/S2=%.2f" : "R1/S1=%.2f", shear);
}

}  // namespace
}  // namespace punchsheet

// The selector passes through unchanged, so one entry point yields the punching sheet or the
// direct-shear sheet.
void CRaftTxtEU::WritePilePunchSheet_EC2(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body,
                                         double selector) {
  punchsheet::WriteEc2PilePunchSheet(run, pen, f, body, selector, false);
}

// Differs from the Chinese sheet only in the language flag. The check and the order of the steps
// are shared, so a change in the common routine reaches both reports.
void CRaftTxtEU_EN::WritePilePunchSheet_EC2_EN(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body,
                                               double selector) {
  punchsheet::WriteEc2PilePunchSheet(run, pen, f, body, selector, true);
}
