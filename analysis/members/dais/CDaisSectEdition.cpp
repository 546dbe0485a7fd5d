/*
 * Reads and writes the section results of a pile cap for the EC2 and ACI sets through one archive.
 * Each Serialize handles the common head first and then its lists in a fixed order, passing
 * SectList a lambda that archives one record field by field. The same lambdas serve both
 * directions, so moving or adding a field changes loading and storing together. Storing uses the
 * newest layout whatever version is passed; the version steers loading alone.
 */
#include "members/dais/CDaisSectEdition.h"

#include "classlib/CArchive.h"
#include "members/dais/DaisSectList.h"
#include "model/ArchiveValue.h"

namespace {

// Bending sections of both editions: the width exists from 20191230 on.
void SecMdList(CArchive& ar, CArray<DaisSecMd, const DaisSecMd&>& list, int version) {
  const bool store = ar.IsStoring() != 0;
  // The 36 equals nine 4-byte values, the record without b; with b it takes 40 bytes. Loading an
  // older version leaves b untouched, 0 by default, which is why SettleRigid tests b before it
  // divides by it.
  SectList(ar, list, 36, [&](DaisSecMd& r) {
    ArchiveValues<int>(ar, {&r.type, &r.face});
    ArchiveValue(ar, r.theta);
    if (store || version >= 20191230) ArchiveValue(ar, r.b);
    ArchiveValues<float>(ar, {&r.b0, &r.d, &r.M});
    ArchiveValue(ar, r.comb);
    ArchiveValues<float>(ar, {&r.AsCalc, &r.AsMin});
  });
}

// A 4-byte value older files carry and nothing reads.
void Discard(CArchive& ar) {
  // The read only moves the archive past the value, so this is for loading alone; the callers test
  // early, which is false when storing.
  int unused = 0;
  ar >> unused;
}

}  // namespace

CDaisSectEU::~CDaisSectEU() = default;
CDaisSectUS::~CDaisSectUS() = default;

void CDaisSectEU::Serialize(CArchive& ar, int version) {
  const bool store = ar.IsStoring() != 0;
  // Loading meets three two-pile layouts. The early one has 13 values plus three discarded ones,
  // 64 bytes; between the two limits the 13 stand alone, 52 bytes; the current one adds zivLen,
  // MAlt and combM2, 64 bytes again. Early and current records are equally long but ordered
  // differently, so the version has to choose.
  const bool current = store || version >= 20191230;
  const bool early = !store && version <= 20191206;
  SerializeHead(ar);
  SecMdList(ar, m_SecM, version);
  SectList(ar, m_SecTwoPile, 52, [&](SecTwoPile& r) {
    ArchiveValues<float>(ar, {&r.theta, &r.b, &r.d, &r.as});
    if (early) Discard(ar);
    if (current) ArchiveValues<float>(ar, {&r.zivLen, &r.MAlt});
    ArchiveValues<float>(ar, {&r.M, &r.V});
    if (current) ArchiveValue(ar, r.combM2);
    ArchiveValues<int>(ar, {&r.combM, &r.combV});
    ArchiveValues<float>(ar, {&r.AsCalc, &r.RsMin, &r.AsvCalc});
    if (early) Discard(ar);
    ArchiveValue(ar, r.RsvMin);
    if (early) Discard(ar);
    ArchiveValue(ar, r.Vmax);
  });
  // Two ints, seven doubles and a float give 8 + 56 + 4 = 68 bytes, the sum of the fields without
  // any padding of the struct.
  SectList(ar, m_SecColPunch, 68, [&](SecColPunch& r) {
    ArchiveValues<int>(ar, {&r.step, &r.comb});
    ArchiveValues<double>(ar, {&r.VEd2, &r.MEdx, &r.MEdy, &r.Pcr, &r.d, &r.a, &r.beta});
    ArchiveValue(ar, r.RS);
  });
  SectList(ar, m_SecCornerPile, 48, [&](SecCornerPile& r) {
    ArchiveValues<int>(ar, {&r.formula, &r.pile, &r.comb});
    ArchiveValues<float>(ar, {&r.VEd2, &r.Pcr, &r.a1x, &r.a1y, &r.c1, &r.c2, &r.DP, &r.d, &r.RS});
  });
  const auto tri = [&](SecTri& r) {
    ArchiveValues<int>(ar, {&r.formula, &r.pile, &r.comb});
    ArchiveValues<float>(ar, {&r.VEd3, &r.Pcr, &r.a, &r.c, &r.theta, &r.DP, &r.d, &r.RS});
  };
  SectList(ar, m_SecTriBottom, 44, tri);
  SectList(ar, m_SecTriTop, 44, tri);
  SectList(ar, m_SecColShear, 68, [&](SecColShear& r) {
    ArchiveValues<int>(ar, {&r.step, &r.comb});
    ArchiveValues<double>(ar, {&r.VEd, &r.MEdx, &r.MEdy, &r.u0, &r.d, &r.w, &r.beta});
    ArchiveValue(ar, r.RS);
  });
  SectList(ar, m_SecPileShear, 36, [&](SecPileShear& r) {
    ArchiveValues<int>(ar, {&r.comb, &r.pile});
    ArchiveValues<double>(ar, {&r.VEd, &r.u0, &r.d});
    ArchiveValue(ar, r.RS);
  });
  SectList(ar, m_SecQ, 36, [&](SecQ& r) {
    ArchiveValue(ar, r.type);
    ArchiveValue(ar, r.theta);
    ArchiveValue(ar, r.comb);
    ArchiveValues<float>(ar, {&r.VEd1, &r.beta, &r.av, &r.B, &r.d, &r.RS});
  });
  SectList(ar, m_SecN, 28, [&](SecN& r) {
    ArchiveValues<int>(ar, {&r.member, &r.comb});
    ArchiveValues<float>(ar, {&r.Nl, &r.Ac0, &r.Ac1, &r.Anet, &r.RS});
  });
}

