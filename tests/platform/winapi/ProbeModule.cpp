// Loaded by name in the dynamic-loading test.
extern "C" __attribute__((visibility("default"))) int ProbeAnswer() { return 4711; }

static int g_loads = 0;
extern "C" __attribute__((visibility("default"))) int ProbeCountLoads() { return ++g_loads; }
