// Parts the single-member punching sheets share: boxed lines and cells, point tables and the section block,
// the drawn sections and ratios, the load, direction and stirrup tables, the notes of records left out and
// the sheet's own run of the check.
#include "reports/raft/RaftPunchSheetParts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "reports/raft/RaftPunchSheet.h"
#include "reports/raft/RaftSheetRows.h"

#include "codes/MaterialStrength.h"
#include "drawing/CBaseLayer.h"
#include "drawing/CZiziRedave.h"
#include "drawing/punch/PunchDraw.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxXData.h"
#include "members/punch/PunchCheck.h"
#include "model/CBaseModel.h"
#include "model/CCalPara.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"
#include "model/CPunchMember.h"
#include "model/DrawLayers.h"
#include "model/ReportTime.h"
#include "model/RunContext.h"
#include "common/ReportText.h"
#include "geometry/gePolyCurve.h"
#include "geometry/xAngle.h"

SheetPen SheetPenOf(const CZiziRedave* drawer) {
  SheetPen pen;
  if (drawer != nullptr) pen.layers = drawer->layer.get(), pen.textHeight = drawer->textSize;
  return pen;
}

// Picks the pass or fail result layer from the verdict. Without a layer table the id handed on is
// 0, and the layer name goes with it in both cases.
void UseSheetVerdictLayer(const SheetPen& pen, bool pass) {
  const CBaseLayer* t = pen.layers;
  if (pass)
    UseResultLayer(t != nullptr ? t->resultLayer : 0, L"计算结果1");
  else
    UseResultLayer(t != nullptr ? t->failLayer : 0, L"不符合要求的计算结果");
}

namespace punchsheet {

// Linear scan that stops at the first match; an empty list gives false and duplicates make no
// difference.
bool InList(const CArray<int, int>& list, int n) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i] == n) return true;
  return false;
}

// Sides are numbered from 1, so slot 0 is skipped, and the kPunchBufSize bound keeps the read
// inside the buffer if the count is larger. Only a flag of exactly 1 counts: flags 1, 0, 1, 0 in
// slots 1 to 4 give 2. A missing flag array gives 0.
int FreeSides(const CPunchWorkspace& w) {
  if (w.pSectSideOff == nullptr) return 0;
  int n = 0;
  for (int j = 1; j <= w.nSectCount && j < kPunchBufSize; ++j) n += w.pSectSideOff[j] == 1 ? 1 : 0;
  return n;
}

// β0 is worth a column only when it differs from 0.7. The tolerance absorbs rounding in the
// double: 0.7000001 still counts as 0.7, while 0.71 is shown.
bool Beta0Shown(const CPunchWorkspace& w) { return std::fabs(w.dBeta0 - 0.7) > 1e-6; }

// The text is padded to one short of the box width so that the closing star lands in the last
// column, in line with BoxBorder. The blanks after the opening star set the indent.
std::string Note(std::string_view text, int blanks) {
  return PadRight("*" + std::string(blanks, ' ') + std::string(text), kReportBoxWidth - 1) + "*";
}

void Line(FILE* f, std::string_view s) { WriteReportLine(f, s); }
void Rule(FILE* f) { WriteReportLine(f, BoxBorder()); }
void Notes(FILE* f, std::initializer_list<std::string_view> lines) {
  for (std::string_view l : lines) Line(f, Note(l));
}

// L and R fix the width of a cell to the left or right; a table row is these cells joined, so a
// header and its rows must use the same widths in the same order.
std::string L(std::string_view s, int w) { return PadRight(s, w); }
std::string R(std::string_view s, int w) { return PadLeft(s, w); }
// The format must hold one floating-point conversion, since a double is what gets passed. Integers
// such as combination numbers go through ReportFormat directly.
std::string Num(const char* format, double v) { return ReportFormat(format, v); }

// The arrays are 1-based: points sit in slots 1 to n and slot 0 is not read. With n = 0 only the
// header and the blank line come out. Coordinates are rounded to whole units by %.0f.
void PointTable(FILE* f, int n, const double* x, const double* y, const char* xh, const char* yh) {
  Line(f, L("POINT", 8) + R(xh, 10) + R(yh, 10));
  for (int i = 1; i <= n; ++i)
    Line(f, L(ReportFormat("No.%d", i), 8) + R(Num("%.0f", x[i]), 10) + R(Num("%.0f", y[i]), 10));
  std::fputs("\n", f);
}

