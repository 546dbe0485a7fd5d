// Piles on the result drawing: outline, number, label block, stiffness texts, reactions and the
// capacity checks of the draw kind.
#include <algorithm>
#include <cmath>
#include <vector>

#include "classlib/CException.h"
#include "drawing/CZiziRedave.h"
#include "drawing/ViewText.h"
#include "drawing/FootingViewText.h"
#include "drawing/LocalCoordSystem.h"
#include "fea/CFsbModel.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxXData.h"
#include "members/dais/CDais.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CurCalPara.h"
#include "model/DrawLayers.h"

namespace {

// Draws one pile and the texts that the draw kind asks for. Draw filters the pile by the printer's
// switches, adds outline and number, then branches on the kind into labels, stiffnesses,
// reactions, settlements or capacity checks. The checks take the governing reaction over a list of
// combinations, print it with its one-based combination number above the capacity in brackets, and
// choose the value or failure layer by the comparison. Combination results are made on the pile
// for the moment of reading and deleted again, so drawing leaves none of them behind.
constexpr int kPileAxesBit = 8;

// An id of 0 means that no entity was made, so there is nothing to attach the pile index to.
void TagPileEntity(std::uint64_t id, const wchar_t* key, int n) {
  if (id == 0) return;
  huxXDataArray xd;
  xd.Add(huxXData(n, huxXData::kInt));
  GraphicFunc::SetXDatasetAt(id, key, xd);
}

const wchar_t* PileTag(const CPile& p) { return p.IsFsb() ? L"qz_FsbPile" : L"qz_Pile"; }

// Force value with the drawer's decimals and display offset.
CString PileFmt(const CZiziRedave& d, double v) { return footview::FormatValue(d, footview::kOtherValue, v); }

// The format must hold exactly one floating-point conversion such as %.0f, because v is passed on
// as a double.
CString PileInt(const wchar_t* format, double v) {
  CString s;
  s.Format(format, v);
  return s;
}

// A quarter of B to the right and below the centre: B = 400 gives an offset of (100, -100), which
// leaves the centre free for the number.
gePoint2d PileCorner(const CPile& p, double B) { return gePoint2d(p.m_pt.x + B / 4, p.m_pt.y - B / 4); }

std::vector<int> PileListOf(const CArray<int, int>& l) {
  std::vector<int> v;
  for (INT_PTR i = 0; i < l.GetSize(); ++i) v.push_back(l[i]);
  return v;
}

const CLoadComb* PileComb(const RunContext* run, int c) {
  if (run == nullptr || c < 0 || c >= run->model.m_aLoadComb.GetSize()) return nullptr;
  return run->model.m_aLoadComb[c];
}

// Vertical reaction of one combination, its result made and deleted here.
double PileCombN(const RunContext& run, CPile& p, int c) {
  // Making, reading and deleting belong together in this order: the value is copied out before the
  // result goes away, and a missing result counts as 0. Loops over many combinations therefore
  // hold one result at a time.
  p.MakeCombResult(run.model, run.fsb, c);
  const CPileResult* r = p.GetResult(run.model, c, kResultComb);
  const double n = r != nullptr ? r->dValue[0] : 0.0;
  p.DeleteCombResult(c);
  return n;
}

// Multi-line check text "value(comb)\P[limit]" at the corner point on the value or failure layer.
void PileCheckText(const CZiziRedave& d, const CPile& p, double B, const CString& text, bool fail) {
  footview::UseValueLayer(d, fail);
  footview::AddFootMText(d, text, PileCorner(p, B), 48, d.textSize / 2, 0.0);
}

CString ValueComb(const CString& value, int comb) {
  CString s;
  s.Format(L"%s(%d)", value.GetString(), comb + 1);
  return s;
}

}  // namespace

void CPile::SetDrawLayer(CZiziRedave* drawer) const {
  const CBaseLayer& l = *drawer->layer;
  // The cap decides before the definition is looked at, so an anchor rod under a cap goes to the
  // cap pile layer. A pile without a definition falls through to the last layer.
  if (m_nDais >= 0) {
    UseResultLayer(l.capPileLayer, L"承台桩");
    return;
  }
  const CPileDef* def = GetDefPtr(drawer->run->model);
  if (def != nullptr && def->IsAnchorRod())
    UseResultLayer(l.anchorLayer, L"锚杆");
  else
    UseResultLayer(l.otherPileLayer, L"非承台桩");
}

