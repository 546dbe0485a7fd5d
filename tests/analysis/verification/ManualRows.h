// The rows of the verification manual and the small helpers its checks share. A check is one clause's
// formula with its cases; each row sets a hand value from the clause beside the program's value.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace manual {

struct Row {
  std::string caseName, edition, variant, inputs, steps;
  double hand = 0, program = 0, tol = 0;  // tol relative
  bool open = false;                      // a known fault, listed and not failing the run
  std::string fault = {};                 // what the program does instead, for an open row
  // Where the program takes a reading of its own in place of the clause's value: that reading and its
  // side ("safe" or "unsafe"). A row whose program value is its reading prints "reading" and is no pass.
  double reading = 0;
  std::string side = {};
  // Where the program's value was read, when not where the check reads its rows.
  std::string from = {};
};

struct Check {
  std::string title, clause, formula;
  std::vector<Row> rows;
  // Where the program's values are read, when not from its result records after a design run on the model
  // (a unit check: the routine called on typed numbers).
  std::string source = {};
  // Where each row's value is read, in short, when not from the result records of the design run.
  std::string from = {};
};

// A check whose rows call the routine on typed numbers.
inline Check UnitCheck(Check c, const std::string& routine) {
  c.source = "unit check: " + routine + " called on the typed numbers of each row, no model run";
  c.from = "unit check: " + routine;
  return c;
}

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
// The program gives its declared reading, not the clause's value.
inline bool Reads(const Row& r) {
  return !r.side.empty() && !Within(r) && std::fabs(r.program - r.reading) <= std::max(r.tol, 5e-6) * std::fabs(r.reading);
}
// A row of the program's own reading: the clause's value as hand, the reading beside it.
inline Row Reading(Row r, double reading, std::string side) {
  r.reading = reading;
  r.side = std::move(side);
  return r;
}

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
// The Eurocode's anti-floating rows, the water level of Gp and of a raft's settlement (WaterLevelChecks.cpp).
std::vector<Check> WaterLevelChecks();
// Variants the other case files leave out: piles and caps near their limits, seismic and not; raft walls
// under seismic combinations and at the edge; an EC2 thickened zone on soil; ACI corner piles (VariantChecks.cpp).
std::vector<Check> VariantChecks();
// Rows read from a member's book, the summary and the result database of an example run through the host
// (HostRunChecks.cpp).
std::vector<Check> HostRunChecks();

}  // namespace manual
