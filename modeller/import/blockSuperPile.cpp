/*
 * Serialises the pile record before the value, and clones by writing to memory and reading back.
 */
#include "import/blockSuperPile.h"

#include "w3n/w3nSerializeFilter.h"

void blockSuperPile::Serialize(w3nSerializeFilter* f) {
  pile.Serialize(f);
  if (f->IsStoring())
    *f << value;
  else
    *f >> value;
}

blockSuperPile* blockSuperPile::CloneSuperPile() const {
  w3nSerializeMemory memory(true);
  const_cast<blockSuperPile*>(this)->Serialize(&memory);
  memory.SetToRead();
  auto* copy = new blockSuperPile;
  copy->Serialize(&memory);
  // Serialize leaves these two out, so they are copied directly.
  copy->reported = reported;
  copy->source = source;
  return copy;
}
