// Punching sheet of one member under the Chinese codes (GB 50007-2011 8.4.7; JGJ 94-2008 5.9.7 on a pile raft),
// in Chinese and in English from one table of texts per language: basic notes, geometry, loads, results,
// stirrups, and its drawing.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "reports/raft/RaftPunchSheet.h"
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

// One language of the sheet: its texts, and the rows the two languages write apart.
struct GbSheetForm {
  // Selects the verdict wording, the rigid upper line, the banner writer and whether single key
  // lines go out as they stand. It also turns off the point labels in the drawing.
  bool english;
  // Indexed directly with the body's m_nKind and no range check, so the table needs one entry for
  // each kind that reaches this sheet, in kind order.
  const char* const* titles;  // by body kind; the English ones boxed as they stand
  // Section one.
  const char* general;
  // Chosen when bPileRaft is not set. For a square section the moment share in these notes is αsx
  // = 1-1/(1+2/3) = 0.40, so 40 % of the unbalanced moment goes through eccentric shear.
  NoteBox raftNotes;
  // Chosen when bPileRaft is set. These notes already explain β0 and λ, so beta0Notes is not
  // written after them.
  NoteBox pileRaftNotes;
  // Written after raftNotes only, and only when Beta0Shown agrees. The limits on λ bound β0:
  // λ=0.25 gives 0.84/0.45 = 1.87, and λ=1 gives 0.84/1.2 = 0.70, which is the factor in the
  // ordinary raft formula, so the two limits meet at a = h0.
  NoteBox beta0Notes;  // a lower pier with a < h0
  const PunchTypeTexts* types;
  const KeyTexts* keys;
  // Section two. A body the check left on a rigid upper step, or a rigid lower step, ends the sheet with its
  // line; on the other steps the sheet goes on to the section the check took.
  HullTexts hull;
  // Closing line for a lower body whose check state is 2; the upper step takes its line from
  // RigidUpperLine instead.
  const char* lowerEnd;
  const SectionBlockTexts* section;
  // Sections three and four.
  LoadTexts loads;
  const char* results;
  // The key used with an unbalanced moment comes in three pieces, momentKey, beta0Key and
  // momentKeyTail, so that the β0 line can be put in only when the table has a use for it.
  NoteBox momentKey;
  // May be null, in which case WriteResultKey leaves the line out even when β0 is shown.
  const char* beta0Key;
  // May be an empty list: the English form keeps its whole key in momentKey, so its β0 line comes
  // last, while in the Chinese one it stands before βs.
  NoteBox momentKeyTail;
  const char* momentFourDir;
  // The key used without an unbalanced moment. It is followed by exactly one of plainFourDir and
  // plainEvenDir, so both must be set in every form.
  NoteBox plainKey;
  const char* plainFourDir;
  const char* plainEvenDir;
  const char* noCheck;  // no record with a combination
  const char* direction;
  // Handed to WriteDirectionTable with the heading above; it differs between the languages because
  // the heading texts differ in length.
  int directionWidth;
  // Width of the Isx and Isy columns. Heading and rows both read it from here, so a change keeps
  // them aligned.
  int isWidth;
  const char* verdict;
  const StirrupTexts* stirrups;
};

// The 0.5*h0 named in the heading is the same offset with which DrawPunchSections tags the drawn
// section. The texts for θx, θy, c1 and c2 are format strings holding one floating-point
// conversion each, which a changed wording has to keep.
constexpr SectionBlockTexts kSectionEn = {"Critical section coordinates, the outline offset by 0.5*h0 (global coordinate system):",
                                          "Coordinates of the center of gravity:",
                                          "Direction according to tan(2θ)=2Ixy/(Iy-Ix):",
                                          "θx = %.0f degree",
                                          "θy = %.0f degree",
                                          "Coordinates:",
                                          "Length of side:",
                                          "Length of side :",
                                          "c1 = %.0f",
                                          "c2 = %.0f"};

