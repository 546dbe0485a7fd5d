# Node springs, spring reactions, zero-stress area and region settlement inputs.
veza_add_gtest(test_model_springs SOURCES NodeSpringsTest.cpp LoadListingTest.cpp FsbPlateMapTest.cpp LIBS qelZoroZari)
veza_add_gtest(test_model_spring_reactions SOURCES SpringReactionsTest.cpp ZeroStressTest.cpp RegionSettleTest.cpp LIBS qelZoroZari)
