/*
 * Turns the member-load section of the results file into loads on the import's nodes and into wall
 * loads. Every member is read in full, geometry first and load entries after, and an EntryPlacer
 * of its own gives each entry a slot or drops it. Columns and braces add their forces to a node
 * already in ctx.nodes, while walls become new wall or arc wall loads. The nodes, the column
 * records and, for the foundation path, g_UserCases must therefore be filled beforehand. A failed
 * read or an out-of-range number returns false up the whole chain, and loads added to nodes until
 * then stay there.
 */
#include "import/UpperMemberLoads.h"

#include "entities/UpperMembers.h"
#include "hostapi/VezaHost.h"
#include "precalc/ClassUpperImport.h"
#include "import/SuperstructureImport.h"
#include "import/UpperResultsFile.h"
#include "loads/JCColumnMoments.h"
#include "loads/JCLoadCase.h"
#include "loads/JCLoadModel.h"
#include "data/V_ClsData_Def_Column.h"
#include "geometry/geShape.h"
#include "precalc/ClassJCCom.h"
#include "precalc/FoundationParams.h"
#include "precalc/PreCalLoadComb.h"
#include "superstructure/QELCad.h"
#include "superstructure/qelCadNewData.h"

#include <cmath>
#include <cwchar>
#include <string>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNodeReach = 1000.0;  // mm: a member's base point finds its node within this
constexpr float kLargestLoad = 1e8f;       // kN, kN·m (walls over their length)
constexpr float kLargestCoordinate = 1e4f;  // m

bool English() { return QGetLanguageCode() == 1; }

// Direction from (x1, y1) to (x2, y2) in [0, 2π).
double LineAngle(double x1, double y1, double x2, double y2) {
  return ClassGeometory::GetLineAngle(zorZiv::zorPoint3D(x1, y1), zorZiv::zorPoint3D(x2, y2));
}

// One load entry as the file holds it. caseNumber finds the slot in the superstructure path;
// oldCode, kind and xfc find it in the foundation path.
struct Entry {
  int caseNumber = 0, oldCode = 0, kind = 0, xfc = 0;
  float Mx = 0, My = 0, Qx = 0, Qy = 0, axial = 0, torque = 0;
};

// The two version tests differ at their limits: 20130410 itself already has oldCode and kind, but
// 20131018 itself has no xfc yet. EntryBytes repeats the same tests and must change together with
// this method.
bool ReadEntry(UpperResultsReader& in, int version, Entry& e) {
  if (!in.Int(e.caseNumber)) return false;
  if (version >= 20130410) {
    if (!in.Int(e.oldCode) || !in.Int(e.kind)) return false;
  } else {
    // Files before 20130410 carry one number only. Used as the old code, a nonzero number takes
    // the LoadKindToSlot branch of FoundationEntrySlot and never the ranked kinds.
    e.oldCode = e.caseNumber;
    e.kind = 0;
  }
  e.xfc = 0;
  if (version > 20131018 && !in.Int(e.xfc)) return false;
  if (!(in.Float(e.Mx) && in.Float(e.My) && in.Float(e.Qx) && in.Float(e.Qy) && in.Float(e.axial) &&
        in.Float(e.torque)))
    return false;
  // Past physical bounds (or not a number) the file is not read: the table writers take what is read.
  for (float v : {e.Mx, e.My, e.Qx, e.Qy, e.axial, e.torque})
    if (!(std::fabs(v) <= kLargestLoad)) return false;
  return true;
}

// Coordinates of the file, in m, within ±1e4 m (10 km): their millimetres fit the tables' integers.
bool InPlan(const float* v, int n) {
  // The test is written as "not within" because every comparison with NaN is false, so NaN is
  // refused too.
  for (int i = 0; i < n; ++i)
    if (!(std::fabs(v[i]) <= kLargestCoordinate)) return false;
  return true;
}

// Bytes of one entry: 28 before 20130410, 36 up to and including 20131018, 40 after it.
// ReadEntries hands this to Count as the size of one entry.
int EntryBytes(int version) { return 4 + (version >= 20130410 ? 8 : 0) + (version > 20131018 ? 4 : 0) + 24; }

// 1: civil-defence loads of the superstructure are not imported.
int CivilDefenceOff() { return g_FoundationParams.rfdb; }

