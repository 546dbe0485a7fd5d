// Out-of-line parts of the mesh node, edge element and plate definition.
#include "fea/JCFeaBeam.h"
#include "fea/JCFeaBrim.h"
#include "fea/JCFeaPlateDef.h"
#include "fea/JCFeaPoint.h"
#include "members/JCDiliang.h"
#include "model/JCBaseModel.h"

JCFeaPoint::~JCFeaPoint() = default;

// Only the lowest bit changes: a flag of 6 becomes 7 and goes back to 6.
void JCFeaPoint::SetbHJd(int inStrip) {
  if (inStrip)
    m_nFlag |= 1;
  else
    m_nFlag &= ~1;
}

JCFeaBrim::~JCFeaBrim() = default;

JCFeaPlateDef::~JCFeaPlateDef() = default;

JCFeaBeam::~JCFeaBeam() { m_aPoints.RemoveAll(); }

// Stores values that drawing and GetSoilGLoad read later, so it must run again when the line or
// the beam's width changes. Without a beam the width is 0.
void JCFeaBeam::CalcuGemoPara() {
  m_ptCenter = m_Line.PointAt(0.5);
  m_dLength = m_Line.Length();
  const JCDiliang* beam = GetDiliangPtr();
  m_dWidth = beam ? beam->GetDefB() : 0.0;
}

// An index of -1 means the element has no beam, and the getters below then return 0.
JCDiliang* JCFeaBeam::GetDiliangPtr() const {
  if (m_nDiliang == -1) return nullptr;
  JCBaseModel* model = GetBaseModel();
  return model ? model->m_DiliangArray.GetAt(m_nDiliang) : nullptr;  // GetAt raises outside the list
}

double JCFeaBeam::GetDefA() const {
  const JCDiliang* beam = GetDiliangPtr();
  return beam ? beam->GetDefA() : 0.0;
}

double JCFeaBeam::GetDefH() const {
  const JCDiliang* beam = GetDiliangPtr();
  return beam ? beam->GetDefH() : 0.0;
}

double JCFeaBeam::GetBaseGLoad() const {
  const JCDiliang* beam = GetDiliangPtr();
  return beam ? beam->m_dBaseG : 0.0;
}

// Uses the stored width: 400 with a soil value of 20 gives 8.
double JCFeaBeam::GetSoilGLoad() const {
  const JCDiliang* beam = GetDiliangPtr();
  return beam ? m_dWidth * 0.001 * beam->GetSoilG() : 0.0;
}

// Flags add up, so 6 sums both loads; other bits are ignored.
double JCFeaBeam::AutoCalcuLoad(int flags) const {
  double q = 0.0;
  if (flags & 0x2) q += GetBaseGLoad();
  if (flags & 0x4) q += GetSoilGLoad();
  return q;
}
