#pragma once
// The BLAS's own threads: the engine runs every BLAS call on one thread (its own threads share the
// work out), so a pool the BLAS starts as it loads would only spin idle. OpenBLAS reads its thread
// count once, as it loads.

#include <unistd.h>

#include <cstdlib>

namespace qelfea {

/// One BLAS thread unless the user chose the BLAS's threads; call before the BLAS is loaded.
inline void SetBlasThreadDefault() { setenv("OPENBLAS_NUM_THREADS", "1", 0); }

/// For programs linking the engine's static pieces (the BLAS loaded before main): starts the program
/// again under the default when the user chose none; carries on as it is if that fails.
inline void RestartWithBlasThreadDefault(char** argv)
{
    if (std::getenv("OPENBLAS_NUM_THREADS") != nullptr) return;
    SetBlasThreadDefault();
    execv("/proc/self/exe", argv);
}

}  // namespace qelfea
