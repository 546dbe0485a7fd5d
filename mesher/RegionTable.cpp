// Readers of the region table.
#include "RegionTable.h"

#include <cmath>
#include <vector>

#include "MeshGeneration.h"
#include "MeshJob.h"
#include "ModelReader.h"
#include "RingList.h"
#include "geometry/Ziv.h"

namespace {

// Fills one shared region table in MeshJob from the model database. Outlines lie packed in regionX
// and regionY in region order, counted from 1, so a region's points are found by adding up the
// point counts before it. ReadSlabRegions empties the table and so has to run first; the cap, pier
// and footing readers append through AppendRegion. ReadFootingRegions turns footings by the angles
// that ReadColumnsAndPiers stores, so it depends on the column lists being filled. CollectOpenings
// reads the finished table and copies the regions of zero thickness into separate lists.
constexpr double kPi = 3.14159265358979323846;

// Gives the position just before region k's first point. With point counts 4 and 6, region 3 has
// offset 10 and its points start at index 11.
int RegionOffset(const MeshJob& job, int k) {
  int off = 0;
  for (int r = 1; r < k; ++r) off += job.regions[r].pointCount;
  return off;
}

bool ValidNode(const MeshJob& job, int n) { return n >= 0 && n < job.nodeCount; }

}  // namespace

bool AppendRegion(MeshJob& job, const MeshRegion& r, const double* x, const double* y) {
  // Both limits are tested before anything is written, so a refused region leaves the table and
  // its points unchanged. Slot 0 stays unused, which makes the highest usable index one less than
  // each array constant.
  if (job.regionCount + 1 >= MeshJob::kRegions || job.regionPointTotal + r.pointCount >= MeshJob::kRegionPoints)
    return false;
  job.regions[++job.regionCount] = r;
  for (int i = 0; i < r.pointCount; ++i) {
    ++job.regionPointTotal;
    job.regionX[job.regionPointTotal] = x[i];
    job.regionY[job.regionPointTotal] = y[i];
  }
  return true;
}

