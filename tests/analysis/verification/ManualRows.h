// The rows of the verification manual and the small helpers its checks share. A check is one clause's
// formula with its cases; each row sets a hand value from the clause beside the program's value.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace manual {

struct Row {
  std::string caseName, edition, variant, inputs, steps;
  double hand = 0, program = 0, tol = 0;  // tol relative
  bool open = false;                      // a known fault, listed and not failing the run
  std::string fault = {};                 // what the program does instead, for an open row
};

struct Check {
  std::string title, clause, formula;
  std::vector<Row> rows;
};

inline const char* EditionName(int code) { return code == 0 ? "gb" : code == 1 ? "ec" : "aci"; }

inline std::string Num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, std::fabs(v) < 10 ? "%.4f" : "%.2f", v);
  return b;
}

inline double RelDiff(const Row& r) {
  const double d = r.hand == 0 ? r.program - r.hand : (r.program - r.hand) / std::fabs(r.hand);
  return std::fabs(d) < 5e-6 ? 0.0 : d;  // no sign on a difference that prints as zero
}
inline bool Within(const Row& r) { return std::fabs(RelDiff(r)) <= r.tol; }

// Piles, pile caps, foundation beams, tie beams and strip footings (PileCapChecks.cpp).
std::vector<Check> PileAndCapChecks();
// Beam-type footings and footings designed by plates (FootingBeamChecks.cpp).
std::vector<Check> FootingBeamChecks();

// Pile caps under EC2 and ACI 318M-14 (punching, one-way shear) and caps on one pile (CapCodeChecks.cpp).
std::vector<Check> CapCodeChecks();
// Settlement layer sums, pile-group settlement, raft bearing and pile horizontal capacity (SettlementChecks.cpp).
std::vector<Check> SettlementAndLateralChecks();

// Raft punching by edge and corner columns, column piers and thickened zones (RaftPunchChecks.cpp).
std::vector<Check> RaftPunchChecks();
// A raft's walls, its one-way shear and its local compression (RaftShearChecks.cpp).
std::vector<Check> RaftShearChecks();
// Variants the other case files leave out: piles and caps near their limits, seismic and not; raft walls
// under seismic combinations and at the edge; an EC2 thickened zone on soil; ACI corner piles (VariantChecks.cpp).
std::vector<Check> VariantChecks();

}  // namespace manual