// The last list runs in the same order as kEnTitles. Its empty entries at positions 0 and 5 are
// the ones titled as a plain column there, so they must stay as placeholders or the later names
// shift to the wrong kind.
constexpr PunchTypeTexts kPunchTypeEn = {
    {"Inner", "Boundary Column", "Corner Column", "Unknown Type"},
    "(Circle Column)",
    {"", "Column Pier Punching Raft", "Wall Punching Raft", "Combine Wall Punching Raft", "Combine Wall Punching Raft", "",
     "Footing Punching Raft", "Pile Cap Punching Raft", "Over-thickening Area Punching Raft"}};

constexpr KeyTexts kKeysEn = {20,    "Punching Type", "No.", "Punching cone forming method", "First convex package after the offset",
                              "Direct offset", "Whether to consider unbalanced moment", "No", "Yes"};

// Worked numbers for the formulas in these notes: βs=2 gives η1 = 0.4+0.6 = 1.0 and βs=4 gives
// 0.7. A middle column with h0=800 and um=8000 gives η2 = 0.5+40*800/32000 = 1.5, so with βs=2 the
// smaller value η = 1.0 governs. With a stirrup spacing of 200 the same column has n = 4*800/200 =
// 16 legs, a corner column 8.
const StirrupTexts kStirrupsEn = {
    {{"*  Area of hooping rebar is calculated as follow                                 *",
      "*  Code: GB50010-2010 6.5.1, 6.5.3, 6.5.4                                        *",
      "*        GB50010-2010 Appendix F                                                 *",
      "*        GB50038-2005 Appendix D                                                 *",
      "*  Formula:  (1) Fl,eq <= 1.2*ft*η*um*h0                                        *",
      "*  (2) Fl,eq <= 0.5*ft*η*um*h0 + 0.8*fyv*Asvu (not Defence load control)        *",
      "*  (3) Fl,eq <= 0.5**ftd*η*um*h0 + 1.0*fyd*Asvu (Defence load control)          *",
      "*  Fl,eq is calculated by GB50010-2010 Appendix F (F.0.1-5),(F.0.1-6)            *",
      "*      η=min(η1,η2), η1 = 0.4 + 1.2/βs, η2 = 0.5 + αs*h0/(4*um)           * ",
      "*      ftd is modified concrete tension design strength(MPa)                     *",
      "*      fyd is modified rebar tension design strength(MPa)                        *"},
     true},
    "*  One leg of hooping rebar: Asv = Asvu / n                                      *",
    {{"*  n is leg number crossing 45 degree shear section                              *",
      "*  middle column: n=4*h0/s, edge column: n=3*h0/s, corner column: n=2*h0/s       *",
      "*  According to GB50010-2010 11.1.6, seismic factor of punching is 0.85          *",
      "*  According to GB50038-2005, strength of concrete and rebar is modified         *"},
     true},
    {{"*  Fl,eq: equivalent punching load(kN)                                           *",
      "*  βs:   ratio of long side to short side, 2<=βs<=4                            *",
      "*  αs:   middle column:40, edge column:30, corner column:20                     *",
      "*  fyv:   hooping rebar design strength(MPa)                                     *",
      "*  Asvu:  hooping rebar area for punching(mm*mm)                                 *",
      "*  s:     space of hooping rebar(mm)                                             *",
      "*  n:     leg number of hooping rebar crossing 45 degree shear section           *"},
     true},
    "*  Asv:  Area of one leg (mm*mm)                                                 *",
    false};

