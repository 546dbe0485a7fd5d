// Reader of "dravo.vdb" (its writer, differing in case only: analysis/resultdb/JcSqlDB.cpp).
#include "readers/JCSqlDB.h"

#include "hostapi/VezaHost.h"
#include "geometry/JCElemOnGrid.h"
#include "geometry/JCElemOnNode.h"
#include "geometry/JCZivAxis.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "geometry/JCZivRoom.h"
#include "members/JCColumn.h"
#include "members/JCColumnDef.h"
#include "members/JCColumnPierDef.h"
#include "members/JCDais.h"
#include "members/JCDaisDef.h"
#include "members/JCDiliang.h"
#include "members/JCDiliangDef.h"
#include "members/JCDiliangMacro.h"
#include "members/JCDuji.h"
#include "members/JCDujiDef.h"
#include "members/JCLaliang.h"
#include "members/JCLaliangDef.h"
#include "members/JCPile.h"
#include "members/JCPileDef.h"
#include "members/JCTiaoji.h"
#include "members/JCTiaojiDef.h"
#include "members/JCFillWall.h"
#include "members/JCFillWallDef.h"
#include "members/JCRaft.h"
#include "members/JCRaftHjd.h"
#include "members/JCRaftJiaYe.h"
#include "members/JCShearWall.h"
#include "members/JCShearWallDef.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "model/JCModel.h"
#include "readers/DrawingDbRows.h"
#include "readers/SqliteReading.h"
#include "winapi/FileApi.h"
#include "winapi/WinCrt.h"
#include "winapi/WinUser.h"

#include <cstring>
#include <memory>
#include <sstream>
#include <vector>

// Has to be 1 before MakePath gives a path. ReadDrawingModelDb sets it, and nothing in this source
// puts it back to 0.
int DrawingDbReading = 0;
// Chooses the folder in FolderOfType and the message in CheckDrawingDbVersion, so it has to be set
// before either of them runs.
int DrawingDbModelType = 0;

