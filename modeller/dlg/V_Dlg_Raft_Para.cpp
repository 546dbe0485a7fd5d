/*
 * Builds the raft analysis page, carries values between its controls and two parameter records,
 * and exchanges them with JCParaModel under numeric ids. ShowRecord goes from the records through
 * the members to the controls; ValidateAndCollect goes back, with its checks ahead of the first
 * store. The mesh switch, thickness and trimming tolerance also pass through a held copy, which
 * HeldMesh makes on first use and ImportPara overwrites. The members ending in Shown remember what
 * was displayed, so that a stored value the controls cannot express survives an untouched page.
 * The Enable methods read check states from the controls, so ShowRecord has to fill those first.
 */
#include "dlg/V_Dlg_Raft_Para.h"

#include "dlgbase/CheckInputRange.h"
#include "dlg/V_Dlg_ParaJFXS.h"
#include "hostapi/VezaHost.h"
#include "model/JCParaModel.h"
#include "winapi/Module.h"
#include "winapi/WinUser.h"

#include <cwchar>

namespace {

using D = V_Dlg_Raft_Para;
// The ids are passed as plain numbers, and the same number must be used in ExportPara and
// ImportPara for a value to come back into its own field.
JCParaModel::E_JCPARA Id(int n) { return static_cast<JCParaModel::E_JCPARA>(n); }

}  // namespace

