// Plate lists checked for a plate given twice, by hand: a plate is marked at its own index, and a plate of
// another model with the same index is compared among the rest.
#include <gtest/gtest.h>

#include <vector>

#include "fea/CFeaPlate.h"
#include "stages/PlateLists.h"

namespace {

TEST(PlateLists, NoPlateTwice) {
  CFeaPlate a, b, other, loose;
  a.m_nIndex = 0;
  b.m_nIndex = 3;
  other.m_nIndex = 0;  // plate 0 of another model
  loose.m_nIndex = -1;
  struct Case {
    std::vector<CFeaPlate*> plates;
    bool nullsPass, expected;
  };
  const Case cases[] = {
      {{}, false, true},
      {{&a, &b}, false, true},
      {{&a, &b, &a}, false, false},
      {{&a, &other}, false, true},
      {{&a, &other, &other}, false, false},
      {{&other, &a, &b, &a}, false, false},  // the mark of index 0 taken by the other model's plate
      {{&a, nullptr, &b}, true, true},
      {{&a, nullptr, &b}, false, false},
      {{&loose, &a}, false, true},
      {{&loose, &a, &loose}, false, false},
  };
  int row = 0;
  for (const Case& c : cases) EXPECT_EQ(NoPlateTwice(c.plates, c.nullsPass), c.expected) << "row " << row++;
}

}  // namespace
