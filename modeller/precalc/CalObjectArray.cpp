#include "precalc/CalObjectArray.h"

std::vector<CObject*> g_CalObjectArray;

void ClearCalObjectArray() {
  while (!g_CalObjectArray.empty()) {
    delete g_CalObjectArray.back();
    g_CalObjectArray.pop_back();
  }
}
