/*
 * Passes the model on to the generators; compression members are created first, then given the
 * bearings they rest on.
 */
#include "members/punch/PunchSteps.h"

#include "model/CPunchMember.h"
#include "members/punch/PunchGenerate.h"

void BuildPunchWallGroups(CBaseModel& model) { GeneratePunchMembers(model); }
void BuildColumnWallPunchGroups(CBaseModel& model) { AssignPunchBearings(model); }
void BuildCompressMembers(CBaseModel& model) {
  CreateCompressMembers(model);
  AssignCompressBearings(model);
}
