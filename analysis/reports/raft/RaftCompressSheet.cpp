// Local-compression sheet of one picked column, wall or pile: the per-member operations of the report
// classes, the result drawing and the sheets of the Chinese codes (Chinese, CsEnglish), EC2 and ACI 318M-14.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "codes/MaterialStrength.h"
#include "drawing/CBaseLayer.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "members/pile/CPile.h"
#include "model/CPunchMember.h"
#include "model/CBaseModel.h"
#include "model/RunContext.h"
#include "model/CColumn.h"
#include "model/CLoadComb.h"
#include "model/ReportTime.h"
#include "model/ScratchPools.h"
#include "reports/LoadCombAppendix.h"
#include "reports/ReportFile.h"
#include "common/ReportText.h"
#include "reports/raft/CRaftTxt.h"
#include "reports/raft/RaftPunchSheet.h"
#include "reports/raft/RaftSheetRows.h"

namespace {

// Sheet forms: the Chinese-code form in Chinese or CsEnglish, EC2 and ACI 318M-14 in Chinese.
enum class CompressForm { kGB, kEN, kEC2, kACI };

constexpr double kCsPass = 0.995;
// 1.6 − 0.005 in double precision: 1.5950000000000002 (GB 50010-2010 6.6.1, plain concrete enough above it).
const double kCsUpper = 1.6 - 0.005;

// True for kEN alone. The EC2 and ACI forms print Chinese; an English sheet under those editions
// comes from kEN together with run.edition, which CsWriteSheet sorts out.
bool CsEnglish(CompressForm f) { return f == CompressForm::kEN; }

// Builds one framed line: a star, the text, padding up to one short of the box width, then the
// closing star. The text must leave room for both stars, or the right edge of the box no longer
// lines up.
std::string CsNote(std::string_view text) { return PadRight("*" + std::string(text), kReportBoxWidth - 1) + "*"; }
void CsLine(FILE* f, std::string_view s) { WriteReportLine(f, s); }
void CsRule(FILE* f) { WriteReportLine(f, BoxBorder()); }
// Writes a closed box and a blank line after it. The notes are views, used only during the call,
// so literals and temporaries in the braces are fine.
void CsBox(FILE* f, std::initializer_list<std::string_view> notes) {
  CsRule(f);
  for (std::string_view n : notes) CsLine(f, CsNote(n));
  CsRule(f);
  std::fputs("\n", f);
}
// The format must take exactly one double, since one is all that is passed.
std::string CsNum(const char* format, double v) { return ReportFormat(format, v); }

// Gives the first column of the member, or null if its list is empty or the index lies outside the
// model's list. Callers have to test for null before reading the shape.
const CColumn* CsColumnOf(const CBaseModel& model, const CCompressMember& c) {
  const CBaseModel* m = &model;
  if (m == nullptr || c.m_aColumn.GetSize() == 0) return nullptr;
  const int i = c.m_aColumn[0];
  return i >= 0 && i < m->m_aColumn.GetSize() ? m->m_aColumn[i] : nullptr;
}

// The counterpart for piles, with the same null result for an empty list or an index out of range.
const CPile* CsPileOf(const CBaseModel& model, const CCompressMember& c) {
  const CBaseModel* m = &model;
  if (m == nullptr || c.m_aPile.GetSize() == 0) return nullptr;
  const int i = c.m_aPile[0];
  return i >= 0 && i < m->m_aPile.GetSize() ? m->m_aPile[i] : nullptr;
}

// The -1 for an empty list fits the callers, which add one for printing: an empty member shows as
// number 0, not as some real member.
int CsFirstOf(const CIntArray& list) { return list.GetSize() > 0 ? list[0] : -1; }

// ---- check and drawing ----

// Workspace reset, the check of the member's kind under the model's edition, the result drawing.
void CsRunCompressCheck(const RunContext& run, const SheetPen& pen, CCompressWorkspace& w, CCompressMember& member,
                        CompressForm form) {
  // The scratch pools are shared beyond this function, so they are emptied before the check
  // starts; otherwise it would begin with what an earlier calculation left in them.
  ResetOffsetPool(), ResetEdgeOffsetPool(), ResetSectionCutPool(), ResetVertexPool();
  // Bundles model, combinations and workspace. The workspace is the output side: ratio, governing
  // force, areas and outlines are read from w after the call, here and in the text functions.
  const CompressInput input{run.model, run.combs, w};
  if (member.m_nKind == kCompressWall)
    member.CalcuCompress_Wall(input);
  else if (member.m_nKind == kCompressPile)
    member.CalcuCompress_Pile(input);
  else if (member.m_nBearId == kCompressOnDiliang)
    member.CalcuCompress_ColumnOnBeam(input);
  else
    member.CalcuCompress_Column(input);
  const CBaseLayer* layers = pen.layers;
  // All drawing below lies between this call and CloseCurrentDB, after the check has finished,
  // because colour, outline and text depend on its results.
  GraphicFunc::OpenCurrentDB(1);
  const double rs = w.dRatio;
  UseSheetVerdictLayer(pen, rs >= kCsUpper);
  // Three bands, split at 0.995 and 1.595, the limits declared at the top: a ratio of 0.90 takes
  // entry 12, 1.20 takes entry 14 and 1.70 takes entry 15.
  GraphicFunc::SetOverrideColor(huxColor::ColorCFG[rs < kCsPass ? 12 : rs < kCsUpper ? 14 : 15]);
  // Without a distribution area no outline is drawn, but the R/S text below still is.
  if (w.nAbCount >= 1) {
    // A negative dSizeB marks a circular loaded area and holds its diameter with the sign
    // reversed.
    if (w.dSizeB < 0) {
      const double d = -w.dSizeB;
      // Radius of the distribution circle. For ACI the area spreads at 1:2 through the bearing
      // thickness h, two h on each side, so the diameter is d + 4h: d = 800 and h = 500 give a
      // radius of 1400. The other forms use a diameter of 3d, here a radius of 1200. CsGeometry
      // prints the same diameters and has to change with this line.
      const double r = form == CompressForm::kACI ? (d + 4 * member.GetBearThickness(run.model)) / 2 : 1.5 * d;
      GraphicFunc::AddCircle2d(w.dPosX, w.dPosY, r);
    } else {
      // The outline arrays are filled from position 1, so the pointers skip slot 0 and the count
      // stays nAbCount.
      GraphicFunc::AddPolyCurve2d(w.nAbCount, w.pAbX + 1, w.pAbY + 1, nullptr, 1);
    }
  }
  const CString text(ReportFormat("R/S=%.2f", rs).c_str());
  GraphicFunc::AddText(text.GetString(), w.dPosX, w.dPosY, nullptr, 48, layers != nullptr ? layers->textStyle : 0,
                       pen.textHeight, 0.0);
  // The colour override is global drawing state; it is cleared so that later drawing does not
  // inherit the colour of this result.
  GraphicFunc::ClearOverrideColor();
  GraphicFunc::CloseCurrentDB();
}

// ---- text ----

void CsBanner(FILE* f, CompressForm form, bool beam) {
  static const char* const kTitle[2][2] = {
      {"*                            qel-F 筏板局部受压计算书                            *",
       "*                           qel-F 地基梁局部受压计算书                           *"},
      {"*                   qel-F Result of Raft Local Compression Checking              *",
       "*              qel-F Result of Base Beam Local Compression Checking              *"}};
  // The titles carry their own stars and padding, so they go out through CsLine; CsNote would
  // frame them a second time.
  CsRule(f);
  CsLine(f, kTitle[CsEnglish(form) ? 1 : 0][beam ? 1 : 0]);
  CsRule(f);
  std::fputs("\n", f);
  // The form picks the time writer too. Both Chinese-code forms, English text included, take the
  // CN one.
  if (form == CompressForm::kEC2)
    WriteReportTimeEU(f);
  else if (form == CompressForm::kACI)
    WriteReportTimeUS(f);
  else
    WriteReportTimeCN(f);
}

// First section of the sheet for the cases without edition-specific English notes. CsWriteSheet
// calls this, CsBeamNotesEn or a legend writer, one of the three, so the section heading appears
// once.
void CsBasicNotes(FILE* f, CompressForm form, bool beam) {
  WriteSectionHeading(f, CsEnglish(form) ? "1. General" : "一、基本说明");
  switch (form) {
    case CompressForm::kGB:
      CsBox(f, {"  依据规范:  混凝土结构设计规范GB50010-2010第6.6.1条", "  验算公式:  Fl <= 1.35 * βc * βl * fc * Aln",
              "  依据规范:  混凝土结构设计规范GB50010-2010附录D.5.1", "  验算公式:  Fl <= ω * βl * fcc * Al ( ω=1.0, fcc=0.85*fc )",
              "  依据混凝土结构设计规范11.1.6条规定，地震组合下局部受压承载力不调整",
              "  依据人民防空地下室设计规范4.2.3条规定，人防组合下混凝土强度设计值予以调整",
              beam ? "  构件编号: Z-*表示柱，墙对地基梁局压未计算" : "  构件编号: Z-*表示柱，W-*表示墙，P-*表示桩"});
      break;
    case CompressForm::kEN:
      CsBox(f, {"  Code:  According to China code GB50010-2010, 6.6.1.",
              "  Formula:  Fl <= 1.35 * βc * βl * fc * Aln",
              "  Code:  According to China code GB50010-2010, appendix D.5.1",
              "  Formula:  Fl <= ω * βl * fcc * Al ( ω=1.0, fcc=0.85*fc )", "  GB50010-2010 11.1.6: seismic local compression capacity not adjusted",
              "  GB50038-2005 4.2.3: concrete strengths adjusted under civil defence",
              beam ? "  NO.: Z-* means column" : "  No.: Z-* means column. W-* means wall. P-* means pile."});
      break;
    case CompressForm::kEC2:
      CsBox(f, {"  依据规范:  EC2 第6.7(2)条", "  验算公式:  Nl <= FRdu", "             FRdu = Ac0*fcd*sqrt(Ac1/Ac0) <= 3*fcd*Ac0",
              "             fcd = αcc*fck/γc", "  Nl:   压力设计值(kN)", "  Ac0:  上面荷载承担的面积(mm*mm)",
              "  Ac1:  下面投影出的面积，直到有一边遇到边缘或者投影到基础底面(mm*mm)", "  fcd:  混凝土轴心抗压强度设计值(MPa)",
              "  fck:  混凝土抗压强度标准值(MPa)", "  αcc: 计算系数", "  γc:  材料分项系数，取1.5",
              "  构件编号: Z-*表示柱，W-*表示墙，P-*表示桩", "  当筏板的混凝土强度等级大于柱的混凝土强度等级，无需验算，R/S取50.0"});
      break;
    case CompressForm::kACI:
      // The ACI notes form one box with two parts. The opening rule and the first part are written
      // by hand, and the top rule of the following CsBox serves as the divider between them.
      CsRule(f);
      for (std::string_view n : {beam ? "  以下输出地基梁局部受压验算结果" : "  以下输出筏板局部受压验算结果", "  依据规范:  ACI318M-14第22.8.3.2条",
                                 "  验算公式:  Nl <= φ*Bn", "             R/S<1.0时需修改模型，例如提高混凝土强度等级，增加局部承压面积等",
                                 "  φ*Bn按以下2个公式的较不利值计算", "  (1) φ*Bn = φ*sqrt(A2/A1)*(0.85*fc'*Ag)，式中φ=0.65",
                                 "  (2) φ*Bn = φ*2*(0.85*fc'*Ag)"})
        CsLine(f, CsNote(n));
      CsBox(f, {"  其他符号含义如下", "  Comb:      最大压力对应的组合号", "  Nl:        压力设计值(kN)", "  Ag:        承载面积的净面积(mm*mm)",
              "  A1:        承担上部荷载的面积(mm*mm)", "  A2:        按1:2比例向下投影出的面积(mm*mm)", "  fc':       混凝土轴心抗压强度设计值(MPa)",
              "  当独立基础的混凝土强度等级大于柱的混凝土强度等级，无需验算，R/S取50.0",
              beam ? "  构件编号: Z-*表示柱，墙对地基梁局压未计算" : "  构件编号: Z-*表示柱，W-*表示墙，P-*表示桩"});
      break;
  }
}

// The English notes of the foundation beam's sheet under EC2 (edition 1) and ACI 318M-14.
void CsBeamNotesEn(FILE* f, int edition) {
  // Used when an English beam sheet runs under a nonzero edition. It takes the place of
  // CsBasicNotes, whose English text describes the GB 50010 formulas and would not match the
  // results printed below.
  WriteSectionHeading(f, "1. General");
  if (edition == 1) {
    CsBox(f, {"  Code:      EN 1992-1-1, 6.7(2)", "  Formula:   Nl <= FRdu", "             FRdu = Ac0*fcd*sqrt(Ac1/Ac0) <= 3*fcd*Ac0",
              "             fcd = αcc*fck/γc", "  Nl:   Design compressive force (kN)", "  Ac0:  Loaded area (mm*mm)",
              "  Ac1:  Design distribution area, projected down until an edge or the base",
              "        of the foundation is reached (mm*mm)", "  fcd:  Design compressive strength of concrete (MPa)",
              "  fck:  Characteristic compressive strength of concrete (MPa)", "  αcc: Coefficient for long-term effects",
              "  γc:  Partial factor for concrete, 1.5", "  Member:    Z-* column; walls on foundation beams are not checked",
              "  Where the foundation's concrete is of a higher grade than the column's, no",
              "  check is needed and R/S is taken as 50.0"});
    // Leaves after the Eurocode box; from here on the text is that of ACI, which every edition
    // other than 1 gets.
    return;
  }
  // Same two-part box as in the Chinese ACI notes: the rule opens it, and the CsBox after the loop
  // supplies the divider and the end.
  CsRule(f);
  for (std::string_view n : {"  Local compression of the foundation beam under each column", "  Code:      ACI 318M-14, 22.8.3.2",
                             "  Formula:   Nl <= φ*Bn", "             Modify the model when R/S<1.0",
                             "  φ*Bn is the less favorable of", "  (1) φ*Bn = φ*sqrt(A2/A1)*(0.85*fc'*Ag), φ=0.65",
                             "  (2) φ*Bn = φ*2*(0.85*fc'*Ag)"})
    CsLine(f, CsNote(n));
  CsBox(f, {"  Other symbols", "  Comb:      Combination No. of the largest force", "  Nl:        Design compressive force (kN)",
            "  Ag:        Net bearing area (mm*mm)", "  A1:        Loaded area (mm*mm)",
            "  A2:        Area projected down at a slope of 1:2 (mm*mm)",
            "  fc':       Specified compressive strength of concrete (MPa)",
            "  Where the foundation's concrete is of a higher grade than the column's, no",
            "  check is needed and R/S is taken as 50.0", "  Member:    Z-* column; walls on foundation beams are not checked"});
}

// Prints the type and number of the member. A kind that is neither column nor wall is treated as a
// pile, as in CsNumber and CsIndexValid.
void CsMemberLines(const CBaseModel& model, FILE* f, const CCompressMember& c, CompressForm form, bool beam) {
  const bool en = CsEnglish(form);
  std::string kind, number;
  if (c.m_nKind == kCompressColumn) {
    const CColumn* col = CsColumnOf(model, c);
    // A column that cannot be found in the model counts as not round, so the sheet gets the plain
    // name and no null pointer is read.
    const bool round = col != nullptr && col->m_bArc != 0;
    kind = en ? (round ? "Circle Column" : "Column") : (round ? "圆柱" : "柱");
    // Back to the one-based number of the drawing: index 2 prints as Z-3.
    number = ReportFormat("Z-%d", CsFirstOf(c.m_aColumn) + 1);
  } else if (c.m_nKind == kCompressWall) {
    kind = en ? "Wall" : "墙";
    number = ReportFormat("W-%d", CsFirstOf(c.m_aWall) + 1);
  } else {
    const CPile* p = CsPileOf(model, c);
    // The roundness of a pile is asked from the pile together with the model, while a column holds
    // it as a flag of its own.
    const bool round = p != nullptr && p->IsRound(model);
    kind = en ? (round ? "Circle Pile" : "Pile") : (round ? "圆桩" : "桩");
    number = ReportFormat("P-%d", CsFirstOf(c.m_aPile) + 1);
  }
  const int width = en ? (beam ? 40 : 20) : (beam ? 30 : 20);
  const char* kindLabel = en ? "Component type connected to raft:" : beam ? "与地基梁相连构件类型:" : "与筏板相连构件类型:";
  CsLine(f, PadRight(kindLabel, width) + PadRight(kind, 20));
  CsLine(f, PadRight(en ? "No.:" : "构件编号:", width) + PadRight(number, 20));
  std::fputs("\n", f);
}

// Lists the points 1 to n; slot 0 of the arrays is not used, and n = 0 leaves just the header row.
// The label and the array position are the same number.
void CsPoints(FILE* f, int n, const double* x, const double* y) {
  CsLine(f, PadRight("POINT", 8) + PadLeft("X(mm)", 10) + PadLeft("Y(mm)", 10));
  for (int i = 1; i <= n; ++i)
    CsLine(f, PadRight(ReportFormat("No.%d", i), 8) + PadLeft(CsNum("%.0f", x[i]), 10) + PadLeft(CsNum("%.0f", y[i]), 10));
}

// The English sheet names the areas by the symbols of the run's edition: Ac0, Ac1 (EN 1992-1-1 6.7), A1, A2
// (ACI 318M-14 22.8.3), Al, Ab (GB 50010-2010 6.6.1).
void CsGeometry(const CBaseModel& model, const CCompressWorkspace& w, FILE* f, const CCompressMember& c,
                CompressForm form, bool beam, int edition) {
  const bool en = CsEnglish(form);
  WriteSectionHeading(f, en ? "2. Geometric Information" : "二、几何信息");
  // A circle is described by centre and diameter instead of points. On a foundation beam the point
  // lists are printed even if the loaded area is round.
  const bool circle = w.dSizeB < 0 && !beam;
  // Meaningful only if dSizeB is negative; the lines that use it as a diameter are reached through
  // circle alone.
  const double d = -w.dSizeB;
  const std::string loaded = edition == 1 ? "Ac0" : edition == 2 ? "A1" : "Al";
  const std::string spread = edition == 1 ? "Ac1" : edition == 2 ? "A2" : "Ab";
  // Named strings on purpose: alTitle and abTitle may point into them and are read further down,
  // so temporaries would be gone by then.
  const std::string alEn = "Coordinate of " + loaded + (beam ? "" : ":"), abEn = "Coordinate of " + spread + ":";
  const char* alTitle = en ? alEn.c_str()
                        : form == CompressForm::kEC2 ? "整体坐标系下，Ac0的坐标:"
                        : form == CompressForm::kACI ? "整体坐标系下，A1的坐标:"
                                                     : "整体坐标系下，Al的坐标(Al的含义参见混规GB50010-2010图6.6.2):";
  const char* abTitle = en                          ? abEn.c_str()
                        : form == CompressForm::kEC2 ? "整体坐标系下，Ac1的坐标:"
                        : form == CompressForm::kACI ? "整体坐标系下，A2的坐标:"
                                                     : "整体坐标系下，Ab的坐标(Ab的含义参见混规GB50010-2010图6.6.2):";
  // Serves both areas, which share the centre dPosX, dPosY; the flag only selects the English
  // wording.
  const auto circleLine = [&](bool ab, double diameter) {
    const char* format = !en ? "圆心(Xc=%.0f Yc=%.0f) 直径=%.0f (单位:mm)"
                         : ab ? "Center of Circle(Xc=%.0f Yc=%.0f) Diameter=%.0f (单位:mm)"
                              : "Center of Circle (Xc=%.0f Yc=%.0f) Diameter=%.0f (单位:mm)";
    CsLine(f, ReportFormat(format, w.dPosX, w.dPosY, diameter));
  };
  CsLine(f, alTitle);
  circle ? circleLine(false, d) : CsPoints(f, w.nAlCount, w.pAlX, w.pAlY);
  std::fputs("\n", f);
  CsLine(f, abTitle);
  // Matches the circle drawn by CsRunCompressCheck: d = 800 gives 2400, or 2800 for ACI with a
  // bearing thickness of 500.
  const double abDiameter = form == CompressForm::kACI ? d + 4 * c.GetBearThickness(model) : 3 * d;
  circle ? circleLine(true, abDiameter) : CsPoints(f, w.nAbCount, w.pAbX, w.pAbY);
  std::fputs("\n", f);
  CsLine(f, en ? loaded + "(m*m):" : form == CompressForm::kEC2 ? "Ac0(m*m):" : form == CompressForm::kACI ? "A1(m*m):" : "Al(m*m):");
  // Areas are kept in mm² and printed in m²: 640000 becomes 0.64. The result table prints the same
  // values in mm². The joined format string is a temporary that lives until the end of this
  // statement, long enough for the call.
  CsLine(f, CsNum(((en ? loaded : std::string("Al")) + " = %.2f").c_str(), w.dAl * 1e-6));
  std::fputs("\n", f);
  CsLine(f, en ? spread + "(m*m):" : form == CompressForm::kEC2 ? "Ac1(m*m):" : form == CompressForm::kACI ? "A2(m*m):" : "Ab(m*m):");
  CsLine(f, CsNum(((en ? spread : std::string("Ab")) + " = %.2f").c_str(), w.dAb * 1e-6));
  std::fputs("\n", f);
}

void CsLoads(const RunContext& run, FILE* f, const CCompressMember& c, CompressForm form, bool beam) {
  const bool en = CsEnglish(form);
  WriteSectionHeading(f, en ? "3. Load" : "三、荷载信息");
  if (en)
    CsBox(f, {beam ? "  Local Compressive load" : "  Local compressive value",
            "  Fz:      Vertical Load(kN)"});
  else
    CsBox(f, {"  以下输出整体坐标系下的荷载，即局部压力设计值", "  Fz:   竖向力(kN)"});
  CsLine(f, PadRight(en ? (beam ? "Comb  " : "Comb NO.") : "组合号", 6) + PadLeft("Fz", 8));
  // Only the basic combinations are listed, in the order of this list. Its entries are zero-based
  // combination indices, so entry 4 prints as ( 5).
  const CArray<int, int>& basic = run.combs.BasicCombs;
  for (INT_PTR i = 0; i < basic.GetSize(); ++i)
    CsLine(f, PadRight(ReportFormat("(%2d)", basic[i] + 1), 6) +
                  PadLeft(CsNum("%.1f", c.GetLoad(run.model, basic[i])), 8));
  std::fputs("\n", f);
}

// The member's number as the sheet names it.
std::string CsNumber(const CCompressMember& c) {
  // Follows the same numbering as CsMemberLines, so that the note under the result row and the
  // head of the sheet name the member alike.
  if (c.m_nKind == kCompressColumn) return ReportFormat("Z-%d", CsFirstOf(c.m_aColumn) + 1);
  if (c.m_nKind == kCompressWall) return ReportFormat("W-%d", CsFirstOf(c.m_aWall) + 1);
  return ReportFormat("P-%d", CsFirstOf(c.m_aPile) + 1);
}

// form is the edition's check (kEC2, kACI: its inputs), en the language of the sheet.
void CsResults(const RunContext& run, const CCompressWorkspace& w, FILE* f, const CCompressMember& c, CompressForm form,
               bool beam, bool en) {
  WriteSectionHeading(f, en ? "4. Result" : "四、验算结果");
  // The governing combination is held zero-based and raised by one, as in the load table, so that
  // the two tables can be compared by number.
  const std::string comb = ReportFormat("(%2d)", w.nGovComb + 1);
  // Nothing checked (no compression under any basic combination): no ratio, the reason after the row.
  const bool none = CompressNotRequired(w.dGovFl, w.dRatio);
  // A dash takes the place of the ratio when no check was needed, so that the value left in the
  // workspace is not read as a result.
  const std::string rs = none ? std::string("-") : CsNum("%.2f", w.dRatio);
  // Shared by both table forms below. It adds the reason under the row and prints nothing when a
  // check took place.
  const auto why = [&] {
    if (none) CsLine(f, "  " + CompressNotRequiredNote(CsNumber(c), en));
  };
  // EC2 and ACI share one table shape and differ in symbols and notes. Both end in a plain pass or
  // fail, whereas the Chinese-code table gets its verdict from CompressVerdictText.
  if (form == CompressForm::kEC2 || form == CompressForm::kACI) {
    const bool ec2 = form == CompressForm::kEC2;
    if (ec2 && en)
      CsBox(f, {"  Results of the local compression check", "  Comb: Combination No. of the largest force",
              "  Nl:   Design compressive force (kN)", "  Ac0:  Loaded area (mm*mm)",
              "  Ac1:  Design distribution area, projected down until an edge or the base",
              "        of the foundation is reached (mm*mm)", "  fcd:  Design compressive strength of concrete (MPa)",
              "  R/S:  Local compression safety factor; the check fails below 1.0"});
    else if (ec2)
      CsBox(f, {"  以下输出局部受压承载力验算结果", "  Comb: 最大压力对应的组合号", "  Nl:   压力设计值(kN)", "  Ac0:  上面荷载承担的面积(mm*mm)",
              "  Ac1:  下面投影出的面积，直到有一边遇到边缘或者投影到基础底面(mm*mm)", "  fcd:  混凝土轴心抗压强度设计值(MPa)",
              "  R/S:  局部受压安全系数，小于1.0时不满足要求"});
    else if (en)
      CsBox(f, {"  Local compression of the foundation beam under each column", "  Comb:      Combination No. of the largest force",
              "  Nl:        Design compressive force (kN)", "  A1:        Loaded area (mm*mm)",
              "  A2:        Area projected down at a slope of 1:2 (mm*mm)",
              "  fc':       Specified compressive strength of concrete (MPa)", "  R/S:       Local compression safety factor, (φ*Bn) / Nl",
              "             Modify the model when R/S<1.0, e.g. by a higher concrete grade",
              "             or a larger bearing area", "             The code is met when R/S>=1.0"});
    else
      CsBox(f, {beam ? "  以下输出地基梁局部受压验算结果" : "  以下输出筏板局部受压验算结果", "  Comb:      最大压力对应的组合号",
              "  Nl:        压力设计值(kN)", "  A1:        承担上部荷载的面积(mm*mm)", "  A2:        按1:2比例向下投影出的面积(mm*mm)",
              "  fc':       混凝土轴心抗压强度设计值(MPa)", "  R/S:       局压安全系数，按 (φ*Bn) / Nl 计算",
              "             R/S<1.0时需修改模型，例如提高混凝土强度等级，增加局部承压面积等", "             R/S>=1.0表示满足规范要求"});
    // The order matters: the case without a check is asked first, since its ratio must not be
    // compared with the limit. After that 0.99 fails and 0.996, printed as 1.00, passes.
    const char* verdict = none               ? (en ? "Not required" : "不需验算")
                          : w.dRatio < kCsPass ? (en ? "NO" : "不满足")
                                               : (en ? "OK" : "满足");
    CsLine(f, PadRight("Comb", 6) + PadLeft("Nl", 8) + PadLeft(ec2 ? "Ac0" : "A1", 12) + PadLeft(ec2 ? "Ac1" : "A2", 12) +
                PadLeft(ec2 ? "fcd" : "fc'", 8) + PadLeft("R/S", 8) + PadLeft(en ? "Result" : "验算结果", 12));
    // The strength column shows dFc, the value left in the workspace by the check. The GB table
    // below looks fc up from the concrete grade instead.
    CsLine(f, PadRight(comb, 6) + PadLeft(CsNum("%.1f", w.dGovFl), 8) + PadLeft(CsNum("%.0f", w.dAl), 12) +
                  PadLeft(CsNum("%.0f", w.dAb), 12) + PadLeft(CsNum("%.1f", w.dFc), 8) + PadLeft(rs, 8) +
                  // "Not required" keeps two spaces before it, apart from R/S.
                  PadLeft(verdict, en && none ? 14 : 12));
    why();
    std::fputs("\n", f);
    // Ends here so that the GB notes and row are not printed under an EC2 or ACI result.
    return;
  }
  if (en)
    CsBox(f, {"  Comb:      The most unfavorable combination number", "  Fl:        Local pressure design value(kN)",
            beam ? "  fc:        Design Value of Axial Compressive Strength of Concrete (MPa)"
                 : "  fc:        Design Value of Axial Compressive Strength of Concrete(MPa)",
            beam ? "  βc:       Concrete strength influence coefficient" : "  βc:        Concrete strength influence coefficient",
            "  βl:   Strength - increasing coefficient of concrete under local compression",
            beam ? "  Al:        Area of localized compression of concrete (mm*mm)"
                 : "  Al:        Area of localized compression of concrete(mm*mm)",
            beam ? "  Ab:        Calculated bottom area of local compression (mm*mm)"
                 : "  Ab:        Calculated bottom area of local compression(mm*mm)",
            "  R/S:       Local pressure safety factor", "             Modify the model when R/S<1.0",
            "             Increased indirect reinforcement when 1.0<R/S<1.6", "             It is save when R/S>1.6"});
  else
    CsBox(f, {"  Comb:      最不利组合号", "  Fl:        局部压力设计值(kN)", "  fc:        混凝土轴心抗压强度设计值(MPa)",
            "  βc:       混凝土强度影响系数，小于C50时取1.0，大于C80时取0.8，之间线性插值", "  βl:       混凝土局部受压时的强度提高系数",
            "  Al:        混凝土局部受压面积(mm*mm)，Aln=Al，Aln为净面积", "  Ab:        局部受压的计算底面积(mm*mm)",
            "  R/S:       局压安全系数，按 (1.35 * βc * βl * fc * Aln) / Fl 计算",
            "             R/S<1.0时需修改模型，例如提高混凝土强度等级，增加局部承压面积等", "             1.0<=R/S<1.6时需配间接钢筋",
            "             R/S>=1.6表示按素混凝土验算就可以满足规范要求"});
  // fc and βc of the bearing concrete (GB 50010-2010 4.1.4, 6.3.1), as the Chinese-code check takes them.
  const int grade = c.GetConcreteGrade(run.model);
  // "Not required" has to be decided before the ratio is turned into a verdict, because without a
  // check the ratio says nothing.
  const std::string verdict = none ? (en ? "Not required" : "不需验算") : CompressVerdictText(w.dRatio, en);
  CsLine(f, PadRight("Comb", 6) + PadLeft("Fl", 8) + PadLeft("fc", 8) + PadLeft("βc", 8) + PadLeft("βl", 8) + PadLeft("Al", 12) +
              PadLeft("Ab", 12) + PadLeft("R/S", 8) + PadLeft(en ? "Result" : "验算结果", 12));
  // The English verdict widens its column when needed: a text of 20 characters gets 22 places, a
  // short one 12. size() counts bytes, which equals the printed width for English text but not for
  // Chinese, so the Chinese column keeps a fixed 12.
  CsLine(f, PadRight(comb, 6) + PadLeft(CsNum("%.1f", w.dGovFl), 8) + PadLeft(CsNum("%.1f", GetConcreteFc(grade)), 8) +
                PadLeft(CsNum("%.2f", CalcuBetaC_GB50010(grade)), 8) + PadLeft(CsNum("%.2f", w.dBetaL), 8) +
                PadLeft(CsNum("%.0f", w.dAl), 12) + PadLeft(CsNum("%.0f", w.dAb), 12) + PadLeft(rs, 8) +
                // An English verdict longer than its column keeps two spaces before it, apart from R/S.
                PadLeft(verdict, en ? std::max(en && none ? 14 : 12, static_cast<int>(verdict.size()) + 2) : 12));
  why();
  std::fputs("\n", f);
}

void CsWriteSheet(const RunContext& run, const SheetPen& pen, FILE* f, CCompressMember& member, CompressForm form,
                  bool beam) {
  // Owns the workspace for the whole sheet. The outlines that CsGeometry prints and the values in
  // CsResults are read from it, so it has to outlive both.
  CompressWorkspaceOwner own;
  // Comes before any text, because the geometry and result sections print what this check leaves
  // in the workspace. It also draws the result, so writing a sheet changes the drawing.
  CsRunCompressCheck(run, pen, own.ws, member, form);
  CsBanner(f, form, beam);
  // In English under EC2 and ACI the raft's sheet takes the edition's words and result row, those of the English
  // raft book, and the beam's the edition's check in English, where the Chinese-code form printed GB 50010's fc,
  // βc and βl and verdicts beside the edition's R/S.
  const bool english = CsEnglish(form) && run.edition != 0;
  // True for the English raft sheet under a nonzero edition. With kEN the outcomes are: edition 0
  // gives the GB text, edition 1 or 2 on a raft gives the edition's legend and table, and on a
  // beam CsBeamNotesEn and the edition's check in CsResults.
  const bool edition = english && !beam;
  if (edition) {
    WriteSectionHeading(f, "1. General");
    // Edition 1 takes the EC2 legend, any other nonzero edition the ACI one; the same split is
    // repeated for the result table and the beam check below.
    run.edition == 1 ? CRaftTxtEU_EN().WriteCompressLegend(f) : CRaftTxtUS_EN().WriteCompressLegend(f);
  } else if (english) {
    CsBeamNotesEn(f, run.edition);
  } else {
    CsBasicNotes(f, form, beam);
  }
  CsMemberLines(run.model, f, member, form, beam);
  CsGeometry(run.model, own.ws, f, member, form, beam, run.edition);
  CsLoads(run, f, member, form, beam);
  // The member table replaces section 4 entirely, hence the return before CsResults, which would
  // print a second heading and row.
  if (edition) {
    WriteSectionHeading(f, "4. Result");
    WriteRaftCompressMemberTable(run, f, member, run.edition == 1 ? RaftCompressKind::kEC2En : RaftCompressKind::kACIEn);
    return;
  }
  // Separates the check from the language: an English beam sheet under edition 1 passes kEC2 with
  // English text. For the other forms the check is the form itself.
  const CompressForm check = !english ? form : run.edition == 1 ? CompressForm::kEC2 : CompressForm::kACI;
  CsResults(run, own.ws, f, member, check, beam, CsEnglish(form));
}

// ---- per-member operations ----

const char* CsSheetFile(CompressForm form, bool beam) {
  // The name depends on language and bearing, not on the member or the code, so the sheets of two
  // columns on a raft in the same language share one file name.
  if (CsEnglish(form))
    return beam ? "QEL-F Result of Base Beam Local Compression Checking.out" : "QEL-F Result of Raft Local Compression Checking.out";
  return beam ? "QEL-F地基梁局部受压计算书.out" : "QEL-F筏板局部受压计算书.out";
}

void CsWriteFile(const RunContext& run, const SheetPen& pen, CCompressMember& member, CompressForm form, bool beam) {
  CReportFile file;
  // If the file cannot be opened, the function leaves before the check runs, so neither a sheet
  // nor a drawing results.
  if (!file.Open(CString(CsSheetFile(form, beam)).GetString())) return;
  FILE* f = file.Fp();
  // Goes through the public writers of the report classes, which call CsWriteSheet with their form
  // and bearing. They write to the open file and leave closing it to this function.
  switch (form) {
    case CompressForm::kGB:
      beam ? CRaftTxt().WriteBeamCompressSheet_GB(run, pen, f, member)
           : CRaftTxt().WriteRaftCompressSheet_GB(run, pen, f, member);
      break;
    case CompressForm::kEN:
      beam ? CRaftTxt_EN().WriteBeamCompressSheet_EN(run, pen, f, member)
           : CRaftTxt_EN().WriteRaftCompressSheet_EN(run, pen, f, member);
      break;
    // EC2 has no beam form of its own: the beam file takes the raft-sheet writer, which prints the EC2 check.
    case CompressForm::kEC2:
      CRaftTxtEU().WriteRaftCompressSheet_EC2(run, pen, f, member);
      break;
    case CompressForm::kACI:
      beam ? CRaftTxtUS().WriteBeamCompressSheet_ACI(run, pen, f, member)
           : CRaftTxtUS().WriteRaftCompressSheet_ACI(run, pen, f, member);
      break;
  }
  // Appended after the sheet in the same file and in its language, which is why the file is closed
  // here and not by the sheet writers.
  CsEnglish(form) ? WriteLoadCombAppendix_EN(run.model, f) : WriteLoadCombAppendix(run.model, f);
  file.CloseAndShow();
}

// Fills a fresh member with a single index in the one list that fits its kind; kinds other than
// column and wall go to the pile list. The readers above rely on this by using the first entry.
void CsNewMember(CCompressMember& c, int kind, int index) {
  c.m_nNo = 9999;
  c.m_nKind = kind;
  // Starts without a bearing. CsColumnOnBeam puts kCompressOnDiliang in its place, the value that
  // sends a column to the beam check.
  c.m_nBearId = c.m_nBearSubId = -1;
  c.m_nReserved = 0;
  (kind == kCompressColumn ? c.m_aColumn : kind == kCompressWall ? c.m_aWall : c.m_aPile).Add(index);
}

// Compares the index with the size of the list that belongs to the kind. The entry functions call
// it before they build a member, so a bad index ends the operation before a file is opened; prefix
// and language go along to PunchSheetIndexValid.
bool CsIndexValid(const CBaseModel& model, int kind, int index, CompressForm form) {
  const CBaseModel* m = &model;
  if (m == nullptr) return false;
  const bool en = CsEnglish(form);
  switch (kind) {
    case kCompressColumn: return PunchSheetIndexValid("Z-", index, m->m_aColumn.GetSize(), en);
    case kCompressWall: return PunchSheetIndexValid("W-", index, m->m_aShearWall.GetSize(), en);
    default: return PunchSheetIndexValid("P-", index, m->m_aPile.GetSize(), en);
  }
}

void CsColumnOnBeam(const RunContext& run, const SheetPen& pen, int column, CompressForm form) {
  // Tested here too, because the ColumnOnBeam operations call this function directly; on the way
  // from CsMemberSheet it is a repeat.
  if (!CsIndexValid(run.model, kCompressColumn, column, form)) return;
  CCompressMember member;
  CsNewMember(member, kCompressColumn, column);
  // A column that does not stand on a foundation beam gets no sheet, and the function ends without
  // opening a file.
  if (member.IsColumnOnDiliang(run.model) == 0) return;
  // Has to be set before CsWriteFile, since CsRunCompressCheck reads it to choose the beam check
  // over the plain column check.
  member.m_nBearId = kCompressOnDiliang;
  CsWriteFile(run, pen, member, form, true);
}

void CsMemberSheet(const RunContext& run, const SheetPen& pen, int kind, int index, CompressForm form) {
  if (!CsIndexValid(run.model, kind, index, form)) return;
  CCompressMember member;
  CsNewMember(member, kind, index);
  // Asks for a footing, then a cap, then the raft, and stops at the first that answers nonzero.
  // The branch is entered only if all three fail.
  if (member.FindBearingDuji(run.model) == 0 && member.FindBearingDais(run.model) == 0 &&
      member.FindBearingRaft(run.model) == 0) {
    // Columns get a second chance on a foundation beam, with a new member built there. A wall or
    // pile without a bearing ends here without a sheet.
    if (kind == kCompressColumn) CsColumnOnBeam(run, pen, index, form);
    return;
  }
  CsWriteFile(run, pen, member, form, false);
}

}  // namespace

