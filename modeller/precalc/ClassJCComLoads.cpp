#include "precalc/ClassJCCom.h"
#include "geometry/geShape.h"

void ClassJCCom::GetNodeLoad(int /*node*/, int /*comb*/, float& /*N*/, float& /*Mx*/, float& /*My*/, float& /*Qx*/, float& /*Qy*/) {}
void ClassJCCom::GetLineLoad(int /*line*/, int /*comb*/, float& /*c0*/, float& /*c1*/, float& /*c2*/, float& /*c3*/, float& /*c4*/) {}
void ClassJCCom::GetColumnCentre(int /*column*/, double& /*x*/, double& /*y*/) {}
void ClassJCCom::FindColumnAtNode(int /*node*/, int& /*column*/) {}
void ClassJCCom::GetBaseElevation(int /*isAbsolute*/, double /*value*/, int /*node*/, double& /*out*/) {}
void ClassJCCom::GetLoadCentroidOfColumns(int /*n*/, const int* /*columns*/, double& /*x*/, double& /*y*/) {}
void ClassJCCom::GetCentroidOfWalls(int /*nWalls*/, int /*weighted*/, const int* /*walls*/, int /*nColumns*/, const int* /*columns*/, double& /*x*/, double& /*y*/) {}
void ClassJCCom::GetWallCentroid(int /*nWalls*/, const int* /*walls*/, double& /*x*/, double& /*y*/) {}
void ClassJCCom::GetWallCorners(int /*wall*/, Point /*out*/[4]) {}
void ClassJCCom::GetLongestWallAngle(int /*nWalls*/, const int* /*walls*/, double& /*angle*/) {}
void ClassJCCom::GetColumnCorners(int /*node*/, int& /*count*/, double /*xs*/[4], double /*ys*/[4]) {}
void ClassJCCom::CollectMembersInPolygon(int& /*found*/, int& /*firstNode*/, int /*n*/, const double* /*xs*/, const double* /*ys*/, int& /*nColumns*/, int* /*columns*/, int& /*nWalls*/, int* /*walls*/) {}
void ClassJCCom::CollectLinesMeetingMember(int /*nColumns*/, const int* /*columns*/, int /*nWalls*/, const int* /*walls*/, int& /*count*/, int* /*lines*/) {}
void ClassJCCom::FindTieBeamAlignment(double /*angle*/, int& /*parallel*/, int& /*perpendicular*/) {}
void ClassJCCom::GetMemberFootprint(int /*nColumns*/, const int* /*columns*/, int /*nWalls*/, const int* /*walls*/, int /*angleMode*/, double& /*centreX*/, double& /*centreY*/, double& /*sizeX*/, double& /*sizeY*/, double& /*angle*/, int /*useGivenCentre*/, double /*givenX*/, double /*givenY*/) {}
void ClassJCCom::SumMemberLoads(int /*nColumns*/, const int* /*columns*/, int /*nWalls*/, const int* /*walls*/, int /*comb*/, const Point& /*centre*/, double /*angle*/, int /*nOutline*/, const Point* /*outline*/, int /*addAreaLoads*/, double /*baseElevation*/, MemberLoadResult& /*result*/, int /*supportValueB*/) {}
void ClassJCCom::BuildWallGroups(int /*n*/, const double* /*xs*/, const double* /*ys*/) {}
float ClassJCCom::SumSupportSumA(int /*n*/, const float* /*xs*/, const float* /*ys*/) { return 0; }
float ClassJCCom::SumSupportValueB(int /*n*/, const float* /*xs*/, const float* /*ys*/) { return 0; }
void ClassJCCom::WriteCombinationList(FILE* /*file*/, int /*kind*/) {}
void ClassJCCom::WriteCombinationListOwnTitles(FILE* /*file*/, int /*kind*/) {}
void GetColumnSectionShape(int /*kind*/, int /*definitionIndex*/, std::unique_ptr<geShape>& out) { out.reset(); }
