// "dravo.pre": the engineer's attribute assignments with the position of each element, carried over
// to the elements at the same place of a new mesh.
#include <cmath>
#include <memory>
#include <vector>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "io/AnalysisArchives.h"
#include "io/ArchiveFiles.h"
#include "model/CCalPara.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/BoxGrid.h"
#include "model/CBaseModel.h"
#include "model/CSlabGroup.h"
#include "model/CSpatialIndex.h"
#include "model/CZivRoom.h"

namespace {

// A file stamped 20140710 or earlier is not read; LoadDravoPre then returns 0 and changes nothing.
constexpr int kOldest = 20140710;         // read only above
// The gates named "After" are compared with >, so a file stamped exactly 20171227 holds no plate
// thickness while one stamped 20171228 does.
constexpr int kThickAfter = 20171227;
constexpr int kAngleAfter = 20170619;
constexpr int kGradeAfter = 20190906;     // also the raft regions and slab panels
constexpr int kOwnRfLoadAfter = 20191227;
// Compared with >=, unlike the gates above: a file stamped 20141215 already holds the piles of the
// waterproof-slab model.
constexpr int kFsbPilesFrom = 20141215;
constexpr int kAutoThickFrom = 10001;
// Reaches are kept squared so that distances can be compared without a root: 1000 for piles, 10
// for beams.
constexpr double kPileReach2 = 1000.0 * 1000.0;
constexpr double kBeamReach2 = 10.0 * 10.0;
// Up to this many vertices, at most 64 * 16 = 1024 bytes are allocated before the file proves that
// it holds them.
constexpr int kFewVertices = 64;

// One routine for both directions, so the layout cannot drift between them: a count, then x and y
// of each vertex. A rectangle takes 4 + 4 * 16 = 68 bytes. Loading replaces the outline only after
// every vertex has been read.
void Polygon(CArchive& ar, gePolygon2d& poly) {
  if (ar.IsStoring()) {
    ar << static_cast<int>(poly.NumVerts());
    for (int i = 0; i < poly.NumVerts(); ++i) ar << poly[i].x << poly[i].y;
    return;
  }
  int n = 0;
  ar >> n;
  // A negative count would turn into a huge size in the cast below.
  if (n < 0) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
  // A count beyond the file is refused before it is allocated; a few vertices (a plate's) are simply
  // read, and a short file stops the read the same way.
  if (n > kFewVertices) ar.CheckCount(static_cast<ULONGLONG>(n), 16);
  std::vector<gePoint2d> pts(static_cast<std::size_t>(n));
  for (gePoint2d& p : pts) ar >> p.x >> p.y;
  poly = gePolygon2d(pts);
}

// Plate record of the main model; loading honours the gates of the file's stamp.
void MainPlate(CArchive& ar, CFeaPlate& p, int v) {
  // The order of the calls below is the file layout. Storing writes every field because the stamp
  // is the current one; loading must skip exactly the fields that a file of stamp v lacks, or all
  // that follows is read out of step.
  const bool store = ar.IsStoring() != 0;
  Polygon(ar, p.m_poly);
  if (store) {
    // Thickness ids from 10001 up are stored as -1, so 10000 is kept and 10005 becomes -1. The
    // plate itself keeps its id, as only the local copy is changed.
    int thick = p.m_nThickDef == -1 || p.m_nThickDef >= kAutoThickFrom ? -1 : p.m_nThickDef;
    ar << thick;
  } else if (v > kThickAfter) {
    // For an older file the field keeps its constructed value, and LoadDravoPre repeats the gate
    // so that this value does not reach a current plate.
    ar >> p.m_nThickDef;
  }
  ArchiveValues<int>(ar, {&p.m_nSoilKDef, &p.m_nFloatSoil, &p.m_nSoilGDef, &p.m_nDeadDef, &p.m_nLiveDef,
                          &p.m_nLowWaterDef, &p.m_nHighWaterDef, &p.m_nRfLoadDef});
  if (store || v > kGradeAfter) ArchiveValue(ar, p.m_nRfGradeDef);
  ArchiveValue(ar, p.m_nSlabGroup);
  if (store || v > kAngleAfter) ArchiveValue(ar, p.m_dAngle);
  if (store || v > kOwnRfLoadAfter) ArchiveValue(ar, p.m_dRfLoad);
}

// Plate record of the waterproof-slab model.
void FsbPlate(CArchive& ar, CFeaPlate& p, int v) {
  const bool store = ar.IsStoring() != 0;
  Polygon(ar, p.m_poly);
  // Unlike in MainPlate, the thickness id is stored as it stands, including ids from 10001 up.
  if (store || v > kThickAfter) ArchiveValue(ar, p.m_nThickDef);
  ArchiveValues<int>(ar, {&p.m_nDeadDef, &p.m_nLiveDef});
  // This gated id lies between two that are in every file, which is why the water levels are not
  // archived in one list here.
  if (store || v > kGradeAfter) ArchiveValue(ar, p.m_nLowWaterDef);
  ArchiveValues<int>(ar, {&p.m_nHighWaterDef, &p.m_nRfLoadDef});
  if (store || v > kGradeAfter) ArchiveValue(ar, p.m_nRfGradeDef);
  if (store || v > kAngleAfter) ArchiveValue(ar, p.m_dAngle);
  if (store || v > kOwnRfLoadAfter) ArchiveValue(ar, p.m_dRfLoad);
}

// Needs no stamp, because rafts are read only from files later than kGradeAfter. LoadDravoPre
// carries over the first seven ids; the remaining fields must still be read to reach the next
// record.
void RaftRecord(CArchive& ar, CRaft& r) {
  ArchiveValues<int>(ar, {&r.nDeadLoadDefId, &r.nLiveLoadDefId, &r.nLowWaterDefId, &r.nHighWaterDefId,
                          &r.nRfLoadDefId, &r.nRfGradeDefId, &r.nSoilGDefId, &r.nMainRaftId});
  ArchiveValue(ar, r.thick);
  ArchiveValue(ar, r.nCeng);
  Polygon(ar, r.m_poly);
}

// Stored pile positions and values; every unmarked current pile within reach of a record takes it.
struct PileRecord {
  double x = 0, y = 0;
  int kc = -1, kt = -1, kh = -1;
  double ownKc = 0;
};

// Index of the first stored position (in file order) within reach of pt, or -1.
class FirstWithin {
 public:
  // Keeps a reference to the positions, so the vector must outlive this object and stay unchanged.
  FirstWithin(const std::vector<gePoint2d>& stored, double reach2) : m_stored(stored), m_reach2(reach2), m_grid(Boxes(stored, reach2)) {}
  // Returns the first candidate that passes, so the promise of file order rests on Candidates
  // listing the indexes in ascending order.
  int operator()(const gePoint2d& pt) const {
    m_grid.Candidates(pt, m_candidates);
    for (int k : m_candidates) {
      const gePoint2d& s = m_stored[static_cast<std::size_t>(k)];
      const double dx = pt.x - s.x, dy = pt.y - s.y;
      // The reach itself is outside: with a reach of 1000, an offset of (600, 800) gives 1000000
      // and is refused, while (600, 799) gives 998401 and is taken.
      if (!(dx * dx + dy * dy >= m_reach2)) return k;  // as a position that is not a number is taken
    }
    return -1;
  }

