/*
 * Turns a pick on the result drawing into a report or settlement sheet of the picked member. A
 * table links each drawing tag to a model list and to the writers for that kind; the pick loop
 * finds the tag on the entity, reads the member's index from the data stored under it, checks the
 * index against the list and calls the writer. The writers then choose a report class by language
 * and, for some kinds, by design-code edition or by the member's own data. The single-member
 * functions at the end enter at the writers, past the pick and its index check.
 */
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
#include "reports/dais/CDaisTxt.h"
#include "members/duji/CDuji.h"
#include "reports/duji/CDujiTxt.h"
#include "members/laliang/CLaliang.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "reports/tiaoji/CTiaojiTxt.h"
#include "model/CBaseModel.h"
#include "model/RunContext.h"
#include "reports/ReportClass.h"
#include "reports/members/CFeaPlateTxt.h"
#include "reports/members/CLaliangTxt.h"
#include "reports/diliang/CDiliangTxt.h"
#include "reports/diliang/DiliangSlabTxt.h"
#include "members/diliang/CDiliang.h"
#include "reports/members/CPileTxt.h"
#include "reports/raft/CRaftTxt.h"
#include "reports/summary/SettleSheets.h"

namespace {

using MemberAct = void (*)(const RunContext& run, int index, bool english);

// Declared ahead of their bodies because kKeys takes them as template arguments further up.
void ReportRaft(const RunContext& run, const CRaft& raft, bool english);
void ReportDais(const RunContext& run, CDais& cap, bool english);
void ReportDuji(const RunContext& run, const CDuji& footing, bool english);
void ReportDujiLiang(const RunContext& run, const CDuji& footing, bool english);
void ReportTiaoji(const RunContext& run, const CTiaoji& strip, bool english);
void ReportPile(const RunContext& run, const CPile& pile, bool english);
void ReportPlate(const RunContext& run, const CFeaPlate& plate, bool english);

void ReportDiliang(const RunContext& run, CDiliang& beam, bool english) { ShowDiliangReport(run, beam, english); }

// A report class per language, the same for every code edition.
template <class Cn, class En, class Member>
void ReportByLanguage(const RunContext& run, Member& member, bool english) {
  // A new writer object serves each call, so nothing is carried over from one member's report to
  // the next. Both classes must offer WriteReport with these arguments.
  english ? En().WriteReport(run, member) : Cn().WriteReport(run, member);
}

// For sheets written by a pair of free functions. Member is spelled out in kKeys, const or not, to
// match what the two functions accept.
template <auto Cn, auto En, class Member>
void SheetByLanguage(const RunContext& run, Member& member, bool english) {
  english ? En(run, member) : Cn(run, member);
}

// The pile sheet takes the language as an argument, so it needs no pair of functions.
void SheetPile(const RunContext& run, const CPile& pile, bool english) { WritePileSettleSheet(run, pile, english); }

// Hands member index of the list to write when the list holds one there.
template <auto List, auto Write>
void ActOnListMember(const RunContext& run, int index, bool english) {
  // An empty slot writes nothing. The index is not range-checked here: PickMembers does that
  // through the count of the same table row.
  if (auto* member = (run.model.*List)[index]) Write(run, *member, english);
}

template <auto List>
int MemberCount(const CBaseModel& m) {
  return int((m.*List).GetSize());
}

// One member kind of the result drawing: its tag, its list and the writers of its report and of its
// settlement sheet (none for kinds without one).
struct MemberKey {
  // Name of the extended data set on the drawing entity; its first value is the member's index in
  // the list.
  const wchar_t* key;
  // Built from the same list as the writers, so the range check and the access cannot drift apart.
  int (*count)(const CBaseModel&);
  MemberAct report;
  // Null when the kind has no settlement sheet; PickMembers then passes over the row.
  MemberAct settle;
};

template <auto List, auto Report, auto Settle = nullptr>
constexpr MemberKey MemberKind(const wchar_t* key) {
  MemberAct settle = nullptr;
  // The branch must be resolved at compile time: with no sheet given, ActOnListMember would be
  // instantiated with nullptr as its writer and would not compile.
  if constexpr (Settle != nullptr) settle = ActOnListMember<List, Settle>;
  return {key, MemberCount<List>, ActOnListMember<List, Report>, settle};
}

using MemberModel = CBaseModel;

// The kinds in the order their tags are tested: a raft tag wins over a plate tag on one entity.
const MemberKey kKeys[] = {
    MemberKind<&MemberModel::m_aRaft, ReportRaft,
               SheetByLanguage<WriteRaftSettleSheet, WriteRaftSettleSheet_EN, const CRaft>>(L"qz_Raft"),
    MemberKind<&MemberModel::m_aDais, ReportDais,
               SheetByLanguage<WriteDaisSettleSheet, WriteDaisSettleSheet_EN, CDais>>(L"qz_Dais"),
    MemberKind<&MemberModel::m_aDiliang, ReportDiliang,
               SheetByLanguage<WriteDiliangSettleSheet, WriteDiliangSettleSheet_EN, CDiliang>>(L"qz_Diliang"),
    MemberKind<&MemberModel::m_aLaliang, ReportByLanguage<CLaliangTxt, CLaliangTxt_EN, const CLaliang>>(L"qz_Laliang"),
    MemberKind<&MemberModel::m_aTiaoji, ReportTiaoji,
               SheetByLanguage<WriteTiaojiSettleSheet, WriteTiaojiSettleSheet_EN, const CTiaoji>>(L"qz_Tiaoji"),
    MemberKind<&MemberModel::m_aDuji, ReportDuji,
               SheetByLanguage<WriteDujiSettleSheet, WriteDujiSettleSheet_EN, const CDuji>>(L"qz_Duji"),
    MemberKind<&MemberModel::m_aDuji, ReportDujiLiang>(L"qz_DujiLiang"),
    MemberKind<&MemberModel::m_aPile, ReportPile, SheetPile>(L"qz_Pile"),
    MemberKind<&MemberModel::m_aFeaPlate, ReportPlate>(L"qz_FeaPlate"),
    MemberKind<&MemberModel::m_aColumnSlab, ReportByLanguage<CColumnSlabTxt, CColumnSlabTxt_EN, const CColumnSlab>>(
        L"qz_ColumnSlabPJ"),
    MemberKind<&MemberModel::m_aWallSlab, ReportByLanguage<CWallSlabTxt, CWallSlabTxt_EN, const CWallSlab>>(
        L"qz_WallSlabPJ"),
    MemberKind<&MemberModel::m_aRoomSlab, ReportByLanguage<CRoomSlabTxt, CRoomSlabTxt_EN, const CRoomSlab>>(
        L"qz_RoomSlabPJ"),
    MemberKind<&MemberModel::m_aGridSlab, ReportByLanguage<CGridSlabTxt, CGridSlabTxt_EN, const CGridSlab>>(
        L"qz_GridSlabPJ"),
    MemberKind<&MemberModel::m_aDiliangSlab, ReportByLanguage<CDiliangSlabTxt, CDiliangSlabTxt_EN, CDiliangSlab>>(
        L"qz_DiliangSlabPJ"),
};

void ReportRaft(const RunContext& run, const CRaft& raft, bool english) {
  // In Chinese one class serves all editions, and the main-raft test below does not apply.
  if (!english) {
    CRaftTxt txt;
    txt.WriteReport(run, raft);
    return;
  }
  // In English a raft that refers to a main raft gets no report, and no message says so.
  if (raft.nMainRaftId != -1) return;
  // The lambda is generic because the three classes are separate types; each needs a WriteReport
  // taking a raft.
  WithEditionClass<CRaftTxt_EN, CRaftTxtEU_EN, CRaftTxtUS_EN>(run.edition,
                                                             [&](auto& txt) { txt.WriteReport(run, raft); });
}

void ReportPlate(const RunContext& run, const CFeaPlate& plate, bool english) {
  // Edition 1 has a class of its own with a differently named entry method. In English the other
  // editions share CFeaPlateTxt_EN; in Chinese the edition plays no part.
  if (english && run.edition == 1) {
    CFeaPlateTxtEU_EN().WriteFeaPlateCalcBook(run, plate);
  } else if (english) {
    CFeaPlateTxt_EN txt;
    txt.WriteReport(run, plate);
  } else {
    CFeaPlateTxt txt;
    txt.WriteReport(run, plate);
  }
}

// The two classes name their methods differently, so ReportByLanguage, which calls WriteReport on
// either, cannot be used.
void ReportTiaoji(const RunContext& run, const CTiaoji& strip, bool english) {
  if (english)
    CTiaojiTxt_EN().WriteTiaojiReport_EN(run, strip);
  else
    CTiaojiTxt().WriteTiaojiReport(run, strip);
}

// Chinese: the two-pile classes for calculation types 3 and 4; English: for exactly two piles.
void ReportDais(const RunContext& run, CDais& cap, bool english) {
  // The two languages test different things: a cap of calculation type 3 with three piles gets the
  // two-pile class in Chinese but the general one in English.
  if (!english) {
    if (cap.m_nCalcuType == 3 || cap.m_nCalcuType == 4)
      CDaisTxtTowPile().WriteReport(run, cap);
    else
      CDaisTxt().WriteReport(run, cap);
    return;
  }
  const auto write = [&](auto& txt) { txt.WriteReport(run, cap); };
  if (cap.m_aPile.GetSize() == 2)
    WithEditionClass<CDaisTxtTowPile_EN, CDaisTxtTowPileEU_EN, CDaisTxtTowPileUS_EN>(run.edition, write);
  else
    WithEditionClass<CDaisTxt_EN, CDaisTxtEU_EN, CDaisTxtUS_EN>(run.edition, write);
}

void ReportDuji(const RunContext& run, const CDuji& footing, bool english) {
  if (english)
    WithEditionClass<CDujiTxt_EN, CDujiTxtEU_EN, CDujiTxtUS_EN>(run.edition,
                                                               [&](auto& txt) { txt.WriteReport(run, footing); });
  else
    CDujiTxt().WriteReport(run, footing);
}

// English: no EC2 class of its own, the Chinese-code one serves edition 1.
void ReportDujiLiang(const RunContext& run, const CDuji& footing, bool english) {
  if (!english)
    CDujiLiangTxt().WriteReport(run, footing);
  else if (run.edition == 2)
    CDujiLiangTxtUS_EN().WriteReport(run, footing);
  else
    CDujiLiangTxt_EN().WriteReport(run, footing);
}

void ReportPile(const RunContext& run, const CPile& pile, bool english) {
  // Edition 2 must be tested before the plain English case, which would otherwise take it. Edition
  // 1 uses CPileTxt_EN.
  if (english && run.edition == 2) {
    CPileTxtUS_EN().WriteReport(run, pile);
  } else if (english) {
    CPileTxt_EN txt;
    txt.WriteReport(run, pile);
  } else {
    CPileTxt txt;
    txt.WriteReport(run, pile);
  }
}

// Picks members on the listed layers until the user ends the pick; the first key of kKeys that the entity
// carries and that has the writer selected by act decides, and that writer gets the member.
void PickMembers(const RunContext& run, bool english, const wchar_t* prompt, std::initializer_list<const wchar_t*> pickLayers,
                 MemberAct MemberKey::*act) {
  CommandFunc::RefPrint(prompt, 1);
  huxSelection layers;
  GraphicFunc::LockLayerBySel(layers, 0, 1, 0);
  huxCondition filter;
  // The first layer's condition replaces the default-constructed filter instead of being or-ed
  // with it; later layers widen it.
  bool first = true;
  for (const wchar_t* name : pickLayers) {
    std::uint64_t id = 0;
    // A layer whose lookup fails stays out of the selection passed to LockLayerBySel, yet its name
    // still enters the filter.
    if (GraphicFunc::GetLayerIDByName(name, &id) == 0) layers.Add(id);
    filter = first ? huxCondition(hucEntOnLayer(name)) : (filter | hucEntOnLayer(name));
    first = false;
  }
  GraphicFunc::LockLayerBySel(layers, 1, 1, 0);
  const CBaseModel& model = run.model;
  for (;;) {
    std::uint64_t picked = 0;
    CommandFunc::AbortCurrentInteractive();
    // Zero means an entity was picked, -1 asks again, and any other value ends the command.
    const int rc = CommandFunc::GetEntityS(filter, picked, L"");
    if (rc == -1) continue;
    if (rc != 0) break;
    for (const MemberKey& k : kKeys) {
      // HasXDatasetAt returns zero when the data set is present. Rows without the wanted writer
      // are skipped first, so in a settlement pick a report-only tag does not hide a later tag
      // that has a sheet. If no row fits, the loop simply asks for the next pick.
      if (k.*act == nullptr || GraphicFunc::HasXDatasetAt(picked, k.key) != 0) continue;
      huxXData data;
      GraphicFunc::GetXDataAt(picked, k.key, 0, data);
      const int index = data.Int();
      // Indices count from zero: with 5 members, 0 to 4 pass, while -1 and 5 end the command.
      if (index < 0 || index >= k.count(model)) {
        // The drawing no longer matches the model.
        CommandFunc::RefPrint(english ? L"The picked member is not in the analysis model; the command ends."
                                      : L"所选构件不在计算模型中，命令结束。");
        // This early exit has to repeat the layer call made after the loop, or the layers would
        // keep the state set for picking.
        GraphicFunc::LockLayerBySel(layers, 0, 1, 0);
        return;
      }
      (k.*act)(run, index, english);
      // Leaves the key loop only, so one pick yields at most one report and the picking goes on.
      break;
    }
  }
  GraphicFunc::LockLayerBySel(layers, 0, 1, 0);
}

// The language changes the prompt but not the layer names, which are Chinese in both cases because
// they are looked up in the drawing.
void PickLoop(const RunContext& run, bool english) {
  PickMembers(run, english,
              english ? L"Pick a raft, pile cap, foundation beam, tie beam, strip footing, isolated footing or pile to "
                        L"show its design report"
                      : L"单选筏板、承台、地基梁、拉梁、条基、独基、桩，弹出设计信息",
              {L"筏板", L"加厚区", L"防水板", L"后浇带", L"承台", L"地基梁", L"拉梁", L"条基", L"独基", L"非承台桩",
               L"承台桩", L"锚杆", L"板元", L"计算结果1", L"不符合要求的计算结果"},
              &MemberKey::report);
}

// Settlement sheets: rafts, caps, foundation beams, strip footings, footings and piles.
void SettlePickLoop(const RunContext& run, bool english) {
  // Passing the settle member makes PickMembers consider just the kinds that have a sheet.
  PickMembers(run, english,
              english ? L"Pick a raft, pile cap, foundation beam, strip footing, isolated footing or pile to show its "
                        L"settlement report"
                      : L"单选筏板、承台、地基梁、拉梁、条基、独基、桩，弹出沉降计算书",
              {L"筏板", L"承台", L"地基梁", L"条基", L"独基", L"非承台桩", L"承台桩"}, &MemberKey::settle);
}

}  // namespace

