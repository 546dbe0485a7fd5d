// Small queries over a foundation beam's section records and beam elements.
#include <algorithm>
#include <cmath>
#include <vector>

#include "fea/CFeaBeam.h"
#include "fea/CFsbModel.h"
#include "members/diliang/CDiliang.h"
#include "model/CBaseModel.h"

// Answers read-only questions about a beam: its mean self-weight from the beam elements, and the
// extremes and per-section tables from its nine section records. The table queries zero each entry
// before testing for a record, so callers get defined values for missing sections too. Nothing in
// the beam is changed.
double CDiliang::GetMeanSelfWeight(const CBaseModel& model, const CFsbModel* fsb) const {
  const CIntArray* ids = nullptr;
  const CFeaBeamArray* elements = nullptr;
  // A beam with a region number uses the main model's elements, otherwise one with m_nFsbRegionNo
  // uses those of fsb; in other cases m_dSelfWeight is returned.
  if (m_nGroup >= 0) {
    ids = &m_aFeaBeam;
    elements = &model.m_aFeaBeam;
  } else if (m_nFsbRegionNo >= 0) {
    ids = &m_aFsbFeaBeam;
    elements = fsb != nullptr ? &fsb->m_aFeaBeam : nullptr;
  }
  double sumL = 0.0, sumQ = 0.0;
  if (ids != nullptr && elements != nullptr)
    for (int k : *ids) {
      const CFeaBeam* e = k >= 0 && k < elements->GetSize() ? elements->GetAt(k) : nullptr;
      if (e == nullptr) continue;
      const double len = e->m_dLength * 0.001;
      sumL += len;
      // Weighted by length: 2 m at 10 and 3 m at 20 give 80 / 5 = 16.
      sumQ += e->GetTotalLoad({&model, fsb}, 2) * len;
    }
  return sumL > 1e-6 ? sumQ / sumL : m_dSelfWeight;
}

// One section beyond a limit is enough. The bounds are strict, so a ratio of exactly 0.04 passes.
int CDiliang::IsOverReinforced() const {
  for (const CDiliangSect* s : m_pSect) {
    if (s == nullptr) continue;
    if (s->GetRsu() > 0.04f || s->GetRsd() > 0.04f || std::fabs(s->m_fV) > 99998.0f ||
        std::max(s->m_fFlg2, s->m_fFlg5) > 0.04f)
      return 1;
  }
  return 0;
}

double CDiliang::GetMaxFlangeRatio() const {
  double rho = 0.0;
  for (const CDiliangSect* s : m_pSect)
    if (s != nullptr) rho = std::max<double>(rho, std::max(s->m_fFlg2, s->m_fFlg5));
  return rho;
}

// Returns the smallest m_fFlg7 with its combination; on a tie the earlier section stays. If no
// section lies below 50.1, the outputs remain 50.1 and -1.
int CDiliang::GetMinCheckRatio(float& ratio, int& comb) const {
  ratio = 50.1f, comb = -1;
  for (const CDiliangSect* s : m_pSect)
    if (s != nullptr && s->m_fFlg7 < ratio) ratio = s->m_fFlg7, comb = s->m_nFlg2;
  return 1;
}

void CDiliang::GetSectSummary(float moment[9], int comb[9], float area[9], float ratio[9]) const {
  for (int i = 0; i < 9; ++i) {
    moment[i] = 0.0f, comb[i] = 0, area[i] = ratio[i] = 0.0f;
    const CDiliangSect* s = m_pSect[i];
    if (s == nullptr) continue;
    moment[i] = s->m_fFlg6, comb[i] = s->m_nCombFlg;
    // The two maxima are taken independently, so area and ratio may come from different pairs.
    area[i] = std::max(s->m_fFlg1, s->m_fFlg4), ratio[i] = std::max(s->m_fFlg2, s->m_fFlg5);
  }
}

void CDiliang::GetSectCombNo(float shear[9], int comb[9], float ratio[9]) const {
  for (int i = 0; i < 9; ++i) {
    shear[i] = 0.0f, comb[i] = 0, ratio[i] = 0.0f;
    const CDiliangSect* s = m_pSect[i];
    if (s != nullptr) shear[i] = s->m_fFlg8, comb[i] = s->m_nFlg2, ratio[i] = s->m_fFlg7;
  }
}

void CDiliang::GetSectTopSummary(float moment[9], int comb[9], float area[9], float ratio[9]) const {
  for (int i = 0; i < 9; ++i) {
    moment[i] = 0.0f, comb[i] = 0, area[i] = ratio[i] = 0.0f;
    const CDiliangSect* s = m_pSect[i];
    if (s == nullptr) continue;
    moment[i] = s->m_fMTop, comb[i] = s->m_nCombTop, area[i] = s->GetAsu(), ratio[i] = s->GetRsu();
  }
}

// Fills all eleven tables in one pass; the web width comes from the beam's definition and is the
// same for the nine sections.
void CDiliang::GetSectShearSummary(const CBaseModel& model, float val4[9], float val5[9], int comb[9], float asv[9],
                                   float rsv[9], float ext34[9], float ext5[9], float shear[9], int extComb[9],
                                   float ext1[9], float ext2[9]) const {
  const double b = GetDef(model).m_nB;
  for (int i = 0; i < 9; ++i) {
    val4[i] = val5[i] = asv[i] = rsv[i] = ext34[i] = ext5[i] = shear[i] = ext1[i] = ext2[i] = 0.0f;
    comb[i] = extComb[i] = 0;
    const CDiliangSect* s = m_pSect[i];
    if (s == nullptr) continue;
    s->m_mapVal1.Lookup(4, val4[i]);
    s->m_mapVal1.Lookup(5, val5[i]);
    comb[i] = s->m_nCombV;
    // The larger of the two areas governs and also feeds the ratio below.
    asv[i] = std::max(s->m_fAsv1, s->m_fAsv2);
    // Per mm of spacing and of web width; a zero spacing or width gives no ratio.
    rsv[i] = s->m_fSs > 0.0f && b > 0.0 ? static_cast<float>(asv[i] / s->m_fSs / b) : 0.0f;
    ext34[i] = std::max(s->m_fExt3, s->m_fExt4);
    ext5[i] = s->m_fExt5, shear[i] = s->m_fV, extComb[i] = s->m_nExt1;
    ext1[i] = s->m_fExt1, ext2[i] = s->m_fExt2;
  }
}

// Replaces the previous contents of out instead of appending; an empty list leaves it empty.
void CopyIntArrayToVector(std::vector<int>& out, const CIntArray& list) {
  out.assign(list.GetData(), list.GetData() + list.GetSize());
}
