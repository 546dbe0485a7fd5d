/*
 * Moves footings, strip footings, tie beams and their definitions between the drawing's member
 * groups and the global calculation arrays. The ReadDrawing functions fill the arrays from index 0
 * and set the matching counts; a calculation may then raise a count past what the drawing holds,
 * and the CollectNew functions turn those extra entries into drawing records. Footings depend on
 * the order of calls: g_nCalDrawnFootings, set by ReadDrawingFootings, is where the new ones
 * start, and MarkDrawnFootings resets both footing counts, so collecting has to come before
 * marking. The work path and the picked numbers are kept here as shared state too.
 */
#include "precalc/CalcWorkPath.h"

#include "data/CalParaRecords.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_App.h"
#include "data/V_ClsData_Def_Beam.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_TJ.h"
#include "entities/EntityServices.h"
#include "entities/PluginGlobals.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppLL.h"
#include "precalc/CalcModel.h"
#include "precalc/FoundationParams.h"
#include "session/ModellerGlobals.h"

#include <algorithm>
#include <vector>

CString g_CalWorkPathBuffer;
int g_nCalDrawnFootings = 0;
int g_nPickedFootingNumber = 0;

void SetWorkPathBuffer() { g_CalWorkPathBuffer = GetProjectWorkPath() + L"\\"; }
void SetPickedFootingNumber(int n) { g_nPickedFootingNumber = n; }
void GetPickedFootingNumber(int& n) { n = g_nPickedFootingNumber; }
namespace {
std::vector<int> s_placementPicked;
}

// A null ids or a count of zero or less empties the stored list instead of leaving the old picks
// in place.
void SetPlacementPickedIds(int count, const int* ids) {
  s_placementPicked.assign(ids, ids + (ids != nullptr && count > 0 ? count : 0));
}

// Passing null for ids asks for the count alone, so a caller can size its buffer first; the copy
// itself does not check the buffer's room.
void GetPlacementPickedIds(int& count, int* ids) {
  count = static_cast<int>(s_placementPicked.size());
  if (ids != nullptr) std::copy(s_placementPicked.begin(), s_placementPicked.end(), ids);
}
namespace {

constexpr double kPi = 3.14159265358979323846;

// A missing group gives -1, so callers that add 1 get 0, which stands for "none" in the 1-based
// model numbers.
int IndexIn(const w3nDbGroup* g, const w3nUniqueID& id) { return g != nullptr ? g->IndexOf(id) : -1; }

// An index outside the group gives w3nUniqueID::ERR; a model number of 0 turned into index -1
// therefore ends up as ERR.
w3nUniqueID MemberAt(const w3nDbGroup* g, int n) {
  return g != nullptr && n >= 0 && n < g->GetCount() ? (*g)[n] : w3nUniqueID::ERR;
}

// Grows the array just enough to hold index i, which must not be negative. Existing entries keep
// their old contents, and the returned reference is valid only until the array grows again.
template <class T>
T& Slot(std::vector<T>& v, int i) {
  if (static_cast<std::size_t>(i) >= v.size()) v.resize(static_cast<std::size_t>(i) + 1);
  return v[static_cast<std::size_t>(i)];
}

// A drawing value above 99998 is the project's (JcPara).
float ProjectOr(double v, float project) { return v > 99998.0 ? project : static_cast<float>(v); }

}  // namespace

// The outputs are zeroed first, so they are defined even when the result is 0.
int CountFootingAndTieBeamItems(int& nFootingItems, int& nFootingDefs, int& nTieBeams, int& nTieBeamDefs) {
  nFootingItems = nFootingDefs = nTieBeams = nTieBeamDefs = 0;
  const w3nDbGroup* defs = GetDefinitionGroup(kKindDJ);
  if (defs == nullptr) return 0;
  nFootingDefs = defs->GetCount();
  if (const w3nDbGroup* footings = GetMemberGroup(kKindDJ))
    for (int i = 0; i < footings->GetCount(); ++i) {
      const auto* f = BlockAs<V_qelAppDJ>((*footings)[i]);
      // A footing takes one entry plus one for each further node, so one with two further nodes
      // counts 3.
      nFootingItems += 1 + (f != nullptr ? static_cast<int>(f->furtherNodes.size()) : 0);
    }
  if (const w3nDbGroup* ties = GetMemberGroup(kKindLL)) nTieBeams = ties->GetCount();
  if (const w3nDbGroup* tieDefs = GetDefinitionGroup(kKindLL)) nTieBeamDefs = tieDefs->GetCount();
  return 1;
}

