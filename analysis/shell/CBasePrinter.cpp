/*
 * Supplies the virtual destructor of the draw-state class, with no extra cleanup.
 */
#include "shell/CBasePrinter.h"

CBasePrinter::~CBasePrinter() = default;
