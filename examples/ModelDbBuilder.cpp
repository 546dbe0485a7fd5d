/*
 * Fills copies of two template databases, one with a structural model and one with its finite
 * element mesh. A builder must be created on a copied template before rows are added, and finished
 * once at the end. Members and mesh elements are appended as rows at once, and the number each
 * call returns is what later calls use to refer to it. Node and grid loads, combinations and
 * parameter overrides wait in memory until the model builder finishes, when they are written with
 * the counts. A failed write clears a shared flag but does not stop the work, so the final result
 * tells whether all of it succeeded.
 */
#include "examples/ModelDbBuilder.h"

#include <cmath>
#include <cstdio>

#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "winapi/FileApi.h"

namespace fixtures {
namespace {

// Formats in narrow characters and widens them one by one, which is enough for the plain digits
// that number formats yield: "%.0f" with 210 gives L"210".
std::wstring Text(const char* fmt, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, v);
  return std::wstring(buf, buf + std::char_traits<char>::length(buf));
}

std::wstring Int(int v) { return std::to_wstring(v); }

// The last argument FALSE lets the copy replace an existing target, so a repeated build starts
// again from the template and not from the rows of the previous run.
bool CopyTemplate(const std::wstring& from, const std::wstring& to) {
  if (!CopyFileW(from.c_str(), to.c_str(), FALSE)) {
    std::fwprintf(stderr, L"cannot copy %ls to %ls\n", from.c_str(), to.c_str());
    return false;
  }
  return true;
}

}  // namespace

// The list is built once, on the first call, and shared afterwards. WriteParameters walks it from
// front to back, so its order is the row order in "CalPara", and a key that is absent here cannot
// be introduced by an override.
const std::vector<std::array<std::wstring, 3>>& DefaultParameters() {
  static const std::vector<std::array<std::wstring, 3>> rows = [] {
    std::vector<std::array<std::wstring, 3>> r;
    // Appends without looking for an earlier entry. A section may therefore be filled by several
    // calls, as "RaftCalPara" is, but a key repeated within it would end up as two rows.
    auto add = [&r](const wchar_t* sec, std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> kv) {
      for (auto& [k, v] : kv) r.push_back({sec, k, v});
    };
    // Automatic design of isolated footings, strip footings and pile caps.
    add(L"DJAutoPara", {{L"nDJType", L"0"}, {L"hmindj", L"600.000000"}, {L"gbxs", L"3.000000"},
                        {L"s_b", L"1.000000"}, {L"bDJCountNetLoad", L"0"}, {L"Romin_DJ", L"0.150000"},
                        {L"pullarea", L"0.000000"}, {L"isBGAbs", L"0"}, {L"bg", L"-1.500000"},
                        {L"nSetType", L"1"}, {L"hminJS", L"10000"}, {L"fJQXS", L"0.700000"},
                        {L"nSquareCut", L"1"}, {L"Auto_Blp", L"1.000000"}});
    add(L"TJAutoPara", {{L"nTJType", L"2"}, {L"bstone", L"150.000000"}, {L"hstone", L"300.000000"},
                        {L"topwstone", L"600.000000"}, {L"brickw", L"60.000000"}, {L"brickw2", L"65.000000"},
                        {L"TJtana", L"1.500000"}, {L"Romin_TJ", L"0.200000"}, {L"isBGAbs", L"1"},
                        {L"bg", L"-1.500000"}, {L"nColumnLoad", L"1"}});
    add(L"DAISAutoPara", {{L"pilezj", L"1500.000000"}, {L"pilebj", L"750.000000"}, {L"moddais", L"100.000000"},
                          {L"daisshape", L"0"}, {L"daismeans", L"1"}, {L"daisstep", L"1"}, {L"daish", L"300"},
                          {L"bDJCountNetLoad", L"0"}, {L"isBGAbs", L"1"}, {L"bgdais", L"-1.500000"},
                          {L"hminCT", L"500.000000"}, {L"pilelen", L"10.000000"}, {L"nCQMark", L"1"},
                          {L"Auto_Blp", L"1.000000"}});
    add(L"DAISCALPara", {{L"CD_RAT", L"1.000000"}, {L"IFHGB", L"1"}, {L"IFFORC", L"1"}, {L"IFCDLJ", L"0"},
                         {L"JGJ_Z", L"5"}});
    add(L"CJCALPara", {{L"JGJ", L"0"}, {L"JGJ_Z", L"6"}, {L"m_nIFHJ", L"0"}, {L"ZONE", L"20.000000"},
                       {L"fCJXS", L"1.000000"}, {L"dr0", L"0.420000"}, {L"dRR0", L"0.250000"},
                       {L"dPs_c", L"1.000000"}, {L"dr_R", L"1.000000"}, {L"nDaisMode", L"0"},
                       {L"nIterationCalMod", L"0"}, {L"nIterationNums", L"10"}, {L"dIterationError", L"1.000000"},
                       {L"ZONE_MDL", L"0.600000"}, {L"fCJXS_MDL", L"1.000000"}});
    // Settlement keys kept in the raft section, then the raft calculation itself.
    add(L"RaftCalPara", {{L"CEHUIT", L"2.000000"}, {L"IFHUIT", L"0"}, {L"JS_ALF", L"1"}, {L"S_ALF", L"0.050000"},
                         {L"S_BETA", L"1.000000"}});
    // These keys join the ones above under the same section name, and none of them occurs in both
    // calls.
    add(L"RaftCalPara",
        {{L"ITAT", L"1"}, {L"rfdj", L"0"}, {L"iRFHZRaft", L"0"}, {L"PROPS", L"1.000000"}, {L"Grid_Len", L"1.000000"},
         {L"IF_WATER1", L"0"}, {L"HEADW1", L"0.000000"}, {L"IF_WATERK", L"0"}, {L"HEADWK", L"0.000000"},
         {L"cwater", L"1.200000"}, {L"fHJD_blp", L"0.500000"}, {L"CALMETHOD", L"1"}, {L"nDIJITYPE", L"0"},
         {L"nKMETHOD", L"0"}, {L"fSOILK", L"20000.000000"}, {L"fPILEK", L"100000.000000"}, {L"nFHBL_TYPE", L"0"},
         {L"fFHBL", L"0.200000"}, {L"nWALL_MODEL", L"1"}, {L"fDEEP_BEAMH", L"5.000000"}, {L"lOwnWeight", L"1"},
         {L"fMxMyCol_Blp", L"0.500000"}, {L"cwater_bz", L"1.000000"}, {L"nSave_KSoil", L"0"},
         {L"nBrim_MxMy", L"1"}, {L"nAverageBendingMoment", L"0"}, {L"m_nAverage_JDWJ", L"0"},
         {L"nWaterLoad", L"0"}, {L"nBeamGuJinEQK", L"5"}, {L"m_nNolinearIteration", L"10"},
         {L"m_nEquivalentNode", L"1"}, {L"m_nFBeamSteelSpace", L"200"}, {L"nDaisPileFixedBearing", L"0"},
         {L"dBetonVolumeWeight", L"25.000000"}, {L"dWaterVolumeWeight", L"9.800000"},
         {L"nBaseLoadTopWaterMerge", L"1"}, {L"nColumnWallLoadMode", L"0"}, {L"m_dNonlinearTol", L"1.000000e-03"},
         {L"nNonlinearStepNum", L"2"}, {L"iConvergeMethod", L"3"}});
    // Reinforcement strengths (N/mm2) by grade, design and characteristic.
    const double design[8] = {210, 270, 300, 360, 435, 360, 500, 525};
    // The suffix counts from 0 and the grade from 1: i = 3 writes "nSteelLevel_3" = 4 with "dKL_3"
    // and "dKY_3" both 360.
    for (int i = 0; i < 8; ++i) {
      const std::wstring sfx = L"_" + Int(i);
      r.push_back({L"SteelStrength", L"nSteelLevel" + sfx, Int(i + 1)});
      r.push_back({L"SteelStrength", L"dKL" + sfx, Text("%.0f", design[i])});
      r.push_back({L"SteelStrength", L"dKY" + sfx, Text("%.0f", design[i])});
    }
    const double characteristic[14] = {235, 300, 335, 400, 500, 400, 600, 630, 400, 500, 600, 280, 420, 520};
    // Same layout as the design table but with its own length of 14 grades; i = 13 writes grade 14
    // with 520 in both columns. Array size and loop bound have to change together.
    for (int i = 0; i < 14; ++i) {
      const std::wstring sfx = L"_" + Int(i);
      r.push_back({L"SteelStrength_k", L"nSteelLevel" + sfx, Int(i + 1)});
      r.push_back({L"SteelStrength_k", L"dKL" + sfx, Text("%.0f", characteristic[i])});
      r.push_back({L"SteelStrength_k", L"dKY" + sfx, Text("%.0f", characteristic[i])});
    }
    // Member materials: name, concrete class, main and stirrup grades, covers, minimum ratio (%).
    struct Mat {
      const wchar_t* name;
      int beton, steel, gj;
    };
    const Mat mats[8] = {{L"DJ", 25, 3, 0},    {L"DAIS", 30, 3, 2}, {L"DAISPILE", 30, 3, 0}, {L"FBEAM", 20, 4, 2},
                         {L"RAFT", 30, 3, 0},  {L"PILE", 30, 3, 0}, {L"LL", 20, 4, 2},       {L"TJ", 20, 3, 2}};
    // Here the index follows the key name without an underscore, unlike the strength sections: the
    // first entry gives "nBetonLevel0" = 25 and "strName0" = DJ. The position in the table is thus
    // part of the key, and reordering the entries would move the values to other keys.
    for (int i = 0; i < 8; ++i) {
      const std::wstring sfx = Int(i);
      r.push_back({L"MaterialPara", L"nBetonLevel" + sfx, Int(mats[i].beton)});
      r.push_back({L"MaterialPara", L"nSteelLevel" + sfx, Int(mats[i].steel)});
      r.push_back({L"MaterialPara", L"nGJLevel" + sfx, Int(mats[i].gj)});
      r.push_back({L"MaterialPara", L"strName" + sfx, mats[i].name});
      r.push_back({L"MaterialPara", L"nBHC" + sfx, L"40,40"});
      r.push_back({L"MaterialPara", L"MINGJ" + sfx, L"0.150000"});
    }
    add(L"JcPara", {{L"istander", L"0"}, {L"fk", L"180.000000"}, {L"amb", L"0.000000"}, {L"amd", L"1.000000"},
                    {L"gama", L"20.000000"}, {L"gama0", L"20.000000"}, {L"gamare", L"1.000000"},
                    {L"padd", L"0.100000"}, {L"fk_dd", L"0.000000"}, {L"Elev_InRoom", L"0.000000"},
                    {L"Elev_OutRoom", L"-4.500000"}, {L"Safety", L"1.000000"}, {L"llkw", L"0.000000"},
                    {L"nCeng_All", L"1"}, {L"m_lKZGZ", L"2"}, {L"m_lKZLEVEL", L"3"}, {L"nCeng_zqw", L"0"},
                    {L"nums_zqw", L"0"}, {L"n1_zqw", L"1"}, {L"n2_zqw", L"1"}, {L"n3_zqw", L"1"},
                    {L"n4_zqw", L"1"}, {L"n5_zqw", L"1"}, {L"n6_zqw", L"1"}, {L"n7_zqw", L"1"},
                    {L"n8_zqw", L"1"}, {L"n9_zqw", L"1"}, {L"nDiv_doorHole", L"0"}, {L"nCengZaiLi", L"0"},
                    {L"fSoil_GG", L"20.000000"}, {L"nGrid_Mark_New", L"1"}, {L"nWaterSlab", L"0"},
                    {L"dKZCZLXS", L"0.000000"}, {L"bEntNoChange", L"1"}, {L"nGrid3D", L"0"},
                    {L"dGridH3D", L"0.500000"}, {L"dKongZhi_Wucha", L"100.000000"}, {L"nRead3D", L"0"},
                    {L"bSoilCapOption", L"0"}});
    // Sections outside the ten of the parameter rewrite.
    add(L"DataSource", {{L"eSourceSFW", L"1"}, {L"dwContenSFW", L"0"}});
    add(L"StandardOption", {{L"EuropeMethod", L"0"}, {L"EuroCombEquation", L"0"}, {L"EuroConcreteCoef", L"1.00"},
                            {L"UsSoilCapModify", L"1.330"}});
    add(L"Load_XiShu", {{L"fLiveLoad_Blp_1", L"0.90"}, {L"fLiveLoad_Blp_2", L"0.85"}, {L"fLiveLoad_Blp_3", L"0.70"},
                        {L"fLiveLoad_Blp_4", L"0.65"}, {L"fLiveLoad_Blp_5", L"0.60"}, {L"fLiveLoad_Blp_6", L"0.55"},
                        {L"nLiveLoad_Type", L"0"}, {L"fLiveLoad_Blp", L"1.00"}, {L"nColuMxMy_Blp", L"0"}});
    add(L"PileSetPara", {{L"nPileNumsType", L"0"}, {L"nSect_Pile", L"0"}, {L"GBZC", L"0.000000"}});
    add(L"otherparas", {{L"rfdb", L"0"}});
    // The edition the combinations were made for (SetCombinationEdition): the Chinese codes.
    add(L"LoadZhuHe", {{L"CodeType", L"0"}});
    return r;
  }();
  return rows;
}