// The order of the items matters for the radio buttons: DDX_Radio stores a button's position in
// its group, counted from 0 at the button that opens the group. Moving or inserting a button
// therefore changes what the numbers in the records mean. A repeated call finds the template and
// returns at once.
void RegisterRaftPageTemplate() {
  if (ui::FindDialogTemplate(D::kTemplate) != nullptr) return;
  ui::DialogTemplate t;
  t.id = D::kTemplate;
  PageTemplateItems b{t};
  b.label(Say(L"计算方法", L"Calculation method"));
  b.radio(D::kMethod, Say(L"倒楼盖法", L"Inverted floor method"), true);
  b.radio(D::kElastic, Say(L"弹性地基梁板法", L"Elastic foundation beam plate method"), false);
  b.label(Say(L"（桩基础不建议用）", L"(not advised for pile foundations)"));
  b.check(D::kIterate, Say(L"迭代计算基床系数和桩刚度(仅用于沉降计算)", L"Iterate subgrade coefficients and pile stiffness (settlement only)"), true);
  b.label(Say(L"上部结构刚度", L"Superstructure stiffness"));
  b.radio(D::kStiffness, Say(L"不考虑", L"Ignore"), true);
  b.radio(13032, Say(L"考虑", L"Consider"), false);
  b.label(Say(L"板上剪力墙计算方案", L"Shear walls on the slab"));
  b.radio(D::kWallModel, Say(L"刚性约束", L"Rigid constraint"), true);
  b.radio(D::kDeepBeam, Say(L"深梁", L"Deep beam"), false);
  b.label(D::kBeamHeightLabel, Say(L"等效高度(m)：", L"Equivalent height(m):"));
  b.edit(D::kBeamHeight);
  b.label(Say(L"网格划分", L"Meshing"));
  b.label(Say(L"控制长度(0.5m~2m)：", L"Element size(0.5m~2m):"));
  b.edit(D::kMeshLength);
  b.label(Say(L"节点修剪控制误差(mm)：", L"Node merge tolerance(mm):"));
  b.edit(D::kTrimming);
  b.check(D::kMesh3D, Say(L"生成三维实体网格", L"Generate 3D solid mesh"));
  b.label(D::kMesh3DLabel, Say(L"三维网格厚度(m)：", L"3D mesh thickness(m):"));
  b.edit(D::kMesh3DThickness);
  b.check(D::kNewMesh, Say(L"新版网格（多块防水板必选）", L"New mesh (required for several waterproof slabs)"), true);
  b.label(Say(L"地基类型", L"Foundation type"));
  // The group's order gives nDIJITYPE: 0 for this button, 1 for the composite pile foundation, 2
  // for 15189 and 3 for 15190. The last two are created disabled but keep their places in the
  // numbering, so a record holding 2 or 3 still has a button to mark.
  b.radio(D::kFoundation, Say(L"天然地基，常规桩基（不考虑土分担荷载）", L"Natural ground, conventional piles (soil carries no load)"), true);
  b.radio(D::kComposite, Say(L"复合桩基（桩土共同分担荷载）", L"Composite pile foundation (piles and soil share the load)"), false);
  b.add(15189, ui::CtlKind::Button, Say(L"软土地基减沉复合疏桩基础", L"Settlement-reducing sparse piles in soft soil"), BS_AUTORADIOBUTTON | WS_DISABLED, true);
  b.add(15190, ui::CtlKind::Button, Say(L"复合地基", L"Composite ground"), BS_AUTORADIOBUTTON | WS_DISABLED, true);
  b.label(Say(L"基床系数与桩刚度", L"Subgrade coefficient and pile stiffness"));
  // Position 0 in its group, back-calculation, and the next button is 1, the default values; these
  // are the numbers kept in nKMETHOD.
  b.radio(D::kKMethod, Say(L"根据地质资料按K=P/s、Kp=Q/s反算", L"From geology as K=P/s, Kp=Q/s"), true);
  b.radio(D::kKDefaults, Say(L"直接取以下默认值：", L"Use these values:"), false);
  b.check(D::kShareAuto, Say(L"自动计算地基土分担荷载比例", L"Calculate the soil load share"));
  b.label(D::kShareLabel, Say(L"地基土分担荷载比例", L"Soil load share"));
  b.edit(D::kShare);
  b.add(D::kSoilTable, ui::CtlKind::Button, Say(L"参考值", L"Reference values"));
  b.label(3204, Say(L"基床反力系数[kN/m3]", L"Subgrade coefficient[kN/m3]"));
  b.edit(D::kSoilK);
  b.label(3205, Say(L"桩竖向刚度[kN/m]", L"Pile vertical stiffness[kN/m]"));
  b.edit(D::kPileK);
  b.add(D::kPileTable, ui::CtlKind::Button, Say(L"参考值", L"Reference values"), 0, true);
  b.label(Say(L"配筋设计", L"Reinforcement design"));
  b.check(D::kNodalMax, Say(L"板元弯距取节点最大值(不勾选取平均值)", L"Plate moments at node maximum (unchecked: average)"));
  b.check(D::kSmoothing, Say(L"板元变厚度区域的边界弯矩磨平处理", L"Smooth moments at thickness changes"));
  b.check(D::kAveraging, Say(L"取1米范围平均弯距计算配筋", L"Design for moments averaged over 1 m"));
  b.check(D::kReductionFlag, Say(L"柱底峰值弯矩考虑柱宽折减", L"Reduce peak moments under columns for column width"), true);
  b.label(Say(L"柱底峰值弯矩考虑柱宽折减系数：", L"Column width reduction factor:"));
  b.edit(D::kColumnReduction);
  b.label(Say(L"柱(墙)荷载施加方法：", L"Column (wall) loads applied:"));
  b.add(D::kLoadMode, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST);
  b.label(Say(L"箍筋间距(mm)：", L"Stirrup spacing(mm):"));
  b.add(D::kStirrup, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST);
  b.label(Say(L"梁的抗震等级：", L"Beam seismic grade:"));
  b.add(D::kSeismic, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST);
  b.label(Say(L"其他", L"Other"));
  b.label(1047, Say(L"桩顶嵌固系数（铰接0~1刚接）：", L"Pile head fixity (pinned 0~1 fixed):"));
  b.edit(D::kFixity);
  b.check(D::kCapPilesFixed, Say(L"防水板内承台桩选设为固定支座", L"Cap piles in waterproof slabs as fixed supports"));
  b.label(Say(L"后浇带施工前的加荷载比例(0~1)：", L"Load share before the post-cast strip closes(0~1):"));
  b.edit(D::kLateLoad);
  b.check(D::kReset, Say(L"【生成数据】时清除旧的前处理数据", L"Clear old preprocessing data on [Generate data]"));
  b.label(Say(L"（全部恢复默认值----基床系数、桩刚度、板面荷载、水压力、人防荷载）", L"(restores all defaults: subgrade coefficients, pile stiffness, slab loads, water pressure, civil defence loads)"));
  b.radio(13035, Say(L"新", L"New"), true, true);
  b.radio(13036, Say(L"旧", L"Old"), false, true);
  ui::RegisterDialogTemplate(t);
}

BEGIN_MESSAGE_MAP(V_Dlg_Raft_Para, V_ChildDlg_Base)
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

