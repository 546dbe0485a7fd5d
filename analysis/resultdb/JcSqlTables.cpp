// Table list, parameter table and member tables of the drawing-model database.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "classlib/CString.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/raft/CRaft.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CColumnPierDef.h"
#include "model/CFillWallDef.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiLiang.h"
#include "members/laliang/CLaliang.h"
#include "members/pile/CPile.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/CZivAxis.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "resultdb/JcSQLiteDB.h"
#include "resultdb/JcSQLiteRows.h"
#include "resultdb/JcSQLiteSections.h"
#include "resultdb/JcSqlDB.h"

namespace {

// Columns as "name:type" separated by blanks; types i integer, r real, t text, b blob, u untyped.
const wchar_t* const kDrawingTables[kJcSqlTableCount][2] = {
    {L"tblCalPara", L"ID:i PareValue:u ParaName:t"},
    {L"tblZivNode", L"ID:i X:r Y:r Z:r"},
    {L"tblZivLine", L"ID:i nbg:i ned:i ngrid:i nAxis:i"},
    {L"tblZivAxis", L"ID:i nbg:i ned:i sName:t"},
    {L"tblZivRoom", L"ID:i ang:r nodes:b grids:b"},
    {L"tblColumnDef", L"ID:i rectB:r rectH:r k:i b:i h:i u:i t:i d:i f:i l:i m:i p:i igzz:i b1:i sName:t poly:t"},
    {L"tblColumnApp", L"ID:i nj:i kind:i ex:r ey:r ang:r pier:i hgh:r"},
    {L"tblColumnPierDef", L"ID:i iX:i iY:i iH:i iH1:i iKind:i"},
    {L"tblShearWallDef", L"ID:i lW:i k:i m:i"},
    {L"tblShearWallApp", L"ID:i nbg:i ned:i ngrid:i kind:i ec:i high:r hole_dis:i hole_len:i hgh:r"},
    {L"tblFillWallDef", L"ID:i lW:i"},
    {L"tblFillWallApp", L"ID:i nbg:i ned:i ngrid:i kind:i ec:i high:r hgh:r"},
    {L"tblRaft", L"ID:i RaftID:i nMainRaftId:i thick:r BotElevat:r pts:b nCeng:i b_h:r lOutB:i lBotH:i dMainAngle:r"},
    {L"tblHjd", L"ID:i iRaft:i ww:r pts:b"},
    {L"tblJiaYe", L"ID:i x1:r y1:r z1:r x2:r y2:r z2:r b:r h:r dir:i offset:r"},
    {L"tblDaisDef",
     L"ID:i ns:i means:i nstep:i npile:i ecx:i ecy:i pts_step1:b pts_step2:b d_step1:r d_step2:r h_step1:i h_step2:i"},
    {L"tblDaisApp", L"ID:i kind:i nj:i ex:r ey:r ang:r daispilelen:r elev:r poly:i fea:i"},
    {L"tblDiliangDef", L"ID:i b:i h:i bb:i h1:i h2:i ec:i"},
    {L"tblDiliangApp", L"ID:i nbg:i ned:i kind:i ec:i ngrid:i dBotElevat:r fl_njl:r fl_njr:r"},
    {L"tblDiliangMacro", L"ID:i nbg:i ned:i dL:r dR:r iDLArray:b XT:i"},
    {L"tblLaliangDef", L"ID:i b:i h:i"},
    {L"tblLaliangApp", L"ID:i nbg:i ned:i kind:i ec:i dBotElevat:r ngrid:i"},
    {L"tblTiaojiDef",
     L"ID:i kind:i b:i h:i area:i length:i b1:i h1:i WLb:i WLh:i ec:i zj:i BTop4:i tana01:i gj:i zj_l:i gj_l:i "
     L"HAll:i BTop6:i HEndL:i HEndR:i bw1:i bw2:i wSpace:i lNewFlag:i lIsUsed:i lArea_b:i"},
    {L"tblTiaojiApp", L"ID:i nbg:i ned:i kind:i ec:r ngrid:i dBotElevat:r gridlist:b"},
    {L"tblDujiDef",
     L"ID:i kind:i n:i ak:i ecx:i ecy:i s:b b:b h:b lBeamB1:i lBeamB2:i lBeamH1:i lBeamH2:i lDis1:i lDis2:i "
     L"lBeamBearing:i"},
    {L"tblDujiApp", L"ID:i nj:i kind:i ex:r ey:r ang:r dBotElevat:r nodelist:b"},
    {L"tblPileDef", L"ID:i B:i H:i F1:r means:i topd:i w:i r2:i toph_u:i toph_m:i toph_b:i F0:r F2:r"},
    {L"tblPileApp", L"ID:i nRaft_CT:i xx:r yy:r kind:i ang:r len:r"},
    {L"tblSlabPJ_Room",
     L"RoomID:i MainRaftID:i SubRaftID:i thick:r Asux:r Asdx:r Asuy:r Asdy:r Mxu:r Mxd:r Myu:r Myd:r AsuxMid:r "
     L"AsdxMid:r AsuyMid:r AsdyMid:r"},
    {L"tblSlabPJ_Grid", L"GridID:i MainRaftID:i SubRaftID:i thick:i Asux:r Asdx:r Asuy:r Asdy:r Mxu:r Mxd:r Myu:r Myd:r"},
    {L"tblSlabPJ_Column", L"ColumnID:i MainRaftID:i SubRaftID:i thick:i Asdx:r Asdy:r Mxd:r Myd:r"},
    {L"tblSlabPJ_Wall", L"WallID:i MainRaftID:i SubRaftID:i thick:r Asd:r Md:r"},
    {L"tblSlabPJ_Diliang", L"DiliangID:i MainRaftID:i SubRaftID:i thick:r Asd:r Md:r"},
    {L"tblDaisPJ", L"DaisID:i Asx_bot:r Asy_bot:r Asx_top:r Asy_top:r"},
    {L"tblDaisPJ_v2019", L"DaisID:i Style:i Asx_bot:r Asy_bot:r Asx_top:r Asy_top:r bb_x:r bb_y:r"},
    {L"tblDiliangPJ",
     L"DiliangID:i Asu:b Asd:b Asv:b Ast:b Ast1:b Ash:b Rsumin:b Rsdmin:b Rshmin:b AsuCal:b AsdCal:b MfCtrl:b MzCtrl:b"},
    {L"tblLaliangPJ", L"LaliangID:i Asu:b Asd:b Asv:b Ast:b Ast1:b"},
    {L"tblTiaojiPJ", L"TiaojiID:i Asd:r"},
    {L"tblDujiPJ", L"DujiID:i Asx_bot:r Asy_bot:r Asx_top:r Asy_top:r"},
    {L"tblDujiLiangPJ", L"DujiID:i Asu1:b Asd1:b Asv1:b Asu2:b Asd2:b Asv2:b"},
    {L"tblSlabCrackM_Room", L"SlabID:i D:b L:b"},
    {L"tblSlabCrackM_Grid", L"SlabID:i D:b L:b"},
    {L"tblSlabCrackM_Column", L"SlabID:i D:b L:b"},
    {L"tblSlabCrackM_Wall", L"SlabID:i D:r L:r"},
    {L"tblSlabCrackM_Diliang", L"SlabID:i D:b L:b"},
    {L"tblDaisCrackM", L"DaisID:i D:b L:b"},
    {L"tblDiliangCrackM", L"DiliangID:i D:b L:b"},
    {L"tblLaliangCrackM", L"LaliangID:i D:b L:b"},
    {L"tblTiaojiCrackM", L"TiaojiID:i D:r L:r"},
    {L"tblDujiCrackM", L"DujiID:i D:b L:b"},
};

// Each value is the index of a row in kDrawingTables, so inserting a table in the middle of that
// list shifts every later number here and in the enum of JcSqlCrackTables.cpp. The gap from 28 to
// 32 and the numbers from 40 up have no name here: SaveTable passes them through its default
// branch to SaveReinforceTable. DrawingTableKeyed also relies on the fixed range 28 to 32 and has
// to move with them.
enum {
  kDrwCalPara = 0,
  kDrwZivNode = 1,
  kDrwZivLine = 2,
  kDrwZivAxis = 3,
  kDrwZivRoom = 4,
  kDrwColumnDef = 5,
  kDrwColumnApp = 6,
  kDrwColumnPierDef = 7,
  kDrwShearWallDef = 8,
  kDrwShearWallApp = 9,
  kDrwFillWallDef = 10,
  kDrwFillWallApp = 11,
  kDrwRaft = 12,
  kDrwHjd = 13,
  kDrwJiaYe = 14,
  kDrwDaisDef = 15,
  kDrwDaisApp = 16,
  kDrwDiliangDef = 17,
  kDrwDiliangApp = 18,
  kDrwDiliangMacro = 19,
  kDrwLaliangDef = 20,
  kDrwLaliangApp = 21,
  kDrwTiaojiDef = 22,
  kDrwTiaojiApp = 23,
  kDrwDujiDef = 24,
  kDrwDujiApp = 25,
  kDrwPileDef = 26,
  kDrwPileApp = 27,
  kDrwDaisPJ = 33,
  kDrwDaisPJ2019 = 34,
  kDrwDiliangPJ = 35,
  kDrwLaliangPJ = 36,
  kDrwTiaojiPJ = 37,
  kDrwDujiPJ = 38,
  kDrwDujiLiangPJ = 39,
};

// The five slab-reinforcement tables have an unkeyed first column.
bool DrawingTableKeyed(int number) { return number < 28 || number > 32; }

// Looks up name and column count by the same number. The lambda binds values in column order and
// ends each row with Exec, so a column added to kDrawingTables needs a matching bind in its
// lambda.
int WriteDrawingTable(vSqlDB& db, int number, const std::function<void(jcdb::RowWriter&)>& rows) {
  return jcdb::WriteRows(db, JcSqlDB::GetTableName(number), JcSqlDB::ColumnCount(number), rows, true);
}

// Little-endian packing of blob values.
template <class T>
void PackLittleEndian(std::vector<unsigned char>& bytes, T value) {
  // Copies the value's bytes as they lie in memory, so the 32-bit integer 1 becomes 01 00 00 00.
  // Callers name T explicitly to fix the width in the blob, whatever type the argument has.
  unsigned char raw[sizeof(T)];
  std::memcpy(raw, &value, sizeof(T));
  bytes.insert(bytes.end(), raw, raw + sizeof(T));  // the build targets little-endian machines only
}

void BindBytes(jcdb::RowWriter& w, const std::vector<unsigned char>& bytes) {
  // What data() returns for an empty vector is not specified, so an empty list is bound as a plain
  // null pointer with length 0.
  if (bytes.empty())
    w.Blob(nullptr, 0);
  else
    w.Blob(bytes.data(), static_cast<int>(bytes.size()));
}

void BindIntList(jcdb::RowWriter& w, const CIntArray& list) {
  std::vector<unsigned char> bytes;
  // Four bytes per entry and no count in front: the list 3, 7 gives 8 bytes. The number of entries
  // has to be worked out from the blob's length.
  for (INT_PTR i = 0; i < list.GetSize(); ++i) PackLittleEndian<std::int32_t>(bytes, list[i]);
  BindBytes(w, bytes);
}

void BindFloats(jcdb::RowWriter& w, const float* values, int count) {
  std::vector<unsigned char> bytes;
  for (int i = 0; i < count; ++i) PackLittleEndian<float>(bytes, values[i]);
  BindBytes(w, bytes);
}

void BindPointList(jcdb::RowWriter& w, const gePolygon2d& poly) {
  std::vector<unsigned char> bytes;
  // Each vertex takes 16 bytes, x before y, so a polygon of four vertices gives 64 bytes. No
  // closing point is added, and a polygon without vertices ends up as an empty blob.
  for (int i = 0; i < poly.NumVerts(); ++i) {
    PackLittleEndian<double>(bytes, poly.VertexAt(i).x);
    PackLittleEndian<double>(bytes, poly.VertexAt(i).y);
  }
  BindBytes(w, bytes);
}

// Twelve points at 0, 30, ... 330 degrees at distance d from the reference point.
void BindCirclePoints(jcdb::RowWriter& w, double d) {
  std::vector<unsigned char> bytes;
  for (int k = 0; k < 12; ++k) {
    // Steps of a twelfth of a turn: k = 3 gives a quarter turn and the point (0, d), apart from
    // rounding. The blob is always 12 times 16, or 192 bytes.
    const double a = k * 3.14159265358979323846 / 6.0;
    PackLittleEndian<double>(bytes, d * std::cos(a));
    PackLittleEndian<double>(bytes, d * std::sin(a));
  }
  BindBytes(w, bytes);
}

// Five step values of a footing definition, 0 beyond its step count.
void BindStepValues(jcdb::RowWriter& w, const double (&values)[kDujiMaxSteps], int steps) {
  std::vector<unsigned char> bytes;
  // The length stays the same for every definition. With two steps and values 300, 200 and a
  // leftover 150, the blob holds 300, 200 and then zeros, so the leftover does not reach the file.
  for (int k = 0; k < kDujiMaxSteps; ++k) PackLittleEndian<double>(bytes, k < steps ? values[k] : 0.0);
  BindBytes(w, bytes);
}

// "fea" of a cap by its calculation type: two-pile beams and types 7-12 are rigid, 5 and 6 meshed; the
// others as the cap decides (rigid single groups of a region under the rigid-body option).
int DrawingCapFea(const CBaseModel& model, const CDais& d) {
  // The fixed types are settled before the cap is asked, so IsFea matters only for types outside 3
  // to 12. Its answer is reduced to 0 or 1.
  const int type = d.GetCalcuType(model);
  if (type == 3 || type == 4 || (type >= 7 && type <= 12)) return 0;
  if (type == 5 || type == 6) return 1;
  return d.IsFea(model) != 0 ? 1 : 0;
}

}  // namespace

