// Check sheets of one picked member of the raft: the pick loops of the report classes, routed to the
// per-member operations of each class, and the local-compression pick.
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/CommandFunc.h"
#include "geometry/gePolygon2d.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxXData.h"
#include "model/CCalPara.h"
#include "model/CPunchMember.h"
#include "model/CBaseModel.h"
#include "model/RunContext.h"
#include "reports/LoadCombAppendix.h"
#include "reports/ReportClass.h"
#include "reports/ReportFile.h"
#include "common/ReportText.h"
#include "reports/raft/CRaftTxt.h"
#include "reports/raft/RaftPunchSheet.h"
#include "reports/raft/RaftSheetRows.h"
#include "reports/raft/RaftTubeSheet.h"
#include "reports/raft/huxHighLighter.h"
#include "drawing/EntityPick.h"

namespace {

// The report class a sheet is written for: Chinese codes in Chinese or English, EC2 in Chinese or
// English, ACI 318M-14 in the host's language.
enum class SheetVariant { kGB, kEN, kEC2, kEC2En, kACI };

// Settles the language of the prompts, not the class that writes the sheet; PromptOf and
// CheckLocalCompress ask it. kEN and kEC2En are English by themselves, kGB and kEC2 are Chinese,
// and kACI follows IsEnglishReport() at the moment of the call, so one ACI command can prompt in
// either language.
bool SheetEnglish(SheetVariant v) {
  return v == SheetVariant::kEN || v == SheetVariant::kEC2En || (v == SheetVariant::kACI && IsEnglishReport());
}

// What a pick gave: the body kind with its member, or the lists of a combined wall.
struct SheetPick {
  // Selects the case in the member-sheet switches and so decides which fields below count: the two
  // limb-group kinds read walls and columns, the other handled kinds read index.
  int kind = kPunchColumn;
  // Zero-based position of the member; -1 means that no pick has filled it yet. Plan entities
  // carry one-based numbers, so PickPlanMember lowers them by one before storing.
  int index = -1;
  // Zero-based and free of duplicates, filled by PickCombinedWall. One of the two lists may be
  // empty, but a sheet is written only if they hold at least one member together.
  CIntArray walls, columns;
  // WriteGbMemberSheet is the one writer that hands this on. The commands that set it to true both
  // pass kGB, so the other writers can leave it out.
  bool reverse = false;
  // Marks a footing or cap picked through PickFsbMember and switches to the Fsb operations for
  // those two kinds. It is set for kGB and kEN picks, which is why those two writers test it and
  // the EC2 and ACI writers do not.
  bool fsb = false;
};

// The Chinese-code sheets in Chinese: the per-member operations of CRaftTxt; false for other kinds.
bool WriteGbMemberSheet(const RunContext& run, const SheetPen& pen, const SheetPick& p) {
  CRaftTxt txt;
  // The GB operations take the direction as an integer flag, 1 for reverse and 0 for the normal
  // direction.
  const int reverse = p.reverse ? 1 : 0;
  switch (p.kind) {
    case kPunchColumn:
      txt.ColumnPunchTxt_GB(run, pen, p.index);
      return true;
    case kPunchColumnPier:
      txt.PierPunchTxt_GB(run, pen, p.index, reverse);
      return true;
    case kPunchWall:
      txt.WallPunchTxt_GB(run, pen, p.index);
      return true;
    case kPunchShortLimbGroup: {
      CIntArray walls, columns;
      // The pick is const here, so the group operation gets its own copies of both lists and the
      // pick keeps its contents whatever the operation does with them.
      walls.Copy(p.walls), columns.Copy(p.columns);
      txt.ShortLegWallPunchTxt_GB(run, pen, walls, columns);
      return true;
    }
    case kPunchLongLimbGroup: {
      CIntArray walls, columns;
      walls.Copy(p.walls), columns.Copy(p.columns);
      txt.LongLegWallPunchTxt_GB(run, pen, walls, columns);
      return true;
    }
    case kPunchDuji:
      // The same footing index goes to one of two operations: the waterproof-slab form if the pick
      // came from PickFsbMember, the plain form if it came from PickPierMember.
      p.fsb ? txt.FootingFsbPunchTxt_GB(run, pen, p.index, reverse)
            : txt.FootingPunchTxt_GB(run, pen, p.index, reverse);
      return true;
    case kPunchDais:
      p.fsb ? txt.CapFsbPunchTxt_GB(run, pen, p.index, reverse) : txt.CapPunchTxt_GB(run, pen, p.index, reverse);
      return true;
    case kPunchThickArea:
      txt.ThickAreaPunchTxt_GB(run, pen, p.index, reverse);
      return true;
    case kPunchPile:
      txt.PilePunchTxt_GB(run, pen, p.index);
      return true;
    // A kind without a case writes no sheet and reports false. WritePunchSheetFile drops this
    // result, so such a pick passes without a message from here.
    default: return false;
  }
}

// The English sheets of the Chinese codes: the per-member operations of CRaftTxt_EN.
bool WriteEnMemberSheet(const RunContext& run, const SheetPen& pen, const SheetPick& p) {
  CRaftTxt_EN txt;
  CIntArray walls, columns;
  // Copied before the switch, for every kind; for a single member both lists are empty and the
  // copies go unused. The limb-group cases hand over these copies, not the lists of the const
  // pick.
  walls.Copy(p.walls), columns.Copy(p.columns);
  switch (p.kind) {
    case kPunchColumn:
      txt.ColumnPunchTxt_EN(run, pen, p.index);
      return true;
    case kPunchColumnPier:
      txt.PierPunchTxt_EN(run, pen, p.index);
      return true;
    case kPunchWall:
      txt.WallPunchTxt_EN(run, pen, p.index);
      return true;
    case kPunchShortLimbGroup:
      txt.ShortLegWallPunchTxt_EN(run, pen, walls, columns);
      return true;
    case kPunchLongLimbGroup:
      txt.LongLegWallPunchTxt_EN(run, pen, walls, columns);
      return true;
    case kPunchDuji:
      // The fsb choice exists here as in the Chinese writer, because CheckFsbMemberPunch_EN sends
      // its picks this way. The direction is not passed on: no command combines kEN with a reverse
      // pick.
      p.fsb ? txt.FootingFsbPunchTxt_EN(run, pen, p.index) : txt.FootingPunchTxt_EN(run, pen, p.index);
      return true;
    case kPunchDais:
      p.fsb ? txt.CapFsbPunchTxt_EN(run, pen, p.index) : txt.CapPunchTxt_EN(run, pen, p.index);
      return true;
    case kPunchThickArea:
      txt.ThickAreaPunchTxt_EN(run, pen, p.index);
      return true;
    case kPunchPile:
      txt.PilePunchTxt_EN(run, pen, p.index);
      return true;
    default: return false;
  }
}

// ACI 318M-14 in Chinese: the per-member operations of CRaftTxtUS.
bool WriteAciMemberSheet(const RunContext& run, const SheetPen& pen, const SheetPick& p) {
  CRaftTxtUS txt;
  CIntArray walls, columns;
  // Local copies for the two limb-group cases, since the pick itself is const.
  walls.Copy(p.walls), columns.Copy(p.columns);
  switch (p.kind) {
    case kPunchColumn:
      txt.ColumnPunchTxt_ACI(run, pen, p.index);
      return true;
    case kPunchColumnPier:
      txt.PierPunchTxt_ACI(run, pen, p.index);
      return true;
    case kPunchWall:
      txt.WallPunchTxt_ACI(run, pen, p.index);
      return true;
    case kPunchShortLimbGroup:
      txt.ShortLegWallPunchTxt_ACI(run, pen, walls, columns);
      return true;
    case kPunchLongLimbGroup:
      txt.LongLegWallPunchTxt_ACI(run, pen, walls, columns);
      return true;
    case kPunchPile:
      txt.PilePunchTxt_ACI(run, pen, p.index);
      return true;
    case kPunchDuji:
      // One footing operation covers this kind, without a test of fsb or reverse, as no command
      // sets either flag together with kACI. A new waterproof-slab command for ACI would need a
      // branch here first.
      txt.FootingPunchTxt_ACI(run, pen, p.index);
      return true;
    case kPunchDais:
      txt.CapPunchTxt_ACI(run, pen, p.index);
      return true;
    case kPunchThickArea:
      txt.ThickAreaPunchTxt_ACI(run, pen, p.index);
      return true;
    default: return false;
  }
}

// Eurocode 2 in Chinese: the per-member operations of CRaftTxtEU.
bool WriteEc2MemberSheet(const RunContext& run, const SheetPen& pen, const SheetPick& p) {
  CRaftTxtEU txt;
  CIntArray walls, columns;
  // Local copies for the two limb-group cases; the other cases use index alone.
  walls.Copy(p.walls), columns.Copy(p.columns);
  switch (p.kind) {
    case kPunchColumn:
      txt.ColumnPunchTxt_EC2(run, pen, p.index);
      return true;
    case kPunchColumnPier:
      txt.PierPunchTxt_EC2(run, pen, p.index);
      return true;
    case kPunchWall:
      txt.WallPunchTxt_EC2(run, pen, p.index);
      return true;
    case kPunchShortLimbGroup:
      txt.ShortLegWallPunchTxt_EC2(run, pen, walls, columns);
      return true;
    case kPunchLongLimbGroup:
      txt.LongLegWallPunchTxt_EC2(run, pen, walls, columns);
      return true;
    case kPunchPile:
      txt.PilePunchTxt_EC2(run, pen, p.index);
      return true;
    case kPunchDuji:
      // Neither fsb nor reverse is read, because the EC2 commands reach footings through
      // PickPiers, which leaves both false.
      txt.FootingPunchTxt_EC2(run, pen, p.index);
      return true;
    case kPunchDais:
      txt.CapPunchTxt_EC2(run, pen, p.index);
      return true;
    case kPunchThickArea:
      txt.ThickAreaPunchTxt_EC2(run, pen, p.index);
      return true;
    default: return false;
  }
}

// Eurocode 2 in English: the per-member operations of CRaftTxtEU_EN.
bool WriteEc2EnMemberSheet(const RunContext& run, const SheetPen& pen, const SheetPick& p) {
  CRaftTxtEU_EN txt;
  CIntArray walls, columns;
  // Same preparation as in the other writers: the group cases need lists they can hand over, and
  // the pick is const.
  walls.Copy(p.walls), columns.Copy(p.columns);
  switch (p.kind) {
    case kPunchColumn:
      txt.ColumnPunchTxt_EC2_EN(run, pen, p.index);
      return true;
    case kPunchColumnPier:
      txt.PierPunchTxt_EC2_EN(run, pen, p.index);
      return true;
    case kPunchWall:
      txt.WallPunchTxt_EC2_EN(run, pen, p.index);
      return true;
    case kPunchShortLimbGroup:
      txt.ShortLegWallPunchTxt_EC2_EN(run, pen, walls, columns);
      return true;
    case kPunchLongLimbGroup:
      txt.LongLegWallPunchTxt_EC2_EN(run, pen, walls, columns);
      return true;
    case kPunchPile:
      txt.PilePunchTxt_EC2_EN(run, pen, p.index);
      return true;
    case kPunchDuji:
      txt.FootingPunchTxt_EC2_EN(run, pen, p.index);
      return true;
    case kPunchDais:
      txt.CapPunchTxt_EC2_EN(run, pen, p.index);
      return true;
    case kPunchThickArea:
      txt.ThickAreaPunchTxt_EC2_EN(run, pen, p.index);
      return true;
    default: return false;
  }
}

// The per-member operation of the variant.
void WritePunchSheetFile(const RunContext& run, const SheetPen& pen, SheetVariant v, const SheetPick& p) {
  // Last step of the punching picks: each pick loop ends here with a filled SheetPick. The switch
  // names every SheetVariant and has no default, so a new variant writes nothing until it gets a
  // case here and a writer above.
  switch (v) {
    case SheetVariant::kGB:
      WriteGbMemberSheet(run, pen, p);
      break;
    case SheetVariant::kEN:
      WriteEnMemberSheet(run, pen, p);
      break;
    case SheetVariant::kEC2:
      WriteEc2MemberSheet(run, pen, p);
      break;
    case SheetVariant::kEC2En:
      WriteEc2EnMemberSheet(run, pen, p);
      break;
    case SheetVariant::kACI:
      WriteAciMemberSheet(run, pen, p);
      break;
  }
}

// ---- picking ----

const wchar_t* ConcreteWallLayerName() {
  // The concrete wall layer goes by one of two names. The first is taken if the lookup succeeds
  // and gives a nonzero id; in any other case the second name is returned, without a check that
  // this layer exists. Both results are string literals, so callers may keep the pointer.
  std::uint64_t id = 0;
  return GraphicFunc::GetLayerIDByName(L"砼墙", &id) == 0 && id != 0 ? L"砼墙" : L"混凝土墙";
}

// Run before the pier and waterproof-slab picks, ahead of any sheet they write. The plan,
// combined-wall, pile and local-compression picks do not call it.
void EnsureColumnWallIndex(CBaseModel& model) { model.IndexColumnsAndWalls(); }

// Column (mask 1) or single wall (mask 2): a drag with the highlighter, "STPLAN" item 1 of the first id.
void PickPlanMember(const RunContext& run, const SheetPen& pen, SheetVariant v, int mask, const wchar_t* prompt) {
  // Flow of a round: drag, read the number of the picked entity, write its sheet, then start
  // again, so one command can produce many sheets until the drag returns a code that ends it.
  CommandFunc::RefPrint(prompt, 1);
  huxSelection layers;
  if (mask == 1)
    AddPickLayers(layers, {L"砼柱", L"钢柱"});
  else
    AddPickLayers(layers, {ConcreteWallLayerName(), L"砖墙", L"砌体墙"});
  // Declared outside the loop, so its scope spans all rounds of the command and ends on the way
  // out of the function.
  PickLayerLock lock(layers);
  for (;;) {
    CommandFunc::AbortCurrentInteractive();
    // Built anew in each round with the same mask, so no state of the previous drag is carried
    // over.
    huxHighLighter highlighter(mask);
    huxObjectIDVector picked;
    const int rc = CommandFunc::DragMove(&highlighter, L"", nullptr, picked);
    // A miss while picking walls starts another round. This test has to stand before the next one,
    // which ends the command on every nonzero code that reaches it.
    if (rc == CMD_INPUT_MISS && mask == 2) continue;
    if (rc != 0) break;
    int number = 0;
    // An empty result or an entity without a readable STPLAN number is passed over and the user
    // can pick again. Only the first id counts, even if the drag returned several.
    if (picked.empty() || !ReadPickItem(picked.front(), L"STPLAN", 1, number)) continue;
    SheetPick p;
    p.kind = mask == 1 ? kPunchColumn : kPunchWall;
    // The drawing numbers members from one, the operations count from zero: number 5 gives index
    // 4.
    p.index = number - 1;
    WritePunchSheetFile(run, pen, v, p);
  }
}

// Column pier, footing, cap or thickened area (reverse: the punching by one below the raft).
void PickPierMember(const RunContext& run, const SheetPen& pen, SheetVariant v, bool reverse, const wchar_t* prompt) {
  // Comes before the loop because the sheets are written from inside it, and one indexing serves
  // all picks of the command.
  EnsureColumnWallIndex(run.model);
  CommandFunc::RefPrint(prompt, 1);
  huxSelection layers;
  AddPickLayers(layers, {L"柱", L"独基", L"承台", L"加厚区"});
  // Layer and data set are tested in pairs, so an entity on one of these layers passes only with
  // the set that belongs to that layer. A plain column on the column layer, without qz_ColumnPier,
  // is not selectable.
  const huxCondition filter = (huxCondition(hucEntOnLayer(L"柱")) & hucEntHasXDataset(L"qz_ColumnPier")) |
                              (huxCondition(hucEntOnLayer(L"独基")) & hucEntHasXDataset(L"qz_Duji")) |
                              (huxCondition(hucEntOnLayer(L"承台")) & hucEntHasXDataset(L"qz_Dais")) |
                              (huxCondition(hucEntOnLayer(L"加厚区")) & hucEntHasXDataset(L"qz_Raft"));
  PickLayerLock lock(layers);
  // Maps the data set found on an entity to the member kind. It needs a row for each set the
  // filter accepts; a set without a row could be picked but would give no sheet.
  const struct {
    const wchar_t* set;
    int kind;
  } kSets[] = {{L"qz_ColumnPier", kPunchColumnPier},
               {L"qz_Duji", kPunchDuji},
               {L"qz_Dais", kPunchDais},
               {L"qz_Raft", kPunchThickArea}};
  PickEntityLoop(filter, [&](std::uint64_t id) {
    for (const auto& s : kSets) {
      SheetPick p;
      // The index goes on as it is read, without the subtraction used for STPLAN numbers. A set
      // missing on the entity just moves the search to the next row; the loop does not stop after
      // a hit, so an entity with two of the sets gets a sheet for each.
      if (!ReadPickIndex(id, s.set, p.index)) continue;
      p.kind = s.kind;
      p.reverse = reverse;
      WritePunchSheetFile(run, pen, v, p);
    }
  });
}

// Walls and columns of a combined wall, selected together.
void PickCombinedWall(const RunContext& run, const SheetPen& pen, SheetVariant v, int kind, const wchar_t* prompt) {
  CommandFunc::RefPrint(prompt, 1);
  // Looked up once and kept, so the layer list and the filter below work with the same name.
  const wchar_t* wallLayer = ConcreteWallLayerName();
  huxSelection layers;
  AddPickLayers(layers, {L"砼柱", L"钢柱", wallLayer, L"砖墙", L"砌体墙"});
  // Values of STPLAN item 0 that tell the members apart: 11 for a column, 1 for a wall. The same
  // two values drive the passes that sort the selection further down.
  const huxXData column(11), wall(1);
  // The inner parentheses matter: & binds tighter than |, so without them the STPLAN test would
  // apply to the last layer of each group only and the other layers would let everything through.
  const huxCondition filter =
      ((huxCondition(hucEntOnLayer(L"砼柱")) | hucEntOnLayer(L"钢柱")) & hucCompareXData(L"STPLAN", 0, L"==", column)) |
      ((huxCondition(hucEntOnLayer(wallLayer)) | hucEntOnLayer(L"砖墙") | hucEntOnLayer(L"砌体墙")) &
       hucCompareXData(L"STPLAN", 0, L"==", wall));
  PickLayerLock lock(layers);
  for (;;) {
    CommandFunc::AbortCurrentInteractive();
    huxSelection selection(filter);
    const int rc = CommandFunc::GetEntitiesM(selection, L"");
    // A miss repeats the selection; any other nonzero code ends the command.
    if (rc == CMD_INPUT_MISS) continue;
    if (rc != 0) break;
    SheetPick p;
    p.kind = kind;
    // Two passes over the same selection: the first collects entities of kind 1 into walls, the
    // second those of kind 11 into columns. Example: a selection with walls 3 and 4 and column 7
    // gives walls {2, 3} and columns {6}.
    for (int pass : {1, 11}) {
      CIntArray& list = pass == 1 ? p.walls : p.columns;
      for (int i = 0; i < selection.GetCount(); ++i) {
        int k = 0, number = 0;
        if (!ReadPickItem(selection.GetAt(i), L"STPLAN", 0, k) || k != pass) continue;
        if (!ReadPickItem(selection.GetAt(i), L"STPLAN", 1, number)) continue;
        bool listed = false;
        // One member can be selected through several entities with the same number, so a number
        // already in the list is not added again: wall entities numbered 5, 5 and 7 give {4, 6}.
        // Without this the group would contain a wall twice.
        for (INT_PTR j = 0; j < list.GetSize(); ++j) listed = listed || list[j] == number - 1;
        if (!listed) list.Add(number - 1);
      }
    }
    // A selection without a usable number leaves both lists empty; no sheet is written and the
    // user selects again.
    if (p.walls.GetSize() + p.columns.GetSize() > 0) WritePunchSheetFile(run, pen, v, p);
  }
}

void PickPile(const RunContext& run, const SheetPen& pen, SheetVariant v, const wchar_t* prompt) {
  CommandFunc::RefPrint(prompt, 1);
  huxSelection layers;
  AddPickLayers(layers, {L"非承台桩", L"承台桩", L"锚杆"});
  // The layer alone decides what can be picked here. Whether the entity carries a pile index is
  // tested after the pick, where one without qz_Pile is ignored.
  const huxCondition filter =
      huxCondition(hucEntOnLayer(L"非承台桩")) | hucEntOnLayer(L"承台桩") | hucEntOnLayer(L"锚杆");
  PickLayerLock lock(layers);
  PickEntityLoop(filter, [&](std::uint64_t id) {
    SheetPick p;
    p.kind = kPunchPile;
    // Works for the three layers alike, since the index comes from the data set and not from the
    // layer.
    if (ReadPickIndex(id, L"qz_Pile", p.index)) WritePunchSheetFile(run, pen, v, p);
  });
}

// Footings and caps punching the waterproof slab.
void PickFsbMember(const RunContext& run, const SheetPen& pen, SheetVariant v, bool reverse, const wchar_t* prompt) {
  EnsureColumnWallIndex(run.model);
  CommandFunc::RefPrint(prompt, 1);
  huxSelection layers;
  AddPickLayers(layers, {L"独基", L"承台"});
  // Each layer is tied to its own data set, as in PickPierMember, but without column piers and
  // thickened areas.
  const huxCondition filter = (huxCondition(hucEntOnLayer(L"承台")) & hucEntHasXDataset(L"qz_Dais")) |
                              (huxCondition(hucEntOnLayer(L"独基")) & hucEntHasXDataset(L"qz_Duji"));
  PickLayerLock lock(layers);
  PickEntityLoop(filter, [&](std::uint64_t id) {
    // std::pair deduces const wchar_t* from the literals, which gives both elements one type, as
    // the braced list requires.
    for (const auto& s : {std::pair{L"qz_Duji", kPunchDuji}, std::pair{L"qz_Dais", kPunchDais}}) {
      SheetPick p;
      if (!ReadPickIndex(id, s.first, p.index)) continue;
      p.kind = s.second;
      p.reverse = reverse;
      // The one place where fsb becomes true. Without it the pick would look like one from
      // PickPierMember and get the plain footing or cap sheet.
      p.fsb = true;
      WritePunchSheetFile(run, pen, v, p);
    }
  });
}

// Prompts of the pick commands: Chinese, English.
struct PickPrompts {
  // Both texts are string literals and stay valid for the whole run, so PromptOf can return the
  // bare pointer.
  const wchar_t* cn;
  const wchar_t* en;
};
constexpr PickPrompts kColumnPrompt = {L"单选筏板上的柱，弹出单柱冲板计算书",
                                       L"Click on column over raft and show punching calculation"};
constexpr PickPrompts kPierPrompt = {L"单选筏板上的柱墩(或独基、承台、加厚区)，弹出柱墩冲板计算书",
                                     L"Click on column pier and show punching calculation"};
constexpr PickPrompts kWallPrompt = {L"单选筏板上的墙，弹出单墙冲板计算书",
                                     L"Click on wall over raft and show punching calculation"};
constexpr PickPrompts kShortLegPrompt = {L"选择有连接关系的短墙肢和边框柱，弹出组合墙冲板计算书",
                                         L"Click on combined wall over raft and show punching calculation"};
constexpr PickPrompts kLongLegPrompt = {L"选择有连接关系的长墙肢和边框柱，弹出组合墙冲板计算书",
                                        L"Click on combined wall over raft and show punching calculation"};
constexpr PickPrompts kPilePrompt = {L"单选桩，弹出单桩冲板计算书",
                                     L"Click on pile under raft and show punching calculation"};
constexpr PickPrompts kFsbPrompt = {L"单选防水板上的独基、承台，弹出冲切计算书",
                                    L"Click on footing or pile cap and show punching calculation"};

// The English sheets prompt in English.
const wchar_t* PromptOf(const PickPrompts& p, SheetVariant v) { return SheetEnglish(v) ? p.en : p.cn; }

// The six pick commands of one report class.
void PickColumns(const RunContext& run, const SheetPen& pen, SheetVariant v) {
  // Mask 1 picks columns and 2 picks walls; PickPlanMember derives both the layers and the member
  // kind from it.
  PickPlanMember(run, pen, v, 1, PromptOf(kColumnPrompt, v));
}
void PickPiers(const RunContext& run, const SheetPen& pen, SheetVariant v) {
  // The normal direction. The reverse check has its own command, which calls PickPierMember
  // directly.
  PickPierMember(run, pen, v, false, PromptOf(kPierPrompt, v));
}
void PickWalls(const RunContext& run, const SheetPen& pen, SheetVariant v) {
  PickPlanMember(run, pen, v, 2, PromptOf(kWallPrompt, v));
}
void PickShortLegWalls(const RunContext& run, const SheetPen& pen, SheetVariant v) {
  // Short and long limbs share the selection in PickCombinedWall; the kind given here is what
  // later leads to a different operation.
  PickCombinedWall(run, pen, v, kPunchShortLimbGroup, PromptOf(kShortLegPrompt, v));
}
void PickLongLegWalls(const RunContext& run, const SheetPen& pen, SheetVariant v) {
  PickCombinedWall(run, pen, v, kPunchLongLimbGroup, PromptOf(kLongLegPrompt, v));
}
void PickPiles(const RunContext& run, const SheetPen& pen, SheetVariant v) {
  PickPile(run, pen, v, PromptOf(kPilePrompt, v));
}

// ---- local compression ----

// The per-member local-compression operation of the variant: kind 0 column, 1 wall, 2 pile.
void CompressSheetOf(const RunContext& run, const SheetPen& pen, SheetVariant v, int kind, int index) {
  // The kind numbers belong to this function and its caller alone; they are neither the STPLAN
  // kinds 11 and 1 nor the highlighter masks. The conditional expressions are used as statements:
  // 0 and 1 are tested, and every other value goes to the pile operation.
  switch (v) {
    case SheetVariant::kEN: {
      CRaftTxt_EN t;
      kind == 0   ? t.ColumnCompressTxt_EN(run, pen, index)
      : kind == 1 ? t.WallCompressTxt_EN(run, pen, index)
                  : t.PileCompressTxt_EN(run, pen, index);
      break;
    }
    case SheetVariant::kEC2: {
      CRaftTxtEU t;
      kind == 0   ? t.ColumnCompressTxt_EC2(run, pen, index)
      : kind == 1 ? t.WallCompressTxt_EC2(run, pen, index)
                  : t.PileCompressTxt_EC2(run, pen, index);
      break;
    }
    case SheetVariant::kACI: {
      CRaftTxtUS t;
      kind == 0   ? t.ColumnCompressTxt_ACI(run, pen, index)
      : kind == 1 ? t.WallCompressTxt_ACI(run, pen, index)
                  : t.PileCompressTxt_ACI(run, pen, index);
      break;
    }
    default: {
      CRaftTxt t;
      kind == 0   ? t.ColumnCompressTxt_GB(run, pen, index)
      : kind == 1 ? t.WallCompressTxt_GB(run, pen, index)
                  : t.PileCompressTxt_GB(run, pen, index);
      break;
    }
  }
}

// Column, wall or pile picked with the highlighter of all three kinds; a pile set first, then the plan set.
void CheckLocalCompress(const RunContext& run, const SheetPen& pen, SheetVariant v) {
  // Taken once, for the prompt. The language of the sheet follows from the class chosen in
  // CompressSheetOf.
  const bool en = SheetEnglish(v);
  CommandFunc::RefPrint(en ? L"Click on wall, column or pile on  raft and show punching calculation"
                           : L"单选筏板上的柱/墙/桩，弹出局部受压计算书",
                        1);
  huxSelection layers;
  AddPickLayers(layers, {L"砼柱", L"钢柱", ConcreteWallLayerName(), L"砖墙", L"砌体墙", L"非承台桩", L"承台桩"});
  PickLayerLock lock(layers);
  for (;;) {
    CommandFunc::AbortCurrentInteractive();
    // The mask combines bits: 1 and 2 are the column and wall masks of PickPlanMember, and 4
    // completes the 7.
    huxHighLighter highlighter(7);
    huxObjectIDVector picked;
    // Every nonzero code ends the command, a miss included, unlike the wall pick in
    // PickPlanMember.
    if (CommandFunc::DragMove(&highlighter, L"", nullptr, picked) != 0) break;
    if (picked.empty()) continue;
    const std::uint64_t id = picked.front();
    int pile = 0, kind = 0, number = 0;
    // Piles are recognised by their own data set. They need no STPLAN data: if that is absent, the
    // next test goes back to the following pick after the pile sheet is done.
    if (ReadPickIndex(id, L"qz_Pile", pile)) CompressSheetOf(run, pen, v, 2, pile);
    if (!ReadPickItem(id, L"STPLAN", 0, kind) || !ReadPickItem(id, L"STPLAN", 1, number)) continue;
    // Example: kind 11 with number 3 calls the column operation with index 2, and the sheet then
    // names the column Z-3 again. Kinds other than 11 and 1 give no sheet at this step.
    if (kind == 11) CompressSheetOf(run, pen, v, 0, number - 1);
    if (kind == 1) CompressSheetOf(run, pen, v, 1, number - 1);
  }
}

}  // namespace

