/*
 * Opens and closes the host's nested edit bracket, once each.
 */
#include "ops/clsEditBase.h"

#include "entities/EntityServices.h"

EditBracket::EditBracket() { BeginEditEntityNested(); }

void EditBracket::End() {
  if (!m_open) return;
  m_open = false;
  EndEditEntityNested();
}
