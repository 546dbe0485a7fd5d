// The data model's reader of the model database "Dravo_0.MDB" and the mesh database "Dravo_1.MDB".
// The other readers of this folder: the design results "dravo_1.vdb" (JCSQLiteDB), the drawing model
// "dravo.vdb" (JCSqlDB), the construction drawings "JCPlan.vdb" (JCSqlDBPlan), the drawing folder's
// archives (DetailArchives), the audit's copy (JCDataForAuditInterface).
//
// Layer  datamodel/readers: above walk/ and the records it fills (model, geometry, fea, loads, members), on
//        the platform's rows (dao/DbRows.h, the mesh checks of dao/MeshRows.h shared with the analysis).
//        Used by the audit's door (JCDataForAuditInterface.cpp) and the raft centre check (checks/JCRaftCenter).
// In     the owner's model type (which folder: the work path, the drawing, audit or calculation folder),
//        the two databases there; columns by name, objects numbered by row.
// Out    the owner's base model JCBaseModel appended to: version, "CalPara", materials, grid, upper-structure
//        and foundation members with their definitions, piles, mesh, load selection, combinations and loads;
//        ReadModel 1 after a read, 0 when a file is missing or no database, the mesh does not read whole, or
//        a column the readers need is missing (named with its table).
// Reads  g_strWorkPath (this file's; SetWorkPath by the library's exports). Sets ModelDbVersion.
// Steps  (ReadModel) 1. version, "CalPara", materials  2. nodes, grid lines, axes, region polygons of the mesh
//        3. column, wall, fill-wall and brace definitions and members  4. rafts, post-cast strips, haunches,
//        caps, foundation beams, tie beams, strips, footings, piles  5. the mesh (points, edges, sections,
//        elements), each table refused ending the read  6. load choice, combinations by version (three
//        layouts of "LoadZhuHe"), point, line, crane and user loads  7. loads post-processed
#include "readers/JCBaseReader.h"

#include <cmath>

#include "classlib/CArray.h"
#include "common/ComFunc.h"
#include "classlib/CException.h"
#include "dao/CalParaRanges.h"
#include "dao/ColumnRanges.h"
#include "dao/DbRows.h"
#include "dao/zorDAODatabase.h"
#include "fea/JCMaterial.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "model/JCModel.h"
#include "readers/ModelDbFields.h"
#include "model/SharedHelpers.h"
#include "winapi/WinCrt.h"

float ModelDbVersion = 1.5f;

