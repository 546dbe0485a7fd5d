#pragma once
// Stored design of one raft: the check and force results of the result database and the slab
// reinforcement laid by the construction drawings, with the provided-area queries of the audit.
// Areas of bar descriptions are taken over 1000 mm, so provided areas are mm² per metre.
#include <vector>

#include "classlib/CString.h"
#include "geometry/gePolyCurve.h"
#include "kovdata/kovDispatchBar.h"
#include "results/ResultBlocks.h"


/// One punching check of "tblRaft_Punch" or "tblFsb_Punch".
struct RaftPunchRecord {
  int Comb = 0;
  double RS = 0.0;
  int PunchType = 0;
  int PunchID = 0;
  int bLambda = 0;
};

/// One local-compression check of "tblRaft_Compress".
struct RaftCompressRecord {
  int CompressID = 0;
  int Type = 0;
  int Comb = 0;
  double RS = 0.0;
  int Notes = 0;
};

/// Soil check of "tblRaft_DijiCZL".
struct RaftSoilBlock {
  int iCombAvg = 0;
  double pkavg = 0.0;
  CString AVG;
  int iCombMax = 0;
  double pkmax = 0.0;
  CString MAX;
  int iCombAvgE = 0;
  double pkavgE = 0.0;
  CString AVGE;
  int iCombMaxE = 0;
  double pkmaxE = 0.0;
  CString MAXE;
};

/// One pile check of "tblRaft_PileCZL": R, then the average and maximum groups plain, with W
/// and with E.
struct RaftPileRecord {
  double R = 0.0;
  int iCombAvg = 0;
  double Nkavg = 0.0;
  CString AVG;
  int iCombMax = 0;
  double Nkmax = 0.0;
  CString MAX;
  int iCombAvgW = 0;
  double NkavgW = 0.0;
  CString AVGW;
  int iCombMaxW = 0;
  double NkmaxW = 0.0;
  CString MAXW;
  int iCombAvgE = 0;
  double NkavgE = 0.0;
  CString AVGE;
  int iCombMaxE = 0;
  double NkmaxE = 0.0;
  CString MAXE;
  int Notes = 0;
};

/// Settlement ("tblRaft_Settle") and rebound ("tblRaft_HT").
struct RaftSettleBlock {
  double s = 0.0;
  int PileNum = 0;
  int Notes = 0;
  double sc = 0.0;
  double sc_p = 0.0;
  int NotesHT = 0;
};

/// Centre check of "tblCenterCheck_Raft".
struct RaftCentreBlock {
  double e = 0.0;
  double W = 0.0;
  double A = 0.0;
  double Ratio = 0.0;
};

/// Required reinforcement per room ("tblRaft_Moment_Room"), one entry per row in each list.
struct RaftRoomMoments {
  std::vector<int> RoomID;
  std::vector<double> Thick, Asux, Asdx, Asuy, Asdy, AsuxMid, AsdxMid, AsuyMid, AsdyMid;
};

/// Required reinforcement per grid line ("tblRaft_Moment_Grid").
struct RaftGridMoments {
  std::vector<int> GridID;
  std::vector<double> Thick, Asux, Asdx, Asuy, Asdy;
};

/// Required reinforcement per column ("tblRaft_Moment_Column").
struct RaftColumnMoments {
  std::vector<int> ColumnID;
  std::vector<double> Thick, Asdx, Asdy;
};

/// Required reinforcement per wall ("tblRaft_Moment_Wall").
struct RaftWallMoments {
  std::vector<int> WallID;
  std::vector<double> Thick, Asd;
};

/// Required reinforcement per foundation beam ("tblRaft_Moment_Diliang").
struct RaftDiliangMoments {
  std::vector<int> DiliangID;
  std::vector<double> Thick, Asd;
};

/// Direction index of the four slab bars: x top, x bottom, y top, y bottom.
enum { kSlabXTop = 0, kSlabXBottom = 1, kSlabYTop = 2, kSlabYBottom = 3 };

