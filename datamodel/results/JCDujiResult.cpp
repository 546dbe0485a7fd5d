#include "results/JCDujiResult.h"

JCDujiResult::JCDujiResult() = default;
JCDujiResult::JCDujiResult(const JCDujiResult&) = default;
JCDujiResult& JCDujiResult::operator=(const JCDujiResult&) = default;
JCDujiResult::~JCDujiResult() = default;
