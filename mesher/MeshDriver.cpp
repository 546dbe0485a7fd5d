// Meshing driver: sequences the readers, the meshing stages and the mesh-table writers of both passes.
#include "MeshDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "HaunchRegions.h"
#include "MeshGeneration.h"
#include "MeshJob.h"
#include "MeshStages.h"
#include "MeshTableWriter.h"
#include "ModelReader.h"
#include "NewGrid.h"
#include "RegionTable.h"
#include "SolidLayers.h"
#include "dao/zorDAODatabase.h"
#include "geometry/Ziv.h"
#include "winapi/PathMap.h"
#include "winapi/Threads.h"

using quorvel::GridMesher;
using quorvel::PolyList;
using quorvel::RegionTable;

namespace {

// Drives a meshing job from the model database to the mesh tables: one pass for the raft and a
// second when the model has a waterproof slab. RunMeshJob reads the model afresh in each pass
// while the mesh database may be opened beside it, then hands the level to MeshLevel. That
// prepares outlines, polygons, sections and constraint segments, meshes the polygons one by one
// and posts rows to the writer, whose background thread stores them. Pass counters turn numbers
// local to a region into numbers running through the pass. The working data sit in the job's fixed
// stores, and the table and graph views point straight into them.
RegionTable OutlineTable(MeshJob& job) {
  return RegionTable{&job.outlineCount, job.outlines.data(), job.outlineX.data(), job.outlineY.data(),
                     MeshJob::kOutlines - 1, MeshJob::kOutlinePoints - 1};
}

// The view holds pointers, so a stage given one changes the job's own count and rings. The
// capacities are one less than the store constants because slot 0 is unused.
RegionTable PitTable(MeshJob& job) {
  return RegionTable{&job.pitCount, job.pits.data(), job.pitX.data(), job.pitY.data(), MeshJob::kPits - 1,
                     MeshJob::kPitPoints - 1};
}

RegionTable RegionTableView(MeshJob& job) {
  return RegionTable{&job.regionCount, job.regions.data(), job.regionX.data(), job.regionY.data(),
                     MeshJob::kRegions - 1, MeshJob::kRegionPoints - 1};
}

// Converts rings packed end to end into a list of rings, replacing what it held. Rings without
// given kinds get 10001.
void ToPolyList(int count, const int* counts, const double* x, const double* y, PolyList& out,
                const int* kinds = nullptr) {
  out.Clear();
  // The shifted pointers keep the 1-based reading: after a ring of 4 points the second one gets x
  // + 4, whose entry 1 is x[5].
  for (int k = 1, off = 0; k <= count; off += counts[k], ++k)
    out.Append(counts[k], x + off, y + off, kinds != nullptr ? kinds[k] : 10001);
}

// The way back into the packed stores; kinds are not carried over, so a caller needing them must
// keep them itself.
void FromPolyList(const PolyList& in, int& count, MeshStore<int>& counts, MeshStore<double>& x,
                  MeshStore<double>& y, int ringCapacity, int pointCapacity) {
  count = 0;
  int points = 0;
  for (int k = 1; k <= in.count; ++k) {
    const int n = in.sizes[k];
    // Stops at the first ring without room, leaving out the ones behind it too. A ring capacity of
    // 10 admits 9 rings.
    if (count + 1 >= ringCapacity || points + n >= pointCapacity) break;
    counts[++count] = n;
    const int off = in.Offset(k);
    for (int p = 1; p <= n; ++p) {
      ++points;
      x[points] = in.xs[off + p];
      y[points] = in.ys[off + p];
    }
  }
}

// Gives a separate list with the outline codes as ring kinds, so later changes to it do not reach
// the job's outlines.
PolyList OutlinePolys(MeshJob& job) {
  PolyList p;
  for (int k = 1, off = 0; k <= job.outlineCount; off += job.outlines[k].pointCount, ++k)
    p.Append(job.outlines[k].pointCount, job.outlineX.data() + off, job.outlineY.data() + off,
             job.outlines[k].code);
  return p;
}

// Nodes and edges come from the region graph but the kinds from the segment list, so edge e and
// segment e must mean the same line.
quorvel::LineGraph GraphView(MeshJob& job) {
  RegionGraph& g = job.graph;
  quorvel::LineGraph v;
  v.nodeCount = &g.pointCount;
  v.x = g.x.data();
  v.y = g.y.data();
  v.degree = g.degree.data();
  v.nodeSegments = g.pointEdges.data();
  v.nodeNeighbours = g.pointNeighbours.data();
  v.segmentCount = &g.edgeCount;
  v.segStart = g.edgeStart.data();
  v.segEnd = g.edgeEnd.data();
  v.segBox = g.edgeBox.data();
  v.segKind = job.segments.kind.data();
  v.nodeCapacity = MeshJob::kGraphPoints - 1;
  // An edge number has to be valid in the graph and in the segment list, so the smaller store sets
  // the limit.
  v.segmentCapacity = std::min(MeshJob::kGraphEdges, MeshJob::kSegments) - 1;
  return v;
}

// Afterwards only the segment count is brought in line with the graph; the coordinates follow in
// SyncSegmentsFromGraph.
void RunGraphPass(MeshJob& job, void (*pass)(MeshJob&, quorvel::LineGraph&, double), double h) {
  quorvel::LineGraph v = GraphView(job);
  pass(job, v, h);
  job.segments.count = job.graph.edgeCount;
}

// Mirrors the graph edges into the global segment list, which the graph passes share.
void SyncSegmentsFromGraph(MeshJob& job) {
  RegionGraph& g = job.graph;
  SegmentList& s = job.segments;
  // Kinds are not touched, as the graph view lets the passes use that array directly.
  for (int e = 1; e <= g.edgeCount && e < MeshJob::kSegments; ++e) {
    s.x1[e] = g.x[g.edgeStart[e]];
    s.y1[e] = g.y[g.edgeStart[e]];
    s.x2[e] = g.x[g.edgeEnd[e]];
    s.y2[e] = g.y[g.edgeEnd[e]];
  }
  s.count = std::min(g.edgeCount, MeshJob::kSegments - 1);
}

// The constraint-line table as parallel 1-based arrays.
struct LineArrays {
  int count = 0;
  std::vector<double> x1, y1, x2, y2;
  std::vector<int> grid, ref;
  // Takes a snapshot: later changes to the constraint lines do not show in it. tagA becomes the
  // grid number and tagB the member reference.
  explicit LineArrays(const MeshJob& job)
      : count(job.constraintLineCount),
        x1(count + 1),
        y1(count + 1),
        x2(count + 1),
        y2(count + 1),
        grid(count + 1),
        ref(count + 1) {
    for (int k = 1; k <= count; ++k) {
      const ConstraintLine& l = job.constraintLines[k];
      x1[k] = l.x1;
      y1[k] = l.y1;
      x2[k] = l.x2;
      y2[k] = l.y2;
      grid[k] = l.tagA;
      ref[k] = l.tagB;
    }
  }
};

// Totals of the pass so far, used as the base for local numbers: with 300 nodes before it, node 5
// of a region is node 305 of the pass. A base may be raised only after the last row that uses it.
struct PassCounters {
  int nodes = 0, edges = 0, plates = 0, regions = 0, ringOffset = 0, outlineOffset = 0, slabRegions = 0,
      sections = 0, piles = 0;
};

void MeshLevel(MeshJob& job, MeshTableWriter& writer, PassCounters& c, SolidLayers* solids);

// The raft rows posted to the writer, stored, counted and committed on its thread after NewGrid returned.
class RaftWriteBeside final : public MeshWriteBeside {
 public:
  // Takes over both the writer and the database, which the caller must no longer use. The queued
  // close runs behind the rows already posted.
  RaftWriteBeside(std::unique_ptr<MeshTableWriter> writer, zorDAODatabase* db) : m_writer(std::move(writer)), m_db(db) {
    // Closing commits the rows: a failure of the commit counts too.
    m_writer->Then([db] {
      if (db->IsOpen()) db->Close();
    });
  }
  // Waits, so that the database is not freed while rows are still being stored. Nothing may be
  // thrown out of a destructor, hence the catch of everything.
  ~RaftWriteBeside() override {
    try {
      Wait(nullptr);
    } catch (...) {
      // a store that threw: the mesh is not put in place
    }
  }
  // The first call waits and keeps the outcome; later calls find no writer and just repeat it.
  // Returns 1 when no error text was recorded, else 0.
  int Wait(CString* error) override {
    if (m_writer != nullptr) {
      // Held locally so that it is freed even if Finish throws. It is declared before the writer
      // and is therefore destroyed after it, so the writer does not outlive its database.
      std::unique_ptr<zorDAODatabase> db(std::exchange(m_db, nullptr));
      std::unique_ptr<MeshTableWriter> writer = std::move(m_writer);
      writer->Finish();
      if (db->IsOpen()) db->Close();
      if (db->FailureCount() > 0) m_error = db->GetLastErrorText();
    }
    if (error != nullptr) *error = m_error;
    return m_error.IsEmpty() ? 1 : 0;
  }