namespace {
CString g_strWorkPath;

// Sets the parameter of one "CalPara" row; unknown sections and keys change nothing.
void SetCalPara(JCCalPara& p, const CString& sec, const CString& key, const CString& value) {
  const double d = _wtof(value);
  const int num = static_cast<int>(d);  // integer from number: truncated toward zero
  const int lead = _wtoi(value);        // integer: the leading integer of the text
  const float single = static_cast<float>(d);
  struct RealKey {
    const wchar_t* key;
    double* field;
  };
  struct IntKey {
    const wchar_t* key;
    int* field;
    bool fromNumber;
  };
  struct FloatKey {
    const wchar_t* key;
    float* field;
  };
  auto reals = [&](std::initializer_list<RealKey> keys) {
    for (const RealKey& k : keys)
      if (key == k.key) {
        *k.field = d;
        return true;
      }
    return false;
  };
  auto ints = [&](std::initializer_list<IntKey> keys) {
    for (const IntKey& k : keys)
      if (key == k.key) {
        *k.field = k.fromNumber ? num : lead;
        return true;
      }
    return false;
  };
  auto floats = [&](std::initializer_list<FloatKey> keys) {
    for (const FloatKey& k : keys)
      if (key == k.key) {
        *k.field = single;
        return true;
      }
    return false;
  };

  if (sec == L"JcPara") {
    if (key == L"nGrid3D") {
      p.nGrid3D = num;
      p.SetSolidFeaAnaysis(num == 1);
      return;
    }
    if (key == L"bSoilCapOption") {
      p.bSoilCapOption = lead == 1 ? 1 : 0;
      return;
    }
    if (key == L"Safety") {
      p.Safety = single;
      return;
    }
    if (reals({{L"fk", &p.fk}, {L"amb", &p.amb}, {L"amd", &p.amd}, {L"fk_dd", &p.fk_dd}, {L"gama", &p.gama},
               {L"gama0", &p.gama0}, {L"gamare", &p.gamare}, {L"Elev_InRoom", &p.Elev_InRoom},
               {L"fSoil_GG", &p.fSoil_GG}, {L"Elev_OutRoom", &p.Elev_OutRoom}, {L"llkw", &p.llkw},
               {L"dKZCZLXS", &p.dKZCZLXS}, {L"dKongZhi_Wucha", &p.dKongZhi_Wucha}, {L"dGridH3D", &p.dGridH3D}}))
      return;
    ints({{L"istander", &p.istander, true}, {L"nCeng_All", &p.nCeng_All, true},
          {L"nCengZaiLi", &p.nCengZaiLi, false}, {L"nGrid_Mark_New", &p.nGrid_Mark_New, false}});
  } else if (sec == L"TJAutoPara") {
    ints({{L"nColumnLoad", &p.nColumnLoad, true}});
  } else if (sec == L"DAISAutoPara") {
    ints({{L"nCQMark", &p.nCQMark, true}});
  } else if (sec == L"DJAutoPara") {
    if (!reals({{L"pullarea", &p.pullarea}, {L"fJQXS", &p.fJQXS}})) ints({{L"nSquareCut", &p.nSquareCut, false}});
  } else if (sec == L"otherparas") {
    if (key == L"rfdb") p.rfdb = lead == 0 ? 1 : 0;
  } else if (sec == L"Load_XiShu") {
    if (!reals({{L"fLiveLoad_Blp", &p.fLiveLoad_Blp}}))
      ints({{L"nLiveLoad_Type", &p.nLiveLoad_Type, true}, {L"nColuMxMy_Blp", &p.nColuMxMy_Blp, true}});
  } else if (sec == L"StandardOption") {
    if (key == L"EuroConcreteCoef") p.EuroConcreteCoef = single;
    if (key == L"UsSoilCapModify") p.UsSoilCapModify = single;
  } else if (sec == L"CJCALPara") {
    if (!reals({{L"ZONE", &p.ZONE}, {L"fCJXS", &p.fCJXS}, {L"ZONE_MDL", &p.ZONE_MDL}, {L"fCJXS_MDL", &p.fCJXS_MDL},
                {L"dPs_c", &p.dPs_c}, {L"dr0", &p.dr0}, {L"dRR0", &p.dRR0}, {L"dr_R", &p.dr_R}}))
      ints({{L"nIterationCalMod", &p.nIterationCalMod, false}, {L"nDaisMode", &p.nDaisMode, false}});
  } else if (sec == L"RaftCalPara") {
    if (key == L"nColumnWallLoadMode") {
      p.nColumnWallLoadMode = 1 - lead;
      return;
    }
    if (key == L"m_dNonlinearTol") {
      p.m_dNonlinearTol = single;
      return;
    }
    if (ints({{L"CALMETHOD", &p.CALMETHOD, true}, {L"ITAT", &p.ITAT, true}, {L"iRFHZRaft", &p.iRFHZRaft, true},
              {L"IF_WATERK", &p.IF_WATERK, true}, {L"IF_WATER1", &p.IF_WATER1, true}, {L"IFHUIT", &p.IFHUIT, true},
              {L"JS_ALF", &p.JS_ALF, true}, {L"nDIJITYPE", &p.nDIJITYPE, true}, {L"nKMETHOD", &p.nKMETHOD, true},
              {L"nFHBL_TYPE", &p.nFHBL_TYPE, true}, {L"nWALL_MODEL", &p.nWALL_MODEL, true}, {L"rfdj", &p.rfdj, true},
              {L"m_nNolinearIteration", &p.m_nNolinearIteration, true}, {L"nSave_KSoil", &p.nSave_KSoil, false},
              {L"nBrim_MxMy", &p.nBrim_MxMy, false}, {L"m_nAverage_JDWJ", &p.m_nAverage_JDWJ, false},
              {L"nWaterLoad", &p.nWaterLoad, false}, {L"nAverageBendingMoment", &p.nAverageBendingMoment, false},
              {L"nDaisPileFixedBearing", &p.nDaisPileFixedBearing, false},
              {L"nBeamGuJinEQK", &p.nBeamGuJinEQK, false}}))
      return;
    if (reals({{L"PROPS", &p.PROPS}, {L"HEADWK", &p.HEADWK}, {L"HEADW1", &p.HEADW1}, {L"Grid_Len", &p.Grid_Len},
               {L"cwater", &p.cwater}, {L"cwater_bz", &p.cwater_bz}, {L"CEHUIT", &p.CEHUIT}, {L"S_ALF", &p.S_ALF},
               {L"S_BETA", &p.S_BETA}, {L"dBetonVolumeWeight", &p.dBetonVolumeWeight},
               {L"dWaterVolumeWeight", &p.dWaterVolumeWeight}}))
      return;
    floats({{L"fHJD_blp", &p.fHJD_blp}, {L"fSOILK", &p.fSOILK}, {L"fPILEK", &p.fPILEK}, {L"fFHBL", &p.fFHBL},
            {L"fDEEP_BEAMH", &p.fDEEP_BEAMH}, {L"fMxMyCol_Blp", &p.fMxMyCol_Blp},
            {L"m_nFBeamSteelSpace", &p.m_nFBeamSteelSpace}});
  } else if (sec == L"MaterialPara") {
    struct Block {
      int* beton;
      int* steel;
      int* gj;
      int* bhc;
      double* mingj;  // null: no ratio key
    };
    const Block blocks[8] = {{&p.nBetonLevel0, &p.nSteelLevel0, &p.nGJLevel0, &p.nBHC0, &p.MINGJ0},
                             {&p.nBetonLevel1, &p.nSteelLevel1, &p.nGJLevel1, &p.nBHC1, &p.MINGJ1},
                             {&p.nBetonLevel2, &p.nSteelLevel2, &p.nGJLevel2, &p.nBHC2, nullptr},
                             {&p.nBetonLevel3, &p.nSteelLevel3, &p.nGJLevel3, &p.nBHC3, &p.MINGJ3},
                             {&p.nBetonLevel4, &p.nSteelLevel4, &p.nGJLevel4, &p.nBHC4, &p.MINGJ4},
                             {&p.nBetonLevel5, &p.nSteelLevel5, &p.nGJLevel5, &p.nBHC5, nullptr},
                             {&p.nBetonLevel6, &p.nSteelLevel6, &p.nGJLevel6, &p.nBHC6, &p.MINGJ6},
                             {&p.nBetonLevel7, &p.nSteelLevel7, &p.nGJLevel7, &p.nBHC7, &p.MINGJ7}};
    for (int i = 0; i < 8; ++i) {
      const Block& b = blocks[i];
      if (key == jcread::Col(L"nBetonLevel", i)) *b.beton = num;
      else if (key == jcread::Col(L"nSteelLevel", i)) *b.steel = num;
      else if (key == jcread::Col(L"nGJLevel", i)) *b.gj = num;
      else if (key == jcread::Col(L"MINGJ", i) && b.mingj != nullptr) *b.mingj = d * 0.01;
      else if (key == jcread::Col(L"nBHC", i)) {
        if (i == 4) {
          int pos = 0;
          p.nBHC4 = ReadTxt::ReadInt(pos, value);
          int second = -1;
          // -1, or no second number, takes the first cover.
          if (!ReadTxt::ReadInt(pos, value, second) || second == -1) second = p.nBHC4;
          p.nBHC4_Up = second;
        } else {
          *b.bhc = num;
        }
      }
    }
  } else if (sec == L"SteelStrength" || sec == L"SteelStrength_k") {
    const bool design = sec == L"SteelStrength";
    const int grades = design ? 8 : 14;
    for (int g = 0; g < grades; ++g) {
      if (key == jcread::Col(L"dKL_", g)) (design ? p.dKL : p.dKL_k)[g] = single;
      else if (key == jcread::Col(L"dKY_", g)) (design ? p.dKY : p.dKY_k)[g] = single;
    }
  }
}
}  // namespace

