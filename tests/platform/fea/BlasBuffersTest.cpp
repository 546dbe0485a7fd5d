// The BLAS's work buffers served by the engine: products on several threads at once equal the
// product of one thread to the bit and the sum by hand, a thread's buffer is used again rather
// than made per call, a buffer the BLAS made itself goes back to it, and the buffers' pages go back
// between calls, never from under one.

#include "fea/BlasBuffers.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <cstddef>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

extern "C" void openblas_set_num_threads(int threads);
extern "C" void dgemm_(const char* ta, const char* tb, const int* m, const int* n, const int* k, const double* alpha,
                       const double* a, const int* lda, const double* b, const int* ldb, const double* beta, double* c,
                       const int* ldc);
extern "C" void* blas_memory_alloc(int procpos);
extern "C" void blas_memory_free(void* p);

namespace {

/// C = A·Bᵀ (column-major; A m × k, B n × k), by the BLAS.
std::vector<double> Product(int m, int n, int k, const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> c(static_cast<std::size_t>(m) * n, 0.0);
    const double one = 1.0, zero = 0.0;
    dgemm_("N", "T", &m, &n, &k, &one, a.data(), &m, b.data(), &n, &zero, c.data(), &m);
    return c;
}

std::vector<double> Entries(int count, int seed)
{
    std::vector<double> v(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) v[static_cast<std::size_t>(i)] = std::sin(0.37 * i + seed) + 0.01 * (i % 7);
    return v;
}

TEST(BlasBuffers, ProductsOnManyThreadsAreOneThreadsAndTakeAFewBuffers)
{
    openblas_set_num_threads(1);
    struct Shape {
        int m, n, k;
    };
    const std::vector<Shape> shapes = {{1, 1, 1}, {7, 5, 3}, {64, 48, 32}, {300, 200, 150}, {33, 600, 17}};
    std::vector<std::vector<double>> a, b, expected;
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        a.push_back(Entries(shapes[s].m * shapes[s].k, static_cast<int>(s)));
        b.push_back(Entries(shapes[s].n * shapes[s].k, static_cast<int>(s) + 11));
        expected.push_back(Product(shapes[s].m, shapes[s].n, shapes[s].k, a[s], b[s]));
        // The product as summed by hand, entry by entry.
        const Shape& h = shapes[s];
        for (int i = 0; i < h.m; i += std::max(1, h.m / 5))
            for (int j = 0; j < h.n; j += std::max(1, h.n / 5)) {
                double sum = 0.0, size = 0.0;
                for (int l = 0; l < h.k; ++l) {
                    const double t = a[s][static_cast<std::size_t>(l) * h.m + i] * b[s][static_cast<std::size_t>(l) * h.n + j];
                    sum += t;
                    size += std::fabs(t);
                }
                EXPECT_NEAR(expected[s][static_cast<std::size_t>(j) * h.m + i], sum, 1e-13 * size + 1e-300) << s;
            }
    }
    ASSERT_GE(qelfea::BlasBuffersMade(), 1u) << "the BLAS kept its own buffers";
    const std::size_t before = qelfea::BlasBuffersMade();

    constexpr int kThreads = 6, kRounds = 40;
    std::vector<int> wrong(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int r = 0; r < kRounds; ++r) {
                const std::size_t s = static_cast<std::size_t>(r + t) % shapes.size();
                const std::vector<double> c = Product(shapes[s].m, shapes[s].n, shapes[s].k, a[s], b[s]);
                if (std::memcmp(c.data(), expected[s].data(), c.size() * sizeof(double)) != 0) ++wrong[t];
            }
        });
    for (std::thread& t : threads) t.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
    // A buffer a thread, kept from call to call, not one a call (the BLAS's own idle threads may
    // take one each as they start, at any time).
    EXPECT_LT(qelfea::BlasBuffersMade() - before, static_cast<std::size_t>(kThreads * kRounds / 4));
}

TEST(BlasBuffers, ABufferGivenBackOnAnotherThreadIsKeptAndOneOfTheBlasGoesBackToIt)
{
    void* mine = blas_memory_alloc(0);
    ASSERT_NE(mine, nullptr);
    std::thread([&] {
        blas_memory_free(mine);                // kept by this thread
        EXPECT_EQ(blas_memory_alloc(0), mine);  // and taken again from it
        blas_memory_free(mine);
    }).join();

    auto theirAlloc = reinterpret_cast<void* (*)(int)>(::dlsym(RTLD_NEXT, "blas_memory_alloc"));
    ASSERT_NE(theirAlloc, nullptr);
    void* theirs = theirAlloc(0);
    ASSERT_NE(theirs, nullptr);
    blas_memory_free(theirs);   // not kept: the next buffer of this thread is not theirs
    void* next = blas_memory_alloc(0);
    EXPECT_NE(next, theirs);
    blas_memory_free(next);
}

TEST(BlasBuffers, PagesGoBackBetweenCallsNeverFromUnderOne)
{
    openblas_set_num_threads(1);
    const int m = 300, n = 200, k = 150;
    const std::vector<double> a = Entries(m * k, 3), b = Entries(n * k, 14);
    const std::vector<double> expected = Product(m, n, k, a, b);
    ASSERT_GE(qelfea::BlasBuffersMade(), 1u) << "the BLAS kept its own buffers";
    // This thread's buffer, written by the product, is held by no call now: its pages go (an idle
    // thread of the BLAS's own may hold one of its own throughout).
    const std::size_t written = qelfea::BlasBuffersResident();
    qelfea::BlasBuffersDropPages();
    EXPECT_LT(qelfea::BlasBuffersResident(), written);
    // Dropped again and again while products run on other threads: theirs keep their pages.
    constexpr int kThreads = 4, kRounds = 60;
    std::atomic<bool> done{false};
    std::vector<int> wrong(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int r = 0; r < kRounds; ++r) {
                const std::vector<double> c = Product(m, n, k, a, b);
                if (std::memcmp(c.data(), expected.data(), c.size() * sizeof(double)) != 0) ++wrong[t];
            }
        });
    std::thread dropper([&] {
        while (!done.load()) qelfea::BlasBuffersDropPages();
    });
    for (std::thread& t : threads) t.join();
    done = true;
    dropper.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

}  // namespace
