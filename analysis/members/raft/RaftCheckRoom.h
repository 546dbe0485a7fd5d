#pragma once
// Punching and one-way shear of a beam-raft bottom-slab panel (GB 50007-2011 8.4.12).
class CBaseModel;
class CRoomSlab;
struct CCombKindLists;

/// Punching of the panel around its supports under the basic combinations of the lists; ratio 50 and combination -1
/// until a combination governs.
struct RoomPunchResult {
  int nComb = -1;
  double dLoad = 0.0;  ///< F / A, kPa
  double dArea = 0.0;  ///< loaded area A, m²
  double dF = 0.0;     ///< kN
  double dBetaHp = 0.0;
  double dFt = 0.0;    ///< N/mm²
  double dH0 = 0.0;    ///< mm
  double dUm = 0.0;    ///< mm
  double dRatio = 50.0;
};

/// Shear along the panel's long side under the basic combinations.
struct RoomShearResult {
  int nComb = -1;
  double dV = 0.0;  ///< kN
  double dBetaHs = 0.0;
  double dFt = 0.0;
  double dL1 = 0.0;  ///< long span, mm
  double dH0 = 0.0;
  double dRatio = 50.0;
};

/// 1 when checked; 0 when no boundary line of the panel carries a foundation beam or wall.
int RoomSlabCheckPunching(const CBaseModel& model, const CCombKindLists& combs, const CRoomSlab& slab,
                          RoomPunchResult& out);
/// 1 when checked; 0 as the punching check, or when the purged panel has not exactly four corners.
int RoomSlabCheckShear(const CBaseModel& model, const CCombKindLists& combs, const CRoomSlab& slab,
                       RoomShearResult& out);
/// Area-weighted mean base pressure of the panel's plates in a combination, kPa; 0 when negative.
double RoomSlabMeanNetPressure(const CBaseModel& model, const CRoomSlab& slab, int comb);
/// Factor on the resistance of a combination: 1/0.85 seismic; civil defence 1.5 (punching) or 1.2 (shear),
/// 1.4 or 1.12 above C59; else 1.
double RoomSlabCombFactor(const CCombKindLists& combs, int comb, int grade, bool punching);
/// βhp of GB 50007-2011 8.4.12: 1.0 up to h 800, 0.9 from 2000, linear between.
double RoomSlabBetaHp(double h);
/// βhs = (800/h0)^(1/4), h0 limited to 800..2000.
double RoomSlabBetaHs(double h0);
