#pragma once
// Punching bodies of data generation.

class CBaseModel;

/// Fills the model's punching list (per wall group when the long-limb option is on).
void GeneratePunchMembers(CBaseModel& model);
void GeneratePunchMembersByGroup(CBaseModel& model);
/// Two column-pier bodies (downward, upward) per column on a pier, numbered from the counter.
void GenerateColumnPierBodies(CBaseModel& model, int* counter);
/// Sets the bearing ids of every body of the list.
void AssignPunchBearings(CBaseModel& model);
/// Under Eurocode 2 and ACI 318M-14: pile bodies under walls, columns and foundation beams are not checked.
void SkipPilePunchUnderMembers(CBaseModel& model);
