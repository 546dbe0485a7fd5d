// Out-of-line parts of the mesh node, edge element and plate definition.
#include "fea/JCFeaBeam.h"
#include "fea/JCFeaBrim.h"
#include "fea/JCFeaPlateDef.h"
#include "fea/JCFeaPoint.h"
#include "model/JCBaseModel.h"

JCFeaPoint::~JCFeaPoint() = default;

void JCFeaPoint::SetbHJd(int inStrip) {
  if (inStrip)
    m_nFlag |= 1;
  else
    m_nFlag &= ~1;
}

JCFeaBrim::~JCFeaBrim() = default;

JCFeaPlateDef::~JCFeaPlateDef() = default;

JCFeaBeam::~JCFeaBeam() { m_aPoints.RemoveAll(); }

void JCFeaBeam::CalcuGemoPara() {
  m_ptCenter = m_Line.PointAt(0.5);
  m_dLength = m_Line.Length();
  if (m_nDiliang == -1) m_dWidth = 0.0;
}

JCDiliang* JCFeaBeam::GetDiliangPtr() const {
  if (m_nDiliang == -1) return nullptr;
  JCBaseModel* model = GetBaseModel();
  return model ? model->m_DiliangArray.GetAt(m_nDiliang) : nullptr;  // GetAt raises outside the list
}
