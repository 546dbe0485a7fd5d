// Punching sheet of a single pile punching the raft under the Chinese codes (JGJ 94-2008 5.9.7), in Chinese
// and in English.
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

// One language of the sheet: its texts and the rows the languages write apart.
struct GbPileForm {
  // Besides the differences named on the right, this flag picks the banner writer, the language of
  // the skip notes and the verdict words. One writer can thus serve both tables below.
  bool english;  // no point labels drawn, the raft's top cover, the ratio along θ
  const char* title;
  const char* general;
  NoteBox cases;
  NoteBox symbols;
  // The entry is picked by the value GetPilePosType returns, so the order of the five texts is
  // fixed. A corner pile, position 4, takes the last one.
  const char* types[5];  // by the pile's position (1 interior, 2 interior with λ < 1, 3 edge, 4 corner), else [0]
  KeyLine type;
  KeyLine pile;
  KeyLine method;
  const char* methodText;
  PileGeometryTexts geometry;
  const char* loads;
  NoteBox loadKey;
  // Padded to 6 columns, the same as the "(%2d)" cells printed below it. A head wider than 6 would
  // push Nl, Np and Fz out of line with their numbers.
  const char* comb;  // head of the rows of Nl, Np and Fz by combination
  const char* results;
  NoteBox resultKey;
  // Printed in place of perimeterKey when the position is 1. The table then has a bp column where
  // other positions have um and β, so the key explains just the symbols the reader will find.
  const char* sideKey;  // an interior pile (λ = 1.0)
  NoteBox perimeterKey;
  NoteBox resultKeyTail;
  const char* number;
  // Used for the head and for the value row alike, so the two stay aligned. It has to be at least
  // the display width of number: "Column No." fills its 10 columns exactly.
  int numberWidth;
  const char* verdict;
};

// Filled by position, so the texts must follow the field order of GbPileForm. Two neighbouring
// strings that change places still compile and just print under the wrong heading. A new field
// needs an entry here and in the English table.
const GbPileForm kGbPileCn = {
    false,
    kKindTitles[kPunchPile],
    "一、基本说明",
    {{"以下输出单桩对筏板的冲切验算结果", "分3种情况验算", "(1) 内部基桩对筏板冲切", "    验算公式: Nl <= 2.8*(bp+h0)*βhp*ft*h0",
      "(2) 内部基桩对筏板冲切，但冲跨比λ小于1.0", "    验算公式: Nl <= [∑(βi*umi)]*βhp*ft*h0", "              βi=0.84/(λi+0.2)",
      "              当λi=1.0时，情况(2)同情况(1)", "(3) 边桩、角桩对筏板冲切", "    验算公式: Nl <= [∑(βi*umi)]*βhp*ft*h0",
      "              βi=0.56/(λi+0.2)"}},
    {{"各符号含义如下", "Nl:   在荷载效应基本组合下，基桩净反力设计值(kN)", "      当桩上有柱(墙)时，计算Nl时先扣减柱(墙)荷载",
      "bp:   对于圆桩，取bp=0.8*d(d为圆桩直径)，对于方桩为边长(mm)", "βhp: 筏板受冲切承载力截面高度影响系数，按桩基规范第5.9.7条计算",
      "ft:   筏板混凝土轴心抗拉强度设计值(MPa)", "h0:   筏板有效高度，按(筏板厚度-保护层厚度-10)计算(mm)", "βi:  冲切系数",
      "λi:  冲跨比，按a/h0计算，a为桩边缘到柱(墙)边或变阶处的水平距离", "依据混凝土结构设计规范11.1.6条规定，地震组合下受冲切承载力除以0.85",
      "依据人民防空地下室设计规范4.2.3条规定，人防组合下混凝土强度设计值予以调整"}},
    {"内桩冲板", "内桩冲板(λ=1.0)", "内桩冲板(λ<1.0)", "边桩冲板", "角桩冲板"},
    {"冲切类型", 20, 20},
    {"桩编号", 20, 20},
    {"冲切锥形成方法", 20, 20},
    "桩外轮廓换算成正方形后向外偏移h0",
    {"二、几何信息", "整体坐标系下，正方形角点坐标:", "桩心G的坐标:", "整体坐标系下，冲切临界截面坐标(正方形向外偏移0.5*h0):", "正方形边长:"},
    "三、荷载信息",
    {{"以下输出各基本组合下的桩净反力Nl(kN)", "Np:  桩反力(kN)", "Nl:  桩净反力，Nl = Np - Fz，当桩受拉时Np为0，Nl为0", "Fz:  竖向力(kN)",
      "     一般情况下，Fz仅含有冲切锥体范围内的自重、板面荷载、覆土重，", "     当桩上有柱(墙)时，Fz含柱(墙)竖向荷载。"}},
    "组合号",
    "四、验算结果",
    {{"以下输出单桩对筏板的冲切验算结果", "Comb: 最不利组合号", "Nl:   桩净反力设计值(kN)"}},
    "bp:   对于圆桩，取bp=0.8*d(d为圆桩直径)，对于方桩为边长(mm)",
    {{"um:   冲切临界截面周长(mm)", "β:   冲切系数，当各方向冲跨比不同时按下式计算", "      β=∑(βi*umi)/∑umi",
      "      βi为各方向冲切系数，umi为各方向临界截面边长"}},
    {{"βhp: 筏板受冲切承载力截面高度影响系数，按桩基规范第5.9.7条计算", "ft:   筏板混凝土轴心抗拉强度设计值(MPa)",
      "h0:   筏板有效高度，按(筏板厚度-保护层厚度-10)计算(mm)", "R/S:  冲切安全系数，小于1.0时不满足要求",
      "      当有剪力墙横跨冲切面时，不验算冲切，R/S输出50.00"}},
    "桩编号",
    6,
    "验算结果"};

