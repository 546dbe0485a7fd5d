// Plan drawing of pile caps: outline with its extended data, number and the pile-reaction labels.
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <numbers>
#include <vector>

#include "common/ComFunc.h"
#include "common/CommonGeom.h"
#include "drawing/CZiziRedave.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxLayer.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "io/CCalPara.h"
#include "members/dais/CDais.h"
#include "model/PolygonKernel.h"
#include "shell/CBasePrinter.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

namespace {

// Draws one pile cap into a plan: its outline, its number and, depending on the printer's draw
// kind, either reinforcement labels or pile reaction labels. Draw is the entry point and passes
// the same drawer to each step. The reinforcement methods pick the section set by the model's code
// type and share one label routine, which takes areas or ratios. Text and outlines land on
// whichever layer was made current last, so each step selects its layer before it adds anything.
// Results that fail their check go to a separate red layer.
struct LayerStyle {
  const wchar_t* name;
  huxColor color;
  int weight;
};

const LayerStyle kCapLayer{L"承台", huxColor(205, 137, 66), 35};
const LayerStyle kCapLabelLayer{L"承台标注", huxColor(205, 137, 66), 18};
const LayerStyle kResultLayer{L"计算结果1", huxColor(255, 255, 255), 18};
const LayerStyle kFailLayer{L"不符合要求的计算结果", huxColor(255, 0, 0), 18};
const LayerStyle kCapTopLabelLayer{L"承台顶筋标注", huxColor(205, 137, 66), 18};

// The layer by name, made with its look when the drawing lacks it.
void UseLayer(const LayerStyle& style) {
  std::uint64_t id = 0;
  // A nonzero return means the name was not found. A layer already in the drawing keeps its own
  // colour and line weight; the style applies only to a new one.
  if (GraphicFunc::GetLayerIDByName(style.name, &id) != 0) {
    huxLayer layer;
    layer.SetName(style.name);
    layer.SetColor(style.color);
    layer.SetLineWeight(style.weight);
    GraphicFunc::SetLayer(layer, 1, &id);
  }
  GraphicFunc::SetCurrentLayer(id);
}

// Largest vertical capacity over the definitions of the cap's piles, -1 without piles.
double CapRa(const CDais& d) {
  // The -1 also survives when piles exist but none has a definition, so callers can test for a
  // negative value.
  double ra = -1.0;
  for (INT_PTR i = 0; i < d.m_aPile.GetSize(); ++i) {
    const CPile* p = g_pCurModel->m_aPile.GetAt(d.m_aPile[i]);
    if (p != nullptr && p->m_nDef >= 0) ra = std::max(ra, p->GetDefPtr()->F1);
  }
  return ra;
}

// The number is turned into text first, so the pattern needs exactly one %ls and no numeric field.
// For example, 1234.567 with 1 decimal and "Nk,max=%ls" gives "Nk,max=1234.6".
void Format(wchar_t* out, size_t n, const wchar_t* pattern, double value, int decimals) {
  wchar_t number[64];
  std::swprintf(number, 64, L"%.*f", decimals, value);
  std::swprintf(out, n, pattern, number);
}

// A number of a reinforcement label with the drawer's decimals and rounding addend of kind k (0 main
// bars, 1 secondary bars, 2 ratios).
CString DaisSteelNumber(const CZiziRedave& d, double value, int k) {
  const int digits[3] = {d.mainBarDigits, d.stirrupDigits, d.ratioDigits};
  CString format, out;
  ComFunc::GetFormatBuf(format, digits[k]);
  // The addend shifts the value before it is rounded to the printed digits: with no decimals and
  // an addend of 0.4, 12.2 becomes 12.6 and prints as 13.
  out.Format(format.GetString(), value + d.roundOffset[k]);
  return out;
}

CString DaisSteelText(const wchar_t* pattern, const CString& a) {
  CString out;
  out.Format(pattern, a.GetString());
  return out;
}

void DaisSteelSingle(const CZiziRedave& d, const CString& text, const gePoint2d& p, int align, double angle) {
  GraphicFunc::AddText(text.GetString(), p.x, p.y, nullptr, align, d.m_nTextStyle, 0.7 * d.textSize, angle);
}

void DaisSteelMulti(const CZiziRedave& d, const CString& text, const gePoint2d& p, int align, double angle) {
  huxMText t;
  t.SetTextString(text.GetString());
  t.SetAlignMode(align);
  t.SetTextStyle(d.m_nTextStyle);
  t.SetPosition(p.x, p.y);
  t.SetHeight(0.7 * d.textSize);
  t.SetRotation(angle);
  t.SetWidthFactor(0.7);
  GraphicFunc::AddMText(t, nullptr);
}

// Reinforcement labels of a cap from its edition's section set: areas (per metre, ×0.01) or ratios (%).
void DaisDrawSteel(const CDais& cap, const CDaisSectBase* set, CZiziRedave& d, bool areas) {
  if (set == nullptr || d.printer->nModel == 1) return;
  // An area of 1539 becomes 15.39, and a ratio of 0.0025 becomes 0.25 percent. The unscaled ux,
  // uy, uxt and uyt are kept because the sentinel tests below work on them.
  const double scale = areas ? 0.01 : 100.0;
  const double ux = areas ? set->GetAsx() : set->GetRsx(), uy = areas ? set->GetAsy() : set->GetRsy();
  const double uxt = areas ? set->GetAsx_top() : set->GetRsx_top(), uyt = areas ? set->GetAsy_top() : set->GetRsy_top();
  const double X = ux * scale, Y = uy * scale, XT = uxt * scale, YT = uyt * scale;
  // Ratios use the digits and addend of kind 2 for main and secondary bars alike.
  const int mainKind = areas ? 0 : 2, secondKind = areas ? 1 : 2;
  // An over-reinforced cap sends top and bottom labels alike to the failure layer.
  const bool fail = cap.IsOverReinforced() != 0;
  const LayerStyle& lb = fail ? kFailLayer : kCapLabelLayer;
  const LayerStyle& lt = fail ? kFailLayer : kCapTopLabelLayer;
  UseLayer(lb);
  double phi = cap.m_dAng;
  AngleTo14(phi);
  const gePoint2d& c = cap.m_pt;
  const int t = cap.m_nCalcuType;
  if (t == 3 || t == 4) {
    // For types 3 and 4 the labels follow the line through the first two piles, not the cap's
    // angle. Piles at (0,0) and (1000,1000) give pi/4 before AngleTo14. With fewer than two piles,
    // or a missing one, psi starts from 0.
    double psi = 0.0;
    if (cap.m_aPile.GetSize() >= 2) {
      const CPile* a = g_pCurModel->m_aPile.GetAt(cap.m_aPile[0]);
      const CPile* b = g_pCurModel->m_aPile.GetAt(cap.m_aPile[1]);
      if (a != nullptr && b != nullptr) psi = std::atan2(b->m_pt.y - a->m_pt.y, b->m_pt.x - a->m_pt.x);
    }
    AngleTo14(psi);
    // This message replaces all the figures, hence the return.
    if (set->GetVBigThanVmax_TwoPile() != 0) {
      UseLayer(kFailLayer);
      DaisSteelSingle(d, L"截面高度不足（V>Vmax）", c, 49, psi);
      return;
    }
    // A negative top value marks the form with bottom bars and stirrups, where Y is the stirrup
    // figure. Otherwise Y holds the vertical and XT the horizontal distributed bars, so the "top"
    // getter does not mean top steel here.
    if (uxt < 0) {
      DaisSteelSingle(d, DaisSteelText(L"%s(底)", DaisSteelNumber(d, X, mainKind)), c, 49, psi);
      // The limit is tested on the unscaled value; beyond it a fixed 99999 is printed instead of
      // the scaled number.
      const CString y = std::fabs(uy) > 99998 ? CString(L"99999") : DaisSteelNumber(d, Y, secondKind);
      DaisSteelSingle(d, DaisSteelText(L"%s(箍)", y), c, 17, psi);
      return;
    }
    // The \P sequences are paragraph breaks of multiline text, which is why this label cannot go
    // through DaisSteelSingle.
    DaisSteelMulti(d,
                   DaisSteelText(L"%s(底)", DaisSteelNumber(d, X, mainKind)) + L"\\P" +
                       DaisSteelText(L"%s(竖向分布)", DaisSteelNumber(d, Y, secondKind)) + L"\\P" +
                       DaisSteelText(L"%s(水平分布)", DaisSteelNumber(d, XT, secondKind)),
                   c, 33, psi);
    return;
  }
  if (t >= 7 && t <= 9) {
    CString text;
    // The second figure is the total over the width bx: 15 per metre at bx = 1200 gives 18. It is
    // computed from the unrounded X, so it can differ slightly from the printed figure times the
    // width.
    if (areas)
      text.Format(L"%s(三)(共:%s)", DaisSteelNumber(d, X, mainKind).GetString(),
                  DaisSteelNumber(d, X * set->bx / 1000.0, mainKind).GetString());
    else
      text = DaisSteelText(L"%s(三)", DaisSteelNumber(d, X, mainKind));
    DaisSteelSingle(d, text, c, 49, phi);
    return;
  }
  if (t >= 10 && t <= 12) {
    DaisSteelSingle(d, DaisSteelText(L"%s(腰)", DaisSteelNumber(d, X, mainKind)), c, 17, phi);
    DaisSteelSingle(d, DaisSteelText(L"%s(底)", DaisSteelNumber(d, Y, mainKind)), c, 49, phi);
    return;
  }
  if (t == 1 || t == 13 || t == 16 || t == 19) {
    DaisSteelSingle(d, DaisSteelNumber(d, X, mainKind), c, 48, phi);
    DaisSteelSingle(d, DaisSteelNumber(d, Y, mainKind), c, 16, phi + std::numbers::pi / 2);
    return;
  }
  // Top label and, one line below it, the bottom label of each bar direction.
  const auto pair = [&](double angle, double top, double bottom, const wchar_t* topTag, const wchar_t* bottomTag) {
    gePoint2d p = c;
    // A pair turned by more than 0.01 rad is moved by 1.4 textSize, which is two text heights,
    // along its local second axis. Pairs at smaller or negative angles stay at the cap point.
    if (angle > 0.01) OffsetPointInLocalAxes(c, 0.0, 1.4 * d.textSize, angle, p);
    UseLayer(lt);
    DaisSteelMulti(d, DaisSteelNumber(d, top, mainKind) + topTag, p, 48, angle);
    UseLayer(lb);
    // Top and bottom are separate texts because they may sit on different layers. Both share the
    // same point and alignment, and the leading \P is what pushes the bottom label down a line.
    DaisSteelMulti(d, CString(L"\\P") + DaisSteelNumber(d, bottom, mainKind) + bottomTag, p, 48, angle);
  };
  pair(phi, XT, X, L"(X顶)", L"(X底)");
  double phi2 = phi + std::numbers::pi / 2;
  AngleTo14(phi2);
  pair(phi2, YT, Y, L"(Y顶)", L"(Y底)");
}

}  // namespace