 private:
  // Square of side 2 reach around each position, with 1 mm to spare for round-off.
  static std::vector<BoxGrid::Box> Boxes(const std::vector<gePoint2d>& stored, double reach2) {
    // The box only preselects: for piles r is 1001, so an offset of (900, 900) lies in the box but
    // fails the distance test with 1620000.
    const double r = std::sqrt(reach2) + 1.0;
    std::vector<BoxGrid::Box> boxes;
    boxes.reserve(stored.size());
    for (const gePoint2d& s : stored) boxes.push_back({s.x - r, s.y - r, s.x + r, s.y + r});
    return boxes;
  }
  const std::vector<gePoint2d>& m_stored;
  double m_reach2;
  BoxGrid m_grid;
  // Scratch list reused by each lookup to save allocations; it also means that one object must not
  // be asked from two threads at once.
  mutable std::vector<int> m_candidates;
};

// Each current pile takes the first record within reach.
void CarryPiles(const std::vector<PileRecord>& stored, CPileArray& piles, bool ownKc) {
  // Runs parallel to the records, so an index found in it is also the index of the record.
  std::vector<gePoint2d> at;
  at.reserve(stored.size());
  for (const PileRecord& s : stored) at.emplace_back(s.x, s.y);
  const FirstWithin first(at, kPileReach2);
  for (CPile* p : piles) {
    const int k = p != nullptr ? first(p->m_pt) : -1;
    // A pile with no record within reach keeps its values. Records are not used up, so several
    // piles may take the same one.
    if (k < 0) continue;
    const PileRecord& s = stored[static_cast<std::size_t>(k)];
    p->m_nKcDef = s.kc;
    p->m_nKtDef = s.kt;
    p->m_nKhDef = s.kh;
    // Records read without their own value hold 0 here, which must not replace the pile's.
    if (ownKc) p->m_dKc = s.ownKc;
  }
}

std::vector<PileRecord> ReadPiles(CArchive& ar, bool ownKc) {
  // A record is two doubles and three ints, 28 bytes, or 36 with the extra double. These sizes
  // must follow the fields read below.
  std::vector<PileRecord> out(static_cast<std::size_t>(ReadArchiveCount(ar, ownKc ? 36 : 28)));
  for (PileRecord& r : out) {
    ar >> r.x >> r.y >> r.kc >> r.kt >> r.kh;
    if (ownKc) ar >> r.ownKc;
  }
  return out;
}

// The flag is not stored in the file, so reader and writer must agree on it: false for the main
// model, true for the waterproof-slab model.
void WritePiles(CArchive& ar, const CPileArray& piles, bool ownKc) {
  ar << static_cast<int>(piles.GetSize());
  for (const CPile* p : piles) {
    ar << p->m_pt.x << p->m_pt.y << p->m_nKcDef << p->m_nKtDef << p->m_nKhDef;
    if (ownKc) ar << p->m_dKc;
  }
}

std::vector<std::unique_ptr<CFeaPlate>> ReadPlates(CArchive& ar, int v, void (*record)(CArchive&, CFeaPlate&, int)) {
  // 40 bytes is the shortest main-model record: an outline count of 4, eight ids and the slab
  // group. A waterproof-slab record in an old file has only four ids, but an outline of three
  // vertices already adds 48 bytes.
  std::vector<std::unique_ptr<CFeaPlate>> out(static_cast<std::size_t>(ReadArchiveCount(ar, 4 + 9 * 4)));
  for (auto& p : out) {
    p = std::make_unique<CFeaPlate>();
    record(ar, *p, v);
    p->CalcuGemoPara();
  }
  return out;
}

}  // namespace

