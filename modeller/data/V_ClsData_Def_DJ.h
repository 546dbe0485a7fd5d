#pragma once
// Isolated-footing section: shape kind 0-9, up to five steps from the bottom (mm), cup depth,
// bottom bars as bar codes, top eccentricity and, for the beam kinds, one or two foundation beams.
#include "data/V_ClsData_Def_Base.h"

#include <cstdint>

class V_ClsData_Def_DJ : public V_ClsData_Def_Base {
 public:
  DEFINITION_POOL_ALLOCATION(V_ClsData_Def_DJ)
  const wchar_t* GetClassNameW() const override { return L"V_ClsData_Def_DJ"; }
  void Serialize(w3nSerializeFilter* filter) override;
  V_ClsData_Def_Base* GetNewInstance() const override { return new V_ClsData_Def_DJ; }
  const wchar_t* GetTypeName() const override { return L"defdj"; }
  /// Concrete volume (m³): the second step of a sloped kind is a frustum on the first.
  double GetArea() const override;
  CString GetTitle() const override;
  CString GetLabel() const override;
  double GetTotalHeight() const override;
  bool IsEqual(const V_ClsData_Def_Base& other) const override;
  /// "剖面形状", the offsets, "阶数(mm)" and per step its header and sizes.
  void GetPropertyRows(PropertyRows& rows) const override;
  /// The block's save number in the footing definitions plus 1.
  void UpdateDefNo() override;
  void CopyValues(const V_ClsData_Def_DJ& other);
  /// The comparison of a new definition with the existing ones.
  bool IsSame(const V_ClsData_Def_DJ& other) const;

  static CString GetKindName(int kind);
  /// 0 sloped, 1 stepped, 2 beam type.
  static int GetShapeClass(int kind);
  static int GetKindCount() { return 10; }
  /// Kind of a name; 0 for any other text.
  static int KindFromName(const wchar_t* name);
  static CString GetBeamDirName(int dir);
  void SetBeamDirFromName(const wchar_t* name);
  /// Bar code (grade × 100 + diameter) × 1000 + spacing into asx (isY 0) or asy.
  void SetBottomBars(int isY, int grade, int diameter, int spacing);

  std::int32_t kind = 0;
  std::int32_t s[5] = {3300, 600, 0, 0, 0}, b[5] = {3300, 600, 0, 0, 0}, h[5] = {300, 300, 0, 0, 0};
  std::int32_t nSteps = 2, ak = 0, asx = 0, asy = 0, ecx = 0, ecy = 0;
  std::int32_t beamB[2] = {600, 700}, beamH[2] = {700, 800};
  std::int32_t nBeams = 1;  // beams the full comparison examines; not stored
  std::int32_t beamDir = 0, beamDist[2] = {600, 600};

 private:
  bool CoreSame(const V_ClsData_Def_DJ& o) const;
};
