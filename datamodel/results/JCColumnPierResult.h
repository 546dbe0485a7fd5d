#pragma once
// Drawing bars of a column pier.
#include <memory>

#include "kovdata/kovDispatchBar.h"

/// Two bar descriptions and two counts of a column pier, held in a block of its own.
class JCColumnPierResult {
 public:
  struct Block {
    kovDispatchBar bar1;
    kovDispatchBar bar2;
    int n1 = 0;
    int n2 = 0;
  };

  JCColumnPierResult() : m_pBlock(std::make_unique<Block>()) {}
  JCColumnPierResult(const JCColumnPierResult& o) : m_pBlock(std::make_unique<Block>(*o.m_pBlock)) {}
  JCColumnPierResult& operator=(const JCColumnPierResult& o) {
    if (this != &o) *m_pBlock = *o.m_pBlock;
    return *this;
  }
  ~JCColumnPierResult() = default;

  Block& Bars() { return *m_pBlock; }
  const Block& Bars() const { return *m_pBlock; }

 private:
  std::unique_ptr<Block> m_pBlock;
};
