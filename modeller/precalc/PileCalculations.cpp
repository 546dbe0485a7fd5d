// The model-database runs of the pile calculations: automatic lengths, the layout under a raft,
// the pile-number estimate and the variable-stiffness layout.
#include "precalc/ClsCal_Pile_CZL.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/clsJcModelDb.h"
#include "loads/LoadZhuHeItem.h"
#include "precalc/CalcModel.h"
#include "precalc/CalcSupport.h"
#include "precalc/CalcWorkPath.h"
#include "precalc/FoundationParams.h"
#include "precalc/PileHelpers.h"
#include "precalc/PreCalLoadComb.h"
#include "shell/ModellerGlobals.h"

namespace {

constexpr int kMaxPiles = 19500;
constexpr int kMaxLengthGroups = 200;

// Rows of a standard combination of the preliminary table.
bool IsStandardCombination(int row) {
  int kind = -1;
  g_PreCalComb.GetPreCalCombKind(row, 2, kind);
  return kind == 1;
}

// The current pile definition ("PileSetPara" nSect_Pile: its index among the definitions), or null.
const CalPileDef* CurrentPileDef() {
  const int index = g_CalPara.pile.nSect_Pile;
  if (index < 0 || index >= g_nCalPileDefs || index >= static_cast<int>(g_CalPileDefs.size())) return nullptr;
  return &g_CalPileDefs[static_cast<std::size_t>(index)];
}

void SetLong(zorDAORecordset& rs, const wchar_t* column, long value) {
  COleVariant v;
  v.vt = VT_I4;
  v.lVal = value;
  rs.SetFieldValue(column, v);
}

void SetDouble(zorDAORecordset& rs, const wchar_t* column, double value) {
  COleVariant v;
  v.vt = VT_R8;
  v.dblVal = value;
  rs.SetFieldValue(column, v);
}

// Pile definition d, D (m), kind and grouting of a calculation pile definition.
struct PileSection {
  double d = 0.0, D = 0.0;
  int kind = 0, grout = 0;
  double F1 = 0.0, F2 = 0.0;
};
PileSection SectionOf(const CalPileDef& def) {
  PileSection s;
  s.d = def.B / 1000.0;
  s.kind = def.means;
  s.grout = def.w;
  s.D = std::abs(s.kind) == 4 ? def.topd / 1000.0 : s.d;
  if (s.D < 0.001) s.D = s.d;
  s.F1 = def.F1;
  s.F2 = def.F2;
  return s;
}

double RoundToTenth(double length) { return static_cast<int>(length * 10 + 0.499) / 10.0; }

}  // namespace

// ---- automatic pile lengths -------------------------------------------------------------------

int ClsCal_Pile_CZL::FindFoundationBeamAt(const zorZiv::zorPoint3D& point) const {
  for (int i = 0; i < g_nCalBeams && i < static_cast<int>(g_CalBeams.size()); ++i) {
    const CalBeam& beam = g_CalBeams[static_cast<std::size_t>(i)];
    const int a = beam.nbg - 1, b = beam.ned - 1;
    if (a < 0 || b < 0 || a >= static_cast<int>(g_CalNodeXY.size()) || b >= static_cast<int>(g_CalNodeXY.size())) continue;
    const zorZiv::zorPoint3D p{g_CalNodeXY[a].x, g_CalNodeXY[a].y, 0.0}, q{g_CalNodeXY[b].x, g_CalNodeXY[b].y, 0.0};
    if (point.x < std::min(p.x, q.x) - 190 || point.x > std::max(p.x, q.x) + 190 || point.y < std::min(p.y, q.y) - 190 ||
        point.y > std::max(p.y, q.y) + 190)
      continue;
    zorZiv::zorPoint3D foot;
    ClassGeometory::FootOfPerpendicular(p, q, point, foot);
    const zorZiv::zorPoint3D plan{point.x, point.y, 0.0};
    foot.z = 0.0;
    const int def = beam.kind - 1;
    const double width = def >= 0 && def < g_nCalBeamDefs ? g_CalBeamDefs[static_cast<std::size_t>(def)].b : 0.0;
    if (width + 0.001 > ClassGeometory::GetManhattanDistance(plan, foot)) return i;
  }
  return -1;
}

