// Reinforcement and crack tables of the drawing-model database. Slab records are made here and
// attached to their room, grid line, column, wall or beam; every other row fills the section record
// of the member at its list position. Real columns are kept as floats.
#include <type_traits>

#include "geometry/JCGridSlab.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivRoom.h"
#include "members/JCColumn.h"
#include "members/JCColumnSlab.h"
#include "members/JCDais.h"
#include "members/JCDiliang.h"
#include "members/JCDiliangSlab.h"
#include "members/JCDuji.h"
#include "members/JCDujiLiang.h"
#include "members/JCLaliang.h"
#include "members/JCRoomSlab.h"
#include "members/JCShearWall.h"
#include "members/JCTiaoji.h"
#include "members/JCWallSlab.h"
#include "model/JCBaseModel.h"
#include "model/JCModel.h"
#include "readers/DrawingDbRows.h"
#include "readers/JCSqlDB.h"
#include "results/JCDaisSect.h"
#include "results/JCDiliangSect.h"
#include "results/JCDujiLiangSect.h"
#include "results/JCDujiSect.h"
#include "results/JCLaliangSect.h"
#include "results/JCSlabSect.h"
#include "results/JCTiaojiSect.h"

using drawingdb::FloatBlob;
using drawingdb::ForEachRow;

namespace {

constexpr int kBeamBlob = 10;     // floats taken of a foundation- or tie-beam blob (nine sections)
constexpr int kFootingBeamBlob = 4;  // of a footing-beam blob (three sections)

float Real(const vSqlQuery& q, int column) { return static_cast<float>(q.getFloatField(column, 0.0)); }

/// The element at a row's index, null when the index names none.
template <class List>
auto At(List& list, int i) -> std::remove_reference_t<decltype(list[0])> {
  return i >= 0 && i < list.GetSize() ? list[i] : nullptr;
}

// A slab direction: both slots of a face take the stored area so that the getter answers it.
void SetTop(JCSlabSect& s, float as, float m, bool moment = true) {
  s.m_fAsu1 = s.m_fAsu2 = as;
  if (moment) s.m_mapMup.SetAt(JCSlabSect::kGoverningMoment, m);
}

void SetBottom(JCSlabSect& s, float as, float m, bool moment = true) {
  s.m_fAsd1 = s.m_fAsd2 = as;
  if (moment) s.m_mapMdn.SetAt(JCSlabSect::kGoverningMoment, m);
}

// Pairs (D[i], L[i]) of two float-list blobs into out[pairs][2]; short blobs leave zeros.
void CrackPairs(const vSqlQuery& q, float (*out)[2], int pairs) {
  float d[9] = {}, l[9] = {};
  FloatBlob(q, 1, d, pairs);
  FloatBlob(q, 2, l, pairs);
  for (int i = 0; i < pairs; ++i) {
    out[i][0] = d[i];
    out[i][1] = l[i];
  }
}

}  // namespace