// Entries are numbered by n, not i: a footing whose block can't be opened leaves no gap.
// MarkDrawnFootings skips by the same rule, which is what lets it match marks to footings by
// position.
void ReadDrawingFootings() {
  const w3nDbGroup* footings = GetMemberGroup(kKindDJ);
  if (footings == nullptr) return;
  const w3nDbGroup* defs = GetDefinitionGroup(kKindDJ);
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  const JcParaRec& jc = g_JcPara;  // the modeller's general parameters
  int n = 0;
  for (int i = 0; i < footings->GetCount(); ++i) {
    auto* f = BlockAs<V_qelAppDJ>((*footings)[i]);
    if (f == nullptr) continue;
    V_ClsData_App_DJ& r = f->rec;
    CalFooting& m = Slot(g_CalFootings, n++);
    // Written through the reference into the drawing's own record as well; 1-based, with 0 for a
    // missing definition group.
    r.nDefNo = IndexIn(defs, r.idDef) + 1;
    m.kind = r.nDefNo;
    // Local copies take the adjusted angle and offsets, so the record's own ang, ex and ey are not
    // assigned here.
    double ang = r.ang, ex = r.ex, ey = r.ey;
    f->GetColumnRelativeOffsets(ang, ex, ey);
    m.ex = static_cast<float>(ex);
    m.ey = static_cast<float>(ey);
    // The drawing holds radians and the model degrees; CollectNewFootings converts back.
    m.ang = static_cast<float>(ang * 180 / kPi);
    m.node = IndexIn(nodes, r.idNode) + 1;
    m.isBGAbs = r.isBGAbs;
    m.dBotElevat = static_cast<float>(r.dBotElevat);
    m.nMarkCho = r.nMarkCho;
    m.mark = 0;
    m.padd = ProjectOr(r.padd, static_cast<float>(jc.padd));
    m.fk = ProjectOr(r.fk, static_cast<float>(jc.fk));
    m.amb = ProjectOr(r.amb, static_cast<float>(jc.amb));
    m.amd = ProjectOr(r.amd, static_cast<float>(jc.amd));
    m.fk_dd = ProjectOr(r.fk_dd, static_cast<float>(jc.fk_dd));
    m.HSoil_dd = ProjectOr(r.hsoil_dd, static_cast<float>(jc.Elev_InRoom));
  }
  // Equal counts mean that nothing is new yet. Footings a calculation appends raise only
  // g_nCalFootings.
  g_nCalFootings = g_nCalDrawnFootings = n;
}

void ReadDrawingTieBeams() {
  const w3nDbGroup* ties = GetMemberGroup(kKindLL);
  if (ties == nullptr) return;
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  const w3nDbGroup* defs = GetDefinitionGroup(kKindLL);
  int n = 0;
  for (int i = 0; i < ties->GetCount(); ++i) {
    auto* t = BlockAs<V_qelAppLL>((*ties)[i]);
    if (t == nullptr) continue;
    V_ClsData_App_Entity_LL& r = t->rec;
    CalTieBeam& m = Slot(g_CalTieBeams, n++);
    m.nbg = IndexIn(nodes, r.idStart) + 1;
    m.ned = IndexIn(nodes, r.idEnd) + 1;
    // Stored 0-based for tie beams, whereas ReadDrawingFootings stores the footing's nDefNo
    // 1-based.
    r.nDefNo = IndexIn(defs, r.idDef);
    m.kind = r.nDefNo + 1;  // 1-based position of the definition, 0 without one
    m.ec = r.ec;
    m.fMD = static_cast<float>(r.fMD);
    m.fML = static_cast<float>(r.fML);
    m.isBGAbs = r.isBGAbs;
    m.dBotElevat = static_cast<float>(r.dBotElevat);
    m.iHinge = r.iHinge;
  }
  g_nCalTieBeams = n;
}

