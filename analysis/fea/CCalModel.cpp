/*
 * Gives the calculation model its virtual destructor, defined out of line.
 */
#include "fea/CCalModel.h"

CCalModel::~CCalModel() = default;
