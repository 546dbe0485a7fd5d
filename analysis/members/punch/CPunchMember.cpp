// Punching members: their bearing member, heights and archive, the columns and walls of a group.
#include "model/ModelParams.h"
#include "model/CPunchMember.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "classlib/CArchive.h"
#include "geometry/gePolyCurve.h"
#include "codes/Ec2AciFormulas.h"
#include "codes/MaterialStrength.h"
#include "codes/PunchResistance.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "fea/CFeaPlate.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/ArchiveValue.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"
#include "model/CWall.h"
#include "model/CZivNode.h"
#include "model/WallGroups.h"

namespace {

// Material kinds of the parameter block.
constexpr int kMatDuji = 0, kMatDais = 1, kMatRaft = 4;

// The cast turns a negative id into a huge unsigned number, so the unset id -1 falls in no range.
inline bool InRange(int id, unsigned lo, unsigned hi) {
  const unsigned u = static_cast<unsigned>(id);
  return u >= lo && u <= hi;
}


// Throws on an index outside the array, but an element inside it may still be null.
template <class T, class Arr>
T* At(Arr& arr, int i) {
  if (i < 0 || i >= arr.GetSize()) AfxThrowInvalidArgException();
  return arr[i];
}

// One id number covers three arrays: 0 to 9999 rafts, 10000 to 19999 caps, 20000 to 29999
// footings, so 10003 is entry 3 of m_aDais. An id of another range gives null, which lets callers
// try the three lookups in turn; an id in range but past the end of its array throws.
CRaft* RaftOf(const CBaseModel& model, int id) {
  if (!InRange(id, 0, 9999)) return nullptr;
  return At<CRaft>(model.m_aRaft, id);
}
CDais* DaisOf(const CBaseModel& model, int id) {
  if (!InRange(id, 10000, 19999)) return nullptr;
  return At<CDais>(model.m_aDais, id - 10000);
}
CDuji* DujiOf(const CBaseModel& model, int id) {
  if (!InRange(id, 20000, 29999)) return nullptr;
  return At<CDuji>(model.m_aDuji, id - 20000);
}

double DaisHeight(const CDais& d) { return d.m_nHeight1 + d.m_nHeight2; }

int RaftBottomCover(const CBaseModel& model) {
  return model.m_pCalPara != nullptr ? model.m_pCalPara->nBHC[kMatRaft] : 50;
}
int RaftTopCover(const CBaseModel& model) {
  if (model.m_pCalPara == nullptr) return 40;
  // A negative top cover stands for "same as the raft's general cover".
  return model.m_pCalPara->nBHC_Top < 0 ? model.m_pCalPara->nBHC[kMatRaft] : model.m_pCalPara->nBHC_Top;
}
int MatCover(const CBaseModel& model, int kind) {
  return model.m_pCalPara != nullptr ? model.m_pCalPara->nBHC[kind] : 50;
}

// h0 of the member of one id (sub: the sub-region rule), mm.
double IdH0(const CBaseModel& model, int id, bool sub) {
  // Only rafts heed sub: it takes the total thickness in place of the raft's own. A 600 mm raft
  // with 50 mm cover gives 600 - (50 + 10) = 540.
  if (CRaft* r = RaftOf(model, id)) return (sub ? r->GetTotalThick(model) : r->thick) - (RaftBottomCover(model) + 10);
  if (CDais* d = DaisOf(model, id)) return DaisHeight(*d) - (MatCover(model, kMatDais) + 10);
  if (CDuji* f = DujiOf(model, id)) return f->GetTotH(model) - (MatCover(model, kMatDuji) + 10);
  return 0.0;
}

}  // namespace

CPunchMember::~CPunchMember() = default;
CCompressMember::~CCompressMember() = default;

CPunchMember* CPunchMember::CreateNew() const { return new CPunchMember(); }