// Loads the slabs in ID order and, in pass 1 only, merges openings into matching slabs and then
// gives the remaining openings a bottom level. Merging comes first because it removes records and
// shifts both positions and codes.
void ReadSlabRegions(zorDAODatabase* db, MeshJob& job) {
  job.regionCount = 0;
  job.regionPointTotal = 0;
  for (auto& r : job.regions) r = MeshRegion{};
  int row = -1, kept = 0;
  std::vector<double> px, py;
  for (ModelTableQuery q(db, L"select * from %s order by ID", L"RaftSlab"); !q.AtEnd(); q.Next()) {
    // Counts skipped rows too, so pass 1 codes follow the row's place in the query result, from 0.
    // In other passes the code is the running number of the kept slabs instead.
    ++row;
    const int kind = quorvel::GridMesher::ClassifyRaftSlab(q.Int(L"nMainRaftId"), q.Int(L"nCeng"), q.Int(L"thick"));
    const bool keep = job.pass == 1 ? (kind == 0 || kind == 2 || kind == 3 || kind == 4) : (kind == 0 || kind == 1);
    if (!keep) continue;
    MeshRegion r;
    // The thousands carry the kind: row 7 gets code 1007 for kind 2, 3007 for kind 4 and plain 7
    // for kinds 0 and 3. Later steps test these ranges.
    if (job.pass == 1) r.code = kind == 2 ? 1000 + row : kind == 4 ? 3000 + row : row;
    else r.code = kept;
    ++kept;
    r.surfaceLoad = q.Double(L"padd");
    r.deadLoad = q.Double(L"FLD");
    r.liveLoad = q.Double(L"FLL");
    r.thickness = q.Double(L"thick");
    if (job.pass == 1) {
      r.lowerSlab = q.Int(L"lBotH");
      // For this kind lBotH replaces the thickness read above, so the region's thickness and
      // lowerSlab agree.
      if (kind == 4) r.thickness = r.lowerSlab;
    }
    r.baseZ = job.baseLevelSwitch ? q.Double(L"baseZ") : 0.0;
    r.bottomElevation = q.Double(L"BotElevat") * 1000.0;
    // The stored elevation is relative when isBGAbs is 0. baseZ is added after the scaling by 1000
    // and is not scaled itself.
    if (q.Int(L"isBGAbs") == 0) r.bottomElevation += r.baseZ;
    px.clear();
    py.clear();
    CString sql;
    sql.Format(L"select * from %s where RaftID = %d order by ID", L"RaftCornerPoint", q.Int(L"lID"));
    for (ModelTableQuery c(db, sql); !c.AtEnd(); c.Next()) {
      px.push_back(c.Double(L"ptx"));
      py.push_back(c.Double(L"pty"));
    }
    r.pointCount = static_cast<int>(px.size());
    // A full table ends the reading; the slabs appended so far stay and the later steps work on
    // them.
    if (!AppendRegion(job, r, px.data(), py.data())) break;
  }
  if (job.pass != 1) return;

  // Openings that repeat a slab outline turn that slab into a pit-like region and disappear.
  for (int i = 1; i <= job.regionCount; ++i) {
    if (!(job.regions[i].thickness < 0.001)) continue;
    const int n = job.regions[i].pointCount;
    const int offI = RegionOffset(job, i);
    for (int j = 1; j <= job.regionCount; ++j) {
      const MeshRegion& rj = job.regions[j];
      if (j == i || rj.thickness < 0.001 || rj.code >= 1000 || rj.pointCount != n) continue;
      const int offJ = RegionOffset(job, j);
      int count = 0;
      // After corner c exactly c matches must have been found, so a corner with no partner, or
      // with two, ends the comparison. Corners may start anywhere and run in either direction,
      // since each is compared with all corners of the other outline. Two corners match when their
      // x and y differences add up to less than 100.
      for (int c = 1; c <= n; ++c) {
        for (int l = 1; l <= n; ++l)
          if (std::fabs(job.regionX[offI + c] - job.regionX[offJ + l]) +
                  std::fabs(job.regionY[offI + c] - job.regionY[offJ + l]) <
              100.0)
            ++count;
        if (count != c) break;
      }
      if (count != n) continue;
      job.regions[j].code = 3000 + j;
      job.regions[j].lowerSlab = job.regions[j].thickness;
      // Closes the gap the opening leaves in the numbering. The 1000 or 3000 part is taken off for
      // the comparison only: with i = 3, code 1005 has base 5 and becomes 1004, while code 2
      // stays.
      for (int k = 1; k <= job.regionCount; ++k) {
        if (k == i) continue;
        int& code = job.regions[k].code;
        int base = code;
        if (code >= 1001 && code <= 2999) base = code - 1000;
        else if (code > 3000) base = code - 3000;
        if (base >= i) --code;
      }
      // Moves the points behind the opening down by n, which must happen while regionPointTotal
      // still holds the old total. With offI = 8, n = 4 and 20 points, positions 9 to 16 take the
      // values of 13 to 20. The records have to shift as well, or the summed offsets would no
      // longer fit the points.
      for (int p = offI + 1; p + n <= job.regionPointTotal; ++p) {
        job.regionX[p] = job.regionX[p + n];
        job.regionY[p] = job.regionY[p + n];
      }
      job.regionPointTotal -= n;
      for (int k = i; k < job.regionCount; ++k) job.regions[k] = job.regions[k + 1];
      job.regions[job.regionCount] = MeshRegion{};
      --job.regionCount;
      --i;  // go on with the record now at position i
      break;
    }
  }

  // Bottom of the openings: that of the slab around them.
  for (int i = 1; i <= job.regionCount; ++i) {
    if (!(job.regions[i].thickness < 0.001)) continue;
    double ix = 0, iy = 0;
    // One interior point stands for the whole opening. If none is found, the opening keeps the
    // bottom elevation it was read with.
    if (!RingInteriorPoint(job.regions[i].pointCount, job.regionX.data(), job.regionY.data(), RegionOffset(job, i),
                           1.0, ix, iy))
      continue;
    for (int j = 1; j <= job.regionCount; ++j) {
      const MeshRegion& rj = job.regions[j];
      // Only slabs thicker than 1 with a code below 999 can pass on their bottom, which leaves out
      // the regions coded from 1000 up. The first one in table order that contains the point wins.
      if (!(rj.thickness > 1) || rj.code >= 999) continue;
      if (PointInRing(ix, iy, rj.pointCount, job.regionX.data(), job.regionY.data(), RegionOffset(job, j), 0.01) !=
          0) {
        job.regions[i].bottomElevation = rj.bottomElevation;
        break;
      }
    }
  }
}