 private:
  std::unique_ptr<MeshTableWriter> m_writer;
  // An owned plain pointer; Wait turns it into a unique_ptr and leaves null behind.
  zorDAODatabase* m_db;
  CString m_error;
};

}  // namespace

// Success is judged by job.error alone: true means it is still empty at the end. Failures end the
// pass loop by break or by its condition, so the closing and releasing at the bottom still happen.
bool RunMeshJob(MeshJob& job, double meshSize) {
  job.AllocateStorage();
  g_pMeshJob = &job;
  job.meshSize = meshSize;
  job.error.Empty();

  zorDAODatabase* model = new zorDAODatabase();
  // A failed open is only recorded here; the pass loop then does not start.
  if (!model->Open(job.modelDbPath, L"", L"")) job.error = model->GetLastErrorText();
  job.modelDb = model;

  if (CheckModelField(model, L"RaftSlab", L"baseZ") == 0) {
    job.baseLevelSwitch = 1;
  } else {
    job.baseLevelSwitch = 0;
    g_writeNodeElevation = 0;
  }
  ReadPointFile(job);
  const int slabPass = HasWaterproofSlab(model);

  // Defaults are set first, so that they stand for whatever the parameter reader leaves alone.
  job.elevInRoom = 0;
  job.soilUnitWeight = 0;
  job.grid3D = 0;
  job.layerHeight3D = 300;
  job.controlTolerance = 100;
  double fixedBearing = 0;
  ReadMesherParameters(model, job.soilUnitWeight, job.elevInRoom, fixedBearing, job.grid3D, job.layerHeight3D,
                       job.controlTolerance);
  job.controlTolerance = ClampControlTolerance(job.controlTolerance);
  job.pileSupportFlag = PileSupportFlag(fixedBearing);

  // An error in the raft pass keeps the slab pass from starting.
  for (int pass = 1; pass <= 2 && job.error.IsEmpty(); ++pass) {
    if (pass == 2 && !slabPass) break;
    job.pass = pass;
    // A raft mesh of one pass without solids, read by the caller from the images and the shadow: its
    // rows are stored beside the caller's work (when the writer has a thread of its own), committed
    // with their own sync.
    const bool beside = pass == 1 && !slabPass && job.grid3D != 1 && job.writeBeside != nullptr &&
                        job.images != nullptr && !job.shadowDbPath.IsEmpty() && ProcessThreadCount() >= 2;
    zorDAODatabase* meshDb = nullptr;
    // Kept on the heap because the writer may have to outlive this pass, when it is handed over
    // together with its database. The reference below stays valid, since only the pointer moves.
    auto writerOfPass = std::make_unique<MeshTableWriter>();
    MeshTableWriter& writer = *writerOfPass;
    std::unique_ptr<zorDAODatabase> shadow;
    // The mesh databases opened (each open reads its whole schema) and the images started, beside the
    // reads of the model below when a thread is to spare.
    const auto openMesh = [&] {
      OpenMeshDatabase(&meshDb, pass == 1 ? job.raftMeshDbPath : job.slabMeshDbPath, job.syncByCaller && !beside);
      // Leaves without a message; the refusal check further down reads the state of the database
      // and reports it.
      if (!meshDb->IsOpen() || !meshDb->IsWritable()) return;
      writer.SetDatabase(meshDb, pass);
      if (pass == 1 && job.images != nullptr) writer.KeepImages();
      if (beside) {
        zorDAODatabase* s = nullptr;
        OpenMeshDatabase(&s, job.shadowDbPath, true);
        // Owned from here on, so that a shadow that fails to open is freed by the reset below. The
        // pass then goes on without it.
        shadow.reset(s);
        if (shadow->IsOpen() && shadow->IsWritable())
          writer.SetShadow(shadow.get());
        else
          shadow.reset();
      }
    };
    // From here to the join, meshDb, shadow and the writer may be in use on another thread, so the
    // reads in between must not touch them.
    SideJob opening(openMesh);
    opening.RunHereUnlessStarted();
    PassCounters c;
    std::unique_ptr<SolidLayers> solids;
    if (pass == 1 && job.grid3D == 1) solids = std::make_unique<SolidLayers>();
    // A mesh database that cannot be opened or written stops the mesh before its first row (the
    // model's reads then meant nothing).
    const auto meshDbRefused = [&] {
      // The join comes first because meshDb is set by the opening job.
      opening.Join();
      if (meshDb->IsOpen() && meshDb->IsWritable()) return false;
      // Two cases: a database that opened but is not writable gets a message with its name, one
      // that did not open gives its own error text.
      job.error = meshDb->IsOpen() ? CString(L"attempt to write a readonly database: ") + meshDb->GetName()
                                   : CString(meshDb->GetLastErrorText());
      // Frees the database, so a caller that gets true must leave the pass without using it again.
      delete meshDb;
      return true;
    };

    ReadNodes(model, job);
    ReadGridLines(model, job);
    ReadSlabRegions(model, job);
    ReadHaunchRegions(model, job, static_cast<int>(meshSize));
    GridMesher::AddSubSlabThickness(RegionTableView(job));
    // Taken before the cap and footing readers run; the column reader needs the region count of
    // this moment.
    const int hostRegions = job.regionCount;
    CollectOpenings(job);
    ReadPileCaps(model, job);
    ReadLineLoadGridLines(model, job);
    // The slab pass reads no strips, so without this it would still see those of the raft pass.
    job.stripCount = 0;
    if (pass == 1) ReadPostCastStrips(model, job);
    ReadWalls(model, job);
    ReadFoundationBeams(model, job);
    ReadColumnsAndPiers(model, job, hostRegions);
    ReadFootingRegions(model, job);
    // In the slab pass the piles may act as supports beside the columns: both are added to the
    // centres against which nodes are later marked.
    if (pass == 2 && job.pileSupportFlag == 1) {
      GridMesher::AppendSupportPoints(job.pileCount, job.pileX.data(), job.pileY.data(), job.columnCount,
                                      job.columnNode.data(), job.columnX.data(), job.columnY.data(), job.centreCount,
                                      job.centreX.data(), job.centreY.data());
    }
    ReadFreePiles(model, job);
    // Asked only after the reads, so that the opening can run beside them for as long as possible.
    if (meshDbRefused()) break;
    // A table refused by its reader (a column missing) meshes nothing.
    if (!job.error.IsEmpty()) {
      if (meshDb->IsOpen()) meshDb->Close();
      delete meshDb;
      break;
    }
    // The level selections skip flagged entries, so flags left from the first pass would empty the
    // second.
    for (auto& t : job.takenFlags) t.Zero();

    // One level: every member at the first base level found.
    double level = 0;
    bool found = false;
    // The first region sets the level, the first beam only if there is no region; with neither it
    // stays 0.
    for (int k = 1; k <= job.regionCount && !found; ++k) {
      level = job.regions[k].baseZ;
      found = true;
    }
    for (int k = 1; k <= job.beamCount && !found; ++k) {
      level = job.beams[k].baseZ;
      found = true;
    }
    // With the same elevation on all of them, regions, beams and support lines pass the band test.
    // Line loads keep their own elevation and can still fall outside.
    for (int k = 1; k <= job.regionCount; ++k) job.regions[k].baseZ = level;
    for (int k = 1; k <= job.beamCount; ++k) job.beams[k].baseZ = level;
    for (int k = 1; k <= job.supportLineCount; ++k) job.supportLines[k].baseZ = level;
    job.levelZ = level;
    // The rows are stored beside the meshing; the extrusion and the counts follow them.
    writer.StartBackground();
    MeshLevel(job, writer, c, solids.get());
    // The writer holds copies of its rows: after the last pass the stores go while it stores them.
    if (!solids && (pass == 2 || !slabPass)) job.ReleaseStorage();
    writer.BuildImages();
    std::vector<zorDAOTableCells::Image> images;
    if (pass == 1 && job.images != nullptr) images = writer.TakeImages();
    if (shadow) {
      // Detached before closing, so that the writer keeps no pointer to a database about to be
      // freed.
      writer.SetShadow(nullptr);
      shadow->Close();
      const bool shadowWhole = shadow->FailureCount() == 0;
      shadow.reset();
      // The caller can go on alone only with an undamaged shadow and all three images. If either
      // is lacking, the pass finishes in the ordinary way below.
      if (shadowWhole && job.error.IsEmpty() && images.size() == 3) {
        writer.WriteCounts(c.nodes, c.edges, c.plates, c.regions, c.slabRegions, c.piles, c.sections);
        *job.images = std::move(images);
        *job.writeBeside = std::make_unique<RaftWriteBeside>(std::move(writerOfPass), meshDb);
        // Writer and database now belong to the object handed over, so the finishing, closing and
        // deleting below must be skipped.
        continue;
      }
    }
    // The rows must be stored before the extrusion and the counts use the same database.
    writer.Finish();

    if (solids) {
      solids->Extrude(job, meshDb);
      solids.reset();
    }
    writer.WriteCounts(c.nodes, c.edges, c.plates, c.regions, c.slabRegions, c.piles, c.sections);
    // Closing commits the rows: a failure of the commit counts too.
    if (meshDb->IsOpen()) meshDb->Close();
    // Read after closing and before deleting: the close can add a failure, and the text belongs to
    // the object.
    if (meshDb->FailureCount() > 0) job.error = meshDb->GetLastErrorText();
    delete meshDb;
    // Images are handed over only for a pass whose rows were stored without error.
    if (pass == 1 && job.images != nullptr && job.error.IsEmpty()) *job.images = std::move(images);
  }

  if (model->IsOpen()) model->Close();
  delete model;
  job.modelDb = nullptr;
  g_pMeshJob = nullptr;
  job.ReleaseStorage();
  return job.error.IsEmpty();
}