// Resolves the member's first column index in the model. The result is null when the member has no
// column or the index lies outside the model's array, so callers have to test it.
const CColumn* FirstColumn(const CBaseModel& model, const CPunchMember& body) {
  const CBaseModel* m = &model;
  if (m == nullptr || body.m_aColumn.GetSize() == 0) return nullptr;
  const int c = body.m_aColumn[0];
  return c >= 0 && c < m->m_aColumn.GetSize() ? m->m_aColumn[c] : nullptr;
}

// The null test has to stand before the read of m_bArc, because FirstColumn may find nothing. A
// member of another kind is never circular here, even if its first column is.
bool CircularColumn(const CBaseModel& model, const CPunchMember& body) {
  const CColumn* c = FirstColumn(model, body);
  return body.m_nKind == kPunchColumn && c != nullptr && c->m_bArc != 0;
}

// Prints the section in global coordinates, its centroid and principal directions, the same points
// in local axes, and last the column sides. The texts choose the form of that last part: a null
// t.rectangle selects the short one.
void WriteSectionBlock(FILE* f, const CPunchWorkspace& w, const SectionBlockTexts& t) {
  Line(f, t.section);
  PointTable(f, w.nSectCount, w.pSectX, w.pSectY, "X(mm)", "Y(mm)");
  Line(f, t.centroid);
  Line(f, Num("Xg = %.0f", w.ptSectCentroid.x));
  Line(f, Num("Yg = %.0f", w.ptSectCentroid.y));
  std::fputs("\n", f);
  // Factor from the library's angle unit to degrees, with D180 as the half turn. An angle of
  // D180/6 prints as 30, and the Y direction, a quarter turn further, as 120.
  const double deg = 180.0 / xAngle::D180;
  Line(f, t.direction);
  Line(f, Num(t.thetaX, w.dSectAngle * deg));
  Line(f, Num(t.thetaY, (w.dSectAngle + xAngle::D90) * deg));
  std::fputs("\n", f);
  Line(f, t.local);
  PointTable(f, w.nSectCount, w.pSectLocalX, w.pSectLocalY, "x(mm)", "y(mm)");
  Line(f, t.column);
  // Without a rectangle text the column's own sides serve as side 1 and side 2, hc first and then
  // bc, and the block ends here. Otherwise bc and hc are printed under their names, followed by
  // the separate sides dC1 and dC2.
  if (t.rectangle == nullptr) {
    // EC2 Table 6.1: c1 across θ, c2 along θ.
    Line(f, Num(t.side1, w.dHc));
    Line(f, Num(t.side2, w.dBc));
    std::fputs("\n", f);
    return;
  }
  Line(f, Num("bc = %.0f", w.dBc));
  Line(f, Num("hc = %.0f", w.dHc));
  std::fputs("\n", f);
  Line(f, t.rectangle);
  Line(f, Num(t.side1, w.dC1));
  Line(f, Num(t.side2, w.dC2));
  std::fputs("\n", f);
}

// ---- drawing ----

bool AddTagged(int n, const double* x, const double* y, const wchar_t* key, double value) {
  // Fewer than two points make no line. The false result also tells DrawPileSections to leave out
  // the point labels.
  if (n < 2) return false;
  std::uint64_t id = 0;
  // The + 1 steps over the unused slot 0 of the 1-based arrays. A nonzero return means no entity
  // was made, so no data may be attached to id.
  if (GraphicFunc::AddPolyCurve2d(n, x + 1, y + 1, &id, 1) != 0) return false;
  huxXDataArray data;
  // The value travels with the entity as a real number under the given key. The callers store a
  // depth there, either h0 or half of it.
  data.Add(huxXData(value, huxXData::kReal));
  GraphicFunc::SetXDatasetAt(id, key, data);
  return true;
}