// The constructor and destructor are defined here because destroying the unique_ptr members needs
// the complete database and recordset types, which this file includes.
ModelDbBuilder::ModelDbBuilder() : m_db(std::make_unique<zorDAODatabase>()) {}
ModelDbBuilder::~ModelDbBuilder() = default;

// The copy comes first, and the database is opened only when it succeeded. The result also sets
// the error flag from which all later writes carry on.
bool ModelDbBuilder::Create(const std::wstring& templatePath, const std::wstring& dbPath) {
  m_ok = CopyTemplate(templatePath, dbPath) && m_db->Open(dbPath.c_str(), L"", L"");
  return m_ok;
}

namespace {

// Recordset that appends to a table; it reads no rows ("where 1 = 0").
zorDAORecordset& AppendingRecordset(zorDAODatabase* db,
                                    std::map<std::wstring, std::unique_ptr<zorDAORecordset>>& tables,
                                    const wchar_t* table) {
  // One recordset is kept per table name and opened on first use, so further rows for that table
  // reuse it. The returned reference stays valid when other tables are added, because the
  // recordset itself is held by pointer.
  auto& rs = tables[table];
  if (!rs) {
    rs = std::make_unique<zorDAORecordset>(db);
    std::wstring sql = std::wstring(L"select * from ") + table + L" where 1 = 0";
    rs->Open(dbOpenDynaset, sql.c_str());
  }
  return *rs;
}

// Each field is set even after one has failed, since the call stands before "&& ok". The row is
// then still stored with Update, and the return value reports the failure.
bool AppendRow(zorDAORecordset& rs, const Row& row) {
  bool ok = rs.AddNew();
  for (const auto& [column, value] : row) ok = rs.SetFieldValue(column, value) && ok;
  return rs.Update() && ok;
}

}  // namespace

zorDAORecordset& ModelDbBuilder::Table(const wchar_t* table) {
  return AppendingRecordset(m_db.get(), m_tables, table);
}

// AppendRow stands before "&& m_ok", so rows go on being written after an earlier failure. The
// returned index counts the rows this builder has added to the table, starting at 0. It advances
// on failure too, and rows that were already in the template are not included.
int ModelDbBuilder::AddRow(const wchar_t* table, const Row& row) {
  m_ok = AppendRow(Table(table), row) && m_ok;
  return m_rowCounts[table]++;
}

