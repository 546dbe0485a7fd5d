/*
 * Produces the pictures of the report by driving the program's live view: a drawing command puts a
 * result on screen, the view is fitted and usually redrawn with the grid, and whatever is then
 * showing is exported to an EMF file and linked into the document. The public routines mostly
 * choose captions and commands, and first ask small tests on the current model whether there is
 * anything to show. Since the export takes the current view, the command has to run before it and
 * nothing may redraw in between. The drawer's printer settings are shared, and the flags set here
 * are not put back afterwards.
 */
#include "review/ReviewPictures.h"
#include "stages/CurrentRun.h"

#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "w3n/w3nInterfaceMgr.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/pile/CSoilModel.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "reports/CalcBookXml.h"
#include "drawing/CBasePrinter.h"
#include "winapi/FileApi.h"
#include "winapi/WinUser.h"

namespace {

constexpr const wchar_t* kNoRaftNote = L"本工程中没有筏板！\n";
constexpr const wchar_t* kNoFsbNote = L"本工程中没有防水板！\n";
constexpr const wchar_t* kNoFootingNote = L"本工程没有独基、承台！\n";

// The kind is matched against nMainRaftId, where the callers below use -1 for rafts and -2 for
// waterproof slabs. Null entries are skipped, and without a current model the answer is false,
// which leads to the note instead of a picture.
bool ModelHasRaftOfKind(int kind) {
  if (g_pCurModel == nullptr) return false;
  for (const CRaft* r : g_pCurModel->m_aRaft)
    if (r != nullptr && r->nMainRaftId == kind) return true;
  return false;
}

bool ModelHasRaft() { return ModelHasRaftOfKind(-1); }
bool ModelHasFsb() { return ModelHasRaftOfKind(-2); }
// Counts every entry of the pile array, anchor rods included, since those are kept in the same
// array and told apart only by their definition.
bool ModelHasPiles() { return g_pCurModel != nullptr && !g_pCurModel->m_aPile.IsEmpty(); }
bool ModelHasDuji() { return g_pCurModel != nullptr && !g_pCurModel->m_aDuji.IsEmpty(); }
// The null test is repeated because ModelHasDuji also returns false when there is no model, and
// the right-hand side is then evaluated.
bool ModelHasFootingsOrCaps() { return ModelHasDuji() || (g_pCurModel != nullptr && !g_pCurModel->m_aDais.IsEmpty()); }

// Punching of piers, footings, caps and thickened areas has something to show.
bool ModelHasPierPunch() {
  // One hit in any of the four arrays is enough. A footing or cap counts only when its flag is
  // nonzero and its region or polygon index is negative; a column counts when its pier index is
  // anything but -1.
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr) return false;
  for (const CColumn* c : m->m_aColumn)
    if (c != nullptr && c->m_nPier != -1) return true;
  for (const CDuji* d : m->m_aDuji)
    if (d != nullptr && d->m_bFeaPlate != 0 && d->m_nRegion < 0) return true;
  for (const CDais* d : m->m_aDais)
    if (d != nullptr && d->m_bFea != 0 && d->m_nZivPoly < 0) return true;
  for (const CRaft* r : m->m_aRaft)
    if (r != nullptr && r->GetRaftType() == 2) return true;
  return false;
}

void ShowGridAndRedraw() {
  if (g_pDrawer == nullptr) return;
  CBasePrinter& p = *g_pDrawer->printer;
  p.bGrid = 1;
  p.bNode = 1;
  p.bAxis = 1;
  // The optional must stay alive across the redraw because its address is passed on. Without a
  // current run the drawer gets a null pointer.
  const std::optional<RunContext> run = CurrentRunIfAny();
  g_pDrawer->RedrawResult(run ? &*run : nullptr);
}

// The view as it stands into the picture folder and the document.
void AddViewPicture(const CString& folder, CalcBookXml& writer, const wchar_t* caption) {
  CString path;
  // The caption doubles as the file name, so it must be valid as one and differ from the other
  // captions in the folder; an equal caption would overwrite the earlier picture.
  path.Format(L"%s\\%s.emf", folder.GetString(), caption);
  ExportViewToEmf(path);
  AddXmlParagraphPicture(writer, path);
  if (caption != nullptr && *caption != 0) {
    // The caption element becomes the writer's current element, but only if it was created;
    // otherwise current stays as the picture paragraph left it.
    if (TiXmlElement* name = AddXmlTextElement(writer.content, "pictureName", caption)) writer.current = name;
  }
}

