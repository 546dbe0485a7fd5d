// Slab section of every element.
#include <gtest/gtest.h>

#include <vector>

#include "ElementSections.h"

namespace element_sections_test {

namespace {

// Section polygons: a slab 0..10 m (section 1) holding a thickened square 2..5 m (section 2).
struct Sections {
    std::vector<int> sizes{0, 4, 4}, ids{0, 1, 2};
    std::vector<double> thickness{0, 600, 1000};
    std::vector<double> x{0, 0, 0, 10000, 10000, 2000, 2000, 5000, 5000};
    std::vector<double> y{0, 0, 10000, 10000, 0, 2000, 5000, 5000, 2000};
};

}  // namespace

TEST(AssignElementSections, ReferencePointDecidesAndTheMapIsBuiltOncePerLevel) {
    Sections s;
    // Nodes: a quadrilateral whose first diagonal's middle (4000, 4000) lies in the thick square although
    // most of it does not, and a triangle whose reference point lies outside it.
    std::vector<double> nx{0, 1000, 1000, 7000, 7000, 8000}, ny{0, 1000, 7000, 7000, 1000, 8000};
    // quad 1-2-3-4: reference = mid(1, 3) = (4000, 4000); triangle 3-5-4: mid(3, mid(5, 4)) = (7250, 5750).
    std::vector<int> counts{0, 4, 3}, nodes{0, 1, 2, 3, 4, 3, 5, 4};
    std::vector<int> n1(3), n2(3), n3(3), n4(3), sec(3, 0);
    int ready = 0;
    std::vector<int> map;
    quorvel::AssignSectionsFromMap(2, counts.data(), nodes.data(), 100, nx.data(), ny.data(), 2, s.sizes.data(), s.ids.data(),
                                   s.thickness.data(), s.x.data(), s.y.data(), ready, map, n1.data(), n2.data(), n3.data(),
                                   n4.data(), sec.data());
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(sec[1], 2);
    EXPECT_EQ(sec[2], 1);
    EXPECT_EQ(n1[1], 101);
    EXPECT_EQ(n4[1], 104);
    EXPECT_EQ(n4[2], -1);
    // A second region of the level reuses the map: with the thickness of section 2 set to 0 now, its
    // entry (made before) still holds.
    s.thickness[2] = 0;
    std::fill(sec.begin(), sec.end(), 0);
    quorvel::AssignSectionsFromMap(2, counts.data(), nodes.data(), 0, nx.data(), ny.data(), 2, s.sizes.data(), s.ids.data(),
                                   s.thickness.data(), s.x.data(), s.y.data(), ready, map, n1.data(), n2.data(), n3.data(),
                                   n4.data(), sec.data());
    EXPECT_EQ(sec[1], 2);
    // A new level rebuilds it: a section of no thickness takes no face, the slab around it shows.
    ready = 0;
    quorvel::AssignSectionsFromMap(2, counts.data(), nodes.data(), 0, nx.data(), ny.data(), 2, s.sizes.data(), s.ids.data(),
                                   s.thickness.data(), s.x.data(), s.y.data(), ready, map, n1.data(), n2.data(), n3.data(),
                                   n4.data(), sec.data());
    EXPECT_EQ(sec[1], 1);
}

TEST(AssignElementSections, ElementInNoFaceKeepsItsPresetSection) {
    Sections s;
    std::vector<double> nx{0, 20000, 20000, 21000}, ny{0, 0, 1000, 0};
    std::vector<int> counts{0, 3}, nodes{0, 1, 2, 3};
    std::vector<int> n1(2), n2(2), n3(2), n4(2), sec{0, 7};
    int ready = 0;
    std::vector<int> map;
    quorvel::AssignSectionsFromMap(1, counts.data(), nodes.data(), 0, nx.data(), ny.data(), 2, s.sizes.data(), s.ids.data(),
                                   s.thickness.data(), s.x.data(), s.y.data(), ready, map, n1.data(), n2.data(), n3.data(),
                                   n4.data(), sec.data());
    EXPECT_EQ(sec[1], 7);
}

}  // namespace element_sections_test