// Keeps position, level, loads and load point in parallel lists, so the node's index addresses all
// of them; each new node must extend every one. The load point starts with one storey and a live
// load factor of 1.0, which SetLoadPoint can replace.
int ModelDbBuilder::AddNode(double x, double y, double z) {
  const int index = AddRow(L"node", {{L"X", x}, {L"Y", y}, {L"Z", z}, {L"id_old", NodeCount() + 1}, {L"jcAdd", 0}});
  m_nodes.push_back({x, y});
  m_nodeZ.push_back(z);
  m_nodeLoads.emplace_back();
  m_loadPoints.emplace_back(1, 1.0);
  return index;
}

// Callers pass node indices from 0, but the axis row stores them from 1: an axis from node 0 to
// node 2 is written as "j1" 1 and "j2" 3. Grid lines keep the indices from 0, so the two tables
// must not be mixed up.
int ModelDbBuilder::AddAxis(int firstNode, int lastNode, const wchar_t* name) {
  ++m_axes;
  return AddRow(L"axis", {{L"j1", firstNode + 1},
                          {L"j2", lastNode + 1},
                          {L"ik", 0},
                          {L"id_old", m_axes},
                          {L"cname", name},
                          {L"nCeng", 1}});
}

// The index is taken from the counter before the row is written, and the load and end node lists
// grow with it. Walls, beams and strips later look up their end nodes through this index. The row
// holds it twice, from 0 in "lID" and from 1 in "id_old".
int ModelDbBuilder::AddGridLine(int nbg, int ned, int axis) {
  const int index = m_gridLines++;
  m_gridLoads.emplace_back();
  m_gridEnds.emplace_back(nbg, ned);
  AddRow(L"iwag", {{L"nbg", nbg},
                   {L"ned", ned},
                   {L"ngrid", -1},
                   {L"lID", index},
                   {L"nAxis", axis},
                   {L"nCeng", 0},  // the first storey, numbered from 0 as the superstructure import writes it
                   {L"cName", L"NO"},
                   {L"id_old", index + 1},
                   {L"jcAdd", 0},
                   {L"lIDDefY_L", -1},
                   {L"lIDDefY_R", -1},
                   {L"lIDRaft", -1}});
  return index;
}

// Definitions are numbered from 0, and AddColumn takes that number as its "kind". The section size
// is stored twice, as "b"/"h" and as "bb"/"hh", and it also forms the name, for example "500x500".
int ModelDbBuilder::AddColumnDef(int b, int h) {
  const int def = m_columnDefs++;
  wchar_t name[32];
  std::swprintf(name, 32, L"%dx%d", b, h);
  AddRow(L"DEF_column", {{L"name", name}, {L"k", 1},    {L"b", b},     {L"h", h},       {L"u", 0},     {L"t", 0},
                         {L"d", 0},       {L"f", 0},    {L"l", 0},     {L"m", 6},       {L"p", 0},     {L"igzz", 1},
                         {L"b1", 0},      {L"lID", def}, {L"poly", L""}, {L"bb", b},     {L"hh", h}});
  return def;
}

// The column's own number in "idUp" runs from 1, while the returned row index runs from 0: the
// first column has "idUp" 1 and returns 0.
int ModelDbBuilder::AddColumn(int node, int def, double angleDeg) {
  ++m_columns;
  return AddRow(L"app_column", {{L"nj", node},      {L"kind", def},  {L"ex", 0.0},     {L"ey", 0.0},
                                {L"ez", 0.0},       {L"ang", angleDeg}, {L"lKJZKind", 0}, {L"lZDKind", -1},
                                {L"zd_ec", 0},      {L"zd_nc", 0},   {L"idUp", m_columns}, {L"hgh", 0.0},
                                {L"baseZ", 0.0}});
}

int ModelDbBuilder::AddWallDef(int thickness) {
  const int def = m_wallDefs++;
  AddRow(L"DEF_wall", {{L"lW", thickness}, {L"lID", def}, {L"k", 0}, {L"m", 6}});
  return def;
}

// The grid line must have been added before, because the lookup with at() throws for an unknown
// index. The wall row repeats the end nodes next to the grid number.
int ModelDbBuilder::AddWall(int grid, int def) {
  ++m_walls;
  const auto [nbg, ned] = m_gridEnds.at(grid);  // the grid line's end nodes are the wall's
  return AddRow(L"app_wall", {{L"nbg", nbg}, {L"ned", ned}, {L"kind", def}, {L"ngrid", grid}, {L"ec", 0},
                              {L"ez", 0},    {L"hgh", 0.0}, {L"ndist_bg", 0}, {L"nlen_hole", 0}, {L"nStyle", 0}});
}

// The -1 in place of a main raft number marks a slab that stands for itself; AddRaftRegion stores
// the parent's number in the same column.
int ModelDbBuilder::AddRaft(int thickness, double bottomElevation, const std::vector<Point2>& outline) {
  return AddSlab(-1, thickness, bottomElevation, outline);
}

// Rafts, waterproof slabs and raft regions draw their numbers from one counter, so "lID" is unique
// across them. The level found under the outline is remembered by number, so that regions added
// later can take it over.
int ModelDbBuilder::AddSlab(int mainRaftId, int thickness, double bottomElevation, const std::vector<Point2>& outline) {
  const int id = m_rafts++;
  m_raftLevels[id] = LevelUnder(outline);
  AddRow(L"RaftSlab", {{L"idUp", 0},        {L"nCeng", 0},     {L"lID", id},          {L"nMainRaftId", mainRaftId},
                       {L"b_h", 1.0},       {L"thick", thickness}, {L"BotElevat", bottomElevation}, {L"nDire", 1},
                       {L"padd", 0.0},      {L"padd_os", 99999.0}, {L"FLD", 0.0},      {L"FLL", 0.0},
                       {L"RfGrade", 0},     {L"RfLoad", 0.0},  {L"bRfPara", 1},       {L"RebarAngle", 0.0},
                       {L"EndH", 0.0},      {L"isBGAbs", 1},   {L"fk", 99999.0},      {L"amb", 99999.0},
                       {L"amd", 99999.0},   {L"lOutB", 0},     {L"lBotH", 0},         {L"baseZ", m_raftLevels[id]}});
  // Corners are stored in the order given and tied to the slab by "RaftID". The outline is not
  // closed by repeating its first point, and LevelUnder joins the last corner to the first in the
  // same manner.
  for (const Point2& p : outline) {
    AddRow(L"RaftCornerPoint", {{L"RaftID", id}, {L"ec1", 0}, {L"ec2", 0}, {L"ptx", p.x}, {L"pty", p.y},
                                {L"rad", 0.0},   {L"cx", 0.0}, {L"cy", 0.0}});
  }
  return id;
}

int ModelDbBuilder::AddWaterproofSlab(int thickness, double bottomElevation, const std::vector<Point2>& outline) {
  // The modelling plug-in marks a waterproof slab by "nMainRaftId" -2 ("nCeng" stays 0).
  return AddSlab(-2, thickness, bottomElevation, outline);
}

int ModelDbBuilder::AddFootingDef(const std::vector<FootingStep>& steps) { return AddFootingDef(0, steps, {}); }