// Places the entries of one member: slot by path, the civil-defence option, then the caller's
// add with the entry's values. Ranks by kind count only entries that got a slot.
class EntryPlacer {
 public:
  EntryPlacer(ClassUpperImport& ctx, UpperLoadPath path, const JCLoadModel* model)
      : m_ctx(ctx), m_path(path), m_model(model) {}

  int Slot(Entry& e) {
    int slot = -1;
    if (m_path == UpperLoadPath::Superstructure) {
      // The kind is marked before the case is looked up, so it is marked even when the load model
      // gives no slot.
      m_ctx.MarkLoadKind(e.kind, e.oldCode, 0, 1);
      if (m_model != nullptr)
        if (const JCLoadCase* c = m_model->GetLoadCase(e.caseNumber); c != nullptr) slot = c->GetIndexPos();
    } else {
      // Only entries without an old code and with kind 1 to 10 are ranked; the range test also
      // keeps the index inside m_rank.
      const int k = e.oldCode == 0 && e.kind >= 1 && e.kind <= 10 ? m_rank[e.kind] : 0;
      slot = FoundationEntrySlot(e.oldCode, e.kind, e.xfc, k);
      // The rank moves on only after a slot was given. Of three live entries (kind 2) whose second
      // has xfc 1, the first gets rank 0, the second is dropped and the third gets rank 1.
      if (slot >= 0 && e.oldCode == 0 && e.kind >= 1 && e.kind <= 10) ++m_rank[e.kind];
    }
    // Callers index loads.v with the result without a further test, so the bound is kept here for
    // both paths.
    if (slot < 0 || slot >= kUpLoadSlots) return -1;
    // The values are zeroed but the slot is still returned. In the foundation path the family flag
    // has already been set by then.
    if (e.oldCode == 105 && CivilDefenceOff() == 1) e.Mx = e.My = e.Qx = e.Qy = e.axial = e.torque = 0;
    return slot;
  }

 private:
  ClassUpperImport& m_ctx;
  UpperLoadPath m_path;
  const JCLoadModel* m_model;
  // Entries given a slot so far, by kind. It belongs to one member: ReadMemberLoadSection makes a
  // new placer for each, so ranks start again at 0.
  int m_rank[11] = {};
};