// Draws only for a round column. It opens no database itself, so the caller must have one open, as
// DrawAciSections does. The override colour is cleared on leaving even when the column is not
// round.
void DrawCircularColumn(const SheetPen& pen, const CBaseModel& model, const CPunchMember& body) {
  if (body.m_nKind != kPunchColumn) return;
  GraphicFunc::SetOverrideColor(huxColor(0, 255, 255));
  if (CircularColumn(model, body)) {
    gePolyCurve outline;
    // CircularColumn has already established that FirstColumn is not null, so the result can be
    // used directly here.
    FirstColumn(model, body)->GetPunchOutline(model, outline, 0.0, 0);
    std::uint64_t id = 0;
    // The line type is set only on an entity that was really added and only when a layer table
    // exists, since id stays 0 after a failed add.
    if (GraphicFunc::AddPolyCurve2d(outline, &id) == 0 && pen.layers != nullptr)
      GraphicFunc::SetEntLineTypeAt(id, pen.layers->dashDotType);
  }
  GraphicFunc::ClearOverrideColor();
}

// The governing R/S at G, on the layer of its verdict, turned by the angle; a check not required says so,
// as the sheet does (a rigid step keeps its R/S, as the sheet prints it).
void DrawRatioLabel(const SheetPen& pen, const CBaseModel& model, const CPunchWorkspace& w, const char* format,
                    double angle, bool english, bool rigid) {
  // A negative index means there is no governing record. Leaving before OpenCurrentDB keeps the
  // open and close calls paired.
  const int k = FindMinPunchRatio(w);
  if (k < 0) return;
  const double rs = w.pSectRec[k].dRatio;
  GraphicFunc::OpenCurrentDB(1);
  // The layer follows the ratio alone, so a label that reads "not required" still lies on the
  // layer its ratio calls for.
  UseSheetVerdictLayer(pen, rs >= kPass);
  // A rigid step is never treated as skipped, which keeps its number in the label; for the others
  // a non-empty reason replaces the number with the "not required" text.
  const bool skipped = !rigid && !PunchSkipReason(model, w, w.pSectRec[k], english).empty();
  // The string made by ReportFormat lives until the end of this statement, long enough for the
  // CString to take its own copy.
  const CString text(skipped ? PunchNotRequired(english) : ReportFormat(format, rs).c_str());
  const CBaseLayer* t = pen.layers;
  GraphicFunc::AddText(text.GetString(), w.ptHullCentroid.x, w.ptHullCentroid.y, nullptr, 48,
                       t != nullptr ? t->textStyle : 0, pen.textHeight, angle);
  GraphicFunc::CloseCurrentDB();
}

// The English label stands along the principal direction θ.
void DrawPunchRatio(const SheetPen& pen, const CBaseModel& model, const CPunchWorkspace& w, bool rigid,
                    bool english) {
  // Each of these formats takes exactly one ratio, as DrawRatioLabel passes it. Only the English
  // label is turned; the other one stays at angle 0.
  DrawRatioLabel(pen, model, w, rigid ? (english ? "R/S=%.2f(RIGID)" : "R/S=%.2f(刚)") : "R/S=%.2f",
                 english ? w.dSectAngle : 0.0, english, rigid);
}

void DrawPileSections(const SheetPen& pen, const CPunchWorkspace& w, bool labels) {
  GraphicFunc::OpenCurrentDB(1);
  UseSheetVerdictLayer(pen, true);
  GraphicFunc::SetOverrideColor(huxColor(255, 255, 0));
  // AddTagged stands first in the condition so that the section is drawn whether or not labels are
  // wanted. It carries half of h0, the cone below the full h0: for h0 = 800 these are 400 and 800.
  if (AddTagged(w.nSectCount, w.pSectX, w.pSectY, L"qz_ljjm", 0.5 * w.dH0) && labels) {
    PunchDrawContext ctx;
    ctx.layers = pen.layers;
    ctx.textSize = pen.textHeight;
    DrawPunchPointLabels(ctx, w);
  }
  GraphicFunc::SetOverrideColor(huxColor::ColorCFG[15]);
  AddTagged(w.nConeCount, w.pConeX, w.pConeY, L"qz_fbxjx_top", w.dH0);
  // The override colour outlives the entities it was set for, so it is cleared before the database
  // closes; otherwise later drawing would take it over.
  GraphicFunc::ClearOverrideColor();
  GraphicFunc::CloseCurrentDB();
}

