#include "w3n/w3nDbObjects.h"

namespace {

struct SnapSwitches {
  int objectSnap = 1, snapTracking = 1, polarTracking = 1;
};

SnapSwitches& Current() {
  static SnapSwitches s;
  return s;
}

SnapSwitches& Recorded() {
  static SnapSwitches s;
  return s;
}

}  // namespace

int GlobalVariable::IsObjectSnapOn() { return Current().objectSnap; }
int GlobalVariable::IsObjectSnapTrackOn() { return Current().snapTracking; }
int GlobalVariable::IsPolorTrackOn() { return Current().polarTracking; }

void GlobalVariable::SetSnapSwitches(int objectSnap, int snapTracking, int polarTracking) {
  Current() = {objectSnap, snapTracking, polarTracking};
}

void GlobalVariable::RecordSnapSwiths() { Recorded() = Current(); }
void GlobalVariable::ResumeSnapSwiths() { Current() = Recorded(); }
