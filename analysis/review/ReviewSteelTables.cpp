// Reinforcement tables of the design-review report: the steel the member design stored, area with its ratio
// per bar group and whether the member is over-reinforced (a ratio above 4 %). Footings, pile caps and
// foundation beams, strip footings and tie beams, and the strips of rafts and waterproof slabs.
#include <tinyxml.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "classlib/CString.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/laliang/CLaliang.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/CSlabSect.h"
#include "model/CurCalPara.h"
#include "resultdb/JcSQLiteSections.h"
#include "review/ReviewCells.h"
#include "review/ReviewCheckTables.h"
#include "review/ReviewTables.h"

namespace {

// Turns bar areas and ratios held by the current model's design sections into report tables,
// reading the model through const pointers. The public writers do nothing without g_pCurModel,
// while the helpers behind them dereference it unchecked, so that test has to stay in front.
// Values travel as Steel: Governing or a similar loop picks the deciding section, SteelCell prints
// it and reports an excess, and the results are or-ed into the verdict in the last column. Strip
// tables take a longer path: a lambda per strip type names the cells, StripRows selects and orders
// the strips, and WriteStripTable prints them.
constexpr double kOverRatio = 0.04;  // GB 50010-2010 9.5.1 note: longitudinal steel at most 4 %

/// Area (mm² or mm²/m) and its ratio (fraction) of one bar group.
struct Steel {
  double area = 0.0, ratio = 0.0;
};

// "area(ratio %)", failing above 0.04; true when it fails.
bool SteelCell(CalcBookXml& book, int row, int column, const Steel& s) {
  CString text;
  // The ratio is kept as a fraction and only becomes a percentage here: area 1500 with ratio
  // 0.0075 prints "1500(0.75)".
  text.Format(L"%.0f(%.2f)", s.area, s.ratio * 100.0);
  // The comparison is strict and uses the unrounded ratio, so exactly 0.04 passes, while 0.04001
  // prints as 4.00 and still fails.
  const bool over = s.ratio > kOverRatio;
  if (over) ReviewFailingCell(book, row, column, text.GetString());
  else ReviewCell(book, row, column, text.GetString());
  return over;
}

void OverCell(CalcBookXml& book, int row, int column, bool over) {
  if (over) ReviewFailingCell(book, row, column, L"YES");
  else ReviewCell(book, row, column, L"NO");
}

// The first of the largest areas governs, with its own ratio; from the start area.
Steel Governing(const double* area, const double* ratio, int n, double start) {
  // The start area decides what an all-zero member shows: from -1 the first section with area 0 is
  // taken together with its ratio, from 0 none would be. The ratio follows the area and is not
  // maximised itself: areas 1200, 1500, 1500 with ratios 0.006, 0.0075, 0.009 give 1500 and
  // 0.0075.
  Steel g{start, 0.0};
  for (int i = 0; i < n; ++i)
    if (area[i] > g.area) g = {area[i], ratio[i]};
  return g;
}
// Same rule for members that store floats; the values widen to double without loss, so the
// comparison and the choice of the first equal area are unaffected.
Steel Governing(const float* area, const float* ratio, int n, double start) {
  Steel g{start, 0.0};
  for (int i = 0; i < n; ++i)
    if (area[i] > g.area) g = {area[i], ratio[i]};
  return g;
}

/// Header of a table with two heading rows: the texts, then the columns merged over both rows and the
/// group captions merged over two columns of the first row.
struct TwoRowHeader {
  // The top row fixes the number of columns, so a column covered by a merged caption still needs
  // an empty text. An empty second row means a table with a single heading row.
  std::vector<const wchar_t*> top, second;
  // Column indexes counted from 0. An entry in pairs is the left column of its pair, so 3 covers
  // columns 3 and 4.
  std::vector<int> vertical, pairs;
};

// Caption, table and heading rows; the rows count includes the heading rows.
void SteelFrame(CalcBookXml& book, const wchar_t* caption, int rows, const TwoRowHeader& h) {
  if (book.current != nullptr) book.current->SetAttribute("titleRowNum", 1);
  AddXmlTableName(book, caption);
  // One equal width per text of the top row; the column count of the whole table comes from here.
  AddXmlTable(book, std::vector<double>(h.top.size(), 1.0), 1, 100);
  AddXmlTableRow(book, rows);
  for (std::size_t c = 0; c < h.top.size(); ++c) ReviewCell(book, 0, static_cast<int>(c), h.top[c], true);
  // With one heading row there is nothing to merge, and row 1 is already the first data row, which
  // the merging below would damage.
  if (h.second.empty()) return;
  for (std::size_t c = 0; c < h.second.size(); ++c) ReviewCell(book, 1, static_cast<int>(c), h.second[c], true);
  // The merges work on cells that exist, so the reader is set up after both heading rows are
  // written, and it is released once the last merge is done.
  XmlTableReader reader;
  InitXmlTableReader(reader, book.table, &book);
  for (int c : h.vertical) {
    // The upper cell gets a row span of 2 and the cell below it 0, so the text of the first row
    // stands for both.
    SetXmlTableCell(reader, reader.rows[0], c, 1, 2);
    SetXmlTableCell(reader, reader.rows[1], c, 1, 0);
  }
  for (int c : h.pairs) SetXmlTableCell(reader, reader.rows[0], c, 2, -1);
  DestroyTwoVectorRecord(reader);
}

// Six columns grouped by direction: the captions at 1 and 3 each span a bottom and a top column,
// while the number and the verdict run through both heading rows. XyRow fills the columns in this
// order.
TwoRowHeader XyHeader(const wchar_t* first) {
  return {{first, L"X向配筋", L"", L"Y向配筋", L"", L"是否超筋"},
          {L"", L"底部配筋", L"顶部配筋", L"底部配筋", L"顶部配筋", L""},
          {0, 5},
          {1, 3}};
}

// Footings and other caps: X bottom, X top, Y bottom, Y top; top bars only with the finite-element model.
void XyRow(CalcBookXml& book, int row, int index, bool fea, const Steel v[4]) {
  ReviewCell(book, row, 0, ReviewNumber(index));
  // Column k + 1 takes v[k]; the bottom bars, v[0] and v[2], are written for both kinds of model.
  bool over = SteelCell(book, row, 1, v[0]);
  // The call stands left of || on purpose: with the operands swapped, the first failing cell would
  // short-circuit the rest and leave their cells unwritten. The same order is kept wherever a
  // verdict is collected.
  over = SteelCell(book, row, 3, v[2]) || over;
  if (fea) {
    over = SteelCell(book, row, 2, v[1]) || over;
    over = SteelCell(book, row, 4, v[3]) || over;
  } else {
    // A dash says that no top bars are designed, which differs from a designed area of 0. The top
    // values passed in v are then neither printed nor judged.
    ReviewCell(book, row, 2, L"-");
    ReviewCell(book, row, 4, L"-");
  }
  OverCell(book, row, 5, over);
}

// Notes 2 and 3 carry their own numbers, so a caller has to put a first line numbered 1 in front
// of them.
constexpr const wchar_t* kAreaNote = L"    2、表中的配筋面积为每延米的配筋面积(mm*mm/m)，取计算和构造配筋面积两者中较大者;\n";
constexpr const wchar_t* kRatioNote = L"    3、表中括号内数字为配筋率（%）。\n";

}  // namespace

void WriteReviewDujiRebarTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  if (m.m_aDuji.GetSize() == 0) {
    AddXmlParagraph(book, L"本工程没有独立基础！\n");
    return;
  }
  // Two heading rows are added to the array size. Null entries are counted too, because the row
  // below comes from the array position: a null footing leaves its row empty and does not shift
  // the later ones.
  SteelFrame(book, L"独立基础配筋设计", static_cast<int>(m.m_aDuji.GetSize()) + 2, XyHeader(L"独立基础\n编号"));
  for (INT_PTR i = 0; i < m.m_aDuji.GetSize(); ++i) {
    const CDuji* d = m.m_aDuji[i];
    if (d == nullptr) continue;
    // The edition's set, as the result database stores it.
    float a[8] = {};
    jcdb::FootingSectValues(m.m_nCodeType, *d, a);
    // The array holds X bottom, Y bottom, X top, Y top as areas in 0 to 3 and their ratios in the
    // same order in 4 to 7. XyRow wants bottom and top of one direction side by side, hence the
    // crossed indexes: X top is a[2] with a[6], Y bottom is a[1] with a[5].
    const Steel v[4] = {{a[0], a[4]}, {a[2], a[6]}, {a[1], a[5]}, {a[3], a[7]}};
    XyRow(book, static_cast<int>(i) + 2, d->m_nIndex, d->IsFea(m) != 0, v);
  }
  AddXmlParagraph(book, (std::wstring(L"注：1、按非有限元计算的独立基础，X向和Y向顶部无配筋;\n") + kAreaNote + kRatioNote).c_str());
}

namespace {

enum class CapTable { kTwoPile, kThreePile, kOther };

// Every cap in exactly one table: two-pile types 3 and 4, else by the bar directions of its set.
CapTable CapTableOf(const CDais& d) {
  // The calculation type is tested first, so a cap of type 3 or 4 stays in the two-pile table
  // whatever bar direction its set reports.
  if (d.m_nCalcuType == 3 || d.m_nCalcuType == 4) return CapTable::kTwoPile;
  const CDaisSectBase* s = d.GetEditionSect(*g_pCurModel);
  // A cap without a set counts as direction 0 and goes to the table of other caps. The three-pile
  // table depends on this, as it dereferences the set without a test.
  const int dir = s != nullptr ? s->GetSteelBarDirection() : 0;
  return dir == 1 || dir == 2 ? CapTable::kThreePile : CapTable::kOther;
}

// Keeps the order of the model's array and drops null entries, so callers can number their rows
// consecutively. The pointers still belong to the model.
std::vector<const CDais*> CapsOf(CapTable table) {
  std::vector<const CDais*> caps;
  for (const CDais* d : g_pCurModel->m_aDais)
    if (d != nullptr && CapTableOf(*d) == table) caps.push_back(d);
  return caps;
}

}  // namespace

void WriteReviewTwoPileDaisRebarTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const std::vector<const CDais*> caps = CapsOf(CapTable::kTwoPile);
  if (caps.empty()) {
    AddXmlParagraph(book, L"本工程没有两桩承台！\n");
    return;
  }
  ReviewTableFrame(book, L"两桩承台配筋设计", std::vector<double>(5, 1.0), static_cast<int>(caps.size()) + 1,
                   {L"承台\n编号", L"As(Rs)", L"Asv(Rsv)", L"Ash(Rsh)", L"是否超筋"});
  int row = 1;
  for (const CDais* d : caps) {
    ReviewCell(book, row, 0, ReviewNumber(d->m_nIndex));
    const CDaisSectBase* s = d->GetEditionSect(*g_pCurModel);
    // Main bars, stirrups (vertical distributed bars), horizontal distributed bars: each its own section.
    Steel g[3];
    // Without a set the loop does not run, and the row shows 0(0.00) in all three steel columns.
    const int n = s != nullptr ? s->GetTwoPileSectCount() : 0;
    // The three groups are maximised independently, so one row can combine different sections:
    // main bars 2000 and 1800 with stirrups 300 and 450 give 2000 from the first and 450 from the
    // second. The start is 0, so a section with area 0 never replaces the default.
    for (int i = 0; i < n; ++i) {
      double area[3], ratio[3];
      s->GetTwoPileSectSteel(CurCalParaPtr(), i, area, ratio);
      for (int k = 0; k < 3; ++k)
        if (area[k] > g[k].area) g[k] = {area[k], ratio[k]};
    }
    // A set without horizontal bars holds the scheme of longitudinal bars and stirrups.
    const bool stirrups = s != nullptr && s->GetAsx_top() < 0;
    // The test relies on a negative top X area as the mark of the stirrup scheme; an area of 0
    // does not count as the mark.
    if (stirrups) {
      // Clearing the third group makes it print 0(0.00), the sign by which note 1 tells the reader
      // which scheme applies. A failed stirrup design then gets a ratio of 999.99, printed as
      // 99999(99999.00), which is far above the limit and turns the verdict to YES.
      g[2] = {};
      // A stirrup design that failed stores 99999.
      if (g[1].area > 99998) g[1].ratio = 999.99;
    }
    bool over = SteelCell(book, row, 1, g[0]);
    over = SteelCell(book, row, 2, g[1]) || over;
    over = SteelCell(book, row, 3, g[2]) || over;
    OverCell(book, row, 4, over);
    ++row;
  }
  AddXmlParagraph(book, L"注：1、Ash=0,Rsh=0时采用“纵筋 + 箍筋”的配筋方式，As,Asv分别表示纵筋和箍筋面积(mm*mm)\n"
                        L"    2、Ash!=0,Rsh!=0时采用“纵筋 + 水平 / 竖向分布筋”的配筋方式，As,Asv,Ash分别表示纵筋、水平分布筋、竖向分布筋的面积(mm*mm)\n"
                        L"    3、表中的配筋面积取计算和构造配筋面积两者中较大者;\n"
                        L"    4、表中括号内数字为配筋率（%）。\n");
}

void WriteReviewThreePileDaisRebarTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const std::vector<const CDais*> caps = CapsOf(CapTable::kThreePile);
  if (caps.empty()) {
    AddXmlParagraph(book, L"本工程没有三桩承台！\n");
    return;
  }
  ReviewTableFrame(book, L"三桩承台配筋设计", std::vector<double>(4, 1.0), static_cast<int>(caps.size()) + 1,
                   {L"承台\n编号", L"等腰方向配筋", L"底边方向配筋", L"是否超筋"});
  int row = 1;
  for (const CDais* d : caps) {
    // The set exists for each cap in this list, because CapTableOf chooses this table only after
    // reading direction 1 or 2 from it.
    const CDaisSectBase& s = *d->GetEditionSect(*g_pCurModel);
    ReviewCell(book, row, 0, ReviewNumber(d->m_nIndex));
    // Direction 2 has separate bars for the base; direction 1 leaves only this pair, which then
    // fills both columns.
    const Steel legs{s.GetAsx(), s.GetRsx()};
    // An equilateral cap is stored as an isosceles one: the base takes the legs' bars.
    const Steel base = s.GetSteelBarDirection() == 2 ? Steel{s.GetAsy(), s.GetRsy()} : legs;
    bool over = SteelCell(book, row, 1, legs);
    over = SteelCell(book, row, 2, base) || over;
    OverCell(book, row, 3, over);
    ++row;
  }
  AddXmlParagraph(book, (std::wstring(L"注：1、等边三角形承台按等腰三角形承台记录，底边方向配筋=等腰方向配筋;\n") + kAreaNote + kRatioNote).c_str());
}

void WriteReviewOtherDaisRebarTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const std::vector<const CDais*> caps = CapsOf(CapTable::kOther);
  if (caps.empty()) {
    AddXmlParagraph(book, L"本工程没有其他承台！\n");
    return;
  }
  SteelFrame(book, L"其他承台配筋设计", static_cast<int>(caps.size()) + 2, XyHeader(L"承台\n编号"));
  // Rows 0 and 1 are headings, so the data start at 2, matching the 2 added to the row count
  // above.
  int row = 2;
  for (const CDais* d : caps) {
    const CDaisSectBase* s = d->GetEditionSect(*g_pCurModel);
    // Stays at zero for a cap without a set, which therefore still gets a row with 0(0.00) and the
    // verdict NO.
    Steel v[4];
    if (s != nullptr)
      v[0] = {s->GetAsx(), s->GetRsx()}, v[1] = {s->GetAsx_top(), s->GetRsx_top()}, v[2] = {s->GetAsy(), s->GetRsy()},
      v[3] = {s->GetAsy_top(), s->GetRsy_top()};
    XyRow(book, row++, d->m_nIndex, d->IsFea(*g_pCurModel) != 0, v);
  }
  AddXmlParagraph(book, (std::wstring(L"注：1、按非有限元计算配筋时，x向、y向顶部无配筋;\n") + kAreaNote + kRatioNote).c_str());
}

namespace {

// Gives null for an index outside the array: with 5 definitions the valid ones are 0 to 4. The
// entry found can itself be null, so callers test the result.
const CDiliangDef* BeamDef(const CDiliang& b) {
  const CDiliangDefArray& defs = g_pCurModel->m_aDiliangDef;
  return b.m_nDef >= 0 && b.m_nDef < defs.GetSize() ? defs[b.m_nDef] : nullptr;
}

// The two values of flange split the beams between two tables, but a beam without a definition
// appears in neither, since its shape is unknown.
std::vector<const CDiliang*> BeamsOf(bool flange) {
  std::vector<const CDiliang*> beams;
  for (const CDiliang* b : g_pCurModel->m_aDiliang) {
    const CDiliangDef* def = b != nullptr ? BeamDef(*b) : nullptr;
    if (def != nullptr && (def->HaveFlange() != 0) == flange) beams.push_back(b);
  }
  return beams;
}

// Stirrups of the nine sections: Asv and Asv / s / b.
Steel BeamStirrups(const CDiliang& b) {
  // The summary call fills all these arrays together; only asv and rsv are used and the others
  // just receive output. They are not initialised here, so the choice below relies on the call
  // writing all nine stations.
  float v4[9], v5[9], asv[9], rsv[9], e34[9], e5[9], v[9], e1[9], e2[9];
  int comb[9], ecomb[9];
  b.GetSectShearSummary(*g_pCurModel, v4, v5, comb, asv, rsv, e34, e5, v, ecomb, e1, e2);
  return Governing(asv, rsv, 9, -1.0);
}

Steel BeamTop(const CDiliang& b) {
  float moment[9], area[9], ratio[9];
  int comb[9];
  // Moments and combinations are only received because the call returns them; the row needs areas
  // and ratios.
  b.GetSectTopSummary(moment, comb, area, ratio);
  return Governing(area, ratio, 9, -1.0);
}

constexpr const wchar_t* kBeamNotes = L"注：1、表中的配筋面积取计算和构造配筋面积两者中较大者(mm*mm);\n"
                                      L"    2、表中括号内数字为配筋率（%）。\n";

}  // namespace

void WriteReviewDiliangRebarTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const std::vector<const CDiliang*> beams = BeamsOf(false);
  if (beams.empty()) {
    AddXmlParagraph(book, L"本工程没有地基梁（不含倒T形地基梁）！\n");
    return;
  }
  ReviewTableFrame(book, L"地基梁配筋设计（不含倒T形地基梁）", std::vector<double>(5, 1.0), static_cast<int>(beams.size()) + 1,
                   {L"地基梁\n编号", L"截面上部配筋", L"截面下部配筋", L"箍筋", L"是否超筋"});
  int row = 1;
  for (const CDiliang* b : beams) {
    // Zeroed because a station may have no section; such a station then counts as area 0 and
    // cannot displace one that has steel.
    float area[9] = {}, ratio[9] = {};
    for (int k = 0; k < 9; ++k)
      if (b->m_pSect[k] != nullptr) area[k] = b->m_pSect[k]->GetAsd(), ratio[k] = b->m_pSect[k]->GetRsd();
    ReviewCell(book, row, 0, ReviewNumber(b->m_nIndex));
    bool over = SteelCell(book, row, 1, BeamTop(*b));
    // Top, bottom and stirrups are each governed by their own station, so the three values of a
    // row need not belong to one place along the beam.
    over = SteelCell(book, row, 2, Governing(area, ratio, 9, -1.0)) || over;
    over = SteelCell(book, row, 3, BeamStirrups(*b)) || over;
    OverCell(book, row, 4, over);
    ++row;
  }
  AddXmlParagraph(book, kBeamNotes);
}

void WriteReviewInvTBeamRebarTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const std::vector<const CDiliang*> beams = BeamsOf(true);
  if (beams.empty()) {
    AddXmlParagraph(book, L"本工程没有倒T形地基梁！\n");
    return;
  }
  // Seven columns, with only the bottom steel split into web and flange: pair 2 covers columns 2
  // and 3, and the other five columns run through both heading rows.
  const TwoRowHeader header{{L"地基梁\n编号", L"截面上部配筋", L"截面下部配筋", L"", L"翼缘悬挑板配筋", L"箍筋", L"是否超筋"},
                            {L"", L"", L"腹板", L"翼缘", L"", L"", L""},
                            {0, 1, 4, 5, 6},
                            {2}};
  SteelFrame(book, L"倒T形地基梁配筋设计", static_cast<int>(beams.size()) + 2, header);
  int row = 2;
  for (const CDiliang* b : beams) {
    double web[9], flange[9], webRatio[9], flangeRatio[9];
    b->GetSectAsWithMin(*g_pCurModel, web, flange);
    b->GetSectRatio(*g_pCurModel, webRatio, flangeRatio);
    ReviewCell(book, row, 0, ReviewNumber(b->m_nIndex));
    bool over = SteelCell(book, row, 1, BeamTop(*b));
    // Web and flange are chosen separately, each with its own ratio, so either can fail the beam
    // alone.
    over = SteelCell(book, row, 2, Governing(web, webRatio, 9, -1.0)) || over;
    over = SteelCell(book, row, 3, Governing(flange, flangeRatio, 9, -1.0)) || over;
    // The flange slab is designed only for a beam of a foundation-beam group.
    if (b->m_nGroup <= -1) {
      float moment[9], area[9], ratio[9];
      int comb[9];
      b->GetSectSummary(moment, comb, area, ratio);
      over = SteelCell(book, row, 4, Governing(area, ratio, 9, -1.0)) || over;
    } else {
      // A dash leaves the verdict to the remaining columns.
      ReviewCell(book, row, 4, L"-");
    }
    over = SteelCell(book, row, 5, BeamStirrups(*b)) || over;
    OverCell(book, row, 6, over);
    ++row;
  }
  AddXmlParagraph(book, kBeamNotes);
}

void WriteReviewTiaojiRebarTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  if (m.m_aTiaoji.GetSize() == 0) {
    AddXmlParagraph(book, L"本工程没有条形基础！\n");
    return;
  }
  ReviewTableFrame(book, L"条形基础配筋设计", std::vector<double>(3, 1.0), static_cast<int>(m.m_aTiaoji.GetSize()) + 1,
                   {L"条形基础\n编号", L"正截面配筋", L"是否超筋"});
  for (INT_PTR i = 0; i < m.m_aTiaoji.GetSize(); ++i) {
    const CTiaoji* t = m.m_aTiaoji[i];
    if (t == nullptr) continue;
    // Taken from the array position, so a null entry leaves an empty row and the rows stay in step
    // with the array.
    const int row = static_cast<int>(i) + 1;
    ReviewCell(book, row, 0, ReviewNumber(t->m_nIndex));
    const CTiaojiDef* def = t->m_nDef >= 0 && t->m_nDef < m.m_aTiaojiDef.GetSize() ? m.m_aTiaojiDef[t->m_nDef] : nullptr;
    // -1 stands for a missing definition and matches no reinforced kind, so such a strip footing
    // gets the text row below.
    const int kind = def != nullptr ? def->m_nKind : -1;
    // Reinforced kinds: 2 (钢筋混凝土基础) and 3 (带卧梁钢筋混凝土基础).
    if ((kind == 2 || kind == 3) && t->m_pSect != nullptr) {
      // The inner call writes the steel cell and its result feeds the verdict; with a single bar
      // group there is nothing to collect.
      OverCell(book, row, 2, SteelCell(book, row, 1, {t->m_pSect->m_fAsAdopt, t->m_pSect->m_fRs}));
      continue;
    }
    CString text;
    // Also reached by kinds 2 and 3 when no section is stored. The name is looked up only for
    // kinds 0 to 7; otherwise the text starts with the comma.
    text.Format(L"%s，%s", kind >= 0 && kind < 8 ? GetTiaojiZuofa(kind) : L"", L"不计算配筋");
    ReviewCell(book, row, 1, text.GetString());
    ReviewCell(book, row, 2, L"");
    XmlTableReader reader;
    InitXmlTableReader(reader, book.table, &book);
    // The text takes columns 1 and 2 together, so the verdict cell was written empty before. A
    // reader is made and released for each such row.
    SetXmlTableCell(reader, reader.rows[static_cast<std::size_t>(row)], 1, 2, -1);
    DestroyTwoVectorRecord(reader);
  }
  AddXmlParagraph(book, L"注：1、表中的配筋面积为每延米配筋量(mm*mm/mm)，取计算和构造配筋面积两者中较大者);\n"
                        L"    2、表中括号内数字为配筋率（%）。\n");
}

void WriteReviewLaliangRebarTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  if (m.m_aLaliang.GetSize() == 0) {
    AddXmlParagraph(book, L"本工程没有拉梁！\n");
    return;
  }
  ReviewTableFrame(book, L"拉梁配筋设计", std::vector<double>(5, 1.0), static_cast<int>(m.m_aLaliang.GetSize()) + 1,
                   {L"拉梁编号", L"截面下部配筋", L"截面上部配筋", L"箍筋", L"是否超筋"});
  for (INT_PTR i = 0; i < m.m_aLaliang.GetSize(); ++i) {
    const CLaliang* l = m.m_aLaliang[i];
    if (l == nullptr) continue;
    const CLaliangDef* def =
        l->m_nDefIndex >= 0 && l->m_nDefIndex < m.m_aLaliangDef.GetSize() ? m.m_aLaliangDef[l->m_nDefIndex] : nullptr;
    // Needed only for the stirrup ratio. Without a definition it is 0, and the guard below then
    // leaves that ratio at 0 while the area is still printed.
    const float b = def != nullptr ? static_cast<float>(def->B) : 0.0f;
    float bottom[9] = {}, rb[9] = {}, top[9] = {}, rt[9] = {}, asv[9] = {}, rsv[9] = {};
    for (int k = 0; k < 9; ++k) {
      const CLaliangSect* s = l->m_pSect[k];
      if (s == nullptr) continue;
      bottom[k] = s->GetAsBtm(), rb[k] = s->GetBtmRatio();
      top[k] = s->GetAsTop(), rt[k] = s->GetTopRatio();
      // Asv / s / b: stirrup area over one spacing and the width.
      asv[k] = s->GetAsv();
      // Both divisors are tested before use. With Asv 101, spacing 100 and width 300 the ratio is
      // 101 / 100 / 300 = 0.00337, printed as 101(0.34).
      rsv[k] = s->m_fSs > 0.0f && b > 0.0f ? asv[k] / s->m_fSs / b : 0.0f;
    }
    const int row = static_cast<int>(i) + 1;
    ReviewCell(book, row, 0, ReviewNumber(l->m_nIndex));
    bool over = SteelCell(book, row, 1, Governing(bottom, rb, 9, -1.0));
    over = SteelCell(book, row, 2, Governing(top, rt, 9, -1.0)) || over;
    over = SteelCell(book, row, 3, Governing(asv, rsv, 9, -1.0)) || over;
    OverCell(book, row, 4, over);
  }
  AddXmlParagraph(book, L"注：1、表中的配筋面积取计算和构造配筋面积两者中较大者;\n"
                        L"    2、表中括号内数字为配筋率（%）。\n");
}

