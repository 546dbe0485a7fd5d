#pragma once
// What each control that the modeller's dialogs show without a label of their own holds, noted for the
// dialog listing in the session's language.

/// Notes the controls (after the dialogs registered their templates).
void NoteModellerControls();
