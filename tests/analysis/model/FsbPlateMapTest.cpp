// Plates of the integral foundation over plates of the waterproof slab, through the map and without it.
#include <gtest/gtest.h>

#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "loads/LoadTotals.h"
#include "ModelFixture.h"

namespace {

CFeaPlate* Square(CFeaPlateArray& list, double x0, double y0, double side) {
  CFeaPlate* p = new CFeaPlate;
  p->m_nIndex = static_cast<int>(list.GetSize());
  p->m_poly = gePolygon2d(std::vector<gePoint2d>{{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}});
  p->CalcuGemoPara();
  list.Add(p);
  return p;
}

TEST(FsbPlateMap, FirstCornerFindsTheSlabPlateWithAndWithoutTheMap) {
  MainModelScope scope;
  CFsbModel fsb;
  CFsbModel* saved = g_pFsbModel;
  g_pFsbModel = &fsb;
  CFeaPlateArray& plates = scope.M().m_aFeaPlate;
  // Slab plates of 6 m from x = 0 and x = 6 m; plates of 1 m whose first corner lies on the first, on the
  // second (at its edge) and beyond both.
  CFeaPlate* s0 = Square(fsb.m_aFeaPlate, 0, 0, 6000);
  CFeaPlate* s1 = Square(fsb.m_aFeaPlate, 6000, 0, 6000);
  const CFeaPlate* a = Square(plates, 500, 500, 1000);
  const CFeaPlate* b = Square(plates, 12000, 3000, 1000);
  const CFeaPlate* c = Square(plates, 14000, 3000, 1000);
  const CFeaPlate* expect[3] = {s0, s1, nullptr};
  for (int pass = 0; pass < 2; ++pass) {  // searched, then mapped
    if (pass == 1) BuildFeaPlateRegionMap(scope.M(), &fsb);
    EXPECT_EQ(FsbPlateUnder(scope.M(), &fsb, *a), expect[0]) << pass;
    EXPECT_EQ(FsbPlateUnder(scope.M(), &fsb, *b), expect[1]) << pass;
    EXPECT_EQ(FsbPlateUnder(scope.M(), &fsb, *c), expect[2]) << pass;
  }
  // A slab list that changed after the map was built is searched again.
  fsb.m_aFeaPlate.RemoveAt(0);
  delete s0;
  EXPECT_EQ(FsbPlateUnder(scope.M(), &fsb, *a), nullptr);
  EXPECT_EQ(FsbPlateUnder(scope.M(), &fsb, *b), s1);
  g_pFsbModel = saved;
}

}  // namespace
