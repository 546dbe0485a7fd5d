/*
 * Holds the basic data side of piles: ownership lookups, plan geometry, stiffness, copying and
 * archiving, together with the small definition records that piles and soil refer to. A pile
 * stores indices instead of pointers, so most queries take the model and resolve the owner,
 * definition or stiffness record on each call. Geometry comes from the pile definition, which must
 * exist for those calls. Result lists belong to the pile and must be sized before an archive is
 * read into it.
 */
#include "members/pile/CPile.h"

#include <cmath>
#include <numbers>

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "geometry/gePolyCurve.h"
#include "model/CBaseModel.h"
#include "model/CMaterial.h"
#include "fea/CFeaPoint.h"

CPileResult::~CPileResult() = default;
CPileResult* CPileResult::clone() const { return new CPileResult; }

// The pile owns the entries of these lists. A copy that took over the pointers would have them
// deleted twice, so clone leaves its lists empty.
CPile::~CPile() {
  m_aKi.DeepRemoveAll();
  m_aCaseResult.DeepRemoveAll();
  m_aHjdResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  m_aSrcResult.DeepRemoveAll();
  m_aCombResult.DeepRemoveAll();
}

// Copies field by field because the copy constructor and assignment are deleted; a scalar added to
// the class must be added here too. The assignment through CBaseEle& carries over the base part.
CPile* CPile::clone() const {
  CPile* p = new CPile;
  static_cast<CBaseEle&>(*p) = *this;
  p->m_nDef = m_nDef;
  p->m_dKm = m_dKm;
  p->m_dALFQ = m_dALFQ;
  p->m_nOwner = m_nOwner;
  p->m_nDais = m_nDais;
  p->m_nRegion = m_nRegion;
  p->m_bFea = m_bFea;
  p->m_bDirectK = m_bDirectK;
  p->m_nKcDef = m_nKcDef;
  p->m_nKtDef = m_nKtDef;
  p->m_nKhDef = m_nKhDef;
  p->m_dKc = m_dKc;
  p->m_dKt = m_dKt;
  p->m_dKh = m_dKh;
  p->m_dCurK = m_dCurK;
  p->m_dTopZ = m_dTopZ;
  p->m_dAngle = m_dAngle;
  p->m_dLength = m_dLength;
  p->m_dSettleLoad = m_dSettleLoad;
  p->m_dSettle = m_dSettle;
  return p;
}

// ---- owners and definition ----------------------------------------------------------------------------

CDais* CPile::GetDaisPtr(const CBaseModel& model) const {
  // The owner id encodes kind and index together: 10003 is cap 3, while a raft id such as 3 or the
  // value -1 gives null.
  if (m_nOwner < 10000 || m_nOwner > 19999) return nullptr;
  return model.m_aDais.GetAt(m_nOwner - 10000);
}

CDiliang* CPile::GetDiliangPtr(const CBaseModel& model) const {
  // Ids from 20000 up are foundation beams, so 20005 is beam 5.
  if (m_nOwner < 20000) return nullptr;
  return model.m_aDiliang.GetAt(m_nOwner - 20000);
}

CPileDef* CPile::GetDefPtr(const CBaseModel& model) const { return model.m_aPileDef.GetAt(m_nDef); }

bool CPile::IsAnchorRod(const CBaseModel& model) const {
  const CPileDef* def = GetDefPtr(model);
  return def != nullptr && def->IsAnchorRod();
}

CDiliangGroup* CPile::GetDiliangGroupPtr(const CBaseModel& model) const {
  if (m_nRegion >= 0) return nullptr;
  // Negative groups start at -1: region -1 is beam group 0 and -3 is group 2. Zero and positive
  // values, including the default 99999, were turned away above.
  const int g = -m_nRegion - 1;
  const CDiliangGroupArray& groups = model.m_aDiliangGroup;
  return g < groups.GetSize() ? groups[g] : nullptr;
}

// ---- geometry ---------------------------------------------------------------------------------------

bool CPile::IsRound(const CBaseModel& model) const { return GetDefPtr(model)->means != 1; }

