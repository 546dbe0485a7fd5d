#pragma once
#include "classlib/CString.h"
#include "model/JCObject.h"

/// One load case or combination of a result set, with its display name.
class JCResult : public JCObject {
 public:
  JCResult() = default;
  /// A copy carries none of the source's values.
  JCResult(const JCResult&) : JCObject() {}
  /// Copies owner, number, flag and kind; the name stays.
  JCResult& operator=(const JCResult& o);
  ~JCResult() override;
  void* clone() const override { return new JCResult(*this); }

  int GetIndex() const { return m_nIndex; }
  int GetType1() const { return m_nType1; }
  /// Name of a single case by its load-type code, or the text of the combination at m_nIndex of the
  /// owner's base model (fsb: waterproof-slab model). A combination number outside the list raises
  /// CInvalidArgException.
  void InitialName(int fsb);
  static void GetShortNameChs(int code, CString& name);
  static void GetShortNameEng(int code, CString& name);
  /// Case name of a load-type code; empty for a code without one.
  static CString GetCaseName(int code);

  int m_nIndex = 0;
  int m_nType1 = -1;  ///< 0 single case, 1 combination
  int m_nKind = -1;   ///< load-type code of a case, kind of a combination
  CString m_strName;
};