void ReadDrawingFootingDefs() {
  const w3nDbGroup* defs = GetDefinitionGroup(kKindDJ);
  if (defs == nullptr) return;
  int n = 0;
  for (int i = 0; i < defs->GetCount(); ++i) {
    auto* d = BlockAs<V_ClsData_Def_DJ>((*defs)[i]);
    if (d == nullptr) continue;
    CalFootingDef& m = Slot(g_CalFootingDefs, n++);
    // Slot may hand back an entry from an earlier read, so it is reset before the fields are
    // filled.
    m = CalFootingDef{};
    // Footing definitions are numbered from 1 by their place in the group, skipped blocks
    // included; tie beam definitions below are numbered from 0.
    d->lID = static_cast<std::uint32_t>(i + 1);
    m.lid = i + 1;
    m.kind = d->kind;
    m.n = d->nSteps;
    m.ak = static_cast<float>(d->ak);
    m.asx = d->asx;
    m.asy = d->asy;
    m.ecx = d->ecx;
    m.ecy = d->ecy;
    m.lBeamB1 = d->beamB[0];
    m.lBeamB2 = d->beamB[1];
    m.lBeamH1 = d->beamH[0];
    m.lBeamH2 = d->beamH[1];
    m.lDis1 = d->beamDist[0];
    m.lDis2 = d->beamDist[1];
    m.lBeamBearing = d->beamDir;
    // Steps past nSteps are stored as zeros, so no stale size survives. CollectNewFootingDefs
    // takes a zero s[0] or b[0] as an unused entry.
    for (int j = 0; j < 5; ++j) {
      const bool used = j < d->nSteps;
      m.s[j] = used ? d->s[j] : 0;
      m.b[j] = used ? d->b[j] : 0;
      m.h[j] = used ? d->h[j] : 0;
    }
  }
  g_nCalFootingDefs = n;
}

void ReadDrawingTieBeamDefs() {
  const w3nDbGroup* defs = GetDefinitionGroup(kKindLL);
  if (defs == nullptr) return;
  int n = 0;
  for (int i = 0; i < defs->GetCount(); ++i) {
    auto* d = BlockAs<V_ClsData_Def_Beam>((*defs)[i]);
    if (d == nullptr) continue;
    CalTieBeamDef& m = Slot(g_CalTieBeamDefs, n++);
    m.B = d->B;
    m.H = d->H;
    m.zj = d->zj;
    m.gj = d->gj;
    d->lID = static_cast<std::uint32_t>(i);
    m.lid = i;
  }
  g_nCalTieBeamDefs = n;
}

// Has to run on the same footing group that ReadDrawingFootings read, since marks are matched by
// position alone.
void MarkDrawnFootings() {
  const w3nDbGroup* footings = GetMemberGroup(kKindDJ);
  if (footings == nullptr) return;
  BeginCreateTempDataOnce(1);
  int n = 0;
  for (int i = 0; i < footings->GetCount(); ++i) {
    auto* f = BlockAs<V_qelAppDJ>((*footings)[i]);
    if (f == nullptr) continue;
    // A drawn footing without a model entry gets mark 0.
    f->rec.nReserved = n < static_cast<int>(g_CalFootings.size()) ? g_CalFootings[static_cast<std::size_t>(n)].mark : 0;
    ++n;
    f->ReDraw();
  }
  EndCreateTempDataOnce();
  // Drops the entries a calculation added from the count: after this CollectNewFootings finds
  // nothing to collect.
  g_nCalFootings = g_nCalDrawnFootings = n;
}

// With 10 drawn footings and a model count of 12, entries 10 and 11 are appended and the result is
// 1; with nothing new it is 0 and the list is untouched.
int CollectNewFootings(std::list<V_ClsData_App_DJ>& out) {
  if (g_nCalDrawnFootings >= g_nCalFootings) return 0;
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  for (int i = g_nCalDrawnFootings; i < g_nCalFootings && i < static_cast<int>(g_CalFootings.size()); ++i) {
    const CalFooting& m = g_CalFootings[static_cast<std::size_t>(i)];
    V_ClsData_App_DJ& r = out.emplace_back();
    r.nDefNo = m.kind;
    r.idNode = MemberAt(nodes, m.node);  // a footing a calculation added holds the node's index
    r.ex = m.ex;
    r.ey = m.ey;
    r.ang = m.ang * kPi / 180;
    r.nReserved = m.mark;
    r.dBotElevat = m.dBotElevat;
    r.isBGAbs = m.isBGAbs;
    r.padd = r.fk = r.amb = r.amd = r.fk_dd = r.hsoil_dd = kProjectValue;
  }
  return 1;
}

