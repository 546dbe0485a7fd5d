/*
 * Holds which checks and design codes are on plus the numeric parameters, and turns codes into
 * names. The constructor sets defaults, a read replaces them from the file in the set folder, and
 * the destructor writes the current state back. A read that fails part-way sets m_refused, which
 * blocks that write and so preserves the file. The name tables are independent of this state:
 * static functions looked up by code, the English one going through the Chinese name.
 */
#include "JcAuditSetting.h"

#include "JcAudit_Base.h"

#include <cmath>

#include "winapi/Headless.h"
#include "winapi/TextCodec.h"


// One set shared by every settings object, built at the first call and so ready whichever object
// asks first.
JcStampSet& JcAuditSetting::AcceptedStamps() {
  static JcStampSet set;
  return set;
}

// Accepting the stamp that WriteStamp puts in the file lets a file saved here be read back. The
// defaults must stand before a read, because a missing file leaves the values as they are.
JcAuditSetting::JcAuditSetting() {
  AcceptedStamps().Accept(kJcAuditStamp);
  SetDefaults();
}

// Changes made through the setters reach the disk here even without an explicit save.
JcAuditSetting::~JcAuditSetting() {
  if (!m_folder.empty()) WriteAuditSettingFile();
}

// Also the way back after a failed read, so it has to reset every stored setting. Numbers without
// a name, such as 105, are switched on too. The vector lengths set here are the index ranges of
// the getters and setters, 0-2, 0-2 and 0-8, unless a file brings a longer vector.
void JcAuditSetting::SetDefaults() {
  m_checkOn.clear();
  for (int c = 1; c <= 909; ++c) m_checkOn[c] = true;
  m_codeOn.clear();
  for (int i = 1; i <= 16; ++i) m_codeOn[i] = i != 5;
  m_switches = {false, true, true};
  m_intParams = {-1, 1, 1};
  m_realParams = {-1.0, 200.0, 0.003, 0.003, 0.003, 150.0, 0.002, 0.002, 0.002};
}

// A code absent from the map is off. Looking it up with find adds no entry, so a query cannot
// change what is saved.
bool JcAuditSetting::IsCheckOn(int code) const {
  auto it = m_checkOn.find(code);
  return it != m_checkOn.end() && it->second;
}
void JcAuditSetting::SetCheckOn(int code, bool on) { m_checkOn[code] = on; }
bool JcAuditSetting::IsCodeOn(int index) const {
  auto it = m_codeOn.find(index);
  return it != m_codeOn.end() && it->second;
}
bool JcAuditSetting::GetSwitch(int index) const {
  return index >= 0 && index < static_cast<int>(m_switches.size()) && m_switches[index];
}
// An index out of range is ignored; the vector is not lengthened.
void JcAuditSetting::SetSwitch(int index, bool on) {
  if (index >= 0 && index < static_cast<int>(m_switches.size())) m_switches[index] = on;
}
// The -1 for a bad index is also the default of parameter 0, so the result alone does not tell
// them apart.
int JcAuditSetting::GetIntParam(int index) const {
  return index >= 0 && index < static_cast<int>(m_intParams.size()) ? m_intParams[index] : -1;
}
void JcAuditSetting::SetIntParam(int index, int value) {
  if (index >= 0 && index < static_cast<int>(m_intParams.size())) m_intParams[index] = value;
}
double JcAuditSetting::GetRealParam(int index) const {
  return index >= 0 && index < static_cast<int>(m_realParams.size()) ? m_realParams[index] : -1.0;
}
void JcAuditSetting::SetRealParam(int index, double value) {
  if (index >= 0 && index < static_cast<int>(m_realParams.size())) m_realParams[index] = value;
}

// Scans the range inclusively and ignores the flag of the code asked for: 309 is true when one of
// 310-318 is on, even if 309 itself is off. A code without a range, such as 102, gives false
// whatever its own flag; use IsCheckOn for those.
bool JcAuditSetting::IsAnyCheckOn(int code) const {
  static const std::map<int, std::pair<int, int>> ranges = {
      {100, {101, 111}}, {101, {102, 104}}, {200, {201, 210}}, {201, {202, 204}}, {300, {301, 322}},
      {301, {302, 304}}, {309, {310, 318}}, {400, {401, 412}}, {401, {402, 404}}, {500, {501, 504}},
      {600, {601, 609}}, {601, {602, 604}}, {700, {701, 704}}, {701, {702, 703}}, {800, {801, 805}},
      {801, {802, 802}}, {900, {901, 908}}, {901, {902, 902}}, {905, {906, 907}}};
  auto it = ranges.find(code);
  if (it == ranges.end()) return false;
  for (int c = it->second.first; c <= it->second.second; ++c)
    if (IsCheckOn(c)) return true;
  return false;
}