// ---- Chinese codes, Chinese text ----
void CRaftTxt::CheckColumnPunch_GB(const RunContext& run, const SheetPen& pen) {
  // The commands of the report classes only fix the variant. The pick loop does the rest and comes
  // back to the same class through WriteGbMemberSheet, on a new CRaftTxt object, so no state of
  // the object that received the command is used.
  PickColumns(run, pen, SheetVariant::kGB);
}
void CRaftTxt::CheckColumnPierPunch_GB(const RunContext& run, const SheetPen& pen) {
  PickPiers(run, pen, SheetVariant::kGB);
}
void CRaftTxt::CheckWallPunch_GB(const RunContext& run, const SheetPen& pen) { PickWalls(run, pen, SheetVariant::kGB); }
void CRaftTxt::CheckShortLegWallPunch_GB(const RunContext& run, const SheetPen& pen) {
  PickShortLegWalls(run, pen, SheetVariant::kGB);
}
void CRaftTxt::CheckLongLegWallPunch_GB(const RunContext& run, const SheetPen& pen) {
  PickLongLegWalls(run, pen, SheetVariant::kGB);
}
void CRaftTxt::CheckPilePunch_GB(const RunContext& run, const SheetPen& pen) { PickPiles(run, pen, SheetVariant::kGB); }
void CRaftTxt::CheckBotPierReversePunch_GB(const RunContext& run, const SheetPen& pen) {
  // Same selection and prompt as the normal pier check; the true flag alone turns the direction.
  // It bypasses PickPiers, which is bound to the normal direction.
  PickPierMember(run, pen, SheetVariant::kGB, true, kPierPrompt.cn);
}
void CRaftTxt::CheckLocalCompress_GB(const RunContext& run, const SheetPen& pen) {
  CheckLocalCompress(run, pen, SheetVariant::kGB);
}
void CRaftTxt::CheckFsbMemberPunch_GB(const RunContext& run, const SheetPen& pen) {
  // The Chinese prompt is named directly, as the variant is fixed to Chinese here.
  PickFsbMember(run, pen, SheetVariant::kGB, false, kFsbPrompt.cn);
}
void CRaftTxt::CheckFsbBotPierPunch_GB(const RunContext& run, const SheetPen& pen) {
  // Differs from CheckFsbMemberPunch_GB by the reverse flag, which the GB footing and cap
  // operations receive as 1.
  PickFsbMember(run, pen, SheetVariant::kGB, true, kFsbPrompt.cn);
}

