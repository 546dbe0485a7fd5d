#pragma once
// The BLAS's own threads: the engine runs every BLAS call on one thread (its own threads share the
// work out), so a pool the BLAS starts as it loads would only spin idle. OpenBLAS reads its thread
// count once, as it loads; a program linking the engine gets its pool stopped by the engine itself.

#include <cstdlib>

namespace qelfea {

/// One BLAS thread unless the user chose the BLAS's threads; call before the BLAS is loaded.
inline void SetBlasThreadDefault() { setenv("OPENBLAS_NUM_THREADS", "1", 0); }

}  // namespace qelfea
