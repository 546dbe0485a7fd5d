// Analysis reader of the mesh database (the data model's namesake: datamodel/readers/ReadMesh.cpp).
// Finite-element mesh of the mesh database ("Dravo_1.MDB"): nodes, edges with their beam elements,
// plate sections, plates (thickened under column piers) and the solids of the soil layers.
#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "dao/TableRows.h"
#include "dao/zorDAODatabase.h"
#include "session/AnalysisDriverState.h"
#include "winapi/Threads.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaPoint3D.h"
#include "fea/CFeaSolid.h"
#include "fea/FeaServices.h"
#include "fea/RecordPool.h"
#include "framework/CommandFunc.h"
#include "geometry/gePolyCurve.h"
#include "io/CBaseReader.h"
#include "model/CCalPara.h"
#include "io/DbRows.h"
#include "members/diliang/CDiliang.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"

using dbrows::HasMeshTable;
using dbrows::kPlateInNoRegion;
using dbrows::ReadNodeColumns;
using dbrows::ReportZeroLength;
using dbrows::Rows;
using dbrows::TableRows;

namespace {

// Advances the host's progress bar at five steps over the rows of a table.
class RowProgress {
 public:
  explicit RowProgress(Rows& rs) {
    if (rs.Eof()) return;
    rs.Recordset().MoveLast();
    const long count = rs.Count();
    rs.First();
    m_step = static_cast<int>(count / 5);
    m_threshold = m_step;
  }
  RowProgress(bool eof, long count) {
    if (eof) return;
    m_step = static_cast<int>(count / 5);
    m_threshold = m_step;
  }
  void BeforeRow() {
    if (m_counter > m_threshold) {
      m_threshold += m_step;
      CommandFunc::OffsetProgressBar(1);
    }
    ++m_counter;
  }

 private:
  int m_step = 0, m_threshold = 0, m_counter = 0;
};

// The three large mesh tables with the columns their readers take.
TableRows PointRows() { return TableRows(L"Elem_Point", {L"pt0_x", L"pt0_y", L"pt0_z", L"nPoly", L"nIn_Poly"}); }
TableRows BrimRows() {
  return TableRows(L"Elem_Brim", {L"nbg", L"ned", L"nGrid", L"nPoly", L"nIn_Poly", L"nfBeam", L"nHouJiaoDai"});
}
TableRows PlateRows() {
  return TableRows(L"Elem_Data", {L"nPoint_0", L"nPoint_1", L"nPoint_2", L"nPoint_3", L"nPoly", L"nIn_Poly", L"nSection",
                                  L"nRaft_CT_DJ", L"fLoad_Dead", L"fLoad_Live", L"fPadd", L"nHouJiaoDai"});
}

// A mesh row as read, before its record is made.
struct PointRow {
  gePoint3d pos;
  int region = 0, inRegion = -1;
};
struct BrimRow {
  int ends[2] = {-1, -1};
  int grid = -1, region = -1, inRegion = -1, beamOf = -1, beam = -1, strip = 0;
};
struct PlateRow {
  int nodes[4] = {-1, -1, -1, -1};
  int corners = 0, region = 0, inRegion = -1, section = -1, owner = -1, strip = 0;
  float dead = 0.0f, live = 0.0f, padd = 0.0f;
};
const wchar_t* const kPointColumns[8] = {L"nPoint_0", L"nPoint_1", L"nPoint_2", L"nPoint_3",
                                         L"nPoint_4", L"nPoint_5", L"nPoint_6", L"nPoint_7"};

// A row read quietly: kept as read, or to be read again in turn with its reports.
enum class RowOutcome : unsigned char { kCheck, kKeep };

// Rows a resize leaves unmade: ReadQuietly makes each on the thread that reads it, where its page
// is first touched.
template <class Row>
using RowList = std::vector<Row, UnmadeItems<Row>>;

// The rows read side by side without a word: quiet(i, row) fills the row and says whether it reads
// clean (kKeep) or must be read again in turn with its reports (kCheck).
template <class Row, class Quiet>
std::vector<RowOutcome> ReadQuietly(long count, RowList<Row>& rows, Quiet quiet) {
  static_assert(std::is_trivially_copyable_v<Row> && std::is_trivially_destructible_v<Row>);
  constexpr long kChunk = 2048;
  rows.clear();
  rows.resize(static_cast<size_t>(count));
  std::vector<RowOutcome> outcome(static_cast<size_t>(count), RowOutcome::kCheck);
  RunParallel(static_cast<int>((count + kChunk - 1) / kChunk), 1, [&](int c) {
    for (long i = c * kChunk, end = std::min(count, i + kChunk); i < end; ++i) {
      Row& row = rows[static_cast<size_t>(i)];
      row = Row{};
      if (quiet(i, row)) outcome[static_cast<size_t>(i)] = RowOutcome::kKeep;
    }
  });
  return outcome;
}

// Quiet reads of node columns: every one a node of the list.
bool QuietNodes(const TableRows& rs, long i, const int* positions, int count, int listSize, int* nodes) {
  for (int k = 0; k < count; ++k)
    if (!rs.QuietRef(i, positions[k], nodes[k]) || nodes[k] < 0 || nodes[k] >= listSize) return false;
  return true;
}

}  // namespace

