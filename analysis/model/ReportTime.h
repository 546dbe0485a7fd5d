#pragma once
// Time line of the text reports: the date (UTC) and the host's version text.
#include <cstdio>

#include "classlib/CString.h"

/// Date and version text of a report; the wording follows the host language (1 English).
/// Chinese codes.
void GetReportTimeCN(CString& text);
/// ACI 318M-14 edition: "(美国规范版)" / "(US)" after the version.
void GetReportTimeUS(CString& text);
/// Eurocode 2 edition: "(欧洲规范版)" / "(EU)" after the version.
void GetReportTimeEU(CString& text);

/// Writes "  计算时间：" (English "  Calculated On: ") + the text of GetReportTimeCN, a line
/// end and an empty line into an open report file.
void WriteReportTimeCN(FILE* file);
void WriteReportTimeUS(FILE* file);
void WriteReportTimeEU(FILE* file);
/// The English line of an English book whatever the host language (edition 0, 1 or 2).
void WriteReportTimeEnglish(FILE* file, int edition);

/// The date-and-version text for a given date: edition 0 Chinese codes, 1 EU, 2 US.
void FormatReportTime(CString& text, int edition, bool english, int year, int month, int day,
                      const wchar_t* version);
