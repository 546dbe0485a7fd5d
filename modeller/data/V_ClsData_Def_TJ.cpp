/*
 * Stores strip-footing sections, packs and unpacks their bar codes, and derives labels, property
 * rows and areas by material kind. Two of the area methods hand the sizes to shared outline
 * routines through a StripSectionDims and take back the sizes those routines may adjust, so asking
 * for an area can change the definition. The concrete area for quantities is worked out here
 * instead, in m² rather than mm², and changes nothing.
 */
#include "data/V_ClsData_Def_TJ.h"

#include "data/StepOutlines.h"
#include "w3n/w3nSerializeFilter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

template <class T>
void Io(w3nSerializeFilter* f, T& v) {
  if (f->IsStoring())
    *f << v;
  else
    *f >> v;
}

}  // namespace

// The default 214100 splits into grade 2, diameter 14 and spacing 100.
void UnpackBarCode(int code, int& grade, int& diameter, int& spacing) {
  if (code <= 0) {
    grade = 1;
    diameter = 0;
    spacing = 10;
    return;
  }
  grade = code / 100000;
  diameter = code / 1000 % 100;
  spacing = code % 1000;
}

// Reverses UnpackBarCode only for a diameter below 100 and a spacing below 1000. Grade 2, diameter
// 14 and spacing 1000 give 215000, which unpacks as diameter 15 and spacing 0.
int PackBarCode(int grade, int diameter, int spacing) { return grade * 100000 + diameter * 1000 + spacing; }

void V_ClsData_Def_TJ::Serialize(w3nSerializeFilter* f) {
  V_ClsData_Def_Base::Serialize(f);
  // From here on the order of the calls and of the lists is the stored layout. No version is
  // tested, so a field added here would shift the reading of existing files.
  Io(f, lID);
  for (std::int32_t* v : {&kind, &b, &h}) Io(f, *v);
  Io(f, dBotElev);
  for (std::int32_t* v : {&ec, &b1, &h1, &WLb, &WLh, &area, &length, &BTop4, &tana01, &zj, &gj, &zj_l, &gj_l, &HAll,
                          &BTop6, &HEndL, &HEndR, &nSpare, &bw1, &wSpace, &bw2})
    Io(f, *v);
  Io(f, dArea);
  Io(f, lArea_b);
}

CString V_ClsData_Def_TJ::GetTitle() const {
  CString t;
  t.Format(L"%d×%d", b, h);
  return t;
}

CString V_ClsData_Def_TJ::GetLabel() const {
  CString t;
  t.Format(L"%d×%d\t,%s", b, h, static_cast<const wchar_t*>(GetKindName(kind)));
  return t;
}

CString V_ClsData_Def_TJ::GetKindName(int k) {
  static const wchar_t* const names[7] = {L"灰土基础",         L"素混凝土基础", L"钢筋混凝土基础",
                                          L"带卧梁钢筋混凝土基础", L"毛石、片石基础", L"砖基础",
                                          L"钢混毛石基础"};
  // A kind outside 0-6 has an empty name.
  return k >= 0 && k < 7 ? CString(names[k]) : CString();
}

// Compares the fields one by one; lID and dArea take no part, so two definitions that differ only
// there are the same.
bool V_ClsData_Def_TJ::IsSame(const V_ClsData_Def_TJ& o) const {
  if (kind != o.kind || b != o.b || h != o.h || dBotElev != o.dBotElev || ec != o.ec || b1 != o.b1 || h1 != o.h1 ||
      area != o.area || length != o.length || zj != o.zj || gj != o.gj || zj_l != o.zj_l || gj_l != o.gj_l ||
      HAll != o.HAll || BTop6 != o.BTop6 || HEndL != o.HEndL || HEndR != o.HEndR || nSpare != o.nSpare ||
      bw1 != o.bw1 || wSpace != o.wSpace || bw2 != o.bw2)
    return false;
  // These sizes decide only within the named kinds: two footings of kind 2 that differ in WLb
  // alone are still the same.
  if (kind == 0 || kind == 1) return lArea_b == o.lArea_b;
  if (kind == 3) return WLb == o.WLb && WLh == o.WLh;
  if (kind == 4) return BTop4 == o.BTop4 && tana01 == o.tana01;
  return true;
}

