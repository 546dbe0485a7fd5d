#include "fea/PointerListAside.h"

#include <cstring>
#include <exception>
#include <new>

#include "classlib/CArray.h"
#include "fea/ZstdCopy.h"

namespace {
constexpr std::size_t kFrom = 4096;
}  // namespace

PointerListAside::PointerListAside(CPtrArray* list) {
  if (list == nullptr || static_cast<std::size_t>(list->GetSize()) < kFrom) return;
  const auto n = static_cast<std::size_t>(list->GetSize());
  try {
    // A list made in turn from the pools steps by one slot most of the time: the steps compress.
    std::vector<std::uint64_t> steps(n);
    std::uint64_t last = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const auto p = reinterpret_cast<std::uintptr_t>(list->GetAt(static_cast<INT_PTR>(i)));
      steps[i] = static_cast<std::uint64_t>(p) - last;
      last = p;
    }
    const std::size_t bytes = n * sizeof(std::uint64_t);
    if (!zstdcopy::Pack(steps.data(), bytes, m_packed)) return;
  } catch (const std::bad_alloc&) {
    m_packed.clear();
    return;
  }
  m_count = n;
  m_list = list;
  list->RemoveAll();
  list->FreeExtra();
}

PointerListAside::~PointerListAside() { Restore(); }

void PointerListAside::Restore() {
  if (m_list == nullptr) return;
  std::vector<std::uint64_t> steps(m_count);
  const std::size_t bytes = m_count * sizeof(std::uint64_t);
  zstdcopy::Unpack(m_packed, steps.data(), bytes);
  m_list->SetSize(static_cast<INT_PTR>(m_count));
  void** to = m_list->GetData();
  std::uint64_t at = 0;
  for (std::size_t i = 0; i < m_count; ++i) {
    at += steps[i];
    to[i] = reinterpret_cast<void*>(static_cast<std::uintptr_t>(at));
  }
  m_list = nullptr;
  std::vector<std::uint8_t>().swap(m_packed);
  m_count = 0;
}
