// The whole road at scale: rafts of 6 m bays (columns on every grid node, 600 mm at -1.6 m, 1 m beyond
// the outer grid lines, geology of two layers) meshed with square plates, through "BaseGenData" and
// "BaseAnalysis" (reports and result databases) of the host program. Per raft it prints the plates, the
// seconds of each command and of each stage (from the time its line came to the next stage's line; the
// "[time]", "[log]", "[label]" and "[process]" lines count to the stage before them), the host's peak
// memory (resident), and between two sizes of one raft the growth exponent ln(t2/t1)/ln(n2/n1) of every
// stage. Beside each wall time: the host's processor seconds over it (its CPU-time clock, read as each
// line comes), busy threads (processor / wall seconds), ready threads (the same with the seconds its
// threads waited for a processor added: what a machine of its own would have run), the serial seconds
// (10 ms samples of less than 1.5 busy threads) and the minor page faults.
// Usage: road_bench [--host FOLDER]... [--threads N,...] [--busy N] [--rounds R] [--check N] [--rerun] [--memory]
//                   [bays-x bays-y mesh-m]...
//   (default: this program's folder; 10 10 1.0, 10 10 0.5, 10 10 0.3, 16 10 0.5)
// --rounds R: each raft R times through each host (in turn); per stage the run of least wall time (a shared
// machine's noise only adds time) and the medians of each figure, the peak memory the largest; ratios of both.
// --check N: the host sums the stresses of every N-th plate's settlement again load by load and logs the
// largest difference from the fast sum (VEZA_SETTLE_CHECK); the settlement stage's time then holds it.
// --memory: the engine's "[memory]" lines (VEZA_MEMORY_REPORT: the resident size and the engine's parts at
// its stage points) and the host's highest resident size sampled in each stage.
// --rerun: after each run the same commands again on the project and its results (a re-run, which
// first reads the last results), its figures beside those of the fresh run.
// --threads N,...: each raft through each host on each of these thread counts (VEZA_THREADS), in turn.
// --busy N: N threads of this program spin for the whole bench (the other cores busy).
// With several host folders (e.g. a build before and after a change) or thread counts each raft runs
// through each in turn and the ratios of their times follow. Without --threads the host runs with the
// threads of VEZA_THREADS when set, else on every processor of the process.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "bench/BenchTemp.h"
#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;
using fixtures::Point2;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kSpan = 6000.0;

struct Case {
  int bx, by;
  double mesh;  // m
};

std::wstring W(const fs::path& p) { return ToWindowsPath(p.string()); }

// Three boreholes whose triangle covers the raft: clay to -12 m, medium sand to -40 m.
bool WriteGeology(const fs::path& file, double width, double height) {
  std::ofstream f(file);
  f << "3 1 2 0.0 0 0 0\n1 1 2 3\n4 73\n";
  const double holes[3][2] = {{-20.0, -20.0}, {2.0 * width + 40.0, -20.0}, {width / 2.0, 2.0 * height + 40.0}};
  for (int k = 0; k < 3; ++k) {
    f << k + 1 << " " << holes[k][0] << " " << holes[k][1] << " 0.0 -3.0\n";
    f << "1 -12.0 8.0 19.0 0.5 15.0 25.0\n";
    f << "2 -40.0 20.0 20.0 20.0 30.0 0.0\n";
  }
  f << "Fs,Fp\n1 50 0 0 8.0 19.0 15.0 25.0 0.5\n2 70 3000 0 20.0 20.0 30.0 0.0 20.0\n";
  return !f.fail();
}

// Mesh lines: the 1 m edge in equal parts no longer than h, then h steps to the last grid line.
std::vector<double> Lines(int bays, double h) {
  std::vector<double> v;
  const int edge = static_cast<int>(std::ceil(1000.0 / h - 1e-9));
  for (int i = 0; i < edge; ++i) v.push_back(-1000.0 + i * 1000.0 / edge);
  const int steps = static_cast<int>(std::lround(bays * kSpan / h));
  for (int i = 0; i <= steps; ++i) v.push_back(i * h);
  for (int i = 1; i <= edge; ++i) v.push_back(bays * kSpan + i * 1000.0 / edge);
  return v;
}

