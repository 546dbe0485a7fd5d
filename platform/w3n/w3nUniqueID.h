#pragma once
// Id of a drawing-database object with its save number (its 0-based position in its group when
// the group was last numbered).
#include <cstdint>

class w3nUniqueID {
 public:
  static const w3nUniqueID ERR;
  w3nUniqueID() = default;
  explicit w3nUniqueID(std::int64_t handle, std::int32_t save = -1) : m_handle(handle), m_save(save) {}
  std::int64_t GetHandle() const { return m_handle; }
  std::int32_t GetSave() const { return m_save; }
  void SetSave(std::int32_t save) { m_save = save; }
  bool IsErr() const { return m_handle < 0; }
  bool operator==(const w3nUniqueID& o) const { return m_handle == o.m_handle; }
  bool operator!=(const w3nUniqueID& o) const { return m_handle != o.m_handle; }
  bool operator<(const w3nUniqueID& o) const { return m_handle < o.m_handle; }

 private:
  std::int64_t m_handle = -1;
  std::int32_t m_save = -1;
};
