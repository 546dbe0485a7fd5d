// Strip footings, their definitions, results and groups: definition and wall of the model's grid line.
#include "members/tiaoji/CTiaoji.h"
#include "geometry/StripSection.h"

#include <algorithm>

#include "classlib/CException.h"
#include "members/tiaoji/TiaojiLoads.h"
#include "model/CDijiCap.h"
#include "model/CBaseModel.h"
#include "model/CWall.h"
#include "model/CZivLine.h"

// Gives strip footings their basic geometry, their links to the definition and to the wall on
// their grid line, and lookups in their results. A footing holds only indices, so each query takes
// the model and resolves them: the definition lookup throws on a bad index, while the wall lookup
// falls back to no wall. The design record reports its governing sections, and the definition
// supplies cut polygons, body areas through the shared strip-section functions, and names of the
// construction kinds.
CTiaojiResult::~CTiaojiResult() = default;

CTiaoji::CTiaoji() : m_pDijiCap(new CDijiCap()), m_pSect(new CTiaojiSect()) {}

// The footing owns both records and the entries of the three result arrays; copying is deleted in
// the class, so nothing is freed twice. The destructor must stay in a source file that includes
// TiaojiLoads.h, because destroying m_pLoads needs the complete type.
CTiaoji::~CTiaoji() {
  delete m_pDijiCap;
  delete m_pSect;
  m_aCombResult.DeepRemoveAll();
  m_aCaseResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
}

CTiaojiDef::~CTiaojiDef() = default;
CTiaojiGroup::~CTiaojiGroup() = default;

const CTiaojiDef* CTiaoji::GetDefPtr(const CBaseModel& model) const {
  const CBaseModel* m = &model;
  // An empty slot in the list throws as well, so callers may use the returned pointer without a
  // null test.
  if (m_nDef < 0 || m_nDef >= m->m_aTiaojiDef.GetSize() || m->m_aTiaojiDef[m_nDef] == nullptr)
    AfxThrowInvalidArgException();
  return m->m_aTiaojiDef[m_nDef];
}

double CTiaoji::GetAxisLength() const { return m_bArc != 0 ? m_arc.Length() : m_line.Length(); }

int CTiaoji::IsOverReinforced() const { return m_pSect != nullptr && m_pSect->m_fRs > 0.04f ? 1 : 0; }

double CTiaoji::CalcuBaseArea(const CBaseModel& model) const {
  const CTiaojiDef* d = GetDefPtr(model);
  // The area is 0 while m_bLine is 0, but the definition is fetched first, so a bad index throws
  // even then. A width of 1200 and an axis of 6000 give 7,200,000 mm².
  return m_bLine == 0 ? 0.0 : d->b * GetAxisLength();
}

namespace {

// Returns null for a grid number outside the list, a line without element record or a wall number
// outside the list; callers treat all three as no wall.
const CShearWall* StripWallOnGrid(const CBaseModel& m, int grid) {
  if (grid < 0 || grid >= m.m_aZivLine.GetSize()) return nullptr;
  const CElemOnGrid* g = m.m_aZivLine[grid]->GetElemOnGrid();
  const int w = g != nullptr ? g->m_nWall : -1;
  return w >= 0 && w < m.m_aShearWall.GetSize() ? m.m_aShearWall[w] : nullptr;
}

}  // namespace

double CTiaoji::GetWallThick(const CBaseModel& model) const {
  const CShearWall* w = StripWallOnGrid(model, ngrid);
  return w != nullptr ? w->GetDefThick(model) : 0.0;
}

double CTiaoji::GetEc2ZivLine(const CBaseModel& model) const {
  const CShearWall* w = StripWallOnGrid(model, ngrid);
  return ec + (w != nullptr ? w->ec : 0);
}

double CTiaoji::GetWallCentre() const { return m_aExtraGrid.GetSize() == 0 ? -static_cast<double>(ec) : 0.0; }

CTiaojiResult* CTiaoji::GetResult(int index, int set) const {
  const CTiaojiResultArray* list = set == 0 ? &m_aCaseResult : set == 1 ? &m_aCombResult : nullptr;
  if (list == nullptr || index < 0 || index >= list->GetSize()) return nullptr;
  return (*list)[index];
}