std::wstring JcSqlDB::GetTableName(int number) {
  // The empty name is the signal for a number outside the list; MakeTableDef turns it into a null
  // definition.
  if (number < 0 || number >= kJcSqlTableCount) return std::wstring();
  return kDrawingTables[number][0];
}

void JcSqlDB::GetColumnDefs(int number, std::vector<vSqlColumnDef>& columns) {
  // Cleared before the range check, so a bad number leaves an empty list and not the caller's old
  // columns. ColumnCount then returns 0.
  columns.clear();
  if (number < 0 || number >= kJcSqlTableCount) return;
  jcdb::ParseColumns(kDrawingTables[number][1], DrawingTableKeyed(number), columns);
}

int JcSqlDB::SaveCalPara() {
  const CCalPara& p = m_run.para;
  CString floors;
  p.GetFloorList(floors);
  return WriteDrawingTable(*this, kDrwCalPara, [&](jcdb::RowWriter& w) {
    // One counter serves the row lambda and the two direct writes at the end, so the IDs run from
    // 1 to 30 without a gap. The stamp has to come first, because the version query of
    // kDrawingModelLayout reads the row with ID 1.
    int id = 1;
    auto row = [&](const wchar_t* key, int value) { w.Int(id++).Int(value).Text(key).Exec(); };
    row(L"sqlversion", kJcSqlDbVersion);
    // Material groups: footings 0, caps 1, foundation beams 3, tie beams 6, rafts 4, strip footings 7.
    const struct {
      const wchar_t* prefix;
      int group;
    } groups[] = {{L"duji", 0}, {L"dais", 1}, {L"diliang", 3}, {L"laliang", 6}, {L"raft", 4}, {L"tiaoji", 7}};
    // Each group adds four rows, and the raft group a fifth for its upper cover. The footings thus
    // take IDs 2 to 5, the rafts 18 to 22 and the strip footings 23 to 26. Reordering the groups
    // or adding a key moves every ID after it.
    for (const auto& g : groups) {
      const std::wstring prefix = g.prefix;
      row((prefix + L"_rc").c_str(), p.nBetonLevel[g.group]);
      row((prefix + L"_rs").c_str(), p.nSteelLevel[g.group]);
      row((prefix + L"_gj").c_str(), p.nGJLevel[g.group]);
      row((prefix + L"_cover").c_str(), p.nBHC[g.group]);
      if (g.group == 4) row(L"raft_upcover", p.nBHC_Top);
    }
    // The cast cuts off any fraction, as the row lambda takes integers only.
    row(L"dilianggj_space", static_cast<int>(p.m_nFBeamSteelSpace));
    row(L"diliang_seismicgrade", p.nBeamGuJinEQK);
    // The last two values are a real and a text, so they bypass the row lambda. The value column
    // is declared untyped, which lets integers, reals and text share it.
    w.Int(id++).Real(p.dRsMinYyBot).Text(L"diliang_flangersmin").Exec();
    w.Int(id++).Text(floors.GetString()).Text(L"flr_number").Exec();
  });
}