namespace {

constexpr const wchar_t* kFileName = L"dravo.vdb";

// One table in text form. MakeDrawingTableDef splits the column text at blanks, so a column name
// cannot contain a blank or a colon.
struct TableSpec {
  const wchar_t* name;
  const wchar_t* columns;  // "name:type" words, "*" marks the key; empty: no definition here
};

// The position in this list is the table index used by GetDrawingTableName, MakeDrawingTableDef
// and Open. ReadAll addresses columns by number, so the order of the words matters too: in
// tblZivLine, counted from 0, nAxis is word 4 and is read with getIntField(4, 0). The tblSlabPJ
// tables have no starred word, so the same id may occur in several of their rows.
const TableSpec kTables[kDrawingTableCount] = {
    {L"tblCalPara", L"ID:i* PareValue:u ParaName:t"},
    {L"tblZivNode", L"ID:i* X:r Y:r Z:r"},
    {L"tblZivLine", L"ID:i* nbg:i ned:i ngrid:i nAxis:i"},
    {L"tblZivAxis", L"ID:i* nbg:i ned:i sName:t"},
    {L"tblZivRoom", L"ID:i* ang:r nodes:b grids:b"},
    {L"tblColumnDef", L"ID:i* rectB:r rectH:r k:i b:i h:i u:i t:i d:i f:i l:i m:i p:i igzz:i b1:i sName:t poly:t"},
    {L"tblColumnApp", L"ID:i* nj:i kind:i ex:r ey:r ang:r pier:i hgh:r"},
    {L"tblColumnPierDef", L"ID:i* iX:i iY:i iH:i iH1:i iKind:i"},
    {L"tblShearWallDef", L"ID:i* lW:i k:i m:i"},
    {L"tblShearWallApp", L"ID:i* nbg:i ned:i ngrid:i kind:i ec:i high:r hole_dis:i hole_len:i hgh:r"},
    {L"tblFillWallDef", L"ID:i* lW:i"},
    {L"tblFillWallApp", L"ID:i* nbg:i ned:i ngrid:i kind:i ec:i high:r hgh:r"},
    {L"tblRaft", L"ID:i* RaftID:i nMainRaftId:i thick:r BotElevat:r pts:b nCeng:i b_h:r lOutB:i lBotH:i dMainAngle:r"},
    {L"tblHjd", L"ID:i* iRaft:i ww:r pts:b"},
    {L"tblJiaYe", L"ID:i* x1:r y1:r z1:r x2:r y2:r z2:r b:r h:r dir:i offset:r"},
    {L"tblDaisDef",
     L"ID:i* ns:i means:i nstep:i npile:i ecx:i ecy:i pts_step1:b pts_step2:b d_step1:r d_step2:r h_step1:i h_step2:i"},
    {L"tblDaisApp", L"ID:i* kind:i nj:i ex:r ey:r ang:r daispilelen:r elev:r poly:i fea:i"},
    {L"tblDiliangDef", L"ID:i* b:i h:i bb:i h1:i h2:i ec:i"},
    {L"tblDiliangApp", L"ID:i* nbg:i ned:i kind:i ec:i ngrid:i dBotElevat:r fl_njl:r fl_njr:r"},
    {L"tblDiliangMacro", L"ID:i* nbg:i ned:i dL:r dR:r iDLArray:b XT:i"},
    {L"tblLaliangDef", L"ID:i* b:i h:i"},
    {L"tblLaliangApp", L"ID:i* nbg:i ned:i kind:i ec:i dBotElevat:r ngrid:i"},
    {L"tblTiaojiDef",
     L"ID:i* kind:i b:i h:i area:i length:i b1:i h1:i WLb:i WLh:i ec:i zj:i BTop4:i tana01:i gj:i zj_l:i gj_l:i "
     L"HAll:i BTop6:i HEndL:i HEndR:i bw1:i bw2:i wSpace:i lNewFlag:i lIsUsed:i lArea_b:i"},
    {L"tblTiaojiApp", L"ID:i* nbg:i ned:i kind:i ec:r ngrid:i dBotElevat:r gridlist:b"},
    {L"tblDujiDef",
     L"ID:i* kind:i n:i ak:i ecx:i ecy:i s:b b:b h:b lBeamB1:i lBeamB2:i lBeamH1:i lBeamH2:i lDis1:i lDis2:i "
     L"lBeamBearing:i c16:u c17:u c18:u"},
    {L"tblDujiApp", L"ID:i* nj:i kind:i ex:r ey:r ang:r dBotElevat:r nodelist:b"},
    {L"tblPileDef", L"ID:i* B:i H:i F1:r means:i topd:i w:i r2:i toph_u:i toph_m:i toph_b:i F0:r F2:r"},
    {L"tblPileApp", L"ID:i* nRaft_CT:i xx:r yy:r kind:i ang:r len:r"},
    {L"tblSlabPJ_Room",
     L"RoomID:i MainRaftID:i SubRaftID:i thick:r Asux:r Asdx:r Asuy:r Asdy:r Mxu:r Mxd:r Myu:r Myd:r AsuxMid:r "
     L"AsdxMid:r AsuyMid:r AsdyMid:r"},
    {L"tblSlabPJ_Grid", L"GridID:i MainRaftID:i SubRaftID:i thick:i Asux:r Asdx:r Asuy:r Asdy:r Mxu:r Mxd:r Myu:r Myd:r"},
    {L"tblSlabPJ_Column", L"ColumnID:i MainRaftID:i SubRaftID:i thick:i Asdx:r Asdy:r Mxd:r Myd:r"},
    {L"tblSlabPJ_Wall", L"WallID:i MainRaftID:i SubRaftID:i thick:r Asd:r Md:r"},
    {L"tblSlabPJ_Diliang", L"DiliangID:i MainRaftID:i SubRaftID:i thick:r Asd:r Md:r"},
    {L"tblDaisPJ", L"DaisID:i* Asx_bot:r Asy_bot:r Asx_top:r Asy_top:r"},
    {L"tblDaisPJ_v2019", L"DaisID:i* Style:i Asx_bot:r Asy_bot:r Asx_top:r Asy_top:r bb_x:r bb_y:r"},
    {L"tblDiliangPJ",
     L"DiliangID:i* Asu:b Asd:b Asv:b Ast:b Ast1:b Ash:b Rsumin:b Rsdmin:b Rshmin:b AsuCal:b AsdCal:b MfCtrl:b "
     L"MzCtrl:b"},
    {L"tblLaliangPJ", L"LaliangID:i* Asu:b Asd:b Asv:b Ast:b Ast1:b"},
    {L"tblTiaojiPJ", L"TiaojiID:i* Asd:r"},
    {L"tblDujiPJ", L"DujiID:i* Asx_bot:r Asy_bot:r Asx_top:r Asy_top:r"},
    {L"tblDujiLiangPJ", L"DujiID:i* Asu1:b Asd1:b Asv1:b Asu2:b Asd2:b Asv2:b"},
    {L"tblSlabCrackM_Room", L"SlabID:i* D:b L:b"},
    {L"tblSlabCrackM_Grid", L"SlabID:i* D:b L:b"},
    {L"tblSlabCrackM_Column", L"SlabID:i* D:b L:b"},
    {L"tblSlabCrackM_Wall", L"SlabID:i* D:r L:r"},
    {L"tblSlabCrackM_Diliang", L"SlabID:i* D:b L:b"},
    {L"tblDaisCrackM", L"DaisID:i* D:b L:b"},
    {L"tblDiliangCrackM", L"DiliangID:i* D:b L:b"},
    {L"tblLaliangCrackM", L"LaliangID:i* D:b L:b"},
    {L"tblTiaojiCrackM", L"TiaojiID:i* D:r L:r"},
    {L"tblDujiCrackM", L"DujiID:i* D:b L:b"},
};

// The detail and audit types are tested before the numeric range, so they keep their own folders
// whatever their values are. A type of 6 or less that is neither of them gets an empty folder,
// which MakePath turns into code 4.
CString FolderOfType(int type) {
  if (type == eDetailModel) return DrawingFolderOrEmpty();
  if (type == eAuditModel) return AuditFolderOrEmpty();
  if (type > 6) return CalcFolderOrEmpty();
  return CString();
}

// A missing row and a failed query both give 1, so a caller cannot tell them from a stored 1.
// CheckDrawingDbVersion uses this for the stamp: a database without row 1 is compared as version
// 1.
int ParaInt(vSqlDB& db, int id) {
  try {
    wchar_t sql[96];
    swprintf(sql, 96, L"SELECT [PareValue] FROM [tblCalPara] WHERE [ID] = %d", id);
    vSqlQuery q = db.execQuery(sql);
    return q.eof() ? 1 : q.getIntField(0, 0);
  } catch (...) {
    return 1;
  }
}

// Reads the same column as ParaInt but keeps the fraction; the fallback is 1.0.
double ParaReal(vSqlDB& db, int id) {
  try {
    wchar_t sql[96];
    swprintf(sql, 96, L"SELECT [PareValue] FROM [tblCalPara] WHERE [ID] = %d", id);
    vSqlQuery q = db.execQuery(sql);
    return q.eof() ? 1.0 : q.getFloatField(0, 0.0);
  } catch (...) {
    return 1.0;
  }
}

// Unlike the two number readers, this one falls back to an empty text, so a missing floor number
// does not turn into "1".
CString ParaText(vSqlDB& db, int id) {
  try {
    wchar_t sql[96];
    swprintf(sql, 96, L"SELECT [PareValue] FROM [tblCalPara] WHERE [ID] = %d", id);
    vSqlQuery q = db.execQuery(sql);
    return q.eof() ? CString() : CString(q.getStringField(0, L"").c_str());
  } catch (...) {
    return CString();
  }
}

// Blob decoders: little-endian, element count = length / element size rounded down.
void IntBlob(const vSqlQuery& q, int column, CArray<int, int>& out) {
  // Emptied before the read, so a null or failing blob leaves an empty list and not the values of
  // an earlier call.
  out.RemoveAll();
  try {
    int length = 0;
    const unsigned char* bytes = q.getBlobField(column, length);
    // A null pointer ends the loop before its first pass. The test on k + 4 drops an incomplete
    // tail: 10 bytes give the integers at offsets 0 and 4, and the last 2 bytes are ignored.
    for (int k = 0; bytes && k + 4 <= length; k += 4) {
      int32_t v;
      // Copied bytewise because a blob pointer need not be aligned for an int32_t.
      std::memcpy(&v, bytes + k, 4);
      out.Add(v);
    }
  } catch (...) {
  }
}

// Each point takes 16 bytes, x then y as doubles, so 40 bytes give two points and the last 8 are
// dropped. It is a template because the outlines of rafts and caps and the point lists of tblHjd
// are filled through the same code.
template <class Points>
void PointBlob(const vSqlQuery& q, int column, Points& out) {
  out.RemoveAll();
  // Failures end here, so an unreadable outline does not stop the table being read; the row keeps
  // the points decoded up to then.
  try {
    int length = 0;
    const unsigned char* bytes = q.getBlobField(column, length);
    for (int k = 0; bytes && k + 16 <= length; k += 16) {
      double xy[2];
      std::memcpy(xy, bytes + k, 16);
      out.Add(gePoint2d(xy[0], xy[1]));
    }
  } catch (...) {
  }
}

// References come straight from the file and may be -1 or too large. This test has to come before
// an array is indexed with one of them.
bool InList(int index, INT_PTR size) { return index >= 0 && index < size; }

}  // namespace

