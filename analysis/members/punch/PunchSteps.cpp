#include "members/punch/PunchSteps.h"

void BuildPunchWallGroups() {}
void BuildColumnWallPunchGroups() {}
void BuildCompressMembers() {}
