/*
 * Converts between second counts, OLE day numbers and calendar fields, and prints them through
 * strftime-like format strings. CTime takes its fields from the C library and its time zone rules,
 * while COleDateTime relies on the day-number arithmetic here, which knows no time zone; built
 * from a CTime, it takes over the local fields. Both fill a std::tm and share formatTm, CTimeSpan
 * has its own few codes, and all three leave the walk over the format to expand. SetDateTime
 * records in m_status whether the fields were valid; Format consults that status, the field
 * getters do not.
 */
#include "classlib/CTime.h"

#include <cmath>
#include <cstdio>

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil-from-days inverse).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day falls at the very end, where it shifts no other month.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are lowered first to get a floor: year -1
  // gives (-1 - 399) / 400 = -1, not 0, and yoe stays in 0..399.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // With March as month 0, (153 * month + 2) / 5 is the number of days before that month: 0 for
  // March, 31 for April, 61 for May.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 is the number of days in 400 years and 719468 the day number of 1970-01-01 counted from
  // 0000-03-01, so that date comes out as 4 * 146097 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365. On the last day of an era, 146096, this gives
  // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400, one year too many.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February were counted to the previous March-based year, so they get their year
  // back here.
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

constexpr long long kOleEpochDays = -25569;  // 1899-12-30 relative to 1970-01-01

// Pads to at least two digits and cuts nothing: 7 gives "07", 123 gives "123".
std::wstring two(int v) {
  wchar_t b[16];
  std::swprintf(b, 16, L"%02d", v);
  return b;
}

/// Copies fmt, replacing each %x by what code(x, out) appends; codes it refuses are copied.
template <class Code>
CString expand(LPCWSTR fmt, Code code) {
  std::wstring out;
  if (fmt == nullptr) return CString();
  for (const wchar_t* p = fmt; *p; ++p) {
    // A lone % at the end of the format has no code after it and is copied as it stands; reading
    // on would step past the terminator.
    if (*p != L'%' || p[1] == 0) {
      out += *p;
      continue;
    }
    ++p;
    if (*p == L'#' && p[1] != 0) ++p;  // "no leading zeros" flag: ignored
    if (*p == L'%') {
      out += L'%';
    } else if (!code(*p, out)) {
      out += L'%';
      out += *p;
    }
  }
  return CString(out);
}

/// strftime subset, locale independent.
CString formatTm(LPCWSTR fmt, const std::tm& t) {
  static const wchar_t* const days[] = {L"Sunday", L"Monday", L"Tuesday", L"Wednesday", L"Thursday", L"Friday",
                                        L"Saturday"};
  static const wchar_t* const months[] = {L"January", L"February", L"March",     L"April",   L"May",      L"June",
                                          L"July",    L"August",   L"September", L"October", L"November", L"December"};
  // Returning false for an unknown code makes expand write it out unchanged, so "%q" stays "%q".
  return expand(fmt, [&](wchar_t c, std::wstring& out) {
    wchar_t b[32];
    switch (c) {
      case L'Y': std::swprintf(b, 32, L"%d", t.tm_year + 1900); out += b; break;
      case L'y': out += two((t.tm_year + 1900) % 100); break;
      case L'm': out += two(t.tm_mon + 1); break;
      case L'd': out += two(t.tm_mday); break;
      case L'H': out += two(t.tm_hour); break;
      // Hours on the 12-hour clock run 12, 1, ..., 11: both 0 and 12 print as 12, and 13 prints as
      // 01.
      case L'I': out += two(t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12); break;
      case L'M': out += two(t.tm_min); break;
      case L'S': out += two(t.tm_sec); break;
      case L'p': out += t.tm_hour < 12 ? L"AM" : L"PM"; break;
      case L'j': std::swprintf(b, 32, L"%03d", t.tm_yday + 1); out += b; break;
      case L'w': std::swprintf(b, 32, L"%d", t.tm_wday); out += b; break;
      case L'A': out += days[t.tm_wday % 7]; break;
      case L'a': out += std::wstring(days[t.tm_wday % 7]).substr(0, 3); break;
      case L'B': out += months[t.tm_mon % 12]; break;
      case L'b': out += std::wstring(months[t.tm_mon % 12]).substr(0, 3); break;
      case L'x': out += two(t.tm_mon + 1) + L"/" + two(t.tm_mday) + L"/" + two((t.tm_year + 1900) % 100); break;
      case L'X': out += two(t.tm_hour) + L":" + two(t.tm_min) + L":" + two(t.tm_sec); break;
      case L'c':
        out += two(t.tm_mon + 1) + L"/" + two(t.tm_mday) + L"/" + two((t.tm_year + 1900) % 100) + L" " +
               two(t.tm_hour) + L":" + two(t.tm_min) + L":" + two(t.tm_sec);
        break;
      default: return false;
    }
    return true;
  });
}

}  // namespace

