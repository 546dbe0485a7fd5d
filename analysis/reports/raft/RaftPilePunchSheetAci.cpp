// Punching sheet of a single pile punching the raft under ACI 318M-14 (22.6.5.2, 8.4.4.2.3), in the host's
// language from one table of texts per language.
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
struct AciPileForm {
  // Selects more than the wording: the banner, the width of the key column, the language of the
  // skip notes, the verdict and the ratio label in the drawing all follow it.
  bool english;
  const char* general;
  NoteBox notes;
  NoteBox symbols;
  const char* types[5];  // by the pile's position (1 Cp = 1, 2 Cp > 1, 3 edge, 4 corner), else [0]
  // Caption of the line whose value is picked from the types array above.
  const char* type;
  const char* number;
  const char* method;
  const char* methodText;
  PileGeometryTexts geometry;
  const char* loads;
  const char* loadKey;
  // Used for the load rows only. The result table heads its own combination column with a literal
  // "Comb" in both languages.
  const char* comb;
  const char* results;
  NoteBox resultKey;
  const char* pileNo;
  // Heading of the last column of the result table. The verdict itself is derived from the ratio
  // for each sheet.
  const char* verdict;
};

// The notes describe the check but do not drive it; the figures come from the workspace and
// PileAciCp, so text and calculation have to be kept in step by hand. By the formulas as printed,
// (2) falls below (1) only for β above about 2.12: β = 2 gives 0.17 * 2 = 0.34 against 0.33. For
// Cp, d = 800, w = 300 and Pcr/Pcr1 = 1.5 give 0.5 * 800 / 300 * 1.5 = 2.0.
const AciPileForm kAciPileCn = {
    false,
    "一、基本说明",
    {{"以下输出单桩对筏板的冲切验算结果", "依据规范: ACI318M-14第22.6.5.2条，第8.4.4.2.3条", "验算公式: VEd3/(Pcr*d) <= φ*vc",
      "Pcr:  临界截面周长(mm)", "d:    有效高度(mm)", "φ*vc按以下3个公式的较不利值计算", "(1) φ*vc = φ*0.33*sqrt(fc')，式中φ=0.75",
      "(2) φ*vc = φ*0.17*(1+2/β)*sqrt(fc')，式中β为等效矩形柱长边与短边的比值",
      "(3) φ*vc = φ*0.083*(2+αs*d/Pcr)*sqrt(fc')，式中αs=20", "当临界截面距桩边缘小于d/2时，φ*vc乘以提高系数Cp",
      "Cp=(0.5*d/w)*(Pcr/Pcr1)>=1.0", "式中w=max(a1x,a1y)，Pcr1为桩的周长(圆桩按0.8倍桩径等效为方桩)"}},
    {{"各符号含义如下", "No.:     桩编号", "Comb:    控制组合号", "VEd3:    冲切力(kN)", "Pcr:     临界截面周长(mm)",
      "d:       有效高度(mm)", "fc':     混凝土抗压强度(MPa)", "Cp:      抗冲切强度提高系数", "R/S:     冲切安全系数，小于1.0时不满足要求"}},
    {"内桩冲板", "内桩冲板(Cp=1.0)", "内桩冲板(Cp>1.0)", "边桩冲板", "角桩冲板"},
    "冲切类型",
    "桩编号",
    "冲切锥形成方法",
    "向外偏移0.5倍有效高度d",
    kPileGeometryCn,
    "三、荷载信息",
    "以下输出各基本组合下的桩净反力Nl(kN)",
    "组合号",
    "四、验算结果",
    {{"以下输出单桩对筏板的冲切验算结果", "Comb: 最不利组合号", "VEd3: 冲切力设计值(kN)", "Pcr:  临界截面周长(mm)", "d:    有效高度(mm)",
      "fc':  混凝土抗压强度(MPa)", "Cp:   抗冲切强度提高系数", "R/S:  冲切安全系数，小于1.0时不满足要求",
      "当桩心位于柱(墙)冲切锥范围内时，无需验算，R/S为50.0"}},
    "桩编号",
    "验算结果"};

