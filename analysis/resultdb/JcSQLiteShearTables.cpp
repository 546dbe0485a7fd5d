// Shear tables of the design-result database: tie beams, strip footings and the beams of beam-type
// footings, read from their section records.
#include <algorithm>

#include "members/duji/CDuji.h"
#include "members/duji/CDujiLiang.h"
#include "members/laliang/CLaliang.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "resultdb/JcSQLiteDB.h"
#include "resultdb/JcSQLiteRows.h"

namespace {

enum { kTblDujiLiangShear = 6, kTblLaliangShear = 26, kTblTiaojiShear = 29 };

// A stirrup value at or beyond this marks a section whose shear exceeds its limit.
constexpr float kShearOverLimitMark = 99998.0f;

const wchar_t* ShearCheckText(bool ok) { return ok ? L"TRUE" : L"FALSE"; }

}  // namespace

int JcSQLiteDB::SaveLaliangShear() {
  return jcdb::WriteTable(*this, kTblLaliangShear, [](jcdb::RowWriter& w) {
    const CLaliangArray& beams = g_pCurModel->m_aLaliang;
    for (INT_PTR i = 0; i < beams.GetSize(); ++i) {
      // The largest shear from -1; ties keep the earlier section.
      const CLaliangSect* governing = nullptr;
      float largest = -1.0f;
      for (const CLaliangSect* s : beams[i]->m_pSect)
        if (s != nullptr && s->m_fVChk > largest) {
          largest = s->m_fVChk;
          governing = s;
        }
      w.Int(static_cast<int>(i));
      if (governing == nullptr) {
        w.Int(0).Real(-1.0).Real(0.0).Text(L"TRUE").Exec();
        continue;
      }
      w.Int(governing->m_nCombVmax).Real(governing->m_fVChk).Real(governing->m_fVmax);
      w.Text(ShearCheckText(!(governing->m_fExcV >= kShearOverLimitMark || governing->m_fExcV <= -kShearOverLimitMark)));
      w.Exec();
    }
  });
}

int JcSQLiteDB::SaveTiaojiShear() {
  return jcdb::WriteTable(*this, kTblTiaojiShear, [](jcdb::RowWriter& w) {
    const CTiaojiArray& strips = g_pCurModel->m_aTiaoji;
    for (INT_PTR i = 0; i < strips.GetSize(); ++i) {
      const CTiaojiSect* s = strips[i]->m_pSect;
      // The smallest ratio from 51; ties keep the earlier record.
      int comb = 0;
      double vs = 0.0, ratio = 51.0;
      const int count = s != nullptr ? std::min(std::max(s->m_nSecV, 0), 2) : 0;
      for (int k = 0; k < count; ++k)
        if (s->m_secV[k].m_fRatio < ratio) {
          ratio = s->m_secV[k].m_fRatio;
          comb = s->m_secV[k].m_nComb;
          vs = s->m_secV[k].m_fV;
        }
      w.Int(static_cast<int>(i)).Int(comb).Real(vs).Real(ratio);
      w.Text(ratio >= 51.0 ? L"" : ShearCheckText(!(ratio < 0.995))).Exec();
    }
  });
}

int JcSQLiteDB::SaveDujiLiangShear() {
  return jcdb::WriteTable(*this, kTblDujiLiangShear, [](jcdb::RowWriter& w) {
    const CDujiArray& footings = g_pCurModel->m_aDuji;
    for (INT_PTR i = 0; i < footings.GetSize(); ++i) {
      const CDujiLiang* beams = footings[i]->m_pDujiLiang;
      if (beams == nullptr || beams->m_nBeamNum < 1) continue;
      std::wstring comb, v, vmax, over;
      for (CDujiLiangSect* const* sects : {beams->m_pBeam1Sect, beams->m_pBeam2Sect}) {
        // The largest positive shear of the beam's three sections.
        const CDujiLiangSect* governing = nullptr;
        float largest = 0.0f;
        for (int k = 0; k < 3; ++k)
          if (sects[k] != nullptr && sects[k]->m_fVComb > largest) {
            largest = sects[k]->m_fVComb;
            governing = sects[k];
          }
        jcdb::AppendValue(comb, governing != nullptr ? governing->m_nCombVmax : 0);
        jcdb::AppendValue(v, governing != nullptr ? static_cast<double>(governing->m_fVComb) : 0.0);
        jcdb::AppendValue(vmax, governing != nullptr ? static_cast<double>(governing->m_fVmax) : 0.0);
        const bool overLimit = governing != nullptr && (governing->GetExcV() >= kShearOverLimitMark ||
                                                        governing->GetExcV() <= -kShearOverLimitMark);
        jcdb::AppendValue(over, overLimit ? 1 : 0);
      }
      w.Int(static_cast<int>(i)).Int(std::min(beams->m_nBeamNum, 2)).Text(comb).Text(v).Text(vmax).Text(over).Exec();
    }
  });
}
