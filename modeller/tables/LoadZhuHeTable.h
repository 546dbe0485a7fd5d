#pragma once
// Plug-in-wide state of the combination table "LoadZhuHe".

/// 1 when the last check found combinations in the table, 0 otherwise.
extern int g_HasLoadCombinations;
