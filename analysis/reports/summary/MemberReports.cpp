#include "reports/summary/MemberReports.h"
#include "members/raft/RaftStrips.h"
#include "reports/raft/RaftStripTxt.h"

#include <cstdint>
#include <initializer_list>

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
#include "members/diliang/reports/DiliangSlabTxt.h"
#include "members/diliang/CDiliang.h"
#include "reports/members/CPileTxt.h"
#include "reports/raft/CRaftTxt.h"
#include "reports/summary/SettleSheets.h"

namespace {

using MemberAct = void (*)(const CBaseModel&, int index, bool english);

void ReportRaft(const CRaft& raft, bool english);
void ReportDais(CDais& cap, bool english);
void ReportDuji(const CDuji& footing, bool english);
void ReportDujiLiang(const CDuji& footing, bool english);
void ReportLaliang(const CLaliang& beam, bool english);
void ReportTiaoji(const CTiaoji& strip, bool english);
void ReportPile(const CPile& pile, bool english);
void ReportPlate(const CFeaPlate& plate, bool english);

// Writes the report (or sheet) of member index of list when the list holds one there.
template <auto List, class Fn>
void OnListMember(const CBaseModel& m, int index, Fn&& fn) {
  if (auto* member = (m.*List)[index]) fn(*member);
}

// One member kind of the result drawing: its tag, its list and the writers of its report and of its
// settlement sheet (none for kinds without one).
struct MemberKey {
  const wchar_t* key;
  int (*count)(const CBaseModel&);
  MemberAct report;
  MemberAct settle;
};

template <auto List>
int MemberCount(const CBaseModel& m) {
  return int((m.*List).GetSize());
}

// The kinds in the order their tags are tested: a raft tag wins over a plate tag on one entity.
const MemberKey kKeys[] = {
    {L"qz_Raft", MemberCount<&CBaseModel::m_aRaft>,
     [](const CBaseModel& m, int i, bool en) { OnListMember<&CBaseModel::m_aRaft>(m, i, [en](const CRaft& r) { ReportRaft(r, en); }); },
     [](const CBaseModel& m, int i, bool en) {
       OnListMember<&CBaseModel::m_aRaft>(m, i, [en](const CRaft& r) { en ? WriteRaftSettleSheet_EN(r) : WriteRaftSettleSheet(r); });
     }},
    {L"qz_Dais", MemberCount<&CBaseModel::m_aDais>,
     [](const CBaseModel& m, int i, bool en) { OnListMember<&CBaseModel::m_aDais>(m, i, [en](CDais& c) { ReportDais(c, en); }); },
     [](const CBaseModel& m, int i, bool en) {
       OnListMember<&CBaseModel::m_aDais>(m, i, [en](CDais& c) { en ? WriteDaisSettleSheet_EN(c) : WriteDaisSettleSheet(c); });
     }},
    {L"qz_Diliang", MemberCount<&CBaseModel::m_aDiliang>,
     [](const CBaseModel& m, int i, bool en) {
       OnListMember<&CBaseModel::m_aDiliang>(m, i, [en](CDiliang& b) { ShowDiliangReport(b, en); });
     },
     [](const CBaseModel& m, int i, bool en) {
       OnListMember<&CBaseModel::m_aDiliang>(m, i, [en](CDiliang& b) { en ? WriteDiliangSettleSheet_EN(b) : WriteDiliangSettleSheet(b); });
     }},
    {L"qz_Laliang", MemberCount<&CBaseModel::m_aLaliang>,
     [](const CBaseModel& m, int i, bool en) {
       OnListMember<&CBaseModel::m_aLaliang>(m, i, [en](const CLaliang& b) { ReportLaliang(b, en); });
     },
     nullptr},
    {L"qz_Tiaoji", MemberCount<&CBaseModel::m_aTiaoji>,
     [](const CBaseModel& m, int i, bool en) {
       OnListMember<&CBaseModel::m_aTiaoji>(m, i, [en](const CTiaoji& t) { ReportTiaoji(t, en); });
     },
     [](const CBaseModel& m, int i, bool en) {
       OnListMember<&CBaseModel::m_aTiaoji>(m, i, [en](const CTiaoji& t) { en ? WriteTiaojiSettleSheet_EN(t) : WriteTiaojiSettleSheet(t); });
     }},
    {L"qz_Duji", MemberCount<&CBaseModel::m_aDuji>,
     [](const CBaseModel& m, int i, bool en) { OnListMember<&CBaseModel::m_aDuji>(m, i, [en](const CDuji& d) { ReportDuji(d, en); }); },
     [](const CBaseModel& m, int i, bool en) {
       OnListMember<&CBaseModel::m_aDuji>(m, i, [en](const CDuji& d) { en ? WriteDujiSettleSheet_EN(d) : WriteDujiSettleSheet(d); });
     }},
    {L"qz_DujiLiang", MemberCount<&CBaseModel::m_aDuji>,
     [](const CBaseModel& m, int i, bool en) {
       OnListMember<&CBaseModel::m_aDuji>(m, i, [en](const CDuji& d) { ReportDujiLiang(d, en); });
     },
     nullptr},
    {L"qz_Pile", MemberCount<&CBaseModel::m_aPile>,
     [](const CBaseModel& m, int i, bool en) { OnListMember<&CBaseModel::m_aPile>(m, i, [en](const CPile& p) { ReportPile(p, en); }); },
     [](const CBaseModel& m, int i, bool en) {
       OnListMember<&CBaseModel::m_aPile>(m, i, [en](const CPile& p) { WritePileSettleSheet(p, en); });
     }},
    {L"qz_FeaPlate", MemberCount<&CBaseModel::m_aFeaPlate>,
     [](const CBaseModel& m, int i, bool en) {
       OnListMember<&CBaseModel::m_aFeaPlate>(m, i, [en](const CFeaPlate& p) { ReportPlate(p, en); });
     },
     nullptr},
    {L"qz_ColumnSlabPJ", MemberCount<&CBaseModel::m_aColumnSlab>,
     [](const CBaseModel& m, int i, bool en) {
       OnListMember<&CBaseModel::m_aColumnSlab>(
           m, i, [en](const CColumnSlab& s) { en ? CColumnSlabTxt_EN().WriteReport(s) : CColumnSlabTxt().WriteReport(s); });
     },
     nullptr},
    {L"qz_WallSlabPJ", MemberCount<&CBaseModel::m_aWallSlab>,
     [](const CBaseModel& m, int i, bool en) {
       OnListMember<&CBaseModel::m_aWallSlab>(
           m, i, [en](const CWallSlab& s) { en ? CWallSlabTxt_EN().WriteReport(s) : CWallSlabTxt().WriteReport(s); });
     },
     nullptr},
    {L"qz_RoomSlabPJ", MemberCount<&CBaseModel::m_aRoomSlab>,
     [](const CBaseModel& m, int i, bool en) {
       OnListMember<&CBaseModel::m_aRoomSlab>(
           m, i, [en](const CRoomSlab& s) { en ? CRoomSlabTxt_EN().WriteReport(s) : CRoomSlabTxt().WriteReport(s); });
     },
     nullptr},
    {L"qz_GridSlabPJ", MemberCount<&CBaseModel::m_aGridSlab>,
     [](const CBaseModel& m, int i, bool en) {
       OnListMember<&CBaseModel::m_aGridSlab>(
           m, i, [en](const CGridSlab& s) { en ? CGridSlabTxt_EN().WriteReport(s) : CGridSlabTxt().WriteReport(s); });
     },
     nullptr},
    {L"qz_DiliangSlabPJ", MemberCount<&CBaseModel::m_aDiliangSlab>,
     [](const CBaseModel& m, int i, bool en) {
       OnListMember<&CBaseModel::m_aDiliangSlab>(
           m, i, [en](CDiliangSlab& s) { en ? CDiliangSlabTxt_EN().WriteReport(s) : CDiliangSlabTxt().WriteReport(s); });
     },
     nullptr},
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
  const auto write = [&](auto& txt) { txt.WriteReport(cap); };
  if (cap.m_aPile.GetSize() == 2)
    WithEditionClass<CDaisTxtTowPile_EN, CDaisTxtTowPileEU_EN, CDaisTxtTowPileUS_EN>(ReportCodeEdition(), write);
  else
    WithEditionClass<CDaisTxt_EN, CDaisTxtEU_EN, CDaisTxtUS_EN>(ReportCodeEdition(), write);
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
// carries and that has the writer selected by act decides, and that writer gets the member.
void PickMembers(bool english, const wchar_t* prompt, std::initializer_list<const wchar_t*> pickLayers,
                 MemberAct MemberKey::*act) {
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
      if (k.*act == nullptr || GraphicFunc::HasXDatasetAt(picked, k.key) != 0) continue;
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
      (k.*act)(*model, index, english);
      break;
    }
  }
  GraphicFunc::LockLayerBySel(layers, 0, 1, 0);
}

