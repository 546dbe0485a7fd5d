#pragma once
// The defaults the superstructure import starts from.
class ClassUpperImport;

/// Puts the foundation parameter block back to the import defaults (keys without one keep their
/// value) without carried rows (under Eurocode 2 and ACI 318M-14 the materials take the edition's
/// steel grades and minimum ratio), sets the geological-data path to the project folder's "NULL" and clears every
/// load-family flag of g_LoadCaseUsed.
void ResetImportParameters(ClassUpperImport& context);
