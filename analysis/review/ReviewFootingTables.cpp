// Punching (GB 50007-2011 8.2.8), shear (GB 50007-2011 8.2.9), local compression (GB 50010-2010 6.6.1)
// of isolated footings in the design-review report, from the records their design stored; a
// footing without punching records has its column and wall bodies checked again.
#include <tinyxml.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "classlib/CString.h"
#include "model/CCalPara.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiDef.h"
#include "members/duji/CDujiResult.h"
#include "members/duji/DujiDesign.h"
#include "model/CLoadComb.h"
#include "model/CPunchMember.h"
#include "model/CBaseModel.h"
#include "review/ReviewCells.h"
#include "review/ReviewCheckTables.h"
#include "review/ReviewPunch.h"
#include "review/ReviewTables.h"

namespace {

// The column bodies, then the wall bodies, on the footing checked again; the strictly smallest ratio wins.
ReviewPunchResult RerunFootingBodies(const CBaseModel& m, int footing) {
  ReviewPunchResult best;
  const int id = 20000 + footing;
  InitPunchWorkspace();
  for (int pass = 0; pass < 2; ++pass)
    for (CPunchMember* b : m.m_aPunchMember) {
      if (b == nullptr) continue;
      const bool take = pass == 0 ? b->m_nKind == kPunchColumn && (b->m_nBearId == id || b->m_nBearSubId == id)
                                  : (b->m_nKind == kPunchWall || b->m_nKind == kPunchShortLimbGroup) && b->m_nBearId == id;
      if (take) ReviewRerunPunchKeepBest(*b, best);
    }
  FreePunchWorkspace();
  return best;
}

// A footing that overturns under every basic combination is not checked.
const wchar_t* const kOverturnedText = L"基本组合下荷载合力均落在基础底面之外(e>b/2)，基础倾覆，未验算";

// The frame of a footing check table: one row per footing labelled with its number, then the note.
template <class RowFn>
void FootingCheckTable(CalcBookXml& book, const wchar_t* caption, std::initializer_list<const wchar_t*> headings,
                       const wchar_t* note, RowFn cells) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  if (m.m_aDuji.GetSize() == 0) {
    AddXmlParagraph(book, L"本工程没有独立基础！\n");
    return;
  }
  ReviewTableFrame(book, caption, std::vector<double>(headings.size(), 1.0), static_cast<int>(m.m_aDuji.GetSize()) + 1,
                   headings);
  for (INT_PTR i = 0; i < m.m_aDuji.GetSize(); ++i) {
    const CDuji* d = m.m_aDuji[i];
    if (d == nullptr) continue;
    const int row = static_cast<int>(i) + 1;
    ReviewCell(book, row, 0, ReviewNumber(d->m_nIndex));
    cells(m, static_cast<int>(i), *d, row);
  }
  AddXmlParagraph(book, note);
}

}  // namespace

void WriteReviewDujiPunchTable(CalcBookXml& book) {
  FootingCheckTable(
      book, L"  独立基础冲切验算结果", {L"独基\n编号", L"Fl\n(kN)", L"h0\n(mm)", L"at\n(mm)", L"ab\n(mm)", L"R/S", L"结论"},
      L"注：1、Fl为控制组合的冲切力，括号内数字为组合号。\n", [&book](const CBaseModel& m, int i, const CDuji& d, int row) {
        if (DujiOverturnsUnderEveryBasicComb(g_CombKindLists, d)) {
          ReviewTextRow(book, row, 1, 6, kOverturnedText);
          return;
        }
        const CDujiSect& s = *d.m_pSect;
        if (s.m_nPunch < 0) {
          ReviewTextRow(book, row, 1, 5, L"高宽比满足刚性角要求，不需要计算冲切");
          ReviewCell(book, row, 6, L"满足");
          return;
        }
        if (s.m_nPunch > 0) {
          const int n = std::min(s.m_nPunch, kDujiMaxPunchSects);
          int k = 0;
          for (int j = 1; j < n; ++j)
            if (s.m_Punch[j].fRatio < s.m_Punch[k].fRatio) k = j;
          const DujiPunchRec& r = s.m_Punch[k];
          ReviewCell(book, row, 1, ReviewForce(L"%.0f(%d)", r.fFl, r.nComb));
          ReviewCell(book, row, 2, ReviewFmt(L"%.0f", r.fH0));
          ReviewCell(book, row, 3, ReviewFmt(L"%.0f", r.fAt));
          ReviewCell(book, row, 4, ReviewFmt(L"%.0f", r.fAb));
          ReviewRatioAndVerdict(book, row, 5, r.fRatio);
          return;
        }
        const ReviewPunchResult best = RerunFootingBodies(m, i);
        ReviewCell(book, row, 1, ReviewForce(L"%.0f(%d)", best.force, best.comb));
        ReviewCell(book, row, 2, ReviewFmt(L"%.0f", best.h0));
        ReviewCell(book, row, 3, L"-");
        ReviewCell(book, row, 4, L"-");
        ReviewRatioAndVerdict(book, row, 5, best.ratio);
      });
}