void JCBaseReader::SetWorkPath(const CString& path) { g_strWorkPath = path; }
const CString& JCBaseReader::GetWorkPath() { return g_strWorkPath; }

JCBaseModel* JCBaseReader::Base() const {
  JCModel* root = GetJCModel();
  return root != nullptr ? root->GetBaseModel() : nullptr;
}

CString JCBaseReader::GetDbFolder() const {
  JCModel* root = GetJCModel();
  CString folder;
  if (root == nullptr) return folder;
  const int type = root->GetModelType();
  if (type == 1 || type == eRaftCenterModel)
    folder = g_strWorkPath;
  else if (type == eDetailModel)
    GetDrawingFolder(folder);
  else if (type == eAuditModel)
    GetAuditFolder(folder);
  else if (type > 6)
    GetCalcFolder(folder);
  return folder;
}

namespace {
// Database of a folder: "%s\%s" in the work path itself, "\name" appended elsewhere.
CString DbIn(JCModel* root, const CString& folder, const wchar_t* name) {
  CString path;
  if (root == nullptr) return path;
  const int type = root->GetModelType();
  if (type == 1 || type == eRaftCenterModel)
    path.Format(L"%s\\%s", folder.GetString(), name);
  else if (type == eDetailModel || type == eAuditModel || type > 6)
    path = folder + L"\\" + name;
  return path;
}
}  // namespace