// Filled by position, like kGbEn, so a field added to or moved in GbSheetForm has to be added or
// moved in both forms at the same place. As an example of the load note, an upper load of 5000 kN
// less a reaction of 800 kN at a corner column gives a punching force of 4200*1.2 = 5040 kN.
const GbSheetForm kGbCn = {
    false,
    kKindTitles,
    "一、基本说明",
    {{"以下输出平板式筏基的冲切验算结果(考虑不平衡弯矩)", "依据规范:  建筑地基基础设计规范GB50007-2011第8.4.7条",
      "           混凝土结构设计规范GB50010-2010附录F", "依据建筑桩基规范5.9.7条规定，圆柱截面按bc=0.8*dc换算成方柱截面",
      "依据混凝土结构设计规范11.1.6条规定，地震组合下受冲切承载力除以0.85",
      "依据人民防空地下室设计规范4.2.3条规定，人防组合下混凝土强度设计值予以调整", "本程序将GB50007-2011公式(8.4.7-1)扩充为双向受弯",
      "τ = FL/(um*h0) + αsx*Munb,x*cABx/Isx +  αsy*Munb,y*cABy/Isy", "τmax <= 0.7*(0.4+1.2/βs)*βhp*ft",
      "αsx = 1-1/[1+2/3*sqrt(c1/c2)]", "αsy = 1-1/[1+2/3*sqrt(c2/c1)]", "式中x和y是指冲切临界截面的主形心轴",
      "构件编号: Z-*表示柱，W-*表示墙"}},
    {{"以下输出桩筏基础的冲切验算结果(不考虑不平衡弯矩)", "依据规范:  建筑桩基技术规范JGJ94-2008第5.9.7条",
      "依据建筑桩基规范5.9.7条规定，圆柱截面按bc=0.8*dc换算成方柱截面", "依据混凝土结构设计规范11.1.6条规定，地震组合下受冲切承载力除以0.85",
      "依据人民防空地下室设计规范4.2.3条规定，人防组合下混凝土强度设计值予以调整", "Fl <= βhp * β0 * um * ft * h0", "β0 = 0.84/(λ+0.2)",
      "FL:   荷载效应基本组合下的冲切力设计值", "βhp: 截面高度影响系数", "β0:  柱(墙)冲切系数", "um:   冲切破坏锥体一半有效高度处的周长",
      "λ:   冲跨比", "对于不对称冲切破坏锥，需按各方向分别计算冲跨比λ和柱(墙冲切系数)β0", "β0 = ∑(umi*β0i)/∑umi",
      "构件编号: Z-*表示柱，W-*表示墙"}},
    {{"注: 对下柱墩冲切筏板，当a<h0时，考虑冲跨比影响，τmax按下式计算:", "τmax <= β0*(0.4+1.2/βs)*βhp*ft", "β0 = 0.84/(λ+0.2)",
      "式中，λ=a/h0，λ小于0.25取0.25，λ大于1取1。", "a为柱墩边缘到柱(墙)边缘距离，h0为有效高度"}},
    &kPunchTypeCn,
    &kKeysCn,
    kHullCn,
    kRigidLowerCn,
    &kSectionCn,
    {"三、荷载信息",
     kCentroidLoadKeyCn,
     "组合号",
     {{"以下输出冲切临界截面局部坐标系下的竖向冲切力和不平衡弯矩(重心g处的合力)", "FL:      竖向冲切力(kN)",
       "Munb,x:  绕x轴的不平衡弯矩(kN-m)", "Munb,y:  绕y轴的不平衡弯矩(kN-m)", "竖向冲切力 = (上部荷载 - 桩土反力) * 冲切力放大系数",
       "冲切力放大系数，边柱取1.1，角柱取1.2，其他都取1.0"}},
     "Fl",
     "Munb,x",
     "Munb,y",
     false,
     false},
    "四、验算结果",
    {{"以下输出临界截面周边各角点上的剪应力验算结果", "POINT:     点号", "Comb:      最不利组合号", "FL:        相应于最不利组合的冲切力(kN)",
      "Munb,x:    绕x轴不平衡弯矩设计值(kN-m)", "Munb,y:    绕y轴不平衡弯矩设计值(kN-m)", "um:        冲切临界截面1/2h0处的周长(mm)",
      "h0:        冲切锥体的有效高度(mm)", "αsx,αsy: x向和y向不平衡弯矩通过偏心剪力来传递的分配系数",
      "cABx,cABy: 冲切临界截面重心至验算点的距离(mm)", "Isx,Isy:   冲切临界截面对其重心g的极惯性矩(m4)"}},
    "β0:       冲切系数",
    {{"βs:       等效矩形柱长边与短边的比值", "βhp:      截面高度影响系数", "ft:        混凝土轴心抗拉强度设计值(MPa)",
      "R/S:       冲切安全系数，小于1.0时不满足要求", "           当有剪力墙横跨冲切面时，不验算冲切，R/S输出50.00"}},
    "注: 对于不对称冲切破坏锥，按各方向分别计算βhp，um，h0",
    {{"以下输出柱(墙)冲切验算验算结果", "Comb:      最不利组合号", "FL:        相应于最不利组合的冲切力(kN)",
      "βs:       等效矩形柱长边与短边的比值", "βhp:      截面高度影响系数", "β0:       柱(墙)冲切系数",
      "um:        冲切破坏锥体1/2h0处的周长(mm)", "ft:        混凝土轴心抗拉强度设计值(MPa)", "h0:        冲切锥体的有效高度(mm)",
      "R/S:       冲切安全系数，小于1.0时不满足要求", "           当有剪力墙横跨冲切面时，不验算冲切，R/S输出50.00",
      "注: 对于不对称冲切破坏锥，按各方向分别计算冲跨比λ和柱(墙冲切系数)β0，"}},
    "    βhp，β0，um，h0 按4个方向分别计算",
    "    输出的β0为各方向加权平均的结果: β0 = ∑(umi*β0i)/∑umi",
    "不需要验算冲切",
    "方向",
    6,
    10,
    "验算结果",
    &kStirrupsCn};

