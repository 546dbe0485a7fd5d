#pragma once
// The bounded word reader of the superstructure's results file (layout in
// import/UpperResultsFile.h): 4-byte little-endian integers and floats, 8-byte doubles, names in
// code page 936.
// Functions defined in higher layers (scripts/layer-check --halves):
//   ReadUpperResultsText: import/UpperResultsFile.cpp
#include "classlib/CFile.h"
#include "classlib/CString.h"

#include <cstdint>
#include <string>
#include <utility>

/// Bytes served from memory as a file: a results file read whole, or its text form converted.
class BytesFile : public CFile {
 public:
  BytesFile() = default;
  explicit BytesFile(std::string bytes) : m_bytes(std::move(bytes)) {}
  void SetBytes(std::string bytes) {
    m_bytes = std::move(bytes);
    m_pos = 0;
  }
  UINT Read(void* p, UINT n) override;
  ULONGLONG Seek(LONGLONG off, UINT from) override;
  ULONGLONG GetLength() const override { return m_bytes.size(); }
  ULONGLONG GetPosition() const override { return m_pos; }
  void Close() override {}
  void Abort() override {}

 private:
  std::string m_bytes;
  std::size_t m_pos = 0;
};

/// Bounded reader of the results file: each read fails, and every later one, once the file ends.
class UpperResultsReader {
 public:
  explicit UpperResultsReader(CFile& file) : m_file(file) {}
  bool Int(int& v);
  bool Float(float& v);
  bool Double(double& v);
  bool Floats(float* v, int n);
  bool Doubles(double* v, int n);
  /// n bytes as a name (code page 936, up to the first zero).
  bool Name(int n, std::wstring& name);
  /// A count that at least minBytes per item must follow; fails on a negative or larger one.
  bool Count(int& n, int minBytes);
  bool Skip(int bytes);
  bool Failed() const { return m_failed; }
  std::uint64_t BytesLeft() const;
  CFile& File() { return m_file; }

 private:
  bool Raw(void* p, unsigned n);
  CFile& m_file;
  bool m_failed = false;
};

/// The bytes of the text form at textPath as the binary file would hold them; false when it cannot
/// be read or is refused. Defined with the import's results file (import/UpperResultsFile.cpp).
bool ReadUpperResultsText(const CString& textPath, std::string& bytes);