// With section false only the round column outline can appear. The yellow override is cleared
// before DrawCircularColumn, which sets and clears a colour of its own.
void DrawAciSections(const SheetPen& pen, const CBaseModel& model, const CPunchMember& body, const CPunchWorkspace& w,
                     bool section) {
  GraphicFunc::OpenCurrentDB(1);
  UseSheetVerdictLayer(pen, true);
  if (section) {
    GraphicFunc::SetOverrideColor(huxColor(255, 255, 0));
    AddTagged(w.nSectCount, w.pSectX, w.pSectY, L"qz_ljjm", 0.5 * w.dH0);
    GraphicFunc::ClearOverrideColor();
  }
  DrawCircularColumn(pen, model, body);
  GraphicFunc::CloseCurrentDB();
}

// AngleTo14 changes its argument in place, so it works on a copy and the angle in the workspace
// stays as the check left it.
double AciLabelAngle(const CPunchWorkspace& w) {
  double a = w.dSectAngle;
  AngleTo14(a);
  return a;
}

// ---- sections of the sheets ----

void WriteNote(FILE* f, const char* text, bool asIs) { asIs ? Line(f, text) : Line(f, Note(text)); }

// The box's asIs flag applies to all its lines: set, they are written as they stand; clear, Note
// puts each between stars.
void WriteNotes(FILE* f, const NoteBox& box) {
  for (const char* l : box.lines) WriteNote(f, l, box.asIs);
}

// Builds the boxed title itself. Edition 2 selects the US time line, 1 the EU one, and any other
// value the Chinese one.
void WriteBanner(FILE* f, const char* title, int edition, int blanks) {
  Rule(f);
  Line(f, PadRight(std::string("*") + std::string(blanks, ' ') + "qel-F " + title, kReportBoxWidth - 1) + "*");
  Rule(f);
  std::fputs("\n", f);
  edition == 2 ? WriteReportTimeUS(f) : edition == 1 ? WriteReportTimeEU(f) : WriteReportTimeCN(f);
}

// Takes a title line that is already complete, stars and padding included, since nothing is added
// to it here. The edition works as in WriteBanner.
void WriteEnBanner(FILE* f, const char* titleLine, int edition) {
  Rule(f);
  Line(f, titleLine);
  Rule(f);
  std::fputs("\n", f);
  edition == 2 ? WriteReportTimeUS(f) : edition == 1 ? WriteReportTimeEU(f) : WriteReportTimeCN(f);
}

// The range test guards the table lookup; a kind outside 0 to kPunchThickArea gives an empty
// title.
const char* KindTitle(int kind) { return kind >= 0 && kind <= kPunchThickArea ? kKindTitles[kind] : ""; }

std::string PunchTypeText(const RunContext& run, const CPunchMember& body, const CPunchWorkspace& w,
                          const PunchTypeTexts& t) {
  const int k = body.m_nKind;
  if (k == kPunchColumn) {
    // Positions 1 to 3 map to slots 0 to 2, and any other value falls to slot 3: position 2 reads
    // t.column[1], position 0 reads t.column[3].
    const int pos = body.GetPosType(RaftPunchInput(run, w));
    const std::string s = t.column[pos >= 1 && pos <= 3 ? pos - 1 : 3];
    return CircularColumn(run.model, body) ? s + t.circular : s;
  }
  // The remaining kinds index t.kinds by their own number, so that table has to follow the order
  // of the kind constants. Unknown kinds give an empty text.
  return k > kPunchColumn && k <= kPunchThickArea ? t.kinds[k] : "";
}

void WriteKeyLines(FILE* f, const KeyTexts& t, const std::string& type, const CPunchMember& body, bool moment) {
  const auto key = [&](const char* k, const std::string& v) { Line(f, L(k, t.width) + L(v, 20)); };
  key(t.type, type);
  key(t.members, PunchSheetMemberLabels(body));
  // Only the long limb group is described by the offset method; every other kind gets the hull
  // text.
  key(t.method, body.m_nKind == kPunchLongLimbGroup ? t.offset : t.hull);
  key(t.moment, moment ? t.yes : t.no);
  std::fputs("\n", f);
}

void WriteKeyLine(FILE* f, const KeyLine& k, const std::string& value) {
  Line(f, L(k.key, k.keyWidth) + L(value, k.valueWidth));
}