// Kind, steps and beams go into a single row. Callers that need no beams pass an empty
// FootingBeams, and the beam columns are then written with its default values.
int ModelDbBuilder::AddFootingDef(int kind, const std::vector<FootingStep>& steps, const FootingBeams& beams) {
  const int def = ++m_footingDefs;  // numbered from 1
  Row row = {{L"lID", def}, {L"kind", kind}, {L"n", static_cast<int>(steps.size())}, {L"ak", 0}, {L"asx", 0},
             {L"asy", 0},   {L"ecx", 0},  {L"ecy", 0}};
  static const wchar_t* names[5][3] = {{L"s0", L"b0", L"h0"}, {L"s1", L"b1", L"h1"}, {L"s2", L"b2", L"h2"},
                                       {L"s3", L"b3", L"h3"}, {L"s4", L"b4", L"h4"}};
  // The table has columns for up to five steps, so a definition should not have more. A two-step
  // footing fills "s0" to "h1" and leaves the columns of steps 2 to 4 to the table's defaults.
  for (size_t i = 0; i < steps.size() && i < 5; ++i) {
    row.push_back({names[i][0], steps[i].s});
    row.push_back({names[i][1], steps[i].b});
    row.push_back({names[i][2], steps[i].h});
  }
  row.push_back({L"lBeamB1", beams.b1});
  row.push_back({L"lBeamB2", beams.b2});
  row.push_back({L"lBeamH1", beams.h1});
  row.push_back({L"lBeamH2", beams.h2});
  row.push_back({L"lDis1", beams.dis1});
  row.push_back({L"lDis2", beams.dis2});
  row.push_back({L"lBeamBearing", beams.bearing});
  AddRow(L"DEF_DJ", row);
  return def;
}

// The footing is placed without offset or rotation and refers to its definition by the number from
// AddFootingDef, which starts at 1. The bottom elevation is written with "isBGAbs" 0, whereas
// slabs are written with 1, and the node's own level goes into "baseZ".
int ModelDbBuilder::AddFooting(int node, int def, double bottomElevation) {
  return AddRow(L"app_DJ", {{L"nj", node},        {L"kind", def},      {L"ex", 0.0},       {L"ey", 0.0},
                            {L"ang", 0.0},        {L"ex2", 0.0},       {L"ey2", 0.0},      {L"ang2", 0.0},
                            {L"nMarkCho", 0},     {L"dBotElevat", bottomElevation},        {L"isBGAbs", 0},
                            {L"padd", 99999.0},   {L"fk", 99999.0},    {L"amb", 99999.0},  {L"amd", 99999.0},
                            {L"fk_dd", 99999.0},  {L"hsoil_dd", 99999.0}, {L"baseZ", NodeLevel(node)}});
}

// One footing over several nodes takes one row per node. The first node's row carries definition,
// offsets and elevation, and its index is returned. Since the further rows count as well, a
// footing on four nodes that returns 0 makes the next one return 4. An empty node list writes
// nothing and returns -1.
int ModelDbBuilder::AddCombinedFooting(const std::vector<int>& nodes, int def, double bottomElevation, double ex,
                                       double ey) {
  if (nodes.empty()) return -1;
  const int node = nodes.front();
  const int row = AddRow(L"app_DJ", {{L"nj", node},        {L"kind", def},      {L"ex", ex},        {L"ey", ey},
                                     {L"ang", 0.0},        {L"ex2", ex},        {L"ey2", ey},       {L"ang2", 0.0},
                                     {L"nMarkCho", 0},     {L"dBotElevat", bottomElevation},        {L"isBGAbs", 0},
                                     {L"padd", 99999.0},   {L"fk", 99999.0},    {L"amb", 99999.0},  {L"amd", 99999.0},
                                     {L"fk_dd", 99999.0},  {L"hsoil_dd", 99999.0}, {L"baseZ", NodeLevel(node)}});
  // The further nodes carry just their number and the definition -1, and they follow directly
  // after the full row.
  for (size_t k = 1; k < nodes.size(); ++k) AddRow(L"app_DJ", {{L"nj", nodes[k]}, {L"kind", -1}});
  return row;
}

// Writes a round pile: the diameter goes into "B" while "H" stays 0. The one capacity given is
// stored in both "F0" and "F1". Numbers start at 0.
int ModelDbBuilder::AddPileDef(int diameter, double capacity) {
  const int def = m_pileDefs++;
  AddRow(L"DEF_PILE", {{L"lID", def},   {L"B", diameter}, {L"H", 0},      {L"F0", capacity}, {L"F1", capacity},
                       {L"F2", 0.0},    {L"means", 2},    {L"topd", 0},   {L"w", 0},         {L"r2", 0},
                       {L"toph_u", 0},  {L"toph_m", 0},   {L"toph_b", 0}, {L"weight", 25.0}});
  return def;
}

// Builds a rectangular cap of a single step from rows in four tables, linked by the definition
// number in "DaisFlag". Pile and corner coordinates are relative to the cap's centre, so one
// definition can serve caps on several nodes.
int ModelDbBuilder::AddCapDef(int length, int width, int height, const std::vector<Point2>& piles, int pileDef,
                              double pileLength) {
  const int def = m_capDefs++;  // number = running index = "DaisFlag"
  AddRow(L"DEF_dais", {{L"lID", def},     {L"ns", 2},         {L"means", 10}, {L"nstep", 1},
                       {L"npile", static_cast<int>(piles.size())}, {L"DaisFlag", def}, {L"ecx", 0}, {L"ecy", 0}});
  AddRow(L"dais_stepH", {{L"H", height}, {L"DaisFlag", def}, {L"nstep", 0}});
  // Piles of a cap definition share the table "app_Pile" with the free piles of AddPile. They
  // therefore also advance the row index which AddPile returns.
  for (const Point2& p : piles) {
    AddRow(L"app_Pile", {{L"x", p.x},     {L"y", p.y},   {L"z", 0.0},   {L"ang", 0.0},  {L"kind", pileDef},
                         {L"NIK", 0},     {L"fKn", 0.0}, {L"fKm", 0.0}, {L"fALFQ", 0.0}, {L"idaispilelen", pileLength},
                         {L"DaisFlag", def}});
  }
  // Dividing by 2.0 keeps the half millimetre of odd sizes. A cap of 2800 × 1000 gets its corners
  // at (±1400, ±500), listed counter-clockwise from the lower left.
  const double hx = length / 2.0, hy = width / 2.0;
  for (const Point2& p : std::vector<Point2>{{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}})
    AddRow(L"dais_pt", {{L"x", p.x}, {L"y", p.y}, {L"z", 0.0}, {L"nstep", 0}, {L"DaisFlag", def}});
  return def;
}

// Builds a cap of any number of steps. The first step alone decides the shape code, so all steps
// of a cap should be of the same type, circles or polygons. Numbers come from the same counter as
// those of the rectangular caps.
int ModelDbBuilder::AddCapDef(int means, const std::vector<CapStep>& steps, const std::vector<Point2>& piles,
                              int pileDef, double pileLength) {
  const int def = m_capDefs++;
  const bool circular = !steps.empty() && steps[0].diameter > 0;
  // Shape code: 0 circle, 2 rectangle (four corners), -n a polygon of n corners.
  const int corners = steps.empty() ? 4 : static_cast<int>(steps[0].outline.size());
  // An outline of four corners gives "ns" 2, a triangle gives -3, and a diameter above zero in the
  // first step gives 0 whatever its outline holds.
  AddRow(L"DEF_dais", {{L"lID", def},
                       {L"ns", circular ? 0 : corners == 4 ? 2 : -corners},
                       {L"means", means},
                       {L"nstep", static_cast<int>(steps.size())},
                       {L"npile", static_cast<int>(piles.size())},
                       {L"DaisFlag", def},
                       {L"ecx", 0},
                       {L"ecy", 0}});
  for (size_t i = 0; i < steps.size(); ++i) {
    // Steps are numbered from 0 in the height and corner rows. The diameter rows get no step
    // number, so for a circular cap their order of insertion is what tells the steps apart.
    AddRow(L"dais_stepH", {{L"H", steps[i].height}, {L"DaisFlag", def}, {L"nstep", static_cast<int>(i)}});
    if (circular) AddRow(L"dais_Cir", {{L"D", steps[i].diameter}, {L"DaisFlag", def}});
    for (const Point2& p : steps[i].outline)
      AddRow(L"dais_pt", {{L"x", p.x}, {L"y", p.y}, {L"z", 0.0}, {L"nstep", static_cast<int>(i)}, {L"DaisFlag", def}});
  }
  for (const Point2& p : piles) {
    AddRow(L"app_Pile", {{L"x", p.x},     {L"y", p.y},   {L"z", 0.0},   {L"ang", 0.0},  {L"kind", pileDef},
                         {L"NIK", 0},     {L"fKn", 0.0}, {L"fKm", 0.0}, {L"fALFQ", 0.0}, {L"idaispilelen", pileLength},
                         {L"DaisFlag", def}});
  }
  return def;
}