// On a raft the parameters decide; on a cap or footing the answer is 1, and without a bearing
// member 0.
int CPunchMember::IsHeightDiffMoment(const CBaseModel& model) const {
  if (InRange(m_nBearId, 0, 9999)) return model.m_pCalPara != nullptr ? model.m_pCalPara->IsHeightDiffMomentFea() : 0;
  return InRange(m_nBearId, 10000, 29999) ? 1 : 0;
}

// The order of the calls is the archive layout, so reading and writing must go through the same
// sequence. Storing writes all fields; loading an older version skips those it lacks, and they
// keep the values they held before the call.
void CPunchMember::Serialize(CArchive& ar, int version) {
  const bool store = ar.IsStoring() != 0;
  ArchiveValues<int>(ar, {&m_nNo, &m_nKind, &m_nBearId, &m_nBearSubId, &m_nReserved, &m_bCheck});
  if (store || version > 20160403) {
    m_aDuji.Serialize(ar);
    m_aDais.Serialize(ar);
    m_aRaft.Serialize(ar);
    ArchiveValue(ar, m_bFsb);
  }
  if (store || version > 20191127) ArchiveValue(ar, m_bUpward);
  m_aWall.Serialize(ar);
  m_aColumn.Serialize(ar);
  m_aPile.Serialize(ar);
}

void CCompressMember::Serialize(CArchive& ar) {
  ArchiveValues<int>(ar, {&m_nNo, &m_nKind, &m_nBearId, &m_nBearSubId, &m_nReserved});
  m_aWall.Serialize(ar);
  m_aColumn.Serialize(ar);
  m_aPile.Serialize(ar);
}

// ---- wall groups ----

namespace {

// Adds the wall and the columns at its two end nodes. The wall is added without looking at its
// mark, while a marked column is skipped, so two walls meeting at one column bring it in once. The
// marks must be sized for the model's walls and columns, as they are indexed unchecked.
void AddWallAndColumns(const CBaseModel& model, CPunchMember& body, int wall, PunchMemberMarks& marks) {
  CShearWall* w = At<CShearWall>(model.m_aShearWall, wall);
  body.m_aWall.Add(wall);
  marks.walls[static_cast<size_t>(wall)] = 1;
  for (int node : {w->nbg, w->ned}) {
    if (node < 0 || node >= model.m_aZivNode.GetSize() || model.m_aZivNode[node] == nullptr) continue;
    const CElemOnNode* on = model.m_aZivNode[node]->GetElemOnNode();
    const int col = on != nullptr ? on->m_nColumn : -1;
    if (col < 0) continue;
    if (marks.columns[static_cast<size_t>(col)] != 0) continue;
    body.m_aColumn.Add(col);
    marks.columns[static_cast<size_t>(col)] = 1;
  }
}

}  // namespace

void CPunchMember::AddWallGroup(const CBaseModel& model, const CWallGroup& group, PunchMemberMarks& marks) {
  for (POSITION pos = group.m_listWall.GetHeadPosition(); pos != nullptr;) {
    const CShearWall* w = group.m_listWall.GetNext(pos);
    // The wall is looked up again by m_nIndex, which therefore has to equal its place in
    // m_aShearWall.
    if (w != nullptr) AddWallAndColumns(model, *this, w->m_nIndex, marks);
  }
}

void CPunchMember::AddWalls(const CBaseModel& model, const CIntArray& walls, PunchMemberMarks& marks) {
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    if (walls[i] >= 0) AddWallAndColumns(model, *this, walls[i], marks);
}

// ---- bearing member and slab ----

CRaft* CPunchMember::GetBearRaft(const CBaseModel& model) const { return RaftOf(model, m_nBearId); }
CDais* CPunchMember::GetBearDais(const CBaseModel& model) const { return DaisOf(model, m_nBearId); }
CDuji* CPunchMember::GetBearDuji(const CBaseModel& model) const { return DujiOf(model, m_nBearId); }
CRaft* CPunchMember::GetBearSubRaft(const CBaseModel& model) const { return RaftOf(model, m_nBearSubId); }
CDais* CPunchMember::GetBearSubDais(const CBaseModel& model) const { return DaisOf(model, m_nBearSubId); }
CDuji* CPunchMember::GetBearSubDuji(const CBaseModel& model) const { return DujiOf(model, m_nBearSubId); }

