#pragma once
// "dravo_dais_round": a pile cap drawn around the piles whose centres are clicked in turn.
#include "geometry/zorZiv.h"
#include "w3n/w3nBasicCmds.h"

#include <vector>

class V_Dlg_SetAppPara_RoundDais;

class cmdRoundDais : public w3n2dPolyLineCmd {
 public:
  void Do() override;
  void OnPolylineAdded(const w3nDb2dPolyLine& polyline, const w3nUniqueID& id) override;
  /// Outline at the edge distance around the chain of pile centres, the piles inside it become a
  /// polygonal cap definition and one cap at the node nearest to the outline's centre.
  void BuildCapFromPileChain(const std::vector<zorZiv::zorPoint2D>& points);
  /// Edge distance of the last run (mm).
  double GetEdgeDistance() const { return m_edge; }

  /// What the next cap gets: height (mm), bottom elevation (m) and its reference; the window of
  /// the command sets them when the chain is complete.
  int m_nCapHeight = 500;
  double m_dBottom = 0.0;
  int m_nIsBGAbs = 0;

 private:
  double m_edge = 0.0;
  V_Dlg_SetAppPara_RoundDais* m_pWnd = nullptr;
};

/// The chain's lines with every free end moved outwards by a along its line.
void PrepareChainLines(const std::vector<zorZiv::zorLine2D>& lines, std::vector<zorZiv::zorLine2D>& out, double a);
/// The outline at distance a around the chains of the lines (united, the largest part kept, cleaned);
/// false when none results.
bool OffsetChainsToPolygon(const std::vector<zorZiv::zorLine2D>& lines, double a, std::vector<zorZiv::zorPoint2D>& outline);
