#pragma once
// Docked result and tool panels: their bars, dialogs and kinds.
class QControlBar;
class CDialog;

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

/// Shows the result panel of a kind in the result-panel bar (built when the kind changes); kind 0
/// closes it. Kinds without a panel of their own are recorded only.
void ShowResultPanel(int kind);
/// Builds the result-panel bar with the panel of the asked kind and does the kind's opening steps;
/// null (and no bar) for a kind without a panel.
CDialog* CreateResultPanel(int kind);
/// Shows the tool panel of a kind (1 display options, 2 member search, 3 layer options); kind 0 closes it.
void ShowToolPanel(int kind);
void CloseResultPanel();
/// The current result panel leaves the host: its window is destroyed now, the object at the next
/// opening or reset (a panel closing itself from its own handler).
void RetireResultPanel();
void CloseToolPanel();
/// Builds the tool-panel bar with the panel of a kind (1 drawing options, 2 member search, 3 layer
/// options); null (and no bar) for a kind without a panel.
CDialog* CreateToolPanel(int kind);
/// The current tool panel leaves the host: its window is destroyed now, the object at the next
/// opening or reset (a panel closing itself from its own handler).
void RetireToolPanel();
/// Creates the panel's window from its template and docks it in a new bar at the zone; the panel
/// becomes `current`. A window that cannot be created deletes the panel: false.
bool DockPanel(CDialog* panel, UINT idTemplate, QControlBar*& bar, CDialog*& current, int zone);
/// Closes both panels and resets the panel kinds, the analysis status flags and the stage choices.
void ResetResultPanels();
/// Closes the contour-range dialog of the result panel, when there is one.
void CloseContourRangeDialog();
/// Puts the view saved by SaveViewState back: 1 restored, 0 none saved (plan view of the extents).
int RestoreViewState();
/// An option panel (drawing options or layer options) that the host reloads from the drawer
/// (direction 0) after a result panel's Apply.
class COptionPanelExchange {
 public:
  virtual ~COptionPanelExchange() = default;
  virtual void ExchangeDrawOptions(int direction) = 0;
  virtual void ExchangeLayerFlags(int direction) = 0;
};
/// Reloads the open option panel when it sits beside a result panel that it describes.
void RefreshOptionPanel();
/// Copies option values into the open result panel when a tool panel is open: beside the drawing
/// options the beam style (and the draw state's contour forms for the reaction, bearing and envelope
/// panels); beside the layer options the drawer's layer flags (after the layer-option panel's OK).
void SyncResultPanelFromOptions();

