#pragma once
// The member import from drawings ("dravo_import_pile"): the dialog's curves grouped by member
// kind, open curves joined into outlines, outlines no member can be dropped, then, at a point
// picked in the model, piles, pile caps, rafts, isolated footings and column piers created and
// the borehole points handed to the geological-data module.
#include "data/V_ClsData_App.h"
#include "geometry/zorZiv.h"
#include "import/V_Dlg_ImportGjFromDwg.h"
#include "ops/clsAppRaft.h"

#include <vector>

class V_ClsData_Def_Dais;

/// Most vertices an imported outline may have.
constexpr int kMaxImportPoints = 3000;
/// Most piles an imported cap may hold.
constexpr int kMaxImportCapPiles = 100;

class clsImportDwg : public clsAppRaft {
 public:
  /// The command body.
  void Import();
  /// The import hanging on the cursor while the insertion point is picked.
  void OnDraw(w3nDrawContext* view, const w3nPoint3d& point) override;
  using clsAppRaft::OnDraw;

  // Outlines (all plan points in mm, meeting within 1.0).
  /// The poly-curves of the kind joined into outlines appended to the list.
  static void BuildOutlines(int kind, const std::vector<ImportedItem>& items, std::vector<zorPolyCurve2D>& outlines);
  /// The curve joined at an end of the first open outline it meets; false when none.
  static bool JoinCurveToChains(const zorPolyCurve2D& curve, std::vector<zorPolyCurve2D>& outlines);
  /// The points of c other than the meeting point added at A's head or tail, walking away from it;
  /// c's far end meeting A's other end closes A instead of being added.
  static void AppendCurveToChain(zorPolyCurve2D& a, const zorPolyCurve2D& c, bool atHead, bool reversed);
  /// B joined to the open A at A's head or tail; false when A is closed or no ends meet.
  static bool JoinChains(zorPolyCurve2D& a, const zorPolyCurve2D& b);
  /// Outlines whose area (m²) lies below smallest or above largest (a bound of 0 unchecked) removed.
  static void FilterByArea(std::vector<zorPolyCurve2D>& outlines, double smallest, double largest);
  /// Only rectangles of smallest to largest m² remain.
  static void FilterRectangles(std::vector<zorPolyCurve2D>& outlines, double smallest, double largest);
  /// The closed outlines as 3-D point arrays at the cap block's bottom elevation.
  void ToPointLists(const std::vector<zorPolyCurve2D>& outlines, std::vector<std::vector<zorPoint3D>>& lists) const;
  /// The definitions of the kind's group from position recorded on are deleted.
  static void RemoveNewDefinitions(int kind, int recorded);
  /// The borehole centres (model mm) to "ImportFromCAD" of "VORNDAL.dll"; nothing without it.
  void ImportBoreholePoints(double x, double y);

  // Piles, caps and rafts.
  void MakePilesFromCircles(const std::vector<ImportedItem>& items);
  void MakePilesFromOutlines(int kind, const std::vector<zorPolyCurve2D>& outlines);
  /// A pile definition of the kind (2 circular, 1 square) and size (mm) with the pile block's
  /// capacities: an equal one of the model, else the new one added.
  w3nUniqueID PileDefinition(int kind, int size);
  void CreatePiles(double x, double y);
  void CreateCaps(double x, double y);
  /// 1 made; -1 no pile inside; -2 more than 100 piles inside; 0 no node in the model.
  int CreateCap(std::vector<zorPoint2D> outline, double bottomElevation, int reference, int step1Height);
  /// A regular or rectangular irregular outline becomes the definition's regular shape (stored
  /// unturned); the angle the cap then carries (0 when unchanged).
  static double RegulariseCapShape(V_ClsData_Def_Dais& def, double tol);
  void CreateRafts(double x, double y);
  /// Footings and piers through their recognisers.
  void CreateFootingsAndPiers(double x, double y);

  ImportDwgSettings m_para;
  std::vector<V_ClsData_App_Pile> m_piles;
  std::vector<zorCircle> m_boreholes;
  std::vector<zorPolyCurve2D> m_capOutlines, m_raftOutlines, m_djOutlines, m_zdOutlines;
  std::vector<std::vector<zorPoint3D>> m_capPts, m_raftPts, m_djPts, m_zdPts;
  zorPoint3D m_ptAnchor;
  int m_bFirstDraw = 1;
};

/// Command "dravo_import_pile" (plain entry) and its second entry (geology mode).
void ImportPileCommand();
void ImportPileCommandEx(std::uint64_t, std::int64_t);
