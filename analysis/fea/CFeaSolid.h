#pragma once
// Solid elements of the three-dimensional slab mesh.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CFeaSolid: drawing/fea/SolidDraw.cpp
//   CFeaSolid: stages/FeaSolidMembers.cpp
// Functions defined in higher layers (scripts/layer-check --halves):
//   BuildSolidNodeLists: shell/CurrentModelForms.cpp
#include <vector>

#include "fea/FeaModels.h"
#include "geometry/gePoint2d.h"
#include "geometry/gePolygon2d.h"
#include "model/ModelArrays.h"

class CZiziRedave;
class CFeaPlate;
class CBaseModel;
class CFsbModel;
class CRaft;
class CDais;
class CDuji;
class CZivPoly;

/// Solid element of the three-dimensional slab mesh (no virtual functions; mm, m², kPa, kN/m³).
class CFeaSolid {
 public:
  CFeaSolid() = default;
  CFeaSolid(const CFeaSolid&) = delete;
  CFeaSolid& operator=(const CFeaSolid&) = delete;
  ~CFeaSolid();

  /// Centre, area, elevation, angle, owner, region, attribute ids and own values of the plate it was
  /// extruded from; the plate's nodes become its plane nodes.
  void TakeFromSourcePlate(const CFeaPlate& plate);
  /// Engine element type by node count: "T4", "P615", "NH11", else empty.
  const char* GetElemTypeName() const;
  /// Node pairs of the edges drawn (6, 9 or 12; none for another node count).
  std::vector<std::pair<int, int>> GetEdges() const;

  // ---- results (kind 0 load case, 1 combination) ----
  /// An index outside the case records raises the invalid-argument exception for kind 0.
  /// Combinations are those of the solid's model among models.
  CFeaSolidResult* GetResult(const FeaModels& models, int index, int kind) const;
  void MakeCombResult(const FeaModels& models, int index);
  void DeleteCombResult(int index);
  /// Extreme over the combinations of the list; ties keep the earlier; an empty list gives 0 and -1.
  void GetCombMaxResult(const FeaModels& models, const int* combs, int count, double& value, int& comb);
  void GetCombMinResult(const FeaModels& models, const int* combs, int count, double& value, int& comb);
  /// Post-cast-strip and waterproof-slab group value of a load type code.
  double GetCaseKindLoad(int type, int withSlab) const;

  // ---- attribute look-ups: definition when the id names one, else own value ----
  double GetSoilK(const CBaseModel& model) const;
  double GetSoilG(const CBaseModel& model) const;
  /// Uplift modulus: the model's definition when the id names one (null model: none), else own value.
  double GetSoilKt(const CBaseModel* model) const;
  /// Surface loads: the model's definition when the id names one (null model: none), else own value.
  double GetDeadLoad(const CBaseModel* model) const;
  double GetLiveLoad(const CBaseModel* model) const;
  double GetLowWaterLoad(const CBaseModel* model) const;
  double GetHighWaterLoad(const CBaseModel* model) const;
  double GetRenfangLoad(const CBaseModel* model) const;
  /// Total surface load, kN, by bits: 1 dead, 2 self weight, 4 soil cover, 8 live, 0x10 − low water,
  /// 0x20 − high water, 0x40 − civil defence.
  double AutoCalcuLoad(const CBaseModel& model, int bits) const;

  // ---- forces from the nodes (group 0 case or combination, 1 post-cast strip, 2 waterproof slab) ----
  /// With "nBrim_MxMy" on, the shears leave out the nodes shared with a solid whose elevation differs from
  /// this one's by more than 1 mm. The nodes are those of the model (the 3-D ones) and of the solid's
  /// model (the plane ones, fsb for a waterproof-slab solid).
  void GetShearByAngle(const CBaseModel& model, const CFsbModel* fsb, int index, int kind, double angle, double& first,
                       double& second, int group) const;
  void GetMomentByAngle(const CBaseModel& model, const CFsbModel* fsb, int index, int kind, double angle, double& first,
                        double& second, int group) const;
  void GetCaseKindMoment(const CBaseModel& model, const CFsbModel* fsb, int type, int withSlab, double& first,
                         double& second) const;
  void GetCaseKindShear(const CBaseModel& model, const CFsbModel* fsb, int type, int withSlab, double& first,
                        double& second) const;
  /// Mean vertical displacement of the 3-D nodes, mm.
  double GetMeanDisp(const FeaModels& models, int index, int kind) const;