int JCSqlDB::ReadSteelTables() {
  JCBaseModel* base = GetJCModel() ? GetJCModel()->GetBaseModel() : nullptr;
  if (!base) return 0;
  JCBaseModel& m = *base;
  JCModel* root = GetJCModel();

  ForEachRow(*this, L"tblSlabPJ_Room", [&](const vSqlQuery& q, int row) {
    auto* s = new JCRoomSlab();
    s->SetJCModel(root);
    m.m_RoomSlabArray.Add(s);
    s->m_nIndex = row;
    s->m_nRoom = q.getIntField(0, 0);
    s->m_nMainRaft = q.getIntField(1, 0);
    s->m_nSubRaft = q.getIntField(2, 0);
    s->m_dThick = q.getFloatField(3, 0.0);
    SetTop(s->m_Sect[0], Real(q, 4), Real(q, 8));
    SetBottom(s->m_Sect[0], Real(q, 5), Real(q, 9));
    SetTop(s->m_Sect[1], Real(q, 6), Real(q, 10));
    SetBottom(s->m_Sect[1], Real(q, 7), Real(q, 11));
    SetTop(s->m_Sect[2], Real(q, 12), 0.0f, false);
    SetBottom(s->m_Sect[2], Real(q, 13), 0.0f, false);
    SetTop(s->m_Sect[3], Real(q, 14), 0.0f, false);
    SetBottom(s->m_Sect[3], Real(q, 15), 0.0f, false);
    if (JCZivRoom* r = At(m.m_ZivRoomArray, s->m_nRoom)) r->m_nRoomSlab = row;
  });
  ForEachRow(*this, L"tblSlabPJ_Grid", [&](const vSqlQuery& q, int row) {
    auto* s = new JCGridSlab();
    s->SetJCModel(root);
    m.m_GridSlabArray.Add(s);
    s->m_nIndex = row;
    s->m_nZivLine = q.getIntField(0, 0);
    s->m_nValue1 = q.getIntField(1, 0);
    s->m_nValue2 = q.getIntField(2, 0);
    s->m_dValue = q.getFloatField(3, 0.0);
    SetTop(s->m_Sect1, Real(q, 4), Real(q, 8));
    SetBottom(s->m_Sect1, Real(q, 5), Real(q, 9));
    SetTop(s->m_Sect2, Real(q, 6), Real(q, 10));
    SetBottom(s->m_Sect2, Real(q, 7), Real(q, 11));
    if (JCZivLine* l = At(m.m_ZivLineArray, s->m_nZivLine)) l->SetGridSlab(row);
  });
  ForEachRow(*this, L"tblSlabPJ_Column", [&](const vSqlQuery& q, int row) {
    auto* s = new JCColumnSlab();
    s->SetJCModel(root);
    m.m_ColumnSlabArray.Add(s);
    s->m_nIndex = row;
    s->m_nColumn = q.getIntField(0, 0);
    s->m_nMainRaft = q.getIntField(1, 0);
    s->m_nSubRaft = q.getIntField(2, 0);
    s->m_dThick = q.getFloatField(3, 0.0);
    SetBottom(s->m_Sect1, Real(q, 4), Real(q, 6));
    SetBottom(s->m_Sect2, Real(q, 5), Real(q, 7));
    if (JCColumn* c = At(m.m_ColumnArray, s->m_nColumn)) c->m_nColumnSlab = row;
  });
  ForEachRow(*this, L"tblSlabPJ_Wall", [&](const vSqlQuery& q, int row) {
    auto* s = new JCWallSlab();
    s->SetJCModel(root);
    m.m_WallSlabArray.Add(s);
    s->m_nIndex = row;
    s->m_nWall = q.getIntField(0, 0);
    s->m_nMainRaft = q.getIntField(1, 0);
    s->m_nSubRaft = q.getIntField(2, 0);
    s->m_dThick = q.getFloatField(3, 0.0);
    SetBottom(s->m_Sect, Real(q, 4), Real(q, 5));
    if (JCShearWall* w = At(m.m_ShearWallArray, s->m_nWall)) w->SetWallSlabID(row);
  });
  ForEachRow(*this, L"tblSlabPJ_Diliang", [&](const vSqlQuery& q, int row) {
    auto* s = new JCDiliangSlab();
    s->SetJCModel(root);
    m.m_DiliangSlabArray.Add(s);
    s->m_nIndex = row;
    s->m_nDiliang = q.getIntField(0, 0);
    s->m_nRaft1 = q.getIntField(1, 0);
    s->m_nRaft2 = q.getIntField(2, 0);
    s->m_dThick = q.getFloatField(3, 0.0);
    SetBottom(*s->m_pSlabSect, Real(q, 4), Real(q, 5));
    if (JCDiliang* b = At(m.m_DiliangArray, s->m_nDiliang)) b->m_nSlabIndex = row;
  });

  // Pile caps: the table of 2019 with the bar-layout style when the file has it, else the older one.
  const bool v2019 = tableExists(L"tblDaisPJ_v2019");
  ForEachRow(*this, v2019 ? L"tblDaisPJ_v2019" : L"tblDaisPJ", [&](const vSqlQuery& q, int) {
    JCDais* c = At(m.m_DaisArray, q.getIntField(0, 0));
    if (!c) return;
    JCDaisSect& s = c->Sect();
    const int first = v2019 ? 2 : 1;
    if (v2019) c->m_nStyle = q.getIntField(1, 0);
    s.m_fAsx = Real(q, first);
    s.m_fAsy = Real(q, first + 1);
    s.m_fAsx_top = Real(q, first + 2);
    s.m_fAsy_top = Real(q, first + 3);
    if (v2019) {
      s.m_fBbx = Real(q, 6);
      s.m_fBby = Real(q, 7);
    }
  });

  ForEachRow(*this, L"tblDiliangPJ", [&](const vSqlQuery& q, int) {
    JCDiliang* b = At(m.m_DiliangArray, q.getIntField(0, 0));
    if (!b) return;
    enum { Asu, Asd, Asv, Ast, Ast1, Ash, Rsumin, Rsdmin, Rshmin, AsuCal, AsdCal, MfCtrl, MzCtrl, kBlobs };
    float v[kBlobs][kBeamBlob] = {};
    for (int k = 0; k < kBlobs; ++k) FloatBlob(q, 1 + k, v[k], kBeamBlob);
    for (int k = 0; k < JCDiliang::kStations; ++k) {
      JCDiliangSect* s = b->m_pSect[k];
      if (!s) continue;
      // GetAsu answers the computed area while the control value is above -0.1001, else the larger
      // of stored and computed: the stored area sits in the first slot, the computed in the second.
      s->AsuCal = v[Asu][k];
      s->Asu = v[AsuCal][k];
      s->AsuD = 0.0f;
      s->Mu = v[MfCtrl][k];
      s->RsuCal = v[Rsumin][k];  // the minimum ratios sit where the flange split takes them
      s->AsdCal = v[Asd][k];
      s->Asd = v[AsdCal][k];
      s->AsdU = 0.0f;
      s->Md = v[MzCtrl][k];
      s->RsdCal = v[Rsdmin][k];
      s->Asv1 = s->Asv2 = v[Asv][k];
      s->Ast1st = s->Ast2nd = v[Ast][k];
      s->Ast1 = v[Ast1][k];
      s->Ash1 = s->Ash2 = v[Ash][k];
      s->Rsh1 = v[Rshmin][k];
    }
  });

  ForEachRow(*this, L"tblLaliangPJ", [&](const vSqlQuery& q, int) {
    JCLaliang* b = At(m.m_LaliangArray, q.getIntField(0, 0));
    if (!b) return;
    float v[5][kBeamBlob] = {};
    for (int k = 0; k < 5; ++k) FloatBlob(q, 1 + k, v[k], kBeamBlob);
    for (int k = 0; k < JCLaliang::kStations; ++k) {
      JCLaliangSect* s = b->m_pSect[k];
      if (!s) continue;
      s->AsuCal = s->Asu = s->AsuD = v[0][k];
      s->AsdCal = s->Asd = s->AsdU = v[1][k];
      s->Asv1 = s->Asv2 = v[2][k];
      s->Ast1st = s->Ast2nd = v[3][k];
      s->Ast1 = v[4][k];
    }
  });

  ForEachRow(*this, L"tblTiaojiPJ", [&](const vSqlQuery& q, int) {
    JCTiaoji* t = At(m.m_TiaojiArray, q.getIntField(0, 0));
    if (t && t->m_pSect) t->m_pSect->As = Real(q, 1);
  });

  ForEachRow(*this, L"tblDujiPJ", [&](const vSqlQuery& q, int) {
    JCDuji* f = At(m.m_DujiArray, q.getIntField(0, 0));
    if (!f || !f->m_pSect) return;
    f->m_pSect->m_fAsx = Real(q, 1);
    f->m_pSect->m_fAsy = Real(q, 2);
    f->m_pSect->m_fAsx_top = Real(q, 3);
    f->m_pSect->m_fAsy_top = Real(q, 4);
  });

  ForEachRow(*this, L"tblDujiLiangPJ", [&](const vSqlQuery& q, int) {
    JCDuji* f = At(m.m_DujiArray, q.getIntField(0, 0));
    if (!f || !f->m_pDujiLiang) return;
    float v[6][kFootingBeamBlob] = {};
    for (int k = 0; k < 6; ++k) FloatBlob(q, 1 + k, v[k], kFootingBeamBlob);
    for (int i = 0; i < 3; ++i) {
      JCDujiLiangSect* sects[2] = {f->m_pDujiLiang->m_pSect1[i], f->m_pDujiLiang->m_pSect2[i]};
      for (int beam = 0; beam < 2; ++beam) {
        JCDujiLiangSect* s = sects[beam];
        if (!s) continue;
        const float* top = v[3 * beam];
        const float* bottom = v[3 * beam + 1];
        const float* stirrups = v[3 * beam + 2];
        for (int item : {1, 4, 13}) s->SetF(item, top[i]);
        for (int item : {9, 12, 5}) s->SetF(item, bottom[i]);
        for (int item : {22, 23}) s->SetF(item, stirrups[i]);
      }
    }
  });
  return 0;
}