// Nine entries for kinds 0 to 8. Kinds 0 and 5 share one title and so do 3 and 4, but each repeat
// is needed to keep the index equal to the kind.
constexpr const char* kEnTitles[] = {"*                              qel-F Result of Column Punching Raft              *",
     "*                              qel-F Result of Column Pier Punching Raft         *",
     "*                              qel-F Result of Wall Punching Raft                *",
     "*                              qel-F Result of Combined Wall Punching Raft       *",
     "*                              qel-F Result of Combined Wall Punching Raft       *",
     "*                              qel-F Result of Column Punching Raft              *",
     "*                              qel-F Result of Footing Punching Raft             *",
     "*                              qel-F Result of Pile Cap Punching Raft            *",
     "*               qel-F Result of Over-thickening Area Punching Raft               *"};

// Note lists whose lines already carry their star borders are given the flag true; beta0Notes has
// plain lines and leaves the flag out. The padding inside the starred lines is part of the text,
// so an edited line has to be padded again by hand to keep the right border straight.
const GbSheetForm kGbEn = {
    true,
    kEnTitles,
    "1. General",
    {{"*  The calculation results of Following  output raft punching result.            *",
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
      "*  No.: Z-* means column, W-* means wall                                         *"},
     true},
    {{"*  The calculation results of Following  output raft punching result.            *",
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
      "*  No.: Z-* means column. W-* means wall.                                        *"},
     true},
    {{"Note: a lower pier punching the raft with a<h0 takes the shear span ratio into account:",
      "τmax <= β0*(0.4+1.2/βs)*βhp*ft", "β0 = 0.84/(λ+0.2)", "where λ=a/h0, λ not less than 0.25 and not more than 1.",
      "a: distance from the pier edge to the column (wall) edge, h0: effective depth"}},
    &kPunchTypeEn,
    &kKeysEn,
    kHullEn,
    kRigidLowerEn,
    &kSectionEn,
    {"3. Load",
     {{"*  Following  outputs overall load and reaction forces in the coordinate system  *",
       "*  Fz:      Vertical Load(kN)                                                    *",
       "*  Mx:      Unbalanced bending moment around the X axis(kN-m)                    *",
       "*  My:      Unbalanced bending moment around the Y axis(kN-m)                    *",
       "*  R:       Punching cone pile reaction (kN)                                     *"},
      true},
     "Comb  ",
     {{"*  The calculation results of Following  output raft punching result.            *",
       "*  FL:      Vertical Load(kN)                                                    *",
       "*  Munb,x:  Unbalanced bending moment around the X axis(kN-m)                    *",
       "*  Munb,y:  Unbalanced bending moment around the Y axis(kN-m)                    *",
       "*  Punching force                                                                *",
       "*  Punching force amplification factor                                           *"},
      true},
     "Fl",
     "Munb,x",
     "Munb,y",
     false,
     false},
    "4. Result",
    {{"*  The calculation results of Following  output raft punching result.            *",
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
      "*  R/S:        Punching safety factor                                            *"},
     true},
    "β0:       Punching coefficient",
    {{}, true},
    "*  PS: For asymmetric punch pyramid, βhp, um, h0 is calculated respectively     *",
    {{"*  Following  output column (wall) punching check calculation results            *",
      "*  Comb:      The most unfavorable combination number                            *",
      "*  FL:        Punching force of the most unfavorable combination number(kN)      *",
      "*  βs: Ratio of long side to short side of an equivalent rectangular column     *",
      "*  βhp:      Cross section height influence coefficient                         *",
      "*  β0:       Punching coefficient                                               *",
      "*  um:        The critical length of punching at  1/2h0 (mm                      *",
      "*  ft:        Design value of axial tensile strength of concrete(MPa)            *",
      "*  h0:        Effective Height of Punching Cone(mm)                              *",
      "*  R/S:       Punching safety factor                                             *",
      "*  Note: Asymmetric punching failure cone is calculated in each direction.       *"},
     true},
    "*      βhp,β0,um,h0 are calculated in each of the 4 directions                  *",
    "*      β0 = ∑(umi*β0i)/∑umi                                                  *",
    "No punching check is required",
    "Direction",
    10,
    8,
    "Result",
    &kStirrupsEn};