void CPile::CalcuOutline(const CBaseModel& model) {
  const CPileDef* def = GetDefPtr(model);
  if (def->means == 1) {
    // Dividing by 2.0 keeps the half millimetre of an odd integer side: B = 501 gives h = 250.5.
    const double h = def->B / 2.0;
    const double xy[8] = {h, h, -h, h, -h, -h, h, -h};
    SetLocalOutline(m_pt, xy, 4, m_dAngle);
    return;
  }
  m_bArc = 1;
  m_dArc = def->B;
}

// Adds four corners counter-clockwise from the local (+h, +h) corner, turned by the pile's angle
// about its position. The factor scales round piles alone and acts before the offset: B = 500,
// factor 0.8 and offset 100 give h = 300.
void CPile::AddOutlineToCurve(const CBaseModel& model, gePolyCurve& curve, double offset, double factor) const {
  const CPileDef* def = GetDefPtr(model);
  const double s = IsRound(model) ? def->B * factor : def->B;
  const double h = s / 2.0 + offset;
  const double cs = std::cos(m_dAngle), sn = std::sin(m_dAngle);
  const double xy[8] = {h, h, -h, h, -h, -h, h, -h};
  for (int i = 0; i < 4; ++i) {
    const double x = xy[2 * i], y = xy[2 * i + 1];
    curve.Add(gePoint2d(m_pt.x + x * cs - y * sn, m_pt.y + x * sn + y * cs));
  }
}

double CPile::GetEqualB(const CBaseModel& model) const {
  // Side of the square that stands for a round pile: a diameter of 500 becomes 400.
  return IsRound(model) ? GetDefPtr(model)->B * 0.8 : GetDefPtr(model)->B;
}

double CPile::GetEqualD(const CBaseModel& model) const {
  const double b = GetDefPtr(model)->B;
  // Diameter of the circle with the square's area: a side of 400 gives about 451.
  return IsRound(model) ? b : std::sqrt(4.0 * b * b / std::numbers::pi);
}

double CPile::GetEndD(const CBaseModel& model) const {
  const CPileDef* def = GetDefPtr(model);
  // An enlarged end counts for method 4 alone, and just when it is wider than the shaft.
  if (def->means == 4 && def->topd > def->B) return def->topd;
  return GetEqualD(model);
}

double CPile::GetArea(const CBaseModel& model) const {
  const double b = GetDefPtr(model)->B;
  return IsRound(model) ? std::numbers::pi / 4.0 * b * b : b * b;
}

namespace {
// Null for -1 and for a number missing from the map, so the getters below fall back to the pile's
// own value.
const CPileKDef* FindPileKDef(const CBaseModel& model, int number) {
  CPileKDef* def = nullptr;
  if (number == -1 || !model.m_mapPileKDef.Lookup(number, def)) return nullptr;
  return def;
}
}  // namespace

double CPile::GetKnC(const CBaseModel& model) const {
  if (m_nKcDef == -1) return m_dKc;
  // For a slab pile the number is itself the stiffness and must not be looked up: 50000 means
  // 50000 kN/m. The test for -1 comes first, as that still selects the own value.
  if (IsFsb()) return static_cast<double>(m_nKcDef);
  const CPileKDef* def = FindPileKDef(model, m_nKcDef);
  return def != nullptr ? def->m_dKc : m_dKc;
}

double CPile::GetKnT(const CBaseModel& model) const {
  const CPileKDef* def = FindPileKDef(model, m_nKtDef);
  return def != nullptr ? def->m_dKt : m_dKt;
}

double CPile::GetKm(const CBaseModel& model) const {
  const CPileKDef* def = FindPileKDef(model, m_nKhDef);
  // The bending stiffness is m_dKh in the shared record but m_dKm in the pile.
  return def != nullptr ? def->m_dKh : m_dKm;
}

double CPile::GetEc(const CBaseModel& model) const { return model.m_aMaterial.GetAt(m_nOwner != -1 ? 6 : 7)->E; }

// ---- archive ------------------------------------------------------------------------------------------

namespace {
void SerializePileResults(CArchive& ar, CPileResultArray& list) {
  if (ar.IsStoring()) {
    ar << static_cast<int>(list.GetSize());
    for (const CPileResult* r : list) {
      // A null entry is written as three zeros, so that later entries keep their positions; on
      // reading it comes back as a record of zeros.
      const double zero[3] = {0.0, 0.0, 0.0};
      const double* v = r != nullptr ? r->dValue : zero;
      ar << v[0] << v[1] << v[2];
    }
    return;
  }
  int n = 0;
  ar >> n;
  // The lists are sized before the archive is read; a count they cannot hold is damage.
  if (n < 0 || n > list.GetSize()) AfxThrowInvalidArgException();
  // Entries past n keep what they held, and the fourth value of a record is not touched.
  for (int i = 0; i < n; ++i) {
    if (list[i] == nullptr) list[i] = new CPileResult;
    ar >> list[i]->dValue[0] >> list[i]->dValue[1] >> list[i]->dValue[2];
  }
}
}  // namespace

