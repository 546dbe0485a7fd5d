#pragma once
#include <vector>

#include "classlib/CString.h"

class CArchive;

/// Design parameters in neutral form: four tables of 3,000 entries (int, double, boolean, string)
/// addressed by a parameter id; ids 1-2999 are usable, the meaning of an id belongs to the plug-ins.
class JCParaModel {
 public:
  /// Parameter id.
  enum E_JCPARA : int {};
  static constexpr int kEntries = 3000;
  static constexpr int kFileStamp = 20160301;

  JCParaModel();
  virtual ~JCParaModel();

  /// The entry of the id; 0, 0.0, 0 and an empty string outside 1-2999.
  int GetInt(E_JCPARA id) const;
  double GetDouble(E_JCPARA id) const;
  int GetBool(E_JCPARA id) const;
  CString GetString(E_JCPARA id) const;
  /// Replace the entry; an id outside 1-2999 is ignored.
  void SetInt(E_JCPARA id, int value);
  void SetDouble(E_JCPARA id, double value);
  void SetBool(E_JCPARA id, int value);
  void SetString(E_JCPARA id, const CString& value);

  /// Stamp, then the int, double, boolean and string tables, entry 0 first. Loading does not test the
  /// stamp; a file ending early raises the archive's end-of-file error and leaves the model unchanged.
  void Serialize(CArchive& ar);

  std::vector<int> m_aInt;
  std::vector<double> m_aDouble;
  std::vector<int> m_aBool;
  std::vector<CString> m_aString;
};