// The start index is the strip group's present size, so a strip added to the drawing since shifts
// what counts as new.
int CollectNewStrips(std::list<V_ClsData_App_TJ>& out) {
  const int drawn = GetGroupCount(kKindTJ);
  if (drawn >= g_nCalStrips) return 0;
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  for (int i = drawn; i < g_nCalStrips && i < static_cast<int>(g_CalStrips.size()); ++i) {
    const CalStrip& m = g_CalStrips[static_cast<std::size_t>(i)];
    // A negative kind marks an entry to leave out; the result is still 1 even if this skips all
    // the new strips.
    if (m.kind < 0) continue;
    V_ClsData_App_TJ& r = out.emplace_back();
    r.nDefNo = m.kind;
    r.ec = m.EC;
    // Strip nodes and grids are 1-based in the model, unlike the node of an added footing; 0
    // becomes -1 and so ERR.
    r.idStart = MemberAt(nodes, m.nbg - 1);
    r.idEnd = MemberAt(nodes, m.ned - 1);
    r.idGrid = MemberAt(grids, m.ngrid - 1);
    r.nMarkCho = m.nMarkCho;
    r.dBotElevat = m.dBotElevat;
    r.isBGAbs = m.isBGAbs;
    r.padd = r.fk = r.amb = r.amd = r.fk_dd = r.hsoil_dd = kProjectValue;
  }
  return 1;
}

// Gives 1 only if the list really grew, because empty definitions are passed over.
int CollectNewFootingDefs(std::list<V_ClsData_Def_DJ>& out) {
  const w3nDbGroup* defs = GetDefinitionGroup(kKindDJ);
  if (defs == nullptr || defs->GetCount() >= g_nCalFootingDefs) return 0;
  const std::size_t before = out.size();
  for (int i = defs->GetCount(); i < g_nCalFootingDefs && i < static_cast<int>(g_CalFootingDefs.size()); ++i) {
    const CalFootingDef& m = g_CalFootingDefs[static_cast<std::size_t>(i)];
    if (m.s[0] == 0 || m.b[0] == 0) continue;
    V_ClsData_Def_DJ& d = out.emplace_back();
    d.lID = static_cast<std::uint32_t>(m.lid);
    d.kind = m.kind;
    d.nSteps = m.n;
    d.ak = static_cast<std::int32_t>(m.ak);
    d.asx = m.asx;
    d.asy = m.asy;
    d.ecx = m.ecx;
    d.ecy = m.ecy;
    // The second bound keeps a step count above 5 from running past the arrays.
    for (int j = 0; j < m.n && j < 5; ++j) {
      d.s[j] = m.s[j];
      d.b[j] = m.b[j];
      d.h[j] = m.h[j];
    }
  }
  return out.size() > before ? 1 : 0;
}

int CollectNewStripDefs(std::list<V_ClsData_Def_TJ>& out) {
  const w3nDbGroup* defs = GetDefinitionGroup(kKindTJ);
  if (defs == nullptr || defs->GetCount() >= g_nCalStripDefs) return 0;
  const std::size_t before = out.size();
  for (int i = defs->GetCount(); i < g_nCalStripDefs && i < static_cast<int>(g_CalStripDefs.size()); ++i) {
    const CalStripDef& m = g_CalStripDefs[static_cast<std::size_t>(i)];
    V_ClsData_Def_TJ& d = out.emplace_back();
    // The strip kind is 1-based in the model and 0-based in the drawing.
    d.kind = m.kind - 1;
    d.b = m.b;
    d.h = m.h;
    d.area = m.area;
    d.length = m.length;
    d.b1 = m.b1;
    d.h1 = m.h1;
    d.WLb = m.WLb;
    d.WLh = m.WLh;
    d.ec = m.ec;
    d.zj = m.zj;
    d.BTop4 = m.BTop4;
    d.tana01 = m.tana01;
    d.gj = m.gj;
    d.zj_l = m.zj_l;
    d.gj_l = m.gj_l;
    d.HAll = m.HAll;
    d.BTop6 = m.BTop6;
    d.HEndL = m.HEndL;
    d.HEndR = m.HEndR;
    d.lArea_b = m.lArea_b;
    DecodeStripWidths(m.widthCode, d.bw1, d.wSpace, d.bw2);
  }
  return out.size() > before ? 1 : 0;
}

// The code packs three widths in units of 10 mm: the last two digits are bw1, the three before
// them wSpace, the rest bw2. For 4030050, bw2 = 40 × 10 = 400, bw1 = 50 × 10 = 500 and wSpace =
// 403000 − 400000 = 3000.
void DecodeStripWidths(int code, int& bw1, int& wSpace, int& bw2) {
  bw2 = (code / 100000) * 10;
  bw1 = (code % 100) * 10;
  wSpace = (code / 100) * 10 - (code / 100000) * 10000;
}
