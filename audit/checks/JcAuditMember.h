#pragma once
// Steps the member audits share: item lines, code switches of the
// current context, progress lines, citations, the per-member check driver, the slab bending lines
// and the soil-bearing lines (GB 50007-2011 5.2.1, DGJ08-11-2010 5.2.1, DBJ11-501 7.3.1, GB 50011-2010 4.2.4).
#include "JcAudit_Base.h"

#include "classlib/CString.h"

#include <cstdio>
#include <functional>
#include <string>

class JCBaseModel;
class JCRaftResult;
class gePoint2d;
struct PlanSlabRegion;

namespace jcaudit {

/// printf-style text (UTF-8 in, UTF-8 out).
template <class... Args>
std::string FormatText(const char* format, Args... args) {
  const int n = std::snprintf(nullptr, 0, format, args...);
  std::string s(static_cast<size_t>(n > 0 ? n : 0), '\0');
  std::snprintf(s.data(), s.size() + 1, format, args...);
  return s;
}

/// A design code of the code list switched on in the current audit context.
bool CodeOn(int code);
/// Only the stored text "FALSE" fails.
bool Failed(const CString& passText);
/// Progress line with the member's number, then the process window is refreshed.
void Progress(const char* format, int number);
/// The citation of the following items from a clause name in GBK bytes.
void SetCitation(JcAudit_Base& audit, const std::string& gbkClause);
/// Runs the routine for members 0 … count − 1 with the progress bar and line of the running check;
/// nothing at all for a check on the construction drawings while the drawing audit is off.
void DriveMembers(JcAudit_Base& audit, int count, bool needsDrawings, const std::function<void(int)>& routine);

/// Stored base pressures with their combinations and pass texts, and the capacities (kPa).
struct BearingValues {
  double pkavg = 0, pkmax = 0, pkavgE = 0, pkmaxE = 0;
  int combAvg = 0, combMax = 0, combAvgE = 0, combMaxE = 0;
  CString avg, max, avgE, maxE;
  double fa = 0, faE = 0;
};
/// The bearing lines of one member by the code selector "istander"; every item class 2, its stored
/// combination plus one, the member given.
void CheckBearing(JcAudit_Base& audit, const BearingValues& v, int selector, int number, int memberKind);

/// Raft bars of a region in one direction over a length: through bars × count + additional bars.
double RegionBars(const PlanSlabRegion& region, int direction, double lengthMm);
/// The raft region of kind 1 holding the point (the last raft with one): 1 when the member's bottom
/// (mm) lies within 10 mm of the raft's, 2 when its top (bottom + height) lies within 10 mm of the
/// raft's top, else 0; the region for 1 and 2.
int FindFlushRegion(const JCBaseModel& model, const gePoint2d& point, double bottomMm, double heightMm,
                    const PlanSlabRegion** region);
/// Provided against required bottom and top steel of a slab's rooms, grid lines and column strips
/// (GB 50010-2010 6.2.10), the lines of its walls and foundation beams included; 1 decimal, class 2.
void CheckSlabBending(JcAudit_Base& audit, const JCBaseModel& model, const JCRaftResult& res);

}  // namespace jcaudit
