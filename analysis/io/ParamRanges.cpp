/*
 * Compares parameters with fixed ranges and puts the default in place of a value outside them,
 * with a message for each. Two tables tie the names and bounds to the fields of the record. The
 * check of the whole record walks them and hands each field to one of two single-value checks,
 * which also work alone. Defaults come from a newly constructed record and so need no column in
 * the tables.
 */
#include "io/ParamRanges.h"

#include <cmath>
#include <cstdio>

#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"

namespace {

constexpr double kThreePileToleranceDefault = 10.0;  // mm

// Ten significant digits without trailing zeros: 0.25 gives "0.25" and 1e-6 gives "1e-06".
CString Number(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.10g", v);
  return CString(text);
}

// Value and default arrive as text so that integers and floating-point numbers share one message.
void Report(const wchar_t* name, const CString& value, double lo, double hi, const CString& def, const CString& source) {
  CString line;
  line.Format(QGetLanguageCode() == 1 ? L"the file %s: the parameter %s = %s is not between %s and %s: the default %s taken"
                                   : L"文件%s中的参数%s=%s不在%s至%s之间，取默认值%s",
              source.GetString(), name, value.GetString(),
              Number(lo).GetString(), Number(hi).GetString(), def.GetString());
  CommandFunc::RefPrint(line.GetString(), 1);
}

struct IntRange {
  const wchar_t* name;
  int CCalPara::*field;
  int lo, hi;
};

struct DoubleRange {
  const wchar_t* name;
  double CCalPara::*field;
  double lo, hi;
};

// Switches are 0 or 1 and choices run over their listed values ("iWaterAndRenfang" keeps any value:
// only 1 means both); ranges given with a parameter hold as given; the rest by physical sense.
const IntRange kInts[] = {
    {L"nSettleIterMax", &CCalPara::nSettleIterMax, 1, 100},
    {L"bBaseUseSettleStiff", &CCalPara::bBaseUseSettleStiff, 0, 1},
    {L"bNewMethodCalK", &CCalPara::bNewMethodCalK, 0, 1},
    {L"bAddForceMindlinCJ", &CCalPara::bAddForceMindlinCJ, 0, 1},
    {L"bNoMaxLayerThick", &CCalPara::bNoMaxLayerThick, 0, 1},
    {L"nPilePunchMode", &CCalPara::nPilePunchMode, 0, 1},
    {L"nColumnWallLoadMode", &CCalPara::nColumnWallLoadMode, 0, 1},
    {L"bInPlane", &CCalPara::bInPlane, 0, 1},
    {L"bOutPlane", &CCalPara::bOutPlane, 0, 1},
    {L"nSupportLenMode", &CCalPara::nSupportLenMode, 0, 1},
    {L"iTwoPileDaisMethod", &CCalPara::iTwoPileDaisMethod, 0, 2},
    {L"nRoundDigits", &CCalPara::nRoundDigits, 0, 10},
    {L"bMinCalDepth", &CCalPara::bMinCalDepth, 0, 1},
    {L"iMultiLayerMethod", &CCalPara::iMultiLayerMethod, 0, 1},
    {L"iEqualActionMethod", &CCalPara::iEqualActionMethod, 0, 1},
    {L"nRfLoadType", &CCalPara::nRfLoadType, 0, 1},
    {L"bCombWallAsRect", &CCalPara::bCombWallAsRect, 0, 1},
};

// Bounds belong to the range. They have to include the default the record is constructed with, or
// that default would be replaced by itself and reported at each check.
const DoubleRange kDoubles[] = {
    {L"dSettleIterTol", &CCalPara::dSettleIterTol, 0.001, 1000.0},   // mm
    {L"dMaxLayerThick", &CCalPara::dMaxLayerThick, 0.1, 100.0},      // m
    {L"dLLTorsionModify", &CCalPara::dLLTorsionModify, 0.0, 1.0},
    {L"dSupportLen", &CCalPara::dSupportLen, 0.0, 100.0},            // m
    {L"dSupportSpanRatio", &CCalPara::dSupportSpanRatio, 0.0, 1.0},
    {L"dMinCalDepth", &CCalPara::dMinCalDepth, 0.1, 1000.0},         // m
    {L"dAnchorYieldRatio", &CCalPara::dAnchorYieldRatio, 1.0, 4.0},
    {L"dSolidStiffReduce", &CCalPara::dSolidStiffReduce, 0.5, 1.0},
    {L"dCtrlLambda", &CCalPara::dCtrlLambda, 0.0, 0.25},
    {L"dWallRatioLB", &CCalPara::dWallRatioLB, 8.0, 10.0},
    {L"dDeformRatio", &CCalPara::dDeformRatio, 1e-6, 1.0},
    {L"dStressRatio", &CCalPara::dStressRatio, 1e-6, 1.0},
    {L"dRsMinYyBot", &CCalPara::dRsMinYyBot, 0.0, 0.1},
    {L"dPileImportant", &CCalPara::dPileImportant, 0.5, 2.0},
    {L"dDaisLBRatio", &CCalPara::dDaisLBRatio, 0.0, 100.0},
    {L"dFeaMemoryGB", &CCalPara::dFeaMemoryGB, 0.0, 1.0e6},
};

}  // namespace

// With 1 to 100, both 1 and 100 stay, while 0 and 101 give way to the default.
bool CheckParamInt(int& value, int lo, int hi, int def, const wchar_t* name, const CString& source) {
  if (value >= lo && value <= hi) return false;
  CString v, d;
  v.Format(L"%d", value);
  d.Format(L"%d", def);
  Report(name, v, lo, hi, d, source);
  value = def;
  return true;
}

bool CheckParamDouble(double& value, double lo, double hi, double def, const wchar_t* name, const CString& source) {
  // NaN and infinity count as outside whatever the bounds are.
  if (std::isfinite(value) && value >= lo && value <= hi) return false;
  // Reported before the assignment, because the message shows the rejected value beside the
  // default.
  Report(name, Number(value), lo, hi, Number(def), source);
  value = def;
  return true;
}

int CheckAdvancedParams(CCalPara& p, double& threePileTolerance, const CString& source) {
  const CCalPara defaults;
  int replaced = 0;
  for (const IntRange& r : kInts)
    replaced += CheckParamInt(p.*r.field, r.lo, r.hi, defaults.*r.field, r.name, source) ? 1 : 0;
  for (const DoubleRange& r : kDoubles)
    replaced += CheckParamDouble(p.*r.field, r.lo, r.hi, defaults.*r.field, r.name, source) ? 1 : 0;
  // The tolerance is not a field of the record, so it is checked apart from the tables and has its
  // own default.
  replaced += CheckParamDouble(threePileTolerance, 0.0, 1000.0, kThreePileToleranceDefault, L"g_dThreePileTolerance",
                               source)
                  ? 1
                  : 0;
  // The reserved slots carry no meaning here; they only have to be numbers.
  for (int i = 1; i < 100; ++i) {
    // Finite slots are passed over here, so 1e150 stays although it lies above the bound in the
    // call below. Only NaN and infinity reach that call, and they are always replaced.
    if (std::isfinite(p.dReservePara[i])) continue;
    CString name;
    name.Format(L"dReservePara[%d]", i);
    replaced += CheckParamDouble(p.dReservePara[i], -1e100, 1e100, defaults.dReservePara[i], name.GetString(), source);
  }
  return replaced;
}
