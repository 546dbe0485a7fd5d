/* Opens every shared library of a folder as another program would: dlopen(RTLD_NOW) from two threads
 * at once, each library in a child process of its own, without OPENBLAS_NUM_THREADS. A library whose
 * load does not end within the limit (work at load that waits for threads), that fails to load or
 * that kills its process is reported, and the run fails.
 *   load_every_library BIN_DIR [SECONDS] [--skip NAME]...
 */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { kThreads = 2 };

static const char* g_path;
static pthread_barrier_t g_start;

static void* OpenIt(void* failed)
{
    pthread_barrier_wait(&g_start);
    if (dlopen(g_path, RTLD_NOW) == NULL) {
        fprintf(stderr, "  %s\n", dlerror());
        *(int*)failed = 1;
    }
    return NULL;
}

/* In the child: the library opened on kThreads threads together; 0 when every open succeeded. */
static int LoadOnThreads(const char* path)
{
    pthread_t threads[kThreads];
    int failed[kThreads] = {0};
    g_path = path;
    pthread_barrier_init(&g_start, NULL, kThreads);
    for (int i = 0; i < kThreads; ++i)
        if (pthread_create(&threads[i], NULL, OpenIt, &failed[i]) != 0) return 3;
    int status = 0;
    for (int i = 0; i < kThreads; ++i) {
        pthread_join(threads[i], NULL);
        if (failed[i]) status = 1;
    }
    return status;
}

static double Now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + t.tv_nsec * 1e-9;
}

/* "" when the library loaded within the limit, else the reason. */
static const char* Check(const char* path, double limit, double* took)
{
    const double start = Now();
    const pid_t child = fork();
    if (child < 0) return "fork failed";
    if (child == 0) _exit(LoadOnThreads(path));
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (Now() - start > limit) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            *took = Now() - start;
            return "did not finish loading (hangs at load)";
        }
        usleep(2000);
    }
    *took = Now() - start;
    if (WIFSIGNALED(status)) return "killed its process while loading";
    if (WEXITSTATUS(status) != 0) return "failed to load";
    return "";
}

static int Skipped(const char* name, int argc, char** argv)
{
    for (int i = 3; i + 1 < argc; ++i)
        if (strcmp(argv[i], "--skip") == 0 && strcmp(argv[i + 1], name) == 0) return 1;
    return 0;
}

static int ByName(const struct dirent** a, const struct dirent** b) { return strcmp((*a)->d_name, (*b)->d_name); }

static int IsLibrary(const struct dirent* e)
{
    const size_t n = strlen(e->d_name);
    return n > 3 && strcmp(e->d_name + n - 3, ".so") == 0;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: load_every_library BIN_DIR [SECONDS] [--skip NAME]...\n");
        return 2;
    }
    const double limit = argc > 2 && argv[2][0] != '-' ? atof(argv[2]) : 10.0;
    unsetenv("OPENBLAS_NUM_THREADS");
    struct dirent** entries = NULL;
    const int n = scandir(argv[1], &entries, IsLibrary, ByName);
    if (n < 0) {
        perror(argv[1]);
        return 2;
    }
    int checked = 0, bad = 0;
    for (int i = 0; i < n; ++i) {
        const char* name = entries[i]->d_name;
        if (!Skipped(name, argc, argv)) {
            char path[4096];
            snprintf(path, sizeof path, "%s/%s", argv[1], name);
            double took = 0;
            const char* why = Check(path, limit, &took);
            ++checked;
            if (why[0] != '\0') {
                printf("%s: %s (%.1f s, limit %.0f s)\n", name, why, took, limit);
                ++bad;
            } else {
                printf("%s: loaded on %d threads in %.3f s\n", name, kThreads, took);
            }
        }
        free(entries[i]);
    }
    free(entries);
    if (checked == 0) {
        printf("no shared libraries in %s\n", argv[1]);
        return 2;
    }
    printf("%d libraries checked, %d failed\n", checked, bad);
    return bad == 0 ? 0 : 1;
}