void CRaftTxt::ColumnCompressTxt_GB(const RunContext& run, const SheetPen& pen, int column) {
  // The path from here: CsMemberSheet finds the bearing, CsWriteFile opens the file and calls
  // WriteRaftCompressSheet_GB, and that runs CsWriteSheet. A column that stands on a beam is
  // diverted to the beam writer on the way.
  CsMemberSheet(run, pen, kCompressColumn, column, CompressForm::kGB);
}
void CRaftTxt::ColumnOnBeamCompressTxt_GB(const RunContext& run, const SheetPen& pen, int column) {
  // Skips the search for footing, cap and raft and goes straight to the beam test, for callers
  // that want the beam sheet.
  CsColumnOnBeam(run, pen, column, CompressForm::kGB);
}
void CRaftTxt::WallCompressTxt_GB(const RunContext& run, const SheetPen& pen, int wall) {
  CsMemberSheet(run, pen, kCompressWall, wall, CompressForm::kGB);
}
void CRaftTxt::PileCompressTxt_GB(const RunContext& run, const SheetPen& pen, int pile) {
  CsMemberSheet(run, pen, kCompressPile, pile, CompressForm::kGB);
}
void CRaftTxt::WriteRaftCompressSheet_GB(const RunContext& run, const SheetPen& pen, FILE* f, CCompressMember& m) {
  // Needs an open file and a member with its bearing settled. It runs the check and draws as well
  // as writing text, and leaves f open for the appendix.
  CsWriteSheet(run, pen, f, m, CompressForm::kGB, false);
}
void CRaftTxt::WriteBeamCompressSheet_GB(const RunContext& run, const SheetPen& pen, FILE* f, CCompressMember& m) {
  // The true flag changes titles, notes and layout. The beam check itself depends on the member's
  // m_nBearId, which the caller must have set.
  CsWriteSheet(run, pen, f, m, CompressForm::kGB, true);
}

