#pragma once
// Methods defined in higher layers (scripts/layer-check --halves):
//   CResult: shell/CurrentModelForms.cpp
//   CResult: fea/ResultTypeName.cpp
#include "classlib/CString.h"
#include "model/ModelArrays.h"

/// One load case (set 0) or load combination (set 1) of a result set.
class CResult {
 public:
  CResult() = default;
  CResult(const CResult&) = default;
  CResult& operator=(const CResult&) = default;
  virtual ~CResult();
  virtual CResult* Clone() const;

  /// Name of the entry's type: the case name of a load case (English when bEnglish), the formula
  /// text of a combination; empty for any other set or unknown type.
  CString GetTypeName(int bEnglish, int bFsb = 0) const;
  CString& GetTypeName(CString& text, int bEnglish, int bFsb = 0) const;
  /// The same with the combinations of the entry's model given (null: none), bFsb set for those of a
  /// waterproof-slab model; the forms without them read the current or the current slab model's.
  CString& GetTypeName(const CLoadCombArray* combs, CString& text, int bEnglish, int bFsb) const;
  /// The name in the Chinese reports: the name itself under a Chinese host; under an English host a
  /// name given by the type in Chinese, a combination's formula in Chinese (fea/ResultTypeName.cpp).
  CString GetNameCN(int bFsb = 0) const;
  CString GetNameCN(const CLoadCombArray* combs, int bFsb) const;
  /// The name in English texts: under an English host a case named by its type by its English title
  /// (GetLoadCaseTitleEN), else the name itself.
  CString GetNameEN() const;
  /// Heading of the entry as narrow text: "<kind short name> <name>" for a combination, else the name.
  void GetLabelA(CStringA& label) const;
  /// The name as narrow text.
  CStringA GetNameA() const;
  /// Heading of the entry in an English report: a load case by its English title
  /// (GetLoadCaseTitleEN), anything else as GetLabelA.
  void GetTitleA(CStringA& label) const;

  int nNumber = 0;     ///< position in its list
  int nSet = -1;       ///< 0 load case, 1 combination
  int nType = -1;      ///< load-type code, or combination kind 1 basic, 2 standard, 3 quasi-permanent
  CString strName;
  int nSource = -1;    ///< upper-structure case number, -1 none
  int nRowId = -1;     ///< row identifier in the model database
};

/// Load case name of a load-type code (number: the case's position, for the user-defined names).
CString GetLoadCaseName(int type, int number, int source, int bEnglish);
/// English title of a load case in the reports ("Buoyancy (highest water)"), the words its Chinese name says;
/// the English case name for a type without one.
CString GetLoadCaseTitleEN(int type, int number, int source);
/// Chinese short name of a load type, or the English key when the host language is English.
void GetLoadTypeShortName(int type, CString& text, int source = -1);
/// Chinese short name of a load type whatever the host language.
void GetLoadTypeShortNameCN(int type, CString& text, int source = -1);
/// English short key of a load type.
void GetLoadTypeShortNameEN(int type, CString& text);
/// Load-pattern name and pattern type ("DEAD", "LIVE", "WIND", "QUAKE", "OTHER") of the SAFE text model.
void GetSafeLoadPattern(int type, CStringA& name, CStringA& patternType);
/// Load-type code of a case of the model database's load-case table from its load kind ("nLDKind") and
/// upper-structure case number ("nLDCaseOld"); -1 when the case number has no load type.
int MapUpperLoadType(int kind, int caseNo);
