/*
 * Draws one tube whose layer id pairs SetCurrentLayerByKind's result with save number 16.
 */
#include "entities/V_qelTest.h"

#include "entities/MemberKinds.h"

void V_qelTest::ReDraw() {
  const w3nUniqueID layer(static_cast<std::int64_t>(SetCurrentLayerByKind(16)), 16);
  AppendRingCylinder({0, 0, 0}, {0, 0, 1000}, 500, 400, 30, layer);
}
