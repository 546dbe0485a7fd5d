#pragma once
// Nodes of the three-dimensional soil-solid mesh and their vertical groups.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CFeaPoint3D: drawing/fea/CFeaPointDraw.cpp
//   CFeaPoint3D: shell/CurrentModelForms.cpp
#include <vector>

#include "fea/FeaModels.h"
#include "geometry/gePoint3d.h"
#include "model/ModelArrays.h"

class CBaseModel;
class CZiziRedave;

/// 3-D node of the soil-solid mesh.
class CFeaPoint3D {
 public:
  CFeaPoint3D() = default;
  CFeaPoint3D(const CFeaPoint3D&) = delete;
  CFeaPoint3D& operator=(const CFeaPoint3D&) = delete;
  virtual ~CFeaPoint3D();

  /// Highest and lowest 3-D node of the group of the model its link index names; null when absent.
  CFeaPoint3D* GetGroupHead(const CBaseModel& model) const;
  CFeaPoint3D* GetGroupTail(const CBaseModel& model) const;

  /// As the plane node's, except the case part of a basic combination: buoyancy → buoyancy split; else
  /// civil defence with "rfdb" on → civil-defence split; else the plain sum.
  CFeaPointResult* GetResult(const FeaModels& models, int index, int kind) const;
  CFeaPointResult* CurGetResult(int index, int kind) const;
  void MakeCombResultEx(const FeaModels& models, int index, int skipStage);
  void CurMakeCombResultEx(int index, int skipStage);
  void DeleteCombResult(int index);
  CFeaPointResult* GetSlabResult(int index) const;
  void GetStagePartDisp(int type, double& disp, int withSlab) const;
  /// Raised node number and the value of the drawer's draw kind and selected result.
  void Draw(CZiziRedave* drawer);

  gePoint3d m_pos;
  int m_bFsb = 0;
  int m_nIndex = -1;
  unsigned short m_nFlags = 0x0001;  ///< 0x40 added under a wall, 0x100 / 0x200 placement of the mesh
  int m_nLink = -1;                  ///< the finite-element node it belongs to ("nfrom")
  int m_nFrom = -1;                  ///< source number "nfrom"
  double m_dKv = 0.0;
  double m_dKh = 0.0;
  double m_dWeight = 1.0;            ///< display factor
  CIntArray m_aSolid;                ///< solids meeting at the node (BuildSolidNodeLists)
  CFeaPointResultArray m_aCaseResult;
  CFeaPointResultArray m_aHjdResult;
  CFeaPointResultArray m_aFsbResult;
  CFeaPointResultArray m_aSrcResult;
  CFeaPointResultArray m_aCombResult;
};

/// The column of 3-D nodes below one finite-element node (plain record).
class CFeaPoint3DGroup {
 public:
  /// Orders the column by decreasing elevation (highest first), its nodes those of the model.
  void SortByZ(const CBaseModel& model);

  int m_nPoint = -1;                 ///< index of the plane node
  int m_nPointId = -1;
  std::vector<int> m_aPoint3D;       ///< 3-D node indexes, top first
};
