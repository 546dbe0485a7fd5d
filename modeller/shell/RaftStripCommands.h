#pragma once
// Lines drawn across raft slabs: "dravo_raft_app_hjd" places post-cast strips and
// "dravo_raft_app_assist_line" raft assist lines, one per piece inside a main slab and outside
// its openings.
#include "geometry/zorZiv.h"
#include "w3n/w3nBasicCmds.h"

#include <vector>

using RaftStripPiece = std::vector<zorZiv::zorPoint3D>;

class cmdRaftHJD : public w3n2dPolyLineCmd {
 public:
  void Do() override;
  void OnPolylineAdded(const w3nDb2dPolyLine& polyline, const w3nUniqueID& id) override;
  /// One post-cast strip (width 1000) per piece, owned by the raft.
  virtual void CreateStripEntities(const std::vector<RaftStripPiece>& pieces, const w3nUniqueID& raft);
};

class cmdRaftGridAssist : public cmdRaftHJD {
 public:
  /// One assist line (width 0) per piece.
  void CreateStripEntities(const std::vector<RaftStripPiece>& pieces, const w3nUniqueID& raft) override;
};

/// The raft regions of a region type that a polyline runs inside of for some length.
void CollectRaftsCrossedByPolyline(const RaftStripPiece& points, int regionType, std::vector<w3nUniqueID>& rafts);
/// Appends the runs of at least two points of the polyline that lie inside (bInside) or outside the
/// region's outline; result 1 all outside, 2 all inside, 3 partly.
void ClipPolylineByRaft(const RaftStripPiece& points, const w3nUniqueID& region, std::vector<RaftStripPiece>& pieces,
                        int bInside, int& result);
/// The pieces of the polyline inside the main slab and outside its openings; a piece that lies
/// wholly inside an opening is dropped.
std::vector<RaftStripPiece> ClipStripToRaft(const RaftStripPiece& points, const w3nUniqueID& slab);
