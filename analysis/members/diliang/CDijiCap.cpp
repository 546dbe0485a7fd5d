#include "members/diliang/CDijiCap.h"

CDijiCap::~CDijiCap() = default;
