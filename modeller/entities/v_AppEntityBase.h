#pragma once
// Base of every placed member entity: the layer it stands on, its cached elevation range and the
// operations by which commands ask any member for its range, containment, height and volume.
#include "entities/EntityUtilities.h"
#include "w3n/w3nDbBlock.h"

class v_AppEntityBase : public w3nDbBlock {
 public:
  /// The layer of its id (handle: the drawing's layer, save number: its member kind); while the
  /// drawing has no such layer, the layer of the entity's member kind.
  const wchar_t* GetLayerName() const override;
  /// The layer id and the show-box index; kinds add their record after this part.
  void Serialize(w3nSerializeFilter* filter) override;
  void SetLayerId(const w3nUniqueID& id) { m_layerId = id; }
  const w3nUniqueID& GetLayerId() const { return m_layerId; }
  /// Top and bottom (mm) as the last CalcuZRange left them.
  virtual void GetZRange(double& top, double& bottom) const {
    top = m_top;
    bottom = m_bottom;
  }
  virtual void CalcuZRange() {}
  /// Non-zero when the plan point lies in the member's footprint.
  virtual int IsPointInside(const zorPoint2D&, double) const { return 0; }
  virtual double GetDefHeight() const { return 0.0; }
  virtual double GetBaseElevation() const { return 0.0; }
  /// Concrete volume (m³).
  virtual double GetVolume() const { return 0.0; }
  /// Detaches the entity from the members that keep its id before a command deletes it.
  virtual void Erase() {}
  /// 1 + the saved index of its id.
  unsigned GetNumber() const { return static_cast<unsigned>(1 + Getid().GetSave()); }

 protected:
  zorMathEx m_math;
  w3nUniqueID m_layerId = w3nUniqueID::ERR;
  double m_top = 0.0, m_bottom = 0.0;
  int m_showIndex = 0;
};