bool JcAuditSetting::ReadAuditSettingFile() {
  m_refused = false;
  JcAuditFile file;
  file.SetPath(FilePath());
  if (!file.OpenRead()) return true;
  // Emptied first so that a code missing from the file reads as off instead of keeping its
  // default. The vectors are not emptied: a shorter stored one leaves the remaining elements at
  // their present values.
  m_checkOn.clear();
  m_codeOn.clear();
  int64_t stamp = 0;
  const bool stamped = file.ReadInt64(stamp);
  if (stamped && !AcceptedStamps().IsAccepted(stamp)) {
    // A file of another version would switch every check off: keep the defaults instead.
    SetDefaults();
    headless::Log(AuditSay(L"工程校审参数文件版本不符，采用默认参数：", L"the audit settings file is of another version, the defaults are used: ") +
                  Utf8ToWide(FilePath()));
    // m_refused stays false here, so the next write replaces this file with the settings then in
    // force, under the current stamp.
    return false;
  }
  // The && chain stops at the first field that fails, and the order must match
  // WriteAuditSettingFile. A file too short even for the stamp ends up here as not whole.
  bool whole = stamped && file.ReadMap(m_checkOn) && file.ReadMap(m_codeOn) && file.ReadVector(m_switches) &&
               file.ReadVector(m_intParams) && file.ReadVector(m_realParams) && file.Remaining() == 0;
  for (double v : m_realParams) whole = whole && std::isfinite(v);
  if (whole) return true;
  // Part of a file would switch checks off unseen: refused, the defaults stand, the file stays.
  SetDefaults();
  m_refused = true;
  return false;
}

bool JcAuditSetting::WriteAuditSettingFile() {
  // Without this the destructor would overwrite the refused file with defaults.
  if (m_refused) return false;
  JcAuditFile file;
  file.SetPath(FilePath());
  if (!file.OpenWrite()) return true;
  // The stamp goes first because the read judges it before touching the other fields; a field
  // added here needs its counterpart at the same place in the read.
  file.WriteStamp();
  file.WriteMap(m_checkOn);
  file.WriteMap(m_codeOn);
  file.WriteVector(m_switches);
  file.WriteVector(m_intParams);
  file.WriteVector(m_realParams);
  file.Close();
  return true;
}

// Entry 0 doubles as the answer for an index outside 1-16. The bound 16 is written out, so it has
// to follow the table when a title is added.
std::string JcAuditSetting::GetCodeName(int index) {
  static const char* const names[] = {
      "未知规范",
      "《建筑结构荷载规范》GB50009_2012",
      "《建筑抗震设计规范》GB50011-2010",
      "《高层建筑混凝土结构技术规程》JGJ3-2010",
      "《混凝土结构设计规范》GB50010-2010",
      "《人民防空地下室设计规范》GB50038-2005",
      "《建筑地基基础设计规范》GB50007-2011",
      "《建筑桩基技术规范》JGJ94-2008",
      "《复合地基技术规范》GB/T50783-2012",
      "《建筑地基处理技术规范》JGJ79-2012",
      "《高压喷射扩大头锚杆技术规程》JGJ/T282-2012",
      "《广东省标准高层建筑混凝土结构技术规程》DBJ15-92-2013",
      "《北京地区建筑地基基础勘察设计规范》DBJ11-501-2016",
      "《上海市工程建设规范地基基础设计规范》DGJ08-11-2010",
      "《广东省标准建筑地基基础设计规范》DBJ15-31-2016",
      "《重庆市工程建设标准建筑地基基础设计规范》DBJ50-047-2016",
      "《建筑地基基础术语标准》GBT50941-2014"};
  return index >= 0 && index <= 16 ? names[index] : names[0];
}

