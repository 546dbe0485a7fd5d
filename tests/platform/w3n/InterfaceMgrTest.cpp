// The view export of the interface manager: SVG and PNG beside the name asked for.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "w3n/w3nInterfaceMgr.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "winapi/PathMap.h"

// Draws one line into a freshly reset drawing, exports it under an .emf name and checks that an
// SVG and a PNG appear beside that name, while no .emf is made.
TEST(InterfaceMgrTest, ViewExportWritesSvgAndPngBesideTheName) {
  const auto dir = veza_test::PrivateTemp() / "veza-interface-mgr";
  // Files left by an earlier run could satisfy the checks below.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  drawing::Current().Reset();
  ASSERT_EQ(GraphicFunc::AddLine2d(0, 0, 100, 50), 0);
  ASSERT_EQ(w3nInterfaceMgr::exportCurToEmfFile(ToWindowsPath((dir / "review.emf").string()).c_str()), 0);
  std::ifstream svg(dir / "review.svg"), png(dir / "review.png", std::ios::binary);
  ASSERT_TRUE(svg && png);
  EXPECT_NE(std::string(std::istreambuf_iterator<char>(svg), {}).find("<svg"), std::string::npos);
  char sig[8] = {};
  png.read(sig, 8);
  // The explicit length compares all eight raw bytes; sig starts zeroed, so a short read fails
  // here.
  EXPECT_EQ(std::string(sig, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_FALSE(std::filesystem::exists(dir / "review.emf"));
  // A folder that does not exist: non-zero.
  EXPECT_NE(w3nInterfaceMgr::exportCurToEmfFile(ToWindowsPath((dir / "none" / "x.emf").string()).c_str()), 0);
  std::filesystem::remove_all(dir);
}