// ---- EC2 ----
void CRaftTxtEU::CheckColumnPunch_EC2(const RunContext& run, const SheetPen& pen) {
  PickColumns(run, pen, SheetVariant::kEC2);
}
void CRaftTxtEU::CheckColumnPierPunch_EC2(const RunContext& run, const SheetPen& pen) {
  PickPiers(run, pen, SheetVariant::kEC2);
}
void CRaftTxtEU::CheckWallPunch_EC2(const RunContext& run, const SheetPen& pen) {
  PickWalls(run, pen, SheetVariant::kEC2);
}
void CRaftTxtEU::CheckShortLegWallPunch_EC2(const RunContext& run, const SheetPen& pen) {
  PickShortLegWalls(run, pen, SheetVariant::kEC2);
}
void CRaftTxtEU::CheckLongLegWallPunch_EC2(const RunContext& run, const SheetPen& pen) {
  PickLongLegWalls(run, pen, SheetVariant::kEC2);
}
void CRaftTxtEU::CheckPilePunch_EC2(const RunContext& run, const SheetPen& pen) {
  PickPiles(run, pen, SheetVariant::kEC2);
}
void CRaftTxtEU::CheckLocalCompress_EC2(const RunContext& run, const SheetPen& pen) {
  CheckLocalCompress(run, pen, SheetVariant::kEC2);
}