void ClsCal_Pile_CZL::CalcAllPileLengths() {
  SetWorkPathBuffer();
  {
    clsJcModelDb model;
    if (model.Open(g_CurDbName, 1) == 0) return;
    model.WriteAll();
    model.Close();
  }
  ClassCalData data;
  zorDAODatabase db;
  if (!data.LoadCalModel(db)) return;
  data.AllocCalPiles(kMaxPiles, 256);
  data.AllocCalCaps(2000, 1000);
  data.AllocCalBeams(10000, 500);
  {
    zorDAORecordset rs(&db);
    data.ReadCalAppPile(rs);
    data.ReadCalDefPile(rs);
    data.ReadCalRaftSlab(rs, db, 1);
    data.ReadCalDefDais(rs, db);
    data.ReadCalAppDais(rs);
    data.ReadCalAppFbeam(rs);
    data.ReadCalDefFbeam(rs);
  }
  data.ResolveCalPiles();
  data.ResolveCalCaps();
  data.ResolveCalCapPiles();
  data.ResolveCalBeams();

  ReadSoilSourceFlag();
  if (m_dUseZivLibrary < 0.001) {
    ReadBoreholeFile();
    ScaleFirstLayerProperty();
    ExtendBottomLayers();
  }
  double levels[kMaxLayers + 1] = {};
  double water = 0.0;
  auto lengthAt = [&](const PileSection& s, double x, double y, double top) {
    GetSoilColumn(x / 1000.0, y / 1000.0, levels, water);
    double length = 0.0;
    FindRequiredLength(s.kind, s.grout, s.d, s.D, length, top, s.F1, s.F2, levels);
    return RoundToTenth(length);
  };

  // Single piles: top at the bottom of the raft, waterproof slab or foundation beam above them.
  std::vector<double> lengths;
  std::vector<int> groups;
  const int nPiles = std::min<int>(g_nCalPiles, static_cast<int>(g_CalPiles.size()));
  for (int i = 0; i < nPiles; ++i) {
    const CalPile& pile = g_CalPiles[static_cast<std::size_t>(i)];
    double length = 0.0;
    const int def = pile.kind - 1;
    if (def >= 0 && def < g_nCalPileDefs) {
      const zorZiv::zorPoint3D at{pile.x, pile.y, 0.0};
      int id = 0, index = -1;
      double top = 0.0;
      bool placed = true;
      if (FindMainRaftAt(at, id, index) || FindWaterproofSlabAt(at, id, index)) {
        GetRaftBottomElevation(index, top);
      } else if (const int beam = FindFoundationBeamAt(at); beam >= 0) {
        const CalBeam& b = g_CalBeams[static_cast<std::size_t>(beam)];
        GetBaseElevation(b.isBGAbs, b.dBotElevat, b.nbg - 1, top);
      } else {
        placed = false;  // under nothing: the pile keeps its length
      }
      if (placed) length = lengthAt(SectionOf(g_CalPileDefs[static_cast<std::size_t>(def)]), pile.x, pile.y, top);
    }
    lengths.push_back(length);
  }
  // Caps: the first pile of the cap's definition decides.
  const int nCaps = std::min<int>(g_nCalCaps, static_cast<int>(g_CalCaps.size()));
  for (int i = 0; i < nCaps; ++i) {
    const CalCap& cap = g_CalCaps[static_cast<std::size_t>(i)];
    double length = 0.0;
    const int def = cap.kind - 1;
    if (def >= 0 && def < g_nCalCapDefs && g_CalCapDefs[static_cast<std::size_t>(def)].npile > 0) {
      const int pileDef = g_CalCapDefs[static_cast<std::size_t>(def)].pile[0].kind - 1;
      const int node = cap.node - 1;
      if (pileDef >= 0 && pileDef < g_nCalPileDefs && node >= 0 && node < static_cast<int>(g_CalNodeXY.size())) {
        double top = 0.0;
        GetBaseElevation(cap.isBGAbs, cap.dBotElevat, node, top);
        length = lengthAt(SectionOf(g_CalPileDefs[static_cast<std::size_t>(pileDef)]), g_CalNodeXY[node].x + cap.ex,
                          g_CalNodeXY[node].y + cap.ey, top);
      }
    }
    lengths.push_back(length);
  }

  // Merging: lengths within the merge length below each group's largest take it.
  groups.assign(lengths.size(), -1);
  const double e = g_CalPara.pile.GBZC;
  double lo = 1e30, hi = 0.0;
  for (double L : lengths)
    if (L > 0.0) {
      lo = std::min(lo, L);
      hi = std::max(hi, L);
    }
  lo -= 0.001;
  std::vector<double> groupLength;
  for (int j = 0; j < kMaxLengthGroups && hi > 0.0; ++j) {
    double h = 0.0;
    int counted = 0;
    for (double L : lengths)
      if (lo < L && L < hi + 0.001) {
        ++counted;
        if (L > 0.0) h = std::max(h, L);
      }
    if (counted == 0 || h <= 0.0) break;
    for (std::size_t k = 0; k < lengths.size(); ++k)
      if (groups[k] < 0 && h - e - 0.001 < lengths[k] && lengths[k] < h + 0.001) groups[k] = j;
    groupLength.push_back(h);
    hi = h - e;
  }
  for (int i = 0; i < nPiles; ++i)
    if (groups[i] >= 0) g_CalPileLengths[static_cast<std::size_t>(i)] = static_cast<float>(groupLength[groups[i]]);
  for (int i = 0; i < nCaps; ++i)
    if (groups[nPiles + i] >= 0)
      g_CalCapPileLengths[static_cast<std::size_t>(i)] = static_cast<float>(groupLength[groups[nPiles + i]]);
  data.WriteCalCapPileLengths(0, nCaps, db);
  data.WriteCalPileLengths(0, nPiles, db);
  data.FreeCalBeams();
  data.FreeCalCaps();
  data.FreeCalPiles();
  data.ReleaseCalModel(db);
}

