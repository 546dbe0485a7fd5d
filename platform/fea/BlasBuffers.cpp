#include "fea/BlasBuffers.h"

#include <dlfcn.h>
#include <sys/mman.h>

#include <atomic>

namespace {

// A buffer as OpenBLAS makes one: 128 MiB of address space (its BUFFER_SIZE) and a page; only the
// pages its packing writes come in, and they stay in for the thread's next call.
constexpr std::size_t kBytes = (std::size_t{128} << 20) + 4096;
// Buffers a thread keeps given back (a call that makes another inside it holds two).
constexpr int kKept = 4;
// Buffers of ours at once; past that the BLAS's own allocator serves.
constexpr int kSlots = 256;

std::atomic<void*> g_ours[kSlots];
std::atomic<int> g_high{0};   // slots ever taken: [0, g_high) holds every buffer of ours
std::atomic<std::size_t> g_made{0};

thread_local void* t_kept[kKept];
thread_local int t_count = 0;
thread_local bool t_ending = false;

void* Make()
{
    void* p = ::mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    for (int s = 0; s < kSlots; ++s) {
        void* none = nullptr;
        if (g_ours[s].compare_exchange_strong(none, p)) {
            for (int h = g_high.load(); h < s + 1 && !g_high.compare_exchange_weak(h, s + 1);) {
            }
            g_made.fetch_add(1, std::memory_order_relaxed);
            return p;
        }
    }
    ::munmap(p, kBytes);
    return nullptr;
}

int SlotOf(void* p)
{
    const int high = g_high.load(std::memory_order_acquire);
    for (int s = 0; s < high; ++s)
        if (g_ours[s].load(std::memory_order_relaxed) == p) return s;
    return -1;
}

// The slot is cleared first: the address may be mapped again as soon as it is unmapped.
void Unmake(int slot)
{
    if (void* p = g_ours[slot].exchange(nullptr)) ::munmap(p, kBytes);
}

// A thread's kept buffers go back as it ends.
struct Release {
    ~Release()
    {
        t_ending = true;
        while (t_count > 0) {
            const int s = SlotOf(t_kept[--t_count]);
            if (s >= 0) Unmake(s);
        }
    }
};
thread_local Release t_release;

// The BLAS's own pair, for the buffers it made (a buffer is always given back to its maker).
void* (*TheirAlloc())(int)
{
    static void* (*f)(int) = reinterpret_cast<void* (*)(int)>(::dlsym(RTLD_NEXT, "blas_memory_alloc"));
    return f;
}
void (*TheirFree())(void*)
{
    static void (*f)(void*) = reinterpret_cast<void (*)(void*)>(::dlsym(RTLD_NEXT, "blas_memory_free"));
    return f;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void* blas_memory_alloc(int procpos)
{
    if (t_count > 0) return t_kept[--t_count];
    if (void* p = Make()) return p;
    void* (*theirs)(int) = TheirAlloc();
    return theirs ? theirs(procpos) : nullptr;
}

extern "C" __attribute__((visibility("default"))) void blas_memory_free(void* p)
{
    if (p == nullptr) return;
    const int s = SlotOf(p);
    if (s < 0) {
        if (void (*theirs)(void*) = TheirFree()) theirs(p);
        return;
    }
    if (!t_ending && t_count < kKept) {
        static_cast<void>(&t_release);   // its end gives the kept buffers back
        t_kept[t_count++] = p;
        return;
    }
    Unmake(s);
}

namespace qelfea {

std::size_t BlasBuffersMade() { return g_made.load(std::memory_order_relaxed); }

}  // namespace qelfea
