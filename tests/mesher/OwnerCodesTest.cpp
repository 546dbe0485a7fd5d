// Owner codes of nodes and plates, and the owners of piles.
#include <gtest/gtest.h>

#include <vector>

#include "MeshStages.h"
#include "MesherTestSupport.h"

namespace owner_codes_test {

using meshtest::Job;

namespace {

struct Outline {
  double x0, y0, x1, y1;
  int code;
  double thickness;
  double surfaceLoad = 0;
  bool pier = false;
};

// Flat outline view of rectangles.
void SetFlat(MeshJob& job, const std::vector<Outline>& outlines) {
  // The flat arrays are filled directly, without FlattenOutlines, so the pier flag and the bounds
  // must be given here. The bounds have to agree with the four corners stored for the same
  // outline.
  job.flatCount = 0;
  int p = 0;
  for (const Outline& o : outlines) {
    const int k = ++job.flatCount;
    job.flatPointCounts[k] = 4;
    job.flatCodes[k] = o.code;
    job.flatThickness[k] = o.thickness;
    job.flatSurfaceLoad[k] = o.surfaceLoad;
    job.flatDeadLoad[k] = job.flatLiveLoad[k] = 0;
    job.flatPierFlags[k] = o.pier ? 1 : 0;
    job.flatXMin[k] = o.x0;
    job.flatYMin[k] = o.y0;
    job.flatXMax[k] = o.x1;
    job.flatYMax[k] = o.y1;
    const double xs[4] = {o.x0, o.x1, o.x1, o.x0}, ys[4] = {o.y0, o.y0, o.y1, o.y1};
    for (int i = 0; i < 4; ++i) {
      ++p;
      job.flatX[p] = xs[i];
      job.flatY[p] = ys[i];
    }
  }
}

}  // namespace

TEST(OwnerCodes, NodesInsideAndOnASubRegion) {
  MeshJob& job = Job();
  // All three outlines overlap the slab or are the slab itself, so the first three nodes also lie
  // in the slab. They keep the code of the sub-region because that pass runs first. A thickened
  // area's code is reduced by 1000, 1005 to 5, while the cap's 10003 is stored whole.
  SetFlat(job, {{0, 0, 10000, 10000, 7, 500}, {2000, 2000, 4000, 4000, 1005, 800}, {6000, 6000, 8000, 8000, 10003, 1000}});
  RegionGraph& g = job.graph;
  const double x[5] = {0, 3000, 2000, 7000, 9000}, y[5] = {0, 3000, 3000, 7000, 1000};
  g.pointCount = 4;
  for (int i = 1; i <= 4; ++i) {
    g.x[i] = x[i];
    g.y[i] = y[i];
    // The owner starts at 0, and the slab pass fills in only node 4, which no sub-region has
    // claimed.
    job.attrOwner[i] = 0;
  }
  CodeNodesBySubRegion(job);
  CodeNodesBySlab(job);
  EXPECT_EQ(job.attrOwner[1], 5);      // inside the thickened area 1005
  EXPECT_EQ(job.attrOwner[2], 10000);  // on its ring
  EXPECT_EQ(job.attrOwner[3], 10003);  // inside a pile cap
  EXPECT_EQ(job.attrOwner[4], 7);      // the slab
}

TEST(OwnerCodes, PlateInTwoSlabsTakesTheThickerAndCode1999StaysWhole) {
  MeshJob& job = Job();
  // Plate 1 lies in both slabs and takes code and load from the one of 600 mm, not from the first
  // found. Plate 2 also lies in slab 3 but belongs to 1999, which is not reduced to 999.
  SetFlat(job, {{0, 0, 10000, 10000, 3, 400, 1.5}, {0, 0, 5000, 10000, 4, 600, 2.5},
                {8000, 8000, 9000, 9000, 1999, 700}});
  RegionGraph& g = job.graph;
  const double x[8] = {0, 1000, 2000, 2000, 1000, 8200, 8800, 8500}, y[8] = {0, 1000, 1000, 2000, 2000, 8200, 8200, 8800};
  g.pointCount = 7;
  for (int i = 1; i <= 7; ++i) {
    g.x[i] = x[i];
    g.y[i] = y[i];
  }
  job.plateCount = 2;
  // The corners of all plates form one running list split by these counts: plate 1 has entries 1
  // to 4 and plate 2 entries 5 to 7.
  job.plateCornerCounts[1] = 4;
  job.plateCornerCounts[2] = 3;
  const int corners[8] = {0, 1, 2, 3, 4, 5, 6, 7};
  for (int i = 1; i <= 7; ++i) job.plateCorners[i] = corners[i];
  for (int p = 1; p <= 2; ++p) {
    job.attrOwner[p] = 0;
    job.pointMarks[p] = 0;
    job.attrStrip[p] = -1;
  }
  job.levelStripCount = 0;
  // The 100 is added to the node numbers stored with the plates, so corners 1 and 4 become 101 and
  // 104. A triangle has -1 as its fourth node.
  CodePlatesBySubRegion(job, 100);
  FlagPlatesInStrips(job, 100);
  CodePlatesBySlab(job, 100);
  EXPECT_EQ(job.attrOwner[1], 4);
  EXPECT_DOUBLE_EQ(job.attrSurfaceLoad[1], 2.5);
  EXPECT_EQ(job.plateNode1[1], 101);
  EXPECT_EQ(job.plateNode4[1], 104);
  EXPECT_EQ(job.attrOwner[2], 1999);
  EXPECT_EQ(job.plateNode4[2], -1);
  EXPECT_EQ(job.attrStrip[1], -1);
}

TEST(PileOwners, CapThenSlabThenBeamAndUnownedStaysMinusOne) {
  MeshJob& job = Job();
  SetFlat(job, {{0, 0, 10000, 10000, 0, 500}, {0, 0, 10000, 10000, 1, 800}, {1000, 1000, 3000, 3000, 10004, 1000},
                {5000, 5000, 6000, 6000, 0, 1000500, 0, true}, {20000, 0, 21000, 1000, 7, 500, 0, true}});
  // With no caps set apart, FindSetApartCaps has nothing to assign and the other three searches
  // decide the owners.
  job.setApartCount = 0;
  job.beamOutlineCount = 2;
  const double bx[8] = {30000, 31000, 31000, 30000, 20000, 20400, 20400, 20000};
  const double by[8] = {0, 0, 400, 400, 0, 0, 6000, 6000};
  for (int i = 0; i < 8; ++i) {
    job.beamOutlineX[i + 1] = bx[i];
    job.beamOutlineY[i + 1] = by[i];
  }
  job.beamOutlinePointCounts[1] = job.beamOutlinePointCounts[2] = 4;
  job.beamOutlineXMin[1] = 30000, job.beamOutlineXMax[1] = 31000, job.beamOutlineYMin[1] = 0, job.beamOutlineYMax[1] = 400;
  job.beamOutlineXMin[2] = 20000, job.beamOutlineXMax[2] = 20400, job.beamOutlineYMin[2] = 0, job.beamOutlineYMax[2] = 6000;
  const double px[5] = {0, 2000, 8000, 20200, 50000}, py[5] = {0, 2000, 8000, 500, 0};
  job.levelPileCount = 4;
  for (int i = 1; i <= 4; ++i) {
    job.levelPileX[i] = px[i];
    job.levelPileY[i] = py[i];
  }
  // Piles count from 1, so entry 0 is unused, and -1 means no owner yet. The order of the four
  // calls sets the priority: pile 1 is in both slabs too but keeps the cap found first.
  std::vector<int> owners(5, -1);
  FindPileCaps(job, owners.data());
  FindSetApartCaps(job, owners.data());
  FindPileSlabs(job, owners.data());
  FindPileBeams(job, owners.data());
  EXPECT_EQ(owners[1], 10004);  // the cap search runs first
  EXPECT_EQ(owners[2], 1);      // the thicker of two slabs
  // A beam owner is 20000 plus the beam's index counted from 0, so the second beam gives 20001.
  EXPECT_EQ(owners[3], 20001);  // only in a pier outline: falls through to the second beam
  EXPECT_EQ(owners[4], -1);
}

}  // namespace owner_codes_test