// ---- pile layout under a raft -----------------------------------------------------------------

void ClsCal_Pile_CZL::CalcGroupReactions(double N, int n, const zorZiv::zorPoint3D*, double* reactions) {
  for (int i = 0; i < n; ++i) reactions[i] = N / n;
}

namespace {

struct GroupEvaluation {
  double maxR = 0.0, minR = 0.0;
  int maxComb = -1, minComb = -1;
};

// Extreme pile reactions of n piles under the raft's members and loads over the standard combinations.
GroupEvaluation EvaluateGroup(ClassJCCom& com, double dead, double live, int nColumns, const int* columns, int nWalls,
                              const int* walls, const zorZiv::zorPoint3D& origin, int n, const zorZiv::zorPoint3D* piles,
                              double maxReaction, double maxTension) {
  GroupEvaluation g;
  if (n <= 0) return g;
  g.maxR = -1e20;
  g.minR = 1e20;
  std::vector<double> reactions(static_cast<std::size_t>(n));
  for (int i = 0; i < g_nPreCalLoadCombs; ++i) {
    if (!IsStandardCombination(i)) continue;
    MemberLoadResult r;
    com.SumMemberLoads(nColumns, columns, nWalls, walls, i, origin, 0.0, 0, nullptr, 0, 0.0, r, 0);
    const PreCalLoadCombRow& row = g_PreCalLoadComb.rows[i];
    const double N = r.N + dead * row.XiShu1[0] * row.XiShu2[0] + live * row.XiShu1[1] * row.XiShu2[1];
    ClsCal_Pile_CZL::CalcGroupReactions(N, n, piles, reactions.data());
    const double mx = ClassGeometory::MaxOfValues(n, reactions.data()), mn = ClassGeometory::MinOfValues(n, reactions.data());
    if (mx > g.maxR) g.maxR = mx, g.maxComb = i;
    if (mn < g.minR) g.minR = mn, g.minComb = i;
    if (g.maxR > maxReaction - 0.001 || g.minR < -maxTension + 0.001) break;
  }
  if (g.maxComb < 0) g.maxR = g.minR = 0.0;
  return g;
}

}  // namespace