// ---------------------------------------------------------------- CTimeSpan

CString CTimeSpan::Format(LPCWSTR pFormat) const {
  // Hours, minutes and seconds are what remains below the next larger unit: 90061 seconds with "%D
  // %H:%M:%S" give "1 01:01:01". A format without %D therefore drops whole days.
  return expand(pFormat, [this](wchar_t c, std::wstring& out) {
    switch (c) {
      case L'D': out += std::to_wstring(GetDays()); break;
      case L'H': out += two(GetHours()); break;
      case L'M': out += two(GetMinutes()); break;
      case L'S': out += two(GetSeconds()); break;
      default: return false;
    }
    return true;
  });
}

// ---------------------------------------------------------------- CTime

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST) {
  std::tm t{};
  t.tm_year = nYear - 1900;
  t.tm_mon = nMonth - 1;
  t.tm_mday = nDay;
  t.tm_hour = nHour;
  t.tm_min = nMin;
  t.tm_sec = nSec;
  t.tm_isdst = nDST < 0 ? -1 : nDST;
  // mktime normalises fields instead of rejecting them, so 31 April becomes 1 May;
  // COleDateTime::SetDateTime refuses such a date.
  std::time_t v = std::mktime(&t);
  if (v == static_cast<std::time_t>(-1)) AfxThrowInvalidArgException();
  m_time = static_cast<LONGLONG>(v);
}

CTime CTime::GetCurrentTime() { return CTime(static_cast<LONGLONG>(std::time(nullptr))); }

std::tm* CTime::GetGmtTm(std::tm* ptm) const {
  std::time_t v = static_cast<std::time_t>(m_time);
  return ptm != nullptr ? gmtime_r(&v, ptm) : nullptr;
}

std::tm* CTime::GetLocalTm(std::tm* ptm) const {
  std::time_t v = static_cast<std::time_t>(m_time);
  return ptm != nullptr ? localtime_r(&v, ptm) : nullptr;
}

namespace {
// Each call converts the whole time again, so code that needs several fields does less work with
// one GetLocalTm.
std::tm localOf(const CTime& t) {
  std::tm r{};
  t.GetLocalTm(&r);
  return r;
}
}  // namespace

int CTime::GetYear() const { return localOf(*this).tm_year + 1900; }
int CTime::GetMonth() const { return localOf(*this).tm_mon + 1; }
int CTime::GetDay() const { return localOf(*this).tm_mday; }
int CTime::GetHour() const { return localOf(*this).tm_hour; }
int CTime::GetMinute() const { return localOf(*this).tm_min; }
int CTime::GetSecond() const { return localOf(*this).tm_sec; }
int CTime::GetDayOfWeek() const { return localOf(*this).tm_wday + 1; }

CString CTime::Format(LPCWSTR pFormat) const { return formatTm(pFormat, localOf(*this)); }

CString CTime::FormatGmt(LPCWSTR pFormat) const {
  std::tm t{};
  GetGmtTm(&t);
  return formatTm(pFormat, t);
}

// ---------------------------------------------------------------- COleDateTime

COleDateTime::COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) {
  // The result code is dropped here; a caller learns of bad fields from GetStatus.
  SetDateTime(nYear, nMonth, nDay, nHour, nMin, nSec);
}

