#include "model/CShearWallDef.h"

#include <new>

CShearWallDef::~CShearWallDef() = default;

CShearWallDef* CShearWallDef::clone() const { return new (std::nothrow) CShearWallDef(*this); }

CStringA CShearWallDef::GetDeepBeamName() const {
  CStringA name;
  name.Format("DeepBeam%d", m_nID);
  return name;
}
