#include "display/JCZiziRedave.h"

#include <cstring>

#include "display/JCBaseLayer.h"
#include "display/JCBasePrinter.h"
#include "geometry/geLine2d.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"

JCZiziAttached::~JCZiziAttached() = default;

JCZiziRedave::JCZiziRedave()
    : m_pPrinter(new JCBasePrinter), m_pPrinterSaved(new JCBasePrinter), m_pLayer(new JCBaseLayer) {}

JCZiziRedave::JCZiziRedave(const JCZiziRedave& o)
    : JCObject(o), m_pPrinter(new JCBasePrinter(*o.m_pPrinter)), m_pPrinterSaved(new JCBasePrinter(*o.m_pPrinterSaved)),
      m_pLayer(new JCBaseLayer(*o.m_pLayer)) {
  *this = o;
}

// Values are copied; the option blocks and the layer record are copied into this context's own;
// the attached object stays with its context.
JCZiziRedave& JCZiziRedave::operator=(const JCZiziRedave& o) {
  if (this == &o) return *this;
  JCObject::operator=(o);
  *m_pPrinter = *o.m_pPrinter;
  m_pPrinter->SetJCModel(o.m_pPrinter->GetJCModel());
  m_nPrinterArg1 = o.m_nPrinterArg1;
  m_nPrinterArg2 = o.m_nPrinterArg2;
  *m_pPrinterSaved = *o.m_pPrinterSaved;
  m_pPrinterSaved->SetJCModel(o.m_pPrinterSaved->GetJCModel());
  m_nSavedArg1 = o.m_nSavedArg1;
  m_nSavedArg2 = o.m_nSavedArg2;
  *m_pLayer = *o.m_pLayer;
  std::memcpy(m_nPrecision, o.m_nPrecision, sizeof m_nPrecision);
  m_nReserved64 = o.m_nReserved64;
  m_nReserved1 = o.m_nReserved1;
  m_dTextHeight = o.m_dTextHeight;
  m_ptReserved = o.m_ptReserved;
  std::memcpy(m_nReserved8, o.m_nReserved8, sizeof m_nReserved8);
  std::memcpy(m_dReserved4, o.m_dReserved4, sizeof m_dReserved4);
  m_dSecondSize = o.m_dSecondSize;
  m_bShowFeaBeam = o.m_bShowFeaBeam;
  std::memcpy(m_dRoundOffset, o.m_dRoundOffset, sizeof m_dRoundOffset);
  m_nReserved2 = o.m_nReserved2;
  m_bDrawLocalSystem = o.m_bDrawLocalSystem;
  m_nLocalSystemMask = o.m_nLocalSystemMask;
  m_nReserved3 = o.m_nReserved3;
  return *this;
}

JCZiziRedave::~JCZiziRedave() {
  delete m_pPrinter;
  m_pPrinter = nullptr;
  delete m_pPrinterSaved;
  m_pPrinterSaved = nullptr;
  delete m_pLayer;
  m_pLayer = nullptr;
  delete m_pAttached;
  m_pAttached = nullptr;
}

namespace {
// Axis from origin to end with its arrow head: strokes from the end to the points at 0.8 of the
// axis, offset by ±0.1 of its length.
void Axis(const gePoint2d& origin, const geVector2d& dir, double length) {
  const gePoint2d end = origin + dir * length;
  GraphicFunc::AddLine2d(origin.x, origin.y, end.x, end.y);
  const geVector2d along = end - origin;
  const double len = along.Length();
  if (len <= 0.0) return;
  const geVector2d side(-along.y / len * 0.1 * length, along.x / len * 0.1 * length);
  const gePoint2d at = origin + along * 0.8;
  const gePoint2d left = at + side, right = at - side;
  GraphicFunc::AddLine2d(end.x, end.y, left.x, left.y);
  GraphicFunc::AddLine2d(end.x, end.y, right.x, right.y);
}
}  // namespace

void JCZiziRedave::DrawLocalSystem(gePoint2d origin, geVector2d xAxis, geVector2d yAxis, double length) {
  GraphicFunc::SetOverrideLineWeight(JCBaseLayer::s_leastLinW);
  GraphicFunc::SetOverrideColor(huxColor::ColorCFG[12]);
  Axis(origin, xAxis, length);
  GraphicFunc::SetOverrideColor(huxColor::ColorCFG[10]);
  Axis(origin, yAxis, length);
  GraphicFunc::ClearOverrideColor();
  GraphicFunc::ClearOverrideLineWeight();
}

namespace {
JCZiziRedave* g_pCurrentRedave = nullptr;
}

void SetJcZiziRedave(JCZiziRedave* dc) { g_pCurrentRedave = dc; }
JCZiziRedave* GetJCZiziRedave() { return g_pCurrentRedave; }