// Most note boxes here carry their own star frame inside the text and end with true; loadKey has
// no stars and leaves that member at its default. In the framed lines the blanks before the
// closing star are part of the layout and must be recounted when a text changes.
const GbPileForm kGbPileEn = {
    true,
    "*                              qel-F Result of Pile Punching Raft                *",
    "1. General",
    {{"*  The calculation results of Following  output Pile punching raft result.       *",
      "*  Calculate by three condition                                                  *",
      "*  (1) inner pile                                                                *",
      "*      Formula: Nl <= 2.8*(bp+h0)*βhp*ft*h0                                     *",
      "*  (2) inner pile, punch ratio λ<1.0                                            *",
      "*      Formula: Nl <= [∑(βi*umi)]*βhp*ft*h0                                   *",
      "*               βi=0.84/(λi+0.2)                                               *",
      "*               when λi=1.0, condition (2) is condition (1)                     *",
      "*  (3) edge pile, corner pile                                                    *",
      "*      Formula: Nl <= [∑(βi*umi)]*βhp*ft*h0                                   *",
      "*               βi=0.56/(λi+0.2)                                               *"},
     true},
    {{"*  The meanings of the symbols are as follows                                    *",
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
      "*  GB50038-2005 4.2.3: concrete strengths adjusted under civil defence           *"},
     true},
    {"Inner pile punching raft (λ=1.0)", "Inner pile punching raft (λ=1.0)", "Inner pile punching raft (λ<1.0)",
     "Boundary pile punching raft", "Conner pile punching raft"},
    {"Punching type", 35, 35},
    {"Pile No.", 35, 50},
    {"Punching cone forming method", 50, 50},
    "The outer contour of the pile is converted into a square and then offset h0",
    {"2. Geometric Information", "In the global coordinate system, the coordinates of the square corner:",
     "Coordinates of pile center:",
     "Coordinates of the critical section in the global coordinate system (the square offset by 0.5*h0):",
     "Square side length:"},
    "3. Load",
    {{"Following output the net pile reaction Nl (kN) of each basic combination", "Np:  Pile reaction (kN)",
      "Nl:  Net pile reaction, Nl = Np - Fz, Np and Nl are 0 for a pile in tension", "Fz:  Vertical load (kN)",
      "     in general the self weight, slab load and soil within the cone,",
      "     with a column (wall) on the pile also its vertical load."}},
    "Comb",
    "4. Result",
    {{"*  The following results of pile punching raft are output                        *",
      "*  Comb: The most unfavorable combination number                                 *",
      "*  Nl:   Pile net reaction force design value(kN)                                *"},
     true},
    "*  bp: Circular piles, bp = 0.8 * d (d is diameter). Square piles, bp is side length*",
    {{"*  um:   critical perimeter of punching section(mm)                              *",
      "*  β:   punch coefficient, calculate by following formula when punch ratio      *",
      "*        β=∑(βi*umi)/∑umi                                                    *",
      "*        βi is punch coefficient on one direction.                              *",
      "*        umi is punch length on one direction.                                   *"},
     true},
    {{"*  βhp: Section height influence coff                                           *",
      "*  ft:   Design value of axial tensile strength of concrete(MPa)                 *",
      "*  h0:   Effective height                                                        *",
      "*  R/S:  Punching safety factor.                                                 *",
      "*  R/S : 50.0 when the pile center in the column wall punching cone range.       *",
      "*  GB50010-2010 11.1.6: seismic punching capacity divided by 0.85                *",
      "*  GB50038-2005 4.2.3: concrete strengths adjusted under civil defence           *"},
     true},
    "Column No.",
    10,
    "Result"};

