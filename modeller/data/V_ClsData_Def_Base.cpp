/*
 * Gives the member definitions their copying and their memory. A copy is made by writing the
 * source to a memory stream and reading it back into the target, so it carries just what the
 * class's Serialize streams.
 */
#include "data/V_ClsData_Def_Base.h"

#include "w3n/w3nMempool.h"

#include <cstring>
#include <new>

#include "w3n/w3nSerializeFilter.h"

void V_ClsData_Def_Base::Serialize(w3nSerializeFilter* f) {
  w3nDbBlock::Serialize(f);
  if (f->IsStoring())
    *f << lID;
  else
    *f >> lID;
}

V_ClsData_Def_Base* AssignBySerialize(V_ClsData_Def_Base* target, const V_ClsData_Def_Base& source) {
  w3nSerializeMemory mem(true);
  const_cast<V_ClsData_Def_Base&>(source).Serialize(&mem);
  mem.SetToRead();
  target->Serialize(&mem);
  return target;
}

V_ClsData_Def_Base* V_ClsData_Def_Base::Clone() const {
  V_ClsData_Def_Base* copy = AssignBySerialize(GetNewInstance(), *this);
  // Set after the copy, so nothing read from the stream can replace it.
  copy->Setid(w3nUniqueID::ERR);
  return copy;
}

void* NewDefinitionMemory(std::size_t size, std::size_t classSize) {
  if (size != classSize) return ::operator new(size);
  w3nMempool::m_stObjs = 128;
  void* block = w3nMempool::GetInstance(nullptr)->allocate(size);
  w3nMempool::m_stObjs = 32;
  return block;
}

void DeleteDefinitionMemory(void* block, std::size_t size, std::size_t classSize) {
  if (block == nullptr) return;
  // Must mirror the test in NewDefinitionMemory, or a block would return to the wrong allocator.
  if (size != classSize) {
    ::operator delete(block);
    return;
  }
  std::memset(block, 0, size);
  w3nMempool::GetInstance(nullptr)->deallocate(block, size);
}