/// Region of the raft whose rooms are reinforced alike ("tblBanQu").
struct PlanSlabRegion {
  int nID = 0;
  gePolyCurve outline;
  std::vector<int> rooms;
  kovDispatchBar bars[4];
  int counts[4] = {0, 0, 0, 0};
  kovDispatchBar addBars[4];
  double dValue = 0.0;
  int nType = 0;       ///< 1: a room-slab region
  int nExtraFlag = 0;  ///< positive when the extra areas apply
  double extraAreas[4] = {0, 0, 0, 0};
};

/// Additional reinforcement over a group of rooms ("tblRange").
struct PlanRegionRange {
  int nID = 0;
  std::vector<int> rooms;
  kovDispatchBar bars[4];
  int counts[4] = {0, 0, 0, 0};
};

/// Column strip ("tblZXBan": nodes, then grid lines) or mid-span strip ("tblKZBan": grid lines,
/// then rooms).
struct PlanSlabStrip {
  int nID = 0;
  kovDispatchBar barTop;
  kovDispatchBar barBottom;
  int nTop = 0;
  int nBottom = 0;
  std::vector<int> list1;
  std::vector<int> list2;
  double dAngle = 0.0;  ///< bar direction, radians
};

/// Additional bars of a strip at a node or grid line ("tblBanDaiBuQiangDraw").
struct PlanStripAddBar {
  int nStripID = 0;
  int nID2 = 0;
  kovDispatchBar bar;
  int nCount = 0;
  int nPosition = 0;
};

/// Additional bars of a room ("tblRoomBuQiangDraw").
struct PlanRoomAddBar {
  int nID = 0;
  kovDispatchBar bar;
  int nCount = 0;
  int nPosition = 0;
};

/// Bottom reinforcement area across one grid line ("tblGridAs").
struct PlanGridAs {
  int nGrid = 0;
  int nID2 = 0;
  double dArea = 0.0;
};

/// Results and provided reinforcement of one raft; rooms, grid lines and nodes are positions in
/// the base model's lists. Every query sets its outputs to 0 first.
class JCRaftResult {
 public:
  JCRaftResult();
  JCRaftResult(const JCRaftResult&);
  JCRaftResult& operator=(const JCRaftResult&);
  ~JCRaftResult();

  /// Type of the last slab region holding the room, 0 when none.
  int getRoomBanQuType(int room) const;
  /// 1 when a grid-reinforcement record names the grid line.
  int getGridBanQuType(int grid) const;
  /// 0 when a column strip holds the node, else 1.
  int getNodeBanQuType(int node) const;
  void getRoomAs(int room, double& xTop, double& xBottom, double& yTop, double& yBottom) const;
  void getGridAs(int grid, double& area) const;
  void getZXBanNodeAs(int node, double& x, double& y) const;
  void getZXBanGridAs(int grid, double& top, double& bottom) const;
  void getKZBanMidAs(int room, double& xTop, double& xBottom, double& yTop, double& yBottom) const;
  void getKZBanGridAs(int grid, double& area) const;

  /// True when a strip at this angle (radians, not normalised) runs in y: 45° < θ < 135° or
  /// 225° < θ < 315°.
  static bool IsStripInY(double angle);

  LoadListBlock m_load;  ///< "tblRaft_Load" columns 3-8
  std::vector<RaftPunchRecord> m_punch;
  std::vector<RaftCompressRecord> m_compress;
  RaftSoilBlock m_soil;
  std::vector<RaftPileRecord> m_pile;
  RaftSettleBlock m_settle;
  RaftCentreBlock m_centre;
  std::vector<RaftPunchRecord> m_fsbPunch;
  RaftRoomMoments m_roomMoments;
  RaftGridMoments m_gridMoments;
  RaftColumnMoments m_columnMoments;
  RaftWallMoments m_wallMoments;
  RaftDiliangMoments m_diliangMoments;
  std::vector<PlanSlabRegion> m_regions;
  std::vector<PlanRegionRange> m_ranges;
  std::vector<PlanGridAs> m_gridAs;
  std::vector<PlanSlabStrip> m_zxBan;
  std::vector<PlanSlabStrip> m_kzBan;
  std::vector<PlanStripAddBar> m_stripAddBars;
  std::vector<PlanRoomAddBar> m_roomAddBars;
};
