#pragma once
// Failure of the SQL wrapper: every failure of the library arrives as this exception.
#include <exception>
#include <string>

/// Error of the SQL wrapper with the engine's integer result code (1 generic error,
/// 14 cannot open, 19 constraint, 21 misuse, ...) and its message.
class vSqlException : public std::exception {
 public:
  vSqlException(int code, std::string message, int systemErrno = 0)
      : m_code(code), m_systemErrno(systemErrno), m_message(std::move(message)) {}
  int errorCode() const noexcept { return m_code; }
  /// The system's error number behind a failed file write or open (ENOSPC), 0 when none is known.
  int systemErrno() const noexcept { return m_systemErrno; }
  const char* errorMessage() const noexcept { return m_message.c_str(); }
  const char* what() const noexcept override { return m_message.c_str(); }

 private:
  int m_code;
  int m_systemErrno;
  std::string m_message;
};
