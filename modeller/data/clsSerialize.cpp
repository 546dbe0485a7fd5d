/*
 * Moves the drawing-wide parameters between the plug-in's globals and the model file. Serialize
 * first gathers the globals into a BlockValues. When storing, Store writes that copy out; when
 * reading, Load overwrites the fields the stream holds and Apply then copies the whole set back to
 * the globals. Store and Load have to name the fields in the same order, because the stream is
 * read purely by position.
 */
#include "data/clsSerialize.h"

#include "data/CalParaRecords.h"
#include "data/GlobalParameters.h"
#include "data/MemberGroups.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nSerializeFilter.h"

#include <algorithm>

// A block older than 10019 carries no switch, so reading it leaves the value held here unchanged.
std::int32_t g_nRaftSwitch = -1;

namespace {

// Versions from which the later fields are stored.
constexpr std::uint32_t kSecondCoverFrom = 10009;
constexpr std::uint32_t kAssistLinesFrom = 10014;
constexpr std::uint32_t kRaftSwitchFrom = 10019;
constexpr std::uint32_t kRaftHaunchesFrom = 10021;
constexpr std::uint32_t kBracesFrom = 10022;
constexpr std::uint32_t kDataSourceFrom = 10023;

// The stored values, read whole before any of them is taken.
struct BlockValues {
  std::uint32_t version = kCurrentDataVersion;
  double reserved = 0, drawingHeight = 0;
  JcParaRec jc;
  int rowCount = kMaterialRows;
  MemberMaterialRow rows[kMaterialRows];
  long pileDefNo = -1;
  w3nUniqueID pileDef = w3nUniqueID::ERR;
  std::uint32_t groups[kStoredGroups] = {};
  std::int32_t raftSwitch = -1;
  std::int32_t sourceCode = 1;
  std::uint32_t sourceMask = 1;
};

// When reading, this copy supplies the defaults: a field the block is too old to hold goes back to
// its global unchanged.
BlockValues Current(bool storing) {
  BlockValues v;
  v.reserved = g_dReservedValue;
  v.drawingHeight = g_dDrawingHeight;
  v.jc = g_JcPara;
  v.rowCount = g_nMaterialRows;
  // Copies the whole table rather than rowCount rows, so rows past the count also survive Apply.
  std::copy(g_MaterialRows, g_MaterialRows + kMaterialRows, v.rows);
  v.pileDef = g_nCurPileDefId;
  const w3nDbGroup* piles = GetDefinitionGroup(kKindPile);
  // The position is worked out afresh from the id; it is -1 without a pile group or a current
  // pile.
  v.pileDefNo = piles != nullptr && g_nCurPileDefId != w3nUniqueID::ERR ? piles->IndexOf(g_nCurPileDefId) : -1;
  // Has to precede the copy of g_GroupNumbers below. Reading skips it and keeps the present
  // numbers as defaults.
  if (storing) RecordGroupNumbers();
  std::copy(g_GroupNumbers, g_GroupNumbers + kStoredGroups, v.groups);
  v.raftSwitch = g_nRaftSwitch;
  v.sourceCode = g_DataSource.m_eSourceSFW;
  v.sourceMask = g_DataSource.m_dwContenSFW;
  return v;
}

// Writes kCurrentDataVersion, not v.version, since every gated field is written. The casts fix the
// stored type, which Load must match.
void Store(w3nSerializeFilter& f, const BlockValues& v) {
  const JcParaRec& j = v.jc;
  f << kCurrentDataVersion << v.reserved << v.drawingHeight << static_cast<std::int32_t>(j.istander);
  f << j.fk << j.amb << j.amd << j.gama << j.gama0 << j.gamare << j.padd;
  f << j.Elev_InRoom << j.Elev_OutRoom << j.Safety << j.llkw << static_cast<long>(j.nCeng_All);
  f << static_cast<std::int32_t>(v.rowCount);
  for (int i = 0; i < v.rowCount && i < kMaterialRows; ++i) {
    const MemberMaterialRow& m = v.rows[i];
    f << m.strName << static_cast<std::int32_t>(m.nBetonLevel) << static_cast<std::int32_t>(m.nSteelLevel)
      << static_cast<std::int32_t>(m.nGJLevel) << static_cast<std::int32_t>(m.nBHC[0])
      << static_cast<std::int32_t>(m.nBHC[1]);
  }
  f << v.pileDefNo << v.pileDef;
  for (int i = 0; i < kAssistLineGroupSlot; ++i) f << v.groups[i];
  f << v.groups[kAssistLineGroupSlot] << v.raftSwitch;
  // Load reads this run in two parts, two haunch slots and then from kBraceGroupSlot on, so the
  // haunch slots must directly precede the brace slots.
  for (int i = kRaftHaunchGroupSlot; i < kStoredGroups; ++i) f << v.groups[i];
  f << v.sourceCode << v.sourceMask;
}

std::int32_t ReadInt(w3nSerializeFilter& f) {
  std::int32_t v = 0;
  f >> v;
  return v;
}

// Fields of versions above the one read keep the values they hold.
void Load(w3nSerializeFilter& f, BlockValues& v) {
  JcParaRec& j = v.jc;
  // The version must come first, as the gates below test it.
  f >> v.version >> v.reserved >> v.drawingHeight;
  j.istander = ReadInt(f);
  f >> j.fk >> j.amb >> j.amd >> j.gama >> j.gama0 >> j.gamare >> j.padd;
  f >> j.Elev_InRoom >> j.Elev_OutRoom >> j.Safety >> j.llkw;
  long storeys = 0;
  f >> storeys;
  j.nCeng_All = static_cast<int>(storeys);
  const std::int32_t stored = ReadInt(f);
  // The table holds eight rows: rows beyond them are read and dropped.
  v.rowCount = std::clamp<std::int32_t>(stored, 0, kMaterialRows);
  // Runs to the stored count, not the clamped one, to leave the stream at the field after the
  // table. With 10 stored rows, rowCount is 8 and rows 8 and 9 go into dropped; a negative count
  // reads no row.
  for (std::int32_t i = 0; i < stored; ++i) {
    MemberMaterialRow dropped;
    MemberMaterialRow& m = i < kMaterialRows ? v.rows[i] : dropped;
    f >> m.strName;
    m.nBetonLevel = ReadInt(f);
    m.nSteelLevel = ReadInt(f);
    m.nGJLevel = ReadInt(f);
    m.nBHC[0] = ReadInt(f);
    if (v.version >= kSecondCoverFrom) m.nBHC[1] = ReadInt(f);
  }
  f >> v.pileDefNo >> v.pileDef;
  for (int i = 0; i < kAssistLineGroupSlot; ++i) f >> v.groups[i];
  // The gates rise in stream order. Version 10020, for example, reads the assist-line slot and the
  // raft switch, then nothing more.
  if (v.version >= kAssistLinesFrom) f >> v.groups[kAssistLineGroupSlot];
  if (v.version >= kRaftSwitchFrom) f >> v.raftSwitch;
  if (v.version >= kRaftHaunchesFrom) f >> v.groups[kRaftHaunchGroupSlot] >> v.groups[kRaftHaunchGroupSlot + 1];
  if (v.version >= kBracesFrom)
    for (int i = kBraceGroupSlot; i < kStoredGroups; ++i) f >> v.groups[i];
  if (v.version >= kDataSourceFrom) f >> v.sourceCode >> v.sourceMask;
}

void Apply(const BlockValues& v) {
  // Keeps the version that was read, which can be below the current one; storing does not touch
  // g_nDataVersion.
  g_nDataVersion = v.version;
  g_dReservedValue = v.reserved;
  g_dDrawingHeight = v.drawingHeight;
  g_JcPara.istander = v.jc.istander;
  g_JcPara.fk = v.jc.fk, g_JcPara.amb = v.jc.amb, g_JcPara.amd = v.jc.amd;
  g_JcPara.gama = v.jc.gama, g_JcPara.gama0 = v.jc.gama0, g_JcPara.gamare = v.jc.gamare, g_JcPara.padd = v.jc.padd;
  g_JcPara.Elev_InRoom = v.jc.Elev_InRoom, g_JcPara.Elev_OutRoom = v.jc.Elev_OutRoom;
  g_JcPara.Safety = v.jc.Safety, g_JcPara.llkw = v.jc.llkw, g_JcPara.nCeng_All = v.jc.nCeng_All;
  g_nMaterialRows = v.rowCount;
  std::copy(v.rows, v.rows + kMaterialRows, g_MaterialRows);
  g_nCurPileDefNo = v.pileDefNo;
  g_nCurPileDefId = v.pileDef;
  std::copy(v.groups, v.groups + kStoredGroups, g_GroupNumbers);
  g_nRaftSwitch = v.raftSwitch;
  g_DataSource.m_eSourceSFW = v.sourceCode;
  g_DataSource.m_dwContenSFW = v.sourceMask;
}

}  // namespace

int clsSerialize::GetClassType() const { return w3nDbBlockClassID::GetClassId(L"clsSerialize"); }

void clsSerialize::Serialize(w3nSerializeFilter* f) {
  // The base part comes first in both directions, so its data precede this block's fields.
  w3nDbBlock::Serialize(f);
  BlockValues v = Current(f->IsStoring());
  if (f->IsStoring()) {
    Store(*f, v);
    return;
  }
  Load(*f, v);
  Apply(v);
}

w3nUniqueID EnsureParameterBlock() {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  w3nDbGroup& group = db->Group(L"clsSerialize");
  // An existing block is reused, so repeated calls add no second one.
  if (group.GetCount() > 0) return group[0];
  return group.Append(db->AddBlock(new clsSerialize));
}