// ---- ACI 318M-14 ----
void CRaftTxtUS::CheckColumnPunch_ACI(const RunContext& run, const SheetPen& pen) {
  // The prompt of the ACI commands can be English if the host reports in English, while the sheet
  // is written by CRaftTxtUS in either case.
  PickColumns(run, pen, SheetVariant::kACI);
}
void CRaftTxtUS::CheckColumnPierPunch_ACI(const RunContext& run, const SheetPen& pen) {
  PickPiers(run, pen, SheetVariant::kACI);
}
void CRaftTxtUS::CheckWallPunch_ACI(const RunContext& run, const SheetPen& pen) {
  PickWalls(run, pen, SheetVariant::kACI);
}
void CRaftTxtUS::CheckShortLegWallPunch_ACI(const RunContext& run, const SheetPen& pen) {
  PickShortLegWalls(run, pen, SheetVariant::kACI);
}
void CRaftTxtUS::CheckLongLegWallPunch_ACI(const RunContext& run, const SheetPen& pen) {
  PickLongLegWalls(run, pen, SheetVariant::kACI);
}
void CRaftTxtUS::CheckPilePunch_ACI(const RunContext& run, const SheetPen& pen) {
  PickPiles(run, pen, SheetVariant::kACI);
}
void CRaftTxtUS::CheckLocalCompress_ACI(const RunContext& run, const SheetPen& pen) {
  CheckLocalCompress(run, pen, SheetVariant::kACI);
}

