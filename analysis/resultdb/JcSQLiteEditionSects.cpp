// The section records of pile caps and footings under the code edition the run used, in the layout of
// the Chinese-code records that the table writers read. Under EC2 and ACI the Chinese records are not
// filled, so reading them wrote results the run never produced.
#include <algorithm>

#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiSectCodes.h"
#include "model/CBaseModel.h"
#include "resultdb/JcSQLiteSections.h"

namespace {

// Marker of a column-side record that punches a step of the cap.
constexpr int kCapStepMarker = -9999;

template <class From, class To, class Map>
void CopyList(const CArray<From, const From&>& from, CArray<To, const To&>& to, Map map, bool append = false) {
  if (!append) to.RemoveAll();
  for (INT_PTR i = 0; i < from.GetSize(); ++i) {
    To r;
    map(from[i], r);
    to.Add(r);
  }
}

// A column-side record names the cap's columns and walls when it belongs to the body of the top step,
// else the step marker.
template <class Rec>
void ColumnBody(const CDais& cap, const Rec& from, CDaisSect::SecColPunch& r) {
  const int steps = cap.m_pDef != nullptr ? std::clamp(cap.m_pDef->nstep, 1, 2) : 1;
  if (from.step != steps) {
    r.nCol = 1;
    r.colId[0] = kCapStepMarker;
    return;
  }
  r.nCol = static_cast<int>(std::min<INT_PTR>(cap.m_aColumn.GetSize(), 10));
  for (int k = 0; k < r.nCol; ++k) r.colId[k] = cap.m_aColumn[k];
  r.nWall = static_cast<int>(std::min<INT_PTR>(cap.m_aWall.GetSize(), 10));
  for (int k = 0; k < r.nWall; ++k) r.wallId[k] = cap.m_aWall[k];
}

template <class Set>
void CapListsOf(const CDais& cap, const Set& s, CDaisSect& out) {
  out.Asx = s.Asx, out.Asy = s.Asy, out.Asx_top = s.Asx_top, out.Asy_top = s.Asy_top;
  out.Rsx = s.Rsx, out.Rsy = s.Rsy, out.Rsx_top = s.Rsx_top, out.Rsy_top = s.Rsy_top;
  out.Areax = s.Areax, out.Areay = s.Areay, out.bx = s.bx, out.by = s.by;
  CopyList(s.m_SecTwoPile, out.m_SecTwoPile, [](const auto& f, CDaisSect::SecTwoPile& r) {
    r.theta = f.theta, r.b = f.b, r.h0 = f.d, r.as = f.as, r.M = f.M, r.V = f.V;
    r.combM = f.combM, r.combV = f.combV;
    r.AsCalc = f.AsCalc, r.RsMin = f.RsMin, r.AsvCalc = f.AsvCalc, r.RsvMin = f.RsvMin, r.Vmax = f.Vmax;
    if constexpr (requires { f.AshCalc; }) r.AshCalc = f.AshCalc, r.RshMin = f.RshMin;
  });
  CopyList(s.m_SecColPunch, out.m_SecColPunch, [&cap](const auto& f, CDaisSect::SecColPunch& r) {
    ColumnBody(cap, f, r);
    r.comb = f.comb;
    r.Fl = static_cast<float>(f.VEd2);
    r.RS = f.RS;
  });
  // A corner listed with formula 0 was not checked: it holds no ratio (51, above every one taken).
  CopyList(s.m_SecCornerPile, out.m_SecCornerPile, [](const auto& f, CDaisSect::SecCornerPile& r) {
    r.pile = f.pile, r.comb = f.comb, r.RS = f.formula == 0 ? 51.0f : f.RS;
    if constexpr (requires { f.VEd2; }) r.Nl = f.VEd2;
    else r.Nl = f.VEd3;
  });
  // EC2 also checks the shear at the faces of the column (EN 1992-1-1 6.4.5(3)) and of the piles; the
  // design counts them with the column and the pile punching.
  if constexpr (requires { s.m_SecColShear; }) {
    CopyList(
        s.m_SecColShear, out.m_SecColPunch,
        [&cap](const auto& f, CDaisSect::SecColPunch& r) {
          ColumnBody(cap, f, r);
          r.comb = f.comb;
          r.Fl = static_cast<float>(f.VEd);
          r.RS = f.RS;
        },
        true);
    CopyList(
        s.m_SecPileShear, out.m_SecCornerPile,
        [](const auto& f, CDaisSect::SecCornerPile& r) {
          r.pile = f.pile, r.comb = f.comb, r.Nl = static_cast<float>(f.VEd), r.RS = f.RS;
        },
        true);
  }
  const auto tri = [](const auto& f, CDaisSect::SecTri& r) {
    r.pile = f.pile, r.comb = f.comb, r.Nl = f.VEd3, r.a = f.a, r.c = f.c, r.theta = f.theta, r.h0 = f.d, r.RS = f.RS;
  };
  // A corner listed with formula 0 was not checked: it holds no ratio (51, above every one taken).
  const auto triOf = [&tri](const auto& f, CDaisSect::SecTri& r) {
    tri(f, r);
    if (f.formula == 0) r.RS = 51.0f;
  };
  CopyList(s.m_SecTriBottom, out.m_SecTriBottom, triOf);
  CopyList(s.m_SecTriTop, out.m_SecTriTop, triOf);
  CopyList(s.m_SecQ, out.m_SecQ, [](const auto& f, CDaisSect::SecQ& r) {
    r.type = f.type, r.theta = f.theta, r.comb = f.comb, r.V = f.VEd1, r.b0 = f.B, r.h0 = f.d, r.RS = f.RS;
  });
  CopyList(s.m_SecN, out.m_SecN, [](const auto& f, CDaisSect::SecN& r) {
    r.member = f.member, r.comb = f.comb, r.Nl = f.Nl, r.RS = f.RS;
  });
}

// Appends the entries of a punching list to the Chinese one; entries without a combination hold no check.
template <class PunchRec>
void FootingPunchOf(int count, const PunchRec* recs, int capacity, CDujiSect& out, int& n) {
  for (int k = 0; k < std::min(count, capacity) && n < kDujiMaxPunchSects; ++k) {
    const PunchRec& f = recs[k];
    if (f.nComb < 0) continue;
    DujiPunchRec& r = out.m_Punch[n++];
    r = DujiPunchRec{};
    r.nStep = f.nStep;
    r.nComb = f.nComb;
    if constexpr (requires { f.dVEd2; }) {
      r.fFl = static_cast<float>(f.dVEd2);
      r.fH0 = static_cast<float>(f.dD[0]);
    } else {
      r.fFl = static_cast<float>(f.dVEd);
      r.fH0 = static_cast<float>(f.dD);
    }
    r.fRatio = f.fRatio;
  }
}

// One-way shear: A0 is B·d under EC2 and stored as A0 under ACI.
void FootingShearOf(int count, const DujiShearRecEU* recs, bool areaStored, CDujiSect& out) {
  out.m_nShear = std::clamp(count, 0, kDujiMaxShearSects);
  for (int k = 0; k < out.m_nShear; ++k) {
    const DujiShearRecEU& f = recs[k];
    DujiShearRec& r = out.m_Shear[k];
    r = DujiShearRec{};
    r.nStep = f.nStep, r.nSide = f.nSide, r.nComb = f.nComb;
    r.fVs = f.fVEd;
    r.fA0 = areaStored ? f.fB : f.fB * f.fD;
    r.fH0 = f.fD;
    r.fRatio = f.fRatio;
  }
}


}  // namespace