void ClsCal_Pile_CZL::LayoutPilesUnderRaft(int raftIndex, double pileAngleDeg, double pileLength, double minSpacing,
                                           double maxSpacing, double gridAngleDeg, double maxReaction,
                                           double maxTension, int& count, double& maxR, double& minR) {
  SetWorkPathBuffer();
  ClassCalData data;
  zorDAODatabase db;
  if (!data.LoadCalModel(db)) return;
  data.AllocCalPiles(kMaxPiles, 256);
  {
    zorDAORecordset rs(&db);
    data.ReadCalAppPile(rs);
    data.ReadCalDefPile(rs);
    data.ReadCalRaftSlab(rs, db, 1);
  }
  data.ResolveCalPiles();
  const bool support = g_CalPara.jc.nWaterSlab == 1 && ReadFsbSupport();
  struct Release {
    ClassCalData& data;
    zorDAODatabase& db;
    bool support;
    ~Release() {
      if (support) FreeFsbSupport();
      data.FreeCalPiles();
      data.ReleaseCalModel(db);
    }
  } release{data, db, support};

  if (raftIndex < 0 || raftIndex >= static_cast<int>(g_CalRaftSlabArray.size()))
    throw std::invalid_argument("raft region index outside the list");
  const ClsData_RaftSlab& raft = *g_CalRaftSlabArray[static_cast<std::size_t>(raftIndex)];
  const int n = raft.CornerCount();
  if (n < 3) return;
  std::vector<zorZiv::zorPoint3D> outline;
  for (const ClsData_CornerPoint& c : raft.outline) outline.push_back({c.ptx, c.pty, 0.0});
  const double area = std::fabs(ClassGeometory::TrapezoidSum(n, outline.data())) / 1e6;

  // Edge distance: pilebj (mm), or |pilebj| pile sizes when not positive.
  const CalPileDef* def = CurrentPileDef();
  const double pilebj = g_CalPara.dais.pilebj;
  const double G = pilebj > 0 ? pilebj : std::fabs(pilebj) * (def != nullptr ? def->B : 0);
  m_working = raft.outline;
  for (ClsData_CornerPoint& c : m_working) c.ec1 = static_cast<int>(G);
  m_second = m_working;
  OffsetOutline(0, -1);
  std::vector<zorZiv::zorPoint3D> inner;
  for (const ClsData_CornerPoint& c : m_second) inner.push_back({c.ptx, c.pty, 0.0});
  m_working.clear();
  m_second.clear();

  double origin[2] = {0.0, 0.0};
  for (const auto& p : outline) origin[0] += p.x / n, origin[1] += p.y / n;
  const zorZiv::zorPoint3D centre{origin[0], origin[1], 0.0};
  auto layout = [&](double spacing, std::vector<zorZiv::zorPoint3D>& piles) {
    const int room = PileGridSize(origin, spacing, gridAngleDeg, n, inner.data());
    if (room > 4 * kMaxPiles) {
      piles.assign(static_cast<std::size_t>(kMaxPiles) + 1, {});
      return kMaxPiles + 1;
    }
    piles.assign(static_cast<std::size_t>(room), {});
    int placed = 0;
    LayoutPilesInPolygon(*this, origin, placed, piles.data(), spacing, gridAngleDeg, n, inner.data(), outline.data());
    piles.resize(static_cast<std::size_t>(placed));
    return placed;
  };

  std::vector<zorZiv::zorPoint3D> piles;
  int placed = layout(minSpacing, piles);
  if (placed <= 0 || placed > kMaxPiles) return;
  // Members on the raft and its own loads: dead (padd + FLD + 25·t) A, live FLL·A.
  int found = 0, firstNode = 0, nColumns = 0, nWalls = 0;
  std::vector<int> columns(1000), walls(1000);
  std::vector<double> xs, ys;
  for (const auto& p : outline) xs.push_back(p.x), ys.push_back(p.y);
  ClassJCCom::CollectMembersInPolygon(found, firstNode, n, xs.data(), ys.data(), nColumns, columns.data(), nWalls,
                                      walls.data());
  const double dead = (raft.padd + raft.FLD + 25.0 * raft.thick / 1000.0) * area, live = raft.FLL * area;
  auto evaluate = [&](const std::vector<zorZiv::zorPoint3D>& p) {
    return EvaluateGroup(*this, dead, live, nColumns, columns.data(), nWalls, walls.data(), centre,
                         static_cast<int>(p.size()), p.data(), maxReaction, maxTension);
  };
  GroupEvaluation g = evaluate(piles);
  if ((g.minR < 0 && -g.minR > maxTension) || g.maxR > maxReaction) return;

  // The largest spacing between the limits whose reactions stay acceptable.
  if (maxSpacing - minSpacing > 50) {
    double lo = minSpacing, hi = maxSpacing;
    while (hi - lo > 50) {
      const bool last = hi - lo < 100.001;
      const double P = last ? (lo + hi) / 2 : std::floor(lo + 0.184 * (hi - lo));
      std::vector<zorZiv::zorPoint3D> trial;
      const int m = layout(P, trial);
      if (m > kMaxPiles) return;
      GroupEvaluation t;
      if (m <= 0) t.minR = -100;
      else t = evaluate(trial);
      piles = trial;
      g = t;
      if (t.minR >= 0 && t.maxR <= maxReaction) lo = P;
      else hi = P;
      if (last || m >= kMaxPiles) break;
    }
  }
  PlacedPileList.clear();
  for (const auto& p : piles)
    PlacedPileList.push_back({static_cast<float>(p.x), static_cast<float>(p.y), pileAngleDeg * std::numbers::pi / 180.0,
                              static_cast<int>(pileLength)});
  count = static_cast<int>(piles.size());
  maxR = g.maxR;
  minR = g.minR;
}

