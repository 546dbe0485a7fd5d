/*
 * Holds the global point list and clones with zero settlement.
 */
#include "members/pile/CSettlePoint.h"

CSettlePoint::~CSettlePoint() = default;

CSettlePoint* CSettlePoint::clone() const { return new CSettlePoint; }

CSettlePointArray g_arrSettlePoint;
