#pragma once
// Exported audit interface: the calling module initialises the audit copy of the project, runs the
// audit, shows the findings per member kind and closes. Every export takes no argument.
class JCBaseModel;
class JCZiziRedave;

namespace JcAuditInterface {
/// Context and data interface (each once), audit copies deleted, model prepared; 1 or 0 (box shown,
/// audit closed).
int InitAuditBase();
/// A new audit drawer bound to the audit model; 1.
int InitAuditZoroZari();
int IsInitAuditBase();
int IsInitAuditZoroZari();
/// Initialises when needed, then shows the parameter sheet (its pages store into the settings).
void AuditBase_Para();
/// Initialises when needed, reads the design results (and the construction drawings when that
/// check is on), runs the audit, writes "JcAuditResult.dat" and shows every finding.
void AuditBase_Run();
/// Releases the model, the data interface, the context (which writes the settings) and the drawer.
void CloseAuditBase();
void CloseAuditZoroZari();
void ShowResult_AllBase();
void ShowResult_Duji();
void ShowResult_Diliang();
void ShowResult_Raft();
void ShowResult_Dais();
void ShowResult_Pile();
void ShowResult_Tiaoji();
void ShowResult_Pier();
void ShowResult_Laliang();
void ShowResult_Fsb();
/// Zooms to the member of the finding activated last; nothing without context or drawer.
void ShowResult_JcCom_Refind();
}  // namespace JcAuditInterface

/// Base model of the audit copy (null before InitAuditBase).
JCBaseModel* GetAuditBaseModel();
/// The audit drawer (a JcAudit_Draw): a drawing context bound to the audit model; creating one
/// replaces the former drawer and hover monitor.
JCZiziRedave* CreateAuditDrawer();
JCZiziRedave* GetAuditDrawer();
void DestroyAuditDrawer();
/// The drawer's view-option preset of a member code (910 and others: all kinds), floor 0 of the
/// host's floor list, then the redraw.
void SetAuditViewOptions(int memberCode);
/// 1 when the last export that could fail did its work, else 0.
int LastAuditExportSucceeded();