// Nearest node to (x, y[, z]) within 1000 mm; the first of equal distances; -1 when none.
int NearestNode(const ClassUpperImport& ctx, double x, double y, double z, bool inSpace) {
  int best = -1;
  double bestDistance = std::numeric_limits<double>::max();
  for (std::size_t i = 0; i < ctx.nodes.size(); ++i) {
    const UpNode& n = ctx.nodes[i];
    const double dz = inSpace ? n.z - z : 0.0;
    const double d = std::sqrt((n.x - x) * (n.x - x) + (n.y - y) * (n.y - y) + dz * dz);
    // The strict comparison keeps the first of equally distant nodes. It also leaves best at -1
    // when there are no nodes.
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best >= 0 && bestDistance <= kNodeReach ? best : -1;
}

// Decides whether a member without a node is worth reporting: one whose entries are all zero loses
// nothing and is passed over silently.
bool AnyLoad(const std::vector<Entry>& entries) {
  for (const Entry& e : entries)
    if (e.Mx != 0 || e.My != 0 || e.Qx != 0 || e.Qy != 0 || e.axial != 0 || e.torque != 0) return true;
  return false;
}

std::wstring Mm(double v) {
  wchar_t text[32];
  std::swprintf(text, 32, L"%.0f", v);
  return text;
}

bool ReadEntries(UpperResultsReader& in, int version, std::vector<Entry>& entries) {
  int n = 0;
  if (!in.Count(n, EntryBytes(version))) return false;
  entries.resize(static_cast<std::size_t>(n));
  for (Entry& e : entries)
    if (!ReadEntry(in, version, e)) return false;
  return true;
}

bool ReadWall(ClassUpperImport& ctx, UpperResultsReader& in, int version, EntryPlacer& placer) {
  int reserved = 0, n = 0;
  if (!in.Int(reserved) || !in.Count(n, 8)) return false;
  std::vector<int> ids;
  for (int i = 0; i < n; ++i) {
    int id = 0;
    if (!in.Int(id) || !in.Int(reserved)) return false;
    // Numbers beyond kUpWallNumbers are read but not kept: the reader must reach the next field,
    // and the wallNumbers arrays filled below have no room for more.
    if (i < kUpWallNumbers) ids.push_back(id);
  }
  int storey = 0, arc = 0;
  float centre[3] = {}, skip[3], start[3], end[3];
  double matrix[9];
  if (!in.Int(storey) || !in.Int(reserved) || !in.Int(arc)) return false;
  // The centre is in the file only for arcs; reading it for a straight wall would shift every
  // later field.
  if (arc == 1 && !in.Floats(centre, 3)) return false;
  if (!in.Floats(skip, 3) || !in.Floats(start, 3) || !in.Floats(skip, 3) || !in.Floats(end, 3) ||
      !in.Doubles(matrix, 9) || !InPlan(start, 3) || !InPlan(end, 3) || (arc == 1 && !InPlan(centre, 3)))
    return false;
  std::vector<Entry> entries;
  if (!ReadEntries(in, version, entries)) return false;

  UpLoads loads;
  double W = 1.0;
  UpArcWallLoad arcLoad;
  if (arc == 1) {
    arcLoad.cx = centre[0] * 1000.0;
    arcLoad.cy = centre[1] * 1000.0;
    const double sx = start[0] * 1000.0, sy = start[1] * 1000.0, ex = end[0] * 1000.0, ey = end[1] * 1000.0;
    arcLoad.startAngle = LineAngle(arcLoad.cx, arcLoad.cy, sx, sy);
    arcLoad.endAngle = LineAngle(arcLoad.cx, arcLoad.cy, ex, ey);
    arcLoad.radius = std::hypot(ex - arcLoad.cx, ey - arcLoad.cy);
    double sweep = arcLoad.endAngle - arcLoad.startAngle;
    // Both angles lie in [0, 2π), so one added turn is enough to bring the sweep into that range.
    // Example: start 90°, end 0° gives -90°, then 270°; being over 180°, the ends are swapped to
    // 0° and 90° and W becomes -1. A sweep of exactly 180° is kept as it is.
    if (sweep < 0) sweep += 2 * kPi;
    // A clockwise arc is held counter-clockwise; its moments and shears change sign.
    if (sweep > kPi) {
      std::swap(arcLoad.startAngle, arcLoad.endAngle);
      W = -1.0;
    }
  }
  for (Entry& e : entries) {
    const int slot = placer.Slot(e);
    if (slot < 0) continue;
    // Several entries can share a slot, hence the sums. Walls hold their loads in the order Mx,
    // My, N, Qx, Qy, unlike nodes, where N comes first. The axial force only changes its sign and
    // does not take W, as it does not depend on the arc's direction.
    loads.v[0][slot] += static_cast<float>(W * e.Mx);
    loads.v[1][slot] += static_cast<float>(W * e.My);
    loads.v[2][slot] += -e.axial;
    loads.v[3][slot] += static_cast<float>(W * e.Qx);
    loads.v[4][slot] += static_cast<float>(W * e.Qy);
  }
  if (arc == 1) {
    arcLoad.wallNumberCount = static_cast<int>(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) arcLoad.wallNumbers[i] = ids[i];
    arcLoad.loads = loads;
    ctx.AddArcWallLoad(arcLoad);  // past the room the load is dropped
  } else {
    UpWallLoad w;
    w.x1 = start[0] * 1000.0;
    w.y1 = start[1] * 1000.0;
    w.x2 = end[0] * 1000.0;
    w.y2 = end[1] * 1000.0;
    w.wallNumberCount = static_cast<int>(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) w.wallNumbers[i] = ids[i];
    w.loads = loads;
    ctx.AddWallLoad(w);
  }
  return true;
}

// Columns and braces share one record layout, so all of it, entries included, is read before any
// node is sought. A member without a node can then return true and leave the reader at the next
// member.
bool ReadColumnOrBrace(ClassUpperImport& ctx, UpperResultsReader& in, int version, int type, UpperLoadPath path,
                       EntryPlacer& placer) {
  int reserved = 0, number = 0, storey = 0;
  float angle = 0, base[3];
  double matrix[9];
  if (!in.Int(reserved) || !in.Int(number) || !in.Int(storey) || !in.Int(reserved) || !in.Float(angle) ||
      !in.Int(reserved) || !in.Int(reserved) || !in.Floats(base, 3) || !in.Doubles(matrix, 9) || !InPlan(base, 3))
    return false;
  std::vector<Entry> entries;
  if (!ReadEntries(in, version, entries)) return false;
  const double bx = base[0] * 1000.0, by = base[1] * 1000.0, bz = base[2] * 1000.0;
  const int nodes = static_cast<int>(ctx.nodes.size());

  if (type == 3) {
    int node = -1;
    double ex = 0, ey = 0, cx = 0, cy = 0, alpha = 0;
    bool byNumber = false;
    // The upper column number is the column's place (from 1) in the imported column records.
    if (number >= 1 && number <= static_cast<int>(ctx.columns.size())) {
      const UpColumn& c = ctx.columns[static_cast<std::size_t>(number - 1)];
      // The record's node index is tested before use; a column failing either test falls back to
      // the nearest node below.
      if ((c.kindBits & 1) != 0 && c.nj >= 0 && c.nj < nodes) {
        node = c.nj;
        // The offsets go from millimetres to metres, which keeps the moments made from them and
        // from N in kN·m.
        ex = c.ex / 1000.0;
        ey = c.ey / 1000.0;
        ColumnSectionAxes(c.kind, cx, cy, alpha);
        cx /= 1000.0;
        cy /= 1000.0;
        byNumber = true;
      }
    }
    // Found by position, in plan only, the column has no known section: the eccentricities and
    // alpha stay 0 and its forces are not turned.
    if (node < 0) node = NearestNode(ctx, bx, by, 0, false);
    if (node < 0) {
      if (AnyLoad(entries))
        ctx.unplacedLoads.push_back(
            English() ? L"column " + std::to_wstring(number) + L" at (" + Mm(bx) + L", " + Mm(by) + L") mm: no such column, no node within 1000 mm"
                      : L"柱" + std::to_wstring(number) + L"（" + Mm(bx) + L", " + Mm(by) + L" mm）：无此柱，1000 mm内无节点");
      return true;
    }
    UpNode& n = ctx.nodes[static_cast<std::size_t>(node)];
    n.memberAngle = angle;
    const double ca = std::cos(alpha), sa = std::sin(alpha);
    for (Entry& e : entries) {
      const int slot = placer.Slot(e);
      if (slot < 0) continue;
      const double N = -e.axial;
      double Mx = e.Mx, My = e.My, Qx = e.Qx, Qy = e.Qy;
      // Turns the components by the section's principal-axis angle: with alpha = 45°, Qx = 10 and
      // Qy = 0 become 7.07 and 7.07. Shears turn in both paths, moments only in the foundation
      // path.
      if (byNumber) {
        Qx = e.Qx * ca - e.Qy * sa;
        Qy = e.Qx * sa + e.Qy * ca;
        if (path == UpperLoadPath::Foundation) {
          Mx = e.Mx * ca - e.My * sa;
          My = e.Mx * sa + e.My * ca;
        }
      }
      // Moments moved from the section's centroid to the node (the analysis's reader moves them back).
      ColumnMomentsToNode(N, ex + cx, ey + cy, Mx, My);
      n.loads.v[0][slot] += static_cast<float>(N);
      n.loads.v[1][slot] += static_cast<float>(Mx);
      n.loads.v[2][slot] += static_cast<float>(My);
      n.loads.v[3][slot] += static_cast<float>(Qx);
      n.loads.v[4][slot] += static_cast<float>(Qy);
    }
    return true;
  }

  // Brace: forces from the member's axes to the plan axes, then into the axes of the column on
  // the node.
  // With the 3-D reader a brace of the base storey finds its node in space and turns into the
  // axes of the reader's column record on that node.
  const qelND::CQelDataProject* project = ctx.reader != nullptr ? GetProjPtr() : nullptr;
  const bool inSpace = project != nullptr && storey == project->GetBaseStorey();
  const int node = NearestNode(ctx, bx, by, bz, inSpace);
  if (node < 0) {
    if (AnyLoad(entries))
      ctx.unplacedLoads.push_back(English() ? L"brace " + std::to_wstring(number) + L" at (" + Mm(bx) + L", " + Mm(by) + L") mm: no node within 1000 mm"
                                            : L"斜撑" + std::to_wstring(number) + L"（" + Mm(bx) + L", " + Mm(by) + L" mm）：1000 mm内无节点");
    return true;
  }
  double t = 0;
  // In space the angle comes from the reader's own column on the node and stays 0 when there is
  // none. The loop below then no longer changes it, because first starts as false.
  if (inSpace && ctx.reader->members != nullptr) {
    const auto& byNode = ctx.reader->members->columnsByNode;
    if (const auto it = byNode.find(node); it != byNode.end()) t = it->second->ang;
  }
  bool first = !inSpace;
  UpNode& n = ctx.nodes[static_cast<std::size_t>(node)];
  for (const UpColumn& c : ctx.columns) {
    if (c.nj != node) continue;
    // Without the 3-D search the first column record on the node gives the angle; later ones on
    // the same node do not replace it.
    if (first) {
      t = c.ang;
      first = false;
    }
    if ((c.kindBits & 1) == 0 && (c.kindBits & 2) != 0) n.memberAngle = c.ang;
  }
  const double theta = t * 3.1415926 / 180.0;
  const bool turn = t > 0.001;
  const double ct = std::cos(theta), st = std::sin(theta);
  for (Entry& e : entries) {
    const int slot = placer.Slot(e);
    if (slot < 0) continue;
    const double N0 = -e.axial;
    // The member's own axis comes first in the vector, so the first three numbers of matrix are
    // that axis in plan coordinates. If they are (0, 0, -1), f[2] is -N0 and N comes out as N0,
    // the same sign as for a column.
    double f[3] = {N0, e.Qy, e.Qx};
    TurnPoint(ctx, f, matrix);
    double Qx = f[0], Qy = f[1];
    const double N = -f[2];
    // Torque takes the place of the axial force along the member's axis. After the turn only the
    // two plan components are used; m[2], the moment about the vertical, is not carried to the
    // node.
    double m[3] = {-e.torque, e.My, e.Mx};
    TurnPoint(ctx, m, matrix);
    double Mx = m[0], My = m[1];
    if (turn) {
      // Components in axes turned by theta: at 90° the new Mx is the old My, and the new My is
      // minus the old Mx. The results go through temporaries because each formula needs both old
      // values.
      const double mx = Mx * ct + My * st, my = My * ct - Mx * st;
      const double qx = Qx * ct + Qy * st, qy = Qy * ct - Qx * st;
      Mx = mx;
      My = my;
      Qx = qx;
      Qy = qy;
    }
    n.loads.v[0][slot] += static_cast<float>(N);
    n.loads.v[1][slot] += static_cast<float>(Mx);
    n.loads.v[2][slot] += static_cast<float>(My);
    n.loads.v[3][slot] += static_cast<float>(Qx);
    n.loads.v[4][slot] += static_cast<float>(Qy);
  }
  return true;
}

}  // namespace

