#pragma once
#include "geometry/gePoint3d.h"
#include "model/JCObject.h"

class JCElemOnNode;
class JCZiziRedave;

/// Grid node: a point in space with the members attached to it.
class JCZivNode : public JCObject {
 public:
  JCZivNode();
  JCZivNode(const JCZivNode& o);
  JCZivNode& operator=(const JCZivNode& o);
  ~JCZivNode() override;
  void* clone() const override { return new JCZivNode(*this); }

  void SetIndex(int i) { m_nIndex = i; }
  int GetIndex() const { return m_nIndex; }
  void SetPos(double x, double y, double z) { m_Pos = gePoint3d(x, y, z); }
  gePoint3d& GetPos() { return m_Pos; }
  void Set_id_old(int id) { m_nIdOld = id; }
  int Get_id_old() const { return m_nIdOld; }
  void Set_jc_add(int v) { m_nJcAdd = v; }
  int Get_jc_add() const { return m_nJcAdd; }
  JCElemOnNode* GetElemOnNode() const { return m_pElemOnNode; }

  /// Single column, pile cap or isolated footing at the node (the last call wins).
  void AddColumnToNode(int i);
  void AddDaisToNode(int i);
  void AddDujiToNode(int i);
  /// Appended unless already listed.
  void AddWallToNode(int i);
  void AddDiliangToNode(int i);
  void AddLaliangToNode(int i);
  void AddTiaojiToNode(int i);

  /// Point and label on layer "网格点" by the option switches.
  void Draw(JCZiziRedave* dc);
  void DrawZivNode(JCZiziRedave* dc);
  void DrawID(JCZiziRedave* dc);

  int m_nIndex = -1;
  gePoint3d m_Pos;
  int m_nIdOld = -1;
  int m_nJcAdd = -1;
  JCElemOnNode* m_pElemOnNode = nullptr;  ///< owned
};