// Gathers the cap definitions into lists indexed by definition number, then places each cap of
// app_dais at its node. The kind of a placed cap picks its steps and outline, filed under
// DaisFlag, as well as its pile count and piles, filed under lID. Numbers outside 0 to 2999 are
// ignored.
void ReadPileCaps(zorDAODatabase* db, MeshJob& job) {
  constexpr int kDefs = 3000;
  std::vector<std::vector<int>> steps(kDefs);
  std::vector<std::vector<double>> ox(kDefs), oy(kDefs);
  struct CapPile {
    double x, y, ang;
    int kind;
  };
  std::vector<std::vector<CapPile>> piles(kDefs);
  std::vector<int> pileCountOf(kDefs, 0);
  auto validDef = [](int d) { return d >= 0 && d < kDefs; };
  for (ModelTableQuery q(db, L"select * from %s order by ID", L"dais_stepH"); !q.AtEnd(); q.Next()) {
    const int d = q.Int(L"DaisFlag");
    if (validDef(d) && steps[d].size() < 3) steps[d].push_back(q.Int(L"H"));
  }
  for (ModelTableQuery q(db, L"select * from %s order by ID", L"dais_pt"); !q.AtEnd(); q.Next()) {
    const int d = q.Int(L"DaisFlag");
    if (validDef(d) && ox[d].size() < 300) {
      ox[d].push_back(q.Double(L"x"));
      oy[d].push_back(q.Double(L"y"));
    }
  }
  // Diameters of circular steps, in step order.
  std::vector<std::vector<double>> diameters(kDefs);
  for (ModelTableQuery q(db, L"select * from %s order by ID", L"dais_Cir"); !q.AtEnd(); q.Next()) {
    const int d = q.Int(L"DaisFlag");
    if (validDef(d) && diameters[d].size() < 3) diameters[d].push_back(q.Double(L"D"));
  }
  for (ModelTableQuery q(db, L"select * from %s order by ID", L"DEF_dais"); !q.AtEnd(); q.Next()) {
    const int d = q.Int(L"lID");
    if (!validDef(d)) continue;
    pileCountOf[d] = q.Int(L"npile");
    // A circular cap has no outline points: twelve points on each step's circle, as the analysis takes it.
    const int flag = q.Int(L"DaisFlag");
    // Emptiness is tested once, before the first circle is added, so every step's circle goes in.
    // D = 1200 gives (600, 0) for i = 0 and (0, 600) for i = 3; a diameter of zero or less adds
    // nothing.
    if (q.Int(L"ns") == 0 && ox[d].empty() && validDef(flag))
      for (double D : diameters[flag])
        for (int i = 0; i < 12 && D > 0; ++i) {
          ox[d].push_back(D / 2 * std::cos(i * kPi / 6));
          oy[d].push_back(D / 2 * std::sin(i * kPi / 6));
        }
    CString sql;
    sql.Format(L"select * from %s where DaisFlag = %ld order by ID", L"app_Pile", static_cast<long>(q.Int(L"DaisFlag")));
    piles[d].clear();
    for (ModelTableQuery p(db, sql); !p.AtEnd() && piles[d].size() < 99; p.Next())
      piles[d].push_back({p.Double(L"x"), p.Double(L"y"), p.Double(L"ang"), p.Int(L"kind")});
  }
  job.pileCount = 0;
  // Numbers the caps that produce regions; both steps of a two-step cap share one code.
  int n = 0;
  for (ModelTableQuery q(db, L"select * from %s order by ID", L"app_dais"); !q.AtEnd(); q.Next()) {
    const int d = q.Int(L"kind");
    const int node = q.Index(L"nj", job.nodeCount);
    if (!validDef(d) || !ValidNode(job, node)) continue;
    const double ex = q.Double(L"ex"), ey = q.Double(L"ey"), ang = q.Double(L"ang");
    const double baseZ = job.baseLevelSwitch ? q.Double(L"baseZ") : 0.0;
    double bottom = q.Double(L"dBotElevat") * 1000.0;
    if (q.Int(L"isBGAbs") == 0) bottom += baseZ;
    double soil = q.Double(L"HSoil_dd");
    // Values above 99998 are not used as a depth; the job's elevInRoom takes their place.
    if (soil > 99998) soil = job.elevInRoom;
    const double length = q.Double(L"idaispilelen");
    const double c = std::cos(ang), s = std::sin(ang);
    // Turns a point of the cap about its own origin, then shifts it by the node and the
    // eccentricity. ex and ey are therefore not turned with the cap, and ang goes to cos and sin
    // unconverted, in radians.
    auto map = [&](double px, double py, double& mx, double& my) {
      mx = job.nodeX[node] + ex + px * c - py * s;
      my = job.nodeY[node] + ey + px * s + py * c;
    };
    // npile may differ from the number of pile rows read, so the smaller one limits the loop and
    // keeps the index inside the list.
    const int np = std::min<int>(pileCountOf[d], static_cast<int>(piles[d].size()));
    for (int k = 0; k < np && job.pileCount + 1 < MeshJob::kPiles; ++k) {
      const int i = ++job.pileCount;
      map(piles[d][k].x, piles[d][k].y, job.pileX[i], job.pileY[i]);
      job.pileAngle[i] = piles[d][k].ang;
      job.pileKind[i] = piles[d][k].kind;
      job.pileLength[i] = length;
    }
    const int m = static_cast<int>(ox[d].size());
    std::vector<double> rx(m), ry(m);
    for (int k = 0; k < m; ++k) map(ox[d][k], oy[d][k], rx[k], ry[k]);
    if (steps[d].size() == 1) {
      MeshRegion r;
      r.pointCount = m;
      r.code = 10000 + n;
      r.thickness = steps[d][0];
      r.bottomElevation = bottom;
      r.surfaceLoad = job.soilUnitWeight * soil;
      r.baseZ = baseZ;
      AppendRegion(job, r, rx.data(), ry.data());
      ++n;
    } else if (steps[d].size() == 2) {
      // The outline holds both steps one after the other: the first half is the lower step, the
      // rest the upper one. Two circles of twelve points split at 12. With bottom -2000 and steps
      // of 500 and 400, the upper region starts at -1500 and is 400 thick.
      const int half = m / 2;
      MeshRegion r1;
      r1.pointCount = half;
      r1.code = 10000 + n;
      r1.thickness = steps[d][0];
      r1.bottomElevation = bottom;
      r1.baseZ = baseZ;
      AppendRegion(job, r1, rx.data(), ry.data());
      MeshRegion r2 = r1;
      r2.pointCount = m - half;
      r2.thickness = steps[d][1];
      r2.bottomElevation = bottom + steps[d][0];
      AppendRegion(job, r2, rx.data() + half, ry.data() + half);
      ++n;
    }
  }
}

