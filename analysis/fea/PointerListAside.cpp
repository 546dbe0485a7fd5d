#include "fea/PointerListAside.h"

#include <cstring>
#include <exception>
#include <new>

#include "classlib/CArray.h"
#include "fea/WordSteps.h"
#include "fea/ZstdCopy.h"

namespace {
constexpr std::size_t kFrom = 4096;
}  // namespace

PointerListAside::PointerListAside(CPtrArray* list) {
  if (list == nullptr || static_cast<std::size_t>(list->GetSize()) < kFrom) return;
  const auto n = static_cast<std::size_t>(list->GetSize());
  try {
    // A list made in turn from the pools steps by one slot most of the time: the steps compress.
    std::vector<void*> raw(list->GetData(), list->GetData() + n);
    const std::size_t bytes = n * sizeof(void*);
    wordsteps::Steps(raw.data(), bytes / 4, sizeof(void*) / 4);
    if (!zstdcopy::Pack(raw.data(), bytes, m_packed)) return;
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
  const std::size_t bytes = m_count * sizeof(void*);
  m_list->SetSize(static_cast<INT_PTR>(m_count));
  zstdcopy::Unpack(m_packed, m_list->GetData(), bytes);
  wordsteps::Sums(m_list->GetData(), bytes / 4, sizeof(void*) / 4);
  m_list = nullptr;
  std::vector<std::uint8_t>().swap(m_packed);
  m_count = 0;
}
