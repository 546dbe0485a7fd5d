/*
 * Snaps the three ratios to grid nodes and reads one cell of a flat table, the public functions
 * differing just in the table they pass.
 */
#include "codes/MindlinTables.h"

#include "codes/MindlinTableData.h"

namespace {

constexpr double kMtLd[12] = {10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr double kMtM[30] = {0.50,  0.55,  0.60,  0.65,  0.70,  0.75,  0.80, 0.85, 0.90, 0.95,
                           1.004, 1.008, 1.012, 1.016, 1.020, 1.024, 1.028, 1.04, 1.06, 1.08,
                           1.10,  1.12,  1.14,  1.16,  1.18,  1.20,  1.3,   1.4,  1.5,  1.6};
constexpr double kMtN[13] = {0, 0.02, 0.04, 0.06, 0.08, 0.10, 0.12, 0.16, 0.20, 0.30, 0.40, 0.50, 0.60};

// Smallest node g with v < g + 0.001; -1 when none (also for NaN).
template <int N>
int MtNode(const double (&grid)[N], double v) {
  // The 0.001 lets a ratio that rounding has pushed just past a node keep it, so 10.0005 still
  // takes 10.
  for (int i = 0; i < N; ++i)
    if (v < grid[i] + 0.001) return i;
  return -1;
}

double MtLookup(const double* table, double ld, double m, double n) {
  // For ld 12, m 1.0 and n 0.05 the nodes are 1, 10 and 3, giving cell (1·30 + 10)·13 + 3 = 523.
  const int i = MtNode(kMtLd, ld), j = MtNode(kMtM, m), k = MtNode(kMtN, n);
  if (i < 0 || j < 0 || k < 0) return 0.0;
  return table[(i * 30 + j) * 13 + k];
}

}  // namespace

double GetMindlinIp_JGJ94(double ld, double m, double n) { return MtLookup(kMindlinIpData, ld, m, n); }
double GetMindlinIsr_JGJ94(double ld, double m, double n) { return MtLookup(kMindlinIsrData, ld, m, n); }
double LookupMindlinIst(double ld, double m, double n) { return MtLookup(kMindlinIstData, ld, m, n); }
