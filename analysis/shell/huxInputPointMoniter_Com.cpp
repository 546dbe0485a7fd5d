// Texts of the member under the cursor in the input views: columns, piers, rafts, caps, beams, strips,
// footings, piles and plates.
#include "shell/huxInputPointMoniter_Com.h"

#include <cstdint>
#include <numbers>

#include "classlib/CString.h"
#include "drawing/CZiziRedave.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxXData.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiDef.h"
#include "members/laliang/CLaliang.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CColumnPierDef.h"
#include "model/CWall.h"

huxInputPointMoniter_Com* g_pHoverMonitor = nullptr;

namespace {

// Member angles are held in radians and shown in degrees: pi/2 becomes 90.
constexpr double kHoverDegPerRad = 180.0 / std::numbers::pi;

// Element i of an owning model array; null outside it.
template <class Array>
auto HoverAt(const Array& a, int i) -> decltype(a[0]) {
  // Indices come from data attached to drawn entities and may no longer fit the model, hence the
  // check at both ends. The slot itself can also be null, so callers test the result in either
  // case.
  return i >= 0 && i < a.GetSize() ? a[i] : nullptr;
}

// Item 0 of the set holds the member's zero-based index. A failed read gives -1, which HoverAt
// turns into null.
int HoverIndexOf(std::uint64_t id, const wchar_t* set) {
  huxXData item;
  if (GraphicFunc::GetXDataAt(id, set, 0, item) != 0) return -1;
  return item.Int();
}

// In millimetres, which is why callers multiply by 0.001 for metres.
double HoverAxisLength(const CBaseEle& e) { return e.m_bArc != 0 ? e.m_arc.Length() : e.m_line.Length(); }

// Like the other text functions that use g_pCurModel, this one dereferences it unchecked;
// StructurePlanText and MemberText return before calling them when it is null.
CString ColumnText(const CColumn& c) {
  CString section;
  // For a k other than 1 or 3, or without a definition, the section stays empty and its label is
  // shown with nothing behind it. For a circle B is the diameter.
  if (const CColumnDef* def = c.GetColumnDef(*g_pCurModel)) {
    if (def->k == 1)
      section.Format(L"矩形 B*H %.0f*%.0fmm", def->B, def->H);
    else if (def->k == 3)
      section.Format(L"圆形 直径 %.0fmm", def->B);
  }
  CString text;
  text.Format(L"柱编号:%d\n沿轴偏心(mm):%.0f\n偏轴偏心(mm):%.0f\n轴转角(度):%.0f\n截面(mm):%s\n", c.m_nIndex + 1, c.m_dEx,
              c.m_dEy, c.m_dAng * kHoverDegPerRad, section.GetString());
  return text;
}

CString PierText(const CColumn& c) {
  const CColumnPierDef* def = c.GetPierDefPtr(*g_pCurModel);
  // An empty text still counts as found in MemberText, so the search ends there with an empty
  // tooltip.
  if (def == nullptr) return CString();
  CString text;
  // The field h1 has two meanings: the slope angle in degrees for a lower pier, the end height in
  // millimetres for an upper one.
  if (def->kind == CColumnPierDef::kLower)
    text.Format(L"下柱墩\n柱编号:%d\n长:%d(mm)\n宽:%d(mm)\n高:%d(mm)\n坡角:%d(度)\n注：长、宽不包括放坡", c.m_nIndex + 1, def->x,
                def->y, def->h, def->h1);
  else
    text.Format(L"上柱墩\n柱编号:%d\n长:%d(mm)\n宽:%d(mm)\n高:%d(mm)\n端高:%d(mm)", c.m_nIndex + 1, def->x, def->y, def->h,
                def->h1);
  return text;
}

// The value of nMainRaftId decides first: -2 is a waterproof slab, -1 a main raft, and other
// values are areas within a raft, told apart by nCeng. The number shown is the one passed in, the
// array index plus one.
CString RaftText(const CRaft& r, int number) {
  CString text;
  // From square millimetres to square metres: 25,000,000 becomes 25.0.
  const double area = r.dArea * 1e-6;
  if (r.nMainRaftId == -2) {
    text.Format(L"防水板 No.%d\n厚度     %.0f [mm]\n面积     %.1f [m*m]\n底标高   %.1f [m]\n附加恒载 %.1f [kPa]\n附加活载 %.1f [kPa]",
                number, r.thick, area, r.dBotElevat, r.GetDeadLoad(*g_pCurModel), r.GetLiveLoad(*g_pCurModel));
    return text;
  }
  if (r.nMainRaftId == -1) {
    text.Format(L"主筏板 FB-%d\n厚%.0fmm\n面积%.1fm*m\n底标高%.1fm\n附加恒载%.1fkPa\n附加活载%.1fkPa", number, r.thick, area,
                r.dBotElevat, r.GetDeadLoad(*g_pCurModel), r.GetLiveLoad(*g_pCurModel));
    return text;
  }
  // Must come before the nCeng tests below: an area with nCeng 1 and thickness 0 is reported as an
  // opening, not as a thickening of 0 mm. Values 2 and 3 are exempt and go on to their own texts.
  if (r.thick < 0.1 && r.nCeng != 2 && r.nCeng != 3) return CString(L"筏板洞口");
  const double total = r.GetTotalThick(*g_pCurModel);
  if (r.nCeng == 1 || r.nCeng == 3) {
    // The two formats differ in their first word alone and share one argument list, so their
    // placeholders must stay the same in number, type and order. Here thick is the amount added or
    // taken away, while total is the resulting thickness.
    text.Format(r.nCeng == 1 ? L"加厚(mm):%.0f\n总厚(mm):%.0f\n面积(m*m):%.1f\n底标高(m):%.1f\n附加恒载(kPa):%.1f\n附加活载(kPa):%.1f"
                             : L"减薄(mm):%.0f\n总厚(mm):%.0f\n面积(m*m):%.1f\n底标高(m):%.1f\n附加恒载(kPa):%.1f\n附加活载(kPa):%.1f",
                r.thick, total, area, r.dBotElevat, r.GetDeadLoad(*g_pCurModel), r.GetLiveLoad(*g_pCurModel));
    return text;
  }
  if (r.nCeng == 2) return CString(L"电梯井外圈");
  return CString();
}

CString DaisText(const CBaseModel& m, const CDais& d) {
  const CDaisDef* def = HoverAt(m.m_aDaisDef, d.m_nDef);
  if (def == nullptr) return CString();
  // Stays in the text when the definition's code is none of the four below.
  const wchar_t* kind = L"未知";
  switch (def->means) {
    case 0: kind = L"阶形预制"; break;
    case 1: kind = L"锥形预制"; break;
    case 10: kind = L"阶形现浇"; break;
    case 11: kind = L"锥形现浇"; break;
    default: break;
  }
  CString text;
  // The height sum is converted to double because %.0f reads a double; an integer passed there
  // would give undefined output. Two angles are shown: m_dAng0 is the one the cap was laid out
  // with, m_dAng the main direction of its reinforcement.
  text.Format(L"承台 CT-%d\n%s\n阶数%d\n总厚度%.0fmm\n底面积%.1fm*m\n底标高%.1fm\n建模布置角度%.0f度\n配筋主方向角%.0f度",
              d.m_nIndex + 1, kind, def->nstep, static_cast<double>(def->m_nHeight1 + def->m_nHeight2),
              def->GetArea() * 1e-6, d.m_dBotElevat, d.m_dAng0 * kHoverDegPerRad, d.m_dAng * kHoverDegPerRad);
  return text;
}

// Without haunches: a rectangle or an inverted T.
CString FoundationBeamText(const CBaseModel& m, const CDiliang& b) {
  const CDiliangDef* def = HoverAt(m.m_aDiliangDef, b.m_nDef);
  const double length = HoverAxisLength(b) * 0.001;
  CString text;
  // A beam without a definition still gets its number, length and level, with the section shown as
  // 0 by 0.
  if (def == nullptr) {
    text.Format(L"地基梁 DL-%d\n长度%.2fm\n截面高%.0fmm\n截面宽%.0fmm\n底标高%.2fm", b.m_nIndex + 1, length, 0.0, 0.0,
                b.m_dBotElevat);
    return text;
  }
  // The 0.001 makes equal widths count as a rectangle: web 400 and flange 400 gives 400.001 > 400,
  // true, while web 400 and flange 800 goes on to the inverted T. A flange width of 0 also ends up
  // here.
  if (def->m_nB + 0.001 > def->m_nBf) {
    text.Format(L"地基梁 DL-%d\n长度%.2fm\n截面高%.0fmm\n截面宽%.0fmm\n底标高%.2fm", b.m_nIndex + 1, length,
                static_cast<double>(def->m_nH), static_cast<double>(def->m_nB > def->m_nBf ? def->m_nB : def->m_nBf),
                b.m_dBotElevat);
    return text;
  }
  // The flange height at the web, m_nHf2, is printed before the one at the edge, m_nHf1, so the
  // arguments follow the labels and not the field numbers.
  text.Format(L"地基梁 DL-%d\n长度%.2fm\n腹板高%dmm\n腹板宽%dmm\n翼缘根部高%dmm\n翼缘端部高%dmm\n翼缘宽%dmm\n底标高%.2fm",
              b.m_nIndex + 1, length, def->m_nH, def->m_nB, def->m_nHf2, def->m_nHf1, def->m_nBf, b.m_dBotElevat);
  return text;
}

CString TieBeamText(const CLaliang& l) {
  CString text;
  text.Format(L"拉梁 LL-%d\n长度%.2fm\n底标高%.2fm\n附加恒载%.1fkN/m\n附加活载%.1fkN/m", l.m_nIndex + 1, l.GetLength() * 0.001,
              l.m_dBotElevat, l.m_dAddDead, l.m_dAddLive);
  return text;
}

CString StripText(const CBaseModel& m, const CTiaoji& t) {
  // Indexed by m_nKind, so the order is fixed, and the bound of 8 in the format call below must
  // grow with the list.
  static const wchar_t* const kStripKindNames[] = {L"灰土基础",       L"素混凝土基础", L"钢筋混凝土基础",
                                                   L"带卧梁钢筋混凝土基础", L"毛石、片石基础", L"砖基础",
                                                   L"钢混毛石基础",   L"任意截面"};
  const CTiaojiDef* def = HoverAt(m.m_aTiaojiDef, t.m_nDef);
  // Without a definition the kind is -1, which leaves the name line blank; the width is then shown
  // as 0.
  const int kind = def != nullptr ? def->m_nKind : -1;
  CString text;
  text.Format(L"条形基础 TJ-%d\n%s\n长度%.2fm\n宽度%.2fm\n底标高%.1fm", t.m_nIndex + 1,
              kind >= 0 && kind < 8 ? kStripKindNames[kind] : L"", HoverAxisLength(t) * 0.001,
              def != nullptr ? def->b * 0.001 : 0.0, t.m_dBotElevat);
  return text;
}

CString FootingText(const CDuji& d, bool beamKind) {
  const CDujiDef* def = d.GetDefPtr(*g_pCurModel);
  if (def == nullptr) return CString();
  // An entity tagged as a footing with beams whose definition is of another kind gets an empty
  // text.
  if (beamKind && def->m_nKind != 8 && def->m_nKind != 9) return CString();
  CString name;
  def->GetZuofa(name);
  CString text;
  // The base area is that of step 0: 3000 by 2000 mm gives 6.0 square metres.
  text.Format(L"%s DJ-%d\n%s\n阶数%d\n总厚度%.0fmm\n底面积%.1fm*m\n底标高%.1fm\n主方向角%.0f度",
              beamKind ? L"梁式独立基础" : L"独立基础", d.m_nIndex + 1, name.GetString(), def->m_nSteps, def->GetTotH(),
              def->m_dS[0] * def->m_dB[0] * 1e-6, d.m_dBotElev, d.m_dAng * kHoverDegPerRad);
  if (!beamKind) return text;
  CString beams;
  // Kind 8 has one beam size. The check above lets just 8 and 9 through when beamKind is set, so
  // the other branch is kind 9, with two sizes.
  if (def->m_nKind == 8)
    beams.Format(L"\n梁宽%dmm\n梁高%dmm", def->m_nBeamB1, def->m_nBeamH1);
  else
    beams.Format(L"\n梁1宽%dmm\n梁1高%dmm\n梁2宽%dmm\n梁2高%dmm", def->m_nBeamB1, def->m_nBeamH1, def->m_nBeamB2,
                 def->m_nBeamH2);
  return text + beams;
}

CString PileText(const CPile& p) {
  const CPileDef* def = p.GetDefPtr(*g_pCurModel);
  CString method;
  if (def != nullptr) def->GetZuofa(method);
  CString text;
  // A pile without a definition is still described, with a blank method and diameter 0. The bottom
  // level is worked out, not stored: top -5.0 and length 20.0 give -25.0.
  text.Format(L"桩 ZH-%d\n%s\n桩长%.1fm\n桩径%dmm\n桩顶标高%.1fm\n桩底标高%.1fm", p.m_nIndex + 1, method.GetString(), p.m_dLength,
              def != nullptr ? def->B : 0, p.m_dTopZ, p.m_dTopZ - p.m_dLength);
  return text;
}

// Plates of the waterproof slab show their water pressure; those of the main model show dead, live
// and soil loads instead.
CString PlateText(const CFeaPlate& e, bool fsb) {
  CString text;
  if (fsb)
    text.Format(L"板元 No.%d\n面积%.4fm*m\n计算厚度%.0fmm\n水浮力%.1fkPa\n底标高%.1fm", e.m_nIndex + 1, e.m_dArea * 1e-6, e.m_dThick,
                e.CurHighWaterLoad(), e.m_dBotElev);
  else
    text.Format(L"板元 No.%d\n面积 %.4f [m*m]\n计算厚度 %.0f [mm]\n附加恒载 %.1f [kPa]\n附加活载 %.1f [kPa]\n覆土重   %.1f [kPa]\n底标高   %.2f",
                e.m_nIndex + 1, e.m_dArea * 1e-6, e.m_dThick, e.CurDeadLoad(), e.CurLiveLoad(), e.GetSoilG(), e.m_dBotElev);
  return text;
}

CString BeamElementText(const CBaseModel& m, const CFeaBeam& b) {
  // Stays 0 when the element belongs to no foundation beam or that beam has no definition.
  double height = 0.0;
  if (const CDiliang* beam = HoverAt(m.m_aDiliang, b.m_nDiliang)) {
    if (const CDiliangDef* def = HoverAt(m.m_aDiliangDef, beam->m_nDef)) height = def->m_nH;
  }
  // The element's own modulus is the fallback. A definition found under m_nSoilKDef replaces it;
  // that number is a key of the map, not an array position, so HoverAt does not apply.
  double modulus = b.m_dSoilK;
  CSoilKDef* def = nullptr;
  if (b.m_nSoilKDef >= 0 && m.m_mapSoilKDef.Lookup(b.m_nSoilKDef, def) && def != nullptr) modulus = def->m_dKc;
  CString text;
  text.Format(L"梁元 No.%d\n长度%.0fmm\n截面宽度%.1fmm\n截面高度%.1fmm\n底标高%.1fm\n基床系数%.0fkN/(m*m*m))", b.m_nIndex + 1,
              b.m_dLength, b.m_dWidth, height, b.m_dBotElev, modulus);
  return text;
}

// Text of the first member set the entity holds; false when it holds none (or its index is stale).
bool MemberText(std::uint64_t id, const huxXDataDict& dict, CString& text) {
  // The order of the tests is the priority when an entity carries several sets. Once a set is
  // present the answer is settled by it: a stale index returns false at once, later sets are not
  // tried, and ShowHoverInfo moves on to the next picked entity.
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr) return false;
  if (dict.HasXDataset(L"qz_ColumnPier")) {
    // The index in this set is that of the column carrying the pier, so it is looked up among the
    // columns.
    const CColumn* c = HoverAt(m->m_aColumn, HoverIndexOf(id, L"qz_ColumnPier"));
    if (c == nullptr) return false;
    text = PierText(*c);
    return true;
  }
  if (dict.HasXDataset(L"qz_Raft")) {
    const int i = HoverIndexOf(id, L"qz_Raft");
    const CRaft* r = HoverAt(m->m_aRaft, i);
    if (r == nullptr) return false;
    text = RaftText(*r, i + 1);
    return true;
  }
  if (dict.HasXDataset(L"qz_Dais")) {
    const CDais* d = HoverAt(m->m_aDais, HoverIndexOf(id, L"qz_Dais"));
    if (d == nullptr) return false;
    text = DaisText(*m, *d);
    return true;
  }
  if (dict.HasXDataset(L"qz_Diliang")) {
    const CDiliang* b = HoverAt(m->m_aDiliang, HoverIndexOf(id, L"qz_Diliang"));
    if (b == nullptr) return false;
    text = FoundationBeamText(*m, *b);
    return true;
  }
  if (dict.HasXDataset(L"qz_Laliang")) {
    const CLaliang* l = HoverAt(m->m_aLaliang, HoverIndexOf(id, L"qz_Laliang"));
    if (l == nullptr) return false;
    text = TieBeamText(*l);
    return true;
  }
  if (dict.HasXDataset(L"qz_Tiaoji")) {
    const CTiaoji* t = HoverAt(m->m_aTiaoji, HoverIndexOf(id, L"qz_Tiaoji"));
    if (t == nullptr) return false;
    text = StripText(*m, *t);
    return true;
  }
  for (const wchar_t* set : {L"qz_Duji", L"qz_DujiLiang"}) {
    if (!dict.HasXDataset(set)) continue;
    const CDuji* d = HoverAt(m->m_aDuji, HoverIndexOf(id, set));
    if (d == nullptr) return false;
    // Tells the two names apart by their eighth character: "qz_Duji" has seven, so position 7 is
    // its terminating null, while "qz_DujiLiang" has 'L' there. Renaming either set can break this
    // test.
    text = FootingText(*d, set[7] == L'L');
    return true;
  }
  if (dict.HasXDataset(L"qz_DujiLiang_L")) {
    // The beam's size is read from items 1 and 2 on the entity itself, so no member of the model
    // is looked up.
    huxXData width, height;
    GraphicFunc::GetXDataAt(id, L"qz_DujiLiang_L", 1, width);
    GraphicFunc::GetXDataAt(id, L"qz_DujiLiang_L", 2, height);
    text.Format(L"独基梁\n宽度 %d [mm]\n高度 %d [mm]", width.Int(), height.Int());
    return true;
  }
  // May be null; the pile and plate branches check it before they use its arrays.
  const CFsbModel* fsb = g_pFsbModel;
  if (dict.HasXDataset(L"qz_Pile") || dict.HasXDataset(L"qz_FsbPile")) {
    // The same kind of index points into different arrays: the main model's for qz_Pile, the slab
    // model's for qz_FsbPile. If both sets are present the main model is used.
    const bool main = dict.HasXDataset(L"qz_Pile");
    const int i = HoverIndexOf(id, main ? L"qz_Pile" : L"qz_FsbPile");
    const CPile* p = main ? HoverAt(m->m_aPile, i) : (fsb != nullptr ? HoverAt(fsb->m_aPile, i) : nullptr);
    if (p == nullptr) return false;
    text = PileText(*p);
    return true;
  }
  if (dict.HasXDataset(L"qz_FeaPlate") || dict.HasXDataset(L"qz_FsbPlate")) {
    const bool main = dict.HasXDataset(L"qz_FeaPlate");
    const int i = HoverIndexOf(id, main ? L"qz_FeaPlate" : L"qz_FsbPlate");
    const CFeaPlate* e = main ? HoverAt(m->m_aFeaPlate, i) : (fsb != nullptr ? HoverAt(fsb->m_aFeaPlate, i) : nullptr);
    if (e == nullptr) return false;
    text = PlateText(*e, !main);
    return true;
  }
  if (dict.HasXDataset(L"qz_FeaBeam")) {
    const CFeaBeam* b = HoverAt(m->m_aFeaBeam, HoverIndexOf(id, L"qz_FeaBeam"));
    if (b == nullptr) return false;
    text = BeamElementText(*m, *b);
    return true;
  }
  // Lines of the punching cone get a fixed text, as no member data is read for them.
  const struct {
    const wchar_t* set;
    const wchar_t* text;
  } cones[] = {{L"qz_ljjm", L"冲切锥体临界截面"},
               {L"qz_fbxjx_top", L"冲切锥与筏板顶面的相交线"},
               {L"qz_fbxjx_bot", L"冲切锥与筏板底面的相交线"}};
  for (const auto& c : cones) {
    if (!dict.HasXDataset(c.set)) continue;
    text = c.text;
    return true;
  }
  return false;
}

