/*
 * Gives the load line's virtual destructor its one out-of-line definition.
 */
#include "model/CLoadLine.h"

CLoadLine::~CLoadLine() = default;