namespace jcdb {

const CDaisSect* CapSectOfRun(int edition, const CDais& cap, CDaisSect& scratch) {
  if (edition == 1) {
    const auto* s = dynamic_cast<const CDaisSectEU*>(cap.m_pSectEU);
    if (s == nullptr) return nullptr;
    CapListsOf(cap, *s, scratch);
    return &scratch;
  }
  if (edition == 2) {
    const auto* s = dynamic_cast<const CDaisSectUS*>(cap.m_pSectUS);
    if (s == nullptr) return nullptr;
    CapListsOf(cap, *s, scratch);
    return &scratch;
  }
  return cap.m_pSect;
}

int CapPileFacesOfRun(int edition, const CDais& cap) {
  if (edition != 1) return 0;
  const auto* s = dynamic_cast<const CDaisSectEU*>(cap.m_pSectEU);
  return s != nullptr ? static_cast<int>(s->m_SecPileShear.GetSize()) : 0;
}

const CDujiSect* FootingSectOfRun(int edition, const CDuji& footing, CDujiSect& scratch) {
  if (edition == 1) {
    const CDujiSectEU* s = footing.m_pSectEU;
    if (s == nullptr) return nullptr;
    // The punching at the basic control perimeter and the shear at the column face (EN 1992-1-1 6.4.5(3)).
    int n = 0;
    FootingPunchOf(s->m_nPunch, s->m_Punch, kDujiMaxPunchSects, scratch, n);
    FootingPunchOf(s->m_nPunchFace, s->m_PunchFace, kDujiMaxPunchFaces, scratch, n);
    scratch.m_nPunch = n > 0 ? n : -1;
    FootingShearOf(s->m_nShear, s->m_Shear, false, scratch);
    scratch.m_bCompress = s->m_bCompress;
    scratch.m_Compress = s->m_Compress;
    return &scratch;
  }
  if (edition == 2) {
    const CDujiSectUS* s = footing.m_pSectUS;
    if (s == nullptr) return nullptr;
    int n = 0;
    FootingPunchOf(s->m_nPunch, s->m_Punch, kDujiMaxPunchSects, scratch, n);
    // 0: the punching is left to the punching members standing on the footing.
    scratch.m_nPunch = s->m_nPunch == 0 ? 0 : (n > 0 ? n : -1);
    FootingShearOf(s->m_nShear, s->m_Shear, true, scratch);
    scratch.m_bCompress = s->m_bBearing;
    scratch.m_Compress = s->m_Bearing;
    return &scratch;
  }
  return footing.m_pSect;
}

}  // namespace jcdb