// Text of an upper-structure entity: 1 found, 0 go on with the next entity, -1 look at the member sets.
int StructurePlanText(std::uint64_t id, CString& text) {
  huxXDataArray items;
  if (GraphicFunc::GetXDatasetAt(id, L"STPLAN", items) != 0) return -1;
  // A set that is present but empty gives 0, so the entity is passed over without a look at its
  // member sets.
  if (items.size() == 0) return 0;
  const CBaseModel* m = g_pCurModel;
  const int kind = items[0].Int();
  // Numbers count from 1, hence the -1 in the lookups: number 5 is element 4. A missing number
  // becomes 0, then index -1, and ends as not found.
  const int number = items.size() > 1 ? items[1].Int() : 0;
  if (m == nullptr || (kind != 11 && kind != 1)) return -1;
  if (kind == 11) {
    const CColumn* c = HoverAt(m->m_aColumn, number - 1);
    if (c == nullptr) return 0;
    text = ColumnText(*c);
    return 1;
  }
  const CShearWall* w = HoverAt(m->m_aShearWall, number - 1);
  if (w == nullptr) return 0;
  text.Format(L"墙编号:%d\n厚mm:%d", w->m_nIndex + 1, w->m_nThick);
  return 1;
}

}  // namespace

// Each caption ends with a line break so that the value goes on a second line; for a kind not
// listed the value stands alone.
const wchar_t* HoverCaptionOfDrawKind(int k) {
  switch (k) {
    case 106: return L"基床反力系数值(kN/(m*m*m)\n";
    case 301: return L"基底压力值(kPa)\n";
    case 302: return L"桩反力值(kN)\n";
    case 403: case 404: case 910: case 911: return L"板弯矩值(kN.m/m)\n";
    case 407: case 408: case 914: case 915: return L"板剪力值(kN/m)\n";
    case 501: return L"沉降值(mm)\n";
    case 506: return L"基底附加压力值(kPa)\n";
    case 507: return L"桩顶附加荷载值(kN)\n";
    case 807: case 808: case 809: case 810: case 855: case 856: case 857: case 858: return L"筏板配筋面积(cm*cm)\n";
    default: return L"";
  }
}