// Records each column at a valid node, then appends a pier region if the column refers to a pier
// definition. hostRegions limits the search for the carrying region, so piers appended during this
// loop are not taken as hosts.
void ReadColumnsAndPiers(zorDAODatabase* db, MeshJob& job, int hostRegions) {
  struct Pier {
    int x, y, h, kind;
  };
  std::vector<Pier> piers;
  for (ModelTableQuery q(db, L"select * from %s order by ID", L"DEF_ZD"); !q.AtEnd(); q.Next())
    piers.push_back({q.Int(L"x"), q.Int(L"y"), q.Int(L"h"), q.Int(L"kind")});
  job.columnCount = 0;
  for (ModelTableQuery q(db, L"select * from %s order by ID", L"app_column"); !q.AtEnd(); q.Next()) {
    if (job.columnCount + 1 >= MeshJob::kColumns) break;
    const int node = q.Index(L"nj", job.nodeCount);
    if (!ValidNode(job, node)) continue;
    const int ex = q.Int(L"ex"), ey = q.Int(L"ey");
    // Column angles are stored in degrees and kept in radians from here on, also in columnAngle.
    const double ang = q.Double(L"ang") * kPi / 180.0;
    const int pierDef = q.Int(L"lZDKind");
    const double baseZ = job.baseLevelSwitch ? q.Double(L"baseZ") : 0.0;
    const int i = ++job.columnCount;
    job.columnNode[i] = node;
    job.columnAngle[i] = ang;
    job.columnX[i] = job.nodeX[node];
    job.columnY[i] = job.nodeY[node];
    // Set when the node is an end of a support line or a line load; the second loop is skipped
    // once the first has found one.
    int onLine = 0;
    for (int s = 1; s <= job.supportLineCount && !onLine; ++s)
      if (job.supportLines[s].startNode == node || job.supportLines[s].endNode == node) onLine = 1;
    for (int s = 1; s <= job.lineLoadCount && !onLine; ++s)
      if (job.lineLoadStart[s] == node || job.lineLoadEnd[s] == node) onLine = 1;
    job.columnOnLine[i] = onLine;
    // Here the eccentricity turns with the column. columnX and columnY keep the node itself,
    // centreX and centreY the shifted centre.
    const double cx = job.nodeX[node] + ex * std::cos(ang) - ey * std::sin(ang);
    const double cy = job.nodeY[node] + ex * std::sin(ang) + ey * std::cos(ang);
    job.centreX[i] = cx;
    job.centreY[i] = cy;
    // lZDKind counts the DEF_ZD rows from 0 in ID order. A value out of range means no pier, but
    // the column is already in the lists and stays there.
    if (pierDef < 0 || pierDef >= static_cast<int>(piers.size())) continue;
    const Pier& p = piers[pierDef];
    MeshRegion r;
    r.baseZ = baseZ;
    int followed = 0;
    double best = 0;
    // The offset must grow by the current region's points before k moves on, hence the order in
    // the loop header.
    for (int k = 1, off = 0; k <= hostRegions && k <= job.regionCount; off += job.regions[k].pointCount, ++k) {
      const MeshRegion& host = job.regions[k];
      if (!(host.thickness > 0.001)) continue;
      if (PointInRing(cx, cy, host.pointCount, job.regionX.data(), job.regionY.data(), off, 0.01) == 0) continue;
      // A pier of kind 0 looks for the highest top among the regions under its centre, other kinds
      // for the lowest bottom. With tops at -500 and -200, kind 0 follows the second.
      const double value = p.kind == 0 ? host.bottomElevation + host.thickness : host.bottomElevation;
      if (followed == 0 || (p.kind == 0 ? value > best : value < best)) {
        followed = k;
        best = value;
        if (host.code < 1000) {
          r.bottomElevation = host.bottomElevation;
          r.thickness = host.thickness;
          r.surfaceLoad = host.surfaceLoad;
          r.deadLoad = host.deadLoad;
          r.liveLoad = host.liveLoad;
          r.code = host.code;
          r.baseZ = host.baseZ;
        } else if (host.code <= 1999) {
          r.thickness = host.thickness;
          break;
        }
      }
    }
    const double hx = p.x / 2.0, hy = p.y / 2.0;
    const double lx[4] = {-hx, hx, hx, -hx}, ly[4] = {-hy, -hy, hy, hy};
    double px[4], py[4];
    for (int k = 0; k < 4; ++k) {
      px[k] = cx + lx[k] * std::cos(ang) - ly[k] * std::sin(ang);
      py[k] = cy + lx[k] * std::sin(ang) + ly[k] * std::cos(ang);
    }
    r.pointCount = 4;
    if (p.kind == 1) r.bottomElevation -= p.h;
    // The host's thickness is included: a pier 300 high on a 500 slab gets 1000800. For kind 1 the
    // bottom was also lowered by the pier height just before.
    r.thickness = p.h + r.thickness + 1000000.0;
    AppendRegion(job, r, px, py);
  }
  job.centreCount = job.columnCount;
}

