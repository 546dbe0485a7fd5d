#pragma once
// Calendar times (CTime, seconds since 1970), spans (CTimeSpan) and OLE dates (COleDateTime).
#include <compare>
#include <ctime>
#include "classlib/CString.h"

/// Signed time span in seconds.
class CTimeSpan {
 public:
  CTimeSpan() = default;
  CTimeSpan(LONGLONG seconds) : m_span(seconds) {}
  CTimeSpan(LONG lDays, int nHours, int nMins, int nSecs)
      : m_span(((static_cast<LONGLONG>(lDays) * 24 + nHours) * 60 + nMins) * 60 + nSecs) {}

  LONGLONG GetDays() const { return m_span / 86400; }
  LONGLONG GetTotalHours() const { return m_span / 3600; }
  LONG GetHours() const { return static_cast<LONG>(GetTotalHours() - GetDays() * 24); }
  LONGLONG GetTotalMinutes() const { return m_span / 60; }
  LONG GetMinutes() const { return static_cast<LONG>(GetTotalMinutes() - GetTotalHours() * 60); }
  LONGLONG GetTotalSeconds() const { return m_span; }
  LONG GetSeconds() const { return static_cast<LONG>(GetTotalSeconds() - GetTotalMinutes() * 60); }
  LONGLONG GetTimeSpan() const { return m_span; }

  /// %D days, %H hours within the day, %M minutes, %S seconds (two digits each but %D), %% a percent sign.
  CString Format(LPCWSTR pFormat) const;

  CTimeSpan operator+(CTimeSpan o) const { return CTimeSpan(m_span + o.m_span); }
  CTimeSpan operator-(CTimeSpan o) const { return CTimeSpan(m_span - o.m_span); }
  auto operator<=>(const CTimeSpan&) const = default;

 private:
  LONGLONG m_span = 0;
};

/// Point in time, seconds since 1970-01-01 UTC; field access and Format use local time, the Gmt forms UTC.
class CTime {
 public:
  CTime() = default;
  CTime(LONGLONG t) : m_time(t) {}
  /// Local calendar time (month 1-12).
  CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);

  static CTime GetCurrentTime();

  LONGLONG GetTime() const { return m_time; }
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;  // 1 = Sunday
  /// Calendar fields in UTC / local time written to *ptm; ptm, or null when the time has none.
  std::tm* GetGmtTm(std::tm* ptm) const;
  std::tm* GetLocalTm(std::tm* ptm) const;

  /// strftime codes (%Y %m %d %H %M %S %y %j %A ...), local time.
  CString Format(LPCWSTR pFormat) const;
  CString FormatGmt(LPCWSTR pFormat) const;

  CTimeSpan operator-(CTime o) const { return CTimeSpan(m_time - o.m_time); }
  CTime operator+(CTimeSpan s) const { return CTime(m_time + s.GetTimeSpan()); }
  CTime operator-(CTimeSpan s) const { return CTime(m_time - s.GetTimeSpan()); }
  auto operator<=>(const CTime&) const = default;

 private:
  LONGLONG m_time = 0;
};

/// Date as days since 1899-12-30 with the time as the fraction.
class COleDateTime {
 public:
  enum DateTimeStatus { error = -1, valid = 0, invalid = 1, null = 2 };

  COleDateTime() = default;
  COleDateTime(double dt) : m_dt(dt) {}
  COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);
  COleDateTime(const CTime& t);

  /// Local time now.
  static COleDateTime GetCurrentTime();

  int SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;  // 1 = Sunday
  DateTimeStatus GetStatus() const { return m_status; }
  void SetStatus(DateTimeStatus s) { m_status = s; }

  /// strftime codes as CTime::Format.
  CString Format(LPCWSTR pFormat) const;

  double m_dt = 0;
  DateTimeStatus m_status = valid;
};