huxInputPointMoniter_Com::huxInputPointMoniter_Com() { SetMonitorName(L"ZoroZari"); }
huxInputPointMoniter_Com::~huxInputPointMoniter_Com() = default;

// Goes through the picked entities in order and stops at the first that yields a text. The return
// value is 0 whether or not one is found; the text reaches the caller through result alone.
int huxInputPointMoniter_Com::ShowHoverInfo(huxInputPoint& point, huxInputPointMonitorResult& result) {
  const huxObjectIDVector& picked = point.EntitiesPicked();
  if (picked.empty()) return 0;
  const CString caption = HoverCaptionOfDrawKind(g_pDrawer != nullptr ? g_pDrawer->printer->nDrawKind : 0);
  for (std::size_t i = 0; i < picked.size(); ++i) {
    const std::uint64_t id = picked[i];
    huxXDataDict dict;
    GraphicFunc::GetXDataDictAt(id, dict);
    // A result value drawn as a label comes before everything else on the entity. With draw kind
    // 501 and a value of 12.34 the tooltip reads 沉降值(mm) and, below it, 12.3.
    if (dict.HasXDataset(L"qz_zud")) {
      huxXData value;
      GraphicFunc::GetXDataAt(id, L"qz_zud", 0, value);
      CString text;
      text.Format(L"%s%.1f", caption.GetString(), value.Double());
      result.SetTooltipString(text.GetString());
      return 0;
    }
    CString text;
    const int plan = StructurePlanText(id, text);
    if (plan == 0) continue;
    // When the plan text was found, MemberText is not called, so it cannot overwrite text; with -1
    // the member sets decide.
    if (plan == 1 || MemberText(id, dict, text)) {
      result.SetTooltipString(text.GetString());
      return 0;
    }
  }
  return 0;
}