V_Dlg_Raft_Para::V_Dlg_Raft_Para(CWnd* pParent) : V_ChildDlg_Base(kTemplate, pParent) {
  // Registered during construction so that the template is there before a window is created from
  // it.
  RegisterRaftPageTemplate();
  m_bEscToParent = TRUE;
}

// Runs in both directions, controls to members and members to controls. When collecting, the first
// value that fails its conversion or range ends the transfer: members above it already hold the
// new input, those below it still hold the old. The load mode list is not exchanged here;
// ShowRecord and ValidateAndCollect handle it directly.
void V_Dlg_Raft_Para::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_Base::DoDataExchange(pDX);
  DDX_Radio(pDX, kStiffness, m_nStiffness);
  DDX_Radio(pDX, kMethod, m_nMethod);
  DDX_Radio(pDX, kFoundation, m_nFoundation);
  DDX_Radio(pDX, kKMethod, m_nKMethod);
  DDX_Radio(pDX, kWallModel, m_nWallModel);
  DDX_Check(pDX, kShareAuto, m_bShareAuto);
  DDX_Check(pDX, kIterate, m_bIterate);
  DDX_Check(pDX, kReductionFlag, m_bReductionFlag);
  DDX_Check(pDX, kReset, m_bReset);
  DDX_Check(pDX, kSmoothing, m_bSmoothing);
  DDX_Check(pDX, kAveraging, m_bAveraging);
  DDX_Check(pDX, kNodalMax, m_bNodalMax);
  DDX_Check(pDX, kNewMesh, m_bNewMesh);
  DDX_Check(pDX, kCapPilesFixed, m_bCapPilesFixed);
  DDX_Check(pDX, kMesh3D, m_bMesh3D);
  DDX_CBIndex(pDX, kSeismic, m_nSeismic);
  DDX_CBIndex(pDX, kStirrup, m_nStirrup);
  DDX_Text(pDX, kFixity, m_dFixity);
  DDV_MinMaxDouble(pDX, m_dFixity, 0, 1);
  DDX_Text(pDX, kMeshLength, m_dMeshLength);
  DDV_MinMaxDouble(pDX, m_dMeshLength, 0.5, 2);
  DDX_Text(pDX, kLateLoad, m_dLateLoad);
  // The upper limit lies a little above 1, so a full share of 1 that picked up a rounding error
  // still passes. The trimming limits of 9.99 and 100.01 leave the same room around 10 and 100.
  DDV_MinMaxDouble(pDX, m_dLateLoad, 0, 1.00000001);
  DDX_Text(pDX, kSoilK, m_dSoilK);
  DDV_MinMaxDouble(pDX, m_dSoilK, 0, 80000000);
  DDX_Text(pDX, kPileK, m_dPileK);
  DDV_MinMaxDouble(pDX, m_dPileK, 0, 90000000);
  // The soil share is checked by the page itself, only while enabled.
  DDX_Text(pDX, kShare, m_dShare);
  DDX_Text(pDX, kBeamHeight, m_dBeamHeight);
  DDV_MinMaxDouble(pDX, m_dBeamHeight, 0, 100);
  DDX_Text(pDX, kColumnReduction, m_dColumnReduction);
  DDV_MinMaxDouble(pDX, m_dColumnReduction, 0, 1);
  DDX_Text(pDX, kMesh3DThickness, m_dMesh3DThickness);
  DDV_MinMaxDouble(pDX, m_dMesh3DThickness, 0.01, 10);
  DDX_Text(pDX, kTrimming, m_dTrimming);
  DDV_MinMaxDouble(pDX, m_dTrimming, 9.99, 100.01);
}