namespace {

// βhs of GB 50007-2011 8.2.9: (800/h0)^¼, h0 taken within 800 .. 2000 mm.
double BetaHs(double h0) {
  if (h0 < 800.0) return 1.0;
  if (h0 > 2000.0) return 0.7952707288;
  return std::pow(800.0 / h0, 0.25);
}

// The footing needs no shear check: the base reaches beyond the 45° lines of h0 on every side and no
// stored section lies nearer than h0, or it is square and the square-cut option is off.
bool ShearNotNeeded(const CDuji& d, const CCalPara& p) {
  // Without its definition the footing has no sizes to judge by.
  const CDujiDef* def = d.FindDef(*g_pCurModel);
  if (def == nullptr) return false;
  double s[9];
  d.GetSectPara(*g_pCurModel, s);
  const double bc = s[0], hc = s[1], bx = s[2], by = s[3], h0 = s[4];
  const bool beams = def->IsBeamKind();
  bool far = std::fabs(bx) > std::fabs(bc + 2.0 * h0) + 1e-6 && std::fabs(by) > std::fabs(hc + 2.0 * h0) + 1e-6 && !beams;
  for (int k = 5; k < 9; ++k) far = far && s[k] > h0 + 1e-6;
  const CDujiSect& sect = *d.m_pSect;
  for (int k = 0; k < std::min(sect.m_nShear, kDujiMaxShearSects) && far; ++k)
    far = !(sect.m_Shear[k].fDist / sect.m_Shear[k].fH0 < 1.00001f);
  return far || (p.nSquareCut == 0 && std::fabs(bx - by) < 1.0);
}

}  // namespace

void WriteReviewDujiShearTable(CalcBookXml& book) {
  FootingCheckTable(
      book, L"  独立基础受剪验算结果", {L"独基\n编号", L"Vs\n(kN)", L"h0\n(mm)", L"βhs", L"A0\n(mm*mm)", L"R/S", L"结论"},
      L"注：1、Vs为控制组合的剪力设计值，括号内数字为组合号。\n", [&book](const CBaseModel& m, int, const CDuji& d, int row) {
        if (DujiOverturnsUnderEveryBasicComb(g_CombKindLists, d)) {
          ReviewTextRow(book, row, 1, 6, kOverturnedText);
          return;
        }
        const CDujiSect& s = *d.m_pSect;
        if (ShearNotNeeded(d, *m.m_pCalPara)) {
          ReviewTextRow(book, row, 1, 5, L"基础尺寸满足构造要求，不用验算受剪承载力");
          ReviewCell(book, row, 6, L"满足");
          return;
        }
        if (s.m_nShear <= 0) {
          ReviewTextRow(book, row, 1, 6, L"受剪面=0，不记录");
          return;
        }
        const int n = std::min(s.m_nShear, kDujiMaxShearSects);
        double least = DBL_MAX;
        int k = 0;
        for (int j = 0; j < n; ++j)
          if (s.m_Shear[j].fRatio < least) least = s.m_Shear[j].fRatio, k = j;
        const DujiShearRec& r = s.m_Shear[k];
        ReviewCell(book, row, 1, ReviewForce(L"%.0f(%d)", r.fVs, r.nComb));
        ReviewCell(book, row, 2, ReviewFmt(L"%.0f", r.fH0));
        ReviewCell(book, row, 3, ReviewFmt(L"%.2f", BetaHs(r.fH0)));
        ReviewCell(book, row, 4, ReviewFmt(L"%.0f", r.fA0));
        ReviewRatioAndVerdict(book, row, 5, r.fRatio);
      });
}

void WriteReviewDujiCompressTable(CalcBookXml& book) {
  FootingCheckTable(book, L"独立基础局部受压验算结果", {L"独立基础\n编号", L"Fl\n(kN)", L"R/S", L"结论"},
                    L"注：1、Fl为控制组合的压力设计值，括号内数字为组合号。\n",
                    [&book](const CBaseModel&, int, const CDuji& d, int row) {
                      if (DujiOverturnsUnderEveryBasicComb(g_CombKindLists, d)) {
                        ReviewTextRow(book, row, 1, 3, kOverturnedText);
                        return;
                      }
                      const CDujiSect& s = *d.m_pSect;
                      if (s.m_bCompress != 1) {
                        ReviewTextRow(book, row, 1, 3, L"没有局部受压面");
                        return;
                      }
                      ReviewCell(book, row, 1, ReviewForce(L"%.0f(%d)", s.m_Compress.fFl, s.m_Compress.nComb));
                      ReviewCompressVerdict(book, row, 2, s.m_Compress.fRatio);
                    });
}
