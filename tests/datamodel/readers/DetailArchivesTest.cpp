// Detailing archives of the drawing folder: element archive and plate reinforcement sets, with
// damaged files (counts beyond the bytes, node positions outside their section, short files).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include "ReaderProject.h"
#include "fea/JCFeaPlate.h"
#include "fea/JCFeaPoint.h"
#include "geometry/JCZivPoly.h"
#include "readers/DetailArchives.h"
#include "walk/JCBaseMap.h"

namespace fs = std::filesystem;

namespace {

struct Bytes {
  std::string s;
  Bytes& I(std::int32_t v) { return s.append(reinterpret_cast<const char*>(&v), 4), *this; }
  Bytes& R(double v) { return s.append(reinterpret_cast<const char*>(&v), 8), *this; }
  Bytes& S(const std::string& raw) { return s.append(raw), *this; }
};

void Put(const ReaderProject& project, const char* name, const std::string& bytes) {
  std::ofstream(project.Root() / "基础施工图" / name, std::ios::binary) << bytes;
}

// Three polygons (the first a 4-point square of cap 3), one waterproof-slab polygon, ten nodes on
// the x axis, three of the slab's; two plates on nodes (3, 4, 9) and (0, 1, 2), one slab plate.
Bytes ElementArchive(int version = 20191230) {
  Bytes b;
  b.I(version);
  b.I(3);
  b.I(4).R(0).R(0).R(1000).R(0).R(1000).R(1000).R(0).R(1000).I(0).I(10003);
  b.I(3).R(0).R(0).R(500).R(0).R(0).R(500).I(1).I(2);
  b.I(0).I(0).I(5);
  b.I(1).I(3).R(0).R(0).R(9).R(0).R(0).R(9).I(0).I(20001);
  b.I(10);
  for (int i = 0; i < 10; ++i) b.R(100.0 * i).R(0.0);
  b.I(3).R(0).R(0).R(9).R(0).R(0).R(9);
  b.I(2);
  b.R(450).R(-25).I(7).I(-1).I(3).I(3).I(4).I(9).I(2);
  b.R(100).R(0).I(10001).I(2).I(3).I(0).I(1).I(2).I(0);
  b.I(1);
  b.R(3).R(3).I(20001).I(-1).I(3).I(0).I(1).I(2).I(0);
  return b;
}

}  // namespace

TEST(DetailArchives, ElementArchiveFillsTheDetailLists) {
  ReaderProject project("detail-element");
  Put(project, "element.data", ElementArchive().s);
  JCDetailModel model;
  ASSERT_EQ(ReadElementArchive(&model), 1);
  JCBaseModel& m = *model.GetBaseModel();
  ASSERT_EQ(m.m_DetailZivPolyArray.GetSize(), 3);
  ASSERT_EQ(m.m_DetailFsbZivPolyArray.GetSize(), 1);
  ASSERT_EQ(m.m_DetailFeaPointArray.GetSize(), 10);
  ASSERT_EQ(m.m_DetailFsbFeaPointArray.GetSize(), 3);
  ASSERT_EQ(m.m_DetailFeaPlateArray.GetSize(), 2);
  ASSERT_EQ(m.m_DetailFsbFeaPlateArray.GetSize(), 1);

  const JCZivPoly& square = *m.m_DetailZivPolyArray[0];
  EXPECT_EQ(square.m_Poly.NumVerts(), 4);
  EXPECT_EQ(square.m_nRaftID, 10003);
  EXPECT_EQ(square.m_bHole, 0);
  EXPECT_EQ(square.m_bFsb, 0);
  EXPECT_EQ(m.m_DetailZivPolyArray[1]->m_bHole, 1);
  EXPECT_EQ(m.m_DetailZivPolyArray[2]->m_Poly.NumVerts(), 0);
  EXPECT_EQ(m.m_DetailFsbZivPolyArray[0]->m_bFsb, 1);
  EXPECT_EQ(m.m_DetailFsbZivPolyArray[0]->m_nRaftID, 20001);

  EXPECT_EQ(m.m_DetailFeaPointArray[9]->m_nIndex, 9);
  EXPECT_DOUBLE_EQ(m.m_DetailFeaPointArray[9]->m_pt.x, 900.0);
  EXPECT_DOUBLE_EQ(m.m_DetailFeaPointArray[9]->m_pt.z, 0.0);

  const JCFeaPlate& p = *m.m_DetailFeaPlateArray[0];
  EXPECT_DOUBLE_EQ(p.m_ptCenter.x, 450.0);
  EXPECT_DOUBLE_EQ(p.m_ptCenter.y, -25.0);
  EXPECT_EQ(p.m_nOwnerID, 7);
  EXPECT_EQ(p.m_nColumnPier, -1);
  EXPECT_EQ(p.m_nPoly, 2);
  ASSERT_EQ(p.m_aPoints.GetSize(), 3);
  EXPECT_EQ(p.m_aPoints[0], m.m_DetailFeaPointArray[3]);
  EXPECT_EQ(p.m_aPoints[1], m.m_DetailFeaPointArray[4]);
  EXPECT_EQ(p.m_aPoints[2], m.m_DetailFeaPointArray[9]);
  EXPECT_EQ(p.m_bFsb, 0);
  EXPECT_EQ(p.GetJCModel(), &model);
  const JCFeaPlate& s = *m.m_DetailFsbFeaPlateArray[0];
  EXPECT_EQ(s.m_bFsb, 1);
  EXPECT_EQ(s.m_aPoints[2], m.m_DetailFsbFeaPointArray[2]);
}