BOOL V_Dlg_Raft_Para::OnInitDialog() {
  V_ChildDlg_Base::OnInitDialog();
  // Only an empty list is filled, so entries are not doubled if the control already has some. A
  // missing control is passed over.
  auto fill = [this](int id, std::initializer_list<const wchar_t*> items) {
    auto* list = static_cast<CComboBox*>(GetDlgItem(id));
    if (list == nullptr || list->GetCount() != 0) return;
    for (const wchar_t* item : items) list->AddString(item);
  };
  // The position in this list is itself the stored nBeamGuJinEQK, 0 to 5, so the entries cannot be
  // reordered without changing the meaning of saved records.
  fill(kSeismic, {Say(L"0 特一级", L"0 Special grade 1"), Say(L"1 一级", L"1 Grade 1"), Say(L"2 二级", L"2 Grade 2"), Say(L"3 三级", L"3 Grade 3"), Say(L"4 四级", L"4 Grade 4"), Say(L"5 不考虑", L"5 None")});
  fill(kStirrup, {L"100", L"150", L"200"});
  fill(kLoadMode, {Say(L"考虑柱(墙)实际尺寸", L"Over the column (wall) size"), Say(L"按节点集中力施加", L"As nodal point loads")});
  // Comes after the lists are filled, because a selection can only be set on entries that exist,
  // and before the Enable calls, which look at the ticks it sets.
  ShowRecord();
  EnableShare();
  // Has to follow EnableShare: for a foundation that is not composite it disables the share fields
  // again, which EnableShare alone would leave open whenever the automatic share is not ticked.
  EnableFoundationType();
  m_toolTip.Create(this);
  m_toolTip.AddWindowTool(GetDlgItem(kSmoothing), 3105);
  m_toolTip.AddWindowTool(GetDlgItem(kAveraging), 3118);
  m_toolTip.SetDelayTime(1000);
  m_toolTip.SetMaxTipWidth(300);
  EnableMesh3D();
  return TRUE;
}

// The copy is made once. After that, neither a new target for m_pGeneral nor a change in the
// general record reaches it, so m_pGeneral must point at the dialog's record before the first
// call. Collecting the page writes to the general record and leaves this copy as it was.
const V_Dlg_Raft_Para::MeshValues& V_Dlg_Raft_Para::HeldMesh() {
  if (!m_bMeshHeld) {
    m_mesh.nGrid3D = m_pGeneral->nGrid3D;
    m_mesh.dGridH3D = m_pGeneral->dGridH3D;
    m_mesh.dKongZhi_Wucha = m_pGeneral->dKongZhi_Wucha;
    m_bMeshHeld = true;
  }
  return m_mesh;
}

void V_Dlg_Raft_Para::ShowRecord() {
  const RaftCalParaRec& r = *m_pRaft;
  // There are just two buttons for this value. With any other stored number the member keeps its
  // earlier choice instead of leaving the group without a mark.
  if (r.ITAT == 0 || r.ITAT == 1) m_nStiffness = r.ITAT;
  // Method 2 is the elastic method with iterated subgrade coefficients and pile stiffness.
  if (r.CALMETHOD == 2) {
    m_bIterate = 1;
    m_nMethod = 1;
  } else if (r.CALMETHOD == 0 || r.CALMETHOD == 1) {
    m_bIterate = 0;
    m_nMethod = r.CALMETHOD;
  }
  m_dFixity = r.PROPS;
  m_dMeshLength = r.Grid_Len;
  m_dLateLoad = r.fHJD_blp;
  m_nFoundation = r.nDIJITYPE;
  m_nKMethod = r.nKMETHOD;
  m_dSoilK = r.fSOILK;
  m_dPileK = r.fPILEK;
  m_bShareAuto = r.nFHBL_TYPE;
  m_dShare = r.fFHBL;
  m_nWallModel = r.nWALL_MODEL;
  m_dBeamHeight = r.fDEEP_BEAMH;
  m_dColumnReduction = r.fMxMyCol_Blp;
  m_bReset = r.nSave_KSoil;
  m_bSmoothing = r.nBrim_MxMy;
  m_bAveraging = r.nAverageBendingMoment;
  m_bNodalMax = r.m_nAverage_JDWJ;
  m_nSeismic = r.nBeamGuJinEQK;
  m_bCapPilesFixed = r.nDaisPileFixedBearing;
  // Spacings outside the list fall to the last entry. A stored 250 gives index 2 and is displayed
  // as 200; as long as the selection stays at 2, ValidateAndCollect sees no change against
  // m_nStirrupShown and the record keeps 250.
  m_nStirrup = r.m_nFBeamSteelSpace == 100 ? 0 : r.m_nFBeamSteelSpace == 150 ? 1 : 2;
  const MeshValues& mesh = HeldMesh();
  // Set to 1 whatever the general record holds. ValidateAndCollect compares the box with this
  // displayed value, not with the stored switch.
  m_bNewMesh = 1;
  m_bMesh3D = mesh.nGrid3D;
  // A thickness of 0 would be refused by the 0.01 minimum when the page is collected, so the user
  // would be stopped by a field they never touched.
  m_dMesh3DThickness = mesh.dGridH3D < 0.001 ? 0.3 : mesh.dGridH3D;
  // These copies must be taken after the members are set and before the user can edit; they are
  // the reference for deciding whether a choice was changed.
  m_nStirrupShown = m_nStirrup;
  m_bNewMeshShown = m_bNewMesh;
  m_bNodalMaxShown = m_bNodalMax;
  m_dMesh3DThicknessShown = m_dMesh3DThickness;
  m_dTrimming = mesh.dKongZhi_Wucha;
  // The tick is derived from the coefficient: 0.5 sets it, 1.0 clears it. ValidateAndCollect
  // stores the coefficient and not the tick.
  m_bReductionFlag = r.fMxMyCol_Blp < 0.75 ? 1 : 0;
  m_nLoadMode = r.nColumnWallLoadMode;
  if (auto* list = static_cast<CComboBox*>(GetDlgItem(kLoadMode))) list->SetCurSel(m_nLoadMode);
  UpdateData(FALSE);
}

