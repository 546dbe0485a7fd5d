#pragma once
// Punching check sheet of one member: the values the sheet derives from the punching workspace (shared
// by the languages) and the stirrup row of the governing check point.
#include <string>

class CPunchMember;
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
PunchSheetData PunchSheetDataOf(const CPunchMember& body, const CPunchWorkspace& w);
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
/// False when the workspace has no governing record.
bool PunchStirrupRowOf(const CPunchMember& body, const CPunchWorkspace& w, PunchStirrupRow& row);

/// Index of a picked member against the length of its model list; false after one line naming the member
/// (label + number from 1) when the drawing is older than the model.
bool PunchSheetIndexValid(const char* label, int index, long long size, bool english);

/// "Z-1,W-3,DJ-2" style list of the body's members, numbered from 1.
std::string PunchSheetMemberLabels(const CPunchMember& body);
