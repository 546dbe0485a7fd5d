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

// Picks one of four text sets by language and check, runs the punching check on the body and
// writes the sheet from the resulting workspace. A selector within 1e-6 of zero means direct shear
// and any other value, such as -1, means punching. The critical section is drawn first, then the
// title, notes, geometry, loads and governing row follow in that order, and the ratio is drawn
// last. A rigid step stops the text after the geometry but still draws its ratio. The parts
// outside the unnamed namespaces take a pile flag, so the pile sheets can call them with their own
// texts.
bool DirectShear(double selector) { return std::fabs(selector) < 1e-6; }

// Draws the lowest ratio of the check at the hull centroid. The format must hold exactly one
// floating-point conversion: "R1/S1=%.2f" with 1.234 gives "R1/S1=1.23".
void DrawEc2Ratio(const SheetPen& pen, const CPunchWorkspace& w, const char* format, bool shear) {
  const int k = FindMinPunchRatio(w);
  // A negative index means no record has a ratio to show. Leaving here, before the drawing
  // database is opened, keeps the open and close calls paired.
  if (k < 0) return;
  const double rs = w.pSectRec[k].dRatio;
  GraphicFunc::OpenCurrentDB(1);
  // The verdict layer is chosen from the unrounded ratio, not from the two decimals drawn. A ratio
  // equal to kPass counts as passing, as it does in the result row.
  UseSheetVerdictLayer(pen, rs >= kPass);
  const CBaseLayer* t = pen.layers;
  // Both checks write at the same point, so only the format and the 48 or 16 argument tell their
  // texts apart. Without layers the text style falls back to 0, while the pen still gives the
  // height.
  GraphicFunc::AddText(CString(ReportFormat(format, rs).c_str()).GetString(), w.ptHullCentroid.x, w.ptHullCentroid.y,
                       nullptr, shear ? 48 : 16, t != nullptr ? t->textStyle : 0, pen.textHeight, 0.0);
  GraphicFunc::CloseCurrentDB();
}

// Each literal carries its own side stars and padding, so a changed wording needs its spaces
// recounted to keep the box straight. The result points to static text and must not be freed. The
// caller must test for null before it writes a banner.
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
    // Short-limb and long-limb groups share the same English words and differ only in padding, so
    // the banner alone does not tell them apart.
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
    // The member sheet never reaches this case, because WriteEc2PunchSheet turns piles away before
    // asking for a title; it serves callers that write a pile sheet.
    case kPunchPile:
      return shear ? "*                              qel-F Result of Pile Direct Shear                 *"
                   : "*                              qel-F Result of Pile Punching Raft                *";
    default: return nullptr;
  }
}

