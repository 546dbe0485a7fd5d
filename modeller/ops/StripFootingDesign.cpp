#include "ops/StripFootingDesign.h"

#include "ops/clsAppLine.h"
#include "precalc/StripFootingCheck.h"

namespace {

StripDesignHandOver g_handOver;
StripDesignResults g_results;
StripFootingDesignFunction g_design = nullptr;

}  // namespace

StripDesignHandOver& GetStripDesignHandOver() { return g_handOver; }

StripDesignResults& GetStripDesignResults() { return g_results; }

StripFootingDesignFunction SetStripFootingDesign(StripFootingDesignFunction design) {
  const StripFootingDesignFunction before = g_design;
  g_design = design;
  return before;
}

int RunStripFootingDesign(int code, const std::vector<long>& gridNumbers, clsAppTJ& operation) {
  if (g_design != nullptr) return g_design(code, gridNumbers, operation);
  return SizeStripFootings(code, 0, 0, static_cast<int>(gridNumbers.size()), gridNumbers.data(), operation);
}