int CPunchMember::GetBearSubKind() const {
  if (InRange(m_nBearSubId, 0, 9999)) return 0;
  if (InRange(m_nBearSubId, 10000, 19999)) return 1;
  if (InRange(m_nBearSubId, 20000, 29999)) return 2;
  return -1;
}

double CPunchMember::GetBearElevation(const CBaseModel& model) const {
  if (CRaft* r = GetBearRaft(model)) return r->dBotElevat;
  if (CDais* d = GetBearDais(model)) return d->m_dBotElevat;
  if (CDuji* f = GetBearDuji(model)) return f->m_dBotElev;
  return 0.0;
}

double CPunchMember::GetBearThickness(const CBaseModel& model) const {
  // Takes the raft's own thickness, whereas GetBearH0 starts from its total thickness.
  if (CRaft* r = GetBearRaft(model)) return r->thick;
  if (CDais* d = GetBearDais(model)) return DaisHeight(*d);
  if (CDuji* f = GetBearDuji(model)) return f->GetTotH(model);
  return 0.0;
}

namespace {
// The punched slab's id: the sub id when set.
int SlabId(const CPunchMember& b) { return b.m_nBearSubId != -1 ? b.m_nBearSubId : b.m_nBearId; }
}  // namespace

// The grade follows the slab that is punched, so a set sub id outranks the bearing id. Without
// parameters or a known id it is 30.
int CPunchMember::GetConcreteGrade(const CBaseModel& model) const {
  const int id = SlabId(*this);
  const CCalPara* p = model.m_pCalPara;
  if (p == nullptr) return 30;
  if (InRange(id, 0, 9999)) return p->nBetonLevel[kMatRaft];
  if (InRange(id, 10000, 19999)) return p->nBetonLevel[kMatDais];
  if (InRange(id, 20000, 29999)) return p->nBetonLevel[kMatDuji];
  return 30;
}

double CPunchMember::GetConcreteStrength(const CBaseModel& model) const {
  const int id = SlabId(*this);
  const CCalPara* p = model.m_pCalPara;
  if (p == nullptr) return 30;
  if (InRange(id, 0, 9999)) return p->ConcreteStrength(kMatRaft);
  if (InRange(id, 10000, 19999)) return p->ConcreteStrength(kMatDais);
  if (InRange(id, 20000, 29999)) return p->ConcreteStrength(kMatDuji);
  return 30;
}

int CPunchMember::GetSteelGrade(const CBaseModel& model) const {
  const int id = SlabId(*this);
  const CCalPara* p = model.m_pCalPara;
  if (p == nullptr) return 1;
  if (InRange(id, 0, 9999)) return p->nSteelLevel[kMatRaft];
  if (InRange(id, 10000, 19999)) return p->nSteelLevel[kMatDais];
  if (InRange(id, 20000, 29999)) return p->nSteelLevel[kMatDuji];
  return 1;
}

// The bottom flag matters for rafts alone; caps and footings use one cover for both faces. The
// extra 10 matches the one IdH0 subtracts, and GetSlabThickness relies on the two agreeing.
int CPunchMember::GetSlabCover(const CBaseModel& model, int bBottom) const {
  const int id = SlabId(*this);
  if (InRange(id, 0, 9999)) return (bBottom ? RaftBottomCover(model) : RaftTopCover(model)) + 10;
  if (InRange(id, 10000, 19999)) return MatCover(model, kMatDais) + 10;
  if (InRange(id, 20000, 29999)) return MatCover(model, kMatDuji) + 10;
  return 0;
}

// Adds the bottom cover back to h0 instead of reading the slab, so a pier height counted by
// GetSlabH0 is kept. A 600 mm raft with 50 mm cover and a 300 mm pier has h0 540 + 300 = 840 and
// thickness 840 + 60 = 900.
double CPunchMember::GetSlabThickness(const CBaseModel& model) const {
  const double h0 = GetSlabH0(model);
  const int id = SlabId(*this);
  if (InRange(id, 0, 29999)) return h0 + GetSlabCover(model, 1);
  return h0;
}

