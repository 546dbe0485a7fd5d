/*
 * Packs integer lists into one compressed block, empties them, and later refills them from it. The
 * constructor flattens the lists and compresses them; Restore runs the same steps backwards, and
 * the destructor calls it too. The list pointers are kept, so the lists must outlive this object.
 */
#include "fea/IntListsAside.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>
#include <utility>

#include "fea/WordSteps.h"
#include "fea/ZstdCopy.h"

IntListsAside::IntListsAside(std::vector<CIntArray*> lists) {
  lists.erase(std::remove(lists.begin(), lists.end(), nullptr), lists.end());
  if (lists.empty()) return;
  try {
    std::vector<std::int32_t> raw;
    std::size_t values = 0;
    for (const CIntArray* l : lists) {
      // The count before each list's values lets Restore cut the block up again: {5, 7} and {9}
      // become 2, 5, 7, 1, 9.
      raw.push_back(static_cast<std::int32_t>(l->GetSize()));
      raw.insert(raw.end(), l->GetData(), l->GetData() + l->GetSize());
      values += static_cast<std::size_t>(l->GetSize());
    }
    const std::size_t bytes = raw.size() * sizeof(std::int32_t);
    wordsteps::Steps(raw.data(), raw.size(), 1);
    if (!zstdcopy::Pack(raw.data(), bytes, m_packed)) return;
    m_rawBytes = bytes;
    m_values = values;
  } catch (const std::bad_alloc&) {
    m_packed.clear();
    m_rawBytes = m_values = 0;
    return;
  }
  // The lists are emptied only once the packed copy exists, and m_lists is filled last, so after a
  // failure Restore finds nothing to do.
  for (CIntArray* l : lists) {
    l->RemoveAll();
    l->FreeExtra();
  }
  m_lists = std::move(lists);
}

IntListsAside::~IntListsAside() { Restore(); }

void IntListsAside::Restore() {
  if (m_lists.empty()) return;
  std::vector<std::int32_t> raw(m_rawBytes / sizeof(std::int32_t));
  zstdcopy::Unpack(m_packed, raw.data(), m_rawBytes);
  wordsteps::Sums(raw.data(), raw.size(), 1);
  std::size_t at = 0;
  for (CIntArray* l : m_lists) {
    const auto n = static_cast<std::size_t>(raw[at++]);
    l->SetSize(static_cast<INT_PTR>(n));
    std::copy(raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + n),
              l->GetData());
    at += n;
  }
  m_lists.clear();
  std::vector<std::uint8_t>().swap(m_packed);
  m_rawBytes = m_values = 0;
}