  // ---- owners ----
  /// Owner and region in the model; null where the codes name none.
  CRaft* GetRaft(const CBaseModel& model) const;
  CDais* GetDais(const CBaseModel& model) const;
  CDuji* GetDuji(const CBaseModel& model) const;
  CZivPoly* GetRegion(const CBaseModel& model) const;
  /// Own bearing capacity when positive, else the owner's (fa, or faE when seismic); -1 without owner.
  double GetBearingCapacity(const CBaseModel& model, bool seismic) const;
  /// A 3-D node carries the node mark (0x10).
  bool HasMarkedNode(const CBaseModel& model) const;

  /// Edges, number and the view of the current draw kind.
  void Draw(CZiziRedave* drawer) const;

  int m_nIndex = -1;
  unsigned m_nFlags = 0;       ///< 0x10 waterproof slab, 0x20 post-cast strip, 0x40 / 0x80 shown in the
                               ///< spring / settlement views, 0x100 hidden unless asked
  gePoint2d m_pt;              ///< centre
  CIntArray m_aNode;           ///< 3-D node indexes: 4 tetrahedron, 6 prism, 8 hexahedron
  gePolygon2d m_poly;          ///< plan points of the nodes, in node order
  int m_nOwner = -1;           ///< raft, 10000 + cap, 20000 + footing
  int m_nRegion = 99999;
  int m_nSoilKDef = -1;
  int m_nFloatSoil = -1;       ///< -2 no tension spring, -1 own, else the subgrade-modulus definition's
  int m_nSoilGDef = -1;
  int m_nDeadDef = -1;
  int m_nLiveDef = -1;
  int m_nLowWaterDef = -1;
  int m_nHighWaterDef = -1;
  int m_nRfLoadDef = -1;
  int m_nSlabGroup = -1;
  int m_nFrom = -1;            ///< source plate "nfrom"
  double m_dArea = 0.0;        ///< mm²
  double m_dElev = 0.0;        ///< mm
  double m_dSoilK = 0.0;
  double m_dSoilKt = 0.0;
  double m_dCurK = 0.0;        ///< modulus of the settlement model
  double m_dDead = 0.0;
  double m_dLive = 0.0;
  double m_dSoilCover = 0.0;
  double m_dLowWater = 0.0;
  double m_dHighWater = 0.0;
  double m_dSelfWeight = 0.0;
  double m_dRfLoad = 0.0;
  double m_dPadd = 0.0;        ///< additional reaction
  double m_dSettle = 0.0;      ///< mm
  double m_dShow[2] = {0.0, 0.0};
  double m_dAngle = 0.0;       ///< rad
  double m_dFa = -1.0;
  double m_dFaFactor = -1.0;
  CIntArray m_aPlaneNode;      ///< plate nodes of the moment rule
  CFeaSolidResultArray m_aCaseResult;
  CFeaSolidResultArray m_aHjdResult;
  CFeaSolidResultArray m_aFsbResult;
  CFeaSolidResultArray m_aCombResult;
  CFeaSolidResultArray m_aSrcResult;
  CIntArray m_aWork1;          ///< work sequences, released with the element
  CIntArray m_aWork2;
  CIntArray m_aWork3;
};

/// Every 3-D node of the model lists the solids that use it, in solid order (the form without it: of the
/// current model).
void BuildSolidNodeLists(CBaseModel& m);
void BuildSolidNodeLists();

/// Group of soil solids (plain record).
class CFeaSolidGroup {
 public:
  std::vector<int> m_aSolid;
};