double CPunchMember::GetSlabH0(const CBaseModel& model) const {
  double h0 = 0.0;
  if (m_nBearSubId == -1) {
    h0 = IdH0(model, m_nBearId, false);
  } else {
    h0 = IdH0(model, m_nBearSubId, true);
    const CRaft* sub = GetBearSubRaft(model);
    // Here the body's single raft replaces the sub raft as the source of h0, provided the two have
    // nCeng 3 and 2.
    if (m_nKind == kPunchThickArea && sub != nullptr && sub->nCeng == 2 && m_aRaft.GetSize() == 1) {
      const CRaft* own = RaftOf(model, m_aRaft[0]);
      if (own != nullptr && own->nCeng == 3) h0 = own->GetTotalThick(model) - (RaftBottomCover(model) + 10);
    }
  }
  // For these kinds a pier deepens the slab only when exactly one column of the body has a pier
  // definition. Columns without one are not counted, and two with one add nothing, since no single
  // height would apply.
  if (m_nKind == 0 || m_nKind == 2 || m_nKind == 3 || m_nKind == 4) {
    const CColumnPierDef* only = nullptr;
    int count = 0;
    for (INT_PTR i = 0; i < m_aColumn.GetSize(); ++i) {
      const CColumnPierDef* p = At<CColumn>(model.m_aColumn, m_aColumn[i])->GetPierDefPtr(model);
      if (p != nullptr) ++count, only = p;
    }
    if (count == 1) h0 += only->h;
  }
  return h0;
}

// For a raft the result depends on the workspace, so dH0 and dDirH0[1] to dDirH0[4] must be set
// before the call. For caps and footings the workspace is not read.
double CPunchMember::GetBearH0(const PunchInput& ctx) const {
  if (CRaft* r = GetBearRaft(ctx.model)) {
    double h0 = r->GetTotalThick(ctx.model) - (RaftBottomCover(ctx.model) + 10);
    const PunchWorkspace& w = ctx.ws;
    bool equal = true;
    // The sub raft's thickness is added only if all four directions have the common h0; one
    // direction differing by more than 1e-6 leaves it out.
    for (int j = 1; j <= 4; ++j) equal = equal && std::fabs(w.dDirH0[j] - w.dH0) <= 1e-6;
    if (CRaft* sub = GetBearSubRaft(ctx.model); sub != nullptr && equal) h0 += sub->thick;
    return h0;
  }
  return IdH0(ctx.model, m_nBearId, false);
}

// Writes the vertices from index 1 and repeats the first one at n + 1, so side j runs from j to j
// + 1; index 0 is left untouched. Returns the vertex count, or 0 without a bearing member, with
// too small a buffer or with fewer than three distinct vertices.
int CPunchMember::GetBearOutline(const CBaseModel& model, double* x, double* y, int capacity) const {
  gePolygon2d poly;
  if (CRaft* r = GetBearRaft(model)) {
    poly = r->m_poly;
    const CRaft* sub = GetBearSubRaft(model);
    const bool own = m_nKind == 1 || m_nKind == 6 || m_nKind == 7 || m_nKind == 8;
    // The tops are compared in metres, thickness in mm times 0.001 plus bottom level. A bearing
    // raft of 800 mm at -5.0 tops out at -4.2, a sub raft of 500 mm at -5.0 at -4.5; the bearing
    // raft is higher, so the sub raft's outline is taken if its nCeng is 3.
    if (!own && sub != nullptr && sub->nCeng == 3 &&
        r->GetTotalThick(model) * 0.001 + r->dBotElevat - 1e-6 > sub->GetTotalThick(model) * 0.001 + sub->dBotElevat)
      poly = sub->m_poly;
  } else if (CDais* d = GetBearDais(model)) {
    poly = d->m_poly;
  } else if (CDuji* f = GetBearDuji(model)) {
    poly = f->m_poly;
  } else {
    return 0;
  }
  int n = 0;
  for (int i = 0; i < poly.GetCount(); ++i) {
    const gePoint2d p = poly[i];
    // Drops a vertex that repeats the one before it, which would make a side of no length and no
    // direction.
    if (n > 0 && std::fabs(p.x - x[n]) < 1e-3 && std::fabs(p.y - y[n]) < 1e-3) continue;
    // Keeps room for the closing point: a capacity of 6 takes four vertices at 1 to 4 and the
    // closure at 5, and a fifth vertex returns 0.
    if (n + 2 >= capacity) return 0;
    ++n;
    x[n] = p.x;
    y[n] = p.y;
  }
  while (n > 1 && std::fabs(x[n] - x[1]) < 1e-3 && std::fabs(y[n] - y[1]) < 1e-3) --n;
  if (n < 3) return 0;
  x[n + 1] = x[1];
  y[n + 1] = y[1];
  return n;
}

