#pragma once
#include "loads/JCResult.h"
#include "model/JCTypedArrays.h"

/// Result case with the point and line loads that act in it; owns the loads.
class JCLoad : public JCResult {
 public:
  JCLoad() = default;
  /// Result-case part at its defaults; the lists hold clones of the source's loads.
  JCLoad(const JCLoad& o);
  /// Replaces the six lists by clones of the source's; the result-case part stays.
  JCLoad& operator=(const JCLoad& o);
  ~JCLoad() override;
  void* clone() const override { return new JCLoad(*this); }

  /// Zero the five values of every display, calculation or added load.
  void InitialShowLoad();
  void InitialCalLoad();
  void InitialAddLoad();

  JCPointLoadArray m_arrPointLoad_Show;
  JCLineLoadArray m_arrLineLoad_Show;
  JCPointLoadArray m_arrPointLoad_Cal;
  JCLineLoadArray m_arrLineLoad_Cal;
  JCPointLoadArray m_arrPointLoad_Add;
  JCLineLoadArray m_arrLineLoad_Add;
};
