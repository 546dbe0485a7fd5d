#pragma once
// Functions defined in higher layers (scripts/layer-check --halves):
//   OpenResultDrawingFile: shell/SavedDrawings.cpp
//   SavedDrawingName: shell/SavedDrawings.cpp
//   SavedDrawingPath: shell/SavedDrawings.cpp
//   ShowSavedDrawing: shell/SavedDrawings.cpp
#include "classlib/CString.h"

/// File name of the saved drawing of a draw kind (601-604, 607, 921, 922); null for other kinds.
const wchar_t* SavedDrawingName(int drawKind);
/// Result folder + "\" + the saved drawing's name; empty for other kinds or without a result folder.
CString SavedDrawingPath(int drawKind);
/// Opens a saved drawing in place of the current one (hover monitor off, view kept, layers bound,
/// monitor back): 1 opened, 0 when the file is missing or cannot be opened.
int OpenResultDrawingFile(const CString& path);
/// A saved-drawing command: opens the kind's file when it exists, else draws the view with the preset and
/// saves it; then inserts the reference drawing and sets the kind in both draw states. Returns 1 when the
/// view was drawn anew.
int ShowSavedDrawing(int drawKind, void (*preset)(class CBasePrinter&));
