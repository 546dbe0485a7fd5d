#pragma once
// Grid node `CZivNode` and the members attached to it.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CZivNode: drawing/model/ZivGridDraw.cpp
//   CZivNode: fea/MemberCombLoadsFsb.cpp
//   CZivNode: loads/PlanLoadGeometryMembers.cpp
//   CZivNode: loads/RegionLoads.cpp
//   CZivNode: stages/ZivNodeMembers.cpp
#include "geometry/gePoint2dArray.h"
#include "geometry/gePoint3d.h"
#include "model/ModelArrays.h"

class CZiziRedave;
class gePolygon2d;

/// Members attached to a grid node, by their indexes in the current model's lists (-1 none).
class CPointLoad;
struct RunContext;

class CElemOnNode {
 public:
  CElemOnNode() = default;
  virtual ~CElemOnNode();

  // Each list holds an index at most once, in the order of adding.
  void AddWall(int index) { AddUnique(m_aWall, index); }
  void AddDiliang(int index) { AddUnique(m_aDiliang, index); }
  void AddLaliang(int index) { AddUnique(m_aLaliang, index); }
  void AddTiaoji(int index) { AddUnique(m_aTiaoji, index); }
  void AddDiliangMacro(int index) { AddUnique(m_aDiliangMacro, index); }
  void AddLaliangMacro(int index) { AddUnique(m_aLaliangMacro, index); }

  int m_nColumn = -1;
  int m_nDais = -1;
  int m_nDuji = -1;
  int m_nFeaPoint = -1;     ///< main finite-element node
  int m_nFsbFeaPoint = -1;  ///< finite-element node of the waterproof-slab model
  CIntArray m_aWall;
  CIntArray m_aDiliang;
  CIntArray m_aLaliang;
  CIntArray m_aTiaoji;
  CIntArray m_aDiliangMacro;  ///< foundation-beam lines
  CIntArray m_aLaliangMacro;  ///< tie-beam lines

  /// Appends the value unless the list already holds it.
  static void AddUnique(CIntArray& list, int value);
};

/// Grid node: the point at which members meet (mm, elevation as stored).
class CZivNode {
 public:
  CZivNode();
  CZivNode(const CZivNode&) = delete;
  CZivNode& operator=(const CZivNode&) = delete;
  virtual ~CZivNode();
  /// Copy with its attached-member record.
  virtual CZivNode* clone() const;

  int GetIndex() const { return m_nIndex; }
  void SetIndex(int index) { m_nIndex = index; }
  const gePoint3d& GetPos() const { return m_pos; }
  void SetPos(double x, double y, double z) { m_pos = gePoint3d(x, y, z); }
  CElemOnNode* GetElemOnNode() const { return m_pElemOnNode; }

  void AddColumnToNode(int index) { m_pElemOnNode->m_nColumn = index; }
  void AddDaisToNode(int index) { m_pElemOnNode->m_nDais = index; }
  void AddDujiToNode(int index) { m_pElemOnNode->m_nDuji = index; }
  void AddWallToNode(int index) { m_pElemOnNode->AddWall(index); }
  void AddDiliangToNode(int index) { m_pElemOnNode->AddDiliang(index); }
  void AddLaliangToNode(int index) { m_pElemOnNode->AddLaliang(index); }
  void AddTiaojiToNode(int index) { m_pElemOnNode->AddTiaoji(index); }

  /// Whether the walls meeting here run within 45° of each other (a column here counts as aligned).
  bool IsWallsAligned(const CBaseModel& model) const;

  /// Point, number and range square as the drawer's state asks.
  void Draw(CZiziRedave* drawer) const;
  /// Number (index + 1) at the node.
  void DrawID(CZiziRedave* drawer) const;
  /// Square of side 500 about the node.
  void DrawRange(CZiziRedave* drawer) const;
  /// Plan outline of the pile cap, footing or pier column on the node; 0 when none.
  int GetMemberOutline(const CBaseModel& model, gePolygon2d& polygon) const;
  /// Appends the face corners of the walls meeting here (two or more), taken in order of direction.
  void GetWallJointOutline(const CBaseModel& model, gePoint2dArray& points) const;
  /// Corner of the two walls at the node: the node itself when neither is eccentric; 0 when not found.
  int GetWallCornerPoint(const CBaseModel& model, gePoint2d& point) const;
  /// Height of the node above the bottom of the member below it, m (0 when none is found).
  double GetHeightAboveBase(const CBaseModel& model) const;
  /// Combined N, Mx, My, Qx, Qy (plan axes) of the node's point loads under a combination; with
  /// shearMoment the shears' moments at the node height are added.
  void GetCombLoad(const CBaseModel& model, double force[5], int comb, int unused1 = 0, int unused2 = 0,
                   int shearMoment = 0) const;
  /// Combined load of combination k for the drawings (kN, kN·m), in out: upper-structure point loads
  /// times their coefficients, the live factor (useFactor) and the column-bottom amplification
  /// (useAmplify); on a column, the column's offsets add N·e and the load moves to its centre
  /// (out.dEx, out.dEy from the node, mm). 0 and out untouched when no case has a load here.
  int GetDrawCombLoad(int k, CPointLoad& out, int useFactor, int useAmplify) const;
  /// Envelopes over the combination numbers of list: the whole load of the winner and its number;
  /// ties go to the later combination.
  void GetEnvMaxN(const int* list, int count, CPointLoad& out, int& governing, int useFactor, int useAmplify) const;
  void GetEnvMinN(const int* list, int count, CPointLoad& out, int& governing, int useFactor, int useAmplify) const;
  void GetEnvMaxMx(const int* list, int count, CPointLoad& out, int& governing, int useFactor, int useAmplify) const;
  void GetEnvMinMx(const int* list, int count, CPointLoad& out, int& governing, int useFactor, int useAmplify) const;
  void GetEnvMaxMy(const int* list, int count, CPointLoad& out, int& governing, int useFactor, int useAmplify) const;
  void GetEnvMinMy(const int* list, int count, CPointLoad& out, int& governing, int useFactor, int useAmplify) const;
  /// Combined load of combination k for the load centre: the standard cases (crane and user cases when
  /// the load choice holds them) with their live factors, at the N-weighted mean of the load positions
  /// (the node when ΣN is 0). 0 and out untouched when no case has a load here.
  int GetCenterCombLoad(const CBaseModel& model, int k, CPointLoad& out) const;
  /// The node's load of case j with its live factor; 0 and out untouched when there is none.
  int GetCaseLoad(const CBaseModel& model, int j, CPointLoad& out) const;
  /// Column load of the run's waterproof-slab combination k (N from the cases of the run's model standing
  /// for the slab's cases) and the slab node's first combined value v: N, Mx = v, My = v + N at the
  /// column's centre. 0 and out untouched without a column, a slab model, that combination or a main case
  /// load here.
  int GetFsbCombLoad(const RunContext& run, int k, CPointLoad& out) const;
  /// Over the listed slab combinations with an anti-floating buoyancy term, the load of the smallest My
  /// (ties to the later); out's N, Mx, My start at 1e10, governing at -1.
  void GetFsbEnvLoad(const RunContext& run, const int* list, int count, CPointLoad& out, int& governing) const;

 private:
  int m_nIndex = -1;
  gePoint3d m_pos;
  CElemOnNode* m_pElemOnNode = nullptr;  ///< owned
};
