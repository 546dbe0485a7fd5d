// The raft mesh that NewGrid writes, read back by the analysis side's mesh reader.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "MesherTestSupport.h"
#include "NewGrid.h"
#include "dao/zorDAORecordset.h"
#include "dao/zorDAOTableCells.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "io/CBaseReader.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"

namespace mesher_read_back_test {

TEST(MesherReadBack, RaftMeshReadsBackWithTheCountsWritten) {
  const std::string result = meshtest::FreshFolder("readback") + "/result";
  std::filesystem::create_directories(result);
  const std::string bin = BuildDir();
  // NewGrid works on copies, so the example and the templates stay as they are. copy_file fails on
  // an existing target, which is why the folder has to be fresh.
  std::filesystem::copy_file(bin + "/examples/raft/Dravo_0.MDB", result + "/Dravo_0.MDB");
  std::filesystem::copy_file(bin + "/bin/qeljc/ZIZAZEDU02.mdb", result + "/Dravo_1.MDB");
  std::filesystem::copy_file(bin + "/bin/qeljc/ZIZAZEDU04.mdb", result + "/Dravo_2.MDB");
  auto w = [&](const char* n) { return CString(ToWindowsPath(result + "/" + n).c_str()); };
  NewGrid(2000, w("Dravo_0.MDB"), w("Dravo_1.MDB"), w("Dravo_2.MDB"), 0, 0);

  meshtest::OpenDb d(ToWindowsPath(result + "/Dravo_1.MDB"));
  long nodes = 0, plates = 0;
  {
    // The recordset lives only in this block, so it is gone before the mesh is read through the
    // same database.
    zorDAORecordset c(&d.db);
    c.Open(dbOpenDynaset, L"select * from NUMS_ALL");
    ASSERT_FALSE(c.IsEOF());
    // NUMS_ALL holds the counts stored with the mesh. They are compared below with the number of
    // points and plates the reader really creates.
    nodes = static_cast<long>(c.GetFieldValue(L"Nums_Elem_Point").ToInt64());
    plates = static_cast<long>(c.GetFieldValue(L"Nums_Elem_Data").ToInt64());
  }
  ASSERT_GT(plates, 0);
  CreateMainModel();
  // The reader fills the global model, so the model must exist and both pointers must be set
  // before any Read call.
  g_pCurModel = g_pMainModel;
  CBaseReader r;
  g_pMainModel->m_pCalPara->nGrid_Mark_New = 1;
  ::testing::internal::CaptureStdout();
  r.ReadRegionPolygons(d.db);  // the regions that the nodes and plates name
  r.ReadMesh(d.db);
  // What the reader prints is kept and added to the failure messages of the two count checks, so a
  // mismatch shows the reader's own output.
  const std::string printed = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(g_pMainModel->m_aFeaPoint.GetSize(), nodes) << printed;
  EXPECT_EQ(g_pMainModel->m_aFeaPlate.GetSize(), plates) << printed;
  // The plates must cover the raft without gaps or overlaps that change the total. The tolerance
  // is one millionth of 196e6, that is 196 square millimetres.
  double area = 0;
  for (int k = 0; k < g_pMainModel->m_aFeaPlate.GetSize(); ++k) {
    area += g_pMainModel->m_aFeaPlate[k]->m_dArea;
    EXPECT_DOUBLE_EQ(g_pMainModel->m_aFeaPlate[k]->m_dThick, 600.0);
  }
  EXPECT_NEAR(area, 196e6, 196e6 * 1e-6);
  DeleteMainModel();
  // The current pointer referred to the model just deleted. It is cleared so that no later test in
  // this program follows it.
  g_pCurModel = nullptr;
}


// The rows NewGrid hands over as stored are the cells a fetch of the written file gives, every column
// (defaults of the columns not written, "ID", zeros, reals of single columns, no cell in a column
// the table lacks), with and without the node elevations.
TEST(MesherReadBack, RowImagesAreTheCellsTheFileGivesBack) {
  for (const int elevation : {0, 1}) {
    SCOPED_TRACE(elevation == 1 ? "node elevations" : "no node elevations");
    const std::string result = meshtest::FreshFolder("images" + std::to_string(elevation)) + "/result";
    std::filesystem::create_directories(result);
    const std::string bin = BuildDir();
    std::filesystem::copy_file(bin + "/examples/raft/Dravo_0.MDB", result + "/Dravo_0.MDB");
    std::filesystem::copy_file(bin + "/bin/qeljc/ZIZAZEDU02.mdb", result + "/Dravo_1.MDB");
    std::filesystem::copy_file(bin + "/bin/qeljc/ZIZAZEDU04.mdb", result + "/Dravo_2.MDB");
    auto w = [&](const char* n) { return CString(ToWindowsPath(result + "/" + n).c_str()); };
    // The images are declared before the handover, which only points to them, and they stay alive
    // through the NewGrid call that fills them.
    std::vector<zorDAOTableCells::Image> images;
    NewGridHandover handover;
    handover.rowImages = &images;
    ASSERT_EQ(NewGrid(1000, w("Dravo_0.MDB"), w("Dravo_1.MDB"), w("Dravo_2.MDB"), elevation, 0, nullptr, &handover), 1);
    ASSERT_EQ(images.size(), 3u);
    meshtest::OpenDb d(ToWindowsPath(result + "/Dravo_1.MDB"));
    for (const zorDAOTableCells::Image& image : images) {
      SCOPED_TRACE(std::string(image.table.begin(), image.table.end()));
      std::vector<std::wstring> columns;
      for (const std::wstring& n : image.names)
        if (n != L"ID") columns.push_back(n);
      // A column the table lacks: no cell in any row, as a fetch gives it.
      columns.insert(columns.begin() + 1, L"nNotInTheTable");
      // Both objects get the same table and column list, so index k means the same column in each.
      // One is filled from the written file, the other from the image taken over in memory.
      zorDAOTableCells read(image.table, columns), taken(image.table, columns);
      read.Fetch(d.db.Handle());
      taken.TakeImage(image);
      ASSERT_FALSE(read.Failed());
      // An empty table would let the cell comparison below pass without comparing anything.
      ASSERT_GT(read.RowCount(), 0);
      ASSERT_EQ(taken.RowCount(), read.RowCount());
      int differ = 0;
      for (long r = 0; r < read.RowCount(); ++r)
        for (int k = 0; k <= static_cast<int>(columns.size()); ++k) {
          // Both values start at 0 for every cell, so a cell that sets no value compares as 0. The
          // sign bit is compared too because 0.0 and -0.0 are equal to the != operator.
          double a = 0, b = 0;
          const auto ca = read.Cell(r, k, a), cb = taken.Cell(r, k, b);
          if (ca != cb || a != b || std::signbit(a) != std::signbit(b)) {
            // Only the first five differences are reported one by one. The counter goes on, so the
            // final check still gives the total for the table.
            if (differ++ < 5) ADD_FAILURE() << "row " << r << " column " << k << ": " << ca << " " << a << " / " << cb << " " << b;
          }
        }
      EXPECT_EQ(differ, 0);
    }
  }
}

}  // namespace mesher_read_back_test