TEST(DetailArchives, OldOrEmptyArchives) {
  ReaderProject project("detail-old");
  JCDetailModel model;
  EXPECT_EQ(ReadElementArchive(&model), 0);  // no file
  Put(project, "element.data", ElementArchive(20140710).s);
  EXPECT_EQ(ReadElementArchive(&model), 0);
  EXPECT_EQ(model.GetBaseModel()->m_DetailFeaPointArray.GetSize(), 0);

  Bytes empty;
  empty.I(20191230).I(0).I(0).I(0).I(-3).I(0).I(0);
  Put(project, "element.data", empty.s);
  EXPECT_EQ(ReadElementArchive(&model), 1);
  JCBaseModel& m = *model.GetBaseModel();
  EXPECT_EQ(m.m_DetailZivPolyArray.GetSize() + m.m_DetailFsbZivPolyArray.GetSize() +
                m.m_DetailFeaPointArray.GetSize() + m.m_DetailFsbFeaPointArray.GetSize() +
                m.m_DetailFeaPlateArray.GetSize() + m.m_DetailFsbFeaPlateArray.GetSize(),
            0);
}

// A damaged archive is refused whole with its reason: the lists read before stay as they were.
TEST(DetailArchives, DamagedElementArchiveIsRefusedWhole) {
  const std::string good = ElementArchive().s;
  // Byte offset of the node count: version and the four polygons.
  const size_t nodes = 4 + 4 + (4 + 64 + 8) + (4 + 48 + 8) + (4 + 8) + 4 + (4 + 48 + 8);
  const size_t plates = nodes + 4 + 160 + 4 + 48;  // detail plate count
  auto with = [&good](size_t at, const std::string& bytes) { return std::string(good).replace(at, bytes.size(), bytes); };
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"node count beyond the bytes", with(nodes, Bytes().I(1000000).s)},
      // third node of the first plate: only 0 ... 9 exist
      {"node position outside its section", with(plates + 4 + 16 + 8 + 4 + 8, Bytes().I(10).s)},
      {"node x not a number", with(nodes + 4, Bytes().R(std::nan("")).s)},
      {"plate centre infinite", with(plates + 4, Bytes().R(HUGE_VAL).s)},
      {"cut inside the second plate", good.substr(0, plates + 4 + 70)},
      {"plate count beyond the bytes", good.substr(0, plates + 4 + 50)},
      {"cut inside the version", good.substr(0, 3)},
      {"a byte after the last plate", good + "x"},
      {"stamp newer than any written", with(0, Bytes().I(20191231).s)},
  };
  for (const auto& c : cases) {
    ReaderProject project("detail-damaged");
    JCDetailModel model;
    Bytes one;
    one.I(20191230).I(0).I(0).I(1).R(5).R(6).I(0).I(1).R(1).R(2).I(0).I(-1).I(1).I(0).I(0).I(0);
    Put(project, "element.data", one.s);
    ASSERT_EQ(ReadElementArchive(&model), 1);
    JCBaseModel& m = *model.GetBaseModel();
    JCFeaPlate* before = m.m_DetailFeaPlateArray[0];
    Put(project, "element.data", c.bytes);
    CString reason;
    EXPECT_EQ(ReadElementArchive(&model, &reason), -1) << c.what;
    EXPECT_FALSE(reason.IsEmpty()) << c.what;
    EXPECT_EQ(m.m_DetailZivPolyArray.GetSize(), 0) << c.what;
    ASSERT_EQ(m.m_DetailFeaPointArray.GetSize(), 1) << c.what;
    EXPECT_DOUBLE_EQ(m.m_DetailFeaPointArray[0]->m_pt.x, 5.0) << c.what;
    ASSERT_EQ(m.m_DetailFeaPlateArray.GetSize(), 1) << c.what;
    EXPECT_EQ(m.m_DetailFeaPlateArray[0], before) << c.what;
  }
}