// Code type 2 takes the US set, 1 the EU set, and any other value m_pSect. A null set draws
// nothing.
void CDais::DrawAs(CZiziRedave* drawer) const {
  if (drawer == nullptr || g_pCurModel == nullptr) return;
  if (g_pCurModel->m_nCodeType == 2) return DrawAs_US(drawer);
  if (g_pCurModel->m_nCodeType == 1) return DrawAs_EU(drawer);
  DaisDrawSteel(*this, m_pSect, *drawer, true);
}
// Does not test g_pCurModel itself, although the label routine reads it for cap types 3 and 4; a
// direct caller must have a current model.
void CDais::DrawAs_US(CZiziRedave* drawer) const {
  if (drawer != nullptr) DaisDrawSteel(*this, m_pSectUS, *drawer, true);
}
void CDais::DrawAs_EU(CZiziRedave* drawer) const {
  if (drawer != nullptr) DaisDrawSteel(*this, m_pSectEU, *drawer, true);
}
// Same choice of set as DrawAs, but with ratios in percent instead of areas.
void CDais::DrawRs(CZiziRedave* drawer) const {
  if (drawer == nullptr || g_pCurModel == nullptr) return;
  if (g_pCurModel->m_nCodeType == 2) return DrawRs_US(drawer);
  if (g_pCurModel->m_nCodeType == 1) return DrawRs_EU(drawer);
  DaisDrawSteel(*this, m_pSect, *drawer, false);
}
void CDais::DrawRs_US(CZiziRedave* drawer) const {
  if (drawer != nullptr) DaisDrawSteel(*this, m_pSectUS, *drawer, false);
}
void CDais::DrawRs_EU(CZiziRedave* drawer) const {
  if (drawer != nullptr) DaisDrawSteel(*this, m_pSectEU, *drawer, false);
}

