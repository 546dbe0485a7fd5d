#pragma once
// The detailing module's door to the drawing model: the exports load the library's detail model from
// the drawing folder (drawing-model database, element archive, the four reinforcement sets), and
// the one interface object answers the detailing interface from the detail model current at each call.
// Without a detail model every operation answers as for an invalid index.
#include "classlib/CString.h"
#include "kovdata/CJcDataBuilder.h"
#include "model/JCObject.h"

class JCDataInterface : public CJcDataBuilder, public JCObject {
 public:
  JCDataInterface() = default;
  ~JCDataInterface() override = default;

  double GetColumnHeight(int i) override;
  double GetWallHeight(int i) override;
  int GetColumnPierDefCount() override;
  int GetColumnPierDef(int i, int& x, int& y, int& h, int& h1, int& kind) override;
  int GetFBeamDefCount() override;
  int GetFBeamCount() override;
  int GetFBeamDef(int i, double& b, double& h, double& bb, double& h1, double& h2, double& ec) override;
  int GetFBeam(int i, int& nbg, int& ned, int& ngrid, int& ec, int& kind, double& botElevat) override;
  /// Positions of the beam chains marked as cantilevers, kept for the two queries below; a model
  /// without chains keeps the list of the call before.
  int CollectCantilevers() override;
  /// Free end of cantilever k: beyond the start of the first beam's grid line by its start extension
  /// (end 0) or beyond the end by its end extension (end 1); false for a chain on neither end.
  bool GetCantileverEnd(int k, int& node, double& x, double& y, int& ec, int& kind, double& botElevat,
                        int& end) override;
  /// Nine stations of cantilever k along the chain, each taking the first beam's section at it
  /// (mirrored for a cantilever at the end), without the stirrup conversion.
  bool GetCantileverSections(int k, float* top, float* bottom, float* stirrups, float* torsion,
                             float* torsionStirrup) override;
  int GetTieBeamDefCount() override;
  int GetTieBeamCount() override;
  int GetTieBeamDef(int i, int& b, int& h) override;
  int GetTieBeam(int i, int& nbg, int& ned, int& ec, int& kind, double& botElevat, int& ngrid) override;
  int GetRaftCount() override;
  /// Thickness (of a sub-region with a thickness: plus its main raft's), the main raft's id and
  /// position (-1 none), bottom elevation, reinforcement angle and layer kind.
  int GetRaft(int i, double& thickness, int& mainRaftId, int& mainIndex, double& botElevat, double& mainAngle,
              int& ceng) override;
  int GetRaftEdge(int i, double& bh, int& outB, int& botH) override;
  int GetRaftOutline(int i, int& n, double* x, double* y) override;
  /// Grid lines of the closed loops inside the raft (loop after loop) and every grid line inside.
  int GetRaftGridLines(int i, std::vector<int>& outlines, std::vector<int>& lines) override;
  int GetPostCastStripCount() override;
  int GetPostCastStrip(int i, int& n, double* x, double* y, double& ww, int& raft) override;
  int GetRaftExtensionCount() override;
  int GetRaftExtension(int i, double& x1, double& y1, double& z1, double& x2, double& y2, double& z2, double& b,
                       double& h, int& dir, double& offset) override;
  int GetPileCapDefCount() override;
  int GetPileCapCount() override;
  int GetPileCapDefNs(int i) override;
  int GetPileCapDef(int i, int& means, int& npile, int& nstep, double& hStep1, double& hStep2, double& dStep1,
                    double& dStep2, int& ecx, int& ecy) override;
  int GetPileCapDefShape(int i, int& means, int& npile, int& nstep, double& hStep1, double& hStep2, int& count1,
                         int& count2, double* x, double* y, int& ecx, int& ecy) override;
  /// outside is 1 for a cap in the raft's model (fea) standing in no region (poly -1).
  int GetPileCap(int i, int& kind, int& nj, double& ex, double& ey, double& ang, double& pileLen, double& elev,
                 int& outside, int& fea) override;
  int GetPileDefCount() override;
  int GetPileCount() override;
  int GetPileDef(int i, double& b, double& h, int& means, double& w) override;
  int GetPile(int i, int& kind, double& x, double& y, int& raftCt, double& ang, double& len) override;
  int GetFootingDefCount() override;
  int GetFootingCount() override;
  /// The step arrays take n values (at most five); the beam values only for kinds 8 and 9.
  int GetFootingDef(int i, int& kind, int& n, int& ak, int& ecx, int& ecy, double* s, double* b, double* h,
                    int& beamB1, int& beamB2, int& beamH1, int& beamH2, int& dis1, int& dis2,
                    int& beamBearing) override;
  int GetFooting(int i, int& nj, int& kind, double& ex, double& ey, double& ang, double& botElevat,
                 std::vector<int>& nodes) override;
  int GetStripDefCount() override;
  int GetStripCount() override;
  int GetStripDef(int i, int& kind, double& b, double& h, double& bw1, double& bw2, double& space, double& endL,
                  double& endR) override;
  int GetStripDefValues(int i, int& n, int* values) override;
  /// The eccentricity to the grid line adds the wall's; grid is the only extra grid line, else -1.
  int GetStrip(int i, int& nbg, int& ned, int& ngrid, int& kind, double& ec, double& botElevat, int& grid) override;
  /// Minimum area per metre width (ratio × 1000 × thickness, a sub-region over its main raft); 0 for
  /// a sub-region without thickness of its own.
  int GetRaftMinSteel(int i, double& ratio, double& area, double& thickness) override;
  int GetRoomCount() override;
  /// Room i with its slab: (top, bottom) of x, y, x middle strip, y middle strip; 0 without a slab.
  int GetRoomSlab(int i, int& nodeCount, int* nodes, int& gridCount, int* grids, int& raftId, double& thickness,
                  double& angle, float* x, float* y, float* xMid, float* yMid) override;
  /// Room slab i: (top, bottom) moments of x and y.
  int GetRoomSlabMoments(int i, float* x, float* y) override;
  /// Column i with its slab: node, raft, thickness, bottom x and y; 0 without a slab.
  int GetColumnSlab(int i, int& node, int& raftId, double& thickness, float& x, float& y) override;
  /// Column slab i: bottom moments x and y.
  int GetColumnSlabMoments(int i, float& x, float& y) override;
  /// The slab of grid line i: kind 3 a foundation beam's, 1 a wall's, 2 the line's own.
  int GetGridSlab(int i, int& kind, int& raftId, double& thickness, float* top, float* bottom) override;
  int GetGridSlabMoments(int i, float* top, float* bottom) override;
  /// Nine sections; stirrups and torsion stirrups per 100 mm of the beam stirrup spacing.
  int GetFBeamSections(int i, float* top, float* bottom, float* stirrups, float* torsion, float* torsionStirrup,
                       float* minTop, float* minBottom) override;
  int GetFBeamFlangeSections(int i, float* top, float* webBottom, float* flange, float* stirrups, float* torsion,
                             float* torsionStirrup, float* minTop, float* minBottom) override;
  int GetFBeamSideBars(int i, float* side, float* minSide) override;
  int GetTieBeamSections(int i, float* top, float* bottom, float* stirrups, float* torsion,
                         float* torsionStirrup) override;
  int GetPileCapSteel(int i, float* values) override;
  int GetPileCapStyle(int i, int& style) override;
  int GetPileCapSteel1(int i, float* values) override;
  int GetPileCapSteel2(int i, float* values) override;
  int GetPileCapSteel3(int i, float* values) override;
  int GetPileCapSteel4(int i, float* values) override;
  int GetPileCapSteel5(int i, float* values) override;
  int GetPileCapSteel6(int i, float* values) override;
  int GetFootingSteel(int i, float* values) override;
  int GetFootingBeamSteel(int i, int& count, float* top, float* bottom, float* stirrups) override;
  int GetStripSteel(int i, float& as) override;
  int GetRaftMaterial(int& concrete, int& bar, int& botCover, int& topCover) override;
  int GetPileCapMaterial(int& concrete, int& bar, int& stirrup, int& cover) override;
  int GetFBeamMaterial(int& concrete, int& bar, int& stirrup, int& cover) override;
  int GetTieBeamMaterial(int& concrete, int& bar, int& stirrup, int& cover) override;
  int GetFootingMaterial(int& concrete, int& bar, int& cover) override;
  int GetStripMaterial(int& concrete, int& bar, int& stirrup, int& cover) override;
  int GetFloorNumbers(CString& text) override;
  /// Crack pairs (D, L), the output zeroed first: room slab i, column slab i, the slab of grid line
  /// i, and the members at i.
  int GetRoomCrack(int i, float* pairs) override;
  int GetColumnCrack(int i, float* pairs) override;
  int GetGridCrack(int i, int& kind, float* pairs) override;
  int GetPileCapCrack(int i, float* pairs) override;
  int GetFBeamCrack(int i, float* pairs) override;
  int GetTieBeamCrack(int i, float* pairs) override;
  int GetStripCrack(int i, float* pairs) override;
  int GetFootingCrack(int i, float* pairs) override;
  /// Detail plates; the second form answers the same list (not the waterproof-slab plates).
  int GetPlateCount() override;
  int GetSlabPlateCount() override;
  int GetPlateCount2() override { return GetPlateCount(); }
  int GetSlabPlateCount2() override { return GetSlabPlateCount(); }
  /// Nodes of a plate and its governing areas top x, bottom x, top y, bottom y; 0 for a plate under a
  /// column pier (column number 1 or more) or of a cap or footing (region number above 9999).
  int GetPlate(int i, int& n, double* x, double* y, double* reinforcement) override;
  int GetPlate2(int i, int& n, double* x, double* y, double* reinforcement) override;
};

extern "C" {
/// The project folder as the library's work path; 1.
int SetJcDataWorkPath(CString folder);
/// A new detail model from the drawing folder: 1 read, 0 when the drawing-model database was not
/// read (the archives are then not read; the model stays, empty or partly filled).
int OpenJcDataBase();
/// Deletes the detail model and the reinforcement sets.
void CloseJcDataBase();
/// The interface object, made on first call.
void GetJcBuilder(JCDataInterface** out);
/// Deletes the interface object; the detail model stays.
void ReleaseJcBuilder();
}
