#pragma once
// Numbers from the texts of the placement windows and their settings-file values.
#include "classlib/CString.h"

#include <vector>

/// The text as a whole number (blanks around allowed); false for anything else.
bool ParseWholeNumber(const CString& text, long& value);
/// The text as a finite real number (blanks around allowed); false for anything else.
bool ParseRealNumber(const CString& text, double& value);
/// A value as a window validates it: the number, or NaN for a text that is none (so that the
/// range check refuses it).
double WholeOrNaN(const CString& text);
double RealOrNaN(const CString& text);
/// lo ≤ v ≤ hi; false for NaN.
inline bool Within(double v, double lo, double hi) { return v >= lo && v <= hi; }
/// The key of the section in the project's settings file (260 characters); def when missing or
/// without a project, where nothing is written either.
CString ReadSetting(const wchar_t* section, const wchar_t* key, const wchar_t* def);
void WriteSetting(const wchar_t* section, const wchar_t* key, const CString& value);
/// The key "VALUE" of the section as comma-separated whole numbers (a fractional part dropped);
/// missing or unreadable fields keep their defaults.
std::vector<long> ReadSettingFields(const wchar_t* section, std::vector<long> defaults);
/// Writes the numbers as "%ld,%ld,..." into the key "VALUE" of the section.
void WriteSettingFields(const wchar_t* section, const std::vector<long>& values);

/// One number as the printf format writes it (a format for a real number).
CString Text(const wchar_t* format, double value);
/// A whole number as "%ld" writes it.
CString Text(long value);
