#pragma once
// Wall (kind 256) or fill wall (512) of the base storey along a grid line between two nodes,
// shifted sideways by its off-axis distance ec, reaching hgh below its nodes and the drawing
// height above them. Drawn as its two faces, mitred against the walls met at its nodes, with
// caps at free ends and at most one opening. Plan values and heights in mm.
#include "classlib/CString.h"
#include "data/V_ClsData_App.h"
#include "entities/v_AppEntityBase.h"
#include "w3n/w3nDbObjects.h"

class V_ClsData_Def_Wall;
class V_qelAppNet;

class V_qelAppWall : public v_AppEntityBase {
 public:
  explicit V_qelAppWall(int kind = 256) : m_kind(kind) {}
  const wchar_t* GetClassNameW() const override { return L"V_qelAppWall"; }
  const wchar_t* GetTypeName() const override { return L"墙布置"; }
  /// The base part, the member kind, then the record; the corners are found again when drawn.
  void Serialize(w3nSerializeFilter* filter) override;
  int GetMemberKind() const override { return m_kind; }
  static V_qelAppWall* AsAppWall(w3nDbBlock* block) { return dynamic_cast<V_qelAppWall*>(block); }
  static const V_qelAppWall* AsAppWall(const w3nDbBlock* block) { return dynamic_cast<const V_qelAppWall*>(block); }

  void ReDraw() override;
  V_ClsData_Def_Base* GetDef() const override;
  const V_ClsData_Def_Wall* GetWallDef() const;
  /// The definition's lW (0 without a definition).
  static double GetWallThickness(const V_qelAppWall& wall);
  virtual int GetAxisOffset() const { return rec.ec; }
  bool HasOpening() const { return rec.ndist_bg >= 1 && rec.nlen_hole >= 1; }

  /// Fills the corners and states of the ends not yet found.
  void ComputeEndCorners();
  /// hgh from the highest top of the member under either end node; true when one was found.
  bool SeatOnMember(v_AppEntityBase* member) override;

  /// Concrete below the nodes (m³): the plan area between the corners (straight) or T × arc
  /// length (curved), less the opening, times hgh.
  double GetDefArea() const override;
  void GetLabelText(CString& text) const override;
  void GetLabelPosition(w3nPoint3d& point, double& angle, int flag) const override;
  /// "墙宽%ld,偏轴距%ld" for style flags 0 and 1; other flags leave the text.
  void ShowTip(CString& tip) const override;
  void GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const override;
  int GetPropertyValue(long id, VexPropertyItemData& value) const override;
  int ChangePropertyValue(long id, const VexPropertyItemData& value) override;

  /// Corners A (face A) and B of the start and end, and how they were found: 0 not found, 1
  /// square end, 2 mitred joint.
  const w3nPoint3d& StartCorner(int b) const { return b ? m_startB : m_startA; }
  const w3nPoint3d& EndCorner(int b) const { return b ? m_endB : m_endA; }
  int StartState() const { return m_startState; }
  int EndState() const { return m_endState; }

  V_ClsData_App_Entity_Wall rec;

 private:
  /// The grid line; null when its id names none.
  const V_qelAppNet* GetGrid() const;
  /// The grid line's end nodes with the column base, both at the higher z; false without nodes.
  bool GetAxisPoints(w3nPoint3d& p1, w3nPoint3d& p2, w3nPoint3d& centre, bool& curved) const;
  void DrawArcWallWithOpening(const w3nPoint3d& centre, double bottom, double radius, double a1, double a2, bool block,
                              std::uint32_t colour);
  void DrawFaceWithOpening(const w3nPoint3d& p1, const w3nPoint3d& p2, const w3nPoint3d* face, bool block,
                           std::uint32_t colour);
  std::uint32_t WallColour() const;

  int m_kind;
  w3nPoint3d m_startA, m_startB, m_endA, m_endB;
  int m_startState = 0, m_endState = 0;
};