// Places a cap definition on a node without offset or rotation. The pile length is stored again
// with the placed cap, beside the one in the definition's pile rows.
int ModelDbBuilder::AddCap(int node, int def, double bottomElevation, double pileLength) {
  return AddRow(L"app_dais", {{L"kind", def},          {L"nj", node},        {L"ex", 0.0},       {L"ey", 0.0},
                              {L"ang", 0.0},           {L"nMarkCho", 0},     {L"idaispilelen", pileLength},
                              {L"dBotElevat", bottomElevation},              {L"isBGAbs", 0},    {L"padd", 99999.0},
                              {L"fk", 99999.0},        {L"amb", 99999.0},    {L"amd", 99999.0},  {L"fk_dd", 99999.0},
                              {L"hsoil_dd", 99999.0},  {L"baseZ", NodeLevel(node)}});
}

// Foundation beams, tie beams and strip footings each have their own counter and definition table,
// so a number from here is valid for AddBeam but not for AddTieBeam.
int ModelDbBuilder::AddBeamDef(int b, int h, int bb, int h1, int h2) {
  const int def = m_beamDefs++;
  AddRow(L"DEF_fbeam", {{L"lID", def}, {L"b", b},   {L"h", h},      {L"bb", bb},
                        {L"h1", h1},   {L"h2", h2}, {L"ec", 0},     {L"idUp", 0}});
  return def;
}

// The short form uses the default bearing values and no overhang at either end.
int ModelDbBuilder::AddBeam(int grid, int def, double bottomElevation) {
  return AddBeam(grid, def, bottomElevation, BeamBearing(), 0.0, 0.0);
}

// The end nodes come from the grid line, and its first node sets both the level in "baseZ" and the
// end at which extStart applies. Reversing a grid line would therefore swap the two overhangs.
int ModelDbBuilder::AddBeam(int grid, int def, double bottomElevation, const BeamBearing& bearing, double extStart,
                            double extEnd) {
  const auto [nbg, ned] = m_gridEnds.at(grid);
  // "jcAdd" is left to the table's default, as the beam writer does.
  return AddRow(L"app_fbeam", {{L"nbg", nbg},           {L"ned", ned},          {L"ngrid", grid},
                               {L"kind", def},          {L"ec", 0},             {L"idUp", 0},
                               {L"nMarkCho", 0},        {L"dBotElevat", bottomElevation}, {L"isBGAbs", 0},
                               {L"fl_njl", extStart},   {L"fl_njr", extEnd},    {L"padd", 99999.0},
                               {L"fk", bearing.fk},     {L"amb", bearing.amb},  {L"amd", bearing.amd},
                               {L"fk_dd", bearing.fkDd}, {L"hsoil_dd", 99999.0}, {L"baseZ", NodeLevel(nbg)},
                               {L"strY", L""}});
}

int ModelDbBuilder::AddTieBeamDef(int b, int h) {
  const int def = m_tieBeamDefs++;
  AddRow(L"DEF_LL", {{L"B", b}, {L"H", h}, {L"zj", 0}, {L"gj", 0}, {L"lID", def}});
  return def;
}

int ModelDbBuilder::AddTieBeam(int grid, int def, double bottomElevation) {
  return AddTieBeam(grid, def, bottomElevation, 0.0, 0.0);
}

// Additional dead and live load are stored in the member's own row, not in the load tables which
// WriteLoads fills. The shorter overload passes 0.0 for both.
int ModelDbBuilder::AddTieBeam(int grid, int def, double bottomElevation, double addDead, double addLive) {
  const auto [nbg, ned] = m_gridEnds.at(grid);
  return AddRow(L"app_LL", {{L"nbg", nbg},     {L"ned", ned},   {L"ngrid", grid}, {L"kind", def},
                            {L"ec", 0},        {L"dBotElevat", bottomElevation},  {L"isBGAbs", 0},
                            {L"fMD", addDead}, {L"fML", addLive}, {L"iHinge", 0}});
}

int ModelDbBuilder::AddStripFootingDef(int width, int height) { return AddStripFootingDef(width, height, 0); }

// This form records the area given by the caller and leaves the edge height at 0; the two-argument
// form passes an area of 0 as well.
int ModelDbBuilder::AddStripFootingDef(int width, int height, int area) {
  return AddStripFootingDefRow(width, height, area, 0);
}

// A rectangle has its full height at both edges, and its area follows from the sides: 2000 × 500
// gives an area of 1000000 and an edge height of 500. The product is an int, so the sides must
// keep it below 2^31.
int ModelDbBuilder::AddRectStripFootingDef(int width, int height) {
  return AddStripFootingDefRow(width, height, width * height, height);
}

// The edge height is the full height here too, but the area cannot be derived from width and
// height alone and has to be supplied to match the steps.
int ModelDbBuilder::AddSteppedStripFootingDef(int width, int height, int wall, int b1, int h1, int area) {
  return AddStripFootingDefRow(width, height, area, height, wall, b1, h1);
}

// All strip definition forms end here, so they share one numbering and the same fixed "kind" 2.
// The edge height is applied to the left and right side alike, which makes the section symmetric.
int ModelDbBuilder::AddStripFootingDefRow(int width, int height, int area, int edgeHeight, int wall, int b1, int h1) {
  const int def = ++m_stripDefs;  // numbered from 1
  Row row = {{L"lID", def},      {L"kind", 2},          {L"b", width},           {L"h", height},
             {L"area", area},    {L"HEndL", edgeHeight}, {L"HEndR", edgeHeight}, {L"bw1", wall},
             {L"b1", b1},        {L"h1", h1}};
  // The remaining columns are set to 0 explicitly, so that their content does not depend on the
  // defaults of the template's table.
  for (const wchar_t* c : {L"length", L"WLb", L"WLh", L"ec", L"BTop4", L"tana01", L"zj",
                           L"gj", L"zj_l", L"gj_l", L"HAll", L"BTop6", L"bw2", L"wSpace", L"lArea_b"})
    row.push_back({c, 0});
  AddRow(L"DEF_TJ", row);
  return def;
}

int ModelDbBuilder::AddStripFooting(int grid, int def, double bottomElevation) {
  return AddStripFooting(grid, def, bottomElevation, BeamBearing());
}

// Takes the end nodes from the grid line as AddBeam does, but has no overhangs and writes no level
// column.
int ModelDbBuilder::AddStripFooting(int grid, int def, double bottomElevation, const BeamBearing& bearing) {
  const auto [nbg, ned] = m_gridEnds.at(grid);
  ++m_strips;
  return AddRow(L"app_tj", {{L"nbg", nbg},          {L"ned", ned},          {L"ngrid", grid},
                            {L"kind", def},         {L"ec", 0},             {L"nMarkCho", 0},
                            {L"dBotElevat", bottomElevation},               {L"isBGAbs", 0},
                            {L"padd", 99999.0},     {L"fk", bearing.fk},    {L"amb", bearing.amb},
                            {L"amd", bearing.amd},  {L"fk_dd", bearing.fkDd}, {L"hsoil_dd", 99999.0}});
}

// A "DaisFlag" of -1 marks a pile that belongs to no cap definition. Its coordinates are positions
// in plan, while those of cap piles are relative to the cap.
int ModelDbBuilder::AddPile(double x, double y, int def, double length) {
  return AddRow(L"app_Pile", {{L"x", x},        {L"y", y},       {L"z", 0.0},   {L"ang", 0.0},
                              {L"kind", def},   {L"NIK", 0},     {L"fKn", 0.0}, {L"fKm", 0.0},
                              {L"fALFQ", 0.0},  {L"idaispilelen", length},      {L"DaisFlag", -1},
                              {L"lNewFlag", 0}});
}