// Critical section with its labels, circular column outline and cone base; none where the sheet ends at a
// rigid step. The English sheet leaves out the point labels.
void DrawPunchSections(const SheetPen& pen, const CBaseModel& model, const CPunchMember& body, const CPunchWorkspace& w,
                       int state, bool english) {
  // Stays open over all the drawing below and is closed on the last line. The function has no
  // early return, which keeps the pair matched.
  GraphicFunc::OpenCurrentDB(1);
  UseSheetVerdictLayer(pen, true);
  const int k = body.m_nKind;
  // Lower bodies, for which a check state of 2 means that no cone forms. A wall in state 2 still
  // gets its section and cone.
  const bool lowerBody = k == 1 || k == 6 || k == 7 || k == 8;
  // Has to name the same cases as the test in WriteGeometry that ends the sheet. If the two drift
  // apart, the drawing shows a section the text does not list, or the reverse.
  const bool cone = !(RigidUpperEnd(w) || (state == 1 && k == kPunchColumn) || (state == 2 && lowerBody));
  if (cone) {
    GraphicFunc::SetOverrideColor(huxColor(255, 255, 0));
    // The labels belong to the section outline, so they are drawn only if AddTagged reports
    // success. The last argument is half the effective depth: h0=900 tags the section with 450,
    // while the cone base below is tagged with the full 900.
    if (AddTagged(w.nSectCount, w.pSectX, w.pSectY, L"qz_ljjm", 0.5 * w.dH0) && !english) {
      PunchDrawContext ctx;
      ctx.layers = pen.layers;
      ctx.textSize = pen.textHeight;
      DrawPunchPointLabels(ctx, w);
    }
    // Cleared before the circular column is drawn, which would otherwise take the section's
    // yellow.
    GraphicFunc::ClearOverrideColor();
  }
  // Drawn in both cases, so a sheet that ends at a rigid step still shows the column outline.
  DrawCircularColumn(pen, model, body);
  if (cone) {
    GraphicFunc::SetOverrideColor(huxColor::ColorCFG[15]);
    // Either lookup can give null. A body without a column, or a column without a pier definition,
    // then counts as not being on top.
    const CColumn* c = FirstColumn(model, body);
    const CColumnPierDef* pier = c != nullptr ? c->GetPierDefPtr(model) : nullptr;
    // The top tag needs all three: a column pier body, exactly one column in it, and a pier
    // definition of kind 1. A pier body with two columns therefore gets the bottom tag whatever
    // its definition says. The null test has to stay ahead of the read of pier->kind.
    const bool top = k == kPunchColumnPier && body.m_aColumn.GetSize() == 1 && pier != nullptr && pier->kind == 1;
    AddTagged(w.nConeCount, w.pConeX, w.pConeY, top ? L"qz_fbxjx_top" : L"qz_fbxjx_bot", w.dH0);
    GraphicFunc::ClearOverrideColor();
  }
  GraphicFunc::CloseCurrentDB();
}

