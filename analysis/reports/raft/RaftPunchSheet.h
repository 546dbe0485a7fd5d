#pragma once
// Punching check sheet of one member: the values the sheet derives from the punching workspace (shared
// by the languages) and the stirrup row of the governing check point.
#include <string>

struct RunContext;

class CPunchMember;
struct PunchSectRec;
struct CPunchWorkspace;

/// Derived values of a punching sheet (GB 50007-2011 8.4.7, GB 50010-2010 6.5.1).
struct PunchSheetData {
  double alphaSx = 0.0, alphaSy = 0.0;  ///< 1 − 1/(2/3·sqrt(c1/c2) + 1), 1 − 1/(2/3·sqrt(c2/c1) + 1)
  double betaS = 2.0;                   ///< max(bc, hc)/min(bc, hc) within 2 and 4
  int cover = 0;                        ///< mm, of the punched face
  double betaHp = 1.0;                  ///< by h = cover + h0 (asymmetric cone: the deepest usable direction)
  double ft = 0.0;                      ///< MPa
  int state = 0;                        ///< effective rigid-pier state
  bool beta0 = false;                   ///< β0 differs from 0.7
};
PunchSheetData PunchSheetDataOf(const RunContext& run, const CPunchMember& body, const CPunchWorkspace& w);
/// Whether direction k (1..4) of an asymmetric cone has a section.
bool PunchSheetDirectionUsed(const CPunchWorkspace& w, int k);

/// Stirrup row of the governing record (GB 50010-2010 6.5.3, appendix F).
struct PunchStirrupRow {
  int comb = -1;
  double flEq = 0.0;          ///< kN
  double betaS = 2.0, alphaS = 40.0, eta1 = 0.0, eta2 = 0.0, eta = 0.0;
  double fyv = 0.0;           ///< MPa, adjusted for seismic (1/0.85) and civil-defence (1.2) combinations
  double asvu = 0.0, s = 200.0, n = 0.0, asv = 0.0;  ///< mm², mm; 99999 when R/S < 0.58333333
};
/// False when the workspace has no governing record. The ACI sheet takes the civil-defence factor of fyv
/// by the stirrup grade.
bool PunchStirrupRowOf(const RunContext& run, const CPunchMember& body, const CPunchWorkspace& w, PunchStirrupRow& row,
                       bool aci = false);

/// Index of a picked member against the length of its model list; false after one line naming the member
/// (label + number from 1) when the drawing is older than the model.
bool PunchSheetIndexValid(const char* label, int index, long long size, bool english);

/// "Z-1,W-3,DJ-2" style list of the body's members, numbered from 1.
std::string PunchSheetMemberLabels(const CPunchMember& body);

/// Cp of a pile punching under ACI 318M-14: (Pcr/Pcr1)·(0.5 d/w), not below 1, with w = d/2 or, for a
/// four-point section, the largest edge distance; 1 when d <= w.
double PileAciCp(const CPunchWorkspace& w);

/// Values an EC2 sheet derives for a record (EN 1992-1-1 6.4.3, 6.4.4): β (1 without shear), k = 1 + √(200/d)
/// ≤ 2, ρ1 = max(0.078 fck^(2/3)/fyk, 0.0013), fck the grade number, a the distance to the section (2d, the
/// check's own distance when it set one; for a pile the largest of its four).
struct PunchEc2Values {
  double beta = 1.0, k = 1.0, rho1 = 0.0, fck = 0.0, a = 0.0;
};
PunchEc2Values PunchEc2ValuesOf(const RunContext& run, const CPunchMember& body, const CPunchWorkspace& w,
                                const PunchSectRec& rec);
