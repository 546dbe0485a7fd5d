#pragma once
// The ranges of the parameters that table "CalPara" stores (one row per section, name and value text),
// written once for every reader and writer of the table: a value its meaning does not allow (a water
// weight of -9.8 kN/m³, a level "nan", a switch 2) is refused with its name, value and range.
#include "classlib/CString.h"

namespace dbrows {

/// What a refused value is refused for: the read ("未读取", "not read") or the save ("未保存", "not saved").
enum class RangeUse { kRead, kSave };

/// The range of one stored parameter: a switch or count (integer) or a decimal within lo .. hi.
struct CalParaRange {
  const wchar_t* section;
  const wchar_t* name;
  bool integer;
  double lo, hi;
  const wchar_t* unit;  // "" for none
};

/// The words that end a refusal: "未读取" or "未保存" (English: "not read", "not saved").
const wchar_t* RefusedFor(RangeUse use);

/// The range of a stored parameter (section and name as stored, letter case ignored); nullptr when the
/// table gives none.
const CalParaRange* FindCalParaRange(const wchar_t* section, const wchar_t* name);
/// Whether the value text holds a number within the parameter's range (a whole number for a switch);
/// parameters without a range pass. Otherwise false with the reason, in the host's language:
/// "参数RaftCalPara/HEADWK的值"nan"不是-500至500之间的数(m)，未读取".
bool CalParaValueWithin(const wchar_t* section, const wchar_t* name, const CString& value, CString* reason,
                        RangeUse use = RangeUse::kRead);
/// The refusal of a stored row whose value is outside its range: the table, row ID and column, then
/// the reason of CalParaValueWithin.
CString CalParaRefusal(long id, const CString& reason);

}  // namespace dbrows
