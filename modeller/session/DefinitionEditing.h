#pragma once
// The shell's definition editor: one definition of a kind edited in that kind's dialog.
// Functions defined in higher layers (scripts/layer-check --halves):
//   EditDefinitionOfKind: shell/DefinitionEditing.cpp
//   RunDefinitionDialog: shell/DefinitionEditing.cpp

class V_ClsData_Def_Base;

/// Opens the definition block for write, runs its kind's dialog with the editing flag 1 (8
/// isolated footing, 16 pile, 32 pile cap, 128 foundation beam, 1024 tie beam, 4096 strip
/// footing, 8192 column pier, 0x20000 raft haunch), closes the block and returns whether the dialog was confirmed.
/// False for any other kind, for a kind without a dialog and for a block of another class.
bool EditDefinitionOfKind(int kind, V_ClsData_Def_Base* def);
/// Runs the kind's definition dialog on the definition, flag 0 for a new one and 1 for a
/// modification; nonzero when the user confirmed (the pile dialog: its result 1 only). 0 for a
/// kind without a dialog and for a definition of another class.
int RunDefinitionDialog(int kind, V_ClsData_Def_Base* def, int flag);
