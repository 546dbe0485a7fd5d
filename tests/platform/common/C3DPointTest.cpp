/*
 * Checks vector products, normalising and lengths, then fills a face whose destruction must free
 * its points.
 */
#include <gtest/gtest.h>

#include "common/C3DPoint.h"

TEST(C3DPoint, VectorOperationsAndOwningFace) {
  C3DVec a(1, 0, 0), b(0, 1, 0);
  C3DVec c = a.Cross(b);
  EXPECT_DOUBLE_EQ(c.z, 1.0);
  EXPECT_DOUBLE_EQ(C3DVec(3, 4, 0).Normalize().x, 0.6);
  // The difference is (3, 4, 0), so the length is 5.
  EXPECT_DOUBLE_EQ(C3DVec(C3DPoint(1, 1, 1), C3DPoint(4, 5, 1)).Length(), 5.0);
  C3DFace face;
  face.m_points.Add(new C3DPoint(0, 0, 0));
  face.m_points.Add(nullptr);
  face.m_points.Add(new C3DPoint(1, 0, 0));
  EXPECT_EQ(face.m_points.GetSize(), 3);
}  // the face frees its points (checked under valgrind / sanitizers)
