#pragma once
// Pile-cap definition: plan shape, section type, up to three steps (heights, outlines or
// diameters), top eccentricity, two reinforcement texts and its piles (offsets from the centre).
#include "data/V_ClsData_App.h"
#include "data/V_ClsData_Def_Base.h"
#include "geometry/zorZiv.h"

#include <array>
#include <list>
#include <vector>

class V_ClsData_Def_Dais : public V_ClsData_Def_Base {
 public:
  DEFINITION_POOL_ALLOCATION(V_ClsData_Def_Dais)
  using PileList = std::list<V_ClsData_App_Pile>;

  const wchar_t* GetClassNameW() const override { return L"V_ClsData_Def_Dais"; }
  void Serialize(w3nSerializeFilter* filter) override;
  V_ClsData_Def_Base* GetNewInstance() const override { return new V_ClsData_Def_Dais; }
  const wchar_t* GetTypeName() const override { return L"defdais"; }
  /// Concrete volume (m³); step 1 of a tapered section is a frustum.
  double GetArea() const override;
  CString GetTitle() const override { return GetLabel(); }
  CString GetLabel() const override;
  double GetTotalHeight() const override;
  void GetPropertyRows(PropertyRows& rows) const override;
  bool IsEqual(const V_ClsData_Def_Base& other) const override;
  void CopyValues(const V_ClsData_Def_Dais& other);

  /// Appends a copy unless a pile of the list lies closer than 10 mm in plan.
  void AddPile(const V_ClsData_App_Pile& pile);
  void ClearPiles() { piles.clear(); }
  PileList::const_iterator GetFirstPile() const { return piles.begin(); }
  PileList::const_iterator GetPileListEnd() const { return piles.end(); }
  int GetPileCount() const { return static_cast<int>(piles.size()); }
  bool HasPileDef(const w3nUniqueID& id) const;
  CString GetPlanShapeName() const;
  CString GetSectionName() const;
  void SetSectionByName(const wchar_t* text);
  void SetRebarText(int second, long grade, long diameter, long spacing);
  CString GetSizeText() const;
  /// Rotates pile offsets and the outlines of the steps in use about the origin (radians).
  void RotateBy(double angle);
  void GetPlanExtents(double& xmin, double& ymin, double& xmax, double& ymax) const;
  void GetOutlinePoints2D(std::vector<zorZiv::zorPoint2D>& out, int step) const;
  /// A regular polygon whose edges differ from the first by more than 1 mm becomes a polygon.
  void CheckRegularPolygon();
  /// Step 0's outline, counter-clockwise from its lowest point, for every step in use.
  void UnifyStepOutlines();
  /// As IsEqual, with the piles compared pairwise in list order (IsSame).
  bool IsSameAs(const V_ClsData_Def_Dais& other) const;
  /// Order of a sorted cap list: fewer piles, then the plan size.
  bool IsLess(const V_ClsData_Def_Dais& other) const;

  PileList piles;
  /// npile: the record's pile count (column "npile"), a field of its own, not kept in step with piles.
  std::int32_t ns = 2, means = 10, nstep = 1, npile = 0;
  std::array<std::int32_t, 3> H = {300, 0, 0};
  std::array<std::vector<zorZiv::zorPoint3D>, 3> outline;
  std::array<double, 3> D = {3000.0, 2000.0, 2000.0};
  std::int32_t ecx = 0, ecy = 0;
  CString strRebar1 = L"1,8,200", strRebar2 = L"1,8,200";

 private:
  bool SameExceptPiles(const V_ClsData_Def_Dais& o) const;
  double StepPlanArea(int step) const;  // m²
};