// A region is a slab row with its parent's number in "nMainRaftId" and its class in "nCeng", where
// AddSlab writes 0. The parent should be added first: if its number is unknown, the level is
// searched under the region's own outline, which may lead to a different node.
int ModelDbBuilder::AddRaftRegion(int parentRaft, int regionClass, int thickness, double bottomElevation,
                                  const std::vector<Point2>& outline) {
  const int id = m_rafts++;
  // A sub-region takes its main slab's level.
  m_raftLevels[id] = m_raftLevels.count(parentRaft) ? m_raftLevels[parentRaft] : LevelUnder(outline);
  AddRow(L"RaftSlab", {{L"idUp", 0},        {L"nCeng", regionClass}, {L"lID", id},   {L"nMainRaftId", parentRaft},
                       {L"b_h", 1.0},       {L"thick", thickness},   {L"BotElevat", bottomElevation},
                       {L"nDire", 1},       {L"padd", 0.0},          {L"padd_os", 99999.0}, {L"FLD", 0.0},
                       {L"FLL", 0.0},       {L"RfGrade", 0},         {L"RfLoad", 0.0}, {L"bRfPara", 1},
                       {L"RebarAngle", 0.0}, {L"EndH", 0.0},         {L"isBGAbs", 1}, {L"fk", 99999.0},
                       {L"amb", 99999.0},   {L"amd", 99999.0},       {L"lOutB", 0},  {L"lBotH", 0},
                       {L"baseZ", m_raftLevels[id]}});
  for (const Point2& p : outline) {
    AddRow(L"RaftCornerPoint", {{L"RaftID", id}, {L"ec1", 0}, {L"ec2", 0}, {L"ptx", p.x}, {L"pty", p.y},
                                {L"rad", 0.0},   {L"cx", 0.0}, {L"cy", 0.0}});
  }
  return id;
}

// Returns the level of the node nearest to the outline's centroid. With no nodes yet, or an empty
// outline, it returns 0.0, so nodes have to be added before the slabs that depend on them.
double ModelDbBuilder::LevelUnder(const std::vector<Point2>& outline) const {
  if (m_nodes.empty() || outline.empty()) return 0.0;
  // Area centroid of the outline (the corner mean when it has no area).
  double a = 0, cx = 0, cy = 0, mx = 0, my = 0;
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    const Point2& p = outline[i];
    // The modulo joins the last corner to the first, which closes the outline.
    const Point2& q = outline[(i + 1) % n];
    // The cross product sums to twice the signed area. For a square from (0, 0) to (2, 2) a is 8
    // and cx is 24, so cx / (3a) gives the centre 1. A clockwise outline changes the sign of both
    // sums, and the quotient stays the same.
    const double c = p.x * q.y - q.x * p.y;
    a += c;
    cx += (p.x + q.x) * c;
    cy += (p.y + q.y) * c;
    mx += p.x / n;
    my += p.y / n;
  }
  // A line or a single point has no area to divide by, so the corner mean collected above remains
  // in use.
  if (std::fabs(a) > 1e-9) {
    mx = cx / (3.0 * a);
    my = cy / (3.0 * a);
  }
  size_t nearest = 0;
  double best = -1;
  for (size_t i = 0; i < m_nodes.size(); ++i) {
    const double d = std::hypot(m_nodes[i].x - mx, m_nodes[i].y - my);
    // The negative start value makes the first node the candidate. The strict comparison keeps the
    // earlier node when two are equally far away, so the result depends on the order in which
    // nodes were added.
    if (best < 0 || d < best) {
      best = d;
      nearest = i;
    }
  }
  return m_nodeZ[nearest];
}

// The strip number in "nn" runs across all rafts, while "lID" names the raft. The points of the
// path are stored in order, each with the strip's width. An empty path still uses up a number but
// leaves no rows.
int ModelDbBuilder::AddPostCastStrip(int raft, int width, const std::vector<Point2>& path) {
  const int number = m_postCastStrips++;
  for (const Point2& p : path)
    AddRow(L"HouJiaoDai", {{L"xx", p.x}, {L"yy", p.y}, {L"ww", width}, {L"lID", raft}, {L"nn", number}});
  return number;
}

// A second call for the same node replaces its whole list of values instead of adding to it. The
// rows are written in WriteLoads.
void ModelDbBuilder::SetExtraNodeLoad(int node, const std::array<double, 10>& values) {
  m_extraNodeLoads[node] = values;
}

void ModelDbBuilder::SetExtraGridLoad(int grid, const std::array<double, 6>& values) {
  m_extraGridLoads[grid] = values;
}

// Sets one value of the component by load case table, and an earlier value is overwritten. The
// node must exist, since at() throws for an unknown index; SetGridLoad works in the same way for
// grid lines.
void ModelDbBuilder::SetNodeLoad(int node, LoadCase lc, Component c, double value) {
  m_nodeLoads.at(node).v[c][lc] = value;
}

void ModelDbBuilder::SetGridLoad(int grid, LoadCase lc, Component c, double value) {
  m_gridLoads.at(grid).v[c][lc] = value;
}

void ModelDbBuilder::SetLoadPoint(int node, int storeys, double liveFactor) {
  m_loadPoints.at(node) = {storeys, liveFactor};
}

// Factors are keyed by load case number, and cases left out count as 0. The earthquake mark goes
// into a parallel list, which must grow with every combination because WriteCombinations reads
// both by the same index.
void ModelDbBuilder::AddCombination(int kind, const std::map<int, double>& factors, int earthquake) {
  m_combinations.emplace_back(kind, factors);
  m_combinationQuake.push_back(earthquake);
}

// The edition is an ordinary parameter override: it replaces the default "0" of "CodeType", which
// DefaultParameters provides.
void ModelDbBuilder::SetCombinationEdition(int edition) {
  SetParameter(L"LoadZhuHe", L"CodeType", std::to_wstring(edition).c_str());
}

// Overrides are only collected here and are applied when Finish writes the parameters. It makes no
// difference whether they are set before or after the members.
void ModelDbBuilder::SetParameter(const wchar_t* section, const wchar_t* key, const wchar_t* value) {
  m_parameters.push_back({section, key, value});
}

// Writes a full set of rows for each node and grid line, also where all loads are zero. Nine nodes
// give 9 rows in "Points_Load" and 45 in "Loads", one for each of the five components, with ten
// load cases across.
void ModelDbBuilder::WriteLoads() {
  static const wchar_t* data[10] = {L"data0", L"data1", L"data2", L"data3", L"data4",
                                    L"data5", L"data6", L"data7", L"data8", L"data9"};
  for (int n = 0; n < NodeCount(); ++n) {
    AddRow(L"Points_Load", {{L"lNJ", m_loadPoints[n].first}, {L"lIndex", n}, {L"Ang", 0.0},
                            {L"fLiveLoad_Blp", m_loadPoints[n].second}});
  }
  for (int n = 0; n < NodeCount(); ++n) {
    for (int c = 0; c < 5; ++c) {
      // For nodes, "lFlag" is the component's own index, whereas the grid line rows below need a
      // translation.
      Row row = {{L"lFlag", c}, {L"lCustom", 0}, {L"strTN", L"Points_Load"}, {L"lIndex", n}};
      for (int k = 0; k < 10; ++k) row.push_back({data[k], m_nodeLoads[n].v[c][k]});
      AddRow(L"Loads", row);
    }
  }
  // Grid-line rows take their own "lFlag" order: 0 N, 1 Mx, 2 Qx, 3 Qy, 4 My.
  static const Component kGridOrder[5] = {N, Mx, Qx, Qy, My};
  // The flag selects the component through kGridOrder, so flag 2 writes Qx and flag 4 writes My.
  // Using the flag directly as the component would put forces and moments into each other's rows.
  for (int g = 0; g < m_gridLines; ++g) {
    for (int f = 0; f < 5; ++f) {
      Row row = {{L"lFlag", f}, {L"lCustom", 0}, {L"lID", g}, {L"jcAdd", 0}};
      for (int k = 0; k < 10; ++k) row.push_back({data[k], m_gridLoads[g].v[kGridOrder[f]][k]});
      AddRow(L"LoadsLine", row);
    }
  }
  for (int flag : m_loadChoice) AddRow(L"Load_Chose", {{L"nMark_Load_Chose", flag}});
  // Additional loads: one row per node or grid line whose list is not empty, in their order.
  for (const auto& [node, values] : m_extraNodeLoads) {
    Row row = {{L"lID", node}, {L"mark0", 0}};
    for (int k = 0; k < 10; ++k) row.push_back({data[k], values[k]});
    AddRow(L"LoadsFuJia_Point", row);
  }
  // Grid lines have six additional values, so just "data0" to "data5" are filled, against ten for
  // a node.
  for (const auto& [grid, values] : m_extraGridLoads) {
    Row row = {{L"lID", grid}, {L"mark0", 0}};
    for (int k = 0; k < 6; ++k) row.push_back({data[k], values[k]});
    AddRow(L"LoadsFuJia_Line", row);
  }
}