// False on failure.
bool BuildProject(const fs::path& dir, const fs::path& qeljc, const Case& c) {
  fs::remove_all(dir);
  const fs::path results = ToNativePath(W(dir) + L"\\" + fixtures::kResultFolder);
  fs::create_directories(results);
  fixtures::ModelDbBuilder b;
  if (!b.Create(W(qeljc / "ZIZAZEDU.mdb"), W(dir / "Dravo_0.MDB"))) return 0;
  const int nx = c.bx + 1, ny = c.by + 1;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) b.AddNode(i * kSpan, j * kSpan);
  for (int j = 0; j < ny; ++j) b.AddAxis(nx * j, nx * j + nx - 1, std::to_wstring(j + 1).c_str());
  for (int i = 0; i < nx; ++i) b.AddAxis(i, nx * (ny - 1) + i, (L"X" + std::to_wstring(i + 1)).c_str());
  int axis = 0;
  for (int j = 0; j < ny; ++j, ++axis)
    for (int i = 0; i + 1 < nx; ++i) b.AddGridLine(nx * j + i, nx * j + i + 1, axis);
  for (int i = 0; i < nx; ++i, ++axis)
    for (int j = 0; j + 1 < ny; ++j) b.AddGridLine(nx * j + i, nx * (j + 1) + i, axis);
  const int def = b.AddColumnDef(600, 600);
  for (int n = 0; n < nx * ny; ++n) b.AddColumn(n, def);
  const double w = c.bx * kSpan, h = c.by * kSpan;
  const std::vector<Point2> outline = {{-1000, -1000}, {w + 1000, -1000}, {w + 1000, h + 1000}, {-1000, h + 1000}};
  b.AddRaft(600, -1.6, outline);
  for (int n = 0; n < nx * ny; ++n) {
    b.SetNodeLoad(n, fixtures::Dead, fixtures::N, 1200.0);
    b.SetNodeLoad(n, fixtures::Live, fixtures::N, 400.0);
    b.SetLoadPoint(n, 5, 1.0);
  }
  b.SetLoadChoice({0, 1, 1, 0, 0, 0, 0});
  b.AddCombination(2, {{fixtures::Dead, 1.3}, {fixtures::Live, 1.5}});
  b.AddCombination(1, {{fixtures::Dead, 1.0}, {fixtures::Live, 1.0}});
  b.AddCombination(0, {{fixtures::Dead, 1.0}, {fixtures::Live, 0.5}});
  b.SetParameter(L"RaftCalPara", L"Grid_Len", std::to_wstring(c.mesh).c_str());
  b.SetGeologyFile(L"geology.txt");
  if (!b.Finish() || !WriteGeology(dir / "geology.txt", w * 0.001, h * 0.001)) return 0;

  fixtures::MeshDbBuilder m;
  if (!m.Create(W(qeljc / "ZIZAZEDU02.mdb"), W(dir / "Dravo_1.MDB"))) return 0;
  const int poly = m.AddPolygon(outline);
  const int section = m.AddSection(600.0, -1.6);
  const std::vector<double> xs = Lines(c.bx, c.mesh * 1000.0), ys = Lines(c.by, c.mesh * 1000.0);
  m.AddQuadMesh(xs, ys, poly, section, 0, {}, {});
  if (!m.Finish()) return 0;
  for (const char* name : {"Dravo_0.MDB", "Dravo_1.MDB"})
    fs::copy_file(dir / name, results / name, fs::copy_options::overwrite_existing);
  return true;
}