// Positions 1 to 4 have their own text, and slot 0 is the fallback for anything else. The
// parameter type accepts only an array of exactly five texts.
const char* PileTypeText(int pos, const char* const (&texts)[5]) { return texts[pos >= 1 && pos <= 4 ? pos : 0]; }

bool PunchMomentShown(const CBaseModel& model, const CPunchMember& body, const CPunchWorkspace& w) {
  // The range test relies on the wall and limb group kinds being numbered consecutively. A kind
  // inserted between them would count as a wall here.
  const bool wallKind = body.m_nKind >= kPunchWall && body.m_nKind <= kPunchLongLimbGroup;
  const CCalPara* para = model.m_pCalPara;
  // The moment is shown only if the workspace has it switched on and the member is not a pile.
  // Wall kinds also need the wall moment setting, and a model without parameters counts as having
  // it off.
  return w.bUnbalMoment != 0 && body.m_nKind != kPunchPile && (!wallKind || (para != nullptr && para->IsWallPunchMoment()));
}

void WriteHullBlock(FILE* f, const CPunchWorkspace& w, const HullTexts& t) {
  WriteSectionHeading(f, t.heading);
  Line(f, t.hull);
  PointTable(f, w.nHullCount, w.pHullX, w.pHullY, "X(mm)", "Y(mm)");
  Line(f, t.centroid);
  Line(f, Num("XG = %.0f", w.ptHullCentroid.x));
  Line(f, Num("YG = %.0f", w.ptHullCentroid.y));
  std::fputs("\n", f);
}

// Prints the same rows twice: first the loads under the centroid key, then Fl and the unbalanced
// moments under the section key. Both tables number the rows alike, so they can be read side by
// side.
void WriteLoadTables(FILE* f, const LoadTexts& t, const std::vector<PunchLoadRow>& rows) {
  WriteSectionHeading(f, t.heading);
  Rule(f);
  WriteNotes(f, t.centroidKey);
  Rule(f);
  std::fputs("\n", f);
  Line(f, L(t.comb, 6) + R("Fz", 8) + R("Mx", 10) + R("My", 10) + R("R", 10));
  // Combinations are stored from 0 and printed from 1, so comb 0 appears as "( 1)".
  for (const PunchLoadRow& r : rows)
    Line(f, L(ReportFormat("(%2d)", r.comb + 1), 6) + R(Num("%.1f", r.Fz), 8) + R(Num("%.1f", r.Mx), 10) +
                R(Num("%.1f", r.My), 10) + R(Num("%.1f", r.R), 10));
  std::fputs("\n", f);
  Rule(f);
  WriteNotes(f, t.sectionKey);
  Rule(f);
  std::fputs("\n", f);
  Line(f, L(t.comb, 6) + R(t.fl, 8) + R(t.mx, 10) + R(t.my, 10));
  // With clampFl set, a negative Fl prints as zero: -35.2 becomes 0.0. The moments in the same row
  // are left as they are, and the stored row is not changed.
  for (const PunchLoadRow& r : rows)
    Line(f, L(ReportFormat("(%2d)", r.comb + 1), 6) + R(Num("%.1f", t.clampFl ? std::max(r.Fl, 0.0) : r.Fl), 8) +
                R(Num("%.1f", r.MunbX), 10) + R(Num("%.1f", r.MunbY), 10));
  if (t.blankAfter) std::fputs("\n", f);
}

void WriteDirectionTable(FILE* f, const CPunchWorkspace& w, const PunchSheetData& d, const char* head, int width,
                         bool beta0) {
  std::string top = L(head, width) + R("βhp", 8);
  // The β0 column is optional, and the same flag must steer both the header and the rows or the
  // columns would shift.
  if (beta0) top += R("β0", 8);
  Line(f, top + R("um", 8) + R("h0", 8));
  static const char* const kDir[] = {"", "x+", "y+", "x-", "y-"};
  // Directions run from 1 to 4 like the dDir arrays; the empty first entry of kDir keeps the
  // labels on the same index.
  for (int k = 1; k <= 4; ++k) {
    const bool used = PunchSheetDirectionUsed(w, k);
    const auto cell = [&](const char* format, double v) { return R(used ? Num(format, v) : "-", 8); };
    // βhp depends on the member depth rather than on h0, so the cover is added back first: a cover
    // of 50 and an h0 of 750 look up 800. A direction not in use shows "-" in its cells, though
    // the value is still computed.
    std::string row = L(kDir[k], width) + cell("%.2f", CalcuBetaHp_GB50010(d.cover + w.dDirH0[k]));
    if (beta0) row += cell("%.2f", w.dDirBeta0[k]);
    Line(f, row + cell("%.0f", w.dDirUm[k]) + cell("%.0f", w.dDirH0[k]));
  }
  std::fputs("\n", f);
}