// ---- pile-number estimate ---------------------------------------------------------------------

clsCalPileNums::~clsCalPileNums() = default;

void clsCalPileNums::Run(int count, const float* xs, const float* ys, int mode, int type, zorDAODatabase& db) {
  const bool support = g_CalPara.jc.nWaterSlab == 1 && ReadFsbSupport();
  m_records.clear();
  m_records.reserve(static_cast<std::size_t>(mode == 1 ? 10 : g_nCalNodes + 10));
  if (mode == 1) CalcRegionPileNums(count, xs, ys, type);
  else CalcNodePileNums(type);
  WriteTmpData(db);
  m_records.clear();
  if (support) FreeFsbSupport();
}

namespace {

double CapacityOf(int type) {
  const CalPileDef* def = CurrentPileDef();
  if (def == nullptr) return 0.0;
  return type == 0 ? def->F1 : def->F2;
}

}  // namespace

void clsCalPileNums::CalcNodePileNums(int type) {
  std::vector<LoadZhuHeItem> items;
  {
    clsJcModelDb model;
    if (model.Open(g_CurDbName, 1) == 0) return;
    model.ReadLoadZhuHe(items);
    model.Close();
  }
  const double capacity = CapacityOf(type);
  const int nodes = std::min<int>(g_nCalNodes, static_cast<int>(g_CalNodeXY.size()));
  const bool sameRows = static_cast<int>(items.size()) == g_nPreCalLoadCombs;
  for (int k = 0; k < nodes; ++k) {
    const float x = g_CalNodeXY[static_cast<std::size_t>(k)].x, y = g_CalNodeXY[static_cast<std::size_t>(k)].y;
    double best = 0.0;
    double S = 0.0;
    if (g_CalPara.jc.nWaterSlab == 1) {
      const float sx[4] = {x - 100, x + 100, x + 100, x - 100}, sy[4] = {y - 100, y - 100, y + 100, y + 100};
      S = type == 0 ? SumSupportSumA(4, sx, sy) : SumSupportValueB(4, sx, sy);
    }
    for (int i = 0; i < g_nPreCalLoadCombs; ++i) {
      if (!IsStandardCombination(i)) continue;
      float N = 0, Mx = 0, My = 0, Qx = 0, Qy = 0;
      GetNodeLoad(k, i, N, Mx, My, Qx, Qy);
      double total = N;
      // Walls at the node carry half their length of the grid line's load.
      for (int w = 0; w < g_nCalWalls && w < static_cast<int>(g_CalWalls.size()); ++w) {
        const CalWall& wall = g_CalWalls[static_cast<std::size_t>(w)];
        const int a = wall.nbg - 1, b = wall.ned - 1;
        if (a != k && b != k) continue;
        if (a < 0 || b < 0 || a >= nodes || b >= nodes) continue;
        const double length = std::hypot(g_CalNodeXY[a].x - g_CalNodeXY[b].x, g_CalNodeXY[a].y - g_CalNodeXY[b].y);
        float c0 = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0;
        GetLineLoad(wall.ngrid - 1, i, c0, c1, c2, c3, c4);
        total += length / 2.0 * 0.001 * c0;
      }
      if (g_CalPara.jc.nWaterSlab == 1 && sameRows) {
        const LoadZhuHeItem& item = items[static_cast<std::size_t>(i)];
        if ((type == 0 && item.nWaterGK == 1) || (type == 1 && item.nWaterGK == 2)) total += S * item.dWaterXS;
      }
      if (type == 0 && total > 0) best = std::max(best, total);
      if (type == 1 && total < 0) best = std::max(best, -total);
    }
    PileNumRecord r;
    r.xx = x;
    r.yy = y;
    r.zz = static_cast<float>(capacity > 0.1 ? best / capacity : 9999.0);
    m_records.push_back(r);
  }
}

