#pragma once
// Services of the placement and edit operations that the command entries use.

/// 1 when the analysis plug-in's model builder can be obtained and opens the model, else 0.
int IsJcModelBuilderReady();

/// While set (the start value) the raft edits record their undo steps; the argument entries of
/// the raft edit commands set it.
extern int g_RaftEditUndo;