int FoundationEntrySlot(int oldCode, int kind, int xfc, int rank) {
  const UserCaseRegister& r = g_UserCases;
  if (oldCode != 0) {
    const int slot = LoadKindToSlot(oldCode);
    // An old code without a slot returns before any family flag is set, so a dropped entry does
    // not mark its family as used.
    if (slot < 0) return -1;
    int family = 0;
    if (oldCode == 100 || oldCode == 101) family = 1;
    else if (oldCode == 41 || oldCode == 51) family = 2;
    else if (oldCode == 1 || oldCode == 21 || oldCode == 104) family = 3;
    else if (oldCode == 105) family = 4;
    else family = 5;
    g_LoadCaseUsed[family] = 1;
    return slot;
  }
  const int k = rank;
  int slot = -1;
  // Slots from 18 on are laid out kind after kind, each starting after the counts of the kinds
  // before it. With counts[0] = 2 and counts[1] = 3, a kind 3 entry of rank 1 gets 18 + 2 + 3 + 1
  // = 24. Merged dead cases go to slot 0 and merged live cases to slot 1; the rank is tested
  // before it indexes the merge arrays.
  switch (kind) {
    case 1: slot = k < UserCaseRegister::kCasesPerKind && r.deadMerge[k] == 1 ? 0 : 18 + k; break;
    case 2:
      if (xfc == 1) return -1;
      slot = k < UserCaseRegister::kCasesPerKind && r.liveMerge[k] == 1 ? 1 : 18 + r.counts[0] + k;
      break;
    case 3: slot = 18 + r.counts[0] + r.counts[1] + k; break;
    case 4: slot = 18 + r.counts[0] + r.counts[1] + r.counts[2] + k; break;
    case 5: slot = 18 + r.counts[0] + r.counts[1] + r.counts[2] + r.counts[4] + k; break;
    case 6: slot = 18 + r.counts[0] + r.counts[1] + r.counts[2] + r.counts[4] + r.counts[6] + k; break;
    // Kinds 9 and 10 have one slot each whatever the rank, so repeated entries of a member add up
    // in it. They return here and do not set family flag 6.
    case 9: return r.Mark_Soil_Use == 1 ? 0 : (18 + r.CountUpTo(7) < kUpLoadSlots ? 18 + r.CountUpTo(7) : -1);
    case 10: return r.Mark_Water_Use == 1 ? 1 : (18 + r.CountUpTo(8) < kUpLoadSlots ? 18 + r.CountUpTo(8) : -1);
    default: return -1;
  }
  if (slot < 0 || slot >= kUpLoadSlots) return -1;
  g_LoadCaseUsed[6] = 1;
  return slot;
}

