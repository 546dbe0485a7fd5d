// A library that names a function no library defines: loading it with every symbol bound fails.
extern "C" int ProbeNowhereDefined();
extern "C" __attribute__((visibility("default"))) int ProbeBroken() { return ProbeNowhereDefined(); }
