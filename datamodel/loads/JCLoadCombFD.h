#pragma once
#include <vector>

#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "model/JCObject.h"

/// Foundation-design combination, one row of "LoadZhuHe": term j belongs to the case with position
/// number j; its coefficient is first factor × second factor × sign. Kinds 0 quasi-permanent,
/// 1 standard, 2 basic.
class JCLoadCombFD : public JCObject {
 public:
  JCLoadCombFD() = default;
  JCLoadCombFD(int index, int kind, int indexNonL, int waterGK, double* coff1, double* coff2, int* sign, int n,
               double waterXS, CString name);
  JCLoadCombFD(int index, int kind, int indexNonL, int waterGK, std::vector<double>& coff1,
               std::vector<double>& coff2, std::vector<int>& sign, double waterXS, CString name);
  ~JCLoadCombFD() override;

  /// Numbers -1, water 0, name empty, every term zeroed (sizes kept); the kind stays.
  void Init();
  void SetCoff(double* coff1, int n);
  void SetCoff(double* coff1, double* coff2, int* sign, int n);
  /// Nothing changes unless the three vectors have one length of at least 1.
  void SetCoff(std::vector<double>& coff1, std::vector<double>& coff2, std::vector<int>& sign);
  /// 68 entries each (added ones 0, 0 and 1), the first min(signs, 68) terms copied; factors shorter
  /// than that raise CInvalidArgException.
  void GetCoff(std::vector<double>& coff1, std::vector<double>& coff2, std::vector<int>& sign) const;
  /// Basic (2) when some first factor exceeds 1.0001 in magnitude, else standard (1).
  void SetCombTypeByCoff();
  int GetCombType() const { return m_nKind; }
  int GetIndexNonL() const { return m_nIndexNonL; }
  int GetWaterGK() const { return m_nWaterGK; }
  double GetWaterXS() const { return m_dWaterXS; }
  CString GetstrName() const { return m_strName; }
  int GetnEarthQuk() const { return 0; }

  int m_nIndex = -1;
  int m_nKind = 0;
  int m_nIndexNonL = -1;
  int m_nWaterGK = 0;  ///< 0 none, 1 lowest level, 2 highest level
  CArray<double, double> m_arrCoff1;
  CArray<double, double> m_arrCoff2;
  CArray<int, int> m_arrSign;
  double m_dWaterXS = 0.0;
  CString m_strName;
};