CString JCBaseReader::GetModelDbPath() const { return DbIn(GetJCModel(), GetDbFolder(), L"Dravo_0.MDB"); }
CString JCBaseReader::GetMeshDbPath() const { return DbIn(GetJCModel(), GetDbFolder(), L"Dravo_1.MDB"); }

int JCBaseReader::CheckTableField(zorDAODatabase& db, const CString& table, const CString& column) {
  const CString t = table, c = column;
  return db.CheckField(t, c);
}

namespace {
// A mesh table that was refused or a mesh row that was skipped: the mesh is not read whole.
struct MeshNotWhole {};
// A stored parameter or cell outside the range its meaning allows (reported): the model is not read.
struct CalParaOutOfRange {};
}  // namespace

int JCBaseReader::ReadModel() {
  const CString modelPath = GetModelDbPath(), meshPath = GetMeshDbPath();
  if (Base() == nullptr || modelPath.IsEmpty() || _waccess(modelPath, 0) != 0 || _waccess(meshPath, 0) != 0)
    return 0;
  zorDAODatabase m, g;
  // A file that is no database reads nothing (the model would be audited empty).
  if (!m.Open(modelPath, L"", L"") || !g.Open(meshPath, L"", L"")) return 0;
  // A table step that meets a reference it cannot follow ends the read as failed.
  try {
    CommandFunc::InitProgressBar(QGetLanguageCode() == 1 ? L"Reading the model database" : L"读取模型数据库", 0, 70);
    CommandFunc::SetProgressBarPos(0);
    ReadVersion(m);
    ReadCalPara(m);
    if (dbrows::ReportCellsOutOfRange(m)) throw CalParaOutOfRange{};
    CreateMaterials();
    CommandFunc::SetProgressBarPos(10);
    ReadNodes(m);
    ReadGridLines(m);
    ReadAxes(m);
    if (Base()->m_pCalPara->nGrid_Mark_New == 1)
      ReadFbjPoly0(g);
    else
      ReadFbjPoly(g);
    ReadZdDefs(m);
    ReadColumnDefs(m);
    ReadColumns(m);
    ReadWallDefs(m);
    ReadWalls(m);
    ReadFillWallDefs(m);
    ReadFillWalls(m);
    ReadBraceDefs(m);
    ReadBraces(m);
    CommandFunc::SetProgressBarPos(20);
    ReadRafts(m);
    ReadPostCastStrips(m);
    ReadRaftHaunches(m);
    ReadDaisDefs(m);
    ReadDais(m);
    ReadFBeamDefs(m);
    ReadFBeams(m);
    CommandFunc::SetProgressBarPos(30);
    ReadLaliangDefs(m);
    ReadLaliang(m);
    ReadTiaojiDefs(m);
    ReadTiaoji(m);
    ReadDujiDefs(m);
    ReadDuji(m);
    ReadPileDefs(m);
    ReadPileAll(g);
    CommandFunc::SetProgressBarPos(40);
    // A mesh table refused ends the read as failed: the tables after it name its elements.
    const int failed = dbrows::FailedQueries();
    auto meshStep = [&](void (JCBaseReader::*step)(zorDAODatabase&)) {
      (this->*step)(g);
      if (dbrows::FailedQueries() > failed) throw MeshNotWhole{};
    };
    meshStep(&JCBaseReader::ReadElemPoints);
    meshStep(&JCBaseReader::ReadElemBrims);
    CommandFunc::SetProgressBarPos(50);
    meshStep(&JCBaseReader::ReadBzb);
    meshStep(&JCBaseReader::ReadElemData);
    CommandFunc::SetProgressBarPos(60);
    const double v = ModelDbVersion;
    ReadLoadSelection(m);
    if (v < 2.05)
      ReadLoadCombOld(m);
    else if (v < 2.9)
      ReadLoadCombMid(m);
    else
      ReadLoadCombNew(m);
    ReadPointLoads(m);
    ReadLineLoads(m);
    ReadCranePointLoads(m);
    if (v > 2.05) {
      ReadCraneLineLoads(m);
      if (v > 2.7) {
        ReadUserPointLoadsEx(m);
        ReadUserLineLoadsEx(m);
      } else {
        ReadUserPointLoads(m);
        ReadUserLineLoads(m);
      }
    }
    CommandFunc::SetProgressBarPos(70);
    CommandFunc::RestoreProgressBar();
    PostProcessLoads();
  } catch (CException* e) {
    e->Delete();
    CommandFunc::RestoreProgressBar();
    return 0;
  } catch (...) {
    CommandFunc::RestoreProgressBar();
    return 0;
  }
  m.Close();
  g.Close();
  return RefuseMissingColumns(m, modelPath) ? 0 : 1;
}

