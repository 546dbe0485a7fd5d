#include "model/CZivPoly.h"

CZivPoly::~CZivPoly() = default;