// The entries are positional and must stay in the order of the Chinese table. The null at the end
// of the geometry texts is the caption of the side length; this sheet passes 0.0 as that length.
const AciPileForm kAciPileEn = {
    true,
    "1. General",
    {{"Following output pile punching raft test results", "Code: ACI318M-14 22.6.5.2, 8.4.4.2.3", "Formula: VEd3/(Pcr*d) <= φ*vc",
      "Pcr:  Perimeter of the critical section (mm)", "d:    Effective depth (mm)", "φ*vc is the least of the following 3 formulas",
      "(1) φ*vc = φ*0.33*sqrt(fc'), where φ=0.75",
      "(2) φ*vc = φ*0.17*(1+2/β)*sqrt(fc'), β long/short side of the equivalent column",
      "(3) φ*vc = φ*0.083*(2+αs*d/Pcr)*sqrt(fc'), where αs=20",
      "Where the section lies within d/2 of the pile edge, φ*vc is multiplied by Cp",
      "Cp=(0.5*d/w)*(Pcr/Pcr1)>=1.0",
      "where w=max(a1x,a1y), Pcr1 the perimeter of the pile",
      "(a round pile as the square of side 0.8 times its diameter)"}},
    {{"The meanings of the symbols are as follows", "No.:     Pile No.", "Comb:    Governing combination number",
      "VEd3:    Punching force (kN)", "Pcr:     Perimeter of the critical section (mm)", "d:       Effective depth (mm)",
      "fc':     Compressive strength of concrete (MPa)", "Cp:      Enhancement factor of the punching strength",
      "R/S:     Punching safety factor, unsatisfactory if R/S<1.0"}},
    {"Inner pile punching raft", "Inner pile punching raft (Cp=1.0)", "Inner pile punching raft (Cp>1.0)",
     "Boundary pile punching raft", "Corner pile punching raft"},
    "Punching type",
    "Pile No.",
    "Punching cone forming method",
    "Offset by 0.5 times the effective depth d",
    {"2. Geometric Information", "In the global coordinate system, the coordinates of the square corner:",
     "Coordinates of pile center G:",
     "Coordinates of the critical section in the global coordinate system (the square offset by 0.5*h0):", nullptr},
    "3. Load",
    "Following output the net pile reaction Nl (kN) of each basic combination",
    "Comb",
    "4. Result",
    {{"Following output pile punching raft test results", "Comb: The most unfavorable combination number",
      "VEd3: Design value of punching force (kN)", "Pcr:  Perimeter of the critical section (mm)", "d:    Effective depth (mm)",
      "fc':  Compressive strength of concrete (MPa)", "Cp:   Enhancement factor of the punching strength",
      "R/S:  Punching safety factor, unsatisfactory if R/S<1.0",
      "R/S is 50.0, not checked, with the pile center in the cone of a column (wall)"}},
    "No.",
    "Result"};