// All columns, walls and piles of the body have to lie inside. A body with none of them returns 0
// up front, as the loops below would otherwise accept it.
int CPunchMember::IsInPolygon(const CBaseModel& model, const gePolygon2d& poly) const {
  if (m_aColumn.GetSize() == 0 && m_aWall.GetSize() == 0 && m_aPile.GetSize() == 0) return 0;
  for (INT_PTR i = 0; i < m_aColumn.GetSize(); ++i) {
    const CColumn* c = At<CColumn>(model.m_aColumn, m_aColumn[i]);
    // Without a pier the column is judged by its point alone; with one, each vertex of its
    // punching outline must be inside.
    if (c->GetPierDefPtr(model) == nullptr) {
      if (!poly.PtIn(c->m_pt)) return 0;
      continue;
    }
    gePolyCurve outline;
    c->GetPunchOutline(model, outline, 0.0, 1);
    for (int k = 0; k < outline.NumVerts(); ++k)
      if (!poly.PtIn(outline.PointAt(k))) return 0;
  }
  for (INT_PTR i = 0; i < m_aWall.GetSize(); ++i) {
    const CShearWall* w = At<CShearWall>(model.m_aShearWall, m_aWall[i]);
    gePoint2d a, b;
    w->GetBgPoint(a);
    w->GetEdPoint(b);
    if (!poly.PtIn(w->m_pt) || !poly.PtIn(a) || !poly.PtIn(b)) return 0;
  }
  for (INT_PTR i = 0; i < m_aPile.GetSize(); ++i)
    if (!poly.PtIn(At<CPile>(model.m_aPile, m_aPile[i])->m_pt)) return 0;
  return 1;
}

namespace {
// Points on the polygon's edge do not count, so a base that merely touches it from outside is not
// taken as inside.
bool HasVertexStrictlyIn(const gePolygon2d& outline, const gePolygon2d& poly) {
  for (int k = 0; k < outline.GetCount(); ++k)
    if (poly.PtIn(outline[k]) && !poly.PtOn(outline[k])) return true;
  return false;
}
}  // namespace

// Looser than IsInPolygon: each base needs just one vertex strictly inside, so a base that partly
// overlaps can pass. A body without bases gives 0.
int CPunchMember::IsBaseInPolygon(const CBaseModel& model, const gePolygon2d& poly) const {
  if (m_aDuji.GetSize() == 0 && m_aDais.GetSize() == 0 && m_aRaft.GetSize() == 0) return 0;
  for (INT_PTR i = 0; i < m_aDuji.GetSize(); ++i)
    if (!HasVertexStrictlyIn(At<CDuji>(model.m_aDuji, m_aDuji[i])->m_poly, poly)) return 0;
  for (INT_PTR i = 0; i < m_aDais.GetSize(); ++i)
    if (!HasVertexStrictlyIn(At<CDais>(model.m_aDais, m_aDais[i])->m_poly, poly)) return 0;
  for (INT_PTR i = 0; i < m_aRaft.GetSize(); ++i)
    if (!HasVertexStrictlyIn(At<CRaft>(model.m_aRaft, m_aRaft[i])->m_poly, poly)) return 0;
  return 1;
}

