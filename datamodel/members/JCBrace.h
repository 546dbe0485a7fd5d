#pragma once
// Foot of an inclined brace at a grid node.
#include "geometry/JCBaseEle.h"

class JCBraceDef;
class JCZivNode;

/// Brace foot: the base element's centre is the foot position, its outline the section corners.
/// Plan mm, angle radians.
class JCBrace : public JCBaseEle {
 public:
  JCBrace() = default;
  JCBrace(const JCBrace&) = default;
  JCBrace& operator=(const JCBrace&) = default;
  ~JCBrace() override;
  void* clone() const override { return new JCBrace(*this); }

  int GetZivNode() const { return m_nZivNode; }
  void SetZivNode(int n) { m_nZivNode = n; }
  int GetDefID() const { return m_nDefID; }
  void SetDefID(int d) { m_nDefID = d; }
  void Get_e1(int& a, int& b, int& c) const { a = m_e1[0], b = m_e1[1], c = m_e1[2]; }
  void Set_e1(int a, int b, int c) { m_e1[0] = a, m_e1[1] = b, m_e1[2] = c; }
  void Get_e2(int& a, int& b, int& c) const { a = m_e2[0], b = m_e2[1], c = m_e2[2]; }
  void Set_e2(int a, int b, int c) { m_e2[0] = a, m_e2[1] = b, m_e2[2] = c; }
  double GetAngle() const { return m_dAngle; }
  void SetAngle(double a) { m_dAngle = a; }
  int Get_ex() const { return m_nEx; }
  void Set_ex(int v) { m_nEx = v; }
  int Get_ey() const { return m_nEy; }
  void Set_ey(int v) { m_nEy = v; }
  int GetNodeID() const { return m_nNodeID; }
  void SetNodeID(int v) { m_nNodeID = v; }
  int GetID_up() const { return m_nIDUp; }
  void SetID_up(int v) { m_nIDUp = v; }
  void Get_vector(double& x, double& y, double& z) const { x = m_v[0], y = m_v[1], z = m_v[2]; }
  void Set_vector(double x, double y, double z) { m_v[0] = x, m_v[1] = y, m_v[2] = z; }
  void GetPos(double& x, double& y, double& z) const { x = m_pos[0], y = m_pos[1], z = m_pos[2]; }
  void SetPos(double x, double y, double z) { m_pos[0] = x, m_pos[1] = y, m_pos[2] = z; }
  double GetPosX() const { return m_pos[0]; }
  double GetPosY() const { return m_pos[1]; }
  double GetPosZ() const { return m_pos[2]; }
  gePoint2d& GetCenterEx() { return m_ptCenterEx; }
  void SetCenterEx(const gePoint2d& p) { m_ptCenterEx = p; }

  /// Lists of the base model; the invalid-argument exception outside them.
  JCZivNode* GetZivNodePtr() const;
  JCBraceDef* GetDefPtr() const;
  /// Centre at the foot, the eccentric centre of the section box, the four section corners
  /// appended to the outline (once per brace).
  void CalcuCenterPos();

  int m_nZivNode = -1;
  int m_nDefID = -1;
  int m_e1[3] = {0, 0, 0};
  int m_e2[3] = {0, 0, 0};
  double m_dAngle = 0.0;
  int m_nEx = 0;
  int m_nEy = 0;
  int m_nNodeID = 0;
  int m_nIDUp = 0;
  double m_v[3] = {0, 0, 0};
  double m_pos[3] = {0, 0, 0};
  gePoint2d m_ptCenterEx;
};