void PickLoop(bool english) {
  PickMembers(english,
              english ? L"Choose raft, pile cap, foundation beam, pull beam, strip, single base, pile and pop, "
                        L"and shown design information"
                      : L"单选筏板、承台、地基梁、拉梁、条基、独基、桩，弹出设计信息",
              {L"筏板", L"加厚区", L"防水板", L"后浇带", L"承台", L"地基梁", L"拉梁", L"条基", L"独基", L"非承台桩",
               L"承台桩", L"锚杆", L"板元", L"计算结果1", L"不符合要求的计算结果"},
              &MemberKey::report);
}

// Settlement sheets: rafts, caps, foundation beams, strip footings, footings and piles.
void SettlePickLoop(bool english) {
  PickMembers(english,
              english ? L"Choose raft, pile cap, foundation beam, pull beam, strip, single base, pile and pop, "
                        L"and shown settlement information"
                      : L"单选筏板、承台、地基梁、拉梁、条基、独基、桩，弹出沉降计算书",
              {L"筏板", L"承台", L"地基梁", L"条基", L"独基", L"非承台桩", L"承台桩"}, &MemberKey::settle);
}

}  // namespace

void ShowMemberReports() { PickLoop(false); }

void ShowMemberReports_EN() { PickLoop(true); }

void Cmd_OutputMemberInfoTxt() { IsEnglishReport() ? ShowMemberReports_EN() : ShowMemberReports(); }

void ShowMemberSettleReports() { SettlePickLoop(false); }

void ShowMemberSettleReports_EN() { SettlePickLoop(true); }

void Cmd_OutputMemberCJTxt() { IsEnglishReport() ? ShowMemberSettleReports_EN() : ShowMemberSettleReports(); }
