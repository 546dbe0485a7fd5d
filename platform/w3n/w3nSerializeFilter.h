#pragma once
// Serialisation filters of the drawing database: values in a fixed order, no names or tags.
// Integers are 4 bytes little-endian (long, unsigned long and int alike), doubles 8 bytes,
// strings a 4-byte count of UTF-16 units and the units, ids their 8-byte handle and 4-byte save
// number. Reading past the end raises the class library's archive exception (end of file).
#include "classlib/CString.h"
#include "w3n/w3nUniqueID.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class w3nSerializeFilter {
 public:
  virtual ~w3nSerializeFilter() = default;
  virtual bool IsStoring() const = 0;
  /// Raw bytes in stream order.
  virtual void Write(const void* data, std::size_t size) = 0;
  virtual void Read(void* data, std::size_t size) = 0;

  w3nSerializeFilter& operator<<(std::int32_t v);
  w3nSerializeFilter& operator<<(std::uint32_t v);
  w3nSerializeFilter& operator<<(long v);
  w3nSerializeFilter& operator<<(double v);
  w3nSerializeFilter& operator<<(const CString& v);
  w3nSerializeFilter& operator<<(const w3nUniqueID& v);
  w3nSerializeFilter& operator>>(std::int32_t& v);
  w3nSerializeFilter& operator>>(std::uint32_t& v);
  w3nSerializeFilter& operator>>(long& v);
  w3nSerializeFilter& operator>>(double& v);
  w3nSerializeFilter& operator>>(CString& v);
  w3nSerializeFilter& operator>>(w3nUniqueID& v);
};

/// A filter over a memory buffer: written first, then read back after SetToRead.
class w3nSerializeMemory : public w3nSerializeFilter {
 public:
  explicit w3nSerializeMemory(bool storing = true) : m_storing(storing) {}
  /// A reading filter over given bytes.
  explicit w3nSerializeMemory(std::vector<unsigned char> bytes) : m_storing(false), m_bytes(std::move(bytes)) {}
  bool IsStoring() const override { return m_storing; }
  void Write(const void* data, std::size_t size) override;
  void Read(void* data, std::size_t size) override;
  /// Switches from writing to reading from the start.
  void SetToRead() {
    m_storing = false;
    m_pos = 0;
  }
  const std::vector<unsigned char>& Bytes() const { return m_bytes; }
  std::size_t Position() const { return m_pos; }

 private:
  bool m_storing;
  std::vector<unsigned char> m_bytes;
  std::size_t m_pos = 0;
};
