#pragma once
// Failure of the SQL wrapper: every failure of the library arrives as this exception.
#include <exception>
#include <string>

/// Error of the SQL wrapper with the engine's integer result code (1 generic error,
/// 14 cannot open, 19 constraint, 21 misuse, ...) and its message.
class vSqlException : public std::exception {
 public:
  vSqlException(int code, std::string message) : m_code(code), m_message(std::move(message)) {}
  int errorCode() const noexcept { return m_code; }
  const char* errorMessage() const noexcept { return m_message.c_str(); }
  const char* what() const noexcept override { return m_message.c_str(); }

 private:
  int m_code;
  std::string m_message;
};