std::wstring GetDrawingTableName(int index) {
  if (index < 0 || index >= kDrawingTableCount) return {};
  return kTables[index].name;
}

// The caller owns the returned definition; Open holds it in a unique_ptr. Null means an index
// outside the list or an entry without column text. As an example, "ID:i*" becomes an integer
// primary key named ID, and "nodes:b" a plain blob column named nodes.
vSqlTableDef* MakeDrawingTableDef(int index) {
  if (index < 0 || index >= kDrawingTableCount || !*kTables[index].columns) return nullptr;
  auto* def = new vSqlTableDef;
  def->SetName(kTables[index].name);
  std::wistringstream in(kTables[index].columns);
  std::wstring word;
  while (in >> word) {
    // Every word needs its colon. Without one, find gives npos, colon + 1 wraps to 0, and the
    // first letter of the name would be taken as the type.
    const size_t colon = word.find(L':');
    vSqlColumnDef c;
    c.SetName(word.substr(0, colon).c_str());
    const wchar_t t = colon + 1 < word.size() ? word[colon + 1] : L'u';
    // Letters other than i, r, t and b give an untyped column. PareValue needs that, because whole
    // numbers, reals and text share this one column of tblCalPara.
    c.SetType(t == L'i' ? vSqlInteger : t == L'r' ? vSqlReal : t == L't' ? vSqlText : t == L'b' ? vSqlBlob : vSqlUntyped);
    // The star counts only as the last character of the word, after the type letter.
    c.SetPrimaryKey(word.back() == L'*' ? 1 : 0);
    def->Columns().push_back(c);
  }
  return def;
}

// Both returns of 4 come before the assignment, so a failed call leaves m_strPath as it was. Open
// and Close rely on the result to know whether the path now names the database file.
int JCSqlDB::MakePath() {
  if (DrawingDbReading != 1) return 4;
  const CString folder = FolderOfType(DrawingDbModelType);
  if (folder.IsEmpty()) return 4;
  m_strPath = folder + L"\\" + kFileName;
  return 0;
}

// There are two ways in. If the file of the current model type exists, its content is loaded into
// memory; otherwise a database is opened at the path the object already had, and the tables of
// kTables are created in it. In the second case ReadAll finds tables without rows, not an error.
int JCSqlDB::Open() {
  const CString remembered = m_strPath;
  const bool pathSet = MakePath() == 0;
  if (pathSet && _waccess(m_strPath, 0) == 0) {
    const int rc = OpenIntoMemory(*this, m_strPath);
    // Close writes only while m_strPath is empty, so the earlier value is put back after a good
    // load. After a failed load the file's path stays, which keeps a later Close(1) from writing
    // an incomplete database over that file.
    if (rc == 0) m_strPath = remembered;
    return rc;
  }
  // MakePath may have put the path of a file that does not exist into m_strPath. Without this line
  // the create flag below would make a new file in the model's folder.
  m_strPath = remembered;
  try {
    open_v2(m_strPath, VSQL_OPEN_READWRITE | VSQL_OPEN_CREATE, nullptr);
  } catch (const vSqlException& e) {
    // An exception with code 0 is reported as 1, because callers take 0 as success.
    return e.errorCode() != 0 ? e.errorCode() : 1;
  }
  try {
    // Entries without a definition come back as null and are skipped; the unique_ptr frees each
    // definition after its table is made, also when createTable throws.
    for (int i = 0; i < kDrawingTableCount; ++i) {
      std::unique_ptr<vSqlTableDef> def(MakeDrawingTableDef(i));
      if (def) createTable(*def, 0, 1);
    }
  } catch (const vSqlException& e) {
    Close(1);
    return e.errorCode() != 0 ? e.errorCode() : 1;
  }
  return 0;
}

int JCSqlDB::Close(int save) {
  // The order of the tests matters. MakePath fills m_strPath, so it may run only after the empty
  // test and only when saving is wanted. After a write the path is no longer empty, so a second
  // Close(1) on the same object does not write again.
  const bool write = save == 1 && m_strPath.IsEmpty() && MakePath() == 0;
  return CloseReaderDb(*this, write ? m_strPath : CString());
}