// The picture when the project has its members, else the note.
void AddPictureOrNote(bool present, const wchar_t* note, const CString& folder, CalcBookXml& writer,
                      const wchar_t* caption, const wchar_t* command) {
  if (present)
    AddResultPicture(folder, writer, caption, command);
  else
    AddXmlParagraph(writer, note);
}

}  // namespace

void ExportViewToEmf(const CString& path) {
  // A trial open to find out whether the file can be written. CREATE_ALWAYS creates the file or
  // empties an existing one, and the open fails while another program holds it without sharing.
  // Any other failure, such as a missing folder, ends in the same message.
  HANDLE h = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    AfxMessageBox(CString(L"文件\"") + path + L"\"正在被其他程序占用，无法正常打开!", MB_OK);
    return;
  }
  // Closed before the export because the handle shares reading only and would block the exporter
  // from writing to the same path.
  CloseHandle(h);
  w3nInterfaceMgr::exportCurToEmfFile(path);
}

void AddResultPicture(const CString& folder, CalcBookXml& writer, const wchar_t* caption, const wchar_t* command) {
  if (command == nullptr || *command == 0) return;
  CommandFunc::RunCommand(command);
  CommandFunc::RunCommand(L"zoomall");
  ShowGridAndRedraw();
  AddViewPicture(folder, writer, caption);
}

void AddLayoutPicture(const CString& folder, CalcBookXml& writer) {
  CommandFunc::RunCommand(L"ZoroZari_DrawBaseModel");
  CommandFunc::RunCommand(L"zoomall");
  if (g_pDrawer != nullptr) {
    // Member numbers of every kind but the piles.
    CBasePrinter& p = *g_pDrawer->printer;
    // The label settings go in after the layout command and before the redraw, so the redraw can
    // show them. That is why this routine repeats the steps of AddResultPicture instead of calling
    // it.
    p.nPileLabels = 0;
    for (int* word : {&p.nRaftLabels, &p.nDaisLabels, &p.nDujiLabels, &p.nDiliangLabels, &p.nLaliangLabels,
                      &p.nTiaojiLabels, &p.nColumnLabels})
      *word = 2;
  }
  ShowGridAndRedraw();
  AddViewPicture(folder, writer, L"基础布置图");
}

void AddRaftThickPicture(const CString& folder, CalcBookXml& writer) {
  AddPictureOrNote(ModelHasRaft(), kNoRaftNote, folder, writer, L"筏板厚度图", L"zorozari_drawplatethick");
}

void AddSoilCapPictures(const CString& folder, CalcBookXml& writer) {
  AddResultPicture(folder, writer, L"地基承载力验算结果（非地震）", L"ZoroZari_DrawSoilCap");
  AddResultPicture(folder, writer, L"地基承载力验算结果（地震）", L"ZoroZari_DrawSoilCapE");
  // Shown only for projects with independent footings; without them the picture is left out and no
  // note is written.
  if (ModelHasDuji()) AddResultPicture(folder, writer, L"零应力区面积校验", L"ZoroZari_DrawSoilCapMin");
}

void AddPileCapPictures(const CString& folder, CalcBookXml& writer) {
  if (!ModelHasPiles()) {
    AddXmlParagraph(writer, L"本工程中没有桩！\n");
    return;
  }
  // A nonzero nCengZaiLi replaces the two general pictures with three for the Guangdong code,
  // split by vertical load, wind and earthquake. With no parameter block the general pair is used.
  if (g_pCurModel->m_pCalPara != nullptr && g_pCurModel->m_pCalPara->nCengZaiLi != 0) {
    AddResultPicture(folder, writer, L"广东高规桩基竖向承载力验算结果（仅竖向荷载）", L"ZoroZari_DrawPileCapGD1");
    AddResultPicture(folder, writer, L"广东高规桩基竖向承载力验算结果（竖向荷载+风荷载）", L"ZoroZari_DrawPileCapGD2");
    AddResultPicture(folder, writer, L"广东高规桩基竖向承载力验算结果（竖向荷载+地震作用）",
                     L"ZoroZari_DrawPileCapGD3");
    return;
  }
  AddResultPicture(folder, writer, L"桩基竖向承载力验算结果（非地震）", L"ZoroZari_DrawPileCapV");
  AddResultPicture(folder, writer, L"桩基竖向承载力验算结果（地震）", L"ZoroZari_DrawPileCapVE");
}

