#pragma once
// "dravo_dais_round": a pile cap drawn around the piles whose centres are clicked in turn.
#include "geometry/zorZiv.h"
#include "w3n/w3nBasicCmds.h"

#include <vector>

class V_ClsData_Def_Dais;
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

 private:
  double m_edge = 0.0;
  V_Dlg_SetAppPara_RoundDais* m_pWnd = nullptr;
};

/// The chain's lines with every free end moved outwards by a along its line.
void PrepareChainLines(const std::vector<zorZiv::zorLine2D>& lines, std::vector<zorZiv::zorLine2D>& out, double a);
/// The outline at distance a around the chains of the lines (united, the largest part kept, cleaned);
/// false when none results.
bool OffsetChainsToPolygon(const std::vector<zorZiv::zorLine2D>& lines, double a, std::vector<zorZiv::zorPoint2D>& outline);
/// Three-pile cap: a triangle with two angles within 5° is made isosceles about its third vertex,
/// and each corner is cut by the line parallel to the side opposite it through the corner's nearest
/// pile moved by e towards the corner: six points. False (outline unchanged) for other triangles.
bool BuildThreePileOutline(std::vector<zorZiv::zorPoint2D>& outline, const std::vector<w3nUniqueID>& piles, double e);
/// A rectangular cap outline whose sides are parallel to those of the pier's turned outline (its
/// angle not a whole turn): the outline and the pile offsets turned by −angle into the pier's axes,
/// ns 2; true, with angle the pier's angle (radians).
bool AlignCapToPier(const w3nUniqueID& pier, V_ClsData_Def_Dais& definition, double& angle);