void CDaisSectUS::Serialize(CArchive& ar, int version) {
  SerializeHead(ar);
  // The bending list is the one list here that depends on the version; a changed field in another
  // list needs its own version test to keep existing files readable.
  SecMdList(ar, m_SecM, version);
  SectList(ar, m_SecTwoPile, 64, [&](SecTwoPile& r) {
    ArchiveValues<float>(ar, {&r.theta, &r.b, &r.d, &r.as, &r.a, &r.M, &r.V});
    ArchiveValues<int>(ar, {&r.combM, &r.combV});
    ArchiveValues<float>(ar, {&r.AsCalc, &r.RsMin, &r.AsvCalc, &r.AshCalc, &r.RsvMin, &r.RshMin, &r.Vmax});
  });
  SectList(ar, m_SecColPunch, 132, [&](SecColPunch& r) {
    ArchiveValues<int>(ar, {&r.formula, &r.step, &r.comb});
    ArchiveValue(ar, r.VEd2);
    ArchiveValue(ar, r.perSide);
    // Flag, length and depth alternate for each j instead of following array by array: five groups
    // of 4 + 16 bytes make 100 of the 132.
    for (int j = 0; j < 5; ++j) {
      ArchiveValue(ar, r.sideFlag[j]);
      ArchiveValues<double>(ar, {&r.len[j], &r.dep[j]});
    }
    ArchiveValues<float>(ar, {&r.Cp, &r.RS});
  });
  SectList(ar, m_SecCornerPile, 52, [&](SecCornerPile& r) {
    ArchiveValues<int>(ar, {&r.formula, &r.pile, &r.comb});
    ArchiveValues<float>(ar, {&r.VEd3, &r.Pcr, &r.a1x, &r.a1y, &r.c1, &r.c2, &r.DP, &r.d, &r.Cp, &r.RS});
  });
  const auto tri = [&](SecTri& r) {
    ArchiveValues<int>(ar, {&r.formula, &r.pile, &r.comb});
    ArchiveValues<float>(ar, {&r.VEd3, &r.Pcr, &r.a, &r.c, &r.theta, &r.DP, &r.d, &r.Cp, &r.RS});
  };
  SectList(ar, m_SecTriBottom, 48, tri);
  SectList(ar, m_SecTriTop, 48, tri);
  SectList(ar, m_SecQ, 36, [&](SecQ& r) {
    ArchiveValue(ar, r.type);
    ArchiveValue(ar, r.theta);
    ArchiveValue(ar, r.comb);
    ArchiveValues<float>(ar, {&r.VEd1, &r.M, &r.w, &r.B, &r.d, &r.RS});
  });
  SectList(ar, m_SecN, 28, [&](SecN& r) {
    ArchiveValues<int>(ar, {&r.member, &r.comb});
    ArchiveValues<float>(ar, {&r.Nl, &r.Ag, &r.A2, &r.A1, &r.RS});
  });
}