void WriteBasicNotes(FILE* f, const CPunchWorkspace& w, const GbSheetForm& t) {
  WriteSectionHeading(f, t.general);
  Rule(f);
  WriteNotes(f, w.bPileRaft ? t.pileRaftNotes : t.raftNotes);
  Rule(f);
  // The size test lets a form leave beta0Notes empty without an extra rule being printed under
  // nothing.
  if (!w.bPileRaft && t.beta0Notes.lines.size() > 0 && Beta0Shown(w)) {
    WriteNotes(f, t.beta0Notes);
    Rule(f);
  }
  std::fputs("\n", f);
}

// Section two; false when the sheet ends after it: the check left the body on a rigid upper step (or a
// column stands on one), or a rigid lower step forms no cone.
bool WriteGeometry(const SheetPen& pen, const CBaseModel& model, FILE* f, const CPunchMember& body,
                   const CPunchWorkspace& w, int state, const GbSheetForm& t) {
  // Written before the rigid step test, so a sheet that ends early still shows how the outline was
  // formed.
  WriteHullBlock(f, w, t.hull);
  const int k = body.m_nKind;
  const bool lower = k == kPunchColumnPier || k == kPunchDuji || k == kPunchDais || k == kPunchThickArea;
  const char* end = nullptr;
  // The upper step is tested first, so its line wins if both cases hold. State 1 by itself ends
  // the sheet only for a column; other kinds also need RigidUpperEnd.
  if (RigidUpperEnd(w) || (state == 1 && k == kPunchColumn))
    end = RigidUpperLine(k, t.english);
  else if (state == 2 && lower)
    end = t.lowerEnd;
  // The caller returns at once on false and does not reach its own DrawPunchRatio, so the ratio is
  // drawn here, with the rigid flag set to true.
  if (end != nullptr) {
    Line(f, end);
    std::fputs("\n", f);
    DrawPunchRatio(pen, model, w, true, t.english);
    return false;
  }
  WriteSectionBlock(f, w, *t.section);
  return true;
}

void WriteResultKey(FILE* f, const CPunchWorkspace& w, const GbSheetForm& t) {
  // The English key lines are written unchanged, the Chinese ones are left to WriteNote to lay
  // out.
  const bool asIs = t.english;
  std::fputs("\n", f);
  WriteSectionHeading(f, t.results);
  Rule(f);
  // Without an unbalanced moment one of two closing lines is always added: the directional note
  // for bFourDir, otherwise the weighted mean of β0. With a moment the closing line appears only
  // for bFourDir.
  if (w.bUnbalMoment) {
    WriteNotes(f, t.momentKey);
    if (t.beta0Key != nullptr && Beta0Shown(w)) WriteNote(f, t.beta0Key, asIs);
    WriteNotes(f, t.momentKeyTail);
    if (w.bFourDir) WriteNote(f, t.momentFourDir, asIs);
  } else {
    WriteNotes(f, t.plainKey);
    WriteNote(f, w.bFourDir ? t.plainFourDir : t.plainEvenDir, asIs);
  }
  Rule(f);
  std::fputs("\n", f);
}

