// Every dialog of the analysis plug-in made once for "veza --dialogs" (namesakes: audit/ui, modeller/shell).
#include "ui/CDialog.h"
#include "shell/ControlNotes.h"
#include "shell/AttributePanels.h"
#include "shell/BearingPanels.h"
#include "shell/CDllDialog.h"
#include "shell/CdlgFeaWarning.h"
#include "shell/CheckPanels.h"
#include "shell/ContourRangeDialog.h"
#include "shell/DisplayPanels.h"
#include "shell/DlgAdvanPara.h"
#include "shell/DlgAnalysisOption.h"
#include "shell/DlgGradeValues.h"
#include "shell/ForcePanels.h"
#include "shell/LayerPanels.h"
#include "shell/LoadCasePanels.h"
#include "shell/OutputDialogs.h"
#include "shell/RebarPanels.h"
#include "shell/ResultPanelBase.h"
#include "shell/SlabGroupPanel.h"
#include "shell/WaterproofPanels.h"

namespace {

// A row gives the class twice, as the template argument and as text, and nothing here checks that
// the two agree, so a copied row needs both changed. The rows stand in plain character-code order,
// which puts NLBL before Neili and CdlgFeaWarning last. A dialog without a row is not handed to
// the catalogue by this function.
void MakeAll() {
  ui::DialogCatalogue::Make<CAdvParaExchangeDlg>(L"CAdvParaExchangeDlg");
  ui::DialogCatalogue::Make<CAttributePanel>(L"CAttributePanel");
  ui::DialogCatalogue::Make<CColorDefPanel>(L"CColorDefPanel");
  ui::DialogCatalogue::Make<CDlgAdvanParaAll>(L"CDlgAdvanParaAll");
  ui::DialogCatalogue::Make<CDlgAdvanParaBeam>(L"CDlgAdvanParaBeam");
  ui::DialogCatalogue::Make<CDlgAdvanParaDais>(L"CDlgAdvanParaDais");
  ui::DialogCatalogue::Make<CDlgAdvanParaOther>(L"CDlgAdvanParaOther");
  ui::DialogCatalogue::Make<CDlgAdvanParaPunch>(L"CDlgAdvanParaPunch");
  ui::DialogCatalogue::Make<CDlgAdvanParaRaft>(L"CDlgAdvanParaRaft");
  ui::DialogCatalogue::Make<CDlgAdvanParaSettle>(L"CDlgAdvanParaSettle");
  ui::DialogCatalogue::Make<CDlgAnalysisOption>(L"CDlgAnalysisOption");
  ui::DialogCatalogue::Make<CDlgBaseModelOption>(L"CDlgBaseModelOption");
  ui::DialogCatalogue::Make<CDlgCenterCheck>(L"CDlgCenterCheck");
  // MakeBy takes a factory because this constructor is given arguments, here 1.0 and 0.0, which a
  // Make row has no place for. The return type is spelled out since the lambda would otherwise
  // return a pointer to the derived class and not a CDialog*.
  ui::DialogCatalogue::MakeBy(L"CDlgCustomDrawZUD", []() -> CDialog* { return new CDlgCustomDrawZUD(1.0, 0.0); });
  ui::DialogCatalogue::Make<CDlgDijiCap>(L"CDlgDijiCap");
  ui::DialogCatalogue::Make<CDlgDijiCapBase>(L"CDlgDijiCapBase");
  ui::DialogCatalogue::Make<CDlgDijiCapEU>(L"CDlgDijiCapEU");
  ui::DialogCatalogue::Make<CDlgDijiCapUS>(L"CDlgDijiCapUS");
  ui::DialogCatalogue::Make<CDlgDisShape>(L"CDlgDisShape");
  ui::DialogCatalogue::Make<CDlgDrawOption>(L"CDlgDrawOption");
  ui::DialogCatalogue::Make<CDlgFanli>(L"CDlgFanli");
  ui::DialogCatalogue::Make<CDlgFeaPlateLoad>(L"CDlgFeaPlateLoad");
  ui::DialogCatalogue::Make<CDlgFeaPlateThick>(L"CDlgFeaPlateThick");
  ui::DialogCatalogue::Make<CDlgFsbDesign>(L"CDlgFsbDesign");
  ui::DialogCatalogue::Make<CDlgLayerOption>(L"CDlgLayerOption");
  ui::DialogCatalogue::Make<CDlgLoadCase>(L"CDlgLoadCase");
  ui::DialogCatalogue::Make<CDlgLocalSystemDetails>(L"CDlgLocalSystemDetails");
  ui::DialogCatalogue::Make<CDlgMeshGrid>(L"CDlgMeshGrid");
  ui::DialogCatalogue::Make<CDlgNLBL>(L"CDlgNLBL");
  ui::DialogCatalogue::Make<CDlgNeili>(L"CDlgNeili");
  ui::DialogCatalogue::Make<CDlgPeijin>(L"CDlgPeijin");
  ui::DialogCatalogue::Make<CDlgPileK>(L"CDlgPileK");
  ui::DialogCatalogue::Make<CDlgPileKByDef>(L"CDlgPileKByDef");
  ui::DialogCatalogue::Make<CDlgPunch>(L"CDlgPunch");
  ui::DialogCatalogue::Make<CDlgRaftPeijinCoff>(L"CDlgRaftPeijinCoff");
  ui::DialogCatalogue::Make<CDlgRebarAngle>(L"CDlgRebarAngle");
  ui::DialogCatalogue::Make<CDlgReportOption>(L"CDlgReportOption");
  ui::DialogCatalogue::Make<CDlgRfGrade>(L"CDlgRfGrade");
  ui::DialogCatalogue::Make<CDlgRfLoadByGrade>(L"CDlgRfLoadByGrade");
  ui::DialogCatalogue::Make<CDlgSaveDwv>(L"CDlgSaveDwv");
  ui::DialogCatalogue::Make<CDlgSearchMember>(L"CDlgSearchMember");
  ui::DialogCatalogue::Make<CDlgSettle>(L"CDlgSettle");
  ui::DialogCatalogue::Make<CDlgSlabGroup>(L"CDlgSlabGroup");
  ui::DialogCatalogue::Make<CDlgSlabGroupCalcuPara>(L"CDlgSlabGroupCalcuPara");
  // Built through a factory for the same reason: the constructor is given an argument, fixed at 0
  // for the catalogue entry.
  ui::DialogCatalogue::MakeBy(L"CDlgSlabGroupPara", []() -> CDialog* { return new CDlgSlabGroupPara(0); });
  ui::DialogCatalogue::Make<CDlgSlabNL>(L"CDlgSlabNL");
  ui::DialogCatalogue::Make<CDlgSoilG>(L"CDlgSoilG");
  ui::DialogCatalogue::Make<CDlgSoilK>(L"CDlgSoilK");
  ui::DialogCatalogue::Make<CDlgSoilKDefault>(L"CDlgSoilKDefault");
  ui::DialogCatalogue::Make<CDlgTxtResult>(L"CDlgTxtResult");
  ui::DialogCatalogue::Make<CDllDialog>(L"CDllDialog");
  ui::DialogCatalogue::Make<CResultPanelBase>(L"CResultPanelBase");
  ui::DialogCatalogue::Make<CdlgFeaWarning>(L"CdlgFeaWarning");
  // Kept after the last row. Dialogs such as CDlgMeshGrid register their templates from their
  // constructors, so the notes on controls follow once the rows have been gone through.
  NoteAnalysisControls();
}

// Only the address of MakeAll is passed, so the rows run when the catalogue calls it. The object
// has static lifetime and is not named again in this file: constructing it is its whole use. The
// unnamed namespace lets other directories repeat both names without a link clash.
const ui::DialogCatalogue g_catalogue(&MakeAll);

}  // namespace
