#include "model/CZivRoom.h"

CZivRoom::~CZivRoom() = default;
