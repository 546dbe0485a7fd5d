#pragma once
// The combinations a foundation beam's bearing is checked on.
#include "model/CLoadComb.h"

/// The seismic rows of a beam's bearing check (GB 50011-2010 4.2.3-4.2.4 against faE): the standard seismic
/// combinations where the run's lists hold any; else the basic seismic ones (Eurocode's seismic design
/// situation, 1.0G + ψ2·Q ± 1.0E, stands among them only). A beam's combination sums its case results, the
/// dead cases with the weight, in every kind of combination alike.
inline const CArray<int, int>& DiliangSeismicBearingCombs(const CCombKindLists& lists) {
  return lists.StandSeismicCombs.GetSize() > 0 ? lists.StandSeismicCombs : lists.BasicSeismicCombs;
}
