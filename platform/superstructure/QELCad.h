#pragma once
// The superstructure modeller's project: its path (folder\title, no extension) and its parameters.
// The project is the host's project folder; its title is that of the folder's one "*.qel" file,
// else the folder's own name. A set name (also an empty one) replaces it until the next set.

/// Copies the current project path into path (at most size characters with the terminator);
/// 1 when there is a project, else 0 with an empty path.
int qelGetPrjName(wchar_t* path, int size);
/// Sets the current project path; an empty or null path means no project.
void qelSetPrjName(const wchar_t* path);
/// Integer value of a superstructure parameter; 0 unless set.
int qelGetSPara(int key);

namespace qelcad {
/// Sets a superstructure parameter (tests).
void SetSPara(int key, int value);
/// Forgets the set project name and parameters (tests).
void Reset();
}  // namespace qelcad
