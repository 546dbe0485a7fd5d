#include "members/diliang/DiliangSteps.h"

void BuildDiliangChains() {}
void BuildDiliangGroups() {}
void ApplyDiliangDijiCapPara() {}