// Gaps in the numbering, such as 105, give the text of entry 0. That entry must stay, since at(0)
// throws without it.
std::string JcAuditSetting::GetItemName(int code) {
  static const std::map<int, const char*> names = {
      {0, "未知校审项目"},
      {100, "独基"}, {101, "构造要求"}, {102, "配筋"}, {103, "截面构造"}, {104, "混凝土强度"},
      {106, "地基承载力"}, {107, "受弯"}, {108, "冲切"}, {109, "受剪"}, {110, "局部受压"},
      {111, "变形（沉降）"},
      {200, "地基梁"}, {201, "构造要求"}, {202, "配筋"}, {203, "截面构造"}, {204, "混凝土强度"},
      {206, "地基承载力"}, {207, "受弯"}, {208, "受剪"}, {209, "局部受压"}, {210, "变形（沉降）"},
      {300, "筏板"}, {301, "构造要求"}, {302, "配筋"}, {303, "截面构造"}, {304, "混凝土强度"},
      {306, "地基承载力"}, {307, "筏板桩地基承载力"}, {308, "受弯"}, {309, "冲切"},
      {310, "单柱冲板"}, {311, "柱墩冲板"}, {312, "单墙冲板"}, {313, "短肢墙冲板"},
      {314, "长肢墙冲板"}, {315, "单桩冲板"}, {316, "独基冲板"}, {317, "承台冲板"},
      {318, "加厚区冲板"}, {320, "局部受压"}, {321, "变形（沉降）"}, {322, "重心校核"},
      {400, "桩基承台"}, {401, "构造要求"}, {402, "配筋"}, {403, "截面构造"}, {404, "混凝土强度"},
      {406, "地基承载力"}, {407, "承台桩地基承载力"}, {408, "受弯"}, {409, "冲切"}, {410, "受剪"},
      {411, "局部受压"}, {412, "变形（沉降）"},
      {500, "桩"}, {501, "竖向承载力"}, {502, "抗拔承载力"}, {503, "水平承载力"}, {504, "变形（沉降）"},
      {600, "砌体条基"}, {601, "构造要求"}, {602, "配筋"}, {603, "截面构造"}, {604, "混凝土强度"},
      {606, "地基承载力"}, {607, "受弯"}, {608, "受剪"}, {609, "变形（沉降）"},
      {700, "柱墩"}, {701, "构造要求"}, {702, "配筋"}, {703, "截面构造"},
      {800, "拉梁"}, {801, "构造要求"}, {802, "配筋"}, {804, "受弯"}, {805, "受剪\t"},
      {900, "防水板"}, {901, "构造要求"}, {902, "配筋"}, {904, "受弯"}, {905, "冲切"},
      {906, "独基冲板"}, {907, "承台冲板"}};
  auto it = names.find(code);
  return it != names.end() ? it->second : names.at(0);
}

// Translates the Chinese name rather than the code, so one entry serves 102, 202 and 302 alike.
// The keys must equal the texts of GetItemName byte for byte, including the tab in the name of
// 805; a name changed in one table only comes out as unknown.
std::string JcAuditSetting::GetItemNameEn(int code) {
  static const std::map<std::string, const char*> names = {
      {"未知校审项目", "unknown audit item"}, {"独基", "isolated footing"}, {"地基梁", "foundation beam"},
      {"筏板", "raft"}, {"桩基承台", "pile cap"}, {"桩", "pile"}, {"砌体条基", "masonry strip footing"},
      {"柱墩", "column pier"}, {"拉梁", "tie beam"}, {"防水板", "waterproof slab"},
      {"构造要求", "detailing requirements"}, {"配筋", "reinforcement"}, {"截面构造", "section detailing"},
      {"混凝土强度", "concrete strength"}, {"地基承载力", "soil bearing capacity"},
      {"筏板桩地基承载力", "pile bearing capacity"}, {"承台桩地基承载力", "pile bearing capacity"},
      {"受弯", "bending"}, {"冲切", "punching"}, {"受剪", "shear"}, {"受剪\t", "shear"},
      {"局部受压", "local compression"}, {"变形（沉降）", "deformation (settlement)"},
      {"单柱冲板", "column punching"}, {"柱墩冲板", "column-pier punching"}, {"单墙冲板", "wall punching"},
      {"短肢墙冲板", "short-leg wall punching"}, {"长肢墙冲板", "long-leg wall punching"},
      {"单桩冲板", "pile punching"}, {"独基冲板", "footing punching"}, {"承台冲板", "cap punching"},
      {"加厚区冲板", "thickened-zone punching"}, {"重心校核", "centroid check"},
      {"竖向承载力", "vertical bearing capacity"}, {"抗拔承载力", "uplift capacity"},
      {"水平承载力", "lateral capacity"}};
  auto it = names.find(GetItemName(code));
  return it != names.end() ? it->second : names.at("未知校审项目");
}
