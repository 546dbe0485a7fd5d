/*
 * Draws a ground beam as a rectangle swept between its two nodes, using the beam definition that
 * GetDef looks up and keeps in m_pBeamDef.
 */
#include "entities/V_qelAppQL.h"

#include "data/V_ClsData_Def_Beam.h"
#include "entities/V_qelAppDJ.h"

V_ClsData_Def_Base* V_qelAppQL::GetDef() const {
  // Each call looks the definition up afresh; an empty id or another definition type stores null.
  m_pBeamDef = rec.idDef.IsErr()
                   ? nullptr
                   : dynamic_cast<V_ClsData_Def_Beam*>(w3nDbAdministrator::GetWorkingDataBase()->GetBlock(rec.idDef));
  return m_pBeamDef;
}

void V_qelAppQL::ReDraw() {
  if (m_pBeamDef == nullptr) GetDef();
  if (m_pBeamDef == nullptr) return;
  w3nPoint3d from, to;
  GetNodePosition(rec.idStart, from.x, from.y, from.z, 1);
  GetNodePosition(rec.idEnd, to.x, to.y, to.z, 1);
  // Its top on the node line: B wide about the axis, H down.
  const int b = m_pBeamDef->B, h = m_pBeamDef->H, c = b / 2;
  // The right side takes b - c so that an odd width survives the integer halving: b = 251 gives
  // 125 and 126.
  const w3nPoint3d section[4] = {{-1.0 * c, 0, 0}, {1.0 * (b - c), 0, 0}, {1.0 * (b - c), -1.0 * h, 0}, {-1.0 * c, -1.0 * h, 0}};
  AppendStrecthMesh(4, section, from, to, 30, m_layerId);
}

void V_qelAppQL::GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const {
  rows.push_back(VexPropertyItemInfo::Heading(L"布置信息"));
  rows.push_back(VexPropertyItemInfo::Row(L"顶部标高(m)", 10007, 4));
}