namespace {

// The marks of the level's nodes, edges and plates (numbered from the pass's nodes before it) cleared;
// the pages beyond them stay untouched.
void ClearPointMarks(MeshJob& job, int passNodes) {
  // With 400 points, 900 edges, 500 plates and 300 earlier nodes, 1201 entries are cleared. The
  // sum is taken in long long and capped at the store size.
  const long long used = std::max<long long>({job.graph.pointCount, job.graph.edgeCount, job.plateCount}) + passNodes + 1;
  const std::size_t n = static_cast<std::size_t>(std::min<long long>(used, static_cast<long long>(job.pointMarks.size())));
  std::fill(job.pointMarks.begin(), job.pointMarks.begin() + n, 0);
}

// The order is fixed: outlines and polygons first, then sections, then the segments of the whole
// level, then region after region, and at last the lines and piles that need the finished nodes.
// An error met on the way ends the function early, before the level's totals are added.
void MeshLevel(MeshJob& job, MeshTableWriter& writer, PassCounters& c, SolidLayers* solids) {
  const double h = job.meshSize;
  const double z = job.levelZ;
  job.sectionMapReady = 0;
  // These lists are appended to by the selections below, so they have to start empty.
  job.outlineCount = 0;
  job.levelOpeningCount = job.levelStripCount = job.levelLineLoadCount = 0;
  job.levelBeamCount = 0;

  SelectRaftOutlinesOfLevel(job, z);
  SelectOpeningsOfLevel(job);
  SelectStripsOfLevel(job);
  SelectLineLoadsOfLevel(job, z);
  SelectSupportLinesOfLevel(job, z);
  SelectBeamsOfLevel(job, z, h);
  CopyColumnList(job);
  CopyPileList(job);

  // Constraint lines of the walls, beams and line loads.
  {
    const int n = job.levelSupportLineCount;
    // The line builder works on parallel arrays and edits them, so the fields are copied out here
    // and back again after the call.
    std::vector<int> start(n + 1), end(n + 1), centre(n + 1), grid(n + 1), offset(n + 1), ref(n + 1);
    int beams = 0;
    for (int k = 1; k <= n; ++k) {
      const SupportLine& s = job.levelSupportLines[k];
      start[k] = s.startNode;
      end[k] = s.endNode;
      centre[k] = s.gridValue;
      grid[k] = s.gridLine;
      offset[k] = s.offset;
      ref[k] = s.beamNumber;
      // Only the number of beams is passed on, and the builder takes that many lines from the end
      // of the list; walls must therefore stand before beams here.
      if (s.beamNumber > 0) ++beams;
    }
    // Indexed by beam number rather than by position in the support line list.
    std::vector<double> extStart(job.beamCount + 1), extEnd(job.beamCount + 1);
    for (int b = 1; b <= job.beamCount; ++b) {
      extStart[b] = job.beams[b].extensionStart;
      extEnd[b] = job.beams[b].extensionEnd;
    }
    int lineCount = n;
    GridMesher::MemberLines lines;
    lines.lineCount = &lineCount;
    lines.startNode = start.data();
    lines.endNode = end.data();
    lines.centreNode = centre.data();
    lines.gridId = grid.data();
    lines.offset = offset.data();
    lines.memberRef = ref.data();
    lines.beamCount = beams;
    lines.beamStartExt = extStart.data();
    lines.beamEndExt = extEnd.data();
    std::vector<double> x1, y1, x2, y2;
    std::vector<int> gridId, memberRef;
    const int pieces = GridMesher::BuildMemberLines(h, job.nodeX.data(), job.nodeY.data(), job.levelLineLoadCount,
                                                    job.levelLineLoadStart.data(), job.levelLineLoadEnd.data(), lines,
                                                    x1, y1, x2, y2, gridId, memberRef);
    // Can be smaller than before, as walls under beams are removed. The references copied back may
    // now carry the added 1000000.
    job.levelSupportLineCount = lineCount;
    for (int k = 1; k <= lineCount; ++k) {
      SupportLine& s = job.levelSupportLines[k];
      s.startNode = start[k];
      s.endNode = end[k];
      s.gridValue = centre[k];
      s.gridLine = grid[k];
      s.offset = offset[k];
      s.beamNumber = ref[k];
    }
    job.constraintLineCount = 0;
    for (int k = 1; k <= pieces && k < static_cast<int>(x1.size()) && k < MeshJob::kConstraintLines; ++k) {
      ConstraintLine& l = job.constraintLines[++job.constraintLineCount];
      l.x1 = x1[k];
      l.y1 = y1[k];
      l.x2 = x2[k];
      l.y2 = y2[k];
      l.tagA = gridId[k];
      l.tagB = memberRef[k];
    }
  }

  // Working outlines: set-apart caps, openings and strips joined, cleaned and noded.
  {
    PolyList openings, strips, removedCaps;
    ToPolyList(job.levelOpeningCount, job.levelOpeningPointCounts.data(), job.levelOpeningX.data(),
               job.levelOpeningY.data(), openings);
    ToPolyList(job.levelStripCount, job.levelStripPointCounts.data(), job.levelStripX.data(),
               job.levelStripY.data(), strips, job.levelStripTags.data());
    const LineArrays lines(job);
    const int m = lines.count;
    GridMesher::PrepareLevelRegions(job.levelColumnCount, job.levelColumnX.data(), job.levelColumnY.data(), openings,
                                    strips, m, lines.x1.data(), lines.y1.data(), lines.x2.data(), lines.y2.data(), OutlineTable(job),
                                    removedCaps);
    // Caps taken out of the outlines are kept here, so that piles can still be matched to them at
    // the end.
    job.setApartCount = 0;
    int points = 0;
    for (int k = 1; k <= removedCaps.count; ++k) {
      const int n = removedCaps.sizes[k];
      if (job.setApartCount + 1 >= MeshJob::kMeshRegions || points + n >= MeshJob::kMeshRegionPoints) break;
      const int i = ++job.setApartCount;
      job.setApartPointCounts[i] = n;
      job.setApartCodes[i] = removedCaps.kinds[k];
      const int off = removedCaps.Offset(k);
      for (int p = 1; p <= n; ++p) {
        ++points;
        job.setApartX[points] = removedCaps.xs[off + p];
        job.setApartY[points] = removedCaps.ys[off + p];
      }
    }
  }
  CleanOutlines(job, 3.0, job.controlTolerance, 10.0);
  NodeOutlines(job, 3.0, job.controlTolerance, 10.0);
  // Repeats are looked for only after cleaning and noding, when rings that should agree do so
  // point by point.
  GridMesher::DropDuplicateRegions(OutlineTable(job), 0);
  SplitOutlinesByKind(job);
  // The result later decides whether edges are coded by slab at all.
  const int slabOutlines = FlattenOutlines(job);

  // Meshing regions.
  {
    PolyList regions = OutlinePolys(job);
    // The list is only a copy, so the codes go through an array of their own and are written back
    // to the outlines after the call.
    std::vector<int> kinds(job.outlineCount + 1);
    for (int k = 1; k <= job.outlineCount; ++k) kinds[k] = job.outlines[k].code;
    PolyList polygons;
    GridMesher::PrepareRegionList(job.pass, regions, kinds.data(), job.flatCount, job.flatCodes.data(),
                                  job.flatXMin.data(), job.flatYMin.data(), job.flatXMax.data(), job.flatYMax.data(),
                                  polygons);
    for (int k = 1; k <= job.outlineCount; ++k) job.outlines[k].code = kinds[k];
    PolyList covering, openings;
    ToPolyList(job.flatCount, job.flatPointCounts.data(), job.flatX.data(), job.flatY.data(), covering);
    ToPolyList(job.levelOpeningCount, job.levelOpeningPointCounts.data(), job.levelOpeningX.data(),
               job.levelOpeningY.data(), openings);
    GridMesher::AddUncoveredPolygonsAsOpenings(polygons, covering, openings);
    // Stored back so that later steps, from the segment collection to the face cleaning, also see
    // the openings added here.
    FromPolyList(openings, job.levelOpeningCount, job.levelOpeningPointCounts, job.levelOpeningX,
                 job.levelOpeningY, MeshJob::kLevelRings, MeshJob::kLevelRingPoints);
    FromPolyList(polygons, job.meshRegionCount, job.meshRegionPointCounts, job.meshRegionX, job.meshRegionY,
                 MeshJob::kMeshRegions, MeshJob::kMeshRegionPoints);
  }
  // The offset is passed before it grows by this level's polygons, so their numbers continue the
  // earlier ones.
  writer.WritePolygons(c.ringOffset, job.meshRegionCount, job.meshRegionPointCounts.data(), job.meshRegionX.data(),
                job.meshRegionY.data());
  c.ringOffset += job.meshRegionCount;

  // Property regions and sections.
  OverlayRegions(job.outlineCount, job.outlines.data(), job.outlineX.data(), job.outlineY.data(),
                 MeshJob::kOutlines - 1, MeshJob::kOutlinePoints - 1);
  GridMesher::DropEnclosingOpenings(OutlineTable(job));
  // Gives the pits a single code before the overlay, the same one that ring lists use by default.
  for (int k = 1; k <= job.pitCount; ++k) job.pits[k].code = 10001;
  OverlayRegions(job.pitCount, job.pits.data(), job.pitX.data(), job.pitY.data(), MeshJob::kPits - 1,
                 MeshJob::kPitPoints - 1);
  GridMesher::AppendSecondaryRegions(PitTable(job), OutlineTable(job));
  {
    // Copied after the overlay, which may have changed the pit rings and their count.
    std::vector<int> sizes(job.pitCount + 1);
    std::vector<double> thick(job.pitCount + 1), bottom(job.pitCount + 1);
    for (int k = 1; k <= job.pitCount; ++k) {
      sizes[k] = job.pits[k].pointCount;
      thick[k] = job.pits[k].thickness;
      bottom[k] = job.pits[k].bottomElevation;
    }
    GridMesher::NormaliseRegionList(OutlineTable(job), job.pitCount, sizes.data(), thick.data(), bottom.data(),
                                    job.pitX.data(), job.pitY.data());
  }
  const int slabRegions = FlattenPropertyRegions(job);
  BuildSectionTable(job);
  writer.WriteSections(job.sectionCount, job.sectionThickness.data(), job.sectionElevation.data());
  SortRegionsByDepth(job);

  // Constraint points and the level segment list.
  {
    PolyList meshing;
    ToPolyList(job.meshRegionCount, job.meshRegionPointCounts.data(), job.meshRegionX.data(),
               job.meshRegionY.data(), meshing);
    const LineArrays lines(job);
    const int m = lines.count;
    // Runs before the points are merged, so that the constraint points take the column positions
    // as the snap leaves them.
    GridMesher::SnapPointsToBoundaries(job.levelColumnCount, job.levelColumnOnLine.data(), job.levelColumnX.data(),
                                       job.levelColumnY.data(), OutlineTable(job), m, lines.x1.data(), lines.y1.data(),
                                       lines.x2.data(), lines.y2.data(), meshing);
    std::vector<double> px, py;
    const int points = GridMesher::MergePointFilePoints(job.pointFileCount, job.pointFileX.data(),
                                                        job.pointFileY.data(), job.levelColumnCount,
                                                        job.levelColumnX.data(), job.levelColumnY.data(), px, py);
    job.constraintPointCount = 0;
    for (int k = 1; k <= points && k < static_cast<int>(px.size()) && k < MeshJob::kConstraintPoints; ++k) {
      job.constraintPointX[k] = px[k];
      job.constraintPointY[k] = py[k];
      job.constraintPointCount = k;
    }
    PolyList regions = OutlinePolys(job), openings, strips, pits;
    // Read again rather than reused, since the list may have grown since the first conversion.
    ToPolyList(job.levelOpeningCount, job.levelOpeningPointCounts.data(), job.levelOpeningX.data(),
               job.levelOpeningY.data(), openings);
    ToPolyList(job.levelStripCount, job.levelStripPointCounts.data(), job.levelStripX.data(),
               job.levelStripY.data(), strips);
    for (int k = 1, off = 0; k <= job.pitCount; off += job.pits[k].pointCount, ++k)
      pits.Append(job.pits[k].pointCount, job.pitX.data() + off, job.pitY.data() + off);
    std::vector<double> x1, y1, x2, y2;
    std::vector<int> kind;
    const int n = GridMesher::CollectLevelSegments(job.nodeX.data(), job.nodeY.data(), regions, openings, strips, m,
                                                   lines.x1.data(), lines.y1.data(), lines.x2.data(), lines.y2.data(), lines.ref.data(),
                                                   job.levelLineLoadCount, job.levelLineLoadStart.data(),
                                                   job.levelLineLoadEnd.data(), pits, x1, y1, x2, y2, kind);
    SegmentList& a = job.arrangedSegments;
    a.count = 0;
    for (int k = 1; k <= n && k < static_cast<int>(x1.size()) && k < MeshJob::kSegments; ++k) {
      a.x1[k] = x1[k];
      a.y1[k] = y1[k];
      a.x2[k] = x2[k];
      a.y2[k] = y2[k];
      a.kind[k] = kind[k];
      a.count = k;
    }
    // The kind goes along as the tag, so that each piece keeps the kind of the segment it was cut
    // from.
    ZivSplitAtCrossings(0.1, a.count, a.x1.data(), a.y1.data(), a.x2.data(), a.y2.data(), a.kind.data(),
                        MeshJob::kSegments - 1);
    SplitConstraintsAtPoints(job);
  }

  // Meshing regions one by one.
  int regionOffset = 0;
  // Graph, segments, faces and plates are reused from region to region; what lasts beyond one
  // round is the posted rows, the counters and the pass nodes.
  for (int r = 1; r <= job.meshRegionCount; ++r) {
    const double hr = RegionMeshSize(job, r, regionOffset, h);
    SelectRegionConstraints(job, r);
    BuildRegionGraph(job);
    AddPointsToRegionNodes(job);

    // A lambda without captures converts to the plain function pointer expected, which is why job
    // and size come in as parameters.
    RunGraphPass(job, [](MeshJob& j, quorvel::LineGraph& v, double hh) { GridMesher::ConnectIsolatedNodes(hh, v); },
                 hr);
    // The pass may have changed edges in the graph; the edge builder that follows needs the
    // segment list to match.
    SyncSegmentsFromGraph(job);
    AddAxisEdges(job, hr, 1);
    RunGraphPass(job,
                 [](MeshJob& j, quorvel::LineGraph& v, double hh) {
                   GridMesher::PairIsolatedNodes(hh, j.ringPointCount, j.ringX.data(), j.ringY.data(), v);
                   GridMesher::ExtendCornerLines(hh, j.ringPointCount, j.ringX.data(), j.ringY.data(), v);
                 },
                 hr);
    SyncSegmentsFromGraph(job);
    AddAxisEdges(job, hr, 4);
    AddProjectionEdges(job, hr);
    AddAngleEdges(job, hr);
    RemoveRedundantEdges(job, hr);
    SyncSegmentsFromGraph(job);
    // Lines added along a boundary overlap it: node them at every touch point so that the coincident
    // pieces go and the boundary (an opening's side too) keeps its own nodes.
    ZivSplitAtCrossings(1.0, job.segments.count, job.segments.x1.data(), job.segments.y1.data(),
                        job.segments.x2.data(), job.segments.y2.data(), job.segments.kind.data(),
                        MeshJob::kSegments - 1);
    ZivRemoveCoincidentSegments(1, 1.0, job.segments.count, job.segments.x1.data(), job.segments.y1.data(),
                                job.segments.x2.data(), job.segments.y2.data(), job.segments.kind.data());
    // The split and the removal worked on the segment list alone, so the graph has to be built
    // again before faces are traced from it.
    BuildRegionGraph(job);
    CollapseShortEdges(job, 100.0);

    PolyList faces;
    {
      quorvel::LineGraph v = GraphView(job);
      GridMesher::TraceFaces(1, v, faces);
    }
    // Tidy the traced faces into rings with kinds.
    {
      int count = faces.count;
      // Tidying works on copies, because the face list is cleared and filled again from them. The
      // count is passed along and read afterwards.
      std::vector<int> sizes(faces.sizes), kinds(faces.kinds);
      std::vector<double> fx(faces.xs), fy(faces.ys);
      sizes.resize(count + 2);
      kinds.resize(count + 2);
      ZivTidyRings(count, sizes.data(), kinds.data(), fx.data(), fy.data());
      faces.Clear();
      for (int k = 1, off = 0; k <= count; off += sizes[k], ++k)
        faces.Append(sizes[k], fx.data() + off, fy.data() + off, kinds[k]);
    }
    {
      PolyList openings;
      ToPolyList(job.levelOpeningCount, job.levelOpeningPointCounts.data(), job.levelOpeningX.data(),
                 job.levelOpeningY.data(), openings);
      PolyList regions = OutlinePolys(job);
      GridMesher::CleanRegionFaces(openings, faces, regions);
    }
    {
      // Columns and wall/beam line ends stay mesh nodes.
      std::vector<double> fx{0.0}, fy{0.0};
      for (int k = 1; k <= job.regionPointCount; ++k) {
        fx.push_back(job.regionPointX[k]);
        fy.push_back(job.regionPointY[k]);
      }
      for (int k = 1; k <= job.constraintLineCount; ++k) {
        const ConstraintLine& l = job.constraintLines[k];
        fx.insert(fx.end(), {l.x1, l.x2});
        fy.insert(fy.end(), {l.y1, l.y2});
      }
      // Slot 0 of the point arrays is a dummy, hence the minus one: 3 columns and 2 lines give 3 +
      // 4 = 7 fixed points.
      GridMesher::DiscretiseRegionBoundaries(hr, faces, static_cast<int>(fx.size()) - 1, fx.data(), fy.data());
    }
    job.faceCount = 0;
    {
      int points = 0;
      for (int k = 1; k <= faces.count; ++k) {
        const int n = faces.sizes[k];
        if (job.faceCount + 1 >= MeshJob::kFaces || points + n >= MeshJob::kFacePoints) break;
        const int i = ++job.faceCount;
        job.facePointCounts[i] = n;
        job.faceKinds[i] = faces.kinds[k];
        const int off = faces.Offset(k);
        for (int p = 1; p <= n; ++p) {
          ++points;
          job.faceX[points] = faces.xs[off + p];
          job.faceY[points] = faces.ys[off + p];
        }
      }
    }
    SplitFaces(job, hr);
    MeshFaces(job, hr);
    OrientPlates(job);
    // Nothing of this region has been posted yet, so an error from the face meshing leaves no
    // partial rows of it.
    if (!job.error.IsEmpty()) return;
    BuildRegionNodesAndEdges(job);
    PrepareRegionSmoothing(job);
    // Smoothing comes before the nodes are written, as it moves the coordinates in the graph that
    // the writer is given.
    GridMesher::SmoothMeshNodes(job.pointMarks.data(), job.graph.pointCount, job.graph.x.data(), job.graph.y.data(),
                                job.graph.degree.data(), job.graph.pointNeighbours.data());

    // Nodes.
    const int nodeCount = job.graph.pointCount;
    // The region total grows only at the end of the level, so r stays a plain offset: with 4
    // regions before, the third becomes 7.
    const int polygon = r + c.regions;
    {
      // The attributes the loops in turn below write first, their pages brought in side by side.
      auto room = [](auto& store, int count) {
        const std::size_t n = static_cast<std::size_t>(std::min(count + 1, MeshJob::kAttributes));
        return std::pair<void*, std::size_t>(store.data(), n * sizeof(store[0]));
      };
      // Region and owner arrays serve nodes, edges and plates in turn, so they need room for the
      // largest of the three.
      const int e = job.graph.edgeCount, p = job.plateCount, all = std::max({nodeCount, e, p});
      PopulateBlocksSideBySide({room(job.attrRegion, all), room(job.attrOwner, all), room(job.attrZ, nodeCount),
                                room(job.attrBeam, e), room(job.attrGridLine, e), room(job.attrStrip, std::max(e, p)),
                                room(job.attrSection, p), room(job.attrSurfaceLoad, p), room(job.attrDeadLoad, p),
                                room(job.attrLiveLoad, p)});
    }
    for (int i = 1; i <= nodeCount; ++i) {
      job.attrRegion[i] = polygon;
      job.attrOwner[i] = 0;
      job.attrZ[i] = z;
    }
    // The owner column means different things: in the slab pass it carries the support marks, in
    // the raft pass the outline codes shifted by the outlines before.
    if (job.pass == 2) {
      const LineArrays lines(job);
      const int m = lines.count;
      GridMesher::MarkSupportNodes(job.attrOwner.data(), nodeCount, job.graph.x.data(), job.graph.y.data(),
                                   job.centreCount, job.centreX.data(), job.centreY.data(), m, lines.x1.data(), lines.y1.data(),
                                   lines.x2.data(), lines.y2.data(), lines.ref.data());
    } else {
      CodeNodesBySubRegion(job);
      CodeNodesBySlab(job);
      for (int i = 1; i <= nodeCount; ++i) job.attrOwner[i] += c.outlineOffset;
    }
    writer.WriteNodes(nodeCount, job.attrRegion.data(), job.attrOwner.data(), job.graph.x.data(), job.graph.y.data(),
                      job.attrZ.data());

    // Edges.
    const int edgeCount = job.graph.edgeCount;
    // The shared arrays still hold the node values. -1 stands for no beam, grid line or strip
    // until the steps below find one.
    for (int e = 1; e <= edgeCount; ++e) {
      job.attrRegion[e] = polygon;
      job.attrOwner[e] = 0;
      job.attrBeam[e] = -1;
      job.attrGridLine[e] = -1;
      job.attrStrip[e] = -1;
    }
    ClearPointMarks(job, c.nodes);
    CodeEdgesBySubRegion(job);
    if (slabOutlines > 1) CodeEdgesBySlab(job);
    {
      const LineArrays lines(job);
      const int m = lines.count;
      GridMesher::AssignEdgeSources(edgeCount, job.graph.edgeStart.data(), job.graph.edgeEnd.data(),
                                    job.graph.x.data(), job.graph.y.data(), m, lines.x1.data(), lines.y1.data(), lines.x2.data(),
                                    lines.y2.data(), lines.grid.data(), lines.ref.data(), job.attrBeam.data(),
                                    job.attrGridLine.data());
    }
    c.edges += edgeCount;
    {
      std::vector<int> start(edgeCount + 1), end(edgeCount + 1);
      for (int e = 1; e <= edgeCount; ++e) {
        job.attrOwner[e] += c.outlineOffset;
        // Edge ends are local to the region: node 7 with 300 nodes before it is written as 307.
        // The node total must not be raised before the plates are done, as they use the same base.
        start[e] = job.graph.edgeStart[e] + c.nodes;
        end[e] = job.graph.edgeEnd[e] + c.nodes;
      }
      writer.WriteEdges(edgeCount, start.data(), end.data(), job.attrRegion.data(), job.attrOwner.data(),
                        job.attrBeam.data(), job.attrGridLine.data(), job.attrStrip.data());
    }

    // Plates.
    const int plateCount = job.plateCount;
    for (int p = 1; p <= plateCount; ++p) {
      job.attrRegion[p] = polygon;
      job.attrOwner[p] = 0;
      job.attrSection[p] = 0;
      job.attrStrip[p] = -1;
      job.attrSurfaceLoad[p] = job.attrDeadLoad[p] = job.attrLiveLoad[p] = 0;
    }
    // Cleared a second time, since the edge coding used the same marks.
    ClearPointMarks(job, c.nodes);
    CodePlatesBySubRegion(job, c.nodes);
    FlagPlatesInStrips(job, c.nodes);
    CodePlatesBySlab(job, c.nodes);
    GridMesher::AssignElementSections(plateCount, job.plateCornerCounts.data(), job.plateCorners.data(), c.nodes,
                                      job.graph.x.data(), job.graph.y.data(), job.propertyCount,
                                      job.propertyPointCounts.data(), job.propertySections.data(),
                                      job.sectionThickness.data(), job.propertyX.data(), job.propertyY.data(), job,
                                      job.plateNode1.data(), job.plateNode2.data(), job.plateNode3.data(),
                                      job.plateNode4.data(), job.attrSection.data());
    // Section numbers start at 1 on the level, so the sections of earlier levels are added.
    for (int p = 1; p <= plateCount; ++p) job.attrSection[p] += c.sections;
    writer.WritePlates(plateCount, job.plateNode1.data(), job.plateNode2.data(), job.plateNode3.data(),
                       job.plateNode4.data(), job.attrRegion.data(), job.attrOwner.data(), job.attrSection.data(),
                       job.attrStrip.data(), job.attrSurfaceLoad.data(), job.attrDeadLoad.data(),
                       job.attrLiveLoad.data());
    // Handed over before the plate total grows, so that c.plates + p matches the row just written.
    if (solids != nullptr)
      for (int p = 1; p <= plateCount; ++p)
        solids->AddPlate(c.plates + p, job.plateNode1[p], job.plateNode2[p], job.plateNode3[p], job.plateNode4[p],
                         job.attrSection[p]);
    c.plates += plateCount;

    // The total must stay below the constant because it is also the last index used in the pass
    // node arrays. It is summed in long long so that it cannot wrap.
    if (c.nodes + static_cast<long long>(nodeCount) >= MeshJob::kPassNodes) {
      RefuseMeshBeyondRoom(job, L"nodes", c.nodes + static_cast<long long>(nodeCount), MeshJob::kPassNodes - 1);
      return;
    }
    for (int i = 1; i <= nodeCount && c.nodes + 1 < MeshJob::kPassNodes; ++i) {
      ++c.nodes;
      // Coordinates are kept for the whole pass, because the graph is overwritten by the next
      // region while the beam lines below still need them.
      job.passNodeX[c.nodes] = job.graph.x[i];
      job.passNodeY[c.nodes] = job.graph.y[i];
    }
    job.passNodeCount = c.nodes;
  }

  // Beam lines outside the meshing regions.
  {
    const SegmentList& a = job.arrangedSegments;
    std::vector<int> pieceStart, pieceEnd;
    std::vector<double> newX, newY;
    // Works with the segments of the whole level against the nodes of all regions, so it has to
    // follow the region loop.
    const int pieces = GridMesher::SeedLineElements(h, c.nodes, job.passNodeX.data(), job.passNodeY.data(), a.count,
                                                    a.x1.data(), a.y1.data(), a.x2.data(), a.y2.data(),
                                                    a.kind.data(), pieceStart, pieceEnd, newX, newY);
    // Leaves out the dummy slot; an empty vector counts as no new nodes.
    const int extra = static_cast<int>(newX.size()) > 0 ? static_cast<int>(newX.size()) - 1 : 0;
    // These nodes lie in no meshing region, which -1 records for polygon and owner.
    std::vector<int> poly(extra + 1, -1), owner(extra + 1, -1);
    std::vector<double> zs(extra + 1, z);
    writer.WriteNodes(extra, poly.data(), owner.data(), newX.data(), newY.data(), zs.data());
    // Added to the pass nodes before the edges are coded, because the pieces refer to the new
    // nodes by their pass numbers.
    for (int i = 1; i <= extra && c.nodes + 1 < MeshJob::kPassNodes; ++i) {
      ++c.nodes;
      job.passNodeX[c.nodes] = newX[i];
      job.passNodeY[c.nodes] = newY[i];
    }
    job.passNodeCount = c.nodes;
    if (pieces > 0) {
      // Unlike region edges, which start without a beam at -1, these pieces start with beam 1
      // until a source line is found.
      std::vector<int> epoly(pieces + 1, -1), eowner(pieces + 1, -1), beam(pieces + 1, 1), grid(pieces + 1, -1),
          strip(pieces + 1, -1);
      const LineArrays lines(job);
      const int m = lines.count;
      GridMesher::AssignEdgeSources(pieces, pieceStart.data(), pieceEnd.data(), job.passNodeX.data(),
                                    job.passNodeY.data(), m, lines.x1.data(), lines.y1.data(), lines.x2.data(), lines.y2.data(),
                                    lines.grid.data(), lines.ref.data(), beam.data(), grid.data());
      if (solids != nullptr)
        for (int e = 1; e <= pieces; ++e) solids->AddBeamEdge(pieceStart[e], pieceEnd[e], beam[e], grid[e]);
      writer.WriteEdges(pieces, pieceStart.data(), pieceEnd.data(), epoly.data(), eowner.data(), beam.data(),
                        grid.data(), strip.data());
    }
  }

  // Piles.
  {
    const int n = job.levelPileCount;
    // -1 means no owner yet. The four searches share this array, so each one sees what those
    // before it found.
    std::vector<int> owners(n + 1, -1);
    FindPileCaps(job, owners.data());
    FindSetApartCaps(job, owners.data());
    FindPileSlabs(job, owners.data());
    FindPileBeams(job, owners.data());
    int count = n;
    // Owners and pile data are packed together so that index k keeps meaning the same pile. The
    // count can shrink, so it is stored only afterwards.
    GridMesher::CompactMarkedEntries(count, owners.data(), job.levelPileX.data(), job.levelPileY.data(),
                                     job.levelPileAngle.data(), job.levelPileKind.data(), job.levelPileLength.data());
    writer.WritePiles(count, owners.data(), job.levelPileX.data(), job.levelPileY.data(), job.levelPileKind.data(),
               job.levelPileAngle.data(), job.levelPileLength.data());
    c.piles = count;
    job.levelPileCount = count;
  }

  // Raised only now, since the region loop used these totals as fixed bases for the whole level.
  c.regions += job.meshRegionCount;
  c.outlineOffset += job.flatCount;
  c.slabRegions += slabRegions;
  c.sections += job.sectionCount;
}

}  // namespace
