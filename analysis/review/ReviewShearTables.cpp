// Shear tables of the design-review report from the records the member designs stored: pile caps
// (GB 50007-2011 8.5.21), flanges of inverted-T foundation beams and of strip footings (GB 50007-2011
// 8.2.9, per metre), tie beams (GB 50010-2010 6.3.1 section limit).
#include <tinyxml.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "classlib/CString.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/laliang/CLaliang.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "resultdb/JcSQLiteSections.h"
#include "review/ReviewCells.h"
#include "review/ReviewCheckTables.h"
#include "review/ReviewTables.h"

namespace {

// Shear "%.0f(%d)", R/S and the verdict of a row.
void ShearCells(CalcBookXml& book, int row, double v, int comb, double ratio) {
  ReviewCell(book, row, 1, ReviewForce(L"%.0f(%d)", v, comb));
  ReviewRatioAndVerdict(book, row, 2, ratio);
}

const wchar_t* const kShearNote = L"注：1、Vs为控制组合的剪力设计值，括号内数字为组合号。\n";
const wchar_t* const kNoShearSection = L"不存在受剪面";

}  // namespace

void WriteReviewDaisShearTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  if (m.m_aDais.GetSize() == 0) {
    AddXmlParagraph(book, L"本工程没有承台！\n");
    return;
  }
  ReviewTableFrame(book, L"承台受剪验算结果", std::vector<double>(4, 1.0), static_cast<int>(m.m_aDais.GetSize()) + 1,
                   {L"承台\n编号", L"Vs\n(kN)", L"R/S", L"结论"});
  for (INT_PTR i = 0; i < m.m_aDais.GetSize(); ++i) {
    const CDais* cap = m.m_aDais[i];
    if (cap == nullptr) continue;
    const int row = static_cast<int>(i) + 1;
    ReviewCell(book, row, 0, ReviewNumber(cap->m_nIndex));
    // Piles within the columns and walls acting as one body of a cap of the finite-element model: no
    // shear section between a load and a pile.
    if (cap->IsFea(m) != 0 && cap->IsSingleBodySupport(*g_pCurModel) != 0) {
      ReviewTextRow(book, row, 1, 2, L"按有限元计算承台的桩都在一体化的柱墙范围内时，不验算剪切");
      ReviewCell(book, row, 3, L"满足");
      continue;
    }
    CDaisSect scratch;
    const CDaisSect* s = jcdb::CapSectOfRun(m.m_nCodeType, *cap, scratch);
    if (s == nullptr || s->m_SecQ.GetSize() < 1) {
      ReviewTextRow(book, row, 1, 3, kNoShearSection);
      continue;
    }
    // The least R/S among the sections of some width; the first of equal ones.
    const CDaisSect::SecQ* least = nullptr;
    for (INT_PTR k = 0; k < s->m_SecQ.GetSize(); ++k) {
      const CDaisSect::SecQ& q = s->m_SecQ[k];
      if (q.b0 < 1e-6f) continue;
      if (least == nullptr || q.RS < least->RS) least = &q;
    }
    if (least == nullptr) ReviewTextRow(book, row, 1, 3, L"计算截面不存在");
    else ShearCells(book, row, least->V, least->comb, least->RS);
  }
  AddXmlParagraph(book, kShearNote);
}

void WriteReviewInvTBeamShearTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  // Inverted-T beams of foundation-beam groups (mark ~group).
  std::vector<const CDiliang*> beams;
  for (const CDiliang* b : m.m_aDiliang) {
    if (b == nullptr || b->m_nGroup >= 0 || b->m_nDef < 0 || b->m_nDef >= m.m_aDiliangDef.GetSize()) continue;
    const CDiliangDef* def = m.m_aDiliangDef[b->m_nDef];
    if (def != nullptr && def->HaveFlange() != 0) beams.push_back(b);
  }
  if (beams.empty()) {
    AddXmlParagraph(book, L"本工程没有需要验算此项的地基梁！\n");
    return;
  }
  ReviewTableFrame(book, L"倒T形地基梁翼缘板受剪验算结果", std::vector<double>(4, 1.0), static_cast<int>(beams.size()) + 1,
                   {L"地基梁\n编号", L"Vs\n(kN)", L"R/S", L"结论"});
  int row = 1;
  for (const CDiliang* b : beams) {
    ReviewCell(book, row, 0, ReviewNumber(b->m_nIndex));
    float shear[9], ratio[9];
    int comb[9];
    b->GetSectCombNo(shear, comb, ratio);
    // The station of least R/S below 51, the first of equal ones; none: the flange has no shear record.
    int k = -1;
    double least = 51.0;
    for (int j = 0; j < 9; ++j)
      if (ratio[j] < least) least = ratio[j], k = j;
    if (k < 0) ReviewTextRow(book, row, 1, 3, kNoShearSection);
    else ShearCells(book, row, shear[k], comb[k], ratio[k]);
    ++row;
  }
  AddXmlParagraph(book, kShearNote);
}

void WriteReviewTiaojiShearTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  if (m.m_aTiaoji.GetSize() == 0) {
    AddXmlParagraph(book, L"本工程没有条形基础！\n");
    return;
  }
  ReviewTableFrame(book, L"砌体条基翼缘板受剪验算结果", std::vector<double>(4, 1.0), static_cast<int>(m.m_aTiaoji.GetSize()) + 1,
                   {L"条形基础\n编号", L"Vs\n(kN)", L"R/S", L"结论"});
  for (INT_PTR i = 0; i < m.m_aTiaoji.GetSize(); ++i) {
    const CTiaoji* t = m.m_aTiaoji[i];
    if (t == nullptr) continue;
    const int row = static_cast<int>(i) + 1;
    ReviewCell(book, row, 0, ReviewNumber(t->m_nIndex));
    const CTiaojiSect* s = t->m_pSect;
    const int count = s != nullptr ? std::min(std::max(s->m_nSecV, 0), 2) : 0;
    const CTiaojiSect::SecV* least = nullptr;
    for (int k = 0; k < count; ++k)
      if (least == nullptr || s->m_secV[k].m_fRatio < least->m_fRatio) least = &s->m_secV[k];
    // A strip without a shear record has nothing to judge.
    if (least == nullptr) ReviewTextRow(book, row, 1, 3, kNoShearSection);
    else ShearCells(book, row, least->m_fV, least->m_nComb, least->m_fRatio);
  }
  AddXmlParagraph(book, kShearNote);
}

void WriteReviewLaliangShearTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  if (m.m_aLaliang.GetSize() == 0) {
    AddXmlParagraph(book, L"本工程没有拉梁！\n");
    return;
  }
  ReviewTableFrame(book, L"拉梁受剪验算结果", std::vector<double>(5, 1.0), static_cast<int>(m.m_aLaliang.GetSize()) + 1,
                   {L"拉梁编号", L"Vs\n(kN)", L"Vmax\n(kN)", L"V>Vmax", L"结论"});
  for (INT_PTR i = 0; i < m.m_aLaliang.GetSize(); ++i) {
    const CLaliang* beam = m.m_aLaliang[i];
    if (beam == nullptr) continue;
    const int row = static_cast<int>(i) + 1;
    ReviewCell(book, row, 0, ReviewNumber(beam->m_nIndex));
    // The section of largest shear from -1, the first of equal ones (as the result database).
    const CLaliangSect* governing = nullptr;
    float largest = -1.0f;
    for (const CLaliangSect* s : beam->m_pSect)
      if (s != nullptr && s->m_fVChk > largest) largest = s->m_fVChk, governing = s;
    if (governing == nullptr) continue;
    ReviewCell(book, row, 1, ReviewForce(L"%.0f(%d)", governing->m_fVChk, governing->m_nCombVmax));
    ReviewCell(book, row, 2, ReviewForce(L"%.0f(%d)", governing->m_fVmax, governing->m_nCombVmax));
    // The design marks a shear above the section limit with 99999.
    if (std::fabs(governing->m_fExcV) > 99998.0f) {
      ReviewFailingCell(book, row, 3, L"YES");
      ReviewFailingCell(book, row, 4, L"不满足");
    } else {
      ReviewCell(book, row, 3, L"NO");
      ReviewCell(book, row, 4, L"满足");
    }
  }
  ReviewNotes(book, {kShearNote, L"注：2、Vmax为弯剪扭截面最大抗剪承载力，括号内数字为组合号。\n"});
}