COleDateTime::COleDateTime(const CTime& t) {
  std::tm l{};
  t.GetLocalTm(&l);
  SetDateTime(l.tm_year + 1900, l.tm_mon + 1, l.tm_mday, l.tm_hour, l.tm_min, l.tm_sec);
}

COleDateTime COleDateTime::GetCurrentTime() { return COleDateTime(CTime::GetCurrentTime()); }

int COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) {
  // February stands at 29 so that the table serves all years; the leap test below refuses the 29th
  // in common years. The month range has to be tested before the table is indexed with it.
  static const int mdays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
  if (nYear < 100 || nYear > 9999 || nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > mdays[nMonth - 1] ||
      (nMonth == 2 && nDay == 29 && !leap) || nHour < 0 || nHour > 23 || nMin < 0 || nMin > 59 || nSec < 0 ||
      nSec > 59) {
    m_dt = 0;
    m_status = invalid;
    return 1;
  }
  // Subtracting the negative epoch adds 25569, the OLE number of 1970-01-01. 1899-12-29 becomes
  // -1, and 06:00 on that day is stored as -1.25.
  const long long days = daysFromCivil(nYear, static_cast<unsigned>(nMonth), static_cast<unsigned>(nDay)) - kOleEpochDays;
  const double frac = (nHour * 3600.0 + nMin * 60.0 + nSec) / 86400.0;
  // Dates before 1899-12-30 keep the time as a positive fraction after a negative day number.
  m_dt = days >= 0 ? days + frac : days - frac;
  m_status = valid;
  return 0;
}

namespace {
void splitOle(double dt, int& y, int& mo, int& d, int& h, int& mi, int& s, int& wday) {
  double day = std::trunc(dt);
  // The sign belongs to the day number only, so the time is the absolute fraction: -1.25 is day -1
  // at 06:00.
  double frac = std::fabs(dt - day);
  // Most times of day have no exact binary fraction; rounding to the nearest second keeps them
  // from reading one second short.
  long long secs = std::llround(frac * 86400.0);
  long long dayNo = static_cast<long long>(day);
  if (secs >= 86400) {
    secs -= 86400;
    dayNo += dt >= 0 ? 1 : -1;
  }
  civilFromDays(dayNo + kOleEpochDays, y, mo, d);
  h = static_cast<int>(secs / 3600);
  mi = static_cast<int>(secs / 60 % 60);
  s = static_cast<int>(secs % 60);
  long long z = dayNo + kOleEpochDays;  // 1970-01-01 was a Thursday
  // The remainder of a negative day number is negative, hence the added 7: for 1969-12-31, z = -1
  // gives (-1 + 7 + 4) % 7 = 3, Wednesday.
  wday = static_cast<int>(((z % 7) + 7 + 4) % 7);
}
}  // namespace

// Every getter made here splits m_dt anew and ignores m_status, so a date refused by SetDateTime,
// with m_dt at 0, reads as 1899-12-30.
#define OLE_FIELD(name, expr)                \
  int COleDateTime::name() const {           \
    int y, mo, d, h, mi, s, w;               \
    splitOle(m_dt, y, mo, d, h, mi, s, w);   \
    return expr;                             \
  }
OLE_FIELD(GetYear, y)
OLE_FIELD(GetMonth, mo)
OLE_FIELD(GetDay, d)
OLE_FIELD(GetHour, h)
OLE_FIELD(GetMinute, mi)
OLE_FIELD(GetSecond, s)
OLE_FIELD(GetDayOfWeek, w + 1)
#undef OLE_FIELD

CString COleDateTime::Format(LPCWSTR pFormat) const {
  if (m_status != valid) return CString();
  int y, mo, d, h, mi, s, w;
  splitOle(m_dt, y, mo, d, h, mi, s, w);
  std::tm t{};
  t.tm_year = y - 1900;
  t.tm_mon = mo - 1;
  t.tm_mday = d;
  t.tm_hour = h;
  t.tm_min = mi;
  t.tm_sec = s;
  t.tm_wday = w;
  // tm_yday counts from 0, so 1 February gives 31 and %j prints 032.
  t.tm_yday = static_cast<int>(daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) - daysFromCivil(y, 1, 1));
  return formatTm(pFormat, t);
}
