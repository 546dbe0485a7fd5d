#pragma once
// Placement records of the placed members: where and how a member stands (definition, node or
// grid line, offsets, angle, levels, own bearing values). Plan values in mm, angles in radians,
// elevations in m. Serialised in a fixed order; a field added in a later data version is read
// only from that version on (g_nDataVersion) and always written.
#include "classlib/CObject.h"
#include "geometry/zorZiv.h"
#include "w3n/w3nUniqueID.h"

#include <cstdint>

class w3nSerializeFilter;

/// Bearing value that means "take the project's value".
constexpr double kProjectValue = 99999.0;

class V_ClsData_App_Base : public CObject {
  DECLARE_SERIAL(V_ClsData_App_Base)
 public:
  using CObject::Serialize;
  virtual void Serialize(w3nSerializeFilter* filter);
  bool HasSameDef(const V_ClsData_App_Base& other) const { return idDef == other.idDef; }
  w3nUniqueID idDef = w3nUniqueID::ERR;
};

class V_ClsData_App_Column : public V_ClsData_App_Base {
  DECLARE_SERIAL(V_ClsData_App_Column)
 public:
  void Serialize(w3nSerializeFilter* filter) override;
  double ex = 0, ey = 0, ez = 0, ang = 0, hgh = 0;
  w3nUniqueID idPierDef, idNode;
  std::int32_t idUp = 0;
  std::int32_t nPierDefNo = -1;  // not serialised
  std::int32_t nDefNo = 0;       // not serialised
};

class V_ClsData_App_Brace : public V_ClsData_App_Base {
  DECLARE_SERIAL(V_ClsData_App_Brace)
 public:
  void Serialize(w3nSerializeFilter* filter) override;
  std::int32_t ex1 = 0, ey1 = 0, ez1 = 0, ex2 = 0, ey2 = 0, ez2 = 0;
  double ang = 0;
  std::int32_t ex = 0, ey = 0, idUp = 0, nodeId = 0;
  w3nUniqueID idNode;
  zorZiv::zorVector3D dir;
  zorZiv::zorPoint3D pt;
};

/// Pile cap (reports the run-time class of the base).
class V_ClsData_App_Dais : public V_ClsData_App_Base {
 public:
  void Serialize(w3nSerializeFilter* filter) override;
  w3nUniqueID idNode;
  double ex = 0, ey = 0, ang = 0, dBotElevat = -5.0;
  std::int32_t nMarkCho = 0;
  double idaispilelen = 0;
  std::int32_t isBGAbs = 0;
  double padd = 0, fk = 0, amb = 0, amd = 0, fk_dd = 0, hsoil_dd = 0;
};

class V_ClsData_App_DJ : public V_ClsData_App_Base {
  DECLARE_SERIAL(V_ClsData_App_DJ)
 public:
  void Serialize(w3nSerializeFilter* filter) override;
  double ex = 0, ey = 0, ang = 0, dBotElevat = -2.0;
  std::int32_t isBGAbs = 0;
  double padd = kProjectValue, fk = kProjectValue, amb = kProjectValue, amd = kProjectValue;
  std::int32_t nMarkCho = 0;
  double fk_dd = kProjectValue, hsoil_dd = kProjectValue;
  std::int32_t nDefNo = -1;    // not serialised
  std::int32_t nReserved = 0;  // not serialised
  w3nUniqueID idNode;
};

/// Member laid along a grid line; also the record of the grid-line beam.
class V_ClsData_App_Entity_L : public V_ClsData_App_Base {
  DECLARE_SERIAL(V_ClsData_App_Entity_L)
 public:
  void Serialize(w3nSerializeFilter* filter) override;
  virtual std::int32_t GetEc() const { return ec; }
  w3nUniqueID idStart, idEnd;
  std::int32_t ec = 0;
  w3nUniqueID idGrid;
  double hgh = 0;
  std::int32_t nDefNo = 0;  // not serialised
};