void ModelDbBuilder::WriteCombinations() {
  // One recordset for all rows, as the combination writer does.
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from LoadZhuHe where 1 = 0")) {
    m_ok = false;
    return;
  }
  wchar_t name[32];
  for (size_t r = 0; r < m_combinations.size(); ++r) {
    const auto& [kind, factors] = m_combinations[r];
    rs.AddNew();
    // Cases 0 to 37 have columns of their own. For the factors {0: 1.3, 1: 1.5}, "XiShu_1_0"
    // becomes 1.3 and "XiShu_2_0" 1.0, while case 2 gets 0.0 in both. The sign column is 1 in
    // either case. Factors with keys from 38 upwards are not looked up.
    for (int k = 0; k < 38; ++k) {
      auto it = factors.find(k);
      std::swprintf(name, 32, L"XiShu_1_%d", k);
      rs.SetFieldValue(name, COleVariant(it == factors.end() ? 0.0 : it->second));
      std::swprintf(name, 32, L"XiShu_2_%d", k);
      rs.SetFieldValue(name, COleVariant(it == factors.end() ? 0.0 : 1.0));
      std::swprintf(name, 32, L"nFuHao%d", k);
      rs.SetFieldValue(name, COleVariant(1));
    }
    std::wstring zeros, ones;
    // The other thirty cases, 38 to 67, are packed into one text per column, with a comma after
    // every entry including the last. They are written as zero factors with the sign 1.
    for (int k = 38; k < 68; ++k) zeros += L"0.000,", ones += L"1,";
    rs.SetFieldValue(L"XiShu_1_Array", COleVariant(zeros.c_str()));
    rs.SetFieldValue(L"XiShu_2_Array", COleVariant(zeros.c_str()));
    rs.SetFieldValue(L"nFuHao_Array", COleVariant(ones.c_str()));
    rs.SetFieldValue(L"nType", COleVariant(kind));
    rs.SetFieldValue(L"nEarthQuk", COleVariant(m_combinationQuake[r]));
    rs.SetFieldValue(L"nWaterGK", COleVariant(0));
    rs.SetFieldValue(L"dWaterXS", COleVariant(0.0));
    rs.SetFieldValue(L"nDefault", COleVariant(1));
    rs.SetFieldValue(L"nLinearity", COleVariant(1));
    rs.SetFieldValue(L"Mark_PM_SATE", COleVariant(0));
    // Update stands first so that each combination is stored even after an earlier failure.
    m_ok = rs.Update() && m_ok;
  }
  rs.Close();
}

// Writes one row for each default, with the overridden value where there is one. The inner loop
// runs to its end without stopping at a match, so the last override of a key wins.
void ModelDbBuilder::WriteParameters() {
  for (const auto& row : DefaultParameters()) {
    std::wstring value = row[2];
    for (const auto& p : m_parameters)  // an override of the same section and key
      if (p[0] == row[0] && p[1] == row[1]) value = p[2];
    AddRow(L"CalPara", {{L"strName", row[1].c_str()}, {L"strValue", value.c_str()}, {L"strSecName", row[0].c_str()}});
  }
}

// Edits the first row of "ParaNums" and does not append one, so the template must already contain
// it. The counters must have reached their final values before this runs.
void ModelDbBuilder::WriteCounts() {
  zorDAORecordset rs(m_db.get());
  // The short circuit matters: the row is put into edit mode only if the table opened and is not
  // empty.
  if (!rs.Open(dbOpenDynaset, L"select * from ParaNums order by ID") || rs.IsEOF() || !rs.Edit()) {
    m_ok = false;
    return;
  }
  // The number of load lines equals the number of grid lines, because WriteLoads writes loads for
  // every grid line, loaded or not.
  const std::pair<const wchar_t*, int> counts[] = {
      {L"Nums_LoadZhuHe", static_cast<int>(m_combinations.size())},
      {L"Nums_Points_All", NodeCount()},
      {L"Nums_Grid_Line", m_gridLines},
      {L"Nums_Grid_Arc", 0},
      {L"njan", 0},
      {L"naxis", m_axes},
      {L"Nums_Col", m_columns},
      {L"Nums_Col_Sec", m_columnDefs},
      {L"Nums_Wall_UP", m_walls},
      {L"Nums_Wall_Sec", m_wallDefs},
      {L"Nums_Load_Line", m_gridLines},
      {L"Nums_Load_Arc", 0},
      {L"Mark_Soil_Use", 0},
      {L"Mark_Water_Use", 0},
      {L"Nums_ZiDingYi_Dead", 0},
      {L"Nums_ZiDingYi_Live", 0},
      {L"Mark_Soil_Have", 0},
      {L"Mark_Water_Have", 0},
  };
  for (const auto& [column, value] : counts) rs.SetFieldValue(column, COleVariant(value));
  rs.SetFieldValue(L"cMark_Dead", COleVariant(L"NULL"));
  rs.SetFieldValue(L"cMark_Live", COleVariant(L"NULL"));
  m_ok = rs.Update() && m_ok;
  rs.Close();
}

// Call it once, after the last member, load and parameter. It writes what was held in memory, then
// closes the database, so nothing can be added afterwards. A builder whose database is not open
// returns false without writing anything.
bool ModelDbBuilder::Finish() {
  if (!m_db->IsOpen()) return false;
  zorDAORecordset ver(m_db.get());
  // The path of the geological data goes into the first row of "ver", which the template must
  // supply. If that row is missing, the remaining tables are still written but the result is
  // false.
  if (ver.Open(dbOpenDynaset, L"select * from ver order by ID") && !ver.IsEOF() && ver.Edit()) {
    ver.SetFieldValue(L"strPath", COleVariant(m_geologyPath.c_str()));
    m_ok = ver.Update() && m_ok;
  } else {
    m_ok = false;
  }
  ver.Close();
  WriteLoads();
  WriteCombinations();
  WriteParameters();
  WriteCounts();
  m_db->Close();
  return m_ok;
}

MeshDbBuilder::MeshDbBuilder() : m_db(std::make_unique<zorDAODatabase>()) {}
MeshDbBuilder::~MeshDbBuilder() = default;

// Works like the model builder's Create, but on its own database and with its own error flag, so
// the two builders can fail independently.
bool MeshDbBuilder::Create(const std::wstring& templatePath, const std::wstring& dbPath) {
  m_ok = CopyTemplate(templatePath, dbPath) && m_db->Open(dbPath.c_str(), L"", L"");
  return m_ok;
}

// The return value is a constant 0 and carries no number. Each caller counts its own kind of
// element and returns that counter.
int MeshDbBuilder::Append(const wchar_t* table, const Row& row) {
  m_ok = AppendRow(AppendingRecordset(m_db.get(), m_tables, table), row) && m_ok;
  return 0;
}

