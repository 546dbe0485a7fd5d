/*
 * Copies, frees and zeroes the point and line loads that a result case owns, held as three pairs
 * of lists. Copying and assignment fill the lists with clones, so the destructor can free each
 * object's loads without touching those of the source. The three Initial methods share one helper,
 * which resets values in place and leaves the lists at their length.
 */
#include "loads/JCLoad.h"

#include "loads/JCLineLoad.h"
#include "loads/JCPointLoad.h"

JCLoad::JCLoad(const JCLoad& o) : JCResult() {
  m_arrPointLoad_Show.DeepAppend(o.m_arrPointLoad_Show);
  m_arrLineLoad_Show.DeepAppend(o.m_arrLineLoad_Show);
  m_arrPointLoad_Cal.DeepAppend(o.m_arrPointLoad_Cal);
  m_arrLineLoad_Cal.DeepAppend(o.m_arrLineLoad_Cal);
  m_arrPointLoad_Add.DeepAppend(o.m_arrPointLoad_Add);
  m_arrLineLoad_Add.DeepAppend(o.m_arrLineLoad_Add);
}

JCLoad& JCLoad::operator=(const JCLoad& o) {
  if (this == &o) return *this;
  m_arrPointLoad_Show.DeepCopy(o.m_arrPointLoad_Show);
  m_arrLineLoad_Show.DeepCopy(o.m_arrLineLoad_Show);
  m_arrPointLoad_Cal.DeepCopy(o.m_arrPointLoad_Cal);
  m_arrLineLoad_Cal.DeepCopy(o.m_arrLineLoad_Cal);
  m_arrPointLoad_Add.DeepCopy(o.m_arrPointLoad_Add);
  m_arrLineLoad_Add.DeepCopy(o.m_arrLineLoad_Add);
  return *this;
}

JCLoad::~JCLoad() {
  m_arrPointLoad_Show.DeepRemoveAll();
  m_arrLineLoad_Show.DeepRemoveAll();
  m_arrPointLoad_Cal.DeepRemoveAll();
  m_arrLineLoad_Cal.DeepRemoveAll();
  m_arrPointLoad_Add.DeepRemoveAll();
  m_arrLineLoad_Add.DeepRemoveAll();
}

namespace {
// Null entries are allowed in both lists and are passed over.
void Zero(JCPointLoadArray& points, JCLineLoadArray& lines) {
  for (JCPointLoad* p : points)
    if (p) p->ClearValue();
  for (JCLineLoad* l : lines)
    if (l) l->ClearValue();
}
}  // namespace

void JCLoad::InitialShowLoad() { Zero(m_arrPointLoad_Show, m_arrLineLoad_Show); }
void JCLoad::InitialCalLoad() { Zero(m_arrPointLoad_Cal, m_arrLineLoad_Cal); }
void JCLoad::InitialAddLoad() { Zero(m_arrPointLoad_Add, m_arrLineLoad_Add); }