namespace {

// Indented for labels eight columns wide, as in the punching notes. The English result box uses
// these lines for both checks.
constexpr const char* kEc2EnBeta[] = {"β:     Shear stress enhancement factor considering unbalanced moment",
                                      "        According to one-way bending mode, β = 1 + k*MEd*Pcr/W1",
                                      "        This program is extended to two-way bending mode,",
                                      "        β=1+kx*MEd,x*Pcr/W1x+ky*MEd,y*Pcr/W1y"};
// The same four lines with one more space, because the labels of the direct-shear notes are nine
// columns wide.
constexpr const char* kEc2EnShearBeta[] = {"β:      Shear stress enhancement factor considering unbalanced moment",
                                           "         According to one-way bending mode, β = 1 + k*MEd*Pcr/W1",
                                           "         This program is extended to two-way bending mode,",
                                           "         β=1+kx*MEd,x*Pcr/W1x+ky*MEd,y*Pcr/W1y"};
// The two-way ratio is the geometric mean of both directions: 0.004 and 0.009 give sqrt(0.000036)
// = 0.006, below the 0.02 limit.
constexpr const char* kEc2EnRho[] = {"ρ1:    Reinforcement ratio of bottom tensile reinforcement bars(<=0.02),",
                                     "        calculated as ρ1=sqrt(ρ1x*ρ1y) for Two-way slab"};
constexpr const char* kEc2EnFck = "fck:    Characteristic compressive cylinder strength of concrete (MPa)";

// Punching notes (EN 1992-1-1 6.4); `pile` swaps the distance and numbering lines for the pile sheet.
void WriteEc2EnPunchNotes(FILE* f, bool pileRaft, bool pile) {
  Rule(f);
  Notes(f, {pile ? "Following output pile punching raft test results" : "Following output raft punching test results"});
  // Only the pile notes list these three cases, which differ in the distance a to the critical
  // section. The factor 2d/a in the formula below is 1 when a = 2d and grows as the section moves
  // closer, reaching 2 at a = d.
  if (pile)
    Notes(f, {"Calculate by three condition", "(1) inner pile, a=2d, a is distance from pile to critical section",
              "(2) inner pile, a<2d", "(3) edge pile, corner pile"});
  Notes(f, {"Code: EC2-6.2.2", "Formula: v <= MAX(vRd,c , vmin)", "v = β*VEd2/(Pcr*d)",
            "vRd,c = CRd,c * k * power(100*ρ1*fck,1/3) * (2d/a)", "VEd2:   Design value of punching force (kN)"});
  // Worked values for the coefficients: CRd,c = 0.18/1.5 = 0.12, and k = 1 + sqrt(200/800) = 1.5
  // for d = 800 mm. At d = 200 mm k reaches its limit of 2.0, which then holds for every thinner
  // slab.
  Notes(f, {"Pcr:    The perimeter of the two-effective height of the punching failure", "        cone (mm)", "d:      Effective height of punching cone (mm)", kEc2EnBeta[0], kEc2EnBeta[1], kEc2EnBeta[2],
            kEc2EnBeta[3], "CRd,c:  Calculation coefficient, =0.18/γc, γc is 1.5", "k:      Calculation coefficient, =1+sqrt(200/d)<=2.0",
            kEc2EnRho[0], kEc2EnRho[1], kEc2EnFck,
            pile ? "a:      Distance from pile boundary to critical section (mm)"
                 : "a:      Distance from column boundary to critical section (mm)",
            pile ? "Element No.: ZH-* means pile" : "Element No.: Z-* means column, W-* means wall"});
  Rule(f);
  std::fputs("\n", f);
}

// Here the stress is taken on the loaded perimeter u0 itself and compared with a strut capacity,
// so no k, ρ1 or a appears. For fck = 30 and αcc = 1 the printed formula gives
// 0.5*20*0.6*(1-30/250) = 5.28 MPa.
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

// Writes the section heading itself, so the caller must not write one for English. The symbols
// explained here have to follow the columns of WriteEc2ResultRow: a symbol added to the row needs
// its line here too.
void WriteEc2EnResultBox(FILE* f, const CPunchWorkspace& w, bool shear, bool pile) {
  WriteSectionHeading(f, "4. Result");
  Rule(f);
  // The flag changes wording and spacing only: the Pcr line in the punching key and the fck line
  // in the direct-shear key. Lines for the moments and β are printed either way.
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
    // A pile's direct-shear row has k and ρ1 columns while a member's has not, so only the pile
    // key explains them. This matches kRho in WriteEc2ResultRow.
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

// Result header and the governing row; the pile sheets print k and ρ1 in both checks and a only at 2d.
struct Ec2RowForm {
  // Chinese column head and verdict unless WriteEc2Results sets this.
  bool english = false;
};

// Writes one header and at most one row, for the record with the lowest ratio. Header and row are
// built by parallel steps under the same conditions, so a column added to one must be added to the
// other with the same width and at the same place.
void WriteEc2ResultRow(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w, bool shear,
                       bool pile, const Ec2RowForm& form) {
  // True for both punching sheets and for pile direct shear, false only for member direct shear.
  const bool kRho = !shear || pile;
  // The widths add up to 94 columns for punching, 88 for pile direct shear and 74 for member
  // direct shear, which lacks k, ρ1 and a.
  std::string head = L("Comb", 6);
  head += R(shear ? "VEd" : "VEd2", 8) + R("MEd,x", 8) + R("MEd,y", 8) + R(shear && !pile ? "u0" : "Pcr", 8) + R("d", 6) +
          R("β", 6);
  if (kRho) head += R("k", 6) + R("ρ1", 8);
  head += R("fck", 6);
  if (!shear) head += R("a", 6);
  Line(f, head + R("R/S", 6) + R(form.english ? "Result" : "验算结果", 12));
  std::vector<int> records;
  // The index is checked against the record count as well as for a negative value. If either test
  // fails the list stays empty and the header stands without a row.
  if (const int k = FindMinPunchRatio(w); k >= 0 && k < w.nSectRecCount) records.push_back(k);
  // Declared outside the loop because the cells are taken from it row by row and its own text is
  // written only after the last row.
  SkipNotes notes(run.model, form.english);
  for (const int k : records) {
    const PunchSectRec& r = w.pSectRec[k];
    const PunchEc2Values v = PunchEc2ValuesOf(run, body, w, r);
    // Combinations are counted from 0 inside and from 1 on the sheet, so nComb 0 prints as "( 1)".
    const std::string comb = ReportFormat("(%2d)", r.nComb + 1);
    std::string row = L(comb, 6);
    // Force and moments belong to the record, while perimeter and effective depth come from the
    // workspace and are the same for every record of the check. The perimeter stands under u0 or
    // Pcr depending on the header.
    row += R(Num("%.1f", r.dFl), 8) + R(Num("%.1f", r.dMunbX), 8) + R(Num("%.1f", r.dMunbY), 8) + R(Num("%.0f", w.dUm), 8) +
           R(Num("%.0f", w.dH0), 6) + R(Num("%.2f", v.beta), 6);
    if (kRho) row += R(Num("%.2f", v.k), 6) + R(Num("%.4f", v.rho1), 8);
    row += R(Num("%.1f", v.fck), 6);
    if (!shear) row += R(Num("%.0f", v.a), 6);
    // Strictly below kPass fails, so a ratio equal to it prints OK. The flag serves the English
    // words; the Chinese text comes from Verdict with the same ratio.
    const bool fails = r.dRatio < kPass;
    Line(f, row + notes.Cells(w, r, "", 6,
                              form.english ? (fails ? "NO" : "OK") : Verdict(r.dRatio)));
  }
  notes.Write(f);
  std::fputs("\n", f);
}

}  // namespace

// The English branch takes its texts from the writers above and leaves `notes` unread, so an empty
// box may be passed. The Chinese branch prints `notes` as given and does not look at `shear` or
// `pile`: the caller must pass the box that fits the check and the body.
void WriteEc2Notes(FILE* f, const CPunchWorkspace& w, bool shear, bool pile, bool english, const NoteBox& notes) {
  if (english) {
    shear ? WriteEc2EnShearNotes(f, pile) : WriteEc2EnPunchNotes(f, pile || w.bPileRaft != 0, pile);
    return;
  }
  Rule(f);
  WriteNotes(f, notes);
  Rule(f);
  std::fputs("\n", f);
}

// For English both `heading` and `key` go unread and may be null and empty, since
// WriteEc2EnResultBox brings its own. For Chinese they are printed as given, so `key` has to
// explain the columns that `shear` and `pile` select in the row.
void WriteEc2Results(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w, bool shear,
                     bool pile, bool english, const char* heading, const NoteBox& key) {
  Ec2RowForm form;
  if (english) {
    WriteEc2EnResultBox(f, w, shear, pile);
    form.english = true;
  } else {
    WriteSectionHeading(f, heading);
    Rule(f);
    WriteNotes(f, key);
    Rule(f);
    std::fputs("\n", f);
  }
  WriteEc2ResultRow(run, f, body, w, shear, pile, form);
}

namespace {

// One language and check of the sheet (punching at 2d, direct shear at the loaded perimeter): its texts and
// the rows they write apart. The English notes and result key are those the pile sheets share.
struct Ec2SheetForm {
  // Repeats the first index of kEc2Forms; WriteEc2PunchSheet goes by its own argument and does not
  // read this field.
  bool english;
  // Null in the English forms, whose banner comes from Ec2EnTitle. It must be set in the Chinese
  // ones, because it is appended to a std::string, where a null pointer is undefined behaviour.
  const char* titleWord;  // after the body's word in the Chinese banner
  const char* general;
  // Empty in the English forms, as WriteEc2Notes returns before it would read them.
  NoteBox notes;
  // Points at a constant of static lifetime, as does `section` below, so forms can share one set
  // of texts without copying it.
  const PunchTypeTexts* types;
  KeyTexts keys;
  HullTexts hull;
  // A rigid step that forms no cone: the sheet ends at its line and ratio.
  const char* lowerEnd;
  // Takes the place of ratioFormat when the sheet ends at a rigid step, so the drawing shows that
  // the ratio comes from such a step.
  const char* rigidFormat;
  const SectionBlockTexts* section;
  LoadTexts loads;
  // Null in the English forms together with an empty resultKey; WriteEc2Results reads both only
  // for Chinese.
  const char* results;
  NoteBox resultKey;
  // R1/S1 marks punching and R2/S2 direct shear, which keeps the two ratios apart when both are
  // drawn for one body.
  const char* ratioFormat;
};

// Starts from the general Chinese texts and replaces what is special to this check: the section
// lies 2d outside the hull, and the sides c1 and c2 of an equivalent rectangular column are listed
// because k is looked up by them. With d = 800 mm the offset is 1600 mm.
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
// The section is the column or wall outline itself, with no offset. The line for the equivalent
// column is taken from kSectionEc2, which therefore has to be defined first.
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
// The printed direction formula gives θ = 0 when Ixy is 0 and Ix and Iy differ: a section
// symmetric about its own axes is not turned.
constexpr SectionBlockTexts kSectionEc2En = {"Critical section coordinates, the outline offset by 2 times the effective depth (global coordinate system):",
                                             "Coordinates of the center of gravity:",
                                             "Direction according to tan(2θ)=2Ixy/(Iy-Ix):",
                                             "θx = %.0f(Degree)",
                                             "θy = %.0f(Degree)",
                                             "Coordinates (local coordinate system):",
                                             "Length of equivalent rectangle:(EC2-Table 6.1):",
                                             nullptr,
                                             "c1 = %.0f",
                                             "c2 = %.0f"};
constexpr SectionBlockTexts kSectionEc2ShearEn = {"Direct shear section coordinates, the column (wall) outline (global coordinate system):",
                                                  "Coordinates of the center of gravity of the shear section:",
                                                  "Direction according to tan(2θ)=2Ixy/(Iy-Ix):",
                                                  "θx = %.0f(Degree)",
                                                  "θy = %.0f(Degree)",
                                                  "Coordinates of the shear section (local coordinate system):",
                                                  "Length of equivalent rectangle:(EC2-Table 6.1):",
                                                  nullptr,
                                                  "c1 = %.0f",
                                                  "c2 = %.0f"};

// The last list follows the order of kEc2Words. Entries 0 (column) and 5 (pile) are blank: a
// column is named by its position in the first list, and this sheet is not written for piles. A
// new kind needs an entry at the same index in both.
constexpr PunchTypeTexts kPunchTypeCnShear = {
    {"中柱直剪", "边柱直剪", "角柱直剪", "未知类型"},
    "(圆柱)",
    {"", "柱墩直剪", "单墙肢直剪", "短肢墙直剪", "长肢墙直剪", "", "独基直剪", "承台直剪", "加厚区直剪"}};
constexpr PunchTypeTexts kPunchTypeEc2En = {
    {"Inner column", "Boundary column", "Corner column", "Unknown Type"},
    "(Circle column)",
    {"", "Column Pier Punching Raft", "Wall Punching Raft", "Combine Wall Punching Raft", "Combine Wall Punching Raft", "",
     "Footing Punching Raft", "Pile Cap Punching Raft", "Over-thickening Area Punching Raft"}};

// Filled by position, so the order counts: the convex-hull method stands before the direct offset,
// and No before Yes.
constexpr KeyTexts kKeysEc2En = {40,    "Element Type", "Element No.", "Punching cone forming method", "First convex package after the offset",
                                 "Direct offset", "Whether to consider unbalanced moment", "No", "Yes"};

// Describes the loads before they are reduced to the section, and is shared by both checks because
// Fz, Mx, My and R mean the same in each.
constexpr NoteBox kCentroidLoadKeyEc2En = {{"Following  outputs overall load and reaction forces in the coordinate system",
                                            "Fz:      Vertical Load (kN)", "Mx:      Unbalanced bending moment around the X axis (kN-m)",
                                            "My:      Unbalanced bending moment around the Y axis (kN-m)",
                                            "R:       Punching cone pile reaction (kN)"}};
// The force checked is the load from above less the reaction inside the cone: Fz = 5000 kN with R
// = 800 kN leaves VEd2 = 4200 kN.
constexpr LoadTexts kLoadsEc2En = {"3. Load",
                                   kCentroidLoadKeyEc2En,
                                   "Comb  ",
                                   {{"The calculation results of Following  output raft punching result.", "VEd2:    Vertical Load (kN)",
                                     "MEd,x:   Unbalanced bending moment around the X axis (kN-m)",
                                     "MEd,y:   Unbalanced bending moment around the Y axis (kN-m)",
                                     "Punching force VEd2 = load above Fz - pile and soil reaction R"}},
                                   "VEd2",
                                   "MEd,x",
                                   "MEd,y"};
// Differs from the punching texts in naming the force VEd instead of VEd2, in the key and in the
// column head alike; the result row makes the same distinction.
constexpr LoadTexts kLoadsEc2ShearEn = {"3. Load",
                                        kCentroidLoadKeyEc2En,
                                        "Comb  ",
                                        {{"The calculation results of Following  output raft direct shear result.",
                                          "VEd:     Vertical Load (kN)", "MEd,x:   Unbalanced bending moment around the X axis (kN-m)",
                                          "MEd,y:   Unbalanced bending moment around the Y axis (kN-m)",
                                          "Axial force VEd = load above Fz - pile and soil reaction R"}},
                                        "VEd",
                                        "MEd,x",
                                        "MEd,y"};

// Indexed [english][shear], with false as 0: Chinese punching, Chinese direct shear, then the
// English pair. The entries are filled by position, so a field added to Ec2SheetForm must be added
// at the same place in all four.
const Ec2SheetForm kEc2Forms[2][2] = {
    {{false,
      "冲板计算书",
      "一、基本说明",
      {{"以下输出筏板的单柱、单墙肢或组合墙肢冲切验算结果", "注: 1.平板式筏基的冲切，需考虑不平衡弯矩的影响",
        "    2.桩筏基础，当柱周边没有桩时，也考虑不平衡弯矩的影响", "    3.除上述两类，其他情形都不考虑不平衡弯矩的影响", "依据规范: EC2-6.2.2",
        "验算公式: v <= MAX(vRd,c , vmin)", "v = β*VEd2/(Pcr*d)", "vRd,c = CRd,c * k * power(100*ρ1*fck,1/3) * (2d/a)",
        "VEd2:   冲切力设计值(kN)", "Pcr:    临界截面周长(mm)", "d  :    有效高度(mm)", kEc2BetaLines[0], kEc2BetaLines[1], kEc2BetaLines[2],
        "CRd,c:  计算系数，=0.18/γc，γc取1.5", "k:      计算系数，=1+sqrt(200/d)<=2.0",
        "ρ1:    底部受拉钢筋的配筋率(<=0.02)，双向板按ρ1=sqrt(ρ1x*ρ1y)计算", "fck:    混凝土抗压强度标准值(MPa)",
        "a:      柱边缘到冲切临界截面距离(mm)", "构件编号: Z-*表示柱，W-*表示墙"}},
      &kPunchTypeCn,
      kKeysCn,
      kHullCn,
      kRigidLowerCn,
      "R/S=%.2f(刚)",
      &kSectionEc2,
      {"三、荷载信息",
       kCentroidLoadKeyCn,
       "组合号",
       {{"以下输出冲切临界截面局部坐标系下的竖向冲切力和不平衡弯矩(重心g处的合力)", "VEd2:    竖向冲切力(kN)", "MEd,x:   绕x轴的不平衡弯矩(kN-m)",
         "MEd,y:   绕y轴的不平衡弯矩(kN-m)", "竖向冲切力VEd2 = 上部荷载Fz - 桩土反力R"}},
       "VEd2",
       "MEd,x",
       "MEd,y"},
      "四、验算结果",
      kEc2PunchKeyCn,
      "R1/S1=%.2f"},
     {false,
      "直剪计算书",
      "一、基本说明",
      {{"以下输出筏板的单柱、单墙肢或组合墙肢直剪验算结果", "依据规范: EC2 第6.2.2(1)条、6.2.2(6)条、6.4.3(3)条",
        "验算公式: β*VEd/(u0*d) <= vRd,max", "VEd:     柱轴力设计值(kN)", "u0:      柱截面周长(mm)", "d:       有效高度(mm)", kEc2ShearBetaLines[0],
        kEc2ShearBetaLines[1], kEc2ShearBetaLines[2], kEc2VrdMax, "fck:     混凝土抗压强度标准值(MPa)", "构件编号: Z-*表示柱，W-*表示墙"}},
      &kPunchTypeCnShear,
      {20, "直剪类型", "构件编号", "破坏面形成方法", "按柱(墙)外轮廓线形成凸包(简图参见屏幕)", "直接取柱(墙)外轮廓线(简图参见屏幕)",
       "是否考虑不平衡弯矩", "不考虑", "考虑"},
      {"二、几何信息", "整体坐标系下，直剪构件(柱、柱墩、单墙肢、组合墙肢、多柱)外轮廓凸多边形的坐标:", "凸多边形重心G的坐标:"},
      kRigidLowerCn,
      "R/S=%.2f(刚)",
      &kSectionEc2Shear,
      {"三、荷载信息",
       kCentroidLoadKeyCn,
       "组合号",
       {{"以下输出直剪截面局部坐标系下的竖向冲切力和不平衡弯矩(重心g处的合力)", "VEd:     竖向冲切力(kN)", "MEd,x:   绕x轴的不平衡弯矩(kN-m)",
         "MEd,y:   绕y轴的不平衡弯矩(kN-m)", "轴力设计值VEd = 上部荷载Fz - 桩土反力R"}},
       "VEd",
       "MEd,x",
       "MEd,y"},
      "四、验算结果",
      {{"以下输出剪应力验算结果", "Comb:      最不利组合号", "VEd:       相应于最不利组合的直剪力(kN)", "MEd,x:     绕x轴不平衡弯矩设计值(kN-m)",
        "MEd,y:     绕y轴不平衡弯矩设计值(kN-m)", "u0:        柱截面周长(mm)", "d:         冲切锥体的有效高度(mm)",
        "β:        考虑不平衡力矩时的剪应力提高系数", "fck:       混凝土抗压强度标准值(MPa)", "R/S:       冲切安全系数，小于1.0时不满足要求"}},
      "R2/S2=%.2f"}},
    {{true, nullptr, "1. General", {}, &kPunchTypeEc2En, kKeysEc2En, kHullEn, kRigidLowerEn, "R/S=%.2f(RIGID)",
      &kSectionEc2En, kLoadsEc2En, nullptr, {}, "R1/S1=%.2f"},
     {true, nullptr, "1. General", {}, &kPunchTypeEc2En, kKeysEc2En, kHullEn, kRigidLowerEn, "R/S=%.2f(RIGID)",
      &kSectionEc2ShearEn, kLoadsEc2ShearEn, nullptr, {}, "R2/S2=%.2f"}}};

// Writes one check in one language and is called once for each check of a body. It neither opens
// nor closes `f`, so several sheets can follow each other in one file.
void WriteEc2PunchSheet(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, double selector,
                        bool english) {
  const bool shear = DirectShear(selector);
  const Ec2SheetForm& t = kEc2Forms[english][shear];
  // Holds the workspace that the check fills. It has to live to the end of the method, since `w`
  // is read until the last line.
  PunchWorkspaceOwner own;
  const CPunchWorkspace& w = CheckForSheet(run, own.ws, body, selector);
  const PunchSheetData d = PunchSheetDataOf(run, body, w);
  const int k = body.m_nKind;
  const bool rigidEnd = RigidEnd(d, k, w);
  // Comes before the kind is tested, so the drawing call is made even for a body whose sheet is
  // then only an empty line. The last argument is false for a rigid end, which has no section
  // block in the text either.
  DrawAciSections(pen, run.model, body, w, !rigidEnd);
  const char* title = english && k != kPunchPile ? Ec2EnTitle(k, shear) : nullptr;
  // English leaves when there is no title, and piles are given none on purpose although Ec2EnTitle
  // knows them. Chinese tests the range instead, which also keeps kEc2Words[k] inside its nine
  // entries, 0 to 8.
  if (english ? title == nullptr : (k < 0 || k > kPunchThickArea || k == kPunchPile)) {
    std::fputs("\n", f);
    return;
  }
  // The Chinese banner joins the body's word and the check's word: "单柱" and "冲板计算书" give
  // "单柱冲板计算书". The three kinds whose word has three characters instead of two pass 29 rather than
  // 30.
  if (english)
    WriteEnBanner(f, title, 1);
  else
    WriteBanner(f, (std::string(kEc2Words[k]) + t.titleWord).c_str(), 1,
                k == kPunchShortLimbGroup || k == kPunchLongLimbGroup || k == kPunchThickArea ? 29 : 30);
  WriteSectionHeading(f, t.general);
  WriteEc2Notes(f, w, shear, false, english, t.notes);
  WriteKeyLines(f, t.keys, PunchTypeText(run, body, w, *t.types), body, PunchMomentShown(run.model, body, w));
  WriteHullBlock(f, w, t.hull);
  // Without a cone there is no section, load table or result row to print, so the sheet closes
  // here with one line of explanation. The ratio is still drawn, in the rigid format.
  if (rigidEnd) {
    // The line for the upper part is used when the workspace says so or when the sheet data has
    // state 1, and its wording depends on the body kind. Every other rigid end gets the fixed text
    // of the form.
    Line(f, RigidUpperEnd(w) || d.state == 1 ? RigidUpperLine(k, english) : t.lowerEnd);
    std::fputs("\n", f);
    DrawEc2Ratio(pen, w, t.rigidFormat, shear);
    return;
  }
  WriteSectionBlock(f, w, *t.section);
  // The rows are worked out anew from the run, the workspace and the body, and asked for in their
  // EC2 form so that they fit the VEd and MEd heads of the form.
  WriteLoadTables(f, t.loads, PunchSheetLoadRowsOf(RaftPunchInput(run, w), body, PunchRowsFor::kEc2));
  WriteEc2Results(run, f, body, w, shear, false, english, t.results, t.resultKey);
  // Stirrups are listed only when the check left a steel area above 1e-6, so a zero or rounding
  // remainder prints no block. The texts are the ones named for ACI, chosen by language only.
  if (w.fAsv > 1e-6) WriteStirrups(run, f, body, w, english ? kStirrupsAciEn : kStirrupsAci);
  DrawEc2Ratio(pen, w, t.ratioFormat, shear);
}

}  // namespace
}  // namespace punchsheet

// Chinese entry point. The file writer calls it with selector -1 for punching and then 0 for
// direct shear, both into the same open file.
void CRaftTxtEU::WritePunchSheet_EC2(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body,
                                     double selector) {
  punchsheet::WriteEc2PunchSheet(run, pen, f, body, selector, false);
}

// Same path as the Chinese entry, with the last argument choosing the English row of kEc2Forms and
// the English writers.
void CRaftTxtEU_EN::WritePunchSheet_EC2_EN(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body,
                                           double selector) {
  punchsheet::WriteEc2PunchSheet(run, pen, f, body, selector, true);
}