void CDais::DrawDais(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  UseLayer(kCapLayer);
  std::uint64_t id = 0;
  int rc = 0;
  // Only a definition with ns equal to 0 is drawn as a circle, with m_dD as diameter. A cap
  // without a definition falls through to its polygon.
  if (m_pDef != nullptr && m_pDef->ns == 0) {
    rc = GraphicFunc::AddCircle2d(m_pt.x, m_pt.y, m_pDef->m_dD / 2, &id);
  } else {
    std::vector<double> xs, ys;
    for (int i = 0; i < m_poly.NumVerts(); ++i) {
      xs.push_back(m_poly[i].x);
      ys.push_back(m_poly[i].y);
    }
    if (xs.size() < 3) return;
    rc = GraphicFunc::AddPolyCurve2d(static_cast<int>(xs.size()), xs.data(), ys.data(), &id, 1);
  }
  // Without a created entity, id names nothing to attach data to.
  if (rc != 0) return;
  huxXDataArray data;
  // The stored index is zero-based while DrawID prints it plus one: index 4 is stored as 4 and
  // labelled CT-5.
  data.Add(huxXData(m_nIndex, huxXData::kInt));
  GraphicFunc::SetXDatasetAt(id, L"qz_Dais", data);
}

void CDais::DrawID(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  UseLayer(kCapLabelLayer);
  double angle = m_dAng;
  AngleTo14(angle);
  wchar_t text[32];
  std::swprintf(text, 32, L"CT-%d", m_nIndex + 1);
  GraphicFunc::AddText(text, m_pt.x, m_pt.y, nullptr, 49, drawer->m_nTextStyle, 0.7 * drawer->textSize, angle);
}

