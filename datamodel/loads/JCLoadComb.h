#pragma once
#include <initializer_list>

#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "model/JCObject.h"

/// Analysis combination: a coefficient per load-type code. Kinds 1 basic, 2 standard,
/// 3 quasi-permanent. Queries that read coefficient i for every code i raise CInvalidArgException
/// when the coefficients are fewer than the codes.
class JCLoadComb : public JCObject {
 public:
  JCLoadComb() = default;
  /// A copy carries none of the source's values.
  JCLoadComb(const JCLoadComb&) : JCObject() {}
  JCLoadComb& operator=(const JCLoadComb& o);
  ~JCLoadComb() override;
  void* clone() const override { return new JCLoadComb(*this); }

  void SetCoff(double* coff, int* loadType, int n);
  int GetIndexNonL() const { return m_nIndexNonL; }
  /// 1 when every term is a dead code (101, 109, 113, 114, 500), whatever its coefficient.
  int OnlyHaveDeadComb() const;
  int HaveLiveComb() const;
  int HaveQuakeComb() const;
  int HaveRenfangComb() const;
  int HavePmComb() const;
  int HaveWindComb() const;
  int HaveFloateComb_low() const;
  int HaveFloateComb_high() const;
  int IsUserDefLcComb() const;
  int IsDiaoCheComb() const;
  int IsAddFsbPartComb() const;
  int IsQuasiComb() const { return m_nKind == 3 ? 1 : 0; }
  int IsNonLinearComb() const;
  int IsDeadLiveCrack() const;
  int IsDeadFlotCrack() const;
  /// Dead (live) factor, never below 1.
  double GetDeadCoff() const;
  double GetLiveCoff() const;
  /// Coefficient of the first high (low) water buoyancy term; 1.0 without one.
  double GetHighWaterCoff() const;
  double GetLowWaterCoff() const;
  /// Basic combination: moves the dead coefficients to the codes without self weight (113, 114).
  void TransferToNoWeightComb();
  int SoilPileModify_US() const;
  /// Text such as "1.3恒+1.5活"; buoyancy printed negated, civil defence negated when turnCivilDefence.
  void GetCombName(CString& name, int turnCivilDefence) const;
  /// "(  n)", "W(  n)" or "E(  n)" with n = number + 1.
  void GetName_IndexWithType(CString& name) const;
  void GetNameA_IndexWithType(CStringA& name) const;

  int m_nIndex = -1;
  int m_nKind = -1;
  int m_nIndexNonL = -1;
  CArray<double, double> m_arrCoff;
  CArray<int, int> m_arrLoadType;
  CArray<double, double> m_arrCoff2;
  CArray<int, int> m_arrLoadType2;
  CArray<double, double> m_arrCoff3;
  CArray<int, int> m_arrLoadType3;

 private:
  // 1 when a term with one of the codes has a coefficient above 0.001 in magnitude.
  int HaveCode(std::initializer_list<int> codes) const;
};
