// Pile cap, its definition and result records: life, own definition, areas, the result archive, the
// civil-defence and reinforcement-drawing classifications and the pile edge ratio.
#include "members/dais/CDais.h"

#include <algorithm>
#include <cmath>

#include "classlib/CArchive.h"
#include "common/CommonGeom.h"
#include "fea/CFeaPlate.h"
#include "framework/CommandFunc.h"
#include "geometry/geLine2d.h"
#include "model/CCalPara.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/DaisLoads.h"
#include "members/dais/DaisSectList.h"
#include "model/CDijiCap.h"
#include "members/pile/CPile.h"
#include "model/ArchiveValue.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

// Builds and frees a pile cap and turns a definition into the cap's own rotated copy, from whose
// outlines the plan areas and concrete volumes are computed. One set of Serialize routines both
// saves and loads, so the order of calls is the archive layout, and version tests gate the values
// that older archives lack. Loading works on a cap whose combination records and section sets are
// already allocated. The remaining queries combine the model's plates, piles and combinations with
// the cap's stored results.
CDais::CDais() : m_pDijiCap(new CDijiCap()), m_pSect(new CDaisSect()) {}

// m_pDef is left alone because it points either to m_pOwnDef, deleted here, or to a definition the
// cap does not own. The destructor is defined where DaisLoads is complete, as the unique_ptr
// m_pLoads needs to destroy its object.
CDais::~CDais() {
  m_aCombResult.DeepRemoveAll();
  delete m_pDijiCap;
  delete m_pSect;
  delete m_pSectUS;
  delete m_pSectEU;
  delete m_pOwnDef;
}

double CDais::MakeOwnDefinition(const CDaisDef& def) {
  if (m_pOwnDef == nullptr) m_pOwnDef = new CDaisDef();
  *m_pOwnDef = def;
  // The copy brought the source's number with it. It is replaced before RotateToNormal, which may
  // name that number in a message.
  m_pOwnDef->m_nId = m_nIndex;
  m_pDef = m_pOwnDef;
  // The angle and eccentricities are saved before the turn, so m_dAng0 keeps the angle as read
  // while m_dAng may change below.
  m_dAng0 = m_dAng;
  m_dEx0 = m_dEx;
  m_dEy0 = m_dEy;
  double a1 = 0.0, a2 = 0.0;
  int shape = 0;
  m_pOwnDef->RotateToNormal(a1, a2, shape);
  // A smaller turn leaves m_dAng as it is but is still returned; a2 and shape are not used
  // further.
  if (std::fabs(a1) > 0.001) m_dAng = AngleTo360(m_dAng + a1);
  return a1;
}

CDaisDef::~CDaisDef() = default;

CDaisResult::~CDaisResult() = default;

namespace {
// Plan area of a step: its outline, or the circle of diameter d for a circular cap.
double StepArea(const gePolygon2d& outline, double d, int circular) {
  if (circular) return 3.14159265358979323846 * d * d / 4.0;
  return outline.NumVerts() >= 3 ? outline.Area() : 0.0;
}
}  // namespace

double CDaisDef::GetArea() const { return StepArea(m_aStep[0], m_dD, ns == 0); }

// A sloped step uses the frustum formula: areas 4 and 1 with height 0.3 give (4 + 1 + 2) * 0.3 / 3
// = 0.7, where a stepped one gives 1 * 0.3.
double CDaisDef::GetVolume() const {
  const double a1 = GetArea();
  double v = a1 * m_nHeight1;
  if (nstep > 1) {
    const double a2 = StepArea(m_aStep[1], m_dD2, ns == 0);
    // A sloped second step is a frustum between the two outlines.
    v += nstep == 2 && (means == 1 || means == 11) ? (a1 + a2 + std::sqrt(a1 * a2)) * m_nHeight2 / 3 : a2 * m_nHeight2;
  }
  return v;
}

double CDaisDef::GetVolumeBelow(double depth) const {
  const double a1 = GetArea();
  // The clamp makes a negative depth count as 0 and stops the first step's share at its full
  // height.
  double v = a1 * std::clamp(depth, 0.0, static_cast<double>(m_nHeight1));
  // Height reached within step 2: zero or negative while depth ends in step 1, and capped at the
  // step's height above that.
  const double t = std::min(depth - m_nHeight1, static_cast<double>(m_nHeight2));
  if (nstep <= 1 || t <= 0.0) return v;
  const double a2 = StepArea(m_aStep[1], m_dD2, ns == 0);
  // r is the square root of the area at height t. Areas 4 and 1 at half of a 0.3 step give r =
  // 1.5, at = 2.25 and (4 + 2.25 + 3) * 0.15 / 3 = 0.4625. At full height r * r equals a2, which
  // agrees with GetVolume.
  if (Step2IsConical() == 0 || m_nHeight2 <= 0) return v + a2 * t;
  // The frustum from the base of step 2 up to t, its outline shrinking linearly to the step's top.
  const double r = std::sqrt(a1) + (std::sqrt(a2) - std::sqrt(a1)) * t / m_nHeight2;
  const double at = r * r;
  return v + (a1 + at + std::sqrt(a1 * at)) * t / 3;
}

