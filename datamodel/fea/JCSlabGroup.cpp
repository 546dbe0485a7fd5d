/*
 * Sets a new plate group's default name and anchors its destructor.
 */
#include "fea/JCSlabGroup.h"

JCSlabGroup::JCSlabGroup() : m_strName(L"Slab-1") {}

JCSlabGroup::~JCSlabGroup() = default;