// The cover the check adds to h0 for βhp, by the second bearing id (else the first): the raft's top cover
// (the slab's cover without one) + 10, the top cover of a cap or footing.
int PileSheetCover(const RunContext& run, const CPunchMember& body) {
  // The result is added to h0 to get the depth used for βhp. By the sheet's own notes h0 =
  // thickness - cover - 10, so cover + 10 leads back to the thickness: 1000 mm with a cover of 50
  // gives h0 = 940, and 940 + 60 = 1000.
  const CCalPara& p = run.para;
  // The second bearing id wins whenever it is set; -1 marks it as unset.
  const int id = body.m_nBearSubId != -1 ? body.m_nBearSubId : body.m_nBearId;
  // Ids from 0 to 9999 take the raft's cover from the parameters. A negative nBHC_Top means no
  // separate top cover: with -1 and a slab cover of 50 the result is 60, with a top cover of 40 it
  // is 50. Zero counts as a given cover.
  if (id >= 0 && id < 10000) return (p.nBHC_Top < 0 ? p.nBHC[CCalPara::kRAFT] : p.nBHC_Top) + 10;
  // Ids from 10000 to 29999 ask the member for its cover, and the value is returned as it comes.
  if (id >= 10000 && id < 30000) return body.GetSlabCover(run.model, 1);
  // Reached when both ids are -1 and for ids from 30000 up. βhp is then worked out from h0 alone.
  return 0;
}