// Both checks come before the first assignment, so a rejected input returns 0 with the two records
// unchanged. The members may already be partly updated by then, since the exchange stops at the
// failing field.
int V_Dlg_Raft_Para::ValidateAndCollect() {
  if (!CheckDlgItemRange(this, kShare, 0, 1, 5, 0.001)) return 0;
  if (!UpdateData(TRUE)) return 0;
  RaftCalParaRec& r = *m_pRaft;
  if (m_nStiffness == 0 || m_nStiffness == 1) r.ITAT = m_nStiffness;
  // Folds two controls into one number, the reverse of ShowRecord: the elastic method with
  // iteration gives 2, without it 1, and the inverted floor method gives 0 even if the iteration
  // box is ticked.
  if (m_nMethod == 0 || m_nMethod == 1) r.CALMETHOD = m_nMethod == 1 && m_bIterate ? 2 : m_nMethod;
  r.PROPS = m_dFixity;
  r.Grid_Len = m_dMeshLength;
  r.fHJD_blp = m_dLateLoad;
  // DDX_Radio yields -1 when no button of the group is marked, and DDX_CBIndex when nothing is
  // selected. The tests for >= 0 here and below then keep the stored value.
  if (m_nFoundation >= 0) r.nDIJITYPE = m_nFoundation;
  if (m_nKMethod >= 0) r.nKMETHOD = m_nKMethod;
  r.fSOILK = m_dSoilK;
  r.fPILEK = m_dPileK;
  r.nFHBL_TYPE = m_bShareAuto;
  r.fFHBL = m_dShare;
  if (m_nWallModel >= 0) r.nWALL_MODEL = m_nWallModel;
  r.fDEEP_BEAMH = m_dBeamHeight;
  r.fMxMyCol_Blp = m_dColumnReduction;
  r.nSave_KSoil = m_bReset;
  r.nBrim_MxMy = m_bSmoothing;
  r.nAverageBendingMoment = m_bAveraging;
  // A choice left as shown keeps the stored value it stands for (a spacing off the list, a switch of 2).
  if (m_bNodalMax != m_bNodalMaxShown) r.m_nAverage_JDWJ = m_bNodalMax;
  if (m_nSeismic >= 0) r.nBeamGuJinEQK = m_nSeismic;
  // The spacing is read from the entry's text, not its index: choosing the second entry gives
  // "150", which wcstol turns into 150. New spacings added to the list would be stored correctly,
  // but ShowRecord needs to map them back.
  if (auto* list = static_cast<CComboBox*>(GetDlgItem(kStirrup));
      list != nullptr && list->GetCurSel() >= 0 && list->GetCurSel() != m_nStirrupShown) {
    CString text;
    list->GetLBText(list->GetCurSel(), text);
    r.m_nFBeamSteelSpace = static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
  }
  r.nDaisPileFixedBearing = m_bCapPilesFixed;
  if (auto* list = static_cast<CComboBox*>(GetDlgItem(kLoadMode)); list != nullptr && list->GetCurSel() >= 0)
    r.nColumnWallLoadMode = list->GetCurSel();
  // From here on the general record is written. For an untouched thickness the value comes from
  // HeldMesh and not from this record, because after an import only the held copy has the imported
  // number.
  JcParaRec& g = *m_pGeneral;
  // The hidden new-mesh box cannot be answered: the stored switch stays unless it was.
  if (m_bNewMesh != m_bNewMeshShown) g.nGrid_Mark_New = m_bNewMesh;
  g.nGrid3D = m_bMesh3D;
  // Left as shown, the thickness is the held one (a stored 0 is shown as 0.3).
  g.dGridH3D = m_dMesh3DThickness == m_dMesh3DThicknessShown ? HeldMesh().dGridH3D : m_dMesh3DThickness;
  g.dKongZhi_Wucha = m_dTrimming;
  return 1;
}