void CBaseReader::ReadFeaPoints(zorDAODatabase& db) {
  TableRows rs = PointRows();
  ReadFeaPoints(db, rs);
}

void CBaseReader::ReadFeaPoints(zorDAODatabase& db, TableRows& rs) {
  CBaseModel& m = *g_pCurModel;
  if (HasMeshTable(db, L"Elem_Point")) {
    const int regions = static_cast<int>(m.m_aZivPoly.GetSize());
    int row = 0;
    rs.Open(db);
    const bool usable = dbrows::UsableMeshTable(rs, {L"pt0_x", L"pt0_y", L"pt0_z", L"nPoly", L"nIn_Poly"});
    const int cPoly = rs.Column(L"nPoly"), cX = rs.Column(L"pt0_x"), cY = rs.Column(L"pt0_y"),
              cZ = rs.Column(L"pt0_z"), cIn = rs.Column(L"nIn_Poly");
    // The rows read side by side; those that would report read again in turn, so that the reports,
    // skips and the stop come in row order; then the records made side by side.
    RowList<PointRow> rows;
    std::vector<RowOutcome> outcome;
    if (usable)
      outcome = ReadQuietly(rs.Count(), rows, [&](long i, PointRow& r) {
        double x = 0.0, y = 0.0, z = 0.0;
        if (!rs.QuietInt(i, cPoly, r.region) || r.region >= regions || !rs.QuietDbl(i, cX, x) ||
            !rs.QuietDbl(i, cY, y) || !rs.QuietDbl(i, cZ, z) || !rs.QuietInt(i, cIn, r.inRegion))
          return false;
        r.pos = gePoint3d(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
        return true;
      });
    std::vector<int> kept;
    if (usable) kept.reserve(static_cast<size_t>(rs.Count()));
    for (; usable && !rs.Eof(); rs.Next(), ++row) {
      if (outcome[static_cast<size_t>(row)] == RowOutcome::kKeep) {
        kept.push_back(row);
        continue;
      }
      const int region = rs.Int(cPoly, L"nPoly");
      if (!dbrows::MeshIndexOk(region, regions, L"Elem_Point", row, L"nPoly")) break;
      PointRow& r = rows[static_cast<size_t>(row)];
      r.region = region;
      // Single-precision columns widened to double.
      r.pos = gePoint3d(static_cast<float>(rs.Dbl(cX, L"pt0_x")), static_cast<float>(rs.Dbl(cY, L"pt0_y")),
                        static_cast<float>(rs.Dbl(cZ, L"pt0_z")));
      r.inRegion = rs.Int(cIn, L"nIn_Poly");
      kept.push_back(row);
    }
    const int base = static_cast<int>(m.m_aFeaPoint.GetSize()), count = static_cast<int>(kept.size());
    const bool super = g_bSuperBaseModel != 0;
    std::vector<std::unique_ptr<CFeaPoint>> made(static_cast<size_t>(count));
    recordpool::MakeSideBySide(count, 16, [&](int i) {  // the node itself comes from its pool
      const PointRow& r = rows[static_cast<size_t>(kept[static_cast<size_t>(i)])];
      auto p = std::make_unique<CFeaPoint>();
      p->m_nIndex = base + i;
      p->m_pos = r.pos;
      if (super) p->m_dElev2 = p->m_pos.z;
      p->m_nRegion = r.region;
      p->m_nInRegion = r.inRegion;
      made[static_cast<size_t>(i)] = std::move(p);
    });
    for (auto& p : made) m.m_aFeaPoint.Add(p.release());
  }
  m.IndexFeaPoints();
}

void CBaseReader::ReadFeaPoints3D(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  if (!HasMeshTable(db, L"Elem_Point_3D")) return;
  Rows rs(db, dbrows::Ordered(L"Elem_Point_3D"), L"Elem_Point_3D");
  if (!dbrows::UsableMeshTable(rs, {L"pt0_x", L"pt0_y", L"pt0_z", L"nfrom", L"nplace"})) return;
  for (; !rs.Eof(); rs.Next()) {
    CFeaPoint3D* p = new CFeaPoint3D();
    p->m_nIndex = static_cast<int>(m.m_aFeaPoint3D.GetSize());
    p->m_pos = gePoint3d(rs.Dbl(L"pt0_x"), rs.Dbl(L"pt0_y"), rs.Dbl(L"pt0_z"));
    p->m_nFrom = rs.Int(L"nfrom");
    const int place = rs.Int(L"nplace");
    if (place == 2) p->m_nFlags |= 0x100;
    if (place == 0) p->m_nFlags |= 0x200;
    m.m_aFeaPoint3D.Add(p);
  }
}

void CBaseReader::ReadFeaBrims(zorDAODatabase& db) {
  TableRows rs = BrimRows();
  ReadFeaBrims(db, rs);
}

void CBaseReader::ReadFeaBrims(zorDAODatabase& db, TableRows& rs) {
  CBaseModel& m = *g_pCurModel;
  if (!HasMeshTable(db, L"Elem_Brim")) return;
  const int nodeCount = static_cast<int>(m.m_aFeaPoint.GetSize());
  static const wchar_t* const kEnds[2] = {L"nbg", L"ned"};
  std::vector<int> ends;
  const int regions = static_cast<int>(m.m_aZivPoly.GetSize());
  const int beams = static_cast<int>(m.m_aDiliang.GetSize());
  int row = 0;
  rs.Open(db);
  if (!dbrows::UsableMeshTable(rs, {L"nbg", L"ned", L"nGrid", L"nPoly", L"nIn_Poly", L"nfBeam", L"nHouJiaoDai"})) return;
  const int cEnds[2] = {rs.Column(kEnds[0]), rs.Column(kEnds[1])};
  const int cPoly = rs.Column(L"nPoly"), cBeam = rs.Column(L"nfBeam"), cGrid = rs.Column(L"nGrid"),
            cIn = rs.Column(L"nIn_Poly"), cStrip = rs.Column(L"nHouJiaoDai");
  // The rows read side by side; those that would report read again in turn, so that the reports,
  // skips and the stop come in row order; then the records made side by side.
  const auto& points = m.m_aFeaPoint;
  RowList<BrimRow> rows;
  std::vector<RowOutcome> outcome = ReadQuietly(rs.Count(), rows, [&](long i, BrimRow& r) {
    if (!QuietNodes(rs, i, cEnds, 2, nodeCount, r.ends) || !rs.QuietInt(i, cPoly, r.region) || r.region >= regions ||
        !rs.QuietInt(i, cBeam, r.beamOf) || r.beamOf >= beams)
      return false;
    const CFeaPoint* bg = points[r.ends[0]];
    const CFeaPoint* ed = points[r.ends[1]];
    if (bg->m_pos.x == ed->m_pos.x && bg->m_pos.y == ed->m_pos.y) return false;
    if (!rs.QuietInt(i, cGrid, r.grid) || !rs.QuietInt(i, cIn, r.inRegion)) return false;
    if (r.beamOf < 0) return true;
    int strip = 0;
    if (!rs.QuietInt(i, cStrip, strip)) return false;
    r.strip = strip == 1 ? 1 : 0;
    return true;
  });
  std::vector<int> kept;
  kept.reserve(static_cast<size_t>(rs.Count()));
  int beamIndex = static_cast<int>(m.m_aFeaBeam.GetSize());
  for (; !rs.Eof(); rs.Next(), ++row) {
    BrimRow& r = rows[static_cast<size_t>(row)];
    if (outcome[static_cast<size_t>(row)] == RowOutcome::kCheck) {
      if (!ReadNodeColumns(rs, L"Elem_Brim", row, kEnds, cEnds, 2, nodeCount, ends)) continue;
      const int region = rs.Int(cPoly, L"nPoly"), beamOf = rs.Int(cBeam, L"nfBeam");
      if (!dbrows::MeshIndexOk(region, regions, L"Elem_Brim", row, L"nPoly") ||
          !dbrows::MeshIndexOk(beamOf, beams, L"Elem_Brim", row, L"nfBeam"))
        break;
      const CFeaPoint* bg = points[ends[0]];
      const CFeaPoint* ed = points[ends[1]];
      if (bg->m_pos.x == ed->m_pos.x && bg->m_pos.y == ed->m_pos.y) ReportZeroLength(L"Elem_Brim", row, ends[0], ends[1]);
      r = BrimRow{};
      r.ends[0] = ends[0];
      r.ends[1] = ends[1];
      r.grid = rs.Int(cGrid, L"nGrid");
      r.region = region;
      r.inRegion = rs.Int(cIn, L"nIn_Poly");
      r.beamOf = beamOf;
      if (beamOf >= 0) r.strip = rs.Int(cStrip, L"nHouJiaoDai") == 1 ? 1 : 0;
    }
    if (r.beamOf >= 0) {
      r.beam = beamIndex++;
      if (r.strip == 0) {
        points[r.ends[0]]->m_nFlags &= static_cast<unsigned short>(~0x1u);
        points[r.ends[1]]->m_nFlags &= static_cast<unsigned short>(~0x1u);
      }
    }
    kept.push_back(row);
  }
  const int count = static_cast<int>(kept.size());
  std::vector<std::unique_ptr<CFeaBrim>> made(static_cast<size_t>(count));
  std::vector<std::unique_ptr<CFeaBeam>> madeBeams(static_cast<size_t>(count));
  recordpool::MakeSideBySide(count, 16, [&](int i) {  // the edge itself comes from its pool
    const BrimRow& r = rows[static_cast<size_t>(kept[static_cast<size_t>(i)])];
    auto e = std::make_unique<CFeaBrim>();
    e->m_line = geLine2d(m.m_aFeaPoint[r.ends[0]]->GetCenterPoint2D(), m.m_aFeaPoint[r.ends[1]]->GetCenterPoint2D());
    e->m_nBgNode = r.ends[0];
    e->m_nEdNode = r.ends[1];
    e->m_nGridLine = r.grid;
    e->m_nRegion = r.region;
    e->m_nInRegion = r.inRegion;
    if (r.beamOf >= 0) {
      auto b = std::make_unique<CFeaBeam>();
      b->m_nIndex = r.beam;
      e->m_nBeam = b->m_nIndex;
      b->m_line = e->m_line;
      b->m_aNode.Add(r.ends[0]);
      b->m_aNode.Add(r.ends[1]);
      b->m_bHjd = r.strip;
      b->m_nRegion = r.region;
      b->m_nGrid = r.grid;
      b->m_nDiliang = r.beamOf;
      if (m.m_aDiliang[r.beamOf] != nullptr) b->m_dBotElev = m.m_aDiliang[r.beamOf]->m_dBotElevat;
      b->CalcuGemoPara(&m);
      madeBeams[static_cast<size_t>(i)] = std::move(b);
    }
    made[static_cast<size_t>(i)] = std::move(e);
  });
  for (int i = 0; i < count; ++i) {
    m.m_aFeaBrim.Add(made[static_cast<size_t>(i)].release());
    if (madeBeams[static_cast<size_t>(i)] != nullptr) m.m_aFeaBeam.Add(madeBeams[static_cast<size_t>(i)].release());
  }
}

void CBaseReader::ReadPlateSections(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  if (!HasMeshTable(db, L"JXW_BZB")) return;
  Rows rs(db, dbrows::Ordered(L"JXW_BZB"), L"JXW_BZB");
  if (!dbrows::UsableMeshTable(rs, {L"TTB", L"BGB"})) return;
  for (; !rs.Eof(); rs.Next()) {
    CFeaPlateDef* d = new CFeaPlateDef();
    d->m_nId = static_cast<int>(m.m_aFeaPlateDef.GetSize());
    d->m_dThick = static_cast<float>(rs.Dbl(L"TTB"));
    d->m_dBotElev = static_cast<float>(rs.Dbl(L"BGB"));
    m.m_aFeaPlateDef.Add(d);
  }
}

void CBaseReader::ReadFeaPlates(zorDAODatabase& db) {
  TableRows rs = PlateRows();
  ReadFeaPlates(db, rs);
}

void CBaseReader::ReadFeaPlates(zorDAODatabase& db, TableRows& rs) {
  CBaseModel& m = *g_pCurModel;
  if (HasMeshTable(db, L"Elem_Data")) {
    const int nodeCount = static_cast<int>(m.m_aFeaPoint.GetSize());
    std::vector<int> nodes;
    int row = 0;
    const int regions = static_cast<int>(m.m_aZivPoly.GetSize());
    rs.Open(db);
    const bool usable = dbrows::UsableMeshTable(rs, {L"nPoint_0", L"nPoint_1", L"nPoint_2", L"nPoint_3", L"nPoly", L"nIn_Poly",
                                    L"nSection", L"nRaft_CT_DJ", L"fLoad_Dead", L"fLoad_Live", L"fPadd", L"nHouJiaoDai"});
    RowProgress progress(rs.Eof(), rs.Count());
    int cCorner[4];
    for (int k = 0; k < 4; ++k) cCorner[k] = rs.Column(kPointColumns[k]);
    const int cPoly = rs.Column(L"nPoly"), cIn = rs.Column(L"nIn_Poly"), cSection = rs.Column(L"nSection"),
              cOwner = rs.Column(L"nRaft_CT_DJ"), cDead = rs.Column(L"fLoad_Dead"), cLive = rs.Column(L"fLoad_Live"),
              cPadd = rs.Column(L"fPadd"), cStrip = rs.Column(L"nHouJiaoDai");
    // The rows read side by side; those that would report read again in turn, so that the reports,
    // skips and the stop come in row order; then the records made side by side.
    RowList<PlateRow> rows;
    std::vector<RowOutcome> outcome;
    if (usable)
      outcome = ReadQuietly(rs.Count(), rows, [&](long i, PlateRow& r) {
        int last = 0;
        if (!rs.QuietInt(i, cCorner[3], last)) return false;
        r.corners = last < 0 ? 3 : 4;
        double dead = 0.0, live = 0.0, padd = 0.0;
        int strip = 0;
        if (!QuietNodes(rs, i, cCorner, r.corners, nodeCount, r.nodes) || !rs.QuietInt(i, cPoly, r.region) ||
            (r.region != kPlateInNoRegion && r.region >= regions) || !rs.QuietInt(i, cIn, r.inRegion) ||
            !rs.QuietInt(i, cSection, r.section) || !rs.QuietInt(i, cOwner, r.owner) || !rs.QuietDbl(i, cDead, dead) ||
            !rs.QuietDbl(i, cLive, live) || !rs.QuietDbl(i, cPadd, padd) || !rs.QuietInt(i, cStrip, strip))
          return false;
        r.dead = static_cast<float>(dead);
        r.live = static_cast<float>(live);
        r.padd = static_cast<float>(padd);
        r.strip = strip == 1 ? 1 : 0;
        return true;
      });
    std::vector<int> kept;
    if (usable) kept.reserve(static_cast<size_t>(rs.Count()));
    for (; usable && !rs.Eof(); rs.Next(), ++row) {
      progress.BeforeRow();
      PlateRow& r = rows[static_cast<size_t>(row)];
      if (outcome[static_cast<size_t>(row)] == RowOutcome::kCheck) {
        const int corners = rs.Int(cCorner[3], L"nPoint_3") < 0 ? 3 : 4;
        if (!ReadNodeColumns(rs, L"Elem_Data", row, kPointColumns, cCorner, corners, nodeCount, nodes)) continue;
        // A plate's region: a polygon of the list, or 99999 for none.
        const int region = rs.Int(cPoly, L"nPoly");
        if (region != kPlateInNoRegion && !dbrows::MeshIndexOk(region, regions, L"Elem_Data", row, L"nPoly")) break;
        r = PlateRow{};
        r.corners = static_cast<int>(nodes.size());
        for (int k = 0; k < r.corners; ++k) r.nodes[k] = nodes[static_cast<size_t>(k)];
        r.region = region;
        r.inRegion = rs.Int(cIn, L"nIn_Poly");
        r.section = rs.Int(cSection, L"nSection");
        r.owner = rs.Int(cOwner, L"nRaft_CT_DJ");
        r.dead = static_cast<float>(rs.Dbl(cDead, L"fLoad_Dead"));
        r.live = static_cast<float>(rs.Dbl(cLive, L"fLoad_Live"));
        r.padd = static_cast<float>(rs.Dbl(cPadd, L"fPadd"));
        r.strip = rs.Int(cStrip, L"nHouJiaoDai") == 1 ? 1 : 0;
      }
      kept.push_back(row);
    }
    const int base = static_cast<int>(m.m_aFeaPlate.GetSize()), count = static_cast<int>(kept.size());
    std::vector<std::unique_ptr<CFeaPlate>> made(static_cast<size_t>(count));
    recordpool::MakeSideBySide(count, 128, [&](int i) {  // the plate itself comes from its pool
      const PlateRow& r = rows[static_cast<size_t>(kept[static_cast<size_t>(i)])];
      auto p = std::make_unique<CFeaPlate>();
      p->m_nIndex = base + i;
      // Each list sized once: no growth on the way.
      p->m_aNode.SetSize(r.corners);
      p->m_poly.Vertices().SetSize(r.corners);
      for (int k = 0; k < r.corners; ++k) {
        CFeaPoint& node = *m.m_aFeaPoint[r.nodes[k]];
        p->m_aNode[k] = r.nodes[k];
        p->m_poly.SetAt(k, node.GetCenterPoint2D());
        // A node of a plate off the strips is off them too (the plates about it clear it side by side).
        if (r.strip == 0) std::atomic_ref<unsigned short>(node.m_nFlags).fetch_and(static_cast<unsigned short>(~0x1u));
      }
      p->m_nRegion = r.region;
      p->m_nInRegion = r.inRegion;
      if (r.section >= 0 && r.section < m.m_aFeaPlateDef.GetSize() && m.m_aFeaPlateDef[r.section] != nullptr) {
        p->m_dThick = m.m_aFeaPlateDef[r.section]->m_dThick;
        p->m_dBotElev = m.m_aFeaPlateDef[r.section]->m_dBotElev;
        p->m_dSectElev = m.m_aFeaPlateDef[r.section]->m_dBotElev;
      }
      p->m_nOwner = r.owner;
      p->m_dDead = r.dead;
      p->m_dLive = r.live;
      p->m_dPadd = r.padd;
      p->m_bHjd = r.strip;
      p->CalcuGemoPara();
      made[static_cast<size_t>(i)] = std::move(p);
    });
    for (auto& p : made) m.m_aFeaPlate.Add(p.release());
  }
  m.IndexPlates();
  ThickenPlatesUnderPiers();
}

void CBaseReader::ThickenPlatesUnderPiers() {
  CBaseModel& m = *g_pCurModel;
  const bool keepThickness = m.m_pCalPara != nullptr && m.m_pCalPara->nGrid_Mark_New == 1;
  std::vector<double> t0(static_cast<size_t>(m.m_aFeaPlate.GetSize()), 0.0);
  for (int i = 0; i < m.m_aFeaPlate.GetSize(); ++i)
    if (m.m_aFeaPlate[i] != nullptr) t0[static_cast<size_t>(i)] = m.m_aFeaPlate[i]->m_dThick;
  auto pierHeight = [&m](int column) {
    const CColumnPierDef* d = m.m_aColumn[column]->GetPierDefPtr(m);
    return d != nullptr ? d->h : 0;
  };
  for (int c = 0; c < m.m_aColumn.GetSize(); ++c) {
    const CColumn* col = m.m_aColumn[c];
    if (col == nullptr || col->m_nPier < 0 || col->m_nPier >= m.m_aColumnPierDef.GetSize() ||
        m.m_aColumnPierDef[col->m_nPier] == nullptr)
      continue;
    const int h = m.m_aColumnPierDef[col->m_nPier]->h;
    gePolyCurve outline;
    col->GetRange(m, outline, 0.0, 1);
    for (int i = 0; i < m.m_aFeaPlate.GetSize(); ++i) {
      CFeaPlate* p = m.m_aFeaPlate[i];
      if (p == nullptr || outline.PtIn(p->m_pt, xTol::kTolDefault) == 0) continue;
      if (keepThickness) {
        if (p->m_nColumn < 0 || h > pierHeight(p->m_nColumn)) p->m_nColumn = c;
      } else if (h + t0[static_cast<size_t>(i)] > p->m_dThick) {
        p->m_dThick = h + t0[static_cast<size_t>(i)];
        p->m_nColumn = c;
      }
    }
  }
}

void CBaseReader::ReadFeaSolids(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  if (!HasMeshTable(db, L"Elem_Data_3D")) return;
  const int nodeCount = static_cast<int>(m.m_aFeaPoint3D.GetSize());
  static const wchar_t* const kWedge[6] = {L"nPoint_0", L"nPoint_1", L"nPoint_2",
                                           L"nPoint_4", L"nPoint_5", L"nPoint_6"};
  std::vector<int> nodes;
  int row = 0;
  Rows rs(db, dbrows::Ordered(L"Elem_Data_3D"), L"Elem_Data_3D");
  if (!dbrows::UsableMeshTable(rs, {L"nPoint_0", L"nPoint_1", L"nPoint_2", L"nPoint_3", L"nPoint_4", L"nPoint_5", L"nPoint_6",
                   L"nPoint_7", L"nfrom"}))
    return;
  RowProgress progress(rs);
  for (; !rs.Eof(); rs.Next(), ++row) {
    progress.BeforeRow();
    bool ok;
    if (rs.Int(L"nPoint_4") < 0)
      ok = ReadNodeColumns(rs, L"Elem_Data_3D", row, kPointColumns, 4, nodeCount, nodes);
    else if (rs.Int(L"nPoint_3") < 0)
      ok = ReadNodeColumns(rs, L"Elem_Data_3D", row, kWedge, 6, nodeCount, nodes);
    else
      ok = ReadNodeColumns(rs, L"Elem_Data_3D", row, kPointColumns, 8, nodeCount, nodes);
    if (!ok) continue;
    CFeaSolid* s = new CFeaSolid();
    s->m_nIndex = static_cast<int>(m.m_aFeaSolid.GetSize());
    for (int n : nodes) {
      s->m_aNode.Add(n);
      s->m_poly.AddVertex(m.m_aFeaPoint3D[n]->m_pos.To2d());
    }
    s->m_nFrom = rs.Int(L"nfrom");
    m.m_aFeaSolid.Add(s);
  }
  BuildSolidNodeLists();
  TakeSolidFieldsFromPlates();
}

void CBaseReader::ReadMesh(zorDAODatabase& meshDb) {
  const CCalPara* para = g_pCurModel->m_pCalPara;
  const bool solids = para != nullptr && (para->nCalOption2 & 1u) != 0;
  // A table refused stops the read: what follows would name its elements.
  const int failed = dbrows::FailedQueries();
  TableRows points = PointRows(), brims = BrimRows(), plates = PlateRows();
  // Tables the mesher handed over as it stored them are not read again.
  for (const zorDAOTableCells::Image& image : m_meshImages) {
    if (image.table == L"Elem_Point") points.TakeImage(image);
    if (image.table == L"Elem_Brim") brims.TakeImage(image);
    if (image.table == L"Elem_Data") plates.TakeImage(image);
  }
  // Taken: their memory goes back before the elements are made.
  m_meshImages.clear();
  // The edges and plates are fetched while the nodes are read.
  brims.FetchAhead(meshDb);
  plates.FetchAhead(meshDb);
  ReadFeaPoints(meshDb, points);
  if (dbrows::FailedQueries() > failed) return;
  ReadFeaBrims(meshDb, brims);
  if (dbrows::FailedQueries() > failed) return;
  if (solids) ReadFeaPoints3D(meshDb);
  CommandFunc::SetProgressBarPos(35);
  if (dbrows::FailedQueries() > failed) return;
  ReadPlateSections(meshDb);
  if (dbrows::FailedQueries() > failed) return;
  ReadFeaPlates(meshDb, plates);
  if (dbrows::FailedQueries() > failed) return;
  if (solids) ReadFeaSolids(meshDb);
}