// ---- English text ----
void CRaftTxt_EN::CheckColumnPunch_EN(const RunContext& run, const SheetPen& pen) {
  PickColumns(run, pen, SheetVariant::kEN);
}
void CRaftTxt_EN::CheckColumnPierPunch_EN(const RunContext& run, const SheetPen& pen) {
  PickPiers(run, pen, SheetVariant::kEN);
}
void CRaftTxt_EN::CheckWallPunch_EN(const RunContext& run, const SheetPen& pen) {
  PickWalls(run, pen, SheetVariant::kEN);
}
void CRaftTxt_EN::CheckShortLegWallPunch_EN(const RunContext& run, const SheetPen& pen) {
  PickShortLegWalls(run, pen, SheetVariant::kEN);
}
void CRaftTxt_EN::CheckLongLegWallPunch_EN(const RunContext& run, const SheetPen& pen) {
  PickLongLegWalls(run, pen, SheetVariant::kEN);
}
void CRaftTxt_EN::CheckPilePunch_EN(const RunContext& run, const SheetPen& pen) {
  PickPiles(run, pen, SheetVariant::kEN);
}
void CRaftTxt_EN::CheckLocalCompress_EN(const RunContext& run, const SheetPen& pen) {
  CheckLocalCompress(run, pen, SheetVariant::kEN);
}
void CRaftTxt_EN::CheckFsbMemberPunch_EN(const RunContext& run, const SheetPen& pen) {
  // Passes the normal direction; the English footing and cap operations have no parameter for the
  // reverse one.
  PickFsbMember(run, pen, SheetVariant::kEN, false, kFsbPrompt.en);
}