void CRaftTxtEU::ColumnCompressTxt_EC2(const RunContext& run, const SheetPen& pen, int column) {
  CsMemberSheet(run, pen, kCompressColumn, column, CompressForm::kEC2);
}
void CRaftTxtEU::ColumnOnBeamCompressTxt_EC2(const RunContext& run, const SheetPen& pen, int column) {
  // The beam path ends in WriteRaftCompressSheet_EC2 too, but with m_nBearId set, so the beam
  // check still runs.
  CsColumnOnBeam(run, pen, column, CompressForm::kEC2);
}
void CRaftTxtEU::WallCompressTxt_EC2(const RunContext& run, const SheetPen& pen, int wall) {
  CsMemberSheet(run, pen, kCompressWall, wall, CompressForm::kEC2);
}
void CRaftTxtEU::PileCompressTxt_EC2(const RunContext& run, const SheetPen& pen, int pile) {
  CsMemberSheet(run, pen, kCompressPile, pile, CompressForm::kEC2);
}
void CRaftTxtEU::WriteRaftCompressSheet_EC2(const RunContext& run, const SheetPen& pen, FILE* f, CCompressMember& m) {
  // The fixed false gives the raft title and notes for a column on a beam as well, while the file
  // name is that of the beam sheet.
  CsWriteSheet(run, pen, f, m, CompressForm::kEC2, false);
}