// Compares parameter 1 of the database with kDrawingDbVersion. Model types other than detail and
// audit give false without a box. DrawingDbReading must already be 1: otherwise Open does not
// reach the file, the stamp stays at 1, and a current file would be treated as too old.
bool CheckDrawingDbVersion() {
  const wchar_t* message = nullptr;
  const bool en = QGetLanguageCode() == 1;
  if (DrawingDbModelType == eDetailModel)
    message = en ? L"The construction-drawing file is older than the analysis data and cannot be read!"
                 : L"基础施工图文件版本低于计算数据版本，无法读取!";
  else if (DrawingDbModelType == eAuditModel)
    message = en ? L"The review copy of dravo.vdb is older than the analysis data and cannot be read!"
                 : L"工程校审文件版本低于于计算数据版本，无法读取!";
  else return false;
  CString path;
  path.Format(L"%s\\%s", FolderOfType(DrawingDbModelType).GetString(), kFileName);
  // A model without this database is an ordinary case, so it ends without a message.
  if (_waccess(path, 0) != 0) return false;
  // This start value also covers a failed Open, so an unreadable file is handled like one without
  // a stamp.
  int stamp = 1;
  {
    // The inner block closes and destroys the reader before DeleteFileW below; Windows may refuse
    // to delete a file that is still open.
    JCSqlDB db;
    if (db.Open() == 0) stamp = ParaInt(db, 1);
    // Closed without saving, so the check leaves the file's content unchanged.
    db.Close(0);
  }
  // A stamp equal to the required version is accepted.
  if (stamp >= kDrawingDbVersion) return true;
  AfxMessageBox(message, MB_OK);
  // Only the audit's own copy is deleted; the drawing folder's file was not copied by this library.
  if (DrawingDbModelType == eAuditModel) DeleteFileW(path);
  return false;
}

// Sets the two globals, checks the stamp, then loads the database a second time for the real read,
// since the check used a reader of its own. A refused version or a failed open gives 1, otherwise
// the result of ReadAll. The globals must be set first because the check already builds its path
// from them.
int ReadDrawingModelDb(JCModel* model, int modelType) {
  DrawingDbReading = 1;
  DrawingDbModelType = modelType;
  if (!CheckDrawingDbVersion()) return 1;
  JCSqlDB db;
  // ReadAll takes both the base model and the owner of every new object from here, so the model
  // has to be set before it runs.
  db.SetJCModel(model);
  if (db.Open() != 0) return 1;
  // Without a base model the database is opened and closed again and the result is 0.
  const int result = model && model->GetBaseModel() ? db.ReadAll() : 0;
  db.Close(0);
  return result;
}