void CPile::DrawOutline(CZiziRedave* drawer) const {
  const CPileDef* def = GetDefPtr(drawer->run->model);
  // The outline is drawn before Draw insists on a definition, so a missing definition or a size of
  // 0 falls back to 400 here.
  const double B = def != nullptr && def->B > 0 ? def->B : 400.0;
  SetDrawLayer(drawer);
  std::uint64_t id = 0;
  // Fewer than three vertices enclose no area, so such a pile is drawn as a circle of diameter B
  // even when it isn't round.
  if (IsRound(drawer->run->model) || m_poly.GetCount() < 3) {
    GraphicFunc::AddCircle2d(m_pt.x, m_pt.y, B / 2, &id);
  } else {
    const int n = m_poly.GetCount();
    std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) x[static_cast<size_t>(i)] = m_poly[i].x, y[static_cast<size_t>(i)] = m_poly[i].y;
    GraphicFunc::AddPolyCurve2d(n, x.data(), y.data(), &id, 1);
  }
  TagPileEntity(id, PileTag(*this), m_nIndex);
  if (drawer->ShowsLocalSystem(kPileAxesBit))
    DrawLocalCoordSystem(drawer, m_pt, geVector2d(std::cos(m_dAngle), std::sin(m_dAngle)),
                         geVector2d(-std::sin(m_dAngle), std::cos(m_dAngle)), 200.0);
}

void CPile::DrawNumber(CZiziRedave* drawer) const {
  const CPileDef* def = GetDefPtr(drawer->run->model);
  const double B = def != nullptr && def->B > 0 ? def->B : 400.0;
  SetDrawLayer(drawer);
  CString s;
  s.Format(L"%d", m_nIndex + 1);
  TagPileEntity(footview::AddFootText(*drawer, s, m_pt, 33, 0.4 * B, 0.0), PileTag(*this), m_nIndex);
}