// Reduces each footing definition to one rectangle, with the sides of step 0 and the summed height
// of up to 20 steps, and places it at the footing's node.
void ReadFootingRegions(zorDAODatabase* db, MeshJob& job) {
  struct Def {
    int kind = 0;
    int s0 = 0, b0 = 0, height = 0;
  };
  std::vector<Def> defs;
  {
    ModelTableQuery q(db, L"select * from %s order by ID", L"def_DJ");
    for (; !q.AtEnd(); q.Next()) {
      Def d;
      d.kind = q.Int(L"kind");
      const int n = q.Int(L"n");
      for (int k = 0; k < n && k < 20; ++k) {
        wchar_t s[8], b[8], h[8];
        std::swprintf(s, 8, L"s%d", k);
        std::swprintf(b, 8, L"b%d", k);
        std::swprintf(h, 8, L"h%d", k);
        if (k == 0) {
          d.s0 = q.Int(s);
          d.b0 = q.Int(b);
        }
        d.height += q.Int(h);
      }
      defs.push_back(d);
    }
  }
  int n = 0;
  for (ModelTableQuery q(db, L"select * from %s where kind>=0 order by id", L"app_DJ"); !q.AtEnd(); q.Next()) {
    const int node = q.Index(L"nj", job.nodeCount);
    const int def = q.Int(L"kind");  // from 1
    if (!ValidNode(job, node) || def < 1 || def > static_cast<int>(defs.size())) continue;
    const Def& d = defs[def - 1];
    // The footing turns with the first listed column at its node, on top of its own angle. Without
    // a column there, only ang2 counts.
    double turn = q.Double(L"ang2");
    for (int c = 1; c <= job.columnCount; ++c)
      if (job.columnNode[c] == node) {
        turn += job.columnAngle[c];
        break;
      }
    const double ex = q.Double(L"ex2"), ey = q.Double(L"ey2");
    const double baseZ = job.baseLevelSwitch ? q.Double(L"baseZ") : 0.0;
    double bottom = q.Double(L"dBotElevat") * 1000.0;
    if (q.Int(L"isBGAbs") == 0) bottom += baseZ;
    double soil = q.Double(L"HSoil_dd");
    if (soil > 99998) soil = job.elevInRoom;
    const double hx = d.s0 / 2.0, hy = d.b0 / 2.0;
    const double lx[4] = {-hx, hx, hx, -hx}, ly[4] = {-hy, -hy, hy, hy};
    double px[4], py[4];
    for (int k = 0; k < 4; ++k) {
      // The eccentricity is added after the rotation, so it runs along the global axes.
      px[k] = job.nodeX[node] + lx[k] * std::cos(turn) - ly[k] * std::sin(turn) + ex;
      py[k] = job.nodeY[node] + lx[k] * std::sin(turn) + ly[k] * std::cos(turn) + ey;
    }
    MeshRegion r;
    r.pointCount = 4;
    r.thickness = d.height;
    r.bottomElevation = bottom;
    r.surfaceLoad = job.soilUnitWeight * soil;
    r.baseZ = baseZ;
    // Kinds 8 and 9 share one code, yet n still advances for them: kinds 1, 8, 2 in sequence give
    // 20000, 200000 and 20002.
    r.code = (d.kind == 8 || d.kind == 9) ? 200000 : 20000 + n;
    ++n;
    AppendRegion(job, r, px, py);
  }
}

void CollectOpenings(MeshJob& job) {
  job.openingCount = 0;
  int points = 0;
  for (int k = 1, off = 0; k <= job.regionCount; off += job.regions[k].pointCount, ++k) {
    const MeshRegion& r = job.regions[k];
    // Only an exact zero counts here, unlike the 0.001 limit used when slabs are read.
    if (r.thickness != 0.0) continue;
    // Stops at the first opening that does not fit, before any part of it is stored, so the counts
    // and the packed points stay in step.
    if (job.openingCount + 1 >= MeshJob::kOpenings || points + r.pointCount >= MeshJob::kOpeningPoints) break;
    const int i = ++job.openingCount;
    job.openingPointCounts[i] = r.pointCount;
    job.openingLevels[i] = r.baseZ;
    for (int p = 1; p <= r.pointCount; ++p) {
      ++points;
      job.openingX[points] = job.regionX[off + p];
      job.openingY[points] = job.regionY[off + p];
    }
  }
}