void SaveDravoPre() {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  // Without a waterproof-slab model this empty one is stored, so the file keeps its layout with
  // counts of 0. It must live until StoreResultArchive returns.
  CFsbModel empty;
  CFsbModel* f = g_pFsbModel != nullptr ? g_pFsbModel : &empty;
  StoreResultArchive(L"dravo.pre", [m, f](CArchive& ar) {
    int stamp = kArchiveVersion;
    ar << stamp;
    ar << static_cast<int>(m->m_aFeaPlate.GetSize());
    // StoreRecordRuns writes no count, hence the one before it. In a long list the record function
    // may run on several threads, so it must touch nothing but its own plate.
    StoreRecordRuns(ar, static_cast<int>(m->m_aFeaPlate.GetSize()),
                    [m](CArchive& part, int i) { MainPlate(part, *m->m_aFeaPlate[i], kArchiveVersion); });
    WritePiles(ar, m->m_aPile, false);
    ar << static_cast<int>(m->m_aFeaBeam.GetSize());
    // Two doubles and an int make the 20 bytes per beam that LoadDravoPre expects.
    for (const CFeaBeam* b : m->m_aFeaBeam) ar << b->m_pt.x << b->m_pt.y << b->m_nSoilKDef;
    ar << static_cast<int>(f->m_aFeaPlate.GetSize());
    StoreRecordRuns(ar, static_cast<int>(f->m_aFeaPlate.GetSize()),
                    [f](CArchive& part, int i) { FsbPlate(part, *f->m_aFeaPlate[i], kArchiveVersion); });
    WritePiles(ar, f->m_aPile, true);
    ar << static_cast<int>(m->m_aRaft.GetSize());
    for (CRaft* r : m->m_aRaft) RaftRecord(ar, *r);
    ar << static_cast<int>(m->m_aZivRoom.GetSize());
    for (CZivRoom* z : m->m_aZivRoom) {
      ar << z->m_dAng;
      Polygon(ar, z->m_poly);
    }
  });
}