// Both branches must list the fields in the same order, since nothing in the stream names them.
// Owner, definition, m_dKh and the combination results are not part of the record, so reading
// leaves them unchanged.
void CPile::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_nRegion << m_nKcDef << m_nKtDef << m_nKhDef;
    ar << m_dKc << m_dCurK << m_dKt << m_dKm << m_dSettleLoad << m_dSettle << m_dALFQ;
  } else {
    ar >> m_nRegion >> m_nKcDef >> m_nKtDef >> m_nKhDef;
    ar >> m_dKc >> m_dCurK >> m_dKt >> m_dKm >> m_dSettleLoad >> m_dSettle >> m_dALFQ;
  }
  SerializePileResults(ar, m_aCaseResult);
  SerializePileResults(ar, m_aHjdResult);
  SerializePileResults(ar, m_aFsbResult);
  SerializePileResults(ar, m_aSrcResult);
}

// ---- definitions ----------------------------------------------------------------------------------

CPileDef::~CPileDef() = default;
CPileDef* CPileDef::clone() const { return new CPileDef; }

namespace {
// The sign carries the post-grouting and the magnitude the method: -4 gives the fourth name plus
// the suffix. Code 0 or one above 8 selects no name.
void PileMethodName(int means, CString& text, const wchar_t* const* names, const wchar_t* suffix) {
  const int code = means < 0 ? -means : means;
  text = code >= 1 && code <= 8 ? names[code - 1] : L"";
  if (means < 0) text += suffix;
}
}  // namespace

void CPileDef::GetZuofa(CString& text) const {
  static const wchar_t* const kNames[8] = {L"预制方桩",         L"水下冲(钻)孔桩", L"沉管灌注桩", L"干作业钻(挖)孔桩",
                                           L"预制砼管桩",       L"钢管桩",         L"双圆桩",     L"锚杆"};
  PileMethodName(means, text, kNames, L"(采用后注浆技术)");
}

void CPileDef::GetZuofa_EN(CString& text) const {
  static const wchar_t* const kNames[8] = {L"Prefabricate square pile",
                                           L"Drilled or punch pile underwater",
                                           L"Tube-sinking cast-in-situ pile",
                                           L"Drilled or digging pile withoutwater",
                                           L"Precast concrete pipe pile",
                                           L"Steel pipe pile",
                                           L"Double circle pile",
                                           L"Anchor"};
  PileMethodName(means, text, kNames, L"(Post grouting)");
}

CPileKDef::~CPileKDef() = default;
// Unlike the CPileDef copy slot, this one and those of the two soil definitions copy the values.
CPileKDef* CPileKDef::clone() const { return new CPileKDef(*this); }
void CPileKDef::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_nId << m_dKc << m_dKt << m_dKh;
  else
    ar >> m_nId >> m_dKc >> m_dKt >> m_dKh;
}

CSoilKDef::~CSoilKDef() = default;
CSoilKDef* CSoilKDef::clone() const { return new CSoilKDef(*this); }
void CSoilKDef::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_nId << m_dKc << m_dKt;
  else
    ar >> m_nId >> m_dKc >> m_dKt;
}

CSoilGDef::~CSoilGDef() = default;
CSoilGDef* CSoilGDef::clone() const { return new CSoilGDef(*this); }
void CSoilGDef::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_nId << m_nKind << m_dWeight;
  else
    ar >> m_nId >> m_nKind >> m_dWeight;
}

// A pile with a negative definition index counts as bearing; testing that first avoids a lookup
// with the index.
int CountBearingPiles(const CBaseModel& model) {
  const CBaseModel* m = &model;
  int n = 0;
  for (const CPile* p : m->m_aPile)
    if (p != nullptr && (p->m_nDef < 0 || !p->IsAnchorRod(*m))) ++n;
  return n;
}