// Plates analysed: those of the mesh database that data generation wrote beside the results (the
// mesher may take a coarser size than the project asks for).
long CountPlates(const fs::path& dir) {
  sqlite3* db = nullptr;
  long n = 0;
  const fs::path mesh = ToNativePath(W(dir) + L"\\" + fixtures::kResultFolder + L"\\Dravo_1.MDB");
  if (sqlite3_open_v2(mesh.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "select count(*) from Elem_Data", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close_v2(db);
  return n;
}

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// One line the host printed (but progress lines) and what followed until its next line: wall and processor
// seconds of the host process, the seconds its threads waited, ready to run, for a processor (of threads
// alive at both ends), the wall seconds of that span in which it ran on less than 1.5 threads (by samples
// 10 ms apart) and its minor page faults.
struct Span {
  std::string text;
  double wall = 0.0, cpu = 0.0, waited = 0.0, serial = 0.0;
  long faults = 0;
  double highMiB = 0.0;  // the host's highest resident size sampled over the line
};

// --memory: the engine's "[memory]" lines and the highest resident size of each stage.
bool g_memory = false;

// Resident MiB of a process, or -1.
double ResidentMiB(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/statm");
  long pages = 0, resident = -1;
  if (!(f >> pages >> resident)) return -1.0;
  return resident * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Nanoseconds each thread of a process has waited on a run queue so far, by thread id.
std::map<long, long long> RunDelays(pid_t pid) {
  std::map<long, long long> delays;
  std::error_code ec;
  for (const fs::directory_entry& t : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::ifstream f(t.path() / "schedstat");
    long long run = 0, delay = 0;
    if (f >> run >> delay) delays[std::atol(t.path().filename().c_str())] = delay;
  }
  return delays;
}

// Minor page faults of a process so far (all its threads), -1 when it cannot be read.
long MinorFaults(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string all;
  std::getline(f, all);
  const std::size_t paren = all.rfind(')');
  if (paren == std::string::npos) return -1;
  // Fields after the name: state ppid pgrp session tty tpgid flags minflt.
  std::istringstream rest(all.substr(paren + 1));
  std::string field;
  for (int k = 0; k < 8 && rest >> field; ++k) {
  }
  return rest ? std::atol(field.c_str()) : -1;
}

double CpuSeconds(clockid_t clock) {
  timespec ts{};
  return ::clock_gettime(clock, &ts) == 0 ? ts.tv_sec + ts.tv_nsec * 1e-9 : -1.0;
}

// Runs the commands on the project in one host process; every line it printed (but progress lines)
// with its span (above), the seconds of the whole run and the process's peak resident memory.
bool RunCommands(const fs::path& veza, const fs::path& dir, const std::vector<std::string>& commands,
                 double& total, double& peakMiB, std::vector<Span>& lines) {
  const fs::path scriptFile = dir / "run.vzs";
  {
    std::ofstream script(scriptFile);
    for (const std::string& c : commands) script << c << "\n";
  }
  int fds[2];
  if (::pipe(fds) != 0) return false;
  std::fflush(stdout);
  const auto t0 = Clock::now();
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return false;
  }
  if (pid == 0) {
    ::dup2(fds[1], STDOUT_FILENO);
    ::dup2(fds[1], STDERR_FILENO);
    ::close(fds[0]);
    ::close(fds[1]);
    ::execl(veza.c_str(), "veza", "--project", dir.c_str(), "--script", scriptFile.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  clockid_t cpuClock{};
  const bool haveClock = ::clock_getcpuclockid(pid, &cpuClock) == 0;
  // Samples of (wall, processor) seconds until the process's clock can no longer be read.
  std::vector<std::pair<double, double>> samples;
  std::vector<double> resident;  // beside each sample, with --memory
  std::atomic<bool> ended{false};
  std::thread sampler([&] {
    while (haveClock && !ended.load()) {
      const double cpu = CpuSeconds(cpuClock);
      if (cpu < 0.0) break;
      if (g_memory) resident.push_back(ResidentMiB(pid));
      samples.push_back({Seconds(t0, Clock::now()), cpu});
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  FILE* p = ::fdopen(fds[0], "r");
  if (p == nullptr) ::close(fds[0]);
  std::vector<double> startWall, startCpu;
  std::vector<long> startFaults;
  std::map<long, long long> delays;
  std::string line;
  for (int ch; p != nullptr && (ch = std::fgetc(p)) != EOF;) {
    if (ch != '\n') {
      line.push_back(static_cast<char>(ch));
      continue;
    }
    if (line.rfind("[progress]", 0) != 0) {
      startWall.push_back(Seconds(t0, Clock::now()));
      startCpu.push_back(haveClock ? CpuSeconds(cpuClock) : 0.0);
      startFaults.push_back(MinorFaults(pid));
      std::map<long, long long> now = RunDelays(pid);
      long long more = 0;
      for (const auto& [tid, ns] : now) {
        const auto was = delays.find(tid);
        if (was != delays.end()) more += ns - was->second;
      }
      if (!lines.empty()) lines.back().waited = more * 1e-9;
      delays = std::move(now);
      lines.push_back({line});
    }
    line.clear();
  }
  if (p != nullptr) std::fclose(p);
  int st = 0;
  rusage usage{};
  const bool waited = ::wait4(pid, &st, 0, &usage) == pid;
  const auto end = Clock::now();
  ended = true;
  sampler.join();
  total = Seconds(t0, end);
  peakMiB = usage.ru_maxrss / 1024.0;
  const auto tv = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
  startWall.push_back(total);
  startCpu.push_back(tv(usage.ru_utime) + tv(usage.ru_stime));
  startFaults.push_back(usage.ru_minflt);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    lines[k].wall = startWall[k + 1] - startWall[k];
    lines[k].cpu = std::max(0.0, startCpu[k + 1] - startCpu[k]);
    lines[k].faults = startFaults[k] < 0 || startFaults[k + 1] < 0 ? 0 : startFaults[k + 1] - startFaults[k];
  }
  // Each sampled interval on less than 1.5 threads to the line in effect at its middle.
  std::size_t k = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    const double dt = samples[i].first - samples[i - 1].first, mid = samples[i - 1].first + dt / 2.0;
    if (dt <= 0.0 || (samples[i].second - samples[i - 1].second) / dt >= 1.5) continue;
    while (k < lines.size() && startWall[k + 1] <= mid) ++k;
    if (k < lines.size() && startWall[k] <= mid) lines[k].serial += dt;
  }
  k = 0;
  for (std::size_t i = 0; i < resident.size() && i < samples.size(); ++i) {
    while (k < lines.size() && startWall[k + 1] <= samples[i].first) ++k;
    if (k < lines.size()) lines[k].highMiB = std::max(lines[k].highMiB, resident[i]);
  }
  return waited && WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

// A command's or a stage's figures in one run (or a figure of several runs).
struct Figures {
  double wall = 0.0, cpu = 0.0, waited = 0.0, serial = 0.0;
  long faults = 0;
};

struct Result {
  long plates = 0;
  double peakMiB = 0.0;
  std::map<std::string, Figures> times;  // command and stage texts
  std::vector<std::string> order;
};

// Lines that only report on the stage before them.
bool StageNote(const std::string& text) {
  for (const char* p : {"[time]", "[log]", "[label]", "[process]", "[memory]"})
    if (text.rfind(p, 0) == 0) return true;
  return false;
}

// Shown: the whole road, the commands and the stages of 0.5 % of the whole road or more.
bool Shown(const Result& r, const std::string& key) {
  return key.find(" |") == std::string::npos || r.times.at(key).wall >= 0.005 * r.times.at("whole road").wall;
}

// Busy: processor seconds over wall seconds; ready: the same with the waits for a processor added (the
// threads that would have run on a machine of its own).
void PrintHeading() {
  std::printf("    %8s  %8s  %5s  %5s  %8s  %8s\n", "wall s", "cpu s", "busy", "ready", "serial s", "faults");
}

void PrintFigures(const Figures& f, const std::string& key) {
  const double w = f.wall > 0.0 ? f.wall : 1.0;
  std::printf("    %8.2f  %8.2f  %5.2f  %5.2f  %8.2f  %8ld  %s\n", f.wall, f.cpu, f.cpu / w, (f.cpu + f.waited) / w,
              f.serial, f.faults, key.c_str());
}

// A host program and the threads it runs on (0: as the environment says).
struct Setup {
  fs::path host;
  int threads = 0;
};

std::string SetupName(const Setup& s) {
  return s.host.string() + (s.threads > 0 ? " on " + std::to_string(s.threads) + " thread(s)" : "");
}

// Runs one raft through one host program; prints and returns its figures.
bool RunCase(const Setup& setup, const fs::path& qeljc, const fs::path& dir, const Case& c, Result& r,
             bool again = false) {
  if (!again && !BuildProject(dir, qeljc, c)) {
    std::printf("could not build the project in %s\n", dir.c_str());
    return false;
  }
  double total = 0.0;
  std::vector<Span> lines;
  if (setup.threads > 0) ::setenv("VEZA_THREADS", std::to_string(setup.threads).c_str(), 1);
  const bool ok = RunCommands(setup.host / "veza", dir, {"BaseGenData", "BaseAnalysis"}, total, r.peakMiB, lines);
  r.plates = CountPlates(dir);
  std::printf("\n%d x %d bays (%.0f m x %.0f m) at %.2f m: %ld plates, host %s%s\n", c.bx, c.by, c.bx * 6.0 + 2.0,
              c.by * 6.0 + 2.0, c.mesh, r.plates, SetupName(setup).c_str(), again ? ", re-run on its results" : "");
  std::printf("  whole road %8.2f s%s, peak memory %.0f MiB\n", total, ok ? "" : "  (failed)", r.peakMiB);
  Figures& whole = r.times["whole road"];
  r.order.push_back("whole road");
  std::string command, stage;
  std::vector<std::pair<std::string, double>> high;  // stage, highest resident
  for (const Span& line : lines) {
    if (g_memory && line.text.rfind("[memory]", 0) == 0) std::printf("  %s\n", line.text.c_str());
    whole.cpu += line.cpu;
    whole.waited += line.waited;
    whole.serial += line.serial;
    whole.faults += line.faults;
    if (line.text.find("沉降校核") != std::string::npos) std::printf("  %s\n", line.text.c_str());
    if (line.text.rfind("Command: ", 0) == 0) command = line.text.substr(9);
    if (command.empty()) continue;
    if (!StageNote(line.text) || stage.empty()) stage = line.text;
    if (high.empty() || high.back().first != command + " |" + stage) high.push_back({command + " |" + stage, 0.0});
    high.back().second = std::max(high.back().second, line.highMiB);
    for (const std::string& key : {command, command + " |" + stage}) {
      if (r.times.count(key) == 0) r.order.push_back(key);
      Figures& f = r.times[key];
      f.wall += line.wall;
      f.cpu += line.cpu;
      f.waited += line.waited;
      f.serial += line.serial;
      f.faults += line.faults;
    }
  }
  whole.wall = total;
  PrintHeading();
  for (const std::string& key : r.order)
    if (Shown(r, key)) PrintFigures(r.times[key], key);
  if (g_memory) {
    std::printf("    highest resident size sampled in each stage (10 ms), MiB:\n");
    for (const auto& [key, mib] : high)
      if (mib > 0.0) std::printf("    %8.0f  %s\n", mib, key.c_str());
  }
  return ok;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 == 1 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
}

// Of several runs: per key the least wall time (the other figures of that run), and the medians of each
// figure (busy threads: the median of the runs' own); the peak memory the largest.
void Summarise(const std::vector<Result>& runs, Result& least, Result& median) {
  least = median = runs.front();
  for (const Result& r : runs) least.peakMiB = median.peakMiB = std::max(least.peakMiB, r.peakMiB);
  for (const std::string& key : runs.front().order) {
    std::vector<double> wall, cpu, waited, serial, faults;
    for (const Result& r : runs) {
      const auto at = r.times.find(key);
      if (at == r.times.end()) continue;
      if (at->second.wall < least.times[key].wall) least.times[key] = at->second;
      wall.push_back(at->second.wall);
      cpu.push_back(at->second.cpu);
      waited.push_back(at->second.waited);
      serial.push_back(at->second.serial);
      faults.push_back(static_cast<double>(at->second.faults));
    }
    median.times[key] = {Median(wall), Median(cpu), Median(waited), Median(serial), std::lround(Median(faults))};
  }
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path bin = fs::canonical("/proc/self/exe").parent_path();
  std::vector<fs::path> hostFolders;
  std::vector<int> threadCounts;
  int busy = 0;
  std::vector<Case> cases;
  std::vector<std::string> args(argv + 1, argv + argc);
  int rounds = 1;
  bool rerun = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--host" && i + 1 < args.size()) {
      hostFolders.push_back(fs::absolute(args[++i]));
    } else if (args[i] == "--threads" && i + 1 < args.size()) {
      for (const char* p = args[++i].c_str(); *p != '\0';) {
        char* end = nullptr;
        const long n = std::strtol(p, &end, 10);
        if (end == p) break;
        if (n > 0) threadCounts.push_back(static_cast<int>(n));
        p = *end == ',' ? end + 1 : end;
      }
    } else if (args[i] == "--busy" && i + 1 < args.size()) {
      busy = std::max(0, std::atoi(args[++i].c_str()));
    } else if (args[i] == "--rounds" && i + 1 < args.size()) {
      rounds = std::max(1, std::atoi(args[++i].c_str()));
    } else if (args[i] == "--memory") {
      g_memory = true;
      ::setenv("VEZA_MEMORY_REPORT", "1", 1);
    } else if (args[i] == "--rerun") {
      rerun = true;
    } else if (args[i] == "--check" && i + 1 < args.size()) {
      ::setenv("VEZA_SETTLE_CHECK", args[++i].c_str(), 1);
    } else if (i + 2 < args.size()) {
      cases.push_back({std::atoi(args[i].c_str()), std::atoi(args[i + 1].c_str()), std::atof(args[i + 2].c_str())});
      i += 2;
    }
  }
  if (hostFolders.empty()) hostFolders.push_back(bin);
  if (threadCounts.empty()) threadCounts.push_back(0);
  std::vector<Setup> hosts;
  for (const fs::path& folder : hostFolders)
    for (const int t : threadCounts) hosts.push_back({folder, t});
  if (cases.empty()) cases = {{10, 10, 1.0}, {10, 10, 0.5}, {10, 10, 0.3}, {16, 10, 0.5}};
  std::atomic<bool> stop{false};
  const std::optional<fs::path> temp = bench::TempFolder("road_bench");
  if (!temp) return 2;
  std::vector<std::thread> spinners;
  for (int k = 0; k < busy; ++k)
    spinners.emplace_back([&stop] {
      volatile double x = 1.0;
      while (!stop.load(std::memory_order_relaxed)) x = x * 1.0000001 + 1e-9;
    });
  if (busy > 0) std::printf("%d other thread(s) spinning\n", busy);
  const fs::path root = *temp / "road-bench";
  // runs[case][host] (with --rerun the re-runs after the hosts' fresh runs, as hosts of their own);
  // the hosts take turns, starting one further each case.
  const std::size_t slots = hosts.size() * (rerun ? 2 : 1);
  std::vector<std::vector<std::vector<Result>>> runs(cases.size(), std::vector<std::vector<Result>>(slots));
  std::vector<std::vector<Result>> results(cases.size(), std::vector<Result>(slots)), medians = results;
  const auto slotName = [&](std::size_t h) {
    return SetupName(hosts[h % hosts.size()]) + (h >= hosts.size() ? " (re-run)" : "");
  };
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    const fs::path dir = root / (std::to_string(c.bx) + "x" + std::to_string(c.by) + "-" + std::to_string(c.mesh));
    for (int round = 0; round < rounds; ++round)
      for (std::size_t t = 0; t < hosts.size(); ++t) {
        const std::size_t h = (k + t) % hosts.size();
        for (const bool again : {false, true}) {
          if (again && !rerun) break;
          Result r;
          RunCase(hosts[h], bin / "qeljc", dir, c, r, again);
          runs[k][h + (again ? hosts.size() : 0)].push_back(std::move(r));
        }
      }
    for (std::size_t h = 0; h < slots; ++h) Summarise(runs[k][h], results[k][h], medians[k][h]);
    if (rounds > 1)
      for (std::size_t h = 0; h < slots; ++h)
        for (const bool middle : {false, true}) {
          const Result& r = middle ? medians[k][h] : results[k][h];
          std::printf("\n  %s of %d runs, host %s (peak memory, the largest: %.0f MiB):\n",
                      middle ? "medians" : "least", rounds, slotName(h).c_str(), r.peakMiB);
          PrintHeading();
          for (const std::string& key : r.order)
            if (Shown(r, key)) PrintFigures(r.times.at(key), key);
        }
    for (std::size_t h = 1; h < slots; ++h) {
      std::printf("\n  ratio of host 1 to host %zu%s (wall%s):\n", h % hosts.size() + 1,
                  h >= hosts.size() ? " (re-run)" : "", rounds > 1 ? ", least and medians" : "");
      for (const std::string& key : results[k][0].order) {
        const auto at = results[k][h].times.find(key);
        if (!Shown(results[k][0], key) || at == results[k][h].times.end() || at->second.wall <= 0.0) continue;
        std::printf("    %6.2f", results[k][0].times.at(key).wall / at->second.wall);
        if (rounds > 1 && medians[k][h].times.at(key).wall > 0.0)
          std::printf("  %6.2f", medians[k][0].times.at(key).wall / medians[k][h].times.at(key).wall);
        std::printf("  %s\n", key.c_str());
      }
    }
  }
  // Growth between consecutive sizes of one raft, per host.
  for (std::size_t h = 0; h < hosts.size(); ++h)
    for (std::size_t i = 1; i < cases.size(); ++i) {
      if (cases[i].bx != cases[i - 1].bx || cases[i].by != cases[i - 1].by) continue;
      const Result &a = results[i - 1][h], &b = results[i][h];
      if (a.plates <= 0 || b.plates <= a.plates) continue;
      std::printf("\ngrowth %ld -> %ld plates, host %s (exponent k of t ~ n^k):\n", a.plates, b.plates,
                  SetupName(hosts[h]).c_str());
      const double n = std::log(static_cast<double>(b.plates) / a.plates);
      for (const std::string& key : b.order) {
        const auto at = a.times.find(key);
        if (!Shown(b, key) || at == a.times.end() || at->second.wall <= 0.0) continue;
        const double t1 = at->second.wall, t2 = b.times.at(key).wall;
        std::printf("  k %5.2f  %8.2f s -> %8.2f s  %s\n", std::log(t2 / t1) / n, t1, t2, key.c_str());
      }
    }
  stop = true;
  for (std::thread& t : spinners) t.join();
  return 0;
}