void CPile::Draw(CZiziRedave* drawer) const {
  if (drawer == nullptr || drawer->run == nullptr) return;
  const CBasePrinter& s = *drawer->printer;
  const bool underCap = m_nDais >= 0;
  if ((underCap ? s.bDaisPile : s.bRaftPile) == 0) return;
  const CDais* cap = nullptr;
  if (underCap && !IsFsb()) {
    // A cap index past the array stops the drawing with an exception instead of reading beyond it.
    // Piles for which IsFsb holds skip the lookup and keep a null cap, so the tests below treat
    // them like piles without a cap.
    if (m_nDais >= drawer->run->model.m_aDais.GetSize()) AfxThrowInvalidArgException();
    cap = drawer->run->model.m_aDais[m_nDais];
  }
  const bool capFea = cap != nullptr && cap->m_bFea != 0;
  // The two filters complement each other. Filter 1 keeps piles without m_bFea and those whose cap
  // has none; filter 2 keeps piles with m_bFea that have no cap or a cap with it too. A flagged
  // pile on an unflagged cap thus shows under 1 and not under 2.
  if (s.nDaisFilter == 1 && m_bFea != 0 && !(cap != nullptr && !capFea)) return;
  if (s.nDaisFilter == 2 && !(m_bFea != 0 && (cap == nullptr || capFea))) return;
  DrawOutline(drawer);
  if (s.bPileNum != 0) DrawNumber(drawer);
  const CPileDef* def = GetDefPtr(drawer->run->model);
  // From here on the definition is used without further tests, whatever the draw kind, so a pile
  // lacking one throws after its outline and number are drawn.
  if (def == nullptr) AfxThrowInvalidArgException();
  const CZiziRedave& d = *drawer;
  // Combination results are stored on the pile while they are read, which needs a non-const object
  // although Draw is const.
  CPile& self = const_cast<CPile&>(*this);
  const double B = def->B, h = d.textSize;
  const int kind = s.nDrawKind;
  const bool fsbKind = kind == 918 || kind == 919 || kind == 920;
  if (fsbKind && !IsFsb()) return;
  switch (kind) {
    case 101: {
      const int bits = s.nPileLabels;
      CString text, line;
      // Appends a line only when its bit is set in nPileLabels. Each line brings its own leading
      // break, so the lines can be combined freely; with bits 0x2 and 0x10 the block holds the
      // number and the length. No matching bit leaves the text empty and nothing is drawn.
      auto add = [&](int bit, const CString& l) {
        if ((bits & bit) != 0) text += L"\\P" + l;
      };
      line.Format(L"ZH-%d", m_nIndex + 1);
      add(0x2, line);
      def->GetZuofa(line);
      add(0x4, line);
      if (def->means == 1)
        line.Format(L"方桩，桩边长%dmm", def->B);
      else
        line.Format(L"圆桩，桩径%dmm", def->B);
      add(0x8, line);
      line.Format(L"桩长%.1fm", m_dLength);
      add(0x10, line);
      line.Format(L"桩顶%.3fm，桩底%.3fm", m_dTopZ, m_dTopZ - m_dLength);
      add(0x20, line);
      add(0x40, PileInt(L"竖向承载力%.0fkN", def->F1));
      add(0x80, PileInt(L"水平承载力%.0fkN", def->F0));
      add(0x100, PileInt(L"抗拔承载力%.0fkN", def->F2));
      add(0x200, PileInt(L"抗压刚度%.0fkN/m", GetKnC(drawer->run->model)));
      add(0x400, PileInt(L"抗拔刚度%.0fkN/m", GetKnT(drawer->run->model)));
      add(0x800, PileInt(L"抗弯刚度%.0fkN/m", GetKm(drawer->run->model)));
      if (text.IsEmpty()) return;
      UseResultLayer(d.layer->result2Layer, L"计算结果2");
      footview::AddFootMText(d, text, m_pt, 48, h / 2, 0.0);
      return;
    }
    case 105:
    case 109: {
      SetDrawLayer(drawer);
      gePoint2d p = PileCorner(*this, B);
      auto line = [&](const CString& t, const wchar_t* key) {
        TagPileEntity(footview::AddFootText(d, t, p, 48, h / 2, 0.0), key, m_nIndex);
        p.y -= 1.2 * h / 2;
      };
      if (kind == 105) {
        line(PileInt(ViewText(L"%.0f(压)"), GetKnC(drawer->run->model)), L"qz_PileKnC");
        line(PileInt(ViewText(L"%.0f(拉)"), GetKnT(drawer->run->model)), L"qz_PileKnT");
        line(PileInt(ViewText(L"%.0f(弯)"), GetKm(drawer->run->model)), L"qz_PileKm");
      } else {
        line(PileInt(ViewText(L"%.0f(压)"), m_dCurK), L"qz_PileKnC");
        line(PileInt(L"%.0f", GetKm(drawer->run->model)), L"qz_PileKm");
      }
      return;
    }
    case 302:
    case 303:
    case 918: {
      // Kind 0 reads the result of a load case, kind 1 that of a combination, which has to be made
      // first and deleted afterwards. Without a result the three values stay 0 and are still
      // printed.
      if (d.nCurResult < 0 || (d.nCurResultKind != 0 && d.nCurResultKind != 1)) return;
      double v[3] = {0, 0, 0};
      if (d.nCurResultKind == 1) {
        self.MakeCombResult(drawer->run->model, drawer->run->fsb, d.nCurResult);
        if (const CPileResult* r = GetResult(drawer->run->model, d.nCurResult, kResultComb))
          for (int k = 0; k < 3; ++k) v[k] = r->dValue[k];
        self.DeleteCombResult(d.nCurResult);
      } else if (const CPileResult* r = GetResult(drawer->run->model, d.nCurResult, kResultCase)) {
        for (int k = 0; k < 3; ++k) v[k] = r->dValue[k];
      }
      if (kind == 303) {
        UseResultLayer(d.layer->resultLayer, L"计算结果1");
        footview::AddFootMText(d, PileFmt(d, v[1]) + L"\\P" + PileFmt(d, v[2]), PileCorner(*this, B), 48, h / 2, 0.0);
        return;
      }
      const double own = v[0];
      double N = own;
      // Stage reactions are added only for a single load case under kind 302, and only when the
      // pile holds stage results. With own = 200 and extra = 50 the text shows 250, or 50 when
      // bExtraValuesAlone is set.
      if (kind == 302 && d.nCurResultKind == 0 && (m_aHjdResult.GetSize() > 0 || m_aFsbResult.GetSize() > 0)) {
        double extra = 0.0;
        GetStageCaseReaction(d.GetLoadCaseKind(d.run->model), extra, d.bExtraCaseValues);
        N = d.bExtraValuesAlone != 0 ? extra : N + extra;
      }
      UseResultLayer(d.layer->resultLayer, L"计算结果1");
      // The colour follows the pile's own reaction and not the printed sum: own = 0.3 with extra =
      // 100 prints 100.3 in the low colour.
      const huxColor* low = own < 0.5 ? &huxColor::ColorCFG[12] : nullptr;
      footview::AddFootText(d, PileFmt(d, N), kind == 918 ? PileCorner(*this, B) : m_pt, 48, h / 2, 0.0, low);
      return;
    }
    case 307: {
      const std::vector<int> list = PileListOf(drawer->run->combs.StandNonSeismicCombs);
      if (list.empty()) return;
      const CCalPara& para = drawer->run->para;
      const double k = para.dPileImportant;
      const bool scaled = std::fabs(k - 1) > 1e-6;
      CString text;
      bool fail = false;
      // JGJ 94-2008 5.2.1 under every edition.
      if (para.IsPileCompareToRa() != 0) {
        // Standard combinations without wind and earthquake (Nk <= Ra), with wind (Nk <= 1.2 Ra).
        std::vector<int> calm, windy;
        for (int c = 0; c < drawer->run->model.m_aLoadComb.GetSize(); ++c) {
          const CLoadComb* lc = drawer->run->model.m_aLoadComb[c];
          if (lc == nullptr || lc->nType != 2 || lc->IsHasQuake() != 0) continue;
          (lc->IsHasWind() != 0 ? windy : calm).push_back(c);
        }
        // Finds the largest compression of a group, with tension counted as 0. The tolerance lets
        // a later combination win a tie, and comb stays -1 only for an empty group.
        auto largest = [&](const std::vector<int>& g, double& N, int& comb) {
          N = 0.0, comb = -1;
          for (int c : g) {
            const double n = std::max(PileCombN(*drawer->run, self, c), 0.0);
            if (comb < 0 || n > N - 1e-6) N = n, comb = c;
          }
        };
        double ratio = 50.0, shownN = 0.0;
        int comb = -1;
        double N1 = 0, N2 = 0;
        int c1 = -1, c2 = -1;
        largest(calm, N1, c1);
        // The smaller ratio of capacity to force governs, not the larger force. With F1 = 1000 and
        // k = 1, a calm force of 800 gives 1.25 and a windy one of 1000 gives 1.2, so the windy
        // combination is shown and passes. A force near 0 gets the ratio 50, which avoids the
        // division.
        const double r1 = N1 <= 1e-6 ? 50.0 : def->F1 / (k * N1);
        if (c1 >= 0 && r1 < 50.000001) ratio = r1, shownN = N1, comb = c1;
        largest(windy, N2, c2);
        const double r2 = N2 <= 1e-6 ? 50.0 : 1.2 * def->F1 / (k * N2);
        if (c2 >= 0 && r2 <= ratio + 1e-6) ratio = r2, shownN = N2, comb = c2;
        if (comb < 0) return;
        fail = ratio < 1;
        // The bracket shows the plain F1 even when a windy combination governs, so a printed force
        // of 1100 over [1000] can still pass.
        text = ValueComb(PileFmt(d, scaled ? k * shownN : shownN), comb) + L"\\P[" + PileFmt(d, def->F1) + L"]";
      } else {
        const PileCombPeak peak = self.GetMaxCombReaction(drawer->run->model, drawer->run->fsb, list, 1);
        const double N = peak.value;
        const int comb = peak.comb;
        const double shown = scaled ? k * N : N;
        // The importance factor multiplies the force, not the capacity; a factor within 1e-6 of 1
        // leaves the force as it is. The limit is 1.2 F1 for the whole list, with or without wind.
        fail = shown > 1.2 * def->F1;
        text = ValueComb(PileFmt(d, shown), comb) + L"\\P[" + PileFmt(d, def->F1) + L"]";
      }
      PileCheckText(d, *this, B, text, fail);
      return;
    }
    case 308: {
      const std::vector<int> list = PileListOf(SeismicBearingCombs(drawer->run->combs));
      if (list.empty()) return;
      const PileCombPeak peak = self.GetMaxCombReaction(drawer->run->model, drawer->run->fsb, list, 1);
      const double N = peak.value;
      const int comb = peak.comb;
      // The seismic limit is 1.5 F1 while the bracket prints F1: with F1 = 2000 a force of 2900
      // passes and 3100 fails.
      PileCheckText(d, *this, B, ValueComb(PileFmt(d, N), comb) + L"\\P[" + PileFmt(d, def->F1) + L"]",
                    N > 1.5 * def->F1);
      return;
    }
    case 309: {
      const std::vector<int> list = PileListOf(drawer->run->combs.StandCombs);
      if (list.empty()) return;
      const PileWorstHorizontal worst = self.GetWorstHorizontal(drawer->run->model, drawer->run->fsb, drawer->run->combs, list);
      const double H = worst.force, Rh = worst.capacity;
      const int comb = worst.comb;
      PileCheckText(d, *this, B, ValueComb(PileFmt(d, H), comb) + L"\\P[" + PileFmt(d, Rh) + L"]", H > Rh);
      return;
    }
    case 310: {
      const std::vector<int> list = PileListOf(drawer->run->combs.StandCombs);
      if (list.empty()) return;
      // Uplift is negative, so the search goes for the lowest value and counts compression as 0.
      // Forces of -50, 30 and -120 give -120, printed as 120 and compared with F2 plus the self
      // weight G. If no combination pulls, the value is 0 and the last one in the list is named.
      double N = std::min(PileCombN(*drawer->run, self, list[0]), 0.0);
      int comb = list[0];
      for (int c : list) {
        const double n = std::min(PileCombN(*drawer->run, self, c), 0.0);
        if (n < N + 1e-6) N = n, comb = c;
      }
      const double G = GetUpliftSelfWeight(drawer->run->model, drawer->run->soil.model);
      PileCheckText(d, *this, B,
                    ValueComb(PileFmt(d, std::fabs(N)), comb) + L"\\P[" + PileFmt(d, def->F2) + L"+" + PileFmt(d, G) + L"]",
                    std::fabs(N) > def->F2 + G);
      return;
    }
    case 311: {
      CString t;
      t.Format(L"NP=%d\\PDP=%.0f\\PPL=%.1f\\PR=%.0f\\PK=%.2e(-)\\PK=%.2e(+)", m_nDef + 1, static_cast<double>(def->B),
               m_dLength, def->F1, GetKnC(drawer->run->model), GetKnT(drawer->run->model));
      UseResultLayer(d.layer->resultLayer, L"计算结果1");
      footview::AddFootMText(d, t, gePoint2d(m_pt.x + B / 2, m_pt.y), 32, h / 2, 0.0);
      return;
    }
    case 312:
    case 313:
    case 314: {
      std::vector<int> list;
      if (kind == 314) {
        list = PileListOf(SeismicBearingCombs(drawer->run->combs));
      } else {
        for (int c : PileListOf(drawer->run->combs.StandNonSeismicCombs)) {
          const CLoadComb* lc = PileComb(drawer->run, c);
          // Kind 312 keeps the combinations without wind and kind 313 those with it; a combination
          // that can't be found counts as without wind.
          const bool wind = lc != nullptr && lc->IsHasWind() != 0;
          if (wind == (kind == 313)) list.push_back(c);
        }
      }
      if (list.empty()) return;
      const PileCombPeak peak = self.GetMaxCombReaction(drawer->run->model, drawer->run->fsb, list, 1);
      const double N = peak.value;
      const int comb = peak.comb;
      // The factor must match the list chosen above: 1.1 without wind, 1.3 with wind, 1.5 for
      // seismic combinations. With F1 = 1000 the limits are 1100, 1300 and 1500, though the
      // bracket prints 1000.
      const double factor = kind == 312 ? 1.1 : kind == 313 ? 1.3 : 1.5;
      CString t;
      t.Format(L"%.0f(%d)\\P[%.0f]", N, comb + 1, def->F1);
      PileCheckText(d, *this, B, t, N > factor * def->F1);
      return;
    }
    case 317:
    case 318: {
      const CArray<int, int>& l = d.targetCombKind == 2 ? drawer->run->combs.StandCombs : drawer->run->combs.BasicCombs;
      const std::vector<int> list = PileListOf(l);
      double N = 0.0;
      int comb = -1;
      for (size_t i = 0; i < list.size(); ++i) {
        const double n = PileCombN(*drawer->run, self, list[i]);
        // The first combination seeds the search instead of 0, so signs survive: for -20 and -5
        // the maximum of kind 317 is -5 and the minimum of kind 318 is -20. Ties go to the later
        // combination.
        if (i == 0 || (kind == 317 ? n > N - 1e-6 : n < N + 1e-6)) N = n, comb = list[i];
      }
      CString t;
      t.Format(L"%s\\P(%d)", PileFmt(d, N).GetString(), comb + 1);
      UseResultLayer(d.layer->resultLayer, L"计算结果1");
      footview::AddFootMText(d, t, m_pt, 48, h / 2, 0.0, N < 0.5 ? &huxColor::ColorCFG[12] : nullptr);
      return;
    }
    case 501: {
      const int mode = drawer->run->para.nDaisMode;
      // With nDaisMode 0, a pile whose cap is linked to a region polygon gets no settlement text
      // of its own. Another mode lifts this and the need for m_bFea, but the compression stiffness
      // must still exceed 999.
      const bool capFree = cap == nullptr || cap->m_nZivPoly == -1 || mode != 0;
      if ((m_bFea != 0 || mode != 0) && GetKnC(drawer->run->model) > 999 && capFree) {
        UseResultLayer(d.layer->resultLayer, L"计算结果1");
        footview::AddFootText(d, PileFmt(d, m_dSettle), m_pt, 33, h / 2, 0.0);
      }
      return;
    }
    case 507: {
      const int mode = drawer->run->para.nDaisMode;
      // The same conditions as for the settlement of kind 501, except that the stiffness isn't
      // tested.
      if (m_bFea == 0 && mode == 0) return;
      if (cap != nullptr && cap->m_nZivPoly != -1 && mode == 0) return;
      UseResultLayer(d.layer->resultLayer, L"计算结果1");
      footview::AddFootText(d, PileInt(L"%.0f", m_dSettleLoad), PileCorner(*this, B), 48, h / 2, 0.0);
      return;
    }
    case 919: {
      SetDrawLayer(drawer);
      TagPileEntity(footview::AddFootText(d, PileInt(L"%.0f", GetKnC(drawer->run->model)), PileCorner(*this, B), 48, h / 2, 0.0),
                    L"qz_FsbPileKn", m_nIndex);
      return;
    }
    case 920: {
      const std::vector<int> list = PileListOf(drawer->run->combs.FsbStandCombs);
      if (list.empty()) return;
      const PileCombPeak peak = self.GetMaxCompression(drawer->run->model, drawer->run->fsb, list);
      const double c = peak.value;
      const int comb = peak.comb;
      const double G = GetUpliftSelfWeight(drawer->run->model, drawer->run->soil.model);
      CString t;
      // Prints the magnitude without a sign; the two parts of the resistance stay separate in the
      // bracket, and their sum is the limit.
      t.Format(L"%.0f(%d)\\P[%.0f+%.0f]", std::fabs(c), comb + 1, def->F2, G);
      PileCheckText(d, *this, B, t, std::fabs(c) > def->F2 + G);
      return;
    }
    default:
      return;
  }
}