void ColumnSectionAxes(int definition, double& cx, double& cy, double& alpha) {
  // Zeroed first, so that each early return below leaves a section without offset or rotation.
  cx = cy = alpha = 0.0;
  int count = 0;
  std::vector<int> values(kQelDefParaRoom, 0);
  qelGetDefPara(11, definition + 1, &count, values.data());
  if (count <= 0) return;
  std::unique_ptr<geShape> shape;
  geEncasedSteel steel;
  // count may exceed the room of values, so it is cut to what the buffer holds.
  BuildSectionShape(std::min(count, kQelDefParaRoom), values.data(), shape, steel);
  if (!shape) return;
  const gePoint2d c = shape->Center();
  cx = c.x;
  cy = c.y;
  // Second moments of the outline about its centroid (closed polygon formulas); the principal
  // axes lie at tan 2α = −2·Ixy / (Ixx − Iyy), α within ±45°.
  const gePolygon2d& outline = shape->Outline();
  const int n = outline.GetCount();
  double area = 0, sx = 0, sy = 0, ixx = 0, iyy = 0, ixy = 0;
  for (int i = 0; i < n; ++i) {
    const gePoint2d p = outline.GetAt(i), q = outline.GetAt((i + 1) % n);
    const double cr = p.x * q.y - q.x * p.y;
    area += cr / 2;
    sx += (p.x + q.x) * cr / 6;
    sy += (p.y + q.y) * cr / 6;
    ixx += (p.y * p.y + p.y * q.y + q.y * q.y) * cr / 12;
    iyy += (p.x * p.x + p.x * q.x + q.x * q.x) * cr / 12;
    ixy += (p.x * q.y + 2 * p.x * p.y + 2 * q.x * q.y + q.x * p.y) * cr / 24;
  }
  if (std::fabs(area) < 1e-9) return;
  const double gx = sx / area, gy = sy / area;
  // Moves the moments from the origin to the centroid. A 400 × 600 rectangle with a corner at the
  // origin has Ixx = 2.88e10 and area 240000; less 240000 · 300² this leaves 7.2e9, which is 400 ·
  // 600³ / 12. Its Ixy becomes 0, so alpha stays 0.
  ixx -= area * gy * gy;
  iyy -= area * gx * gx;
  ixy -= area * gx * gy;
  const double scale = std::fabs(ixx) + std::fabs(iyy);
  // The limit is relative to the moments' size, so rounding left in Ixy does not turn a symmetric
  // section.
  if (scale <= 0 || std::fabs(ixy) <= 1e-9 * scale) return;
  // With equal Ixx and Iyy the quotient would divide by zero or nearly so; the axes then lie at
  // 45°, and the sign of Ixy picks the side.
  if (std::fabs(ixx - iyy) <= 1e-12 * scale) alpha = (ixy > 0 ? -1 : 1) * kPi / 4;
  else alpha = 0.5 * std::atan(-2 * ixy / (ixx - iyy));
}

bool ReadMemberLoadSection(ClassUpperImport& ctx, UpperResultsReader& in, int version, UpperLoadPath path,
                           const JCLoadModel* model) {
  // Wall loads are replaced by each read, but the nodes' loads are not cleared here: new values
  // add to what they hold.
  ctx.wallLoads.clear();
  ctx.arcWallLoads.clear();
  int members = 0;
  if (!in.Count(members, 8)) return false;
  for (int m = 0; m < members; ++m) {
    int type = 0;
    if (!in.Int(type)) return false;
    EntryPlacer placer(ctx, path, model);
    // Types 3 and 5 are columns and braces; any other type number is read with the wall layout.
    const bool ok = type == 3 || type == 5 ? ReadColumnOrBrace(ctx, in, version, type, path, placer)
                                           : ReadWall(ctx, in, version, placer);
    if (!ok) return false;
  }
  return true;
}