void AddRaftCenterPicture(const CString& folder, CalcBookXml& writer) {
  AddPictureOrNote(ModelHasRaft(), kNoRaftNote, folder, writer, L"筏板重心校核图", L"ZoroZari_RaftCenterCheck");
}

void AddRaftPunchPictures(const CString& folder, CalcBookXml& writer) {
  if (!ModelHasRaft()) {
    AddXmlParagraph(writer, kNoRaftNote);
    return;
  }
  AddResultPicture(folder, writer, L"柱（墙）冲板验算结果", L"ZoroZari_ColumnPunch");
  // Inside a project with a raft, the pier and pile pictures are dropped silently when their
  // members are absent; only the missing raft gets a note.
  if (ModelHasPierPunch())
    AddResultPicture(folder, writer, L"柱墩、独基、承台、加厚区冲板验算结果", L"ZoroZari_ColumnPierPunch");
  if (ModelHasPiles()) AddResultPicture(folder, writer, L"桩冲板验算结果", L"ZoroZari_PilePunch");
  AddResultPicture(folder, writer, L"梁板式筏基底部冲切、受剪验算结果", L"ZoroZari_SlabPunchShear");
}

void AddRaftCompressPicture(const CString& folder, CalcBookXml& writer) {
  AddPictureOrNote(ModelHasRaft(), kNoRaftNote, folder, writer, L"筏板局部受压验算", L"ZoroZari_Compress");
}

void AddFootingPunchPicture(const CString& folder, CalcBookXml& writer) {
  AddPictureOrNote(ModelHasFootingsOrCaps(), kNoFootingNote, folder, writer, L"独基、承台冲切验算结果",
                   L"ZoroZari_DJTJCT_Punch");
}

void AddFootingShearPicture(const CString& folder, CalcBookXml& writer) {
  // Drawn without a member test: the view also covers strip foundations and beam flanges, which
  // ModelHasFootingsOrCaps does not look at.
  AddResultPicture(folder, writer, L"独基、承台、砌体条基及地基梁翼缘受剪验算结果", L"ZoroZari_DJTJCT_Shear");
}

void AddFootingCompressPicture(const CString& folder, CalcBookXml& writer) {
  AddPictureOrNote(ModelHasFootingsOrCaps(), kNoFootingNote, folder, writer, L"独基、承台局部受压验算结果",
                   L"ZoroZari_DJTJCT_Compress");
}

void AddFsbPileKPicture(const CString& folder, CalcBookXml& writer) {
  AddPictureOrNote(ModelHasFsb(), kNoFsbNote, folder, writer, L"防水板桩抗拉刚度图", L"ZoroZari_DrawFsbPileK");
}

void AddFsbPunchPicture(const CString& folder, CalcBookXml& writer) {
  AddPictureOrNote(ModelHasFsb(), kNoFsbNote, folder, writer, L"防水板冲切验算结果", L"ZoroZari_DrawFsbPunch");
}

void AddFsbAntiFloatPicture(const CString& folder, CalcBookXml& writer) {
  AddPictureOrNote(ModelHasFsb(), kNoFsbNote, folder, writer, L"防水板局部抗浮验算结果",
                   L"ZoroZari_DrawPartialAntiFloat");
}

void AddMomentEnvelopePicture(const CString& folder, CalcBookXml& writer) {
  AddResultPicture(folder, writer, L"弯矩包络图", L"ZoroZari_DrawMomentBL");
}

void AddSteelPictures(const CString& folder, CalcBookXml& writer) {
  AddResultPicture(folder, writer, L"配筋简图（基本模型）", L"zorozari_basesteel");
  if (ModelHasFsb()) AddResultPicture(folder, writer, L"配筋简图（防水板）", L"zorozari_basesteelfsb");
}

void AddSettlePicture(const CString& folder, CalcBookXml& writer) {
  // The contours depend on the geological data, so without it the report gets this explanation and
  // no command is run.
  if (!HoldsSoilData(g_pSoilModel)) {
    AddXmlParagraph(writer,
                    L"未输入地质资料或地质资料不在原工程目录下，工程文件夹拷贝后原指定路径下找不到该地质资料文件！");
    return;
  }
  // The settlement view is exported as its command draws it.
  CommandFunc::RunCommand(L"ZoroZari_DrawCjZud");
  // ShowGridAndRedraw is left out on purpose here, so the export follows directly on the fitted
  // view.
  CommandFunc::RunCommand(L"zoomall");
  AddViewPicture(folder, writer, L"沉降等值线图");
}