void CDaisResult::Serialize(CArchive& ar) {
  ArchiveValue(ar, m_nKind);
  ArchiveValues<float>(ar, {&Mx, &My, &Mx_top, &My_top, &Asx, &Asy, &Asx_top, &Asy_top, &V, &Nmax, &Nmin,
                            &Navg, &RS_ColPunch, &RS_PilePunch, &RS_Shear, &RS_LocalComp});
}

CDaisSect::~CDaisSect() = default;

CDaisSectBase::~CDaisSectBase() = default;

void CDaisSectBase::SerializeHead(CArchive& ar) {
  ArchiveValues<float>(ar, {&Areax, &Areay, &bx, &by, &Asx, &Asy, &Rsx, &Rsy, &Asx_top, &Asy_top, &Rsx_top, &Rsy_top});
}

// Lists follow each other without tags, so their order and the order of values within a record
// must stay fixed. A new value needs a version test of its own, or older archives would be read
// out of step.
void CDaisSect::Serialize(CArchive& ar, int version) {
  const bool store = ar.IsStoring() != 0;
  SerializeHead(ar);
  // 32 equals the bytes of a record without b and AsMin: eight values of four bytes.
  SectList(ar, m_SecM, 32, [&](SecM& r) {
    ArchiveValues<int>(ar, {&r.type, &r.face});
    ArchiveValue(ar, r.theta);
    if (store || version > 20191205) ArchiveValue(ar, r.b);
    ArchiveValues<float>(ar, {&r.b0, &r.h0, &r.M});
    ArchiveValue(ar, r.comb);
    ArchiveValue(ar, r.AsCalc);
    if (store || version > 20191205) ArchiveValue(ar, r.AsMin);
  });
  SectList(ar, m_SecTwoPile, 60, [&](SecTwoPile& r) {
    ArchiveValues<float>(ar, {&r.theta, &r.b, &r.h0, &r.as, &r.a, &r.M, &r.V});
    ArchiveValues<int>(ar, {&r.combM, &r.combV});
    ArchiveValues<float>(ar, {&r.AsCalc, &r.RsMin, &r.AsvCalc, &r.AshCalc, &r.RsvMin, &r.RshMin});
    if (store || version > 20150828) ArchiveValue(ar, r.Vmax);
  });
  SectList(ar, m_SecColPunch, 44, [&](SecColPunch& r) {
    if (store || version >= 20171108) {
      ArchiveValue(ar, r.nCol);
      // The count indexes colId, which has ten places, so it is checked before the ids are read;
      // nWall is treated likewise.
      if (r.nCol < 0 || r.nCol > 10) AfxThrowInvalidArgException();
      for (int i = 0; i < r.nCol; ++i) ArchiveValue(ar, r.colId[i]);
      ArchiveValue(ar, r.nWall);
      if (r.nWall < 0 || r.nWall > 10) AfxThrowInvalidArgException();
      for (int i = 0; i < r.nWall; ++i) ArchiveValue(ar, r.wallId[i]);
    } else {
      // The older layout holds a single column id and no counts, so the counts are set to one
      // column and no wall.
      ArchiveValue(ar, r.colId[0]);
      r.nCol = 1;
      r.nWall = 0;
    }
    ArchiveValue(ar, r.comb);
    ArchiveValues<float>(ar, {&r.F, &r.sumQ, &r.Fl, &r.hc, &r.bc, &r.ax, &r.ay, &r.h0, &r.RS});
  });
  SectList(ar, m_SecCornerPile, 36, [&](SecCornerPile& r) {
    ArchiveValues<int>(ar, {&r.pile, &r.comb});
    ArchiveValues<float>(ar, {&r.Nl, &r.a1x, &r.a1y, &r.c1, &r.c2, &r.h0, &r.RS});
  });
  const auto tri = [&](SecTri& r) {
    ArchiveValues<int>(ar, {&r.pile, &r.comb});
    ArchiveValues<float>(ar, {&r.Nl, &r.a, &r.c, &r.theta, &r.h0, &r.RS});
  };
  SectList(ar, m_SecTriBottom, 32, tri);
  SectList(ar, m_SecTriTop, 32, tri);
  SectList(ar, m_SecQ, 32, [&](SecQ& r) {
    ArchiveValue(ar, r.type);
    ArchiveValue(ar, r.theta);
    ArchiveValue(ar, r.comb);
    ArchiveValues<float>(ar, {&r.V, &r.a, &r.b0, &r.h0, &r.RS});
  });
  SectList(ar, m_SecN, 28, [&](SecN& r) {
    ArchiveValues<int>(ar, {&r.member, &r.comb});
    ArchiveValues<float>(ar, {&r.Nl, &r.Aln, &r.Ab, &r.Al, &r.RS});
  });
}

