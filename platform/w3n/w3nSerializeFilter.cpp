/*
 * Turns typed values into a flat run of bytes and back. The operators reduce a value to fixed-size
 * scalars, which Put and Get hand as raw bytes to the virtual Write and Read. Since nothing in the
 * stream marks a type, a reader must ask for the same types in the order they were written.
 */
#include "w3n/w3nSerializeFilter.h"

#include "classlib/CException.h"

#include <cstring>

const w3nUniqueID w3nUniqueID::ERR{};

namespace {

// The width in the stream is sizeof(T), so callers cast to a fixed-width type first.
template <class T>
void Put(w3nSerializeFilter& f, T v) {
  unsigned char b[sizeof(T)];
  std::memcpy(b, &v, sizeof(T));
  f.Write(b, sizeof(T));
}

template <class T>
T Get(w3nSerializeFilter& f) {
  unsigned char b[sizeof(T)];
  f.Read(b, sizeof(T));
  T v;
  std::memcpy(&v, b, sizeof(T));
  return v;
}

}  // namespace

w3nSerializeFilter& w3nSerializeFilter::operator<<(std::int32_t v) { Put(*this, v); return *this; }
w3nSerializeFilter& w3nSerializeFilter::operator<<(std::uint32_t v) { Put(*this, v); return *this; }
w3nSerializeFilter& w3nSerializeFilter::operator<<(long v) { Put(*this, static_cast<std::int32_t>(v)); return *this; }
w3nSerializeFilter& w3nSerializeFilter::operator<<(double v) { Put(*this, v); return *this; }

w3nSerializeFilter& w3nSerializeFilter::operator<<(const CString& v) {
  // The count goes first so the reader knows where the text ends: "AB" takes 4 + 2 * 2 = 8 bytes.
  Put(*this, static_cast<std::uint32_t>(v.GetLength()));
  for (int i = 0; i < v.GetLength(); ++i) Put(*this, static_cast<std::uint16_t>(v[i]));
  return *this;
}

w3nSerializeFilter& w3nSerializeFilter::operator<<(const w3nUniqueID& v) {
  Put(*this, v.GetHandle());
  Put(*this, v.GetSave());
  return *this;
}

w3nSerializeFilter& w3nSerializeFilter::operator>>(std::int32_t& v) { v = Get<std::int32_t>(*this); return *this; }
w3nSerializeFilter& w3nSerializeFilter::operator>>(std::uint32_t& v) { v = Get<std::uint32_t>(*this); return *this; }
w3nSerializeFilter& w3nSerializeFilter::operator>>(long& v) { v = Get<std::int32_t>(*this); return *this; }
w3nSerializeFilter& w3nSerializeFilter::operator>>(double& v) { v = Get<double>(*this); return *this; }

w3nSerializeFilter& w3nSerializeFilter::operator>>(CString& v) {
  const std::uint32_t n = Get<std::uint32_t>(*this);
  std::wstring s;
  // The count is unchecked stream data, so the reservation is capped; too large a count ends in
  // Read's exception.
  s.reserve(n < 4096 ? n : 4096);
  for (std::uint32_t i = 0; i < n; ++i) s.push_back(static_cast<wchar_t>(Get<std::uint16_t>(*this)));
  v = s.c_str();
  return *this;
}

w3nSerializeFilter& w3nSerializeFilter::operator>>(w3nUniqueID& v) {
  // Separate statements fix the read order, which function arguments would leave unspecified.
  const std::int64_t h = Get<std::int64_t>(*this);
  const std::int32_t save = Get<std::int32_t>(*this);
  v = w3nUniqueID(h, save);
  return *this;
}

void w3nSerializeMemory::Write(const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  m_bytes.insert(m_bytes.end(), p, p + size);
}

void w3nSerializeMemory::Read(void* data, std::size_t size) {
  // Subtracting cannot wrap, as m_pos never passes the size; with 10 bytes and m_pos 8, asking for
  // 4 throws and leaves m_pos at 8.
  if (size > m_bytes.size() - m_pos) AfxThrowArchiveException(CArchiveException::endOfFile);
  if (size == 0) return;  // an empty block's buffer may be null
  std::memcpy(data, m_bytes.data() + m_pos, size);
  m_pos += size;
}