void CDais::DrawPileCapV(CZiziRedave* drawer) const {
  if (drawer == nullptr || g_pCurModel == nullptr) return;
  const double ra = CapRa(*this);
  const CArray<int, int>& list = g_CombKindLists.StandNonSeismicCombs;
  // Average and maximum are tracked separately, so they may come from different combinations. The
  // very low seeds let even negative reactions win, and the strict comparison keeps the first
  // combination on a tie.
  double avg = -1e300, mx = -1e300;
  int cAvg = -1, cMax = -1;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    const CDaisResult* r = GetCombResult(list[i]);
    if (r == nullptr) continue;
    if (r->Navg > avg) {
      avg = r->Navg;
      cAvg = list[i];
    }
    if (r->Nmax > mx) {
      mx = r->Nmax;
      cMax = list[i];
    }
  }
  if (cAvg < 0 || cMax < 0 || ra < 0) return;
  // The factor scales the reactions, not the capacity, so the printed values include it. With 1.1,
  // an average of 1000 is checked and shown as 1100.
  const double g0 = g_pCurModel->m_pCalPara != nullptr ? g_pCurModel->m_pCalPara->Safety : 1.0;
  if (std::fabs(g0 - 1) > 1e-6) {
    avg *= g0;
    mx *= g0;
  }
  // Both conditions must hold: with Ra = 1000, an average of 950 passes, but a maximum of 1250
  // exceeds 1200 and puts the whole label on the failure layer.
  UseLayer(avg <= ra && mx <= 1.2 * ra ? kResultLayer : kFailLayer);
  const int n = drawer->nDecimals;
  wchar_t a[96], b[96], c[96], all[320];
  Format(a, 96, L"Nk,avg=%ls", avg, n);
  Format(b, 96, L"Nk,max=%ls", mx, n);
  Format(c, 96, L"[Ra=%ls]", ra, n);
  std::swprintf(all, 320, L"%ls(%d)\\P%ls(%d)\\P%ls", a, cAvg + 1, b, cMax + 1, c);
  const geRect2d box = m_poly.RectBound();
  huxMText text;
  text.SetTextString(all);
  text.SetAlignMode(48);
  text.SetTextStyle(drawer->m_nTextStyle);
  text.SetPosition((box.left + box.right) / 2, box.top - 0.5 * drawer->textSize);
  text.SetHeight(0.5 * drawer->textSize);
  text.SetRotation(0.0);
  text.SetWidthFactor(0.7);
  GraphicFunc::AddMText(text, nullptr);
}