int JCSqlDB::ReadCrackTables() {
  JCBaseModel* base = GetJCModel() ? GetJCModel()->GetBaseModel() : nullptr;
  if (!base) return 0;
  JCBaseModel& m = *base;
  auto blobPairs = [&](const wchar_t* table, auto list, auto target, int pairs) {
    ForEachRow(*this, table, [&](const vSqlQuery& q, int) {
      if (auto* e = At(m.*list, q.getIntField(0, 0))) CrackPairs(q, target(*e), pairs);
    });
  };
  auto realPair = [](const vSqlQuery& q, float* out) {
    out[0] = Real(q, 1);
    out[1] = Real(q, 2);
  };
  using Pairs = float (*)[2];
  blobPairs(L"tblSlabCrackM_Room", &JCBaseModel::m_RoomSlabArray, [](JCRoomSlab& s) -> Pairs { return s.m_fCrackM; }, 4);
  blobPairs(L"tblSlabCrackM_Grid", &JCBaseModel::m_GridSlabArray, [](JCGridSlab& s) -> Pairs { return s.m_fCrackM; }, 4);
  blobPairs(L"tblSlabCrackM_Column", &JCBaseModel::m_ColumnSlabArray,
            [](JCColumnSlab& s) -> Pairs { return s.m_fCrackM; }, 2);
  ForEachRow(*this, L"tblSlabCrackM_Wall", [&](const vSqlQuery& q, int) {
    if (JCWallSlab* s = At(m.m_WallSlabArray, q.getIntField(0, 0))) realPair(q, s->m_fCrackM);
  });
  blobPairs(L"tblSlabCrackM_Diliang", &JCBaseModel::m_DiliangSlabArray,
            [](JCDiliangSlab& s) -> Pairs { return s.m_fCrackM; }, 2);
  blobPairs(L"tblDaisCrackM", &JCBaseModel::m_DaisArray,
            [](JCDais& c) -> Pairs { return c.m_fCrackM; }, 4);
  blobPairs(L"tblDiliangCrackM", &JCBaseModel::m_DiliangArray, [](JCDiliang& b) -> Pairs { return b.m_fCrackM; }, 9);
  blobPairs(L"tblLaliangCrackM", &JCBaseModel::m_LaliangArray, [](JCLaliang& b) -> Pairs { return b.m_fCrackM; }, 9);
  ForEachRow(*this, L"tblTiaojiCrackM", [&](const vSqlQuery& q, int) {
    if (JCTiaoji* t = At(m.m_TiaojiArray, q.getIntField(0, 0))) realPair(q, t->m_fCrackM);
  });
  blobPairs(L"tblDujiCrackM", &JCBaseModel::m_DujiArray,
            [](JCDuji& f) -> Pairs { return f.m_fCrackM; }, 4);
  return 0;
}
