#include "model/CColumn.h"

#include <new>

CColumn::~CColumn() = default;

CColumn* CColumn::clone() const { return new (std::nothrow) CColumn(*this); }
