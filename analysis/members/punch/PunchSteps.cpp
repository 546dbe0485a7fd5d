#include "members/punch/PunchSteps.h"

#include "model/CPunchMember.h"
#include "members/punch/PunchGenerate.h"

void BuildPunchWallGroups() { GeneratePunchMembers(); }
void BuildColumnWallPunchGroups() { AssignPunchBearings(); }
void BuildCompressMembers() {
  CreateCompressMembers();
  AssignCompressBearings();
}