void CRaftTxtEU_EN::CheckColumnPunch_EC2_EN(const RunContext& run, const SheetPen& pen) {
  // The kEC2En variant leads to CRaftTxtEU_EN for the sheet and to the English prompts.
  PickColumns(run, pen, SheetVariant::kEC2En);
}
void CRaftTxtEU_EN::CheckColumnPierPunch_EC2_EN(const RunContext& run, const SheetPen& pen) {
  PickPiers(run, pen, SheetVariant::kEC2En);
}
void CRaftTxtEU_EN::CheckWallPunch_EC2_EN(const RunContext& run, const SheetPen& pen) {
  PickWalls(run, pen, SheetVariant::kEC2En);
}
void CRaftTxtEU_EN::CheckShortLegWallPunch_EC2_EN(const RunContext& run, const SheetPen& pen) {
  PickShortLegWalls(run, pen, SheetVariant::kEC2En);
}
void CRaftTxtEU_EN::CheckLongLegWallPunch_EC2_EN(const RunContext& run, const SheetPen& pen) {
  PickLongLegWalls(run, pen, SheetVariant::kEC2En);
}
void CRaftTxtEU_EN::CheckPilePunch_EC2_EN(const RunContext& run, const SheetPen& pen) {
  PickPiles(run, pen, SheetVariant::kEC2En);
}
