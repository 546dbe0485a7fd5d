#include "kovdata/kovBuilderInterface.h"
#include "framework/kovProjectInfo.h"

#include <algorithm>
#include <string>

namespace {

int CopyIfRoom(const std::wstring& s, wchar_t* buffer, int& size) {
  if (!buffer || static_cast<int>(s.size()) >= size) return 1;
  std::copy(s.begin(), s.end(), buffer);
  buffer[s.size()] = 0;
  size = static_cast<int>(s.size());
  return 0;
}

std::wstring HostProject() {
  kovProjectInfo::LoadProjectPath();
  return kovProjectInfo::ProjectPath().GetString();
}

}  // namespace

kovBuilderInterface::kovBuilderInterface() = default;
kovBuilderInterface::~kovBuilderInterface() = default;

int kovBuilderInterface::GetProjectPath(wchar_t* buffer, int& size) { return CopyIfRoom(HostProject(), buffer, size); }

int kovBuilderInterface::GetProjectName(wchar_t* buffer, int& size) {
  std::wstring p = HostProject();
  if (p.empty()) return 1;
  std::size_t cut = p.find_last_of(L"\\/");
  return CopyIfRoom(cut == std::wstring::npos ? p : p.substr(cut + 1), buffer, size);
}

int kovBuilderInterface::ProjectSpec() { return 0; }
int kovBuilderInterface::NumStdFlr() { return 0; }
int kovBuilderInterface::StdFlrID(int index) { return index; }
int kovBuilderInterface::NumFloor() { return 0; }
double kovBuilderInterface::FloorLevelBottom(int) { return 0.0; }
double kovBuilderInterface::FloorHeight(int) { return 0.0; }
int kovBuilderInterface::StdFlrIndexOfFloor(int) { return -1; }
const wchar_t* kovBuilderInterface::FloorName(int) { return L""; }
int kovBuilderInterface::FloorID(int index) { return index; }
int kovBuilderInterface::NumColSect() { return 0; }
int kovBuilderInterface::ColSectSpec() { return 0; }
int kovBuilderInterface::ColSectData(int, geColSect&) { return 0; }
int kovBuilderInterface::ColSectData(int, int*) { return 0; }
const wchar_t* kovBuilderInterface::ColSectName(int) { return nullptr; }
int kovBuilderInterface::ColSectID(int index) { return index; }
int kovBuilderInterface::NumBeamSect() { return 0; }
int kovBuilderInterface::BeamSectSpec() { return 0; }
int kovBuilderInterface::BeamSectData(int, geBeamSect&) { return 0; }
int kovBuilderInterface::BeamSectData(int, int*) { return 0; }
const wchar_t* kovBuilderInterface::BeamSectName(int) { return nullptr; }
int kovBuilderInterface::BeamSectID(int index) { return index; }
int kovBuilderInterface::NumBraceSect() { return 0; }
int kovBuilderInterface::BraceSectSpec() { return 0; }
int kovBuilderInterface::BraceSectData(int, geColSect&) { return 0; }
int kovBuilderInterface::BraceSectData(int, int*) { return 0; }
const wchar_t* kovBuilderInterface::BraceSectName(int) { return nullptr; }
int kovBuilderInterface::BraceSectID(int index) { return index; }
int kovBuilderInterface::NumWallSect() { return 0; }
int kovBuilderInterface::WallSectData(int, int*) { return 0; }
int kovBuilderInterface::WallSectID(int index) { return index; }
int kovBuilderInterface::JointSpec() { return 0; }
int kovBuilderInterface::NumJoint() { return 0; }
int kovBuilderInterface::JointPos(int, double&, double&) { return 0; }
double kovBuilderInterface::JointHDiff(int) { return 0.0; }
int kovBuilderInterface::JointID(int index) { return index; }
int kovBuilderInterface::NumGrid() { return 0; }
int kovBuilderInterface::GridJoint1(int) { return -1; }
int kovBuilderInterface::GridJoint2(int) { return -1; }
int kovBuilderInterface::GridID(int index) { return index; }
int kovBuilderInterface::NumGridAxis() { return 0; }
int kovBuilderInterface::GridAxisCenterJoint(int) { return -1; }
int kovBuilderInterface::GridAxisJoint1(int) { return -1; }
int kovBuilderInterface::GridAxisJoint2(int) { return -1; }
const wchar_t* kovBuilderInterface::GridAxisLabel(int) { return L""; }
int kovBuilderInterface::GridAxisNo(int) { return 0; }
int kovBuilderInterface::GridAxisOfGrid(int) { return -1; }
int kovBuilderInterface::GridAxisSpec() { return 0; }
int kovBuilderInterface::GridTag(int) { return -1; }
const wchar_t* kovBuilderInterface::GridAxisName(int) { return L""; }
int kovBuilderInterface::NumColSeg() { return 0; }
int kovBuilderInterface::ColSegSect(int) { return -1; }
int kovBuilderInterface::ColSegJoint(int) { return -1; }
double kovBuilderInterface::ColSegEccX(int) { return 0.0; }
double kovBuilderInterface::ColSegEccY(int) { return 0.0; }
double kovBuilderInterface::ColSegAngle(int) { return 0.0; }
double kovBuilderInterface::ColSegHDiffB(int) { return 0.0; }
int kovBuilderInterface::ColSegID(int index) { return index + 1; }
int kovBuilderInterface::ColSegPier(int) { return -1; }
int kovBuilderInterface::NumWallSeg() { return 0; }
int kovBuilderInterface::WallSegSect(int) { return -1; }
int kovBuilderInterface::WallSegMaterial(int) { return 0; }
int kovBuilderInterface::WallSegThick(int) { return 0; }
int kovBuilderInterface::WallSegGrid(int) { return -1; }
double kovBuilderInterface::WallSegEcc(int) { return 0.0; }
double kovBuilderInterface::WallSegHDiffT1(int) { return 0.0; }
double kovBuilderInterface::WallSegHDiffT2(int) { return 0.0; }
double kovBuilderInterface::WallSegHDiffB(int) { return 0.0; }
int kovBuilderInterface::WallSegID(int index) { return index + 1; }
int kovBuilderInterface::WallSegOpening(int, double&, double&) { return 0; }
int kovBuilderInterface::NumBeamSeg() { return 0; }
int kovBuilderInterface::BeamSegSect(int) { return -1; }
int kovBuilderInterface::BeamSegGrid(int) { return -1; }
double kovBuilderInterface::BeamSegEcc(int) { return 0.0; }
double kovBuilderInterface::BeamSegHDiff1(int) { return 0.0; }
double kovBuilderInterface::BeamSegHDiff2(int) { return 0.0; }
int kovBuilderInterface::BeamSegID(int index) { return index + 1; }