// Unlike DrawPileCapV, looks for the combination with the smallest capacity to reaction ratio,
// using Nmax only.
void CDais::DrawPileCapVByRatio(CZiziRedave* drawer) const {
  if (drawer == nullptr || g_pCurModel == nullptr) return;
  const double ra = CapRa(*this);
  const double xi = g_pCurModel->m_pCalPara != nullptr ? g_pCurModel->m_pCalPara->UsSoilCapModify : 1.0;
  const CArray<int, int>& list = g_CombKindLists.StandNonSeismicCombs;
  double best = 0, bestN = 0;
  int comb = -1;
  bool single = false;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    const CDaisResult* r = GetCombResult(list[i]);
    if (r == nullptr) continue;
    const CLoadComb* c = g_pCurModel->m_aLoadComb.GetAt(list[i]);
    // Zero, tiny or negative reactions take the cap of 50, which avoids dividing by zero and keeps
    // such combinations from governing over loaded ones.
    double ratio = r->Nmax <= 1e-6 ? 50.0 : std::min(50.0, ra / r->Nmax);
    const bool lateral = c != nullptr && c->IsSingleLateral() != 0;
    // Combinations with a single lateral load get their capacity scaled by xi. With Ra = 1000,
    // Nmax = 1200 and xi = 1.25, the ratio rises from 0.833 to about 1.04.
    if (lateral) ratio = std::min(50.0, ratio * xi);
    if (comb < 0 || ratio < best) {
      best = ratio;
      bestN = r->Nmax;
      comb = list[i];
      // Remembered with the governing combination so the label shows the capacity its ratio was
      // based on, with or without xi.
      single = lateral;
    }
  }
  if (comb < 0) return;
  UseLayer(best < 1 ? kFailLayer : kResultLayer);
  const int n = drawer->nDecimals;
  wchar_t a[96], c[96], all[256];
  // A negative governing reaction is printed as 0.
  Format(a, 96, L"Nk,max=%ls", bestN > 0 ? bestN : 0.0, n);
  Format(c, 96, single ? L"[ξa*Ra=%ls]" : L"[Ra=%ls]", single ? xi * ra : ra, n);
  std::swprintf(all, 256, L"%ls(%d)\\P%ls", a, comb + 1, c);
  const geRect2d box = m_poly.RectBound();
  huxMText text;
  text.SetTextString(all);
  text.SetAlignMode(48);
  text.SetTextStyle(drawer->m_nTextStyle);
  text.SetPosition((box.left + box.right) / 2, box.top - 0.5 * drawer->textSize);
  text.SetHeight(0.5 * drawer->textSize);
  text.SetWidthFactor(0.7);
  GraphicFunc::AddMText(text, nullptr);
}

void CDais::Draw(CZiziRedave* drawer) const {
  if (drawer == nullptr || g_pCurModel == nullptr) return;
  DrawDais(drawer);
  DrawID(drawer);
  if (drawer->printer->nDrawKind == 802) DrawAs(drawer);
  if (drawer->printer->nDrawKind == 803) DrawRs(drawer);
  if (drawer->printer->nDrawKind == 307) {
    // Code type 0 is checked on average and maximum reactions; the other types use the ratio form.
    if (g_pCurModel->m_nCodeType == 0)
      DrawPileCapV(drawer);
    else
      DrawPileCapVByRatio(drawer);
  }
}
