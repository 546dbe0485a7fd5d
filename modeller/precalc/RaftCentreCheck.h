#pragma once
// Centre of gravity of the rafts, GB 50007-2011 8.4.2: e <= 0.1·W/A between the resultant of the
// vertical loads on each main raft (own weight, surface loads, thickened zones, rafts nested in it,
// foundation beams on it, less what its openings carry, plus the superstructure of one load
// combination) and the centre of gravity of its base. Lengths mm, forces kN, moments kN·m.
#include "data/V_ClsData_RaftSlab.h"
#include "geometry/gePoint2d.h"

#include <cstdio>
#include <string>
#include <vector>

class JCRaftCenter;
class zorDAODatabase;
struct LoadZhuHeItem;

/// A foundation beam as the check sees it: the ends and mid-point of its axis (mm) and its weight
/// per metre (kN/m).
struct RaftCentreBeam {
  gePoint2d start, end, mid;
  double weight = 0;
};

/// What the check reads from the model database.
struct RaftCentreInput {
  std::vector<V_ClsData_RaftSlab> rows;  ///< "RaftSlab" in ID order, corners from "RaftCornerPoint"
  std::vector<RaftCentreBeam> beams;
  double gammaC = 0;  ///< concrete unit weight (kN/m³)
  double phiD = 0;    ///< factor of the dead-load case in the chosen combination
  double phiL = 0;    ///< factor of the live-load case
};

/// One main raft's verification.
struct RaftCentreResult {
  int number = 0;  ///< position among the main rafts + 1
  int lID = 0;
  double Fz = 0, Mx = 0, My = 0;
  gePoint2d load;     ///< (XL, YL), mm
  gePoint2d gravity;  ///< (Xc, Yc), mm
  gePoint2d textAt;   ///< where the drawn summary stands, inside the raft
  double e = 0;       ///< m
  double W = 0;       ///< m³
  double A = 0;       ///< m²
  double ratio = 0;   ///< e / (0.1·W/A)
  /// "满足" when the ratio is at most 1 (to rounding).
  bool Satisfied() const { return ratio <= 1.0 + 1e-9; }
};

/// Per case the sign × first factor × second factor of the combination row for its first ten load
/// cases (0 where either factor is below 0.001).
void GetCombinationCaseFactors(const LoadZhuHeItem& row, double factors[10]);

/// Reads the rafts, their corners, the foundation beams and the "RaftCalPara" values from an open
/// model database. False when there is no main raft.
bool ReadRaftCentreInput(zorDAODatabase& db, RaftCentreInput& in);

/// The verification of every main raft not nested in another one, in table order; the checker
/// adds the superstructure of the combination (its model read already).
std::vector<RaftCentreResult> CheckRaftCentres(const RaftCentreInput& in, JCRaftCenter& checker, int combination);

/// The report: the header and legend boxes, then one block per raft.
void WriteRaftCentreReport(FILE* file, const std::vector<RaftCentreResult>& results);

/// The report's file name in the project work folder.
constexpr const wchar_t* kRaftCentreReportName = L"QEL-F建模-筏板重心校核.out";

/// The drawn summary of one raft (three paragraphs, the ratio red above 0.99999).
std::wstring RaftCentreSummaryText(const RaftCentreResult& r);