// Returns 1 for a lower column pier, or when the body's first base reaches more than 0.01 m below
// the sub or bearing raft. A footing at -6.0 under a raft at -5.5 qualifies, since -5.5 is above
// -5.99.
int CPunchMember::IsReversePunch(const CBaseModel& model) const {
  if (m_nKind == 1 && m_aColumn.GetSize() > 0) {
    const CColumnPierDef* p = At<CColumn>(model.m_aColumn, m_aColumn[0])->GetPierDefPtr(model);
    if (p != nullptr && p->kind == CColumnPierDef::kLower) return 1;
  }
  const CRaft* rafts[2] = {GetBearSubRaft(model), GetBearRaft(model)};
  if (m_nKind == 6 && m_aDuji.GetSize() > 0) {
    const double e = At<CDuji>(model.m_aDuji, m_aDuji[0])->m_dBotElev;
    for (const CRaft* r : rafts)
      if (r != nullptr && r->dBotElevat > e + 0.01) return 1;
  }
  if (m_nKind == 7 && m_aDais.GetSize() > 0) {
    const double e = At<CDais>(model.m_aDais, m_aDais[0])->m_dBotElevat;
    for (const CRaft* r : rafts)
      if (r != nullptr && r->dBotElevat > e + 0.01) return 1;
  }
  if (m_nKind == 8 && m_aRaft.GetSize() > 0) {
    const CRaft* own = At<CRaft>(model.m_aRaft, m_aRaft[0]);
    for (const CRaft* r : rafts) {
      if (r == nullptr) continue;
      // A raft body must also reach up to the other raft's top, within 0.01 m, besides lying lower
      // at the bottom. A raft compared with itself fails the first test, so it never reverses
      // itself.
      if (r->dBotElevat > own->dBotElevat + 0.01 && own->nCeng != 3 &&
          own->GetTotalThick(model) * 0.001 + own->dBotElevat + 0.01 > r->GetTotalThick(model) * 0.001 + r->dBotElevat)
        return 1;
    }
  }
  return 0;
}

// A column pier that does not punch upward is excluded first, even where IsReversePunch would
// return 1 for it.
int CPunchMember::IsDepthFromTop(const CBaseModel& model) const {
  if (m_nKind == kPunchColumnPier && !m_bUpward) return 0;
  return IsReversePunch(model);
}

namespace {
int CountOff(const PunchWorkspace& w) {
  int n = 0;
  // A side beside an opening leaves the body where it stands: only free slab edges count.
  for (int i = 1; i <= w.nSectCount; ++i) n += w.pSectSideOff != nullptr && w.pSectSideOff[i] == 1;
  return n;
}
int PosByCount(int n) { return PunchPosOfFreeSides(n); }
}  // namespace

// Position codes are 1 inner, 2 edge and 3 corner, from 0, 1 and 2 free sides. Three or more free
// sides go back to 2, so the code does not rise steadily with the count.
int PunchPosOfFreeSides(int n) { return n <= 0 ? 1 : n == 2 ? 3 : 2; }

// Kind 5 gets 0 here because GetPilePosType classifies it with codes of its own. A section without
// sides counts as inner.
int CPunchMember::GetPosTypeBySides(const PunchInput& ctx) const {
  if (m_nKind == 5 || m_nKind < 0 || m_nKind > 8) return 0;
  const PunchWorkspace& w = ctx.ws;
  if (w.nSectCount == 0) return 1;
  return PosByCount(CountOff(w));
}