bool JCBaseReader::RefuseMissingColumns(const zorDAODatabase& db, const CString& path) {
  // Every row would have read 0 there (every node at x = 0).
  if (db.MissingColumns().empty()) return false;
  const bool english = QGetLanguageCode() == 1;
  CString text;
  if (english)
    text.Format(L"The model database \"%s\" cannot be read (%s)", path.GetString(),
                dbrows::MissingColumnsText(db.MissingColumns(), true).GetString());
  else
    text.Format(L"模型数据库“%s”%s，未读取", path.GetString(), dbrows::MissingColumnsText(db.MissingColumns(), false).GetString());
  dbrows::Message(text);
  return true;
}

void JCBaseReader::PostProcessLoads() {
  TransferPointLoadsToColumns();
  CopyLineLoadsToDesign();
  FillDeadWithoutSelfWeight();
  FillPlanDeadWithoutSelfWeight();
  MovePlanLoadsToColumns();
}

int JCBaseReader::ReadModelForCenter() {
  JCModel* root = GetJCModel();
  if (root == nullptr || Base() == nullptr) return 0;
  CString path;
  if (root->GetModelType() > 6)
    path.Format(L"%s\\%s", g_strWorkPath.GetString(), L"Dravo_0.MDB");
  else
    path = GetModelDbPath();
  if (path.IsEmpty() || _waccess(path, 0) != 0) return 0;
  zorDAODatabase m;
  if (!m.Open(path, L"", L"")) return 0;
  JCBaseModel* base = Base();
  if (base->m_ZivNodeArray.GetSize() + base->m_ZivLineArray.GetSize() > 0) {
    m.Close();
    return 1;
  }
  try {
    ReadVersion(m);
    CreateMaterials();
    ReadNodes(m);
    ReadGridLines(m);
    ReadAxes(m);
    ReadRafts(m);
    ReadPostCastStrips(m);
    ReadFBeamDefs(m);
    ReadFBeams(m);
    ReadLaliangDefs(m);
    ReadLaliang(m);
    ReadDaisDefs(m);
    ReadDais(m);
    ReadPileDefs(m);
    ReadPiles(m);
    const double v = ModelDbVersion;
    ReadLoadSelection(m);
    if (v < 2.05)
      ReadLoadCombOld(m);
    else
      ReadLoadCombMid(m);
    ReadPointLoads(m);
    ReadLineLoads(m);
    ReadCranePointLoads(m);
    if (v > 2.05) {
      ReadCraneLineLoads(m);
      ReadUserPointLoads(m);
      ReadUserLineLoads(m);
    }
    PostProcessLoads();
  } catch (CException* e) {
    e->Delete();
    return 0;
  } catch (...) {
    return 0;
  }
  m.Close();
  return 1;
}

