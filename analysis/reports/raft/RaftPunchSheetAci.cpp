// Punching sheet of one member under ACI 318M-14 (22.6.5.2, 8.4.4.2), in the host's language from one table of
// texts per language.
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
#include "reports/ReportClass.h"
#include "reports/raft/CRaftTxt.h"
#include "geometry/xAngle.h"

namespace punchsheet {
namespace {

// One language of the sheet: its texts.
struct AciSheetForm {
  // Chooses more than texts: the title function, the verdict words and the rigid-end line also
  // follow it, so it must agree with the language of the other fields.
  bool english;
  const char* general;
  NoteBox notes;       // with the unbalanced moments
  NoteBox gammaNotes;  // indented under the transfer factors
  // Printed straight after gammaNotes inside the same pair of rules, so the three boxes read as
  // one list and a line can move between them only with its indent in mind.
  NoteBox notesTail;
  // Held by pointer, so tables shared with other sheets are not copied; they must outlive the
  // form, which tables at namespace scope do.
  const KeyTexts* keys;
  const PunchTypeTexts* types;
  HullTexts hull;
  const char* lowerEnd;
  // Needs exactly one floating-point conversion, since it takes the place of "R/S=%.2f" in
  // DrawRatioLabel.
  const char* rigidFormat;
  const SectionBlockTexts* section;
  LoadTexts loads;
  const char* results;
  // Printed only when unbalanced moments are considered; the result table itself is written either
  // way.
  NoteBox resultKey;
  const char* fourDir;
  const char* direction;
  const char* verdict;
  const StirrupTexts* stirrups;
};

// Takes the first seven texts from the Chinese table and replaces only the three on the critical
// section's sides. The initializer is positional, so a member added to SectionBlockTexts has to be
// placed here and in kSectionAciEn.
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
// Same positions as kSectionAci, all texts its own. The angle and side entries are formats and
// must keep their single %.0f.
constexpr SectionBlockTexts kSectionAciEn = {
    "Critical section coordinates, the outline offset by 0.5*h0 (global coordinate system):",
    "Coordinates of the center of gravity of the critical section:",
    "Principal directions of the critical section, by tan(2θ)=2Ixy/(Iy-Ix):",
    "θx = %.0f(Degree)",
    "θy = %.0f(Degree)",
    "Coordinates of the critical section (local coordinate system):",
    "Sides of the equivalent rectangular column (for β):",
    "Sides of the equivalent rectangular critical section (for the transfer factors γvx and γvy):",
    "b1 = %.0f",
    "b2 = %.0f"};

// The empty strings hold places in the list; removing one would shift every later text to another
// position.
constexpr PunchTypeTexts kPunchTypeAciEn = {
    {"Inner column", "Boundary column", "Corner column", "Unknown Type"},
    "(Circle column)",
    {"", "Column Pier Punching Raft", "Wall Punching Raft", "Combine Wall Punching Raft", "Combine Wall Punching Raft", "",
     "Footing Punching Raft", "Pile Cap Punching Raft", "Over-thickening Area Punching Raft"}};
constexpr KeyTexts kKeysAciEn = {40,    "Element Type", "Element No.", "Punching cone forming method", "First convex package after the offset",
                                 "Direct offset", "Whether to consider unbalanced moment", "No", "Yes"};

// Positional: the entries follow the field order of AciSheetForm, so a field inserted there must
// be inserted at the same place here and in kAciEn. The formulas are printed text only; editing
// them changes no checked value.
const AciSheetForm kAciCn = {
    false,
    "一、基本说明",
    {{"以下输出平板式筏基的冲切验算结果(考虑不平衡弯矩)", "依据规范: ACI318M-14第22.6.5.2条，第8.4.4.2条，第8.4.2.3条",
      "验算公式: vu <= φ*vc", "φ*vc按以下3个公式的较不利值计算", "(1) φ*vc = φ*0.33*sqrt(fc')，式中φ=0.75",
      "(2) φ*vc = φ*0.17*(1+2/β)*sqrt(fc')，式中β为矩形柱长边与短边的比值", "(3) φ*vc = φ*0.083*(2+αs*d/Pcr)*sqrt(fc')",
      "vu = VEd2/(Pcr*d) + γvx*Msc,x*cABx/Jcx +  γvy*Msc,y*cABy/Jcy", "式中x和y是指冲切临界截面的主形心轴",
      "VEd2:          冲切力设计值(kN)", "Msc,x,Msc,y:   不平衡力矩设计值(kN*m)", "Pcr:           临界截面周长(mm)",
      "d  :           有效高度(mm)", "γvx,γvy:     不平衡力矩传递系数，按ACI318M-14第8.4.4.2.2、8.4.2.3.2条计算"}},
    {{"γvx = 1-γfx，γfx = 1/[1+2/3*sqrt(b1/b2)]", "γvy = 1-γfy，γfy = 1/[1+2/3*sqrt(b2/b1)]",
      "b1、b2为临界截面在Msc,x、Msc,y作用方向上的计算宽度", "γfx、γfy应满足ACI318M-14表8.4.2.3.4要求"}},
    {{"cABx,cABy:     冲切控制位置距离临界截面重心的距离(mm)", "Jcx,Jcy:       冲切临界截面绕x,y轴惯性矩(m4)",
      "fc':           混凝土抗压强度(MPa)", "αs：          系数，根据ACI318M-14第22.6.5.3条，角、边、中柱αs=20、30、40",
      "β:            矩形柱长边与短边的比值，非矩形柱按ACI318M-14图R22.6.5.2计算", "构件编号:      Z-*表示柱，W-*表示墙"}},
    &kKeysCn,
    &kPunchTypeCn,
    kHullCn,
    kRigidLowerCn,
    "R/S=%.2f(刚)",
    &kSectionAci,
    {"三、荷载信息",
     kCentroidLoadKeyCn,
     "组合号",
     {{"竖向冲切力VEd2 = 上部荷载Fz - 桩土反力R", "VEd2:    竖向冲切力(kN)", "Msc,x:   绕x轴的不平衡弯矩(kN-m)",
       "Msc,y:   绕y轴的不平衡弯矩(kN-m)", "竖向冲切力VEd2 = 上部荷载Fz - 桩土反力R"}},
     "VEd2",
     "Msc,x",
     "Msc,y",
     true,
     true},
    "四、验算结果",
    {{"以下输出临界截面周边各角点上的剪应力验算结果", "POINT:     点号", "Comb:      最不利组合号",
      "VEd2:      相应于最不利组合的冲切力(kN)", "Msc,x:     绕x轴不平衡弯矩设计值(kN-m)", "Msc,y:     绕y轴不平衡弯矩设计值(kN-m)",
      "um:        冲切临界截面1/2h0处的周长(mm)", "d:         冲切锥体的有效高度(mm)",
      "γvx,γvx: x向和y向不平衡弯矩通过偏心剪力来传递的分配系数", "cABx,cABy: 冲切临界截面重心至验算点的距离(mm)",
      "Jcx,Jcy:   冲切临界截面对其重心g的极惯性矩(m4)", "αs：      系数，根据ACI318M-14第22.6.5.3条，角、边、中柱αs=20、30、40",
      "β:        等效矩形柱长边与短边的比值", "fc':       混凝土轴心抗拉强度设计值(MPa)", "R/S:       冲切安全系数，小于1.0时不满足要求"}},
    "注: 对于不对称冲切破坏锥，按各方向分别计算βhp，um，h0",
    "方向",
    "验算结果",
    &kStirrupsAci};

// Counterpart of kAciCn, field by field. The general load key and the section texts are spelled
// out for this sheet, where the Chinese form reuses shared constants, so a change to those
// constants does not reach the English sheet.
const AciSheetForm kAciEn = {
    true,
    "1. General",
    {{"Following output raft punching test results (unbalanced moments considered)",
      "Code: ACI318M-14 22.6.5.2, 8.4.4.2, 8.4.2.3", "Formula: vu <= φ*vc", "φ*vc is the least of the following 3 formulas",
      "(1) φ*vc = φ*0.33*sqrt(fc'), where φ=0.75",
      "(2) φ*vc = φ*0.17*(1+2/β)*sqrt(fc'), β long side / short side of the column",
      "(3) φ*vc = φ*0.083*(2+αs*d/Pcr)*sqrt(fc')", "vu = VEd2/(Pcr*d) + γvx*Msc,x*cABx/Jcx +  γvy*Msc,y*cABy/Jcy",
      "x and y are the principal axes through the centroid of the section", "VEd2:          Design value of punching force (kN)",
      "Msc,x,Msc,y:   Design value of unbalanced moment (kN*m)", "Pcr:           Perimeter of the critical section (mm)",
      "d  :           Effective depth (mm)", "γvx,γvy:     Moment transfer factors, by ACI318M-14 8.4.4.2.2, 8.4.2.3.2"}},
    {{"γvx = 1-γfx, γfx = 1/[1+2/3*sqrt(b1/b2)]", "γvy = 1-γfy, γfy = 1/[1+2/3*sqrt(b2/b1)]",
      "b1, b2: widths of the critical section along Msc,x, Msc,y", "γfx, γfy within ACI318M-14 Table 8.4.2.3.4"}},
    {{"cABx,cABy:     Distance from the checked point to the section centroid (mm)",
      "Jcx,Jcy:       Moment of inertia of the critical section about x, y (m4)",
      "fc':           Compressive strength of concrete (MPa)",
      "αs:           ACI318M-14 22.6.5.3: corner, edge, interior column 20, 30, 40",
      "β:            Long side / short side of the column (ACI318M-14 Fig. R22.6.5.2)",
      "Element No.:   Z-* means column, W-* means wall"}},
    &kKeysAciEn,
    &kPunchTypeAciEn,
    kHullEn,
    kRigidLowerEn,
    "R/S=%.2f(RIGID)",
    &kSectionAciEn,
    {"3. Load",
     {{"Following  outputs overall load and reaction forces in the coordinate system", "Fz:      Vertical Load (kN)",
       "Mx:      Unbalanced bending moment around the X axis (kN-m)", "My:      Unbalanced bending moment around the Y axis (kN-m)",
       "R:       Punching cone pile reaction (kN)"}},
     "Comb  ",
     {{"Punching force VEd2 = load above Fz - pile and soil reaction R", "VEd2:    Vertical punching force (kN)",
       "Msc,x:   Unbalanced bending moment around the x axis (kN-m)", "Msc,y:   Unbalanced bending moment around the y axis (kN-m)"}},
     "VEd2",
     "Msc,x",
     "Msc,y",
     true,
     true},
    "4. Result",
    {{"Following output the shear stress check at each point of the critical section", "POINT:     Point No.",
      "Comb:      The most unfavorable combination number", "VEd2:      Punching force of the most unfavorable combination (kN)",
      "Msc,x:     Design unbalanced moment around the x axis (kN-m)", "Msc,y:     Design unbalanced moment around the y axis (kN-m)",
      "um:        Perimeter of the critical section at d/2 (mm)", "d:         Effective depth of the punching cone (mm)",
      "γvx,γvy: Moment fractions transferred by eccentric shear in x and y",
      "cABx,cABy: Distance from the section centroid to the checked point (mm)",
      "Jcx,Jcy:   Polar moment of inertia of the section about its centroid g (m4)",
      "αs:        ACI318M-14 22.6.5.3: corner, edge, interior column 20, 30, 40",
      "β:         Ratio of long side to short side of the equivalent rectangular column",
      "fc':       Compressive strength of concrete (MPa)", "R/S:       Punching safety factor, unsatisfactory if R/S<1.0"}},
    "Note: For asymmetric punching cone, βhp, um, h0 are calculated in each direction",
    "Direction",
    "Result",
    &kStirrupsAciEn};

// A pile counts as having no free side wherever it stands, so its αs is taken as for an interior
// position; other bodies use the sides found in the workspace.
int SectFreeSides(const CPunchMember& body, const CPunchWorkspace& w) { return body.m_nKind == kPunchPile ? 0 : FreeSides(w); }

void WriteAciNotes(FILE* f, const CPunchWorkspace& w, const AciSheetForm& t) {
  WriteSectionHeading(f, t.general);
  // Without unbalanced moments the section consists of its heading alone; the return also skips
  // both rules and the closing blank line.
  if (!w.bUnbalMoment) return;
  Rule(f);
  WriteNotes(f, t.notes);
  // Written line by line instead of through WriteNotes because these lines need the indent of 17.
  for (const char* l : t.gammaNotes.lines) Line(f, Note(l, 17));
  WriteNotes(f, t.notesTail);
  Rule(f);
  std::fputs("\n", f);
}

// Prints one row per check point of the workspace. αs, β and the section properties belong to the
// whole section and repeat in each row, while force, moments, distances, transfer factors and
// ratio come from the record. Nothing is checked again here except the transfer factors, which are
// worked out per record.
void WriteAciResults(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w,
                     const PunchSheetData& d, const AciSheetForm& t) {
  WriteSectionHeading(f, t.results);
  const bool moment = w.bUnbalMoment != 0;
  if (moment) {
    Rule(f);
    WriteNotes(f, t.resultKey);
    // The note on asymmetric cones sits in the key box and so needs moments as well; the direction
    // table below depends on bFourDir alone.
    if (w.bFourDir) Line(f, Note(t.fourDir));
    Rule(f);
  }
  std::fputs("\n", f);
  // Decides where Pcr and d appear: an asymmetric cone has its own in each direction, so they go
  // to the direction table and leave the main one. Header and rows must use the same test, or the
  // columns shift.
  const bool dirs = w.bFourDir != 0;
  if (dirs) WriteDirectionTable(f, w, d, t.direction, 6, false);
  // Without moments the table still shows the check, its moments zero.
  std::string head = L("POINT", 6) + R("Comb", 6) + R("VEd2", 8) + R("Msc,x", 8) + R("Msc,y", 8);
  // Widths here must match those in the row code below: 8 for Pcr and 6 for d in both places.
  if (!dirs) head += R("Pcr", 8) + R("d", 6);
  head += R("γvx", 6) + R("γvy", 6) + R("cABx", 8) + R("cABy", 8) + R("Jcx", 8) + R("Jcy", 8);
  Line(f, head + R("αs", 6) + R("β", 6) + R("fc'", 6) + R("R/S", 6) + R(t.verdict, 12));
  // By formula (3) of the notes, d = 500 and Pcr = 10000 give 0.083·(2 + 2) = 0.332 for αs 40, but
  // 0.083·(2 + 1) = 0.249 for αs 20, which falls below the 0.33 of formula (1).
  const double alphaS = RaftPunchAciAlphaS(SectFreeSides(body, w));
  // Formula (2) governs over (1) only for long columns: β = 2 gives 0.17·2 = 0.34, above 0.33,
  // while β = 3 gives 0.17·1.667 = 0.283.
  const double beta = RaftPunchAciBeta(w.dBc, w.dHc);
  // One object serves all rows and is written after the loop, so its output stands below the table
  // and not between rows.
  SkipNotes notes(run.model, t.english);
  for (int i = 0; i < w.nSectRecCount; ++i) {
    const PunchSectRec& r = w.pSectRec[i];
    // Reset for each record, so a row cannot show the factors of the row before. By the printed
    // formula a section with b1 = b2 has γf = 1/(1 + 2/3) = 0.60 and γv = 0.40.
    double gx = 0.0, gy = 0.0;
    body.CalcuGammaV_ACI318(RaftPunchInput(run, w), w, r, &gx, &gy);
    // Point and combination numbers are stored from 0 and printed from 1, so a record without a
    // combination (nComb = -1) shows 0. Moments are printed as zero when the check ignores them,
    // whatever the record holds.
    std::string row = L(ReportFormat("%d", i + 1), 6) + R(ReportFormat("(%2d)", r.nComb + 1), 6) + R(Num("%.1f", r.dFl), 8) +
                      R(Num("%.1f", moment ? r.dMunbX : 0.0), 8) + R(Num("%.1f", moment ? r.dMunbY : 0.0), 8);
    if (!dirs) row += R(Num("%.0f", w.dUm), 8) + R(Num("%.0f", w.dH0), 6);
    // The inertias are held in mm4 and shown in m4: 2.5e11 prints as 0.2500. Four decimals are
    // kept because typical values are small in m4.
    row += R(Num("%.2f", gx), 6) + R(Num("%.2f", gy), 6) + R(Num("%.0f", r.dCabX), 8) + R(Num("%.0f", r.dCabY), 8) +
           R(Num("%.4f", w.dIsx * 1e-12), 8) + R(Num("%.4f", w.dIsy * 1e-12), 8);
    Line(f, row + R(Num("%.0f", alphaS), 6) + R(Num("%.2f", beta), 6) +
                R(Num("%.1f", body.GetConcreteStrength(run.model)), 6) +
                notes.Cells(w, r, ReportFormat("%d", i + 1), 6, t.english ? EnVerdict(r.dRatio) : Verdict(r.dRatio)));
  }
  notes.Write(f);
  std::fputs("\n", f);
}

// Runs the check first, since drawing and text both read its workspace, then draws the sections,
// writes the text and finally labels the drawing with the ratio. There are two early ends: a kind
// without an English title, and a cone that ends in a rigid-pier state.
void AciPunchSheet(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, const AciSheetForm& t) {
  // own has to live as long as w is read, which is up to the last line; keep it at function scope.
  PunchWorkspaceOwner own;
  const CPunchWorkspace& w = CheckForSheet(run, own.ws, body, -1.0);
  const PunchSheetData d = PunchSheetDataOf(run, body, w);
  const int k = body.m_nKind;
  // Evaluated once so that drawing and text agree: the same flag is passed on, negated, to the
  // section drawing and later cuts the text short.
  const bool rigidEnd = RigidEnd(d, k, w);
  DrawAciSections(pen, run.model, body, w, !rigidEnd);
  if (t.english) {
    // This test comes after DrawAciSections, so a kind without an English title still gets its
    // drawing, but only a blank line in the file and no ratio label. The Chinese branch has no
    // such exit.
    const char* title = Ec2EnTitle(k, false);
    if (title == nullptr) {
      std::fputs("\n", f);
      return;
    }
    WriteEnBanner(f, title, 2);
  } else {
    WriteBanner(f, KindTitle(k), 2);
  }
  WriteAciNotes(f, w, t);
  // The moment entry is decided by PunchMomentShown and not by bUnbalMoment directly, so it need
  // not follow the flag that controls the notes.
  WriteKeyLines(f, *t.keys, PunchTypeText(run, body, w, *t.types), body, PunchMomentShown(run.model, body, w));
  WriteHullBlock(f, w, t.hull);
  // In a rigid state no section, load or result table follows; one line gives the reason, and the
  // label uses the form's rigid format in place of the plain ratio.
  if (rigidEnd) {
    // Either test is enough for the upper-end line; the lower-end text is left for the remaining
    // rigid states.
    Line(f, RigidUpperEnd(w) || d.state == 1 ? RigidUpperLine(k, t.english) : t.lowerEnd);
    std::fputs("\n", f);
    DrawRatioLabel(pen, run.model, w, t.rigidFormat, AciLabelAngle(w), t.english, true);
    return;
  }
  WriteSectionBlock(f, w, *t.section);
  // The row selection kEc2Aci must fit the headings in t.loads, which name VEd2, Msc,x and Msc,y.
  WriteLoadTables(f, t.loads, PunchSheetLoadRowsOf(RaftPunchInput(run, w), body, PunchRowsFor::kEc2Aci));
  WriteAciResults(run, f, body, w, d, t);
  // fAsv comes from the check; at or below 1e-6 there is no stirrup area to report and the block
  // is left out.
  if (w.fAsv > 1e-6) WriteStirrups(run, f, body, w, *t.stirrups);
  // Reached only by sheets with a full result. The format is the same in both languages; t.english
  // still goes to the label function.
  DrawRatioLabel(pen, run.model, w, "R/S=%.2f", AciLabelAngle(w), t.english);
}

}  // namespace
}  // namespace punchsheet

// Both forms are constants, so the choice binds by reference and copies nothing. They lie in an
// unnamed namespace and can be named from this source file alone, which makes this method the way
// in to the sheet from elsewhere.
void CRaftTxtUS::WritePunchSheet_ACI(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body) {
  punchsheet::AciPunchSheet(run, pen, f, body, IsEnglishReport() ? punchsheet::kAciEn : punchsheet::kAciCn);
}
