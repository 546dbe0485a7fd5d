#include "reports/summary/MemberReports.h"
#include "members/raft/RaftStrips.h"
#include "reports/raft/RaftStripTxt.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "fea/CFeaPlate.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxSelection.h"
#include "graphics/huxXData.h"
#include "members/dais/CDais.h"
#include "members/dais/reports/CDaisTxt.h"
#include "members/duji/CDuji.h"
#include "members/duji/reports/CDujiTxt.h"
#include "members/laliang/CLaliang.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "members/tiaoji/reports/CTiaojiTxt.h"
#include "model/CBaseModel.h"
#include "reports/ReportClass.h"
#include "reports/members/CFeaPlateTxt.h"
#include "reports/members/CLaliangTxt.h"
#include "members/diliang/reports/CDiliangTxt.h"
#include "reports/members/CPileTxt.h"
#include "reports/raft/CRaftTxt.h"
#include "reports/summary/SettleSheets.h"

namespace {

struct MemberKey {
  const wchar_t* key;
  const wchar_t* name;  // member kind in the message of a report not yet available
  int (*count)(const CBaseModel&);
};

const MemberKey kKeys[] = {
    {L"qz_Raft", L"筏板", [](const CBaseModel& m) { return int(m.m_aRaft.GetSize()); }},
    {L"qz_Dais", L"承台", [](const CBaseModel& m) { return int(m.m_aDais.GetSize()); }},
    {L"qz_Diliang", L"地基梁", [](const CBaseModel& m) { return int(m.m_aDiliang.GetSize()); }},
    {L"qz_Laliang", L"拉梁", [](const CBaseModel& m) { return int(m.m_aLaliang.GetSize()); }},
    {L"qz_Tiaoji", L"条基", [](const CBaseModel& m) { return int(m.m_aTiaoji.GetSize()); }},
    {L"qz_Duji", L"独基", [](const CBaseModel& m) { return int(m.m_aDuji.GetSize()); }},
    {L"qz_DujiLiang", L"梁式独基", [](const CBaseModel& m) { return int(m.m_aDuji.GetSize()); }},
    {L"qz_Pile", L"桩", [](const CBaseModel& m) { return int(m.m_aPile.GetSize()); }},
    {L"qz_FeaPlate", L"板元", [](const CBaseModel& m) { return int(m.m_aFeaPlate.GetSize()); }},
    {L"qz_ColumnSlabPJ", L"柱下板带", [](const CBaseModel& m) { return int(m.m_aColumnSlab.GetSize()); }},
    {L"qz_WallSlabPJ", L"墙下板带", [](const CBaseModel& m) { return int(m.m_aWallSlab.GetSize()); }},
    {L"qz_RoomSlabPJ", L"房间", [](const CBaseModel& m) { return int(m.m_aRoomSlab.GetSize()); }},
    {L"qz_GridSlabPJ", L"网格板带", [](const CBaseModel& m) { return int(m.m_aGridSlab.GetSize()); }},
    {L"qz_DiliangSlabPJ", L"地基梁板带", [](const CBaseModel& m) { return int(m.m_aDiliangSlab.GetSize()); }},
};

void ReportRaft(const CRaft& raft, bool english) {
  if (!english) {
    CRaftTxt txt;
    txt.WriteReport(raft);
    return;
  }
  if (raft.nMainRaftId != -1) return;
  WithEditionClass<CRaftTxt_EN, CRaftTxtEU_EN, CRaftTxtUS_EN>(ReportCodeEdition(),
                                                             [&](auto& txt) { txt.WriteReport(raft); });
}

void ReportLaliang(const CLaliang& beam, bool english) {
  if (english) {
    CLaliangTxt_EN txt;
    txt.WriteReport(beam);
  } else {
    CLaliangTxt txt;
    txt.WriteReport(beam);
  }
}

void ReportPlate(const CFeaPlate& plate, bool english) {
  if (english && ReportCodeEdition() == 1) {
    CFeaPlateTxtEU_EN().WriteFeaPlateCalcBook(plate);
  } else if (english) {
    CFeaPlateTxt_EN txt;
    txt.WriteReport(plate);
  } else {
    CFeaPlateTxt txt;
    txt.WriteReport(plate);
  }
}

void ReportTiaoji(const CTiaoji& strip, bool english) {
  if (english)
    CTiaojiTxt_EN().WriteTiaojiReport_EN(strip);
  else
    CTiaojiTxt().WriteTiaojiReport(strip);
}

// Chinese: the two-pile classes for calculation types 3 and 4; English: for exactly two piles.
void ReportDais(CDais& cap, bool english) {
  if (!english) {
    if (cap.m_nCalcuType == 3 || cap.m_nCalcuType == 4)
      CDaisTxtTowPile().WriteReport(cap);
    else
      CDaisTxt().WriteReport(cap);
    return;
  }
  const int edition = ReportCodeEdition();
  if (cap.m_aPile.GetSize() == 2) {
    if (edition == 1)
      CDaisTxtTowPileEU_EN().WriteReport(cap);
    else if (edition == 2)
      CDaisTxtTowPileUS_EN().WriteReport(cap);
    else
      CDaisTxtTowPile_EN().WriteReport(cap);
  } else if (edition == 1) {
    CDaisTxtEU_EN().WriteReport(cap);
  } else if (edition == 2) {
    CDaisTxtUS_EN().WriteReport(cap);
  } else {
    CDaisTxt_EN().WriteReport(cap);
  }
}

void ReportDuji(const CDuji& footing, bool english) {
  if (english)
    WithEditionClass<CDujiTxt_EN, CDujiTxtEU_EN, CDujiTxtUS_EN>(ReportCodeEdition(),
                                                               [&](auto& txt) { txt.WriteReport(footing); });
  else
    CDujiTxt().WriteReport(footing);
}

// English: no EC2 class of its own, the Chinese-code one serves edition 1.
void ReportDujiLiang(const CDuji& footing, bool english) {
  if (!english)
    CDujiLiangTxt().WriteReport(footing);
  else if (ReportCodeEdition() == 2)
    CDujiLiangTxtUS_EN().WriteReport(footing);
  else
    CDujiLiangTxt_EN().WriteReport(footing);
}

void ReportPile(const CPile& pile, bool english) {
  if (english && ReportCodeEdition() == 2) {
    CPileTxtUS_EN().WriteReport(pile);
  } else if (english) {
    CPileTxt_EN txt;
    txt.WriteReport(pile);
  } else {
    CPileTxt txt;
    txt.WriteReport(pile);
  }
}

// Picks members on the listed layers until the user ends the pick; the first key of kKeys that the entity
// carries (among those the caller takes) selects the member, whose index goes to act.
template <class Takes, class Act>
void PickMembers(bool english, const wchar_t* prompt, std::initializer_list<const wchar_t*> pickLayers, Takes takes,
                 Act act) {
  CommandFunc::RefPrint(prompt, 1);
  huxSelection layers;
  GraphicFunc::LockLayerBySel(layers, 0, 1, 0);
  huxCondition filter;
  bool first = true;
  for (const wchar_t* name : pickLayers) {
    std::uint64_t id = 0;
    if (GraphicFunc::GetLayerIDByName(name, &id) == 0) layers.Add(id);
    filter = first ? huxCondition(hucEntOnLayer(name)) : (filter | hucEntOnLayer(name));
    first = false;
  }
  GraphicFunc::LockLayerBySel(layers, 1, 1, 0);
  const CBaseModel* model = g_pCurModel;
  for (;;) {
    std::uint64_t picked = 0;
    CommandFunc::AbortCurrentInteractive();
    const int rc = CommandFunc::GetEntityS(filter, picked, L"");
    if (rc == -1) continue;
    if (rc != 0 || model == nullptr) break;
    for (const MemberKey& k : kKeys) {
      if (!takes(k) || GraphicFunc::HasXDatasetAt(picked, k.key) != 0) continue;
      huxXData data;
      GraphicFunc::GetXDataAt(picked, k.key, 0, data);
      const int index = data.Int();
      if (index < 0 || index >= k.count(*model)) {
        // The drawing no longer matches the model.
        CommandFunc::RefPrint(english ? L"The picked member is not in the analysis model; the command ends."
                                      : L"所选构件不在计算模型中，命令结束。");
        GraphicFunc::LockLayerBySel(layers, 0, 1, 0);
        return;
      }
      act(*model, k, index);
      break;
    }
  }
  GraphicFunc::LockLayerBySel(layers, 0, 1, 0);
}

void NotYetAvailable(const MemberKey& k, bool english, const wchar_t* what) {
  CommandFunc::RefPrint(english ? CString(L"The report of this member kind is not available yet.")
                                : CString(k.name) + what + L"尚未提供");
}

void PickLoop(bool english) {
  PickMembers(english,
              english ? L"Choose raft, pile cap, foundation beam, pull beam, strip, single base, pile and pop, "
                        L"and shown design information"
                      : L"单选筏板、承台、地基梁、拉梁、条基、独基、桩，弹出设计信息",
              {L"筏板", L"加厚区", L"防水板", L"后浇带", L"承台", L"地基梁", L"拉梁", L"条基", L"独基", L"非承台桩",
               L"承台桩", L"锚杆", L"板元", L"计算结果1", L"不符合要求的计算结果"},
              [](const MemberKey&) { return true; },
              [english](const CBaseModel& model, const MemberKey& k, int index) {
                if (k.key == kKeys[0].key) {
                  if (const CRaft* raft = model.m_aRaft[index]) ReportRaft(*raft, english);
                } else if (k.key == kKeys[1].key) {
                  if (CDais* cap = model.m_aDais[index]) ReportDais(*cap, english);
                } else if (k.key == kKeys[5].key) {
                  if (const CDuji* footing = model.m_aDuji[index]) ReportDuji(*footing, english);
                } else if (k.key == kKeys[6].key) {
                  if (const CDuji* footing = model.m_aDuji[index]) ReportDujiLiang(*footing, english);
                } else if (k.key == kKeys[2].key) {
                  if (CDiliang* beam = model.m_aDiliang[index]) ShowDiliangReport(*beam, english);
                } else if (k.key == kKeys[3].key) {
                  if (const CLaliang* beam = model.m_aLaliang[index]) ReportLaliang(*beam, english);
                } else if (k.key == kKeys[8].key) {
                  if (const CFeaPlate* plate = model.m_aFeaPlate[index]) ReportPlate(*plate, english);
                } else if (k.key == kKeys[7].key) {
                  if (const CPile* pile = model.m_aPile[index]) ReportPile(*pile, english);
                } else if (k.key == kKeys[4].key) {
                  if (const CTiaoji* strip = model.m_aTiaoji[index]) ReportTiaoji(*strip, english);
                } else if (k.key == kKeys[9].key) {
                  if (const CColumnSlab* s = model.m_aColumnSlab[index])
                    english ? CColumnSlabTxt_EN().WriteReport(*s) : CColumnSlabTxt().WriteReport(*s);
                } else if (k.key == kKeys[10].key) {
                  if (const CWallSlab* s = model.m_aWallSlab[index])
                    english ? CWallSlabTxt_EN().WriteReport(*s) : CWallSlabTxt().WriteReport(*s);
                } else if (k.key == kKeys[11].key) {
                  if (const CRoomSlab* s = model.m_aRoomSlab[index])
                    english ? CRoomSlabTxt_EN().WriteReport(*s) : CRoomSlabTxt().WriteReport(*s);
                } else if (k.key == kKeys[12].key) {
                  if (const CGridSlab* s = model.m_aGridSlab[index])
                    english ? CGridSlabTxt_EN().WriteReport(*s) : CGridSlabTxt().WriteReport(*s);
                } else {
                  NotYetAvailable(k, english, L"计算书");
                }
              });
}

// Settlement sheets: rafts, caps, foundation beams, strip footings, footings and piles.
void SettlePickLoop(bool english) {
  PickMembers(english,
              english ? L"Choose raft, pile cap, foundation beam, pull beam, strip, single base, pile and pop, "
                        L"and shown settlement information"
                      : L"单选筏板、承台、地基梁、拉梁、条基、独基、桩，弹出沉降计算书",
              {L"筏板", L"承台", L"地基梁", L"条基", L"独基", L"非承台桩", L"承台桩"},
              [](const MemberKey& k) {
                const std::wstring key = k.key;
                return key == L"qz_Raft" || key == L"qz_Dais" || key == L"qz_Diliang" || key == L"qz_Tiaoji" ||
                       key == L"qz_Duji" || key == L"qz_Pile";
              },
              [english](const CBaseModel& model, const MemberKey& k, int index) {
                if (k.key == kKeys[7].key) {
                  if (const CPile* pile = model.m_aPile[index]) WritePileSettleSheet(*pile, english);
                } else if (k.key == kKeys[0].key) {
                  if (const CRaft* raft = model.m_aRaft[index])
                    english ? WriteRaftSettleSheet_EN(*raft) : WriteRaftSettleSheet(*raft);
                } else if (k.key == kKeys[2].key) {
                  if (CDiliang* beam = model.m_aDiliang[index])
                    english ? WriteDiliangSettleSheet_EN(*beam) : WriteDiliangSettleSheet(*beam);
                } else if (k.key == kKeys[4].key) {
                  if (const CTiaoji* strip = model.m_aTiaoji[index])
                    english ? WriteTiaojiSettleSheet_EN(*strip) : WriteTiaojiSettleSheet(*strip);
                } else if (k.key == kKeys[1].key) {
                  if (CDais* cap = model.m_aDais[index]) english ? WriteDaisSettleSheet_EN(*cap) : WriteDaisSettleSheet(*cap);
                } else if (k.key == kKeys[5].key) {
                  if (const CDuji* footing = model.m_aDuji[index])
                    english ? WriteDujiSettleSheet_EN(*footing) : WriteDujiSettleSheet(*footing);
                } else {
                  NotYetAvailable(k, english, L"沉降计算书");
                }
              });
}

}  // namespace

void ShowMemberReports() { PickLoop(false); }

void ShowMemberReports_EN() { PickLoop(true); }

void Cmd_OutputMemberInfoTxt() { IsEnglishReport() ? ShowMemberReports_EN() : ShowMemberReports(); }

void ShowMemberSettleReports() { SettlePickLoop(false); }

void ShowMemberSettleReports_EN() { SettlePickLoop(true); }

void Cmd_OutputMemberCJTxt() { IsEnglishReport() ? ShowMemberSettleReports_EN() : ShowMemberSettleReports(); }
