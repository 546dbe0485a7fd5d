#pragma once
// Punching and local-compression members of data generation. Each runs on the current model; a model without such members is left as it is.

/// Wall groups for raft punching.
void BuildPunchWallGroups();
/// Combined column and wall groups for raft punching.
void BuildColumnWallPunchGroups();
/// Local-compression members under columns, piers and piles.
void BuildCompressMembers();