// The polygon is returned with its number from 0 but stored from 1, and each vertex row repeats
// the vertex count. A triangle added first returns 0 and writes three rows with "iPoly" 1 and
// "NBJS" 3.
int MeshDbBuilder::AddPolygon(const std::vector<Point2>& vertices) {
  const int number = m_polygons++;
  for (const Point2& p : vertices) {
    Append(L"JXW_FBJ_POLY0", {{L"iPoly", number + 1},
                              {L"NBJS", static_cast<int>(vertices.size())},
                              {L"LIBX", static_cast<float>(p.x)},
                              {L"LIBY", static_cast<float>(p.y)}});
  }
  return number;
}

int MeshDbBuilder::AddSection(double thickness, double bottomElevation) {
  Append(L"JXW_BZB", {{L"TTB", static_cast<float>(thickness)}, {L"BGB", static_cast<float>(bottomElevation)}});
  return m_sections++;
}

// Coordinates are narrowed to float, which holds whole numbers exactly up to 16777216. The number
// returned counts from 0 over all meshes in the database and is what edges and plates refer to.
int MeshDbBuilder::AddNode(double x, double y, int polygon, int owner) {
  Append(L"Elem_Point", {{L"nPoly", polygon},
                         {L"nIn_Poly", owner},
                         {L"pt0_x", static_cast<float>(x)},
                         {L"pt0_y", static_cast<float>(y)}});
  return m_nodes++;
}

// An edge of a slab mesh has a polygon and no beam, hence "nfBeam" -1. A grid number of -1 marks
// an edge that follows no grid line.
int MeshDbBuilder::AddEdge(int nbg, int ned, int polygon, int grid, int owner) {
  Append(L"Elem_Brim", {{L"nbg", nbg},     {L"ned", ned},        {L"nPoly", polygon},  {L"nfBeam", -1},
                        {L"nGrid", grid},  {L"nIn_Poly", owner}, {L"nHouJiaoDai", -1.0f}});
  return m_edges++;
}

// The counterpart for beam elements: the beam number is set, and polygon and owner are -1. Both
// kinds share one table and one counter.
int MeshDbBuilder::AddBeamEdge(int nbg, int ned, int grid, int beam) {
  Append(L"Elem_Brim", {{L"nbg", nbg},    {L"ned", ned},      {L"nPoly", -1},            {L"nfBeam", beam},
                        {L"nGrid", grid}, {L"nIn_Poly", -1}, {L"nHouJiaoDai", -1.0f}});
  return m_edges++;
}

// The owner is stored twice with different bases: owner 1 gives "nIn_Poly" 0 and "nRaft_CT_DJ" 1.
// Nodes and edges store it unchanged in "nIn_Poly", so the column does not mean the same number in
// every table.
int MeshDbBuilder::AddPlate(int n0, int n1, int n2, int n3, int polygon, int section, int owner) {
  Append(L"Elem_Data", {{L"nPoint_0", n0},      {L"nPoint_1", n1},         {L"nPoint_2", n2},
                        {L"nPoint_3", n3},      {L"nPoly", polygon},       {L"nSection", section},
                        {L"fPadd", 0.0},        {L"fLoad_Dead", 0.0},      {L"fLoad_Live", 0.0},
                        {L"nIn_Poly", owner - 1}, {L"nRaft_CT_DJ", owner}, {L"nHouJiaoDai", -1.0f}});
  return m_plates++;
}

int MeshDbBuilder::AddPile(int owner, double x, double y, int kind, double angle, double length) {
  Append(L"Pile_All", {{L"nRaft_CT", owner},
                       {L"xx", static_cast<float>(x)},
                       {L"yy", static_cast<float>(y)},
                       {L"kind", kind},
                       {L"ang", static_cast<float>(angle)},
                       {L"len", static_cast<float>(length)}});
  return m_piles++;
}

// Meshes a rectangle from its x and y lines: nodes first, then edges, then plates, because the
// later elements refer to node numbers. Four x lines and three y lines give 12 nodes, 10 outline
// edges and 6 plates. Both lists should be ascending, and gridNumbers must have an entry for each
// of gridEdges.
void MeshDbBuilder::AddQuadMesh(const std::vector<double>& xs, const std::vector<double>& ys, int polygon,
                                int section, int owner, const std::vector<std::pair<Point2, Point2>>& gridEdges,
                                const std::vector<int>& gridNumbers) {
  const int nx = static_cast<int>(xs.size()), ny = static_cast<int>(ys.size());
  // Remembered before any node is added, so that a second mesh in the same database refers to its
  // own nodes and not to those of the first.
  const int first = m_nodes;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) AddNode(xs[i], ys[j], polygon, owner);
  // Nodes are numbered row by row with x running fastest, matching the loops above. With four x
  // lines, i = 1 and j = 2 gives first + 9.
  auto id = [&](int i, int j) { return first + j * nx + i; };
  // Edge elements: the outline, then the lines of the walls and beams that the mesh follows.
  for (int i = 0; i + 1 < nx; ++i) AddEdge(id(i, 0), id(i + 1, 0), polygon, -1, owner);
  // The four loops run round the outline counter-clockwise: bottom, right, top backwards, left
  // downwards. Each starts at the corner where the previous one ended, so no edge is repeated and
  // the chain closes.
  for (int j = 0; j + 1 < ny; ++j) AddEdge(id(nx - 1, j), id(nx - 1, j + 1), polygon, -1, owner);
  for (int i = nx - 1; i > 0; --i) AddEdge(id(i, ny - 1), id(i - 1, ny - 1), polygon, -1, owner);
  for (int j = ny - 1; j > 0; --j) AddEdge(id(0, j), id(0, j - 1), polygon, -1, owner);
  // Finds the mesh line within half a unit of a coordinate, which absorbs rounding in the input,
  // and returns -1 if there is none.
  auto at = [&](const std::vector<double>& v, double x) {
    for (size_t k = 0; k < v.size(); ++k)
      if (std::abs(v[k] - x) < 0.5) return static_cast<int>(k);
    return -1;
  };
  for (size_t g = 0; g < gridEdges.size(); ++g) {
    const auto& [a, b] = gridEdges[g];
    int i0 = at(xs, a.x), j0 = at(ys, a.y), i1 = at(xs, b.x), j1 = at(ys, b.y);
    // A grid line with an end that lies on no mesh line is left out of the edges without an error.
    if (i0 < 0 || j0 < 0 || i1 < 0 || j1 < 0) continue;
    // The comparisons give the step direction as -1, 0 or 1: from index 3 to 0 the step is -1, and
    // along a constant index it is 0.
    const int di = (i1 > i0) - (i1 < i0), dj = (j1 > j0) - (j1 < j0);
    // The walk ends when both indices reach the end point together. A grid edge must therefore
    // follow a mesh line, or cross equally many cells in both directions.
    for (int i = i0, j = j0; i != i1 || j != j1; i += di, j += dj)
      AddEdge(id(i, j), id(i + di, j + dj), polygon, gridNumbers[g], owner);
  }
  // One plate per cell, with its corners counter-clockwise from the lower left when both
  // coordinate lists ascend.
  for (int j = 0; j + 1 < ny; ++j)
    for (int i = 0; i + 1 < nx; ++i)
      AddPlate(id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j + 1), polygon, section, owner);
}

// The totals are written in one row at the end, when all counters are final, so every mesh, beam
// edge and pile has to be added before. The polygon count goes into two columns. The database is
// closed afterwards, which ends the use of the builder.
bool MeshDbBuilder::Finish() {
  if (!m_db->IsOpen()) return false;
  Append(L"NUMS_ALL", {{L"Nums_Elem_Point", m_nodes},
                       {L"Nums_Elem_Brim", m_edges},
                       {L"Nums_Elem_Data", m_plates},
                       {L"NPOLY", m_polygons},
                       {L"KBHB", m_polygons},
                       {L"Nums_Pile", m_piles},
                       {L"Nums_GD_Sect", m_sections}});
  m_db->Close();
  return m_ok;
}

}  // namespace fixtures