// Runs the check once, then prints general notes, geometry, loads by combination and the result
// row from that one workspace, and draws the sections and the ratio label to the pen. Text order
// in f follows call order, so moving a block moves it in the report.
void WriteGbPilePunchSheet(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, const GbPileForm& t) {
  // Declared ahead of w and kept to the end of the function, because the check works in own.ws and
  // its results are read down to the last drawing call.
  PunchWorkspaceOwner own;
  // Has to come before the drawing and printing: h0, bp, um, β and the section records used below
  // are read from w.
  const CPunchWorkspace& w = CheckForSheet(run, own.ws, body, -1.0);
  // Needed for the single line sideKey, which is a plain string. The NoteBox texts bring their own
  // flag with them.
  const bool asIs = t.english;
  DrawPileSections(pen, w, !t.english);
  const double betaHp = CalcuBetaHp_GB50010(PileSheetCover(run, body) + w.dH0);
  double ft = GetConcreteFt(body.GetConcreteGrade(run.model));
  // A member whose own grade yields no strength falls back to the raft's concrete grade in the
  // parameters. The small tolerance stands in for a test against zero on a double.
  if (std::fabs(ft) < 1e-6) ft = GetConcreteFt(run.para.nBetonLevel[kRaftConcreteSlot]);
  // Decides three things that must agree: the punching type text, which key is printed (bp, or um
  // and β), and which columns the result table has.
  const int pos = body.GetPilePosType(RaftPunchInput(run, w));
  // Zero-based index of the first pile of the member. An empty list gives -1, which avoids reading
  // element 0 and prints as number 0, since the sheet adds 1.
  const int pile = body.m_aPile.GetSize() > 0 ? body.m_aPile[0] : -1;
  t.english ? WriteEnBanner(f, t.title, 0) : WriteBanner(f, t.title);
  WriteSectionHeading(f, t.general);
  Rule(f);
  WriteNotes(f, t.cases);
  Rule(f);
  WriteNotes(f, t.symbols);
  Rule(f);
  std::fputs("\n", f);
  WriteKeyLine(f, t.type, PileTypeText(pos, t.types));
  WriteKeyLine(f, t.pile, ReportFormat("ZH-%d", pile + 1));
  WriteKeyLine(f, t.method, t.methodText);
  std::fputs("\n", f);
  // The side handed over here is the same w.dBc that the result row prints as bp for an interior
  // pile, so the geometry block and the table show one value.
  WritePileGeometry(f, w, t.geometry, w.dBc);
  WriteSectionHeading(f, t.loads);
  Rule(f);
  WriteNotes(f, t.loadKey);
  Rule(f);
  std::fputs("\n", f);
  // The widths 6, 12, 12, 12 are repeated in the rows of the loop below; change them together.
  Line(f, L(t.comb, 6) + R("Nl", 12) + R("Np", 12) + R("Fz", 12));
  // The loads are worked out afresh for the listing, one row per combination returned. Fl goes
  // under Nl and r.R under Np, while the outer R is the right-aligning cell helper. By the key
  // above, Np = 2500 and Fz = 300 would show Nl = 2200.
  for (const PunchLoadRow& r : PilePunchLoadRows(RaftPunchInput(run, w), body))
    Line(f, L(ReportFormat("(%2d)", r.comb + 1), 6) + R(Num("%.1f", r.Fl), 12) + R(Num("%.1f", r.R), 12) +
                R(Num("%.1f", r.Fz), 12));
  std::fputs("\n", f);
  WriteSectionHeading(f, t.results);
  Rule(f);
  WriteNotes(f, t.resultKey);
  pos == 1 ? WriteNote(f, t.sideKey, asIs) : WriteNotes(f, t.perimeterKey);
  WriteNotes(f, t.resultKeyTail);
  Rule(f);
  std::fputs("\n", f);
  // Head and value row must use the same widths and the same test on pos. With a number column of
  // 6 an interior pile gives 64 columns, and other positions give 72, because um and β take two
  // cells of 8 where bp takes one.
  Line(f, L(t.number, t.numberWidth) + R("Comb", 6) + R("Nl", 8) + (pos == 1 ? R("bp", 8) : R("um", 8) + R("β", 8)) +
              R("βhp", 6) + R("ft", 6) + R("h0", 6) + R("R/S", 6) + R(t.verdict, 12));
  // The sheet prints the first section record. Without records a default one is used, so the row
  // still appears and the array is not read.
  const PunchSectRec rec = w.nSectRecCount > 0 ? w.pSectRec[0] : PunchSectRec();
  // Created before the row and written after it: Cells receives the record and the pile number
  // while the row is built, and Write then puts the notes under the table.
  SkipNotes notes(run.model, t.english);
  // Pile and combination numbers are stored from zero and printed from one. βhp and ft are the
  // local values found above, while h0, bp, um and β come straight from the workspace.
  Line(f, L(ReportFormat("%d", pile + 1), t.numberWidth) + R(ReportFormat("(%2d)", rec.nComb + 1), 6) +
              R(Num("%.1f", rec.dFl), 8) +
              (pos == 1 ? R(Num("%.1f", w.dBc), 8) : R(Num("%.0f", w.dUm), 8) + R(Num("%.2f", w.dBeta0), 8)) +
              R(Num("%.2f", betaHp), 6) + R(Num("%.2f", ft), 6) + R(Num("%.0f", w.dH0), 6) +
              notes.Cells(w, rec, ReportFormat("%d", pile + 1), 6, t.english ? EnVerdict(rec.dRatio) : Verdict(rec.dRatio)));
  notes.Write(f);
  std::fputs("\n", f);
  // The Chinese drawing keeps the label at angle 0, and the English one turns it by the angle
  // AciLabelAngle derives from the workspace.
  DrawRatioLabel(pen, run.model, w, "R/S=%.2f", t.english ? AciLabelAngle(w) : 0.0, t.english);
}

}  // namespace
}  // namespace punchsheet

// Chinese and English sheets share the same check and the same numbers; what differs is the text
// table passed on and the points its english flag switches.
void CRaftTxt::WritePilePunchSheet_GB(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body) {
  punchsheet::WriteGbPilePunchSheet(run, pen, f, body, punchsheet::kGbPileCn);
}

// Belongs to CRaftTxt_EN, yet calls the same writer, so a change to the calculation or the column
// layout there reaches both reports.
void CRaftTxt_EN::WritePilePunchSheet_EN(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body) {
  punchsheet::WriteGbPilePunchSheet(run, pen, f, body, punchsheet::kGbPileEn);
}