// Returns 1 when the assignments were carried over, 0 when there was nothing to do and -1 when the
// file is damaged. A nonzero nSave_KSoil skips the load.
int LoadDravoPre() {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr || m->m_pCalPara == nullptr || m->m_pCalPara->nSave_KSoil != 0) return 0;
  CFsbModel* f = g_pFsbModel;
  int read = 0;
  const int r = LoadResultArchive(L"dravo.pre", [m, f, &read](CArchive& ar) {
    int v = 0;
    ar >> v;
    if (v <= kOldest) return;
    // Everything is read before anything is carried over, so a damaged file changes nothing.
    auto plates = ReadPlates(ar, v, MainPlate);
    const std::vector<PileRecord> piles = ReadPiles(ar, false);
    struct BeamRecord { double x = 0, y = 0; int soilK = -1; };
    std::vector<BeamRecord> beams(static_cast<std::size_t>(ReadArchiveCount(ar, 20)));
    for (BeamRecord& b : beams) ar >> b.x >> b.y >> b.soilK;
    auto fsbPlates = ReadPlates(ar, v, FsbPlate);
    std::vector<PileRecord> fsbPiles;
    if (v >= kFsbPilesFrom) fsbPiles = ReadPiles(ar, true);
    std::vector<std::unique_ptr<CRaft>> rafts;
    std::vector<std::unique_ptr<CZivRoom>> rooms;
    if (v > kGradeAfter) {
      // The sizes given for rafts and rooms are lower bounds for one record; a room's 12 bytes are
      // its angle and the count of an empty outline.
      rafts.resize(static_cast<std::size_t>(ReadArchiveCount(ar, 48)));
      for (auto& raft : rafts) {
        raft = std::make_unique<CRaft>();
        RaftRecord(ar, *raft);
      }
      rooms.resize(static_cast<std::size_t>(ReadArchiveCount(ar, 12)));
      for (auto& room : rooms) {
        room = std::make_unique<CZivRoom>();
        ar >> room->m_dAng;
        Polygon(ar, room->m_poly);
      }
    }

    // Main-model plates: the stored plate under each current plate's centre.
    // Only the stored plates are filed: the current ones are what is looked for.
    CSpatialIndex index;
    // Marks the plates as already built, so that the lookup works on the stored plates filed next.
    // The index holds plain pointers, so these plates must outlive it.
    index.m_nBuilt |= CSpatialIndex::Flag(CSpatialIndex::kPlates);
    for (auto& p : plates) index.AddPlate(p.get());
    std::vector<gePoint2d> centres;
    centres.reserve(static_cast<std::size_t>(m->m_aFeaPlate.GetSize()));
    // A null plate still gets a point, which keeps centres and results in step with the plate
    // indexes; its result is skipped below.
    for (const CFeaPlate* p : m->m_aFeaPlate) centres.push_back(p != nullptr ? p->m_pt : gePoint2d());
    std::vector<CFeaPlate*> under;
    index.FindPlatesAtPoints(centres, under);
    for (INT_PTR i = 0; i < m->m_aFeaPlate.GetSize(); ++i) {
      CFeaPlate* p = m->m_aFeaPlate[i];
      CFeaPlate* s = under[static_cast<std::size_t>(i)];
      if (p == nullptr || s == nullptr) continue;
      // The gates of the reader are repeated for each field: a field missing from the file holds
      // only the constructed value of the stored plate and must not overwrite the current one.
      if (v > kThickAfter) p->m_nThickDef = s->m_nThickDef;
      p->m_nSoilKDef = s->m_nSoilKDef;
      p->m_nFloatSoil = s->m_nFloatSoil;
      p->m_nSoilGDef = s->m_nSoilGDef;
      p->m_nDeadDef = s->m_nDeadDef;
      p->m_nLiveDef = s->m_nLiveDef;
      p->m_nLowWaterDef = s->m_nLowWaterDef;
      p->m_nHighWaterDef = s->m_nHighWaterDef;
      p->m_nRfLoadDef = s->m_nRfLoadDef;
      if (v > kGradeAfter) p->m_nRfGradeDef = s->m_nRfGradeDef;
      p->m_nSlabGroup = s->m_nSlabGroup;
      if (v > kAngleAfter) p->m_dAngle = s->m_dAngle;
      if (v > kOwnRfLoadAfter) p->m_dRfLoad = s->m_dRfLoad;
    }
    // The plates have just changed groups, so every group is emptied before the lists are refilled
    // from m_nSlabGroup. Adding without emptying would leave plates in their former groups as
    // well.
    POSITION pos = m->m_mapSlabGroup.GetStartPosition();
    while (pos != nullptr) {
      int key = 0;
      CSlabGroup* g = nullptr;
      m->m_mapSlabGroup.GetNextAssoc(pos, key, g);
      if (g != nullptr) g->arrPlates.RemoveAll();
    }
    for (INT_PTR i = 0; i < m->m_aFeaPlate.GetSize(); ++i) {
      CFeaPlate* p = m->m_aFeaPlate[i];
      CSlabGroup* g = nullptr;
      // A plate whose group id is not in the map joins no list. The list takes the plate's own
      // index, or its position when that is negative: a plate at position 7 with index -1 is added
      // as 7.
      if (p != nullptr && m->m_mapSlabGroup.Lookup(p->m_nSlabGroup, g) && g != nullptr)
        g->arrPlates.Add(p->m_nIndex >= 0 ? p->m_nIndex : static_cast<int>(i));
    }

    CarryPiles(piles, m->m_aPile, false);
    std::vector<gePoint2d> beamAt;
    beamAt.reserve(beams.size());
    for (const BeamRecord& s : beams) beamAt.emplace_back(s.x, s.y);
    const FirstWithin firstBeam(beamAt, kBeamReach2);
    for (CFeaBeam* b : m->m_aFeaBeam) {
      const int k = b != nullptr ? firstBeam(b->m_pt) : -1;
      if (k >= 0) b->m_nSoilKDef = beams[static_cast<std::size_t>(k)].soilK;
    }

    // Without a current waterproof-slab model its records have still been read, since the rafts
    // and rooms lie behind them, and are dropped here.
    if (f != nullptr) {
      // The first stored plate in file order holding the centre.
      std::vector<const gePolygon2d*> outlines;
      outlines.reserve(fsbPlates.size());
      for (const auto& s : fsbPlates) outlines.push_back(&s->m_poly);
      const BoxGrid grid(BoxGrid::BoxesOf(outlines, 1.0));
      std::vector<int> candidates;
      for (CFeaPlate* p : f->m_aFeaPlate) {
        if (p == nullptr) continue;
        grid.Candidates(p->m_pt, candidates);
        for (int k : candidates) {
          const auto& s = fsbPlates[static_cast<std::size_t>(k)];
          // The grid compares boxes only; the outline itself decides.
          if (!s->m_poly.FastPtIn(p->m_pt)) continue;
          if (v > kThickAfter) p->m_nThickDef = s->m_nThickDef;
          p->m_nDeadDef = s->m_nDeadDef;
          p->m_nLiveDef = s->m_nLiveDef;
          // An older file resets this id to -1, where the other gated fields keep the current
          // value.
          p->m_nLowWaterDef = v > kGradeAfter ? s->m_nLowWaterDef : -1;
          p->m_nHighWaterDef = s->m_nHighWaterDef;
          p->m_nRfLoadDef = s->m_nRfLoadDef;
          if (v > kGradeAfter) p->m_nRfGradeDef = s->m_nRfGradeDef;
          if (v > kAngleAfter) p->m_dAngle = s->m_dAngle;
          if (v > kOwnRfLoadAfter) p->m_dRfLoad = s->m_dRfLoad;
          // Where stored plates overlap, the first in file order wins.
          break;
        }
      }
      CarryPiles(fsbPiles, f->m_aPile, true);
    }

    // Matching goes by the whole outline, not the centre, so a reshaped raft takes nothing. There
    // is no break: every matching raft is filled, and of two matching records the later one wins.
    for (auto& s : rafts)
      for (CRaft* raft : m->m_aRaft) {
        if (raft == nullptr || raft->GetRaftType() != s->GetRaftType()) continue;
        if (!raft->m_poly.IsCoincideWith(s->m_poly, 0, xTol::kTolApprox)) continue;
        raft->nDeadLoadDefId = s->nDeadLoadDefId;
        raft->nLiveLoadDefId = s->nLiveLoadDefId;
        raft->nLowWaterDefId = s->nLowWaterDefId;
        raft->nHighWaterDefId = s->nHighWaterDefId;
        raft->nRfLoadDefId = s->nRfLoadDefId;
        raft->nRfGradeDefId = s->nRfGradeDefId;
        raft->nSoilGDefId = s->nSoilGDefId;
      }
    for (auto& s : rooms)
      for (CZivRoom* room : m->m_aZivRoom)
        if (room != nullptr && room->m_poly.IsCoincideWith(s->m_poly, 0, xTol::kTolApprox)) room->m_dAng = s->m_dAng;
    // Reached only after everything was carried over. An outdated stamp leaves the body early
    // without an error, so the archive counts as read while this stays 0.
    read = 1;
  });
  return r < 0 ? r : (r == 1 ? read : 0);
}