void WritePileGeometry(FILE* f, const CPunchWorkspace& w, const PileGeometryTexts& t, double side) {
  // The three texts fill HullTexts in the order heading, hull, centroid, so the pile outline goes
  // through the common hull block.
  WriteHullBlock(f, w, {t.heading, t.square, t.centre});
  Line(f, t.section);
  PointTable(f, w.nSectCount, w.pSectX, w.pSectY, "X(mm)", "Y(mm)");
  // Without a side text the block ends after the section points, and the side argument is not
  // used.
  if (t.side == nullptr) return;
  Line(f, t.side);
  Line(f, Num("bp = %.0f", side));
  std::fputs("\n", f);
}

void WritePileLoadRows(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w,
                       const char* comb, const char* head) {
  Line(f, L(comb, 6) + R(head, 8));
  const CArray<int, int>& basic = run.combs.BasicCombs;
  for (INT_PTR i = 0; i < basic.GetSize(); ++i) {
    double n = 0.0, mx = 0.0, my = 0.0;
    // The load is taken at the hull centroid. The call also delivers both moments, but this table
    // prints only the force.
    body.GetBodyLoad(run.model, basic[i], w.ptHullCentroid, &n, &mx, &my);
    // Only a positive force is shown; -120 prints as 0.0. The combination number is raised by one,
    // as in the load tables.
    Line(f, L(ReportFormat("(%2d)", basic[i] + 1), 6) + R(Num("%.1f", n > 0.0 ? n : 0.0), 8));
  }
  std::fputs("\n", f);
}

