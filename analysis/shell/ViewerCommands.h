#pragma once
// Commands that open the model viewers, the result folder, the help file and the release notes,
// insert or clear the reference drawing, switch line widths and draw the test contour legend.
struct ViewerLibrary;

/// Record of the 3-D viewer opened by "VTK"; released when that command ends.
extern ViewerLibrary* g_pVtkViewer;

/// Command-life cleaner of "DrawFM": closes and releases the viewer of the record, frees its
/// library and deletes the record. 0.
int ReleaseSapViewer(void* record);
/// Command-end callback of "VTK": the same for g_pVtkViewer, which is cleared. 0.
int ReleaseVtkViewer(void* unused);

void Cmd_DrawFM();
void Cmd_VTK();
void Cmd_InsertReference();
void Cmd_ClearReference();
void Cmd_OpenJcFolder();
void Cmd_FAQ();
void Cmd_CheckVersion();
void Cmd_OpenLineWidth();
void Cmd_CloseLW();
void Cmd_RunZudInterface();
