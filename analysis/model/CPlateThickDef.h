#pragma once
// Plate-thickness definition `CPlateThickDef`, user and automatic.
// Functions defined in higher layers (scripts/layer-check --halves):
//   RegroupAutoPlateThick: shell/CurrentModelForms.cpp
//   RegroupAutoPlateThick: fea/PlateThickRegroup.cpp
#include "winapi/WinTypes.h"

class CArchive;
class CBaseModel;
class CFsbModel;

/// Plate-thickness definition: user definitions are numbered 1 to 10000, automatic ones from 10001.
class CPlateThickDef {
 public:
  CPlateThickDef() = default;
  virtual ~CPlateThickDef();
  /// New copy of all fields; null when the allocation fails.
  virtual CPlateThickDef* clone() const;
  /// Archive record: number (int32), thickness (float64), colour (int32).
  virtual void Serialize(CArchive& ar);

  int m_nID = -1;                ///< key in the model's plate-thickness table
  double m_dThick = 0.0;         ///< mm
  COLORREF m_nColor = 0xC800C8;  ///< 0x00BBGGRR

  static constexpr int kLastUserId = 10000;
};

/// Replaces the automatic thickness definitions of the current model by one per distinct thickness
/// (0.01 mm apart) of its plates without a user definition, then of the waterproof-slab model's plates.
void RegroupAutoPlateThick();
/// The same on the given models (fsb may be null).
void RegroupAutoPlateThick(CBaseModel& model, CFsbModel* fsb);