namespace {

constexpr NoteBox kStirrupFormulasCn = {{"以下输出抗冲切箍筋面积计算过程",
                                         "依据规范: 混凝土结构设计规范(GB50010-2010)第6.5.1条，第6.5.3条，第6.5.4条",
                                         "          混凝土结构设计规范(GB50010-2010)附录F",
                                         "          人民防空地下室设计规范(GB50038-2005)附录D",
                                         "验算公式: (1) Fl,eq <= 1.2*ft*η*um*h0",
                                         "          (2) Fl,eq <= 0.5*ft*η*um*h0 + 0.8*fyv*Asvu (非人防荷载控制)",
                                         "          (3) Fl,eq <= 0.5**ftd*η*um*h0 + 1.0*fyd*Asvu (人防荷载控制)",
                                         "式中 Fl,eq 按GB50010-2010附录F公式(F.0.1-5)、(F.0.1-6)计算",
                                         "    η取η1,η2的较小值，η1 = 0.4 + 1.2/βs，η2 = 0.5 + αs*h0/(4*um)",
                                         "    ftd 为调整后的混凝土抗拉强度设计值(MPa)",
                                         "    fyd 为调整后的箍筋抗拉强度设计值(MPa)，不执行fyd=240MPa的要求"}};
// Printed after the area line, whose n it explains. For h0 = 400 and s = 100 an interior column
// has n = 16, an edge column 12 and a corner column 8.
constexpr NoteBox kStirrupMoreCn = {{"式中n为与45度斜截面相交的箍筋肢数，中柱n=4*h0/s，边柱n=3*h0/s，角柱n=2*h0/s",
                                     "依据混凝土结构设计规范11.1.6条规定，地震组合下受冲切承载力除以0.85",
                                     "依据人民防空地下室设计规范4.2.3条规定，人防组合下混凝土强度设计值予以调整"}};
constexpr NoteBox kStirrupSymbolsCn = {{"Fl,eq: 等效冲切荷载设计值(kN)", "βs:   局部荷载或集中反力作用面的长边与短边之比，βs不大于4且不小于2",
                                        "αs:   中柱取40，边柱取30，角柱取20", "fyv:   箍筋强度设计值(MPa)", "Asvu:  抗冲切箍筋总面积(mm*mm)",
                                        "s:     箍筋间距(mm)", "n:     与45度斜截面相交的箍筋肢数"}};
// English counterpart of kStirrupFormulasCn; a change to a formula or clause has to be made in
// both.
constexpr NoteBox kStirrupFormulasEn = {{"Area of punching stirrups is calculated as follows",
                                         "Code: GB50010-2010 6.5.1, 6.5.3, 6.5.4",
                                         "      GB50010-2010 Appendix F",
                                         "      GB50038-2005 Appendix D",
                                         "Formula: (1) Fl,eq <= 1.2*ft*η*um*h0",
                                         "         (2) Fl,eq <= 0.5*ft*η*um*h0 + 0.8*fyv*Asvu (not civil defence load control)",
                                         "         (3) Fl,eq <= 0.5**ftd*η*um*h0 + 1.0*fyd*Asvu (civil defence load control)",
                                         "Fl,eq is calculated by GB50010-2010 Appendix F (F.0.1-5), (F.0.1-6)",
                                         "    η = min(η1, η2), η1 = 0.4 + 1.2/βs, η2 = 0.5 + αs*h0/(4*um)",
                                         "    ftd: adjusted design tensile strength of concrete (MPa)",
                                         "    fyd: adjusted design tensile strength of stirrups (MPa), fyd=240MPa not applied"}};
constexpr NoteBox kStirrupMoreEn = {{"n: legs crossing the 45 degree section, interior n=4*h0/s, edge n=3*h0/s, corner n=2*h0/s",
                                     "GB50010-2010 11.1.6: seismic punching capacity divided by 0.85",
                                     "GB50038-2005 4.2.3: concrete strengths adjusted under civil defence"}};
constexpr NoteBox kStirrupSymbolsEn = {{"Fl,eq: Design value of equivalent punching load (kN)",
                                        "βs:   Ratio of long side to short side of the loaded area, 2<=βs<=4",
                                        "αs:   Interior column 40, edge column 30, corner column 20", "fyv:   Design strength of stirrups (MPa)",
                                        "Asvu:  Total area of punching stirrups (mm*mm)", "s:     Spacing of stirrups (mm)",
                                        "n:     Legs of stirrups crossing the 45 degree section"}};

}  // namespace

// The last flag reaches both the column title and PunchStirrupRowOf, so it has to agree with the
// two area texts: false goes with Asv, true with Asv1.
const StirrupTexts kStirrupsCn = {kStirrupFormulasCn, "箍筋面积按下式计算: Asv = Asvu / n", kStirrupMoreCn, kStirrupSymbolsCn,
                                  "Asv:   配置在同一截面内箍筋各肢的全部截面面积(mm*mm)", false};
const StirrupTexts kStirrupsAci = {kStirrupFormulasCn, "单肢箍面积按下式计算: Asv1 = Asvu / n", kStirrupMoreCn, kStirrupSymbolsCn,
                                   "Asv1:  单肢箍面积(mm*mm)", true};
// Differs from kStirrupsAci in language only: the area formula and the flag are the same.
const StirrupTexts kStirrupsAciEn = {kStirrupFormulasEn, "Area of one stirrup leg: Asv1 = Asvu / n", kStirrupMoreEn,
                                     kStirrupSymbolsEn, "Asv1:  Area of one stirrup leg (mm*mm)", true};

