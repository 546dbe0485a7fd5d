// Meshing input read from its text file and drawn before meshing.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "model/PreMeshView.h"
#include "winapi/PathMap.h"

namespace pre_mesh_view_test {

namespace {

using drawing::Entity;

// An entity holds only a reference to its layer, so the name has to be looked up through
// GraphicFunc.
std::wstring LayerOf(const Entity& e) {
  huxLayer layer;
  GraphicFunc::GetLayerAt(e.layer, layer);
  return layer.GetName();
}

TEST(PreMeshView, TriangleLineAndTwoPoints) {
  const auto file = veza_test::PrivateTemp() / ("CAL_TEST1_" + std::to_string(::getpid()) + ".DAT");
  // Each block starts with its count: 3 numbered points for the first face, 0 for the second, 1
  // line given by its number and both end points, then 2 single points. The temporary stream
  // closes at the end of the statement, so the text is on disk before it is read.
  std::ofstream(file) << "3\n1 0 0\n2 1000 0\n3 0 500.5\n0\n1\n1 2 0 0 1000 0\n2\n1 100 200\n2 -50 0\n";
  CBaseMesh mesh;
  mesh.ReadMeshFile(CString(ToWindowsPath(file.string()).c_str()));
  // Removed ahead of the assertions, since a failed ASSERT returns from the test at once.
  std::filesystem::remove(file);
  ASSERT_EQ(mesh.m_pFace1->m_points.GetSize(), 3);
  EXPECT_EQ(mesh.m_pFace1->m_points[2]->y, 500.5);
  EXPECT_EQ(mesh.m_pFace2->m_points.GetSize(), 0);
  ASSERT_EQ(mesh.m_aLine.GetSize(), 1);
  EXPECT_EQ(mesh.m_aLine[0]->pt2.x, 1000.0);
  ASSERT_EQ(mesh.m_aPoint.GetSize(), 2);
  EXPECT_EQ(mesh.m_aPoint[1]->x, -50.0);

  // The current drawing is shared state; entities left in it would upset the count and the indices
  // below.
  GraphicFunc::ClearCurrentMdl();
  mesh.DrawMesh();
  const auto& entities = drawing::Current().entities;
  // The empty second face adds no entity: 1 + 0 + 1 + 2 = 4.
  ASSERT_EQ(entities.size(), 4u);  // triangle, line, two circles
  EXPECT_TRUE(entities[0].closed);
  EXPECT_EQ(entities[0].verts.size(), 3u);
  EXPECT_EQ(entities[1].kind, huxEntityKind::Line);
  EXPECT_EQ(entities[2].kind, huxEntityKind::Circle);
  EXPECT_EQ(entities[3].radius, 20.0);
  for (const Entity& e : entities) EXPECT_EQ(LayerOf(e), L"Mesh前");
}

TEST(PreMeshView, MissingOrShortFile) {
  CBaseMesh mesh;
  mesh.ReadMeshFile(L"C:\\no\\such\\CAL_TEST9.DAT");
  // Both faces exist even when nothing could be read, so they can be used without a null test.
  EXPECT_EQ(mesh.m_pFace1->m_points.GetSize(), 0);
  GraphicFunc::ClearCurrentMdl();
  mesh.DrawMesh();
  EXPECT_TRUE(drawing::Current().entities.empty());
  std::uint64_t id = 0;
  EXPECT_EQ(GraphicFunc::GetLayerIDByName(L"Mesh前", &id), 0);  // only the layer

  // A count beyond the lines the file holds reads what is there.
  const auto file = veza_test::PrivateTemp() / ("CAL_TEST2_" + std::to_string(::getpid()) + ".DAT");
  // One record follows the count of 1000000, so one point is kept and the later blocks stay empty.
  std::ofstream(file) << "1000000\n1 5 6\n";
  CBaseMesh short_;
  short_.ReadMeshFile(CString(ToWindowsPath(file.string()).c_str()));
  std::filesystem::remove(file);
  EXPECT_EQ(short_.m_pFace1->m_points.GetSize(), 1);
  EXPECT_EQ(short_.m_aLine.GetSize(), 0);
}

}  // namespace

}  // namespace pre_mesh_view_test
