#pragma once
// Memory pool of the drawing database: blocks of one size carved from chunks, reused after
// deallocate. A new chunk holds m_stObjs blocks; new memory is zero-filled, and callers zero a
// block before they give it back, so that every block handed out is zero-filled.
#include <cstddef>
#include <map>
#include <memory>
#include <vector>

class w3nMempool {
 public:
  /// The pool of the drawing window (one pool here, whatever the window).
  static w3nMempool* GetInstance(void* window);
  void* allocate(std::size_t size);
  void deallocate(void* block, std::size_t size);
  /// Blocks per new chunk.
  static int m_stObjs;

 private:
  std::map<std::size_t, std::vector<void*>> m_free;
  std::vector<std::unique_ptr<unsigned char[]>> m_chunks;
};