// Collecting first brings current edits into the raft record. If the input is refused, the export
// goes on with the record as last stored.
void V_Dlg_Raft_Para::ExportPara(JCParaModel& model) {
  ValidateAndCollect();
  const RaftCalParaRec& r = *m_pRaft;
  const MeshValues& mesh = HeldMesh();
  model.SetInt(Id(301), r.CALMETHOD);
  model.SetInt(Id(302), r.ITAT);
  model.SetInt(Id(303), r.nWALL_MODEL);
  model.SetDouble(Id(304), r.fDEEP_BEAMH);
  model.SetDouble(Id(305), r.Grid_Len);
  model.SetDouble(Id(306), mesh.dKongZhi_Wucha);
  model.SetBool(Id(307), mesh.nGrid3D);
  model.SetDouble(Id(308), mesh.dGridH3D);
  model.SetInt(Id(309), r.nDIJITYPE);
  model.SetInt(Id(310), r.nKMETHOD);
  model.SetBool(Id(311), r.nFHBL_TYPE);
  model.SetDouble(Id(312), r.fFHBL);
  model.SetDouble(Id(313), r.fSOILK);
  model.SetDouble(Id(314), r.fPILEK);
  model.SetBool(Id(315), r.m_nAverage_JDWJ);
  model.SetBool(Id(316), r.nBrim_MxMy);
  model.SetBool(Id(317), r.nAverageBendingMoment);
  model.SetDouble(Id(318), r.fMxMyCol_Blp);
  model.SetInt(Id(319), r.nColumnWallLoadMode);
  model.SetInt(Id(320), r.m_nFBeamSteelSpace);
  model.SetInt(Id(321), r.nBeamGuJinEQK);
  // The file's integer keeps other readers' truncated value; the real one keeps 0.5 from becoming 0.
  model.SetInt(Id(322), static_cast<int>(r.PROPS));
  model.SetDouble(Id(322), r.PROPS);
  model.SetBool(Id(323), r.nDaisPileFixedBearing);
  model.SetDouble(Id(324), r.fHJD_blp);
  model.SetBool(Id(325), r.nSave_KSoil);
}

// The raft record is overwritten at once, while the mesh values go to the held copy alone.
// ShowRecord at the end refreshes the controls and the Shown members together, so imported values
// count as untouched.
void V_Dlg_Raft_Para::ImportPara(const JCParaModel& model) {
  RaftCalParaRec& r = *m_pRaft;
  r.CALMETHOD = model.GetInt(Id(301));
  r.ITAT = model.GetInt(Id(302));
  r.nWALL_MODEL = model.GetInt(Id(303));
  r.fDEEP_BEAMH = model.GetDouble(Id(304));
  r.Grid_Len = model.GetDouble(Id(305));
  // Called for its side effect: it marks the mesh values as held. Without it, on a page that has
  // not held them yet, the HeldMesh call in ShowRecord would copy the general record over the
  // values imported here.
  HeldMesh();
  m_mesh.dKongZhi_Wucha = model.GetDouble(Id(306));
  m_mesh.nGrid3D = model.GetBool(Id(307));
  m_mesh.dGridH3D = model.GetDouble(Id(308));
  r.nDIJITYPE = model.GetInt(Id(309));
  r.nKMETHOD = model.GetInt(Id(310));
  r.nFHBL_TYPE = model.GetBool(Id(311));
  r.fFHBL = model.GetDouble(Id(312));
  r.fSOILK = model.GetDouble(Id(313));
  r.fPILEK = model.GetDouble(Id(314));
  r.m_nAverage_JDWJ = model.GetBool(Id(315));
  r.nBrim_MxMy = model.GetBool(Id(316));
  r.nAverageBendingMoment = model.GetBool(Id(317));
  r.fMxMyCol_Blp = model.GetDouble(Id(318));
  r.nColumnWallLoadMode = model.GetInt(Id(319));
  r.m_nFBeamSteelSpace = model.GetInt(Id(320));
  r.nBeamGuJinEQK = model.GetInt(Id(321));
  // The real value when it agrees with the integer (a file of this system); else the integer.
  const int fixity = model.GetInt(Id(322));
  const double exact = model.GetDouble(Id(322));
  // With integer 0 and real 0.5, truncation gives 0, they agree, and 0.5 is taken. With integer 1
  // and real 0, truncation gives 0, they differ, and the fixity becomes 1. A real outside 0 to 1
  // is ignored in favour of the integer.
  r.PROPS = exact >= 0.0 && exact <= 1.0 && static_cast<int>(exact) == fixity ? exact : fixity;
  r.nDaisPileFixedBearing = model.GetBool(Id(323));
  r.fHJD_blp = model.GetDouble(Id(324));
  r.nSave_KSoil = model.GetBool(Id(325));
  ShowRecord();
}

