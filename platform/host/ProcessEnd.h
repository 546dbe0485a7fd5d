#pragma once
// The end of the host process.

namespace veza {

/// Ends the process with `status` at once: the C streams are flushed, then the large anonymous
/// blocks (heaps, thread heaps, mapped blocks) are handed back on `threads` threads side by side
/// before _exit, instead of by the kernel on one thread as the process goes (with a library preloaded,
/// LD_PRELOAD, the kernel takes them: the library's state may lie in them). Exit handlers and
/// static destructors do not run: every file and database must be closed before the call.
[[noreturn]] void EndProcessNow(int status, int threads);

/// Whether code the program did not link runs in the process: LD_PRELOAD or LD_AUDIT set now or at
/// start, or a library mapped before the program's own (a preloaded one that renamed its entry). The
/// process then ends by the normal exit path: such a library's exit handlers and destructors run.
bool ForeignCodeLoaded();

}  // namespace veza
