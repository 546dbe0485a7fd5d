#pragma once
// Foundation beam (member kind 128) along a grid line, with up to two haunches at its ends.
#include "classlib/CString.h"
#include "data/V_ClsData_App.h"
#include "entities/v_AppEntityBase.h"

#include <array>
#include <vector>

/// One haunch of a foundation beam: node, direction (0 vertical) and six sizes (cm).
struct BeamHaunch {
  long node = 0;
  int dir = 0;
  std::array<int, 6> sizes{};
};

class V_qelAppFBeam : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppFBeam"; }
  void Serialize(w3nSerializeFilter* filter) override;
  int GetMemberKind() const override { return 128; }
  /// Per haunch "%ld,%d," and the six sizes "%d,"; empty without haunches.
  CString GetHaunchText() const;
  /// One haunch of eight values when the text has at most eight, else two; "" none.
  void SetHaunchText(const CString& text);
  V_ClsData_App_FBeam rec;
  std::vector<BeamHaunch> haunches;
};