void WriteStirrups(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w,
                   const StirrupTexts& t) {
  // The two single lines take their style from the formulas box, so they match the boxed lines
  // around them.
  const bool asIs = t.formulas.asIs;
  Rule(f);
  WriteNotes(f, t.formulas);
  WriteNote(f, t.area, asIs);
  WriteNotes(f, t.more);
  Rule(f);
  WriteNotes(f, t.symbols);
  WriteNote(f, t.areaSymbol, asIs);
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("Comb", 8) + R("Fl,eq", 8) + R("βs", 6) + R("αs", 6) + R("η1", 6) + R("η2", 6) + R("η", 6) + R("fyv", 6) +
              R("Asvu", 10) + R("s", 6) + R("n", 6) + R(t.aci ? "Asv1" : "Asv", 10));
  PunchStirrupRow s;
  // Without a stirrup row the table ends after its header, and the closing blank line is not
  // written either.
  if (!PunchStirrupRowOf(run, body, w, s, t.aci)) return;
  Line(f, L(ReportFormat("(%2d)", s.comb + 1), 8) + R(Num("%.1f", s.flEq), 8) + R(Num("%.1f", s.betaS), 6) +
              R(Num("%.0f", s.alphaS), 6) + R(Num("%.2f", s.eta1), 6) + R(Num("%.2f", s.eta2), 6) + R(Num("%.2f", s.eta), 6) +
              R(Num("%.0f", s.fyv), 6) + R(Num("%.0f", s.asvu), 10) + R(Num("%.0f", s.s), 6) + R(Num("%.1f", s.n), 6) +
              R(Num("%.0f", s.asv), 10));
  std::fputs("\n", f);
}

// A ratio equal to kPass satisfies the check. DrawRatioLabel compares with the same limit, so the
// sheet and the drawing agree.
const char* Verdict(double rs) { return rs < kPass ? "不满足" : "满足"; }
const char* EnVerdict(double rs) { return rs < kPass ? "NO" : "OK"; }

// Returns the ratio and verdict cells of one record. When the check is not required it returns a
// dash with the "not required" text instead, and stores the reason for Write.
std::string SkipNotes::Cells(const CPunchWorkspace& w, const PunchSectRec& r, const std::string& label, int width,
                             const char* verdict) {
  const std::string why = PunchSkipReason(m_model, w, r, m_english);
  if (why.empty()) return R(Num("%.2f", r.dRatio), width) + R(verdict, 12);
  // Records with the same reason share one note. If "x+" and "y-" are left out for one reason, the
  // note reads "x+,y-: " followed by the reason, and notes keep the order in which their reasons
  // first came up.
  auto it = std::find_if(m_notes.begin(), m_notes.end(), [&](const auto& n) { return n.second == why; });
  if (it == m_notes.end()) it = m_notes.insert(m_notes.end(), {std::string(), why});
  // An empty label adds nothing to the list, but the reason itself is already stored and will be
  // printed.
  if (!label.empty()) it->first += (it->first.empty() ? "" : ",") + label;
  return R("-", width) + R(PunchNotRequired(m_english), m_english ? 14 : 12);
}

// Call it after the rows are built, since Cells gathers the notes. A note without labels prints
// the reason alone.
void SkipNotes::Write(FILE* f) const {
  for (const auto& [labels, why] : m_notes) Line(f, "  " + (labels.empty() ? why : labels + ": " + why));
}

// The scratch is reset before the check so that nothing from an earlier member remains in it. The
// returned reference is the caller's own ws, which the next call with the same workspace
// overwrites.
const CPunchWorkspace& CheckForSheet(const RunContext& run, CPunchWorkspace& ws, CPunchMember& body, double selector) {
  ResetRaftPunchScratch(run.model, ws);
  body.CalcuPunch(RaftPunchInput(run, ws), selector);
  return ws;
}

// An upper step skipped by the check counts as rigid whatever the kind. Otherwise the state
// decides: 1 covers columns only, 2 covers the pier, duji, dais and thick area kinds, and any
// other state gives false.
bool RigidEnd(const PunchSheetData& d, int k, const CPunchWorkspace& w) {
  return RigidUpperEnd(w) || (d.state == 1 && k == kPunchColumn) ||
         (d.state == 2 && (k == kPunchColumnPier || k == kPunchDuji || k == kPunchDais || k == kPunchThickArea));
}

bool RigidUpperEnd(const CPunchWorkspace& w) { return w.nSkip == kPunchSkipUpperStep; }

// Both limb groups share one text, walls have their own, and every other kind gets the general
// line.
const char* RigidUpperLine(int kind, bool english) {
  if (kind == kPunchWall) return english ? kRigidUpperWallEn : kRigidUpperWallCn;
  if (kind == kPunchShortLimbGroup || kind == kPunchLongLimbGroup) return english ? kRigidUpperGroupEn : kRigidUpperGroupCn;
  return english ? kRigidUpperEn : kRigidUpperCn;
}

}  // namespace punchsheet