void CRaftTxtUS::ColumnCompressTxt_ACI(const RunContext& run, const SheetPen& pen, int column) {
  CsMemberSheet(run, pen, kCompressColumn, column, CompressForm::kACI);
}
void CRaftTxtUS::ColumnOnBeamCompressTxt_ACI(const RunContext& run, const SheetPen& pen, int column) {
  CsColumnOnBeam(run, pen, column, CompressForm::kACI);
}
void CRaftTxtUS::WallCompressTxt_ACI(const RunContext& run, const SheetPen& pen, int wall) {
  CsMemberSheet(run, pen, kCompressWall, wall, CompressForm::kACI);
}
void CRaftTxtUS::PileCompressTxt_ACI(const RunContext& run, const SheetPen& pen, int pile) {
  CsMemberSheet(run, pen, kCompressPile, pile, CompressForm::kACI);
}
void CRaftTxtUS::WriteRaftCompressSheet_ACI(const RunContext& run, const SheetPen& pen, FILE* f, CCompressMember& m) {
  // Takes the ACI notes and the 1:2 spread of the distribution circle; the text is Chinese.
  CsWriteSheet(run, pen, f, m, CompressForm::kACI, false);
}
void CRaftTxtUS::WriteBeamCompressSheet_ACI(const RunContext& run, const SheetPen& pen, FILE* f, CCompressMember& m) {
  // Reached through CsWriteFile for columns on a foundation beam, after CsColumnOnBeam has marked
  // the member.
  CsWriteSheet(run, pen, f, m, CompressForm::kACI, true);
}