void ShowMemberReports(const RunContext& run) { PickLoop(run, false); }

void ShowMemberReports_EN(const RunContext& run) { PickLoop(run, true); }

void ShowMemberSettleReports(const RunContext& run) { SettlePickLoop(run, false); }

void ShowMemberSettleReports_EN(const RunContext& run) { SettlePickLoop(run, true); }

// The caller hands over the member itself, so no list, index or drawing tag is involved; the
// choice of class is the same as for a picked cap.
void WriteCapBook(const RunContext& run, CDais& cap, bool english) { ReportDais(run, cap, english); }
void WriteFootingBook(const RunContext& run, const CDuji& footing, bool english) { ReportDuji(run, footing, english); }
void WriteBeamFootingBook(const RunContext& run, const CDuji& footing, bool english) {
  ReportDujiLiang(run, footing, english);
}
void WriteStripBook(const RunContext& run, const CTiaoji& strip, bool english) { ReportTiaoji(run, strip, english); }
// Tie beams have one class per language, so the edition has no effect here.
void WriteTieBeamBook(const RunContext& run, const CLaliang& beam, bool english) {
  ReportByLanguage<CLaliangTxt, CLaliangTxt_EN, const CLaliang>(run, beam, english);
}
// In English this writes nothing for a raft whose nMainRaftId is not -1, so a caller cannot count
// on a report for every raft.
void WriteRaftBook(const RunContext& run, const CRaft& raft, bool english) { ReportRaft(run, raft, english); }