void CDais::Serialize(CArchive& ar, int version) {
  ArchiveValue(ar, m_nSoilGDef);
  ArchiveValues<double>(ar, {&m_dSoilG, &m_dSelfWeight, &m_dNetPress});
  int n = static_cast<int>(m_aCombResult.GetSize());
  ArchiveValue(ar, n);
  // When loading, n has just been replaced by the archived count, so the result array must already
  // be sized to the combinations. A smaller count is accepted and leaves the later slots
  // untouched.
  if (ar.IsLoading() && (n < 0 || n > m_aCombResult.GetSize())) {
    // Stop before the records: what was read so far stays.
    CString text;
    text.Format(L"承台%d的结果记录数%d与组合数%d不符，结果文件未读完", m_nIndex + 1, n,
                static_cast<int>(m_aCombResult.GetSize()));
    CommandFunc::RefPrint(text.GetString(), 1);
    AfxThrowInvalidArgException();
  }
  for (int i = 0; i < n; ++i) {
    // Reading into the spare still consumes the record's bytes, so the following records stay
    // aligned.
    CDaisResult spare;  // an empty slot: a default record
    (m_aCombResult[i] != nullptr ? m_aCombResult[i] : &spare)->Serialize(ar);
  }
  if (ar.IsStoring() || version > 20171025) ArchiveValue(ar, m_dSettle);
  m_aArchived.Serialize(ar);
  // The archive does not mark which section sets exist. The same pointers must be non-null when
  // loading as when saving, or everything after them shifts.
  if (m_pSect != nullptr) m_pSect->Serialize(ar, version);
  if (m_pSectUS != nullptr) m_pSectUS->Serialize(ar, version);
  if (m_pSectEU != nullptr) m_pSectEU->Serialize(ar, version);
  if (m_pDijiCap != nullptr) m_pDijiCap->Serialize(ar);
  // The second index runs outermost, so the values are not in the array's memory order.
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 4; ++i) ArchiveValue(ar, m_fCrackM[i][j]);
}

// The search stops at the first basic combination with such load. After that a cap outside the
// finite-element model depends on the parameter rfdj alone, while an analysed one needs at least
// one plate with a nonzero grade. Indices outside the lists are skipped.
int CDais::IsRenfangCheck(const CBaseModel& model, const CCombKindLists& combs) const {
  const CBaseModel* m = &model;
  if (m->m_pCalPara == nullptr) return 0;
  bool found = false;
  for (INT_PTR i = 0; i < combs.BasicCombs.GetSize() && !found; ++i) {
    const int k = combs.BasicCombs[i];
    const CLoadComb* c = k >= 0 && k < m->m_aLoadComb.GetSize() ? m->m_aLoadComb[k] : nullptr;
    found = c != nullptr && c->IsHasRenfang() != 0;
  }
  if (!found) return 0;
  if (IsFea(*m) == 0) return m->m_pCalPara->rfdj != 0 ? 1 : 0;
  for (int i : m_aPlate) {
    const CFeaPlate* p = i >= 0 && i < m->m_aFeaPlate.GetSize() ? m->m_aFeaPlate[i] : nullptr;
    if (p != nullptr && p->m_nRfGrade != 0) return 1;
  }
  return 0;
}

int CDais::GetDrawReinforceCode(const CBaseModel& model) const {
  const int code = model.m_nCodeType;
  const CDaisSectBase* s = code == 2 ? m_pSectUS : code == 1 ? m_pSectEU : m_pSect;
  if (s == nullptr) return 0;
  switch (GetPileLayoutCode(model)) {
    // Layout 1 gives 2 as soon as either top steel exceeds 1e-6, else 1.
    case 1: return s->Asx_top > 1e-6 || s->Asy_top > 1e-6 ? 2 : 1;
    case 2: return 5;
    case 3: return 6;
    // Here the sign of Asx_top decides, so zero top steel gives 3.
    case 4: return s->Asx_top < 0 ? 4 : 3;
    default: return 0;
  }
}

double CDais::GetPileEdgeRatio(const CBaseModel& model, int pile) const {
  const CBaseModel* m = &model;
  const CPile* p = pile >= 0 && pile < m->m_aPile.GetSize() ? m->m_aPile[pile] : nullptr;
  const CPileDef* def = p != nullptr ? p->GetDefPtr(model) : nullptr;
  const int n = m_poly.GetCount();
  if (def == nullptr || def->B <= 0 || n < 2) return 1.0;
  double e = 1e300;
  // The modulo joins the last vertex to the first, so the closing edge is measured too.
  for (int i = 0; i < n; ++i) e = std::min(e, geLine2d(m_poly[i], m_poly[(i + 1) % n]).DistanceTo(p->m_pt));
  // With B = 400 an edge distance of 300 gives 1.5; 100 gives 0.5, raised to 1, and 900 gives 4.5,
  // cut to 3.
  return std::clamp(2 * e / def->B, 1.0, 3.0);
}