void clsCalPileNums::CalcRegionPileNums(int count, const float* xs, const float* ys, int type) {
  count = std::clamp(count, 0, kOutlineRoom);
  std::vector<double> px(xs, xs + count), py(ys, ys + count);
  int found = 0, firstNode = 0, nColumns = 0, nWalls = 0;
  std::vector<int> columns(1000), walls(1000);
  CollectMembersInPolygon(found, firstNode, count, px.data(), py.data(), nColumns, columns.data(), nWalls,
                          walls.data());
  double cx = 0, cy = 0;
  for (int i = 0; i < count; ++i) cx += px[i] / count, cy += py[i] / count;
  const zorZiv::zorPoint3D centre{cx, cy, 0.0};
  double best = 0.0;
  for (int i = 0; i < g_nPreCalLoadCombs; ++i) {
    if (!IsStandardCombination(i)) continue;
    MemberLoadResult r;
    SumMemberLoads(nColumns, columns.data(), nWalls, walls.data(), i, centre, 0.0, 0, nullptr, 0, 0.0, r, type);
    if (type == 0 && r.N > 0) best = std::max<double>(best, r.N);
    if (type == 1 && r.N < 0) best = std::max<double>(best, -r.N);
  }
  const double capacity = CapacityOf(type);
  PileNumRecord rec;
  rec.xx = static_cast<float>(cx);
  rec.yy = static_cast<float>(cy);
  rec.zz = static_cast<float>(capacity > 0.1 ? best / capacity : 9999.0);
  m_records.push_back(rec);
}

void clsCalPileNums::WriteTmpData(zorDAODatabase& db) {
  db.Execute(L"Delete * From [TmpData]", dbFailOnError);
  zorDAORecordset rs(&db);
  CString sql;
  sql.Format(L"select * from %s", L"TmpData");
  if (!rs.Open(dbOpenDynaset, sql)) return;
  for (const PileNumRecord& r : m_records) {
    rs.AddNew();
    SetLong(rs, L"nn", r.nn);
    SetLong(rs, L"n1", r.n1);
    SetLong(rs, L"n2", r.n2);
    SetDouble(rs, L"xx", r.xx);
    SetDouble(rs, L"yy", r.yy);
    SetDouble(rs, L"zz", r.zz);
    rs.Update();
  }
  rs.Close();
}

void CalcPileNums(int count, const float* xs, const float* ys, int type, int mode) {
  SetWorkPathBuffer();
  ClassCalData data;
  data.m_nKeepWaterComb = 1;
  zorDAODatabase db;
  if (!data.LoadCalModel(db)) return;
  data.AllocCalPiles(kMaxPiles, 2500);
  {
    zorDAORecordset rs(&db);
    data.ReadCalDefPile(rs);
  }
  auto calc = std::make_unique<clsCalPileNums>();
  calc->m_nOutlinePoints = std::clamp(count, 0, ClassJCCom::kOutlineRoom);
  for (int i = 0; i < calc->m_nOutlinePoints; ++i) {
    calc->m_outlineX[i] = xs[i];
    calc->m_outlineY[i] = ys[i];
  }
  calc->Run(calc->m_nOutlinePoints, xs, ys, mode, type, db);
  data.FreeCalPiles();
  data.ReleaseCalModel(db);
}

int RunPileChangeKLayout() { return 0; }
