// Isolated footings on the result drawing: the dispatch by draw kind and the check views (punching,
// shear, local compression or bearing ratios over the basic combinations).
#include "drawing/FootingDrawing.h"

#include <cmath>
#include <cstdint>
#include <cwchar>
#include <vector>

#include "common/CommonGeom.h"
#include "drawing/CZiziRedave.h"
#include "drawing/FootingViewText.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxXData.h"
#include "io/CCalPara.h"
#include "members/duji/CDuji.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/DrawLayers.h"

namespace {

enum class Check { Punch, Shear, Compress };

float RatioOf(const CDujiResult& r, Check c) {
  switch (c) {
    case Check::Punch: return r.m_fPunchRatio;
    case Check::Shear: return r.m_fShearRatio;
    default: return r.m_fCompressRatio;
  }
}

// Smallest ratio over the listed combinations, the later one on a tie within 1e-6; 0 when the first
// listed combination has no record.
int MinRatio(const CDuji& d, const int* list, int n, Check c, double& ratio, int& comb) {
  if (n <= 0) return 0;
  const CDujiResult* first = d.GetResult(list[0], 1);
  if (first == nullptr) return 0;
  ratio = RatioOf(*first, c);
  comb = list[0];
  for (int i = 0; i < n; ++i) {
    const CDujiResult* r = d.GetResult(list[i], 1);
    if (r == nullptr) continue;
    const double x = RatioOf(*r, c);
    if (x >= 0 && x < ratio + 1e-6) {
      ratio = x;
      comb = list[i];
    }
  }
  return 1;
}

// Governing ratio of the check over the basic combinations; false when there is none.
bool GoverningCheckRatio(const CDuji& f, Check c, double& r, int& comb) {
  const CArray<int, int>& basic = g_CombKindLists.BasicCombs;
  const int n = static_cast<int>(basic.GetSize());
  r = 50.0;
  comb = -1;
  if (n == 0) return false;
  const int found = MinRatio(f, basic.GetData(), n, c, r, comb);
  return found != 0 && comb >= 0;
}

void CheckRatioText(const CZiziRedave& d, const CDuji& f, const CString& text) {
  footview::AddFootText(d, text, f.m_pt, 48, d.textSize * 0.7, footview::ReadingAngle(f.m_dAng));
}

}  // namespace

int CDuji::GetMinPunchRatio(const int* list, int n, double& ratio, int& comb) const {
  return MinRatio(*this, list, n, Check::Punch, ratio, comb);
}
int CDuji::GetMinShearRatio(const int* list, int n, double& ratio, int& comb) const {
  return MinRatio(*this, list, n, Check::Shear, ratio, comb);
}
int CDuji::GetMinCompressRatio(const int* list, int n, double& ratio, int& comb) const {
  return MinRatio(*this, list, n, Check::Compress, ratio, comb);
}

void CDuji::DrawPunch(CZiziRedave* drawer) const {
  double r = 50.0;
  int c = -1;
  if (!GoverningCheckRatio(*this, Check::Punch, r, c)) return;
  CString s;
  s.Format(L"%.2f(%d)", r, c + 1);
  footview::UseValueLayer(*drawer, r < 0.995);
  CheckRatioText(*drawer, *this, s);
}

void CDuji::DrawCut(CZiziRedave* drawer) const {
  double r = 50.0;
  int c = -1;
  if (!GoverningCheckRatio(*this, Check::Shear, r, c)) return;
  const CDujiDef* def = FindDef();
  const CCalPara* p = g_pCurModel->m_pCalPara;
  // Chinese codes: a square footing is not checked for shear unless asked.
  if (g_pCurModel->m_nCodeType == 0 && def != nullptr && !def->IsBeamKind() && p != nullptr && p->nSquareCut == 0 &&
      std::fabs(def->m_dS[0] - def->m_dB[0]) < 1.0)
    r = 50.0;
  CString s;
  if (r > 49.5)
    s = L"50.0";
  else
    s.Format(L"%.2f(%d)", r, c + 1);
  footview::UseValueLayer(*drawer, r < 0.995);
  CheckRatioText(*drawer, *this, s);
}

void CDuji::DrawCompress(CZiziRedave* drawer) const {
  double r = 50.0;
  int c = -1;
  if (!GoverningCheckRatio(*this, Check::Compress, r, c)) return;
  CString s;
  s.Format(L"%.2f(%d)", r, c + 1);
  footview::UseValueLayer(*drawer, r < 1.595);
  GraphicFunc::SetOverrideColor(huxColor::ColorCFG[r < 0.995 ? 12 : (r < 1.595 ? 14 : 15)]);
  CheckRatioText(*drawer, *this, s);
  GraphicFunc::ClearOverrideColor();
}

void CDuji::Draw(CZiziRedave* drawer) const {
  if (drawer == nullptr || g_pCurModel == nullptr) return;
  const CBasePrinter& s = *drawer->printer;
  const int fea = IsFea();
  if ((s.nDujiFilter == 1 && fea != 0) || (s.nDujiFilter == 2 && fea == 0)) return;
  if (s.bDuji != 0) DrawDuji(drawer);
  if (s.bDujiNum != 0) DrawID(drawer);
  switch (s.nDrawKind) {
    case 101: DrawDefText(drawer); break;
    case 223: DrawSoilG(drawer); break;
    case 227: DrawSelfG(drawer); break;
    case 301: DrawSoilR(drawer); break;
    case 304: DrawSoilCap(drawer); break;
    case 305: DrawSoilCapE(drawer); break;
    case 306: DrawZeroArea(drawer); break;
    case 315: DrawSoilRMax(drawer); break;
    case 316: DrawSoilRMin(drawer); break;
    case 401: DrawMoment(drawer); break;
    case 402: DrawMomentEnv(drawer); break;
    case 405: DrawShear(drawer); break;
    case 406: DrawShearEnv(drawer); break;
    case 501: DrawSettle(drawer); break;
    case 503: DrawAvgSettle(drawer); break;
    case 506: DrawAddPress(drawer); break;
    case 611: DrawPunch(drawer); break;
    case 612: DrawCut(drawer); break;
    case 613: DrawCompress(drawer); break;
    case 802: DrawAs(drawer); break;
    case 803: DrawRs(drawer); break;
    default: break;
  }
}

void CZiziRedave::DrawFootings() {
  if (g_pCurModel == nullptr) return;
  for (const CDuji* d : g_pCurModel->m_aDuji)
    if (d != nullptr) d->Draw(this);
}

void ShowFootingCheckView(int drawKind) {
  if (g_pDrawer == nullptr || g_pCurModel == nullptr) return;
  g_pDrawer->printer->nDrawKind = drawKind;
  g_pDrawer->printer->bDuji = 1;
  GraphicFunc::ClearCurrentMdl();
  g_pDrawer->layer->FindLayerIds();
  BuildCombKindLists();
  g_pDrawer->DrawFootings();
  g_pDrawer->DrawDaisPass();
  GraphicFunc::Regen();
}

void Cmd_DJTJCT_Punch() { ShowFootingCheckView(611); }
void Cmd_DJTJCT_Shear() { ShowFootingCheckView(612); }
void Cmd_DJTJCT_Compress() { ShowFootingCheckView(613); }