// Writes one table by its number and returns the error code of its writer. Number 0 has no case,
// and passing it would end in the default branch and empty the parameter table, so SaveCalPara is
// the way to write that one. In most cases the ID is the member's array index, and this is what
// the other tables use to refer to it.
int JcSqlDB::SaveTable(int number) {
  const CBaseModel& m = m_run.model;
  switch (number) {
    case kDrwZivNode:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aZivNode.GetSize(); ++i) {
          const gePoint3d& p = m.m_aZivNode[i]->GetPos();
          // The ID is the position in m_aZivNode. Node numbers in the line, axis and member tables
          // are written as the model holds them, so this order must not be changed or filtered
          // here.
          w.Int(static_cast<int>(i)).Real(p.x).Real(p.y).Real(p.z).Exec();
        }
      });
    case kDrwZivLine:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aZivLine.GetSize(); ++i) {
          const CZivLine& l = *m.m_aZivLine[i];
          // The column named "ngrid" receives the arc centre here, unlike the columns of that name
          // in the member tables, which take the member's own ngrid or m_nGrid.
          w.Int(static_cast<int>(i)).Int(l.GetBgZivNode()).Int(l.GetEdZivNode()).Int(l.GetArcCenter());
          w.Int(l.GetAxisID()).Exec();
        }
      });
    case kDrwZivAxis:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aZivAxis.GetSize(); ++i) {
          const CZivAxis& a = *m.m_aZivAxis[i];
          const CString& name = a.GetName();
          w.Int(static_cast<int>(i)).Int(a.GetZivNode1()).Int(a.GetZivNode2());
          // The name "NO" is stored as empty text. The comparison is with the whole name, so an
          // axis called "NO1" keeps its name.
          w.Text(name == L"NO" ? std::wstring() : std::wstring(name.GetString())).Exec();
        }
      });
    case kDrwZivRoom:
      // The rows come from the shared writer of JcSQLiteDB, which is given this database as its
      // target. A change to the columns of tblZivRoom therefore has to agree with that function
      // too.
      return JcSQLiteDB::SaveZivRoom(*this, m);
    case kDrwColumnDef:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aColumnDef.GetSize(); ++i) {
          const CColumnDef& d = *m.m_aColumnDef[i];
          // B and H are different members from b and h: the first two are bound as reals, the
          // others as integers. The bind order follows the column list and not the alphabet, with
          // b1 after igzz.
          w.Int(static_cast<int>(i)).Real(d.B).Real(d.H).Int(d.k).Int(d.b).Int(d.h).Int(d.u).Int(d.t).Int(d.d);
          w.Int(d.f).Int(d.l).Int(d.m).Int(d.p).Int(d.igzz).Int(d.b1).Text(d.name.GetString()).Text(d.Poly.GetString());
          w.Exec();
        }
      });
    case kDrwColumnApp:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aColumn.GetSize(); ++i) {
          const CColumn& c = *m.m_aColumn[i];
          w.Int(static_cast<int>(i)).Int(c.m_nZivNode).Int(c.m_nDef).Real(c.m_dEx).Real(c.m_dEy).Real(c.m_dAng);
          w.Int(c.m_nPier).Real(c.hgh).Exec();
        }
      });
    case kDrwColumnPierDef:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aColumnPierDef.GetSize(); ++i) {
          const CColumnPierDef& d = *m.m_aColumnPierDef[i];
          w.Int(static_cast<int>(i)).Int(d.x).Int(d.y).Int(d.h).Int(d.h1).Int(d.kind).Exec();
        }
      });
    case kDrwShearWallDef:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aShearWallDef.GetSize(); ++i) {
          const CShearWallDef& d = *m.m_aShearWallDef[i];
          w.Int(static_cast<int>(i)).Int(d.lW).Int(d.k).Int(d.m).Exec();
        }
      });
    case kDrwShearWallApp:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aShearWall.GetSize(); ++i) {
          const CShearWall& s = *m.m_aShearWall[i];
          // "high": the wall's elevation offset; the opening values are held as reals.
          w.Int(static_cast<int>(i)).Int(s.nbg).Int(s.ned).Int(s.ngrid).Int(s.m_nDef).Int(s.ec).Real(s.ez);
          w.Real(s.ndist_bg).Real(s.nlen_hole).Real(s.hgh).Exec();
        }
      });
    case kDrwFillWallDef:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aFillWallDef.GetSize(); ++i)
          w.Int(static_cast<int>(i)).Int(m.m_aFillWallDef[i]->lW).Exec();
      });
    case kDrwFillWallApp:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aFillWall.GetSize(); ++i) {
          const CFillWall& s = *m.m_aFillWall[i];
          w.Int(static_cast<int>(i)).Int(s.nbg).Int(s.ned).Int(s.ngrid).Int(s.m_nDef).Int(s.ec).Real(s.ez).Real(s.hgh);
          w.Exec();
        }
      });
    case kDrwRaft:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aRaft.GetSize(); ++i) {
          const CRaft& r = *m.m_aRaft[i];
          // The raft's own lID is stored beside the array index, since the two can differ.
          w.Int(static_cast<int>(i)).Int(r.lID).Int(r.nMainRaftId).Real(r.thick).Real(r.dBotElevat);
          BindPointList(w, r.m_poly);
          w.Int(r.nCeng).Real(r.b_h).Int(r.lOutB).Int(r.lBotH).Real(r.dRebarAngle).Exec();
        }
      });
    case kDrwHjd:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aRaftHjd.GetSize(); ++i) {
          const CRaftHjd& h = *m.m_aRaftHjd[i];
          // The key is the member's own lID and not the array index as in the tables around it, so
          // the IDs in the array must be distinct. The width is rounded to the nearest whole
          // number, halves away from zero: 299.6 becomes 300.
          w.Int(h.lID).Int(h.nRaft).Real(std::round(h.dWidth));
          BindPointList(w, h.m_poly);
          w.Exec();
        }
      });
    case kDrwJiaYe:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aRaftJiaYe.GetSize(); ++i) {
          const CRaftJiaYe& j = *m.m_aRaftJiaYe[i];
          w.Int(static_cast<int>(i)).Real(j.pt1.x).Real(j.pt1.y).Real(j.pt1.z).Real(j.pt2.x).Real(j.pt2.y).Real(j.pt2.z);
          w.Real(j.B).Real(j.H).Int(j.lDir).Real(j.dOffsetL).Exec();
        }
      });
    case kDrwDaisDef:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aDais.GetSize(); ++i) {
          const CDais& c = *m.m_aDais[i];
          // The cap's own definition comes first; the shared list is used only when there is none
          // and m_nDef is a valid index. The table has one row per cap and not per definition, so
          // two caps sharing a definition give two rows with equal contents.
          const CDaisDef* d = c.m_pDef != nullptr ? c.m_pDef
                                                  : (c.m_nDef >= 0 && c.m_nDef < m.m_aDaisDef.GetSize() ? m.m_aDaisDef[c.m_nDef] : nullptr);
          w.Int(static_cast<int>(i));
          if (d == nullptr) {
            // A cap without any definition still gets all twelve values, as zeros and empty blobs.
            // Skipping it would leave its row in tblDaisApp pointing at a definition that does not
            // exist.
            w.Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Blob(nullptr, 0).Blob(nullptr, 0).Real(0).Real(0).Int(0).Int(0).Exec();
            continue;
          }
          w.Int(d->ns).Int(d->means).Int(d->nstep).Int(d->npile).Int(d->ecx).Int(d->ecy);
          // The larger value is taken as the first step, whichever member holds it: 800 and 1200
          // with two steps give 1200 and 800. With a single step the second value is forced to 0,
          // even if a member still holds one.
          const double big = std::max(d->m_dD, d->m_dD2), small = d->nstep >= 2 ? std::min(d->m_dD, d->m_dD2) : 0.0;
          // A definition with ns equal to 0 is written as circles: twelve points for each step,
          // plus the distances themselves. The others write their step polygons, and their
          // distances are 0.
          if (d->ns == 0) {
            BindCirclePoints(w, big);
            if (d->nstep >= 2)
              BindCirclePoints(w, small);
            else
              w.Blob(nullptr, 0);
            w.Real(big).Real(small);
          } else {
            BindPointList(w, d->m_aStep[0]);
            BindPointList(w, d->m_aStep[1]);
            w.Real(0.0).Real(0.0);
          }
          w.Int(d->m_nHeight1).Int(d->m_nHeight2).Exec();
        }
      });
    case kDrwDaisApp:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        constexpr double kTurn = 2.0 * 3.14159265358979323846;
        for (INT_PTR i = 0; i < m.m_aDais.GetSize(); ++i) {
          const CDais& c = *m.m_aDais[i];
          // fmod keeps the sign of its first operand, so a negative angle needs one more turn.
          // Minus a quarter turn becomes three quarters (4.712), and two and a half turns become a
          // half (3.1416).
          double ang = std::fmod(c.m_dAng, kTurn);
          if (ang < 0.0) ang += kTurn;
          // The index is bound twice on purpose: as the ID and as "kind". tblDaisDef holds one row
          // per cap under the same index, so cap 7 points to definition row 7, not to its m_nDef.
          w.Int(static_cast<int>(i)).Int(static_cast<int>(i)).Int(c.m_nZivNode).Real(c.m_dEx0).Real(c.m_dEy0).Real(ang);
          w.Real(c.m_dPileLen).Real(c.m_dBotElevat).Int(c.m_nZivPoly).Int(DrawingCapFea(m, c)).Exec();
        }
      });
    case kDrwTiaojiDef:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aTiaojiDef.GetSize(); ++i) {
          const CTiaojiDef& d = *m.m_aTiaojiDef[i];
          w.Int(static_cast<int>(i)).Int(d.m_nKind).Int(d.b).Int(d.h).Int(static_cast<int>(d.m_dArea)).Int(d.length);
          // These 21 values follow the first six and must stay in the column order from b1 to
          // lArea_b. A braced list in a range for needs a single element type, so a member that is
          // not an int would need a cast.
          for (int v : {d.b1, d.h1, d.WLb, d.WLh, d.ec, d.zj, d.BTop4, d.tana01, d.gj, d.zj_l, d.gj_l, d.HAll, d.BTop6,
                        d.HEndL, d.HEndR, d.bw1, d.bw2, d.wSpace, d.lNewFlag, d.lIsUsed, d.lArea_b})
            w.Int(v);
          w.Exec();
        }
      });
    case kDrwTiaojiApp:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aTiaoji.GetSize(); ++i) {
          const CTiaoji& t = *m.m_aTiaoji[i];
          w.Int(static_cast<int>(i)).Int(t.m_nBg).Int(t.m_nEd).Int(t.m_nDef).Real(t.ec).Int(t.ngrid).Real(t.m_dBotElevat);
          // The list has a variable length, so it goes into one blob; a strip footing without
          // extra grids gets an empty one.
          BindIntList(w, t.m_aExtraGrid);
          w.Exec();
        }
      });
    case kDrwDujiDef:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aDujiDef.GetSize(); ++i) {
          const CDujiDef& d = *m.m_aDujiDef[i];
          // The same count goes into column "n" and limits the three step blobs, so that a reader
          // can tell real steps from padding.
          const int n = d.StepCount();
          w.Int(static_cast<int>(i)).Int(d.m_nKind).Int(n).Int(d.m_nAk).Int(d.m_nEcx).Int(d.m_nEcy);
          BindStepValues(w, d.m_dS, n);
          BindStepValues(w, d.m_dB, n);
          BindStepValues(w, d.m_dH, n);
          // The kind decides which beam values count. With one beam, the width, height and bearing
          // of the first are written and the second beam and both distances become 0; without
          // beams all seven are 0. Values left in the definition from another kind therefore never
          // reach the table.
          const bool one = d.m_nKind == DUJI_ONE_BEAM, two = d.m_nKind == DUJI_TWO_BEAMS;
          w.Int(one || two ? d.m_nBeamB1 : 0).Int(two ? d.m_nBeamB2 : 0).Int(one || two ? d.m_nBeamH1 : 0);
          w.Int(two ? d.m_nBeamH2 : 0).Int(two ? d.m_nDis1 : 0).Int(two ? d.m_nDis2 : 0);
          w.Int(one || two ? d.m_nBeamBearing : 0).Exec();
        }
      });
    case kDrwDujiApp:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aDuji.GetSize(); ++i) {
          const CDuji& d = *m.m_aDuji[i];
          w.Int(static_cast<int>(i)).Int(d.m_nNode).Int(d.m_nDef).Real(d.m_dEx).Real(d.m_dEy).Real(d.m_dAng);
          w.Real(d.m_dBotElev);
          BindIntList(w, d.m_lstNode);
          w.Exec();
        }
      });
    case kDrwDiliangDef:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aDiliangDef.GetSize(); ++i) {
          const CDiliangDef& d = *m.m_aDiliangDef[i];
          w.Int(static_cast<int>(i)).Int(d.m_nB).Int(d.m_nH).Int(d.m_nBf).Int(d.m_nHf1).Int(d.m_nHf2).Int(d.m_nEc).Exec();
        }
      });
    case kDrwDiliangApp:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aDiliang.GetSize(); ++i) {
          const CDiliang& b = *m.m_aDiliang[i];
          w.Int(static_cast<int>(i)).Int(b.m_nBg).Int(b.m_nEd).Int(b.m_nDef).Int(b.ec).Int(b.ngrid);
          w.Real(b.m_dBotElevat).Real(b.fl_njl).Real(b.fl_njr).Exec();
        }
      });
    case kDrwDiliangMacro:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aDiliangMacro.GetSize(); ++i) {
          const CDiliangMacro& l = *m.m_aDiliangMacro[i];
          w.Int(static_cast<int>(i)).Int(l.m_nNodeBg).Int(l.m_nNodeEd).Real(l.m_dStart).Real(l.m_dEnd);
          // The beams of the line are stored as a blob of 32-bit integers in list order, so a line
          // of three beams gives 12 bytes.
          BindIntList(w, l.m_aDiliang);
          w.Int(l.m_bOverhang).Exec();  // "XT": the overhang flag
        }
      });
    case kDrwLaliangDef:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aLaliangDef.GetSize(); ++i)
          w.Int(static_cast<int>(i)).Int(m.m_aLaliangDef[i]->B).Int(m.m_aLaliangDef[i]->h).Exec();
      });
    case kDrwLaliangApp:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aLaliang.GetSize(); ++i) {
          const CLaliang& b = *m.m_aLaliang[i];
          w.Int(static_cast<int>(i)).Int(b.m_nNodeBg).Int(b.m_nNodeEd).Int(b.m_nDefIndex).Int(b.m_nEc);
          w.Real(b.m_dBotElevat).Int(b.m_nGrid).Exec();
        }
      });
    case kDrwPileDef:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aPileDef.GetSize(); ++i) {
          const CPileDef& d = *m.m_aPileDef[i];
          w.Int(static_cast<int>(i)).Int(d.B).Int(d.H).Real(d.F1).Int(d.means).Int(d.topd);
          w.Int(0).Int(0);  // "w" and "r2" are not held by the pile definitions
          w.Int(d.toph_u).Int(d.toph_m).Int(d.toph_b).Real(d.F0).Real(d.F2).Exec();
        }
      });
    case kDrwPileApp:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aPile.GetSize(); ++i) {
          const CPile& p = *m.m_aPile[i];
          w.Int(static_cast<int>(i)).Int(p.m_nOwner).Real(p.m_pt.x).Real(p.m_pt.y).Int(p.m_nDef);
          w.Real(p.m_dAngle).Real(p.m_dLength).Exec();
        }
      });
    case kDrwDaisPJ:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        const int edition = m_run.edition;
        for (INT_PTR i = 0; i < m.m_aDais.GetSize(); ++i) {
          const CDais& d = *m.m_aDais[i];
          // Edition 2 takes the US section, 1 the EU section and any other value the default one.
          // There is no falling back: under edition 2 a cap without a US section gets zeros, even
          // if m_pSect is set.
          const CDaisSectBase* s = edition == 2 ? d.m_pSectUS : (edition == 1 ? d.m_pSectEU : d.m_pSect);
          w.Int(static_cast<int>(i));
          if (s != nullptr)
            w.Real(s->Asx).Real(s->Asy).Real(s->Asx_top).Real(s->Asy_top);
          else
            w.Real(0.0).Real(0.0).Real(0.0).Real(0.0);
          w.Exec();
        }
      });
    case kDrwDaisPJ2019:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        const int edition = m_run.edition;
        for (INT_PTR i = 0; i < m.m_aDais.GetSize(); ++i) {
          const CDais& d = *m.m_aDais[i];
          // This must choose the same section as the case for tblDaisPJ, or the two tables would
          // show different areas for one cap.
          const CDaisSectBase* s = edition == 2 ? d.m_pSectUS : (edition == 1 ? d.m_pSectEU : d.m_pSect);
          w.Int(static_cast<int>(i)).Int(jcdb::CapBarStyle(d.GetPileLayoutCode(m), s));
          if (s != nullptr)
            w.Real(s->Asx).Real(s->Asy).Real(s->Asx_top).Real(s->Asy_top).Real(s->bx).Real(s->by);
          else
            w.Real(0.0).Real(0.0).Real(0.0).Real(0.0).Real(0.0).Real(0.0);
          w.Exec();
        }
      });
    case kDrwDiliangPJ:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aDiliang.GetSize(); ++i) {
          const CDiliang& b = *m.m_aDiliang[i];
          // The first index is the blob column in table order, from Asu to MzCtrl, and the second
          // is the section along the beam. Everything starts at 0, so a missing section leaves a 0
          // at its place in all thirteen blobs and the others keep their positions.
          float v[13][9] = {};
          for (int k = 0; k < 9; ++k) {
            const CDiliangSect* s = b.m_pSect[k];
            if (s == nullptr) continue;
            // The calculated areas are the larger of two held values: 820 and 760 give 820. They
            // fill AsuCal and AsdCal, apart from the areas in Asu and Asd, which come from
            // BeamTopArea and BeamBottomArea.
            const float topCal = std::max(s->m_fAsTopGov, s->m_fAsTopComp);
            const float btmCal = std::max(s->m_fAsBtm, s->m_fAsBtmComp);
            v[0][k] = static_cast<float>(jcdb::BeamTopArea(*s));
            v[1][k] = static_cast<float>(jcdb::BeamBottomArea(*s));
            v[2][k] = std::max(s->m_fAsv1, s->m_fAsv2);
            // Torsion and side-bar values (3-5, 8) are not held by the beam sections yet: 0.
            v[6][k] = s->m_fRsTopMin;
            v[7][k] = s->m_fRsBtmMin;
            v[9][k] = topCal;
            v[10][k] = btmCal;
            v[11][k] = s->m_fMTop;
            v[12][k] = s->m_fMBtm;
          }
          w.Int(static_cast<int>(i));
          // Each row of the array decays to a pointer and loses its length, hence the explicit 9.
          // A beam gets thirteen blobs of 36 bytes.
          for (const float* blob : v) BindFloats(w, blob, 9);
          w.Exec();
        }
      });
    case kDrwLaliangPJ:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aLaliang.GetSize(); ++i) {
          const CLaliang& b = *m.m_aLaliang[i];
          // Laid out like the array of the foundation beams, but with five blobs, Asu to Ast1.
          // Missing sections stay 0.
          float v[5][9] = {};
          for (int k = 0; k < 9; ++k) {
            const CLaliangSect* s = b.m_pSect[k];
            if (s == nullptr) continue;
            v[0][k] = s->GetAsTop();
            v[1][k] = s->GetAsBtm();
            v[2][k] = s->GetAsv();
            // Ast takes the larger of the two held values, while Ast1 below is a single member
            // taken as it is.
            v[3][k] = std::max(s->m_fAstl1, s->m_fAstl2);
            v[4][k] = s->m_fAst1;
          }
          w.Int(static_cast<int>(i));
          for (const float* blob : v) BindFloats(w, blob, 9);
          w.Exec();
        }
      });
    case kDrwTiaojiPJ:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aTiaoji.GetSize(); ++i) {
          // A strip footing without a section keeps its row with an area of 0, so the IDs stay
          // without gaps.
          const CTiaojiSect* s = m.m_aTiaoji[i]->m_pSect;
          w.Int(static_cast<int>(i)).Real(s != nullptr ? s->m_fAsAdopt : 0.0f).Exec();
        }
      });
    case kDrwDujiPJ:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        const int edition = m_run.edition;
        for (INT_PTR i = 0; i < m.m_aDuji.GetSize(); ++i) {
          const CDuji& d = *m.m_aDuji[i];
          // Stays zero unless the section of the current edition exists. Here the default section
          // is used only for edition 0, whereas the cap tables use it for every edition other than
          // 1 and 2.
          float a[4] = {};
          if (edition == 2 && d.m_pSectUS != nullptr) {
            const CDujiSectUS& s = *d.m_pSectUS;
            a[0] = s.m_fAsx, a[1] = s.m_fAsy, a[2] = s.m_fAsx_top, a[3] = s.m_fAsy_top;
          } else if (edition == 1 && d.m_pSectEU != nullptr) {
            const CDujiSectEU& s = *d.m_pSectEU;
            a[0] = s.m_fAsx, a[1] = s.m_fAsy, a[2] = s.m_fAsx_top, a[3] = s.m_fAsy_top;
          } else if (edition == 0 && d.m_pSect != nullptr) {
            const CDujiSect& s = *d.m_pSect;
            a[0] = s.m_fAsx, a[1] = s.m_fAsy, a[2] = s.m_fAsx_top, a[3] = s.m_fAsy_top;
          }
          w.Int(static_cast<int>(i)).Real(a[0]).Real(a[1]).Real(a[2]).Real(a[3]).Exec();
        }
      });
    case kDrwDujiLiangPJ:
      return WriteDrawingTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aDuji.GetSize(); ++i) {
          const CDujiLiang* beams = m.m_aDuji[i]->m_pDujiLiang;
          // Footings without beams get no row at all, so the IDs can have gaps: if only footings 0
          // and 2 have beams, the table holds IDs 0 and 2. The test comes before the first bind,
          // so no half-filled row is left behind.
          if (beams == nullptr) continue;
          w.Int(static_cast<int>(i));
          // The first beam fills Asu1, Asd1 and Asv1 and the second the columns ending in 2, so
          // the order of this list matters. A beam whose three sections are all null gives zeros.
          for (CDujiLiangSect* const* sects : {beams->m_pBeam1Sect, beams->m_pBeam2Sect}) {
            float top = 0.0f, bottom = 0.0f, stirrup = 0.0f;
            for (int k = 0; k < 3; ++k) {
              if (sects[k] == nullptr) continue;
              // Takes the largest value over the sections present: upper areas of 500, none and
              // 800 give 800. Upper, lower and stirrup values may come from different sections.
              top = std::max(top, sects[k]->GetAsu());
              bottom = std::max(bottom, sects[k]->GetAsd());
              stirrup = std::max(stirrup, sects[k]->GetAsv());
            }
            for (float value : {top, bottom, stirrup}) {
              // The blob holds three floats, but one largest value stands for the whole beam, so
              // it is repeated: 800 is stored as 800, 800, 800 in 12 bytes.
              const float three[3] = {value, value, value};
              BindFloats(w, three, 3);
            }
          }
          w.Exec();
        }
      });
    default: {
      bool handled = false;
      const int rc = SaveReinforceTable(number, handled);
      // The flag has to be tested before the code is used, because an unhandled number returns 0
      // just like a successful write. An error from a handled table is passed on and stops
      // SaveAllTables.
      if (handled) return rc;
      // Tables whose members hold no values for them yet are emptied.
      return WriteDrawingTable(*this, number, [](jcdb::RowWriter&) {});
    }
  }
}