void CRaftTxt_EN::ColumnCompressTxt_EN(const RunContext& run, const SheetPen& pen, int column) {
  // Under edition 0 this gives the GB 50010 sheet in English. Under EC2 or ACI the same call
  // switches to that edition's words and results inside CsWriteSheet.
  CsMemberSheet(run, pen, kCompressColumn, column, CompressForm::kEN);
}
void CRaftTxt_EN::ColumnOnBeamCompressTxt_EN(const RunContext& run, const SheetPen& pen, int column) {
  CsColumnOnBeam(run, pen, column, CompressForm::kEN);
}
void CRaftTxt_EN::WallCompressTxt_EN(const RunContext& run, const SheetPen& pen, int wall) {
  CsMemberSheet(run, pen, kCompressWall, wall, CompressForm::kEN);
}
void CRaftTxt_EN::PileCompressTxt_EN(const RunContext& run, const SheetPen& pen, int pile) {
  CsMemberSheet(run, pen, kCompressPile, pile, CompressForm::kEN);
}
void CRaftTxt_EN::WriteRaftCompressSheet_EN(const RunContext& run, const SheetPen& pen, FILE* f, CCompressMember& m) {
  // The form stays kEN even under a nonzero edition; CsWriteSheet reads run.edition to choose the
  // legend and table.
  CsWriteSheet(run, pen, f, m, CompressForm::kEN, false);
}
void CRaftTxt_EN::WriteBeamCompressSheet_EN(const RunContext& run, const SheetPen& pen, FILE* f, CCompressMember& m) {
  // Under a nonzero edition the notes come from CsBeamNotesEn and the row from the EC2 or ACI
  // branch of CsResults, both in English.
  CsWriteSheet(run, pen, f, m, CompressForm::kEN, true);
}