// A control that does not exist counts as not ticked, so callers need no null check.
bool V_Dlg_Raft_Para::IsChecked(int id) const {
  const auto* w = static_cast<const CButton*>(GetDlgItem(id));
  return w != nullptr && w->GetCheck() == BST_CHECKED;
}

void V_Dlg_Raft_Para::Enable(int id, BOOL on) {
  if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
}

void V_Dlg_Raft_Para::EnableShare() {
  const BOOL on = !IsChecked(kShareAuto);
  Enable(kShareLabel, on);
  Enable(kShare, on);
}

// Opens or closes all three fields by foundation type, then lets EnableShare narrow that down:
// with a composite foundation and the automatic share ticked, the box stays enabled while the
// label and the edit are disabled.
void V_Dlg_Raft_Para::EnableFoundationType() {
  const BOOL composite = IsChecked(kComposite);
  for (int id : {static_cast<int>(kShareAuto), static_cast<int>(kShareLabel), static_cast<int>(kShare)})
    Enable(id, composite);
  if (composite) EnableShare();
}

// Disabling alone would not be enough, because DoDataExchange also reads disabled boxes: a tick
// left behind would make ValidateAndCollect store method 2 instead of 1.
void V_Dlg_Raft_Para::EnableIteration() {
  const BOOL on = IsChecked(kElastic) && IsChecked(kKMethod);
  Enable(kIterate, on);
  if (!on)
    if (auto* box = static_cast<CButton*>(GetDlgItem(kIterate))) box->SetCheck(BST_UNCHECKED);
}

void V_Dlg_Raft_Para::EnableDeepBeam() {
  const BOOL on = IsChecked(kDeepBeam);
  Enable(kBeamHeightLabel, on);
  Enable(kBeamHeight, on);
}

void V_Dlg_Raft_Para::EnableMesh3D() {
  const BOOL on = IsChecked(kMesh3D);
  Enable(kMesh3DThickness, on);
  Enable(kMesh3DLabel, on);
}

// The buttons are automatic, so their marks have already changed when the click arrives and the
// Enable methods read the new state. Notifications other than clicks, such as edits and list
// selections, go to the base class.
BOOL V_Dlg_Raft_Para::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) != BN_CLICKED) return V_ChildDlg_Base::OnCommand(wParam, lParam);
  switch (LOWORD(wParam)) {
    case kFoundation:
    case kComposite:
    case 15189:
    case 15190: EnableFoundationType(); return TRUE;
    case kKMethod:
    case kKDefaults:
      EnableFoundationType();
      EnableIteration();
      return TRUE;
    case kWallModel:
    case kDeepBeam: EnableDeepBeam(); return TRUE;
    case kShareAuto: EnableShare(); return TRUE;
    case kMesh3D: EnableMesh3D(); return TRUE;
    // The table is modal and gets this page as its parent; the result of DoModal is not looked at.
    case kSoilTable: {
      V_Dlg_ParaJFXS table(this);
      table.DoModal();
      return TRUE;
    }
    case kPileTable: {
      V_Dlg_ParaSXGD table(this);
      table.DoModal();
      return TRUE;
    }
    default: return V_ChildDlg_Base::OnCommand(wParam, lParam);
  }
}

BOOL V_Dlg_Raft_Para::OnHelpInfo(HELPINFO* pHelpInfo) {
  return OpenPageHelp(this, pHelpInfo, L"%sqels.chm::基础帮助\\常用参数\\桩筏筏板弹性地基梁计算参数页.htm");
}
