#include "classlib/CMap.h"

#include <cstdlib>

namespace classlib {

UINT HashString(const wchar_t* key) {
  UINT h = 0;
  if (key != nullptr)
    while (*key) h = (h << 5) + h + static_cast<UINT>(*key++);
  return h;
}

UINT HashString(const char* key) {
  UINT h = 0;
  if (key != nullptr)
    while (*key) h = (h << 5) + h + static_cast<unsigned char>(*key++);
  return h;
}

void* Plex::Alloc() {
  if (m_free == nullptr) {
    // One block: a link to the previous block, then m_nBlock slots, chained last-first into
    // the free list so that they are handed out in address order.
    const std::size_t slot = (m_cb + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);
    const std::size_t header = alignof(std::max_align_t) > sizeof(void*) ? alignof(std::max_align_t) : sizeof(void*);
    char* block = static_cast<char*>(std::malloc(header + slot * m_nBlock));
    if (block == nullptr) AfxThrowMemoryException();
    *reinterpret_cast<void**>(block) = m_blocks;
    m_blocks = block;
    for (std::size_t i = m_nBlock; i-- > 0;) {
      Node* n = reinterpret_cast<Node*>(block + header + i * slot);
      n->next = m_free;
      m_free = n;
    }
  }
  Node* n = m_free;
  m_free = n->next;
  return n;
}

void Plex::Free(void* p) {
  Node* n = static_cast<Node*>(p);
  n->next = m_free;
  m_free = n;
}

void Plex::FreeAll() {
  while (m_blocks != nullptr) {
    void* next = *static_cast<void**>(m_blocks);
    std::free(m_blocks);
    m_blocks = next;
  }
  m_free = nullptr;
}

}  // namespace classlib
