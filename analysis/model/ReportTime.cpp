/*
 * Builds the date-and-version text of a report and hands it back or writes it to an open file. The
 * public functions differ only in the edition and in whether the host or the caller settles the
 * language. CurrentReportTime gathers clock and host version; FormatReportTime depends on its
 * arguments alone.
 */
#include "model/ReportTime.h"

#include <ctime>
#include <string>

#include "hostapi/VezaHost.h"
#include "winapi/TextCodec.h"

namespace {

bool HostIsEnglish() { return QGetLanguageCode() == 1; }

void CurrentReportTime(CString& text, int edition, bool english) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  CString version;
  QGetVEZAInfo(version, 0);
  // The tm structure counts years from 1900 and months from 0, hence the two offsets.
  FormatReportTime(text, edition, english, utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, version);
}

void WriteTimeLine(FILE* file, int edition, bool english) {
  if (file == nullptr) return;
  CString text;
  CurrentReportTime(text, edition, english);
  const char* prefix = english ? "Calculated On: " : "计算时间：";
  // The temporary UTF-8 string lives until the whole call ends, so c_str() stays valid while
  // printing.
  std::fprintf(file, "  %s%s\n\n", prefix, WideToUtf8(static_cast<const wchar_t*>(text)).c_str());
}

}  // namespace

void FormatReportTime(CString& text, int edition, bool english, int year, int month, int day,
                      const wchar_t* version) {
  // Editions other than 1 and 2 get no suffix. Numbers are not padded: month 3, day 5 prints as
  // 3-5 in English.
  const wchar_t* suffix = L"";
  if (edition == 1) suffix = english ? L"(EU)" : L"(欧洲规范版)";
  if (edition == 2) suffix = english ? L"(US)" : L"(美国规范版)";
  const wchar_t* v = version != nullptr ? version : L"";
  if (english)
    text.Format(L"%d-%d-%d     Version: %s%s", year, month, day, v, suffix);
  else
    text.Format(L"%d年%d月%d日    当前版本：%s%s", year, month, day, v, suffix);
}

void GetReportTimeCN(CString& text) { CurrentReportTime(text, 0, HostIsEnglish()); }
void GetReportTimeEU(CString& text) { CurrentReportTime(text, 1, HostIsEnglish()); }
void GetReportTimeUS(CString& text) { CurrentReportTime(text, 2, HostIsEnglish()); }

void WriteReportTimeCN(FILE* file) { WriteTimeLine(file, 0, HostIsEnglish()); }
void WriteReportTimeEU(FILE* file) { WriteTimeLine(file, 1, HostIsEnglish()); }
void WriteReportTimeUS(FILE* file) { WriteTimeLine(file, 2, HostIsEnglish()); }
void WriteReportTimeEnglish(FILE* file, int edition) { WriteTimeLine(file, edition, true); }