TEST(DetailArchives, ReinforcementSetsByPlatePosition) {
  ReaderProject project("detail-rebar");
  Put(project, "element.data", ElementArchive().s);
  JCDetailModel model;
  ASSERT_EQ(ReadElementArchive(&model), 1);
  JCBaseModel& m = *model.GetBaseModel();

  Bytes first;
  first.I(20191230).I(2).R(111).R(112).R(121).R(122).I(1).R(131).R(132);
  Put(project, "Asdx.data", first.s);
  ASSERT_EQ(ReadPlateRebarArchive(&model, 1), 1);
  EXPECT_DOUBLE_EQ(m.m_DetailFeaPlateArray[1]->m_dRebar[0], 121.0);
  EXPECT_DOUBLE_EQ(m.m_DetailFsbFeaPlateArray[0]->m_dRebar[1], 132.0);

  Bytes zero;
  zero.I(20191230).I(2).R(500).R(420).R(0).R(0).I(1).R(0).R(0);
  Put(project, "Asdy.data", zero.s);
  EXPECT_EQ(ReadPlateRebarArchive(&model, 3), 1);
  EXPECT_DOUBLE_EQ(m.m_DetailFeaPlateArray[0]->m_dRebar[0], 500.0);
  EXPECT_DOUBLE_EQ(m.m_DetailFeaPlateArray[0]->m_dRebar[1], 420.0);
  EXPECT_DOUBLE_EQ(m.m_DetailFeaPlateArray[1]->m_dRebar[0], 0.0);
  EXPECT_DOUBLE_EQ(m.m_DetailFeaPlateArray[1]->m_dRebar[1], 0.0);

  Put(project, "Asux.data", zero.s);
  EXPECT_EQ(ReadPlateRebarArchive(&model, 4), 0);
  EXPECT_EQ(PlateRebarArchiveName(4), nullptr);
  EXPECT_EQ(ReadPlateRebarArchive(&model, 2), 0);  // no "Asuy.data"
  Bytes old;
  old.I(20140710).I(2).R(99).R(99).R(99).R(99).I(0);
  Put(project, "Asux.data", old.s);
  EXPECT_EQ(ReadPlateRebarArchive(&model, 0), 0);
  EXPECT_DOUBLE_EQ(m.m_DetailFeaPlateArray[0]->m_dRebar[0], 500.0);
}

// A set that does not hold one finite pair per plate, or not whole, is refused: no plate changes.
TEST(DetailArchives, DamagedReinforcementSetIsRefusedWhole) {
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"one detail pair for two plates", Bytes().I(20191230).I(1).R(7).R(8).I(1).R(9).R(9)},
      {"two slab pairs for one plate", Bytes().I(20191230).I(2).R(7).R(8).R(7).R(8).I(2).R(1).R(2).R(3).R(4)},
      {"a pair not a number", Bytes().I(20191230).I(2).R(7).R(std::nan("")).R(7).R(8).I(1).R(9).R(9)},
      {"count beyond the bytes", Bytes().I(20191230).I(2).R(7).R(8).R(9)},
      {"slab count cut", Bytes().I(20191230).I(2).R(7).R(8).R(7).R(8).S(std::string(2, '\x01'))},
      {"a byte after the last pair", Bytes().I(20191230).I(2).R(7).R(8).R(7).R(8).I(1).R(9).R(9).S("x")},
      {"stamp newer than any written", Bytes().I(20200101).I(2).R(7).R(8).R(7).R(8).I(1).R(9).R(9)},
  };
  for (const auto& c : cases) {
    ReaderProject project("detail-rebar-damaged");
    Put(project, "element.data", ElementArchive().s);
    JCDetailModel model;
    ASSERT_EQ(ReadElementArchive(&model), 1);
    JCBaseModel& m = *model.GetBaseModel();
    Put(project, "Asux.data", Bytes().I(20191230).I(2).R(1).R(2).R(3).R(4).I(1).R(5).R(6).s);
    ASSERT_EQ(ReadPlateRebarArchive(&model, 0), 1);
    Put(project, "Asux.data", c.bytes.s);
    CString reason;
    EXPECT_EQ(ReadPlateRebarArchive(&model, 0, &reason), -1) << c.what;
    EXPECT_FALSE(reason.IsEmpty()) << c.what;
    EXPECT_DOUBLE_EQ(m.m_DetailFeaPlateArray[0]->m_dRebar[0], 1.0) << c.what;
    EXPECT_DOUBLE_EQ(m.m_DetailFeaPlateArray[1]->m_dRebar[1], 4.0) << c.what;
    EXPECT_DOUBLE_EQ(m.m_DetailFsbFeaPlateArray[0]->m_dRebar[0], 5.0) << c.what;
  }
}