void WriteResultTable(const CBaseModel& model, FILE* f, const CPunchMember& body, const CPunchWorkspace& w,
                      const PunchSheetData& d, const GbSheetForm& t) {
  // With four directions um and h0 have no single value, so their columns are dropped here; on a
  // pile raft βhp and β0 go too. WriteGbPunchSheet prints the direction table ahead of this one in
  // that case.
  const bool dirs = w.bFourDir != 0;
  const bool beta0 = d.beta0;
  const auto verdict = [&](double rs) { return t.english ? EnVerdict(rs) : Verdict(rs); };
  // One object serves all rows: Cells is called for each record and Write once after the loop, so
  // it must live across the whole table.
  SkipNotes notes(model, t.english);
  if (!w.bPileRaft) {
    // Each heading cell and its row cell must have the same width and stand under the same
    // condition. In Chinese with um, h0 and β0 shown the widths add up to 36+14+12+16+20+6+24+12 =
    // 140; the English sheet has 136 because its two inertia columns are 8 wide instead of 10.
    std::string head = L("POINT", 6) + R("Comb", 6) + R("FL", 8) + R("Munb,x", 8) + R("Munb,y", 8);
    if (!dirs) head += R("um", 8) + R("h0", 6);
    head += R("αsx", 6) + R("αsy", 6) + R("cABx", 8) + R("cABy", 8) + R("Isx", t.isWidth) + R("Isy", t.isWidth);
    if (beta0) head += R("β0", 6);
    Line(f, head + R("βs", 6) + R("βhp", 6) + R("ft", 6) + R("R/S", 6) + R(t.verdict, 12));
    // One row per checked point. The point number is the record's index plus one, and nComb also
    // counts from zero, so the stored combination 4 prints as ( 5).
    for (int i = 0; i < w.nSectRecCount; ++i) {
      const PunchSectRec& r = w.pSectRec[i];
      std::string row = L(ReportFormat("%d", i + 1), 6) + R(ReportFormat("(%2d)", r.nComb + 1), 6) +
                        R(Num("%.1f", r.dFl), 8) + R(Num("%.1f", r.dMunbX), 8) + R(Num("%.1f", r.dMunbY), 8);
      if (!dirs) row += R(Num("%.0f", w.dUm), 8) + R(Num("%.0f", w.dH0), 6);
      // The factor 1e-12 turns mm4 into the m4 promised in the key, being (1e-3) to the fourth
      // power: 2.5e12 mm4 prints as 2.5000.
      row += R(Num("%.2f", d.alphaSx), 6) + R(Num("%.2f", d.alphaSy), 6) + R(Num("%.0f", r.dCabX), 8) +
             R(Num("%.0f", r.dCabY), 8) + R(Num("%.4f", w.dIsx * 1e-12), t.isWidth) +
             R(Num("%.4f", w.dIsy * 1e-12), t.isWidth);
      if (beta0) row += R(Num("%.2f", w.dBeta0), 6);
      Line(f, row + R(Num("%.2f", d.betaS), 6) + R(Num("%.2f", d.betaHp), 6) + R(Num("%.2f", d.ft), 6) +
                  notes.Cells(w, r, ReportFormat("%d", i + 1), 6, verdict(r.dRatio)));
    }
  } else {
    // A pile raft row has no point number, moments or inertia, so it starts with the combination.
    // The widths add up to 76, or 44 when the four directional columns are left out.
    std::string head = L("Comb", 8) + R("FL", 8);
    if (!dirs) head += R("βhp", 8) + R("β0", 8) + R("um", 8);
    head += R("ft", 8);
    if (!dirs) head += R("h0", 8);
    Line(f, head + R("R/S", 8) + R(t.verdict, 12));
    for (int i = 0; i < w.nSectRecCount; ++i) {
      const PunchSectRec& r = w.pSectRec[i];
      std::string row = L(ReportFormat("(%2d)", r.nComb + 1), 8) + R(Num("%.1f", r.dFl), 8);
      if (!dirs) row += R(Num("%.2f", d.betaHp), 8) + R(Num("%.2f", w.dBeta0), 8) + R(Num("%.0f", w.dUm), 8);
      row += R(Num("%.2f", d.ft), 8);
      if (!dirs) row += R(Num("%.0f", w.dH0), 8);
      // The first text is empty because these rows have no point number to refer to.
      Line(f, row + notes.Cells(w, r, "", 8, verdict(r.dRatio)));
    }
  }
  // Must follow the loops, since the notes depend on the rows already passed through Cells.
  notes.Write(f);
  std::fputs("\n", f);
}

