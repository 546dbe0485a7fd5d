/*
 * Streams pile definitions and derives from B, H, topd and kind the names, labels, property rows,
 * size and area shown or calculated elsewhere. The kind decides how the other fields are read:
 * topd is a wall thickness, a centre distance or an enlarged-head diameter. PileTypeName is the
 * one source of names, used for display and for the search back from name to kind. Lengths are
 * held in mm, while areas come out in m².
 */
#include "data/V_ClsData_Def_Pile.h"

#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nSerializeFilter.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// Serves both directions, so one list of fields fixes the same order for writing and reading.
template <class T>
void Io(w3nSerializeFilter* f, T& v) {
  if (f->IsStoring())
    *f << v;
  else
    *f >> v;
}

CString Num(long v) {
  CString s;
  s.Format(L"%ld", v);
  return s;
}

}  // namespace

void V_ClsData_Def_Pile::Serialize(w3nSerializeFilter* f) {
  V_ClsData_Def_Base::Serialize(f);
  // The order of these three lists is the file layout; moving a field would make stored models
  // read wrongly.
  for (std::int32_t* v : {&B, &H}) Io(f, *v);
  for (double* v : {&F0, &F1, &F2}) Io(f, *v);
  for (std::int32_t* v : {&kind, &topd, &w, &r2, &toph_u, &toph_m, &toph_b}) Io(f, *v);
  // Files up to 10016 end after toph_b; nExtra from 10017, weight from 10024.
  if (f->IsStoring() || g_nDataVersion >= 10017) Io(f, nExtra);
  // Storing writes both late fields whatever version was read. An older file leaves weight as it
  // was before the read, 25 in a new definition.
  if (f->IsStoring() || g_nDataVersion >= 10024) Io(f, weight);
}

CString PileTypeName(int k) {
  static const wchar_t* const kNames[] = {L"预制方桩", L"水下冲(钻)孔桩", L"沉管灌注桩", L"干作业钻(挖)孔桩",
                                          L"预制砼管桩", L"钢管桩",         L"双圆桩",     L"锚杆"};
  // A negative code names the same type as its positive one: -3 gives the third name, while 0 or 9
  // gives an empty text.
  const int a = std::abs(k);
  return a >= 1 && a <= 8 ? CString(kNames[a - 1]) : CString();
}

CString V_ClsData_Def_Pile::GetKindName(int kind) { return PileTypeName(kind); }

int V_ClsData_Def_Pile::KindFromName(const wchar_t* name) {
  // Null is compared as an empty text, which none of the eight names equals, so it ends at -1 too.
  for (int k = 1; k <= 8; ++k)
    if (PileTypeName(k) == (name ? name : L"")) return k;
  return -1;
}

CString V_ClsData_Def_Pile::GetTitle() const { return Num(B); }

CString V_ClsData_Def_Pile::GetLabel() const {
  CString s;
  // Kind 8 is labelled with its uplift capacity F2; the other kinds show F1.
  if (kind == 8)
    s.Format(L"%s,%d,%.0f(抗拔)", PileTypeName(kind).GetString(), GetTotalLength(), F2);
  else
    s.Format(L"%s,%d,%.0f", PileTypeName(kind).GetString(), GetTotalLength(), F1);
  return s;
}

void V_ClsData_Def_Pile::GetPropertyRows(PropertyRows& rows) const {
  rows.clear();
  rows.emplace_back(CString(L"桩类型"), PileTypeName(kind));
  auto real = [](double v) {
    CString s;
    s.Format(L"%.0f", v);
    return s;
  };
  switch (kind) {
    case 8:
      rows.emplace_back(CString(L"抗拔承载力(kN)"), real(F2));
      rows.emplace_back(CString(L"预拉力标准值(kN)"), real(F0));
      rows.emplace_back(CString(L"直径(mm)"), Num(B));
      break;
    case 1:
      rows.emplace_back(CString(L"桩边长(mm)"), Num(B));
      break;
    case 5:
    case 6:
      rows.emplace_back(CString(L"直径(mm)"), Num(B));
      // topd is the wall thickness here, the centre distance for kind 7 and the head diameter for
      // kind 4.
      rows.emplace_back(CString(L"壁厚(mm)"), Num(topd));
      break;
    case 7:
      rows.emplace_back(CString(L"右圆半径(mm)"), Num(B));
      rows.emplace_back(CString(L"左圆半径(mm)"), Num(H));
      rows.emplace_back(CString(L"圆心距(mm)"), Num(topd));
      break;
    default:
      rows.emplace_back(CString(L"直径(mm)"), Num(B));
      if (kind == 4) {
        rows.emplace_back(CString(L"扩大头直径"), Num(topd));
        rows.emplace_back(CString(L"扩大头上段长"), Num(toph_u));
        rows.emplace_back(CString(L"扩大头中段长"), Num(toph_m));
        rows.emplace_back(CString(L"扩大头下段长"), Num(toph_b));
      }
      break;
  }
}

// Copies lID along with the values; idUp is not copied, so the target keeps its own.
void V_ClsData_Def_Pile::CopyValues(const V_ClsData_Def_Pile& o) {
  lID = o.lID;
  B = o.B;
  H = o.H;
  F0 = o.F0;
  F1 = o.F1;
  F2 = o.F2;
  kind = o.kind;
  topd = o.topd;
  w = o.w;
  r2 = o.r2;
  toph_u = o.toph_u;
  toph_m = o.toph_m;
  toph_b = o.toph_b;
  nExtra = o.nExtra;
  weight = o.weight;
}

int V_ClsData_Def_Pile::GetTotalLength() const {
  if (kind == 7) {
    // For kind 7, B 400 and H 350 give 750; with H 0 and topd 500 the result is 900, and with both
    // 0 it is B alone.
    if (H > 0) return B + H;
    if (topd > 0) return B + topd;
  }
  return B;
}

double V_ClsData_Def_Pile::GetSectionArea() const {
  const double b = B / 1000.0, h = H / 1000.0, t = topd / 1000.0;
  switch (std::abs(kind)) {
    case 1:
      return b * b;
    case 5:
    case 6:
      // Outer disc less the hollow: B 500 and topd 100 give radii 0.25 and 0.15 m, so π × (0.0625
      // − 0.0225), about 0.126 m².
      return std::numbers::pi * (b / 2) * (b / 2) - std::numbers::pi * (b / 2 - t) * (b / 2 - t);
    case 7:
      // Two half discs of radii B and H, centres topd apart, and the trapezoid between them.
      return std::numbers::pi * b * b / 2 + std::numbers::pi * h * h / 2 + (b + h) * t;
    default:
      return std::numbers::pi * (b / 2) * (b / 2);
  }
}

double GetPileUnitWeight(int kind) { return kind == 6 || kind == 8 ? 78.0 : 25.0; }

void NoteDefaultPileWeight(int count) {
  CString line;
  // Both texts take the count first and the weight second, so a changed wording must keep that
  // order. The weight comes from a fresh definition and so follows the member's default.
  line.Format(QGetLanguageCode() == 1 ? L"%d pile definition(s) (DEF_PILE) hold no unit weight: each takes the default, %g kN/m3."
                                      : L"%d个桩定义（DEF_PILE）没有桩身重度，各取默认值%g kN/m3。",
              count, V_ClsData_Def_Pile().weight);
  CommandFunc::RefPrint(line);
}
