// The pages of the parameter dialog. A page's line: template, tree title, when shown, place in
// the OK pass, place in the export and import, then how it takes the dialog's records and gives
// them back.
#include "dlg/ParaGroupPages.h"

#include "dlg/V_Dlg_AutoSet_DJ.h"
#include "dlg/V_Dlg_AutoSet_Dais.h"
#include "dlg/V_Dlg_AutoSet_TJ.h"
#include "dlg/V_Dlg_Base_Para.h"
#include "dlg/V_Dlg_CalCJ.h"
#include "dlg/V_Dlg_DJCZL.h"
#include "dlg/V_Dlg_Material.h"
#include "dlg/V_Dlg_Raft_Para.h"
#include "dlg/V_Dlg_ParaGroup.h"

#include <algorithm>
#include <memory>

namespace {

// A page owned by the dialog that edits a copy of one of its records (m_rec).
template <class Page, auto Record>
V_ChildDlg_Base* AttachRecord(V_Dlg_ParaGroup& dlg) {
  auto* page = dlg.Own(std::make_unique<Page>());
  page->m_rec = dlg.*Record;
  return page;
}
template <class Page, auto Record>
void CollectRecord(V_ChildDlg_Base& page, V_Dlg_ParaGroup& dlg) {
  dlg.*Record = static_cast<Page&>(page).m_rec;
}

void CollectGeneral(V_ChildDlg_Base& page, V_Dlg_ParaGroup& dlg) {
  CopyGeneralPart(static_cast<V_Dlg_Base_Para&>(page).m_rec, dlg.m_jcPara);
}

void CollectBearing(V_ChildDlg_Base& page, V_Dlg_ParaGroup& dlg) {
  CopyBearingPart(static_cast<V_Dlg_DJCZL&>(page).m_rec, dlg.m_jcPara);
}

// The settlement and raft pages edit the dialog's records in place; the raft page's mesh fields
// go into the dialog's general record when it is collected, after the general page's.
V_ChildDlg_Base* AttachSettlement(V_Dlg_ParaGroup& dlg) {
  auto* page = dlg.Own(std::make_unique<V_Dlg_CalCJ>());
  page->m_pRecord = &dlg.m_settle;
  return page;
}

V_ChildDlg_Base* AttachRaft(V_Dlg_ParaGroup& dlg) {
  auto* page = dlg.Own(std::make_unique<V_Dlg_Raft_Para>());
  page->m_pRaft = &dlg.m_raft;
  page->m_pGeneral = &dlg.m_jcPara;
  return page;
}

V_ChildDlg_Base* AttachLoad(V_Dlg_ParaGroup& dlg) {
  dlg.m_pageLoad.m_nLoadSource = static_cast<int>(dlg.m_loadFlag);
  dlg.m_pageLoad.m_rows = dlg.m_combinations;
  dlg.m_pageLoad.m_pRaft = &dlg.m_raft;
  dlg.m_pageLoad.m_pOption = &dlg.m_pageOption;
  return &dlg.m_pageLoad;
}
void CollectLoad(V_ChildDlg_Base&, V_Dlg_ParaGroup& dlg) { dlg.m_combinations = dlg.m_pageLoad.m_rows; }

V_ChildDlg_Base* AttachOption(V_Dlg_ParaGroup& dlg) {
  dlg.m_pageOption.m_option = dlg.m_option;
  return &dlg.m_pageOption;
}
void CollectOption(V_ChildDlg_Base&, V_Dlg_ParaGroup& dlg) { dlg.m_option = dlg.m_pageOption.m_option; }

V_ChildDlg_Base* AttachCapAuto(V_Dlg_ParaGroup& dlg) {
  auto* page = dlg.Own(std::make_unique<V_Dlg_AutoSet_Dais>());
  page->m_rec = dlg.m_dais;
  page->m_cal = dlg.m_daisCal;
  return page;
}
void CollectCapAuto(V_ChildDlg_Base& page, V_Dlg_ParaGroup& dlg) {
  auto& p = static_cast<V_Dlg_AutoSet_Dais&>(page);
  dlg.m_dais = p.m_rec;
  dlg.m_daisCal = p.m_cal;
}

V_ChildDlg_Base* AttachMaterial(V_Dlg_ParaGroup& dlg) {
  auto* page = dlg.Own(std::make_unique<V_Dlg_Material>());
  std::copy(dlg.m_materials, dlg.m_materials + kMaterialRows, page->m_rows);
  page->m_steel = dlg.m_steel;
  return page;
}
void CollectMaterial(V_ChildDlg_Base& page, V_Dlg_ParaGroup& dlg) {
  auto& p = static_cast<V_Dlg_Material&>(page);
  std::copy(p.m_rows, p.m_rows + kMaterialRows, dlg.m_materials);
  dlg.m_steel = p.m_steel;
}

using S = ParaPageType;
using G = V_Dlg_ParaGroup;

}  // namespace

const std::vector<ParaPageType>& ParaPageTypes() {
  static const std::vector<ParaPageType> types = {
      // template, title, shown, OK, exchange, attach, collect
      {3083, 3077, S::kAlways, 0, 0, &AttachRecord<V_Dlg_Base_Para, &G::m_jcPara>, &CollectGeneral},  // general
      {3022, 3025, S::kAlways, 1, 1, &AttachRecord<V_Dlg_DJCZL, &G::m_jcPara>, &CollectBearing},  // bearing capacity
      {3008, 3029, S::kAutoPages, 3, 2, &AttachRecord<V_Dlg_AutoSet_TJ, &G::m_tj>,
       &CollectRecord<V_Dlg_AutoSet_TJ, &G::m_tj>},  // strip-footing placement
      {3010, 3026, S::kAutoPages, 2, 3, &AttachRecord<V_Dlg_AutoSet_DJ, &G::m_dj>,
       &CollectRecord<V_Dlg_AutoSet_DJ, &G::m_dj>},  // isolated-footing placement
      {3013, 3028, S::kAutoPages, 4, 4, &AttachCapAuto, &CollectCapAuto},          // pile-cap placement
      {3016, 3031, S::kAlways, 5, 5, &AttachSettlement, nullptr},                  // settlement
      {3017, 3032, S::kAlways, 6, 7, &AttachRaft, nullptr},                        // raft and elastic-foundation beams
      {3134, 3125, S::kAlways, 7, 6, &AttachLoad, &CollectLoad},               // buoyancy, civil defence, combinations
      {3057, 3043, S::kAlways, 8, 8, &AttachMaterial, &CollectMaterial},       // materials
      {3157, 3138, S::kForeignEditions, 9, 9, &AttachOption, &CollectOption},  // code-edition options
  };
  return types;
}
