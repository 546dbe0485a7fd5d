#pragma once
// Statics of each member's design: the base pressures (the pile reactions of a cap, a raft) its design
// used against the loads of each combination it carries, and no tension under a base on soil.
#include <vector>

#include "classlib/CString.h"

class CBaseModel;
struct RunContext;

/// The share of a load (of its moment) the pressures may miss; at least 0.1 kN (kN·m or kN/m).
constexpr double kStaticsTolerance = 0.005;

/// One combination of one member whose pressures do not hold its loads.
struct StaticsFault {
  enum Kind {
    kForce,
    kMomentX,
    kMomentY,
    kTension,
    kFaceMoment,
    kSpanMoment,
    kSpanShear,
    kEndLoads,
    kColumnFaceMoment,
    kColumnFaceShear
  };
  CString label;  ///< "DJ-1", "TJ-2", "CT-3", "DL-4", "LL-5", "Raft-1"
  int comb;       ///< combination index
  Kind kind;
  double fromPressure;  ///< the pressures' resultant (kN, kN·m; kPa for tension); kN/m, kN·m/m for a strip;
                        ///< for a face moment or shear, the design's; for a beam's span, the change of its
                        ///< moments (kN·m) or shears (kN) from end to end
  double load;          ///< the load they should hold (0 for tension); for a face moment or shear, the one the
                        ///< pressures give;
                        ///< for a span, the integral of its shears or of its pressures less its loads
};

/// Every fault of the model's designed members: isolated footings and strip footings on soil (rigid
/// bases: the base plane against N and both moments, no pressure below zero; a strip's design moment at
/// its wall's faces against the moment of those pressures), pile caps on their piles (the piles'
/// reactions against N), and footings and caps analysed by plates of their own (the soil under their
/// plates and their piles against N and both moments of their cases' loads, no plate pressure below zero
/// under a footing).
std::vector<StaticsFault> FindStaticsFaults(const CBaseModel& m);
/// Those of the run's model, and its main rafts: the soil under each one's plates and its piles against
/// the loads on its region per combination, N and the moments about the region's centre.
std::vector<StaticsFault> FindStaticsFaults(const RunContext& run);

/// The warning line of one fault, naming the member and the combination.
CString StaticsFaultText(const StaticsFault& f, bool english);