namespace {

/// One strip row: the member number and its value cells, each a section and a face.
struct StripRow {
  int number = 0;
  // Listed in column order from column 1. The sections are borrowed from the model, and a null one
  // prints as 0(0.00).
  std::vector<std::pair<const CSlabSect*, bool>> cells;  ///< section, top face
};

/// Which strips a table takes: those naming a main raft, grouped by raft, or those of waterproof slabs.
enum class StripSet { kRaft, kFsb };

// Here index is a position in the raft array; one out of range or at a null entry matches no kind.
bool IsKind(const CBaseModel& m, int index, int kind) {
  return index >= 0 && index < m.m_aRaft.GetSize() && m.m_aRaft[index] != nullptr && m.m_aRaft[index]->nMainRaftId == kind;
}

// The rows of one strip list: under each main raft the strips naming it as their raft or second raft, or
// once in list order the strips of waterproof slabs.
template <class Array, class Cells>
std::vector<StripRow> StripRows(const Array& strips, StripSet set, const Cells& cellsOf) {
  const CBaseModel& m = *g_pCurModel;
  std::vector<StripRow> rows;
  // Generic because the strip lists hold different types. cellsOf fills the row and can refuse the
  // strip by returning false, in which case no row is added and the table's row count stays right.
  const auto take = [&](const auto& s) {
    StripRow r;
    if (!cellsOf(s, r)) return;
    rows.push_back(std::move(r));
  };
  // A strip has to carry the flag and also point to a slab of the waterproof kind; either one
  // alone is not enough.
  if (set == StripSet::kFsb) {
    for (const auto* s : strips)
      if (s != nullptr && s->bFsb != 0 && IsKind(m, s->nMainRaft, kWaterproofSlab)) take(*s);
    return rows;
  }
  // Rafts form the outer loop, so rows are grouped by raft. A strip naming raft 1 as main and raft
  // 2 as second is listed twice, once under each, if both are main rafts; one naming the same raft
  // in both fields is listed once there.
  for (const CRaft* raft : m.m_aRaft) {
    if (raft == nullptr || raft->nMainRaftId != kMainRaft) continue;
    for (const auto* s : strips)
      if (s != nullptr && (s->nMainRaft == raft->m_nIndex || s->nSubRaft == raft->m_nIndex)) take(*s);
  }
  return rows;
}

/// One strip table: its texts and heading rows.
struct StripTable {
  const wchar_t* caption;
  const wchar_t* raftEmpty;
  const wchar_t* fsbEmpty;
  TwoRowHeader header;
  // Selects between two closing notes that differ only by one closing bracket.
  bool noteB;
};

void WriteStripTable(CalcBookXml& book, const StripTable& t, StripSet set, const std::vector<StripRow>& rows) {
  if (rows.empty()) {
    AddXmlParagraph(book, set == StripSet::kFsb ? t.fsbEmpty : t.raftEmpty);
    return;
  }
  // Serves both as the number of extra rows and as the index of the first data row: 4 strips under
  // a single heading need 5 rows, with data from row 1.
  const int heading = t.header.second.empty() ? 1 : 2;
  SteelFrame(book, t.caption, static_cast<int>(rows.size()) + heading, t.header);
  int row = heading;
  for (const StripRow& r : rows) {
    ReviewCell(book, row, 0, ReviewNumber(r.number));
    bool over = false;
    int column = 1;
    // The cells fill columns from 1 upwards and the verdict takes the next one, so the header must
    // have two columns more than a row has cells.
    for (const auto& [sect, top] : r.cells) {
      const Steel s = sect == nullptr ? Steel{} : top ? Steel{sect->GetAsu(), sect->GetRsu()} : Steel{sect->GetAsd(), sect->GetRsd()};
      over = SteelCell(book, row, column++, s) || over;
    }
    OverCell(book, row, column, over);
    ++row;
  }
  AddXmlParagraph(book, t.noteB ? L"注：1、表中的配筋面积为每延米板带配筋量(mm*mm/mm)，取计算和构造配筋面积两者中较大者);\n"
                                  L"    2、表中括号内数字为配筋率（%）。\n"
                                : L"注：1、表中的配筋面积为每延米板带配筋量(mm*mm/mm)，取计算和构造配筋面积两者中较大者;\n"
                                  L"    2、表中括号内数字为配筋率（%）。\n");
}

// Grouped by face, bottom X and Y and then top X and Y, unlike XyHeader, which groups by
// direction. Cell lists used with it must follow this order.
TwoRowHeader FourFaceHeader(const wchar_t* first) {
  return {{first, L"截面下部配筋", L"", L"截面上部配筋", L"", L"是否超筋"},
          {L"", L"X向", L"Y向", L"X向", L"Y向", L"是否超筋"},
          {0, 5},
          {1, 3}};
}

void RoomStrips(CalcBookXml& book, StripSet set) {
  const StripTable t{L"房间板带配筋设计（仅跨中区域）", L"本工程没有房间板带！\n", L"本工程没有防水板上的房间板带！\n",
                     FourFaceHeader(L"房间板带\n编号"), false};
  WriteStripTable(book, t, set, StripRows(g_pCurModel->m_aRoomSlab, set, [](const CRoomSlab& s, StripRow& r) {
                    r.number = s.nRoom;
                    // Each of the two sections appears twice, first for its bottom steel and then
                    // for its top steel, to match the header's X, Y, X, Y.
                    r.cells = {{s.pSect[0], false}, {s.pSect[1], false}, {s.pSect[0], true}, {s.pSect[1], true}};
                    return true;
                  }));
}

// Column and wall strips of members standing on a footing or a cap have no row.
void ColumnStrips(CalcBookXml& book, StripSet set) {
  // Only bottom steel is listed, so there are two values per strip and four columns.
  const StripTable t{L"柱下板带配筋设计", L"本工程没有柱下板带！\n", L"本工程没有防水板上的柱下板带！\n",
                     {{L"柱下板带\n编号", L"截面下部配筋", L"", L"是否超筋"}, {L"", L"X向", L"Y向", L"是否超筋"}, {0, 3}, {1}},
                     false};
  WriteStripTable(book, t, set, StripRows(g_pCurModel->m_aColumnSlab, set, [](const CColumnSlab& s, StripRow& r) {
                    // Only the lowest bit decides: a flag of 3 drops the strip, a flag of 2 keeps
                    // it.
                    if ((s.nFlag & 1) != 0) return false;
                    r.number = s.nColumn;
                    r.cells = {{s.pSect[0], false}, {s.pSect[1], false}};
                    return true;
                  }));
}

void WallStrips(CalcBookXml& book, StripSet set) {
  // One section and one value per strip; the empty second row gives a single heading row without
  // merges.
  const StripTable t{L"墙下板带配筋设计", L"本工程没有墙下板带！\n", L"本工程没有防水板上的墙下板带！\n",
                     {{L"墙下板带\n编号", L"截面下部配筋\n法向", L"是否超筋"}, {}, {}, {}}, false};
  WriteStripTable(book, t, set, StripRows(g_pCurModel->m_aWallSlab, set, [](const CWallSlab& s, StripRow& r) {
                    if ((s.nFlag & 1) != 0) return false;
                    r.number = s.nWall;
                    r.cells = {{s.pSect, false}};
                    return true;
                  }));
}

void GridStrips(CalcBookXml& book, StripSet set) {
  const StripTable t{L"柱间板带配筋设计", L"本工程没有柱间板带！\n", L"本工程没有防水板上的柱间板带！\n",
                     FourFaceHeader(L"网格线\n编号"), true};
  WriteStripTable(book, t, set, StripRows(g_pCurModel->m_aGridSlab, set, [](const CGridSlab& s, StripRow& r) {
                    r.number = s.nZivLine;
                    // The same four cells as for room strips, but numbered by grid line, with no
                    // strip refused.
                    r.cells = {{s.pSect[0], false}, {s.pSect[1], false}, {s.pSect[0], true}, {s.pSect[1], true}};
                    return true;
                  }));
}

void BeamSideStrips(CalcBookXml& book, StripSet set) {
  const StripTable t{L"垂直于地基梁方向的板带配筋设计", L"本工程没有垂直于地基梁方向的板带！\n",
                     L"本工程没有防水板上的垂直于地基梁方向的板带！\n",
                     {{L"地基梁\n编号", L"截面下部配筋", L"截面上部配筋", L"是否超筋"}, {}, {}, {}}, true};
  WriteStripTable(book, t, set, StripRows(g_pCurModel->m_aDiliangSlab, set, [](const CDiliangSlab& s, StripRow& r) {
                    r.number = s.nDiliang;
                    // One section supplies both values, bottom first and then top, under a single
                    // heading row.
                    r.cells = {{s.pSect, false}, {s.pSect, true}};
                    return true;
                  }));
}

bool HasRaftKind(int kind) {
  for (const CRaft* r : g_pCurModel->m_aRaft)
    if (r != nullptr && r->nMainRaftId == kind) return true;
  return false;
}

}  // namespace

void WriteReviewRoomStripTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  // Tested in each raft table because each can also be written alone. This message means there is
  // no main raft at all; a raft without strips of this type gets the table's own empty text.
  if (!HasRaftKind(kMainRaft)) AddXmlParagraph(book, L"本工程没有筏板！\n");
  else RoomStrips(book, StripSet::kRaft);
}
void WriteReviewColumnStripTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  if (!HasRaftKind(kMainRaft)) AddXmlParagraph(book, L"本工程没有筏板！\n");
  else ColumnStrips(book, StripSet::kRaft);
}
void WriteReviewWallStripTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  if (!HasRaftKind(kMainRaft)) AddXmlParagraph(book, L"本工程没有筏板！\n");
  else WallStrips(book, StripSet::kRaft);
}
void WriteReviewGridStripTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  if (!HasRaftKind(kMainRaft)) AddXmlParagraph(book, L"本工程没有筏板！\n");
  else GridStrips(book, StripSet::kRaft);
}
void WriteReviewBeamSideStripTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  if (!HasRaftKind(kMainRaft)) AddXmlParagraph(book, L"本工程没有筏板！\n");
  else BeamSideStrips(book, StripSet::kRaft);
}

void WriteReviewRaftRebarTables(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  // Tested once ahead of the five tables, which would otherwise each add the same paragraph.
  if (!HasRaftKind(kMainRaft)) {
    AddXmlParagraph(book, L"本工程没有筏板！\n");
    return;
  }
  WriteReviewRoomStripTable(book);
  WriteReviewColumnStripTable(book);
  WriteReviewWallStripTable(book);
  WriteReviewGridStripTable(book);
  WriteReviewBeamSideStripTable(book);
}

void WriteReviewFsbRoomStripTable(CalcBookXml& book) {
  // No test for a waterproof slab here: without one StripRows finds nothing, and the table's own
  // empty text is written.
  if (g_pCurModel != nullptr) RoomStrips(book, StripSet::kFsb);
}
void WriteReviewFsbColumnStripTable(CalcBookXml& book) {
  if (g_pCurModel != nullptr) ColumnStrips(book, StripSet::kFsb);
}
void WriteReviewFsbWallStripTable(CalcBookXml& book) {
  if (g_pCurModel != nullptr) WallStrips(book, StripSet::kFsb);
}
void WriteReviewFsbGridStripTable(CalcBookXml& book) {
  if (g_pCurModel != nullptr) GridStrips(book, StripSet::kFsb);
}
void WriteReviewFsbBeamSideStripTable(CalcBookXml& book) {
  if (g_pCurModel != nullptr) BeamSideStrips(book, StripSet::kFsb);
}

void WriteReviewFsbRebarTables(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  // Replaces five separate empty texts with one paragraph when the model has no waterproof slab.
  if (!HasRaftKind(kWaterproofSlab)) {
    AddXmlParagraph(book, L"本工程没有防水板！\n");
    return;
  }
  WriteReviewFsbRoomStripTable(book);
  WriteReviewFsbColumnStripTable(book);
  WriteReviewFsbWallStripTable(book);
  WriteReviewFsbGridStripTable(book);
  WriteReviewFsbBeamSideStripTable(book);
}