// Runs the check first, because the drawing, the geometry, the load rows and the result all read
// the workspace it fills. The sections are drawn before the text is written, and the ratio label
// is added at the end.
void AciPilePunchSheet(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, const AciPileForm& t) {
  // Holds the workspace handed to the check. It has to live until the function ends, since w is
  // still read by the last drawing call.
  PunchWorkspaceOwner own;
  const CPunchWorkspace& w = CheckForSheet(run, own.ws, body, -1.0);
  DrawPileSections(pen, w, false);
  if (t.english)
    WriteEnBanner(f, Ec2EnTitle(kPunchPile, false), 2);
  else
    WriteBanner(f, KindTitle(kPunchPile), 2);
  WriteSectionHeading(f, t.general);
  Rule(f);
  WriteNotes(f, t.notes);
  Rule(f);
  WriteNotes(f, t.symbols);
  Rule(f);
  std::fputs("\n", f);
  // The position needs the checked workspace as input, so it cannot be asked for before
  // CheckForSheet. It only selects the type text on this sheet.
  const int pos = body.GetPilePosType(RaftPunchInput(run, w));
  // The sheet covers one pile, so only the first entry of the member counts. Indices start at 0
  // and are printed from 1: index 4 is shown as ZH-5, and a member without piles gives -1 and is
  // shown as ZH-0.
  const int pile = body.m_aPile.GetSize() > 0 ? body.m_aPile[0] : -1;
  // The key column has to hold the longest caption. "Punching cone forming method" has 28
  // characters and fits in 30, which the 20 of the Chinese sheet would not allow.
  const int keyWidth = t.english ? 30 : 20;
  // Writes one caption and value pair, so that the three lines below share the same column widths.
  const auto key = [&](const char* k, const std::string& v) { Line(f, L(k, keyWidth) + L(v, 20)); };
  key(t.type, PileTypeText(pos, t.types));
  key(t.number, ReportFormat("ZH-%d", pile + 1));
  key(t.method, t.methodText);
  std::fputs("\n", f);
  WritePileGeometry(f, w, t.geometry, 0.0);
  WriteSectionHeading(f, t.loads);
  Rule(f);
  Line(f, Note(t.loadKey));
  Rule(f);
  std::fputs("\n", f);
  WritePileLoadRows(run, f, body, w, t.comb, "Nl");
  WriteSectionHeading(f, t.results);
  Rule(f);
  WriteNotes(f, t.resultKey);
  Rule(f);
  std::fputs("\n", f);
  // These widths are repeated in the row below, 6, 6, 10, 10, 8, 8, 8, 8 and 12, or 76 in all. A
  // column changed here must be changed there too.
  Line(f, L(t.pileNo, 6) + R("Comb", 6) + R("VEd3", 10) + R("Pcr", 10) + R("d", 8) + R("fc'", 8) + R("Cp", 8) + R("R/S", 8) +
              R(t.verdict, 12));
  // Only the first record is shown. If the check left none, a default record stands in, so the row
  // is still written and nothing is read past the count.
  const PunchSectRec rec = w.nSectRecCount > 0 ? w.pSectRec[0] : PunchSectRec();
  // One object serves both the row and the text below it: Cells supplies the ratio and verdict
  // cells, and Write follows once the row is out. Keep the two calls in this order on the same
  // object.
  SkipNotes notes(run.model, t.english);
  // The row mixes two sources: combination, force and ratio come from the record, while perimeter
  // and effective depth come from the workspace. The combination index is raised by one for print,
  // as the pile number is.
  Line(f, L(ReportFormat("%d", pile + 1), 6) + R(ReportFormat("(%2d)", rec.nComb + 1), 6) +
              R(Num("%.1f", rec.dFl), 10) + R(Num("%.0f", w.dUm), 10) + R(Num("%.0f", w.dH0), 8) +
              R(Num("%.1f", body.GetConcreteStrength(run.model)), 8) + R(Num("%.2f", PileAciCp(w)), 8) +
              notes.Cells(w, rec, ReportFormat("%d", pile + 1), 8, t.english ? EnVerdict(rec.dRatio) : Verdict(rec.dRatio)));
  notes.Write(f);
  std::fputs("\n", f);
  DrawRatioLabel(pen, run.model, w, "R/S=%.2f", AciLabelAngle(w), t.english);
}

}  // namespace
}  // namespace punchsheet

// The language is asked for at each call, and both languages run through the same routine, so
// their figures cannot differ.
void CRaftTxtUS::WritePilePunchSheet_ACI(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body) {
  punchsheet::AciPilePunchSheet(run, pen, f, body, IsEnglishReport() ? punchsheet::kAciPileEn : punchsheet::kAciPileCn);
}
