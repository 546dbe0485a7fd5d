#pragma once
// Merging of similar isolated-footing definitions: each group of definitions that differ by a few
// millimetres becomes one enveloping definition, which every footing of the group then uses.
#include <map>
#include <vector>

class V_ClsData_Def_DJ;

class FootingDefMerger {
 public:
  /// Candidates, merge into envelopes, footings re-pointed (one edit bracket); false with the
  /// command-line message when no definition can be merged.
  bool Run();
  /// The definitions of at most two steps, not beam-type, used by a placed footing.
  int CollectMergeable();
  /// Stable merge sort, larger definitions first (same step count only: plan sizes step by step,
  /// then the step heights); definitions of different step counts keep their order.
  void SortCandidates();
  /// B joins A's group: same shape class and step count, first step's plan sizes within the width
  /// and length tolerances, total heights (whole mm) within the height tolerance; a conical
  /// footing's further steps of equal plan sizes.
  bool IsSimilar(const V_ClsData_Def_DJ& a, const V_ClsData_Def_DJ& b) const;
  /// Groups in sorted order (a candidate mapped already is skipped) merged into envelopes.
  void MergeGroups();
  /// Placed footings of a mapped definition take the definition that replaces it.
  void ApplyMapping();

  std::vector<V_ClsData_Def_DJ*> m_candidates;
  int m_nCount = 0;
  int m_nWidthTol = 100, m_nLengthTol = 100, m_nHeightTol = 100;  // mm
  std::map<V_ClsData_Def_DJ*, V_ClsData_Def_DJ*> m_map;
};

/// "dravo_dj_meger": the tolerances window, then the merger.
void MergeFootingDefsCommand();