void JCBaseReader::ReadVersion(zorDAODatabase& db) {
  jcread::Rows rs(db, L"select * from Ver");
  if (rs.Eof()) return;
  ModelDbVersion = static_cast<float>(_wtof(rs.Text(L"CreateVer")));
  if (static_cast<double>(ModelDbVersion) < 1e-6) ModelDbVersion = static_cast<float>(_wtof(rs.Text(L"version")));
}

void JCBaseReader::ReadCalPara(zorDAODatabase& db) {
  JCBaseModel* base = Base();
  if (base == nullptr || base->m_pCalPara == nullptr) return;
  jcread::Rows rs(db, L"select * from CalPara");
  while (!rs.Eof()) {
    const CString key = rs.Text(L"strName"), value = rs.Text(L"strValue"), sec = rs.Text(L"strSecName");
    CString reason;
    if (!dbrows::CalParaValueWithin(sec, key, value, &reason)) {
      // The read ends as failed: the audit would check a building no one designed.
      dbrows::Message(dbrows::CalParaRefusal(static_cast<long>(rs.Real(L"ID")), reason));
      throw CalParaOutOfRange{};
    }
    rs.Next();
    SetCalPara(*base->m_pCalPara, sec, key, value);
  }
}

void JCBaseReader::CreateMaterials() {
  JCBaseModel* base = Base();
  if (base == nullptr || base->m_pCalPara == nullptr) return;
  const JCCalPara& p = *base->m_pCalPara;
  const int beton[8] = {p.nBetonLevel0, p.nBetonLevel1, p.nBetonLevel2, p.nBetonLevel3,
                        p.nBetonLevel4, p.nBetonLevel5, p.nBetonLevel6, p.nBetonLevel7};
  static constexpr int kKindOfMaterial[8] = {4, 1, 3, 6, 7, 0, 2, 5};
  for (int i = 0; i < 8; ++i) {
    auto* mat = new JCMaterial();
    mat->SetJCModel(GetJCModel());
    mat->SetIndex(i);
    mat->SetType(i);
    mat->SetE_Miu(beton[kKindOfMaterial[i]]);
    mat->SetWeight(p.dBetonVolumeWeight);
    mat->SetMass(0);
    mat->SetHeat(0);
    base->m_MaterialArray.Add(mat);
  }
}