// In four-direction mode, free sides in directions with pier state 1 are left out of the count;
// otherwise this is GetPosTypeBySides. The section outline, the side marks and the direction
// states must be filled first.
int CPunchMember::GetPosType(const PunchInput& ctx) const {
  const PunchWorkspace& w = ctx.ws;
  if (!w.bFourDir) return GetPosTypeBySides(ctx);
  if (w.dDirBeta0[0] < 0) return 1;
  int n = 0;
  for (int j = 1; j <= 4 && j <= w.nSectCount; ++j) {
    if (w.pSectSideOff[j] != 1) continue;
    // The last side closes back to vertex 1.
    const int k = j == w.nSectCount ? 1 : j + 1;
    // The side's heading is measured from the body's own axis, so a rotated body gets the same
    // codes as an upright one. With dDirAngle 0, a side from (0, 0) to (0, 500) has sine 1 and
    // code 1. The 0.9999 limit allows about 0.8° of skew; a side beyond that gets code 0 and is
    // counted whatever the pier states.
    const double a = std::atan2(w.pSectY[k] - w.pSectY[j], w.pSectX[k] - w.pSectX[j]) - w.dDirAngle;
    const double c = std::cos(a), s = std::sin(a);
    const int code = s > 0.9999 ? 1 : c < -0.9999 ? 2 : s < -0.9999 ? 3 : c > 0.9999 ? 4 : 0;
    if (code != 0 && w.nDirPierState[code] == 1) continue;
    ++n;
  }
  return PosByCount(n);
}

// EN 1992-1-1 6.4.3(6): edge and corner columns take β of their position (at least 1.4, 1.5); an inner
// body keeps β of 6.4.3(3) from its moments.
int CPunchMember::GetBetaPosType_EC2(const PunchInput& ctx) const {
  // A position already fixed in faceBeta, including 0, takes precedence over the one found from
  // the sides.
  if (ctx.ws.faceBeta.pos >= 0) return ctx.ws.faceBeta.pos;
  const int pos = GetPosType(ctx);
  return pos == 2 || pos == 3 ? pos : 0;
}

// Codes differ from GetPosType: 3 is one free side and 4 several. With none, dBeta0 separates 1
// (0.7 within 1e-6) from 2, so it must be set before this call.
int CPunchMember::GetPilePosType(const PunchInput& ctx) const {
  if (m_nKind != 5) return 0;
  const int n = CountOff(ctx.ws);
  if (n == 1) return 3;
  if (n > 1) return 4;
  return std::fabs(ctx.ws.dBeta0 - 0.7) <= 1e-6 ? 1 : 2;
}

// ---- combination slots ----

namespace {
// Each thread has its own pointer, so a log opened on one thread does not catch slots read on
// another; null means slots are emptied at once.
thread_local CombSlotLog* t_combSlotLog = nullptr;

// Notes a slot that building and deleting would change (missing or holding a result); empties it when
// no log is open.
template <class T>
void NoteSlot(T& item, int comb, std::vector<std::pair<T*, int>> CombSlotLog::*list) {
  if (t_combSlotLog == nullptr) return item.EmptyCombSlot(comb);
  // A slot that exists and is already empty needs no note. One past the end of the array is noted,
  // since emptying it later still changes the item.
  if (comb < item.m_aCombResult.GetSize() && item.m_aCombResult[comb] == nullptr) return;
  (t_combSlotLog->*list).emplace_back(&item, comb);
}
}  // namespace

// Empties the noted slots, then clears both lists so that a second call does nothing. The log
// holds plain pointers, so the plates and piles must still exist at this point.
void CombSlotLog::Apply() {
  for (const auto& [p, c] : plates) p->EmptyCombSlot(c);
  for (const auto& [p, c] : piles) p->EmptyCombSlot(c);
  plates.clear();
  piles.clear();
}

// Scopes may nest: the destructor puts back the log that was open before. The log must outlive its
// scope, and scopes must close in reverse order on the thread that opened them.
CombSlotScope::CombSlotScope(CombSlotLog& log) : m_prev(t_combSlotLog) { t_combSlotLog = &log; }
CombSlotScope::~CombSlotScope() { t_combSlotLog = m_prev; }

// The value has to be read before NoteSlot, which empties the slot immediately when no log is
// open.
bool ReadPlateComb(const FeaModels& models, CFeaPlate& plate, int comb, double& value) {
  const bool has = plate.CombResultValue(models, comb, value);
  NoteSlot(plate, comb, &CombSlotLog::plates);
  return has;
}

