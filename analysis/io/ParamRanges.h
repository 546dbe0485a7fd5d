#pragma once
// Valid ranges of the advanced parameters that "jcdlg.pre" and "*.jcpar" files carry.
#include "classlib/CString.h"

class CCalPara;

/// Replaces a value outside [lo, hi] (or not finite) by its default and reports it on the command
/// line with its name and the file; true when it was replaced.
bool CheckParamInt(int& value, int lo, int hi, int def, const wchar_t* name, const CString& source);
bool CheckParamDouble(double& value, double lo, double hi, double def, const wchar_t* name, const CString& source);

/// Checks every advanced parameter of the record and the three-pile cap tolerance (mm); returns the
/// count of values replaced by their defaults.
int CheckAdvancedParams(CCalPara& p, double& threePileTolerance, const CString& source);