double V_ClsData_Def_TJ::GetConcreteArea() const {
  // The cast makes the product a double before the division turns mm² into m²: 2000 × 200 gives
  // 0.4.
  if (kind == 0 || kind == 1) return b * static_cast<double>(h) / 1e6;
  if (kind != 2 && kind != 3 && kind != 6) return 0.0;
  // Overall width of the walls: 250 alone, or 250 + 100 + 200 = 550 with a gap and a second wall.
  // Without a second wall the gap is ignored.
  double w = bw1;
  if (bw2 > 0) w += wSpace + bw2;
  double a = 0.0;
  // Each sloped end below the full height adds its wedge and half its drop over the width.
  for (const std::int32_t end : {HEndL, HEndR}) {
    if (end >= h) continue;
    const double dh = (h - end) / 1000.0;
    a += ((b - w) * 0.5 - 100.0) * dh * 0.5 / 1000.0 + dh * b / 1000.0 * 0.5;
  }
  if (kind == 3) a += WLb * static_cast<double>(WLh) / 1e6;
  return a;
}

// Appends to rows without clearing them. The small lambdas hold groups of rows that several kinds
// share, so a caption is changed in one place.
void V_ClsData_Def_TJ::GetPropertyRows(PropertyRows& rows) const {
  auto add = [&rows](const wchar_t* caption, long v) {
    CString s;
    s.Format(L"%ld", v);
    rows.emplace_back(CString(caption), s);
  };
  auto header = [&rows](const wchar_t* caption) { rows.emplace_back(CString(caption), CString()); };
  auto walls = [&] {
    add(L"参考墙厚(mm)", bw1);
    add(L"墙净距(mm)", wSpace);
    add(L"第二墙(mm)", bw2);
  };
  auto bricks = [&] {
    header(L"砖放脚尺寸");
    add(L"无砂浆缝时放脚宽(mm)", b1);
    add(L"有砂浆缝时放脚宽(mm)", h1);
  };
  auto ends = [&] {
    header(L"混凝土条基端部高");
    add(L"左端高(mm)", HEndL);
    add(L"右端高(mm)", HEndR);
  };
  auto rubble = [&] {
    add(L"毛石台阶宽", b1);
    add(L"毛石台阶高", h1);
    add(L"毛石阶顶部宽", BTop4);
  };
  rows.emplace_back(CString(L"基础材料"), GetKindName(kind));
  add(L"基础底面宽度(mm)", b);
  // Kind 5 shows h as a cushion thickness and returns early, without the offset row the other
  // kinds get.
  if (kind == 5) {
    add(L"垫层厚度", h);
    walls();
    bricks();
    return;
  }
  add(L"基础高度(mm)", h);
  if (kind == 0 || kind == 1) add(L"基础底面挑出宽度(mm)", lArea_b);
  add(L"基础相对墙体移心", ec);
  walls();
  switch (kind) {
    case 0: case 1: bricks(); break;
    case 2: bricks(); ends(); break;
    case 3:
      add(L"卧梁宽", WLb);
      add(L"卧梁高", WLh);
      ends();
      break;
    case 4: rubble(); break;
    case 6:
      rubble();
      add(L"基础总高", HAll);
      ends();
      break;
    default: break;
  }
}

// The whole-object assignment also takes fields added to the class later; the id is read
// beforehand so that it can be put back.
void V_ClsData_Def_TJ::CopyValues(const V_ClsData_Def_TJ& o) {
  const auto id = Getid();
  *this = o;  // the block's own id stays
  Setid(id);
}

void V_ClsData_Def_TJ::GetBrickFootWidth(int wallWidth, double& width) const { width = BrickStepOutWidth(wallWidth, b1, h1); }

double V_ClsData_Def_TJ::GetSectionArea() {
  // The values are listed by position, so their order must match the members of StripSectionDims.
  StripSectionDims d{kind, b, h, ec, b1, h1, WLb, WLh, BTop4, BTop6, HAll, HEndL, HEndR, bw1, bw2, wSpace, lArea_b};
  const double area = StripSectionArea(d);
  // The outline routine may have changed these three; writing them back is why the method is not
  // const. Since IsSame compares them, a definition can stop matching its former twin after this
  // call.
  ec = d.ec;
  b1 = d.b1;
  h1 = d.h1;
  return area;
}

// Passes the same sizes as GetSectionArea but to StripBodyArea. The result is only returned; the
// field "area" is left for the caller to set.
double V_ClsData_Def_TJ::GetBodyArea() {
  StripSectionDims d{kind, b, h, ec, b1, h1, WLb, WLh, BTop4, BTop6, HAll, HEndL, HEndR, bw1, bw2, wSpace, lArea_b};
  const double area = StripBodyArea(d);
  ec = d.ec;
  b1 = d.b1;
  h1 = d.h1;
  return area;
}
