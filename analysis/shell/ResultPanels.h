#pragma once
class QControlBar;
class CDialog;
class CdlgFeaWarning;

/// Docked result and tool panels: bar, dialog, kind asked for and kind shown (-1 at load and
/// after a reset, 0 none).
extern QControlBar* g_pResultBar;
extern CDialog* g_pResultDlg;
extern int g_nResultPanelKind;
extern int g_nResultPanelShown;
extern QControlBar* g_pToolBar;
extern CDialog* g_pToolDlg;
extern int g_nToolPanelKind;
extern int g_nToolPanelShown;

/// The two modeless analysis-warning windows.
extern CdlgFeaWarning* g_pFeaWarning1;
extern CdlgFeaWarning* g_pFeaWarning2;

/// Shows the result panel of a kind; kind 0 closes it.
void ShowResultPanel(int kind);
/// Shows the tool panel of a kind (1 display options, 2 member search, 3 layer options); kind 0 closes it.
void ShowToolPanel(int kind);
void CloseResultPanel();
void CloseToolPanel();
/// Closes both panels and resets the panel kinds, the analysis status flags and the stage choices.
void ResetResultPanels();
/// Closes the contour-range dialog of the result panel, when there is one.
void CloseContourRangeDialog();
/// Puts the view saved by SaveViewState back: 1 restored, 0 none saved (plan view of the extents).
int RestoreViewState();
/// Deletes both analysis-warning windows and clears their pointers.
void DeleteFeaWarnings();