void WriteGbPunchSheet(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, const GbSheetForm& t) {
  PunchWorkspaceOwner own;
  // The check runs first because all that follows reads its workspace. The result is held by
  // reference and own holds the workspace passed in, so own has to stay in scope until the last
  // writer is done.
  const CPunchWorkspace& w = CheckForSheet(run, own.ws, body, -1.0);
  // Values derived once from the finished check. Its state goes to both the drawing and
  // WriteGeometry, so the two decide on a rigid step from the same number.
  const PunchSheetData d = PunchSheetDataOf(run, body, w);
  const int k = body.m_nKind;
  DrawPunchSections(pen, run.model, body, w, d.state, t.english);
  // The kind is used as an index here, so it must lie within the title table of the chosen
  // language.
  t.english ? WriteEnBanner(f, t.titles[k], 0) : WriteBanner(f, t.titles[k]);
  WriteBasicNotes(f, w, t);
  WriteKeyLines(f, *t.keys, PunchTypeText(run, body, w, *t.types), body, PunchMomentShown(run.model, body, w));
  // On a rigid step the load, result and stirrup sections are all left out; WriteGeometry has
  // already written the closing line and drawn the ratio.
  if (!WriteGeometry(pen, run.model, f, body, w, d.state, t)) return;
  // The rows of the check's own reaction region, in both languages.
  WriteLoadTables(f, t.loads, PunchSheetLoadRows(RaftPunchInput(run, w), body, false));
  WriteResultKey(f, w, t);
  bool any = false;
  // A record with nComb of -1 has no governing combination. One record with a combination is
  // enough to print the table; no records at all count the same as all records being -1.
  for (int i = 0; i < w.nSectRecCount; ++i) any = any || w.pSectRec[i].nComb != -1;
  // The result heading and key are already written, so this line stands in place of the table. No
  // stirrups and no ratio are output either.
  if (!any) {
    Line(f, t.noCheck);
    std::fputs("\n", f);
    return;
  }
  // Comes before the result table and carries the values by direction; the last argument tells it
  // whether the body is on a pile raft.
  if (w.bFourDir) WriteDirectionTable(f, w, d, t.direction, t.directionWidth, w.bPileRaft != 0);
  WriteResultTable(run.model, f, body, w, d, t);
  // The small threshold treats a stirrup area that is zero apart from rounding as none, so the
  // section appears only where stirrups were really computed.
  if (w.fAsv > 1e-6) WriteStirrups(run, f, body, w, *t.stirrups);
  // Reached only after a full result table, hence the rigid flag is false, unlike the call in
  // WriteGeometry.
  DrawPunchRatio(pen, run.model, w, false, t.english);
}

}  // namespace
}  // namespace punchsheet

// Shares the whole sequence with the English sheet; only the form passed differs, so a change in
// the writer affects both languages.
void CRaftTxt::WritePunchSheet_GB(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body) {
  punchsheet::WriteGbPunchSheet(run, pen, f, body, punchsheet::kGbCn);
}

void CRaftTxt_EN::WritePunchSheet_EN(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body) {
  punchsheet::WriteGbPunchSheet(run, pen, f, body, punchsheet::kGbEn);
}
