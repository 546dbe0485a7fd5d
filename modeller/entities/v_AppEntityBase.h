#pragma once
// Base of every placed member entity: a block mesh on the layer of its member kind, with its
// cached elevation range and show box, its label, definition look-up, property-panel hooks and
// the operations by which commands ask any member for its range, containment, height and volume.
#include "classlib/CString.h"
#include "entities/EntityUtilities.h"
#include "w3n/w3nDbBlockMesh.h"
#include "w3n/w3nPropertyItems.h"

#include <cstddef>
#include <vector>

class V_ClsData_Def_Base;

class v_AppEntityBase : public w3nDbBlockMesh {
 public:
  /// Entities come from the drawing database's pool at their own size (128 blocks a new chunk);
  /// their bytes are zeroed before they go back.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size);

  const wchar_t* GetClassNameW() const override { return L"v_AppEntityBase"; }
  virtual const wchar_t* GetTypeName() const { return L"对象"; }
  /// The block-class id of the class's registration.
  long GetClassType() const;
  /// The layer of its id (handle: the drawing's layer, save number: its member kind); while the
  /// drawing has no such layer, the layer of the entity's member kind.
  const wchar_t* GetLayerName() const override;
  /// The layer id and the show-box index; kinds add their record after this part.
  void Serialize(w3nSerializeFilter* filter) override;
  /// A copy through the memory stream (its Serialize both ways), with the id w3nUniqueID::ERR;
  /// null when the class was never registered.
  v_AppEntityBase* Clone() const override;
  /// The block as an entity, or null.
  static v_AppEntityBase* AsAppEntityBase(w3nDbBlock* block);
  static const v_AppEntityBase* AsAppEntityBase(const w3nDbBlock* block);

  /// Puts the entity on the layer: its id is passed with every mesh part it appends, and the parts
  /// already drawn on its former layer move to it (parts on other layers stay).
  void SetLayerId(const w3nUniqueID& id);
  const w3nUniqueID& GetLayerId() const { return m_layerId; }

  /// Builds the mesh and label from the record and definition; the base draws nothing.
  void ReDraw() override {}
  /// Opens and closes the entity, so that it is drawn again.
  virtual void Update();
  /// Edits the definition from the property panel (button 10200); the base does nothing.
  virtual void Refresh() {}
  /// Re-seats the walls (group 256) and then the columns (group 8192) on this member.
  virtual void UpdateLinkedWalls();
  /// Re-seats the piles (group 16) under the member.
  virtual void UpdateLinkedPiles(v_AppEntityBase* member);
  /// Seats the entity on a member below it (walls, columns: their base; piles: their top); the
  /// entity opens and closes itself around a change. True when it changed; the base never does.
  virtual bool SeatOnMember(v_AppEntityBase* member);

  /// Top and bottom (mm) as the last CalcuZRange left them.
  virtual void GetZRange(double& top, double& bottom) const {
    top = m_top;
    bottom = m_bottom;
  }
  /// Top and bottom from the mesh parts' boxes, up to the first hidden part; unchanged without parts.
  virtual void CalcuZRange();
  /// Cached top (flag non-zero) or bottom elevation.
  double GetElevation(int top) const { return top != 0 ? m_top : m_bottom; }
  /// Corner 1 (least x, greatest y), corner 2 (greatest x, least y), z 0; unchanged for no points.
  virtual void GetPlanBox2D(const zorPoint2D* points, int count, w3nPoint3d& corner1, w3nPoint3d& corner2) const;
  /// The same; both corners take the first point's z.
  virtual void GetPlanBox3D(const w3nPoint3d* points, int count, w3nPoint3d& corner1, w3nPoint3d& corner2) const;
  /// Plan corners of the show-box part's box; unchanged when that part or its box is missing.
  virtual void GetShowBox(w3nPoint3d& corner1, w3nPoint3d& corner2) const;
  /// Non-zero when the plan point lies in the member's footprint.
  virtual int IsPointInside(const zorPoint2D&, double) const { return 0; }
  /// The definition's total height (mm); 0 without a definition.
  virtual double GetDefHeight() const;
  virtual double GetBaseElevation() const { return 0.0; }
  /// Concrete volume (m³): the definition's; 0 without one.
  virtual double GetDefArea() const;
  double GetVolume() const { return GetDefArea(); }
  virtual void GetOffsets(double& x, double& y) const { x = 0.0, y = 0.0; }
  /// The member's centre (mm; pile caps and footings: z their bottom); unchanged by the base.
  virtual void GetCentre(double&, double&, double&) const {}
  /// Zooms the view onto the boxes of the entity's shown mesh parts; its drawn primitives become
  /// the selection. Without parts the view goes to those primitives.
  void ZoomTo() const;
  virtual void GetLabelText(CString&) const {}
  /// Label point and angle (radians); flag 1 asks for the number's point.
  virtual void GetLabelPosition(w3nPoint3d&, double&, int) const {}
  /// Appends the label text part when labels are shown (master switch on, no temporary drawing).
  virtual void CreateLabel();
  /// The cached definition; kinds look their record's definition up (LookUpDefinition).
  virtual V_ClsData_Def_Base* GetDef() const { return m_pDef; }
  /// Detaches the entity from the members that keep its id before a command deletes it.
  virtual void Erase() {}
  virtual void SetShowLoads(int) {}
  /// Property rows in display order; the base has none.
  virtual void GetPropertiesArray(std::vector<VexPropertyItemInfo>&) const {}
  /// 1 with the typed value for a known id; the base knows none (0).
  virtual int GetPropertyValue(long, VexPropertyItemData&) const { return 0; }
  virtual int ChangePropertyValue(long, const VexPropertyItemData&) { return 0; }
  virtual void GetInformofPropertyItemCtrl(long, std::vector<VexPropertyItemData>&) const {}
  /// 1 + the saved index of its id (its place in its group when the id carries none).
  unsigned GetNumber() const;

 protected:
  /// The definition block of the id in the working drawing (null for ERR or a missing or other
  /// block), kept in the cache.
  V_ClsData_Def_Base* LookUpDefinition(const w3nUniqueID& defId) const;
  /// One solid between two rings of n points (colour 30, the entity's layer).
  int AppendRingSolid(const w3nPoint3d* ringA, const w3nPoint3d* ringB, int n);

  zorMathEx m_math;
  w3nUniqueID m_layerId = w3nUniqueID::ERR;
  double m_top = 0.0, m_bottom = 0.0;
  int m_showIndex = 0;
  mutable V_ClsData_Def_Base* m_pDef = nullptr;
};