// Reads into a local result and passes on only its first value, the vertical reaction. Without a
// result, value keeps what the caller put there, so the return must be checked.
bool ReadPileCombN(const CBaseModel& model, const CFsbModel* fsb, CPile& pile, int comb, double& value) {
  CPileResult r;
  const bool has = pile.CombResultValue(model, fsb, comb, r);
  NoteSlot(pile, comb, &CombSlotLog::piles);
  if (has) value = r.dValue[0];
  return has;
}

// Shares of the unbalanced moment carried by shear about the two axes, each 1 - γf; the first is
// also the return value. Either pointer may be null. ws supplies sizes and depths, while the
// position comes from ctx, so both should describe the same body.
double CPunchMember::CalcuGammaV_ACI318(const PunchInput& ctx, const CPunchWorkspace& ws, const PunchSectRec& rec,
                                        double* gv1, double* gv2) const {
  const int pos = GetPosType(ctx);
  const double fc = GetConcreteStrength(ctx.model);
  const double lo = std::min(ws.dBc, ws.dHc), hi = std::max(ws.dBc, ws.dHc);
  // Long over short column side, hence at least 1; a short side of practically zero is treated as
  // square to avoid dividing by it.
  const double beta = lo > 1e-9 ? hi / lo : 1.0;
  const double alphaS = pos == 2 ? 30.0 : pos == 3 ? 20.0 : 40.0;
  double d = ws.dH0, bo = ws.dUm;
  // Perimeter and depth are merged over the directions that count, the depth weighted by length.
  // Lengths of 1000 at depth 500 and 3000 at depth 700 give bo 4000 and d 2600000 / 4000 = 650.
  if (ws.bFourDir) {
    double L = 0.0, D = 0.0;
    for (int s = 1; s <= 4; ++s)
      if (ws.nDirPierState[s] != 1 && ws.nDirEdge[s] == 0) L += ws.dDirUm[s], D += ws.dDirUm[s] * ws.dDirH0[s];
    bo = L;
    d = L > 0 ? D / L : 0.0;
  }
  const double phiVc = CalcuVc_ACI318(fc, beta, alphaS, d, bo, 0.75);
  // Both critical-section sides must be positive for the ratios below; otherwise no moment share
  // is assigned and all results are 0.
  if (!(ws.dC1 > 0 && ws.dC2 > 0)) {
    if (gv1) *gv1 = 0.0;
    if (gv2) *gv2 = 0.0;
    return 0.0;
  }
  // Equal sides give γf 0.6 both ways, so 0.4 goes to shear. With dC1 four times dC2, gf1 is about
  // 0.43 and gf2 0.75: the longer side along an axis raises its shear share.
  double gf1 = 1 / (1 + 2.0 / 3.0 * std::sqrt(ws.dC1 / ws.dC2));
  double gf2 = 1 / (1 + 2.0 / 3.0 * std::sqrt(ws.dC2 / ws.dC1));
  if (ws.bUnbalMoment) {
    double vug = 0.0;
    if (ws.bFourDir) {
      double D = 0.0;
      for (int s = 1; s <= 4; ++s)
        if (ws.nDirPierState[s] != 1) D += ws.dDirUm[s] * ws.dDirH0[s];
      // The factor 1000 takes the force from kN to N, making the stress N/mm², comparable with
      // phiVc.
      vug = D > 0 ? rec.dFl * 1000 / D : 0.0;
    } else {
      vug = bo * d > 0 ? rec.dFl * 1000 / (bo * d) : 0.0;
    }
    // Changes both factors in place, so it has to come before the 1 - γf results are written.
    AdjustPunchGammaF_ACI318(pos, GetFreeEdgeOrientation(ws), vug, phiVc, &gf1, &gf2);
  }
  if (gv1) *gv1 = 1 - gf1;
  if (gv2) *gv2 = 1 - gf2;
  return 1 - gf1;
}
