#pragma once
// Strip footings under walls by GB 50007-2011: the least width from the soil bearing capacity
// (5.2.1, 5.2.4), the height from shear (8.2.9; plain concrete 8.1.2) and the overhang check, and
// the calculation book of one or of all placed strip footings.
#include "precalc/ClassJCCom.h"
#include "precalc/qzReadMesh.h"

#include <string>
#include <vector>

constexpr int kStripCombRows = 1000;

/// What the width search of one combination needs (kN, m, kPa).
struct StripWidthInput {
  double N = 0, M = 0, H = 0;  // line load per metre, its moment and horizontal force
  double z = 0;                // base level (m), the lever of H
  double G0 = 0;               // self-weight and soil pressure
  double fk = 0, amb = 0, amd = 0;
  double depth = 0;            // depth of the bearing correction: "fk_dd"
  int istander = 0;
  double gama = 20, gama0 = 20, gamare = 1;
  int seismic = 0;
};

/// One combination's width: b in m (0 when every width passes, 20 when none does), the
/// pressures at b and fa.
struct StripWidthResult {
  double b = 0, Pk = 0, Pkmax = 0, fa = 0;
};

/// Golden-section search of the least width on [0, 20] m: a trial fails when Pkmax > 1.2 fa,
/// Pkmin > fa, Pkmin < 0 or Pk > fa (GB 50007-2011 5.2.1, 5.2.2).
StripWidthResult SearchStripWidth(const StripWidthInput& in, ClassJCCom& com);

/// Result of one footing.
struct StripFootingResult {
  int widthPresent = 0, heightPresent = 0, nWidth = 0, nHeight = 0;
  int grid = 0, placement = 0, kind = 0;  // 1-based grid and placement numbers, kind 1-7
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  struct WidthRow {
    int used = 0;
    float N = 0, Pkmax = 0, Pk = 0, fa = 0;
    int b = 0;
  };
  struct HeightRow {
    int used = 0, width = 0, height = 0;
    float v[5] = {};  // kind 2: p, b2, p0, V, Fa; kinds 3, 4, 7: p2, h, p2, p2·h, Fa
  };
  std::vector<WidthRow> widthRows = std::vector<WidthRow>(kStripCombRows);
  std::vector<HeightRow> heightRows = std::vector<HeightRow>(kStripCombRows);
  // governing shear result (8.2.9)
  int h = 0, h0 = 0;
  float pj = 0, A1 = 0, A0 = 0, Vr = 0, Vs = 0, betaHs = 0, ft = 0, gammaRE = 1, ratio = 1000.0f;
  int actualHeight = 0, requiredHeight = 0;
  int widthNeeded = 0, widthPlaced = 0, loadTooLarge = 0;
};

/// The strip-footing check: modes 1 (one footing, the one whose number "TmpData" holds) and 2 (all).
class ClsCal_TJ_JXW_GuiFan : public qzReadMesh {
 public:
  ClsCal_TJ_JXW_GuiFan() = default;
  ~ClsCal_TJ_JXW_GuiFan() override = default;

  /// Width and height passes over the selected placements (indices into g_CalStrips).
  void Check(const std::vector<int>& placements);
  /// The book text (UTF-8, LF; the writer turns the line ends into CR LF).
  std::string BookText(int mode);

  std::vector<StripFootingResult> m_results;
  ClassJCCom m_com;
  int m_nCombs = 0;

 private:
  void LineLoad(int placement, int comb, double& N, double& M, double& H);
  void WidthPass(int placement, StripFootingResult& r);
  void HeightPass(int placement, StripFootingResult& r);
};

/// File name of the book of a mode.
const wchar_t* StripBookName(int mode);

/// "dravo_tj_auto_bookout_one" (mode 1) and "dravo_tj_auto_bookout_all" (mode 2): loads the
/// calculation model of the work folder, checks and writes the book there (CR LF, UTF-8), and
/// opens it in Notepad when show is set. False when the model or the book could not be made.
bool RunStripFootingCheck(int mode, int entityCount, int definitionCount, int, bool show = true);