/// Tie beam; iHinge bit 0 start end hinged, bit 1 far end hinged.
class V_ClsData_App_Entity_LL : public V_ClsData_App_Entity_L {
  DECLARE_SERIAL(V_ClsData_App_Entity_LL)
 public:
  void Serialize(w3nSerializeFilter* filter) override;
  bool IsStartHinged() const { return (iHinge & 1) != 0; }
  bool IsEndHinged() const { return (iHinge & 2) != 0; }
  void SetStartHinged(bool on) { iHinge = on ? (iHinge | 1) : (iHinge & ~1); }
  void SetEndHinged(bool on) { iHinge = on ? (iHinge | 2) : (iHinge & ~2); }
  double fMD = 0, fML = 0, dBotElevat = 0;
  std::int32_t isBGAbs = 0;
  std::int32_t iHinge = 0;
};

class V_ClsData_App_Entity_Wall : public V_ClsData_App_Entity_L {
  DECLARE_SERIAL(V_ClsData_App_Entity_Wall)
 public:
  void Serialize(w3nSerializeFilter* filter) override;
  std::int32_t ndist_bg = 0, nlen_hole = 0, nStyle = 0, ez = 0;
};

class V_ClsData_App_FBeam : public V_ClsData_App_Base {
  DECLARE_SERIAL(V_ClsData_App_FBeam)
 public:
  void Serialize(w3nSerializeFilter* filter) override;
  double dTopElevat = 0;
  w3nUniqueID idStart, idEnd;
  std::int32_t ec = 0;
  w3nUniqueID idGrid;
  std::int32_t nMarkCho = 0;
  double dBotElevat = 0;
  std::int32_t isBGAbs = 0;
  double fl_njl = 0, fl_njr = 0;
  double padd = 0, fk = 0, amb = 0, amd = 0, fk_dd = 0, hsoil_dd = 0;
  std::int32_t idUp = 0;
  std::int32_t nDefNo = 0;  // not serialised
};

class V_ClsData_App_Pile : public V_ClsData_App_Base {
  DECLARE_SERIAL(V_ClsData_App_Pile)
 public:
  void Serialize(w3nSerializeFilter* filter) override;
  /// Same position (within 5 mm), angle (0.01), NIK, stiffness and length values (0.01).
  bool IsSameValues(const V_ClsData_App_Pile& other) const;
  bool IsSame(const V_ClsData_App_Pile& other) const { return HasSameDef(other) && IsSameValues(other); }
  /// Piles of cap definitions, whose idDef is not set: the definition number instead.
  bool IsSameKind(const V_ClsData_App_Pile& other) const { return nDefNo == other.nDefNo && IsSameValues(other); }
  double x = 0, y = 0, z = 0, ang = 0;
  std::int32_t NIK = 0;
  double fKn = 0, fKm = 0, fALFQ = 0, dLength = 12.0;
  std::int32_t nFlag = 0;
  std::int32_t nDefNo = 1;  // not serialised
};

class V_ClsData_App_TJ : public V_ClsData_App_Base {
  DECLARE_SERIAL(V_ClsData_App_TJ)
 public:
  void Serialize(w3nSerializeFilter* filter) override;
  w3nUniqueID idGrid, idStart, idEnd;
  std::int32_t ec = 0, nMarkCho = 0;
  double dBotElevat = 0;
  std::int32_t isBGAbs = 0;
  double padd = 0, fk = 0, amb = 0, amd = 0, fk_dd = 0, hsoil_dd = 0;
  std::int32_t nDefNo = 0;  // not serialised
};

/// Node record: plan position (mm) and elevation, jcAdd (0 a node of the superstructure), id_old.
struct V_ClsData_Node {
  void Serialize(w3nSerializeFilter* filter);
  double x = 0, y = 0, z = 0;
  std::int32_t jcAdd = 0, id_old = 0;
};