// Fills the base model table by table. Each row adds one object, and references between tables are
// row positions, so the order is binding: nodes before lines, definitions before the members that
// use them, beams before tblDiliangMacro. The arrays are not emptied here. If m_ZivNodeArray
// already held 5 nodes, the node of row 0 would stand at position 5 and references would hit the
// wrong one. An SQL error ends the read, and the objects added so far stay in the model.
int JCSqlDB::ReadAll() {
  JCBaseModel* base = GetJCModel() ? GetJCModel()->GetBaseModel() : nullptr;
  if (!base) return 0;
  JCModel* root = GetJCModel();
  try {
    // Without a parameter object only this block is skipped; the tables are still read.
    if (JCCalPara* p = base->m_pCalPara) {
      // Each line holds the four targets of one group, in the order of four consecutive ids. The
      // groups run 0, 1, 3, 6, 4, 7, as the ids do, not in numeric order.
      int* levels[6][4] = {{&p->nBetonLevel0, &p->nSteelLevel0, &p->nGJLevel0, &p->nBHC0},
                           {&p->nBetonLevel1, &p->nSteelLevel1, &p->nGJLevel1, &p->nBHC1},
                           {&p->nBetonLevel3, &p->nSteelLevel3, &p->nGJLevel3, &p->nBHC3},
                           {&p->nBetonLevel6, &p->nSteelLevel6, &p->nGJLevel6, &p->nBHC6},
                           {&p->nBetonLevel4, &p->nSteelLevel4, &p->nGJLevel4, &p->nBHC4},
                           {&p->nBetonLevel7, &p->nSteelLevel7, &p->nGJLevel7, &p->nBHC7}};
      // The id is the group's first id plus the place in the group: k = 4 and f = 3 give 18 + 3 =
      // 21, which fills nBHC4. Id 22 belongs to nBHC4_Up, so the last group starts at 23 and not
      // at 22.
      const int firstId[6] = {2, 6, 10, 14, 18, 23};
      for (int k = 0; k < 6; ++k)
        for (int f = 0; f < 4; ++f) *levels[k][f] = ParaInt(*this, firstId[k] + f);
      // From here the ids stand alone. A missing row overwrites the target with the fallback of
      // its reader: 1 for the numbers, an empty text for the floor number.
      p->nBHC4_Up = ParaInt(*this, 22);
      p->m_nFBeamSteelSpace = static_cast<float>(ParaInt(*this, 27));
      p->nBeamGuJinEQK = ParaInt(*this, 28);
      p->m_dDiliangFlangeRsMin = ParaReal(*this, 29);
      p->m_strFloorNumber = ParaText(*this, 30);
    }
    // Shortens the calls below. The callback gets the query placed on a row and the position of
    // that row, which becomes the object's index; the stored ID in column 0 is not read.
    auto rows = [&](const wchar_t* table, auto&& onRow) { drawingdb::ForEachRow(*this, table, onRow); };
    JCBaseModel& m = *base;
    rows(L"tblZivNode", [&](const vSqlQuery& q, int row) {
      auto* n = new JCZivNode();
      n->SetJCModel(root);
      // The object joins the array before its fields are read, here and in the tables below. If a
      // getter then throws, the model still holds the object, partly filled, and it is not lost.
      m.m_ZivNodeArray.Add(n);
      n->SetIndex(row);
      n->SetPos(q.getFloatField(1, 0.0), q.getFloatField(2, 0.0), q.getFloatField(3, 0.0));
    });
    rows(L"tblZivLine", [&](const vSqlQuery& q, int row) {
      auto* l = new JCZivLine();
      l->SetJCModel(root);
      m.m_ZivLineArray.Add(l);
      l->SetIndex(row);
      l->SetBgZivNode(q.getIntField(1, 0));
      l->SetEdZivNode(q.getIntField(2, 0));
      // A value of -1 stands for no centre node and passes the test below; any other value has to
      // lie inside the node list.
      l->SetArcCenter(q.getIntField(3, 0));
      // A node outside the node list leaves the line without geometry.
      if (InList(l->GetBgZivNode(), m.m_ZivNodeArray.GetSize()) && InList(l->GetEdZivNode(), m.m_ZivNodeArray.GetSize()) &&
          (l->GetArcCenter() == -1 || InList(l->GetArcCenter(), m.m_ZivNodeArray.GetSize())))
        l->CalcuZivLinePos();
      // Only the number is stored, because the axis table is read after the lines.
      l->SetAxisID(q.getIntField(4, 0));
    });
    rows(L"tblZivAxis", [&](const vSqlQuery& q, int row) {
      auto* a = new JCZivAxis();
      a->SetJCModel(root);
      m.m_ZivAxisArray.Add(a);
      a->SetIndex(row);
      a->SetZivNode1(q.getIntField(1, 0));
      a->SetZivNode2(q.getIntField(2, 0));
      a->SetName(CString(q.getStringField(3, L"").c_str()));
    });
    rows(L"tblZivRoom", [&](const vSqlQuery& q, int row) {
      auto* r = new JCZivRoom();
      r->SetJCModel(root);
      m.m_ZivRoomArray.Add(r);
      r->m_nIndex = row;
      r->m_dAngle = q.getFloatField(1, 0.0);
      IntBlob(q, 2, r->m_aNodes);
      IntBlob(q, 3, r->m_aGrids);
      // Starts true, so a room with an empty node list still reaches CalcuPos; one node outside
      // the list is enough to skip it.
      bool known = true;
      for (int n : r->m_aNodes) known = known && InList(n, m.m_ZivNodeArray.GetSize());
      if (known) r->CalcuPos();
    });
    rows(L"tblColumnDef", [&](const vSqlQuery& q, int row) {
      auto* d = new JCColumnDef();
      d->SetJCModel(root);
      m.m_ColumnDefArray.Add(d);
      d->SetID(row);
      d->SetRectB(q.getFloatField(1, 0.0));
      d->SetRectH(q.getFloatField(2, 0.0));
      int para[12];
      // Columns 3 to 14 go to para[0] to para[11], so para[8] is column 11, the one named m.
      for (int k = 0; k < 12; ++k) para[k] = q.getIntField(3 + k, 0);
      d->SetName(CString(q.getStringField(15, L"").c_str()));
      d->SetPolyText(CString(q.getStringField(16, L"").c_str()));
      // A stored outline text takes precedence over the twelve numbers, which are then not passed
      // on. SetPolyText has to run before this test, because the test reads the text back from the
      // definition.
      if (!d->GetPolyText().IsEmpty()) {
        d->SetGeColSect();
      } else {
        // Replaced before both calls below, so the section and the stored parameters get the same
        // value.
        if (para[8] == 0) para[8] = 6;
        d->SetGeColSectEx(para[0], para[1], para[2], para[3], para[4], para[5], para[6], para[7], para[8], para[9],
                          para[10], para[11]);
        d->SetPolyPara(para);
      }
    });
    rows(L"tblColumnApp", [&](const vSqlQuery& q, int row) {
      auto* c = new JCColumn();
      c->SetJCModel(root);
      m.m_ColumnArray.Add(c);
      c->SetIndex(row);
      const int node = q.getIntField(1, 0);
      c->SetZivNode(node);
      // The node keeps a single column index. If two rows name the same node, the later row
      // replaces the earlier one. A node outside the list leaves the column in the array without
      // this link.
      if (InList(node, m.m_ZivNodeArray.GetSize()) && m.m_ZivNodeArray[node]->GetElemOnNode())
        m.m_ZivNodeArray[node]->GetElemOnNode()->m_nColumn = row;
      c->SetDefID(q.getIntField(2, 0));
      c->Set_ex(q.getFloatField(3, 0.0));
      c->Set_ey(q.getFloatField(4, 0.0));
      // Keeps the offsets as they were read, next to the ones in use.
      c->m_dExInput = c->Get_ex();
      c->m_dEyInput = c->Get_ey();
      c->SetAngle(q.getFloatField(5, 0.0));
      c->SetPierDefID(q.getIntField(6, 0));
      c->SetHgh(q.getFloatField(7, 0.0));
    });
    rows(L"tblColumnPierDef", [&](const vSqlQuery& q, int row) {
      auto* d = new JCColumnPierDef();
      d->SetJCModel(root);
      m.m_ColumnPierDefArray.Add(d);
      d->m_nID = row;
      d->m_nB = q.getIntField(1, 0);
      d->m_nH = q.getIntField(2, 0);
      d->m_nHeight = q.getIntField(3, 0);
      d->m_nValue4 = q.getIntField(4, 0);
      d->m_nLower = q.getIntField(5, 0);
    });
    rows(L"tblShearWallDef", [&](const vSqlQuery& q, int row) {
      auto* d = new JCShearWallDef();
      d->SetJCModel(root);
      m.m_ShearWallDefArray.Add(d);
      d->SetID(row);
      d->SetW(q.getIntField(1, 0));
      d->SetType(q.getIntField(2, 0));
      d->SetMaterial(q.getIntField(3, 0));
    });
    // Reads the columns that shear walls and fill walls have in common. Only shear walls pass true
    // for references; fill walls are not entered at their nodes or on their grid line.
    auto wallEnds = [&](JCWall& w, const vSqlQuery& q, int row, bool references) {
      w.SetIndex(row);
      w.SetBgZivNode(q.getIntField(1, 0));
      w.SetEdZivNode(q.getIntField(2, 0));
      w.SetZivLine(q.getIntField(3, 0));
      if (!references) return;
      for (int n : {w.GetBgZivNode(), w.GetEdZivNode()})
        if (InList(n, m.m_ZivNodeArray.GetSize()) && m.m_ZivNodeArray[n]->GetElemOnNode())
          m.m_ZivNodeArray[n]->GetElemOnNode()->AddWall(row);
      // A grid line holds one shear wall index, so the last wall read on that line stays.
      if (InList(w.GetZivLine(), m.m_ZivLineArray.GetSize()) && m.m_ZivLineArray[w.GetZivLine()]->GetElemOnGrid())
        m.m_ZivLineArray[w.GetZivLine()]->GetElemOnGrid()->m_nShearWall = row;
    };
    rows(L"tblShearWallApp", [&](const vSqlQuery& q, int row) {
      auto* w = new JCShearWall();
      w->SetJCModel(root);
      m.m_ShearWallArray.Add(w);
      wallEnds(*w, q, row, true);
      w->SetDefID(q.getIntField(4, 0));
      w->Set_ec(q.getIntField(5, 0));
      w->SetHgh(q.getFloatField(6, 0.0));
      // The thickness is not in the wall's row but comes from its definition, which is why
      // tblShearWallDef is read first. With a definition number outside the list SetThick is not
      // called.
      if (InList(w->GetDefID(), m.m_ShearWallDefArray.GetSize()))
        w->SetThick(m.m_ShearWallDefArray[w->GetDefID()]->GetW());
      w->SetHoleDis(q.getIntField(7, 0));
      w->SetHoleLen(q.getIntField(8, 0));
    });
    rows(L"tblFillWallDef", [&](const vSqlQuery& q, int row) {
      auto* d = new JCFillWallDef();
      d->SetJCModel(root);
      m.m_FillWallDefArray.Add(d);
      d->SetID(row);
      d->SetW(q.getIntField(1, 0));
    });
    rows(L"tblFillWallApp", [&](const vSqlQuery& q, int row) {
      auto* w = new JCFillWall();
      w->SetJCModel(root);
      m.m_FillWallArray.Add(w);
      wallEnds(*w, q, row, false);
      w->SetDefID(q.getIntField(4, 0));
      w->Set_ec(q.getIntField(5, 0));
      w->SetHgh(q.getFloatField(6, 0.0));
    });
    rows(L"tblRaft", [&](const vSqlQuery& q, int row) {
      auto* r = new JCRaft();
      r->SetJCModel(root);
      m.m_RaftArray.Add(r);
      r->SetIndex(row);
      r->m_nRaftID = q.getIntField(1, 0);
      r->m_nParentID = q.getIntField(2, 0);
      r->m_dThick = q.getFloatField(3, 0.0);
      r->m_dBotElev = q.getFloatField(4, 0.0);
      // The outline is decoded straight into the raft's own polygon, which PointBlob empties
      // first.
      PointBlob(q, 5, r->GetPoly());
      r->m_nCeng = q.getIntField(6, 0);
      r->m_dSlope = q.getFloatField(7, 0.0);
      r->m_nOutB = q.getIntField(8, 0);
      r->m_nBotH = q.getIntField(9, 0);
      r->m_dMainAngle = q.getFloatField(10, 0.0);
    });
    rows(L"tblHjd", [&](const vSqlQuery& q, int row) {
      auto* h = new JCRaftHjd();
      h->SetJCModel(root);
      m.m_RaftHjdArray.Add(h);
      h->m_nNumber = row;
      h->m_nRaft = q.getIntField(1, 0);
      h->m_nWidth = q.getIntField(2, 0);
      PointBlob(q, 3, h->m_aPoints);
    });
    rows(L"tblJiaYe", [&](const vSqlQuery& q, int row) {
      auto* j = new JCRaftJiaYe();
      j->SetJCModel(root);
      m.m_RaftJiaYeArray.Add(j);
      j->m_nNumber = row;
      j->m_ptStart = gePoint3d(q.getFloatField(1, 0.0), q.getFloatField(2, 0.0), q.getFloatField(3, 0.0));
      j->m_ptEnd = gePoint3d(q.getFloatField(4, 0.0), q.getFloatField(5, 0.0), q.getFloatField(6, 0.0));
      j->m_dB = q.getFloatField(7, 0.0);
      j->m_dH = q.getFloatField(8, 0.0);
      j->m_nDir = q.getIntField(9, 0);
      j->m_dOffsetL = q.getIntField(10, 0);
    });
    // Null covers both a position outside the list and a node without a record for its members, so
    // callers need a single test.
    auto onNode = [&](int n) -> JCElemOnNode* {
      return InList(n, m.m_ZivNodeArray.GetSize()) ? m.m_ZivNodeArray[n]->GetElemOnNode() : nullptr;
    };
    // The same lookup for grid lines.
    auto onGrid = [&](int g) -> JCElemOnGrid* {
      return InList(g, m.m_ZivLineArray.GetSize()) ? m.m_ZivLineArray[g]->GetElemOnGrid() : nullptr;
    };
    // Geometry follow-ups that meet a reference outside its list leave the member without geometry.
    auto guarded = [](auto&& f) {
      // ReadAll itself handles only vSqlException. Without this catch, another exception from one
      // member's geometry would leave ReadAll and end the whole read.
      try {
        f();
      } catch (...) {
      }
    };
    rows(L"tblDaisDef", [&](const vSqlQuery& q, int row) {
      auto* d = new JCDaisDef();
      d->SetJCModel(root);
      m.m_DaisDefArray.Add(d);
      d->m_nID = row;
      d->m_nShape = q.getIntField(1, 0);
      d->m_nMeans = q.getIntField(2, 0);
      d->m_nStep = q.getIntField(3, 0);
      d->m_nPile = q.getIntField(4, 0);
      d->m_nEcx = q.getIntField(5, 0);
      d->m_nEcy = q.getIntField(6, 0);
      PointBlob(q, 7, d->m_Poly1);
      PointBlob(q, 8, d->m_Poly2);
      d->m_dCircle1 = q.getIntField(9, 0);
      d->m_dCircle2 = q.getIntField(10, 0);
      d->m_nH1 = q.getIntField(11, 0);
      d->m_nH2 = q.getIntField(12, 0);
    });
    rows(L"tblDaisApp", [&](const vSqlQuery& q, int row) {
      auto* c = new JCDais();
      c->SetJCModel(root);
      m.m_DaisArray.Add(c);
      c->SetIndex(row);
      c->m_nDef = q.getIntField(1, 0);
      c->m_nZivNode = q.getIntField(2, 0);
      // The link is set before the geometry is tried, so the node knows its cap even when no
      // position can be worked out. The last cap read for a node stays.
      if (JCElemOnNode* on = onNode(c->m_nZivNode)) on->m_nDais = row;
      c->m_dEx = q.getFloatField(3, 0.0);
      c->m_dEy = q.getFloatField(4, 0.0);
      c->m_dAngle = q.getFloatField(5, 0.0);
      c->m_dPileLen = q.getFloatField(6, 0.0);
      c->m_dBotElev = q.getFloatField(7, 0.0);
      c->m_nGroupRef = q.getIntField(8, -1);
      c->m_nFea = q.getIntField(9, 0);
      // Runs after every column is stored, because the position is worked out from the member
      // itself. The definition and the node must both exist.
      if (InList(c->m_nDef, m.m_DaisDefArray.GetSize()) && InList(c->m_nZivNode, m.m_ZivNodeArray.GetSize()))
        guarded([&] { c->CalcuDaisPos(); });
    });
    rows(L"tblDiliangDef", [&](const vSqlQuery& q, int row) {
      auto* d = new JCDiliangDef();
      d->SetJCModel(root);
      m.m_DiliangDefArray.Add(d);
      d->SetIndex(row);
      // The six numbers are passed in column order: b, h, bb, h1, h2, ec.
      d->SetZiv_CalPara(q.getIntField(1, 0), q.getIntField(2, 0), q.getIntField(3, 0), q.getIntField(4, 0),
                        q.getIntField(5, 0), q.getIntField(6, 0));
    });
    rows(L"tblDiliangApp", [&](const vSqlQuery& q, int row) {
      auto* b = new JCDiliang();
      b->SetJCModel(root);
      m.m_DiliangArray.Add(b);
      b->SetIndex(row);
      b->m_nBgNode = q.getIntField(1, 0);
      b->m_nEdNode = q.getIntField(2, 0);
      for (int n : {b->m_nBgNode, b->m_nEdNode})
        if (JCElemOnNode* on = onNode(n)) on->AddDiliang(row);
      b->m_nDefIndex = q.getIntField(3, 0);
      b->m_nEc = q.getIntField(4, 0);
      b->m_nZivLine = q.getIntField(5, 0);
      // Each end node collects its beams through AddDiliang, but the grid line has one place, so
      // the last beam read on it stays.
      if (JCElemOnGrid* on = onGrid(b->m_nZivLine)) on->m_nDiliang = row;
      b->m_dBotElevat = q.getFloatField(6, 0.0);
      b->m_dExtL = q.getFloatField(7, 0.0);
      b->m_dExtR = q.getFloatField(8, 0.0);
      // Stricter than a plain range test: both end nodes must also have their member record.
      if (InList(b->m_nDefIndex, m.m_DiliangDefArray.GetSize()) && onNode(b->m_nBgNode) && onNode(b->m_nEdNode))
        guarded([&] { b->CalcuDiliangPos(); });
    });
    rows(L"tblDiliangMacro", [&](const vSqlQuery& q, int row) {
      auto* d = new JCDiliangMacro();
      d->SetJCModel(root);
      m.m_DiliangMacroArray.Add(d);
      d->m_nIndex = row;
      d->m_nStartNode = q.getIntField(1, 0);
      d->m_nEndNode = q.getIntField(2, 0);
      d->m_dStartRatio = q.getFloatField(3, 0.0);
      d->m_dEndRatio = q.getFloatField(4, 0.0);
      IntBlob(q, 5, d->m_arrDiliang);
      d->m_nXT = q.getIntField(6, 0);
      // The listed beams must exist as positions in m_DiliangArray, so this table has to come
      // after tblDiliangApp. An empty beam list passes, and then the two end nodes alone decide.
      bool known = onNode(d->m_nStartNode) && onNode(d->m_nEndNode);
      for (int b : d->m_arrDiliang) known = known && InList(b, m.m_DiliangArray.GetSize());
      if (known) guarded([&] { d->CalcuPostion(); });
    });
    rows(L"tblLaliangDef", [&](const vSqlQuery& q, int row) {
      auto* d = new JCLaliangDef();
      d->SetJCModel(root);
      m.m_LaliangDefArray.Add(d);
      d->m_nIndex = row;
      d->B = q.getIntField(1, 0);
      d->h = q.getIntField(2, 0);
    });
    rows(L"tblLaliangApp", [&](const vSqlQuery& q, int row) {
      auto* b = new JCLaliang();
      b->SetJCModel(root);
      m.m_LaliangArray.Add(b);
      b->SetIndex(row);
      b->m_nBgNode = q.getIntField(1, 0);
      b->m_nEdNode = q.getIntField(2, 0);
      // These beams are entered at their end nodes only; the grid line number is stored below
      // without a link back, and no geometry is worked out here.
      for (int n : {b->m_nBgNode, b->m_nEdNode})
        if (JCElemOnNode* on = onNode(n)) on->AddLaliang(row);
      b->m_nDefIndex = q.getIntField(3, 0);
      b->m_nEc = q.getIntField(4, 0);
      b->m_dBotElevat = q.getFloatField(5, 0.0);
      b->m_nZivLine = q.getIntField(6, 0);
    });
    rows(L"tblTiaojiDef", [&](const vSqlQuery& q, int row) {
      auto* d = new JCTiaojiDef();
      d->SetJCModel(root);
      m.m_TiaojiDefArray.Add(d);
      d->m_nIndex = row;
      // The order of the pointers is the order of columns 1 to 26, so fields[9] is ec and is
      // filled from column 10. A new field needs its place here, in kTables and in the loop count.
      int* fields[26] = {&d->m_nKind, &d->b,      &d->h,      &d->area,     &d->length,  &d->b1,      &d->h1,
                         &d->WLb,     &d->WLh,    &d->ec,     &d->zj,       &d->BTop4,   &d->tana01,  &d->gj,
                         &d->zj_l,    &d->gj_l,   &d->HAll,   &d->BTop6,    &d->HEndL,   &d->HEndR,   &d->bw1,
                         &d->bw2,     &d->wSpace, &d->lNewFlag, &d->lIsUsed, &d->lArea_b};
      for (int k = 0; k < 26; ++k) *fields[k] = q.getIntField(1 + k, 0);
      // Called last, when all 26 numbers are in place.
      d->TakeBodyArea();
    });
    rows(L"tblTiaojiApp", [&](const vSqlQuery& q, int row) {
      auto* t = new JCTiaoji();
      t->SetJCModel(root);
      m.m_TiaojiArray.Add(t);
      t->SetIndex(row);
      t->m_nNumber = row;
      t->m_nBgNode = q.getIntField(1, 0);
      t->m_nEdNode = q.getIntField(2, 0);
      t->m_nDefIndex = q.getIntField(3, 0);
      t->m_dEc = q.getFloatField(4, 0.0);
      t->m_nZivLine = q.getIntField(5, 0);
      t->m_dBotElevat = q.getFloatField(6, 0.0);
      CArray<int, int> grids;
      IntBlob(q, 7, grids);
      // The grid numbers are kept in file order and are not compared with the line list here.
      for (int g : grids) t->m_lstZivLine2.AddTail(g);
    });
    rows(L"tblDujiDef", [&](const vSqlQuery& q, int row) {
      auto* d = new JCDujiDef();
      d->SetJCModel(root);
      m.m_DujiDefArray.Add(d);
      d->m_nIndex = row;
      d->m_nKind = q.getIntField(1, 0);
      d->m_nSteps = q.getIntField(2, 0);
      d->ak = q.getIntField(3, 0);
      d->ecx = q.getIntField(4, 0);
      d->ecy = q.getIntField(5, 0);
      // Columns 6, 7 and 8 hold the s, b and h values of the steps as doubles. A blob of 24 bytes
      // fills the first three entries of its array, and the others keep the value they had in the
      // new definition.
      double* arrays[3] = {d->s, d->b, d->h};
      for (int k = 0; k < 3; ++k) {
        // At most five steps are kept; further values are ignored.
        try {
          // Each column has its own try, so an unreadable blob costs only that array and the other
          // two are still filled.
          int length = 0;
          const unsigned char* bytes = q.getBlobField(6 + k, length);
          for (int i = 0; bytes && i < JCDujiDef::kMaxSteps && 8 * (i + 1) <= length; ++i)
            std::memcpy(&arrays[k][i], bytes + 8 * i, 8);
        } catch (...) {
        }
      }
      // Columns 9 to 15 in order; the three untyped columns after them are not read.
      int* beams[7] = {&d->lBeamB1, &d->lBeamB2, &d->lBeamH1, &d->lBeamH2, &d->lDis1, &d->lDis2, &d->lBeamBearing};
      for (int k = 0; k < 7; ++k) *beams[k] = q.getIntField(9 + k, 0);
    });
    rows(L"tblDujiApp", [&](const vSqlQuery& q, int row) {
      auto* f = new JCDuji();
      f->SetJCModel(root);
      m.m_DujiArray.Add(f);
      f->SetIndex(row);
      f->m_nZivNode = q.getIntField(1, 0);
      if (JCElemOnNode* on = onNode(f->m_nZivNode)) on->m_nDuji = row;
      f->m_nDefIndex = q.getIntField(2, 0);
      f->m_dEx = q.getFloatField(3, 0.0);
      f->m_dEy = q.getFloatField(4, 0.0);
      f->m_dAngle = q.getFloatField(5, 0.0);
      f->m_dBotElevat = q.getFloatField(6, 0.0);
      CArray<int, int> nodes;
      IntBlob(q, 7, nodes);
      // The node numbers are added in stored order and without a range test; only the footing's
      // own node decides about the geometry below.
      for (int n : nodes) f->m_lstColumn.AddTail(n);
      if (InList(f->m_nDefIndex, m.m_DujiDefArray.GetSize()) && onNode(f->m_nZivNode)) {
        // Two separate guards, so a failure in the position does not keep the beam parameters from
        // being worked out.
        guarded([&] { f->CalcuDujiPos(); });
        guarded([&] { f->CalcuDujiLiangPara(); });
      }
    });
    rows(L"tblPileDef", [&](const vSqlQuery& q, int row) {
      auto* d = new JCPileDef();
      d->SetJCModel(root);
      m.m_PileDefArray.Add(d);
      d->m_nID = row;
      d->m_nB = q.getIntField(1, 0);
      d->m_nH = q.getIntField(2, 0);
      d->m_dF1 = q.getIntField(3, 0);
      d->m_nMeans = q.getIntField(4, 0);
      d->m_nTopD = q.getIntField(5, 0);
      d->m_nW = q.getIntField(6, 0);
      d->m_nR2 = q.getIntField(7, 0);
      // Columns 8, 9 and 10, named toph_u, toph_m and toph_b, fill m_nTopH[0] to m_nTopH[2] in
      // that order.
      for (int k = 0; k < 3; ++k) d->m_nTopH[k] = q.getIntField(8 + k, 0);
      d->m_dF0 = q.getIntField(11, 0);
      d->m_dF2 = q.getIntField(12, 0);
    });
    rows(L"tblPileApp", [&](const vSqlQuery& q, int row) {
      auto* p = new JCPile();
      p->SetJCModel(root);
      m.m_PileArray.Add(p);
      p->SetIndex(row);
      // Stored as a bare number; it is not looked up among the rafts or caps here.
      p->m_nOwnerID = q.getIntField(1, 0);
      p->GetCenter() = gePoint2d(q.getFloatField(2, 0.0), q.getFloatField(3, 0.0));
      p->m_nDef = q.getIntField(4, 0);
      p->m_dAngle = q.getFloatField(5, 0.0);
      p->m_dLength = q.getFloatField(6, 0.0);
    });
    // Reinforcement and crack rows name the members read above by their position.
    ReadSteelTables();
    // Still inside the try, so an SQL error in a result table also gives its code, while the
    // members read above stay in the model.
    ReadCrackTables();
  } catch (const vSqlException& e) {
    // Code 0 is turned into 1 as in Open, so a failed read is not taken for a complete one.
    return e.errorCode() != 0 ? e.errorCode() : 1;
  }
  return 0;
}
