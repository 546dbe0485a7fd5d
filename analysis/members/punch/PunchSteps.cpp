#include "members/punch/PunchSteps.h"

#include "members/punch/CPunchMember.h"
#include "members/punch/PunchGenerate.h"

void BuildPunchWallGroups() { GeneratePunchMembers(); }
void BuildColumnWallPunchGroups() { AssignPunchBearings(); }
void BuildCompressMembers() {
  CreateCompressMembers();
  AssignCompressBearings();
}