int CTiaojiSect::GetWorstSecM() const {
  if (m_nSecM <= 0) return -1;
  int worst = 0;
  // The limit of 2 is the size of the array and guards against a larger stored count.
  for (int i = 1; i < m_nSecM && i < 2; ++i)
    if (m_secM[i].m_fAs > m_secM[worst].m_fAs) worst = i;
  return worst;
}

int CTiaojiSect::GetWorstSecV() const {
  if (m_nSecV <= 0) return -1;
  int worst = 0;
  // A smaller ratio is the worse one here, and the strict comparison keeps the first entry on a
  // tie.
  for (int i = 1; i < m_nSecV && i < 2; ++i)
    if (m_secV[i].m_fRatio < m_secV[worst].m_fRatio) worst = i;
  return worst;
}

const char* CTiaojiSect::GetDirectBuf(int dir) { return dir == 0 ? "x+" : dir == 1 ? "x-" : ""; }

void CTiaojiDef::GetCutPolygon(int side, double t, double* xy, double centre) const {
  const double e = b / 2.0;
  // The two wall faces, held within the footing. With b = 2000, t = 240 and centre = −100 they lie
  // at −220 and 20, so side 0 spans −1000 to −220 and side 1 spans 20 to 1000. With centre = 950
  // the second face is cut from 1070 to 1000 and side 1 has no depth.
  const double f0 = std::clamp(centre - t / 2, -e, e), f1 = std::clamp(centre + t / 2, -e, e);
  // Both polygons are one metre long in x, start on the wall face and run in the same turning
  // direction; xy needs room for eight values.
  const double s0[8] = {500, f0, -500, f0, -500, -e, 500, -e};
  const double s1[8] = {-500, f1, 500, f1, 500, e, -500, e};
  const double* s = side == 0 ? s0 : s1;
  for (int i = 0; i < 8; ++i) xy[i] = s[i];
}

namespace {

// The three name tables are indexed by the same kind number, so a change of order or length must
// be made in all of them.
const char* const kStripKindNames[8] = {"灰土基础",     "素混凝土基础", "钢筋混凝土基础", "带卧梁钢筋混凝土基础",
                                        "毛石、片石基础", "砖基础",       "钢混毛石基础",   "任意截面"};
const wchar_t* const kStripKindNamesW[8] = {L"灰土基础",     L"素混凝土基础", L"钢筋混凝土基础",
                                            L"带卧梁钢筋混凝土基础", L"毛石、片石基础", L"砖基础",
                                            L"钢混毛石基础", L"任意截面"};
const char* const kStripKindNamesEn[8] = {"Lime clay foundation",
                                          "Plain concrete foundation",
                                          "Reinforced concrete foundation",
                                          "Reinforced concrete foundation with horizontal beam",
                                          "Rubble stone foundation",
                                          "Brick foundation",
                                          "Reinforced-concrete-rubble foundation",
                                          "Arbitrary section"};

}  // namespace

namespace {
StripSectionDims DimsOf(const CTiaojiDef& d) {
  // The values are matched by position to the members of StripSectionDims; the order must follow
  // that struct, as swapped integers would still compile.
  return {d.m_nKind, d.b, d.h, d.ec, d.b1, d.h1, d.WLb, d.WLh, d.BTop4, d.BTop6, d.HAll, d.HEndL, d.HEndR, d.bw1, d.bw2,
          d.wSpace, d.lArea_b};
}
}  // namespace

double CTiaojiDef::BodyArea() const {
  StripSectionDims dims = DimsOf(*this);
  return StripBodyArea(dims);
}

double CTiaojiDef::BodyAreaBelow(double level) const {
  StripSectionDims dims = DimsOf(*this);
  return StripBodyAreaBelow(dims, level);
}

const char* CTiaojiDef::GetZuofaA() const { return m_nKind >= 0 && m_nKind < 8 ? kStripKindNames[m_nKind] : ""; }
const char* CTiaojiDef::GetZuofaA_EN() const {
  return m_nKind >= 0 && m_nKind < 8 ? kStripKindNamesEn[m_nKind] : "";
}
// Kind 0 and every value outside the range share the first name, whereas GetZuofaA returns an
// empty string for an unknown kind.
const wchar_t* GetTiaojiZuofa(int kind) { return kind >= 1 && kind <= 7 ? kStripKindNamesW[kind] : kStripKindNamesW[0]; }
