// The engine as the analysis binds it: loaded by name, driven through its call sequence, two
// engines alive at once, failures reported through Run and the debug log.

#include "fea/QelFeaInterface.h"

#include "FeaTestKit.h"
#include "winapi/FileApi.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

/// Binding as the analysis makes it: module, the two functions, the engine.
struct Binding {
    HMODULE module = nullptr;
    PFN_GetQELFeaInterfaceEx get = nullptr;
    PFN_ReleaseQELFeaInterface release = nullptr;
    FeaEngine* engine = nullptr;

    explicit Binding(const char* name)
    {
        const char* bin = std::getenv("VEZA_BIN_DIR");
        if (bin) SetProgramFolder(ToWindowsPath(bin));
        module = LoadLibraryW(L"qelfea64.dll");
        if (!module) return;
        get = ProcAs<PFN_GetQELFeaInterfaceEx>(GetProcAddress(module, "GetQELFeaInterfaceEx"));
        release = ProcAs<PFN_ReleaseQELFeaInterface>(GetProcAddress(module, "ReleaseQELFeaInterface"));
        if (get) engine = get(name);
    }
    ~Binding()
    {
        if (engine) {
            engine->Close();
            release(engine);
        }
        if (module) FreeLibrary(module);
    }
};

/// Copies a data file into a fresh folder (the engine writes its log beside the input).
fs::path Stage(const std::string& file, const std::string& folder)
{
    fs::path dir = featest::TestFolder(folder);
    fs::path to = dir / file;
    fs::copy_file(featest::DataFile(file), to, fs::copy_options::overwrite_existing);
    return to;
}

std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int g_calls = 0;
int g_lastPosition = -1;
std::int64_t Progress(const wchar_t* total, const wchar_t* stage, void*, int position)
{
    ++g_calls;
    if (total && stage) g_lastPosition = position;
    return 0;
}

TEST(FeaEngine, RunsTheCallSequenceLoadedByName)
{
    Binding fix("Zorozari_FeaSolver_Fix");
    Binding base("Zorozari_FeaSolver");
    ASSERT_TRUE(base.module && base.get && base.release) << GetLastLoadErrorText();
    ASSERT_TRUE(base.engine && fix.engine);
    EXPECT_EQ(base.get("NoSuchSolver"), nullptr);

    fs::path lever = Stage("lever_combined.dat", "engine_lever");
    fs::path frame = Stage("frame_simply_supported.dat", "engine_frame");
    FeaEngine* e = base.engine;
    e->SetStartTick(static_cast<unsigned>(GetTickCount()));
    e->SetRunMode(1);
    e->SetInputFile(ToWindowsPath(lever.string()).c_str());
    fix.engine->SetRunMode(2);
    fix.engine->SetStartTick(static_cast<unsigned>(GetTickCount()));
    fix.engine->SetInputFile(ToWindowsPath(frame.string()).c_str());

    g_calls = 0;
    ASSERT_GE(e->Run(0, Progress), 0);
    EXPECT_GT(g_calls, 2);
    EXPECT_EQ(g_lastPosition, 100);
    ASSERT_GE(fix.engine->Run(0, Progress), 0);
    ASSERT_GE(e->ExtractResults(0), 0);
    ASSERT_GE(fix.engine->ExtractResults(0), 0);
    FeaResults* r = e->GetResults(0, 0);
    ASSERT_NE(r, nullptr);

    // Cases by number and name, as the read-back finds them.
    ASSERT_EQ(r->GetCaseCount(), 4);
    int ids[4] = {0, 0, 0, 0};
    EXPECT_EQ(r->GetCaseIds(ids), 4);
    EXPECT_EQ(ids[3], 4);
    wchar_t name[256];
    int level = 0;
    ASSERT_TRUE(r->GetCaseName(2, &level, name));
    EXPECT_STREQ(name, L"P30_COMB(2)");
    EXPECT_EQ(level, 1);
    int id = 2;
    EXPECT_TRUE(e->FindLoadCase(L"P30_COMB(2)", id));
    EXPECT_EQ(id, 2);
    id = 77;
    EXPECT_TRUE(r->FindCase(L"P16pre_COMB(4)", id));
    EXPECT_EQ(id, 4);
    id = 5;
    EXPECT_FALSE(r->FindCase(L"Missing", id));
    EXPECT_EQ(id, 0);

    // Values (hand results in FeaSpringTest): case 2, cap reached.
    double f = 0.0, d[6], reaction[6], forces[54], values[5];
    EXPECT_TRUE(r->GetSpringForce(1, 2, &f));
    EXPECT_NEAR(f, -8.0, 1e-5);
    EXPECT_TRUE(r->GetNodeDisp(3, 2, d));
    EXPECT_NEAR(d[2], -0.022, 1e-7);
    EXPECT_TRUE(r->GetSupportReaction(2, 2, reaction));
    EXPECT_NEAR(reaction[2], 16.0, 1e-5);
    int sections = 7;
    EXPECT_TRUE(r->GetFrameForces(2, 2, sections, forces));
    EXPECT_EQ(sections, 9);
    EXPECT_NEAR(forces[1], 30.0 - 22.0, 1e-4);    // shear right of the pivot: load less spring
    EXPECT_FALSE(r->GetNodeValues(3, 2, values)); // no plates

    // Unknown cases and entities give zeros and false.
    d[2] = 1.0;
    EXPECT_FALSE(r->GetNodeDisp(3, 0, d));
    EXPECT_EQ(d[2], 0.0);
    EXPECT_FALSE(r->GetSpringForce(99, 1, &f));
    sections = 7;
    EXPECT_FALSE(r->GetFrameForces(1, 42, sections, forces));
    int count = -1;
    EXPECT_LT(r->GetNodeResult(2800, 1, 1, 0, count, values), 0);
    EXPECT_EQ(count, 0);

    // The second engine kept its own model: the simply supported frame.
    FeaResults* rf = fix.engine->GetResults(0, 0);
    sections = 7;
    ASSERT_TRUE(rf->GetFrameForces(1, 1, sections, forces));
    EXPECT_NEAR(forces[4 * 6 + 5], -45.0, 1e-6);
    EXPECT_TRUE(fs::exists(lever.parent_path() / "QELCAL_MID" / "fea-debug.log"));
}

struct FailingRun {
    const char* file;
    const char* logText;
};

TEST(FeaEngine, FailuresReturnNegativeAndAreLogged)
{
    const FailingRun runs[] = {
        {"mechanism.dat", "mechanism: zero or negative pivot at node"},
    };
    for (const FailingRun& run : runs) {
        Binding b("Zorozari_FeaSolver");
        ASSERT_TRUE(b.engine);
        fs::path input = Stage(run.file, std::string("fail_") + run.file);
        b.engine->SetRunMode(1);
        b.engine->SetInputFile(ToWindowsPath(input.string()).c_str());
        EXPECT_LT(b.engine->Run(0, nullptr), 0);
        EXPECT_LT(b.engine->ExtractResults(0), 0);
        std::string log = ReadAll(input.parent_path() / "QELCAL_MID" / "fea-debug.log");
        EXPECT_NE(log.find(run.logText), std::string::npos) << log;
        double d[6];
        EXPECT_FALSE(b.engine->GetResults(0, 0)->GetNodeDisp(1, 1, d));
    }
    // A file that cannot be read: the line and its text are in the log.
    Binding b("Zorozari_FeaSolver");
    fs::path bad = featest::TestFolder("fail_parse") / "BAD_MID.dat";
    std::ofstream(bad) << "*NODE\n1 C=0.0,zero,0.0\n";
    b.engine->SetInputFile(ToWindowsPath(bad.string()).c_str());
    EXPECT_LT(b.engine->Run(0, nullptr), 0);
    std::string log = ReadAll(bad.parent_path() / "QELCAL_MID" / "fea-debug.log");
    EXPECT_NE(log.find("BAD_MID.dat(2): bad number in C=: 1 C=0.0,zero,0.0"), std::string::npos) << log;
}

/// The simply supported frames of frame_simply_supported.dat with one line replaced.
std::string FrameDeck(const std::string& from, const std::string& to)
{
    std::string text = ReadAll(featest::DataFile("frame_simply_supported.dat"));
    if (from.empty()) return text;
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

/// Writes the text as DECK_MID.dat in its own folder, runs it through the exported engine and
/// returns Run's value, the debug log and, on success, the results of the engine.
struct EngineRun {
    int rc = 0;
    std::string log;
};
EngineRun RunDeck(const std::string& text, const std::string& folder, int mode)
{
    EngineRun out;
    Binding b("Zorozari_FeaSolver");
    EXPECT_TRUE(b.engine);
    if (!b.engine) return out;
    fs::path file = featest::TestFolder(folder) / "DECK_MID.dat";
    fs::remove(file.parent_path() / "QELCAL_MID" / "fea-debug.log");
    std::ofstream(file, std::ios::binary) << text;
    b.engine->SetRunMode(mode);
    b.engine->SetInputFile(ToWindowsPath(file.string()).c_str());
    out.rc = b.engine->Run(0, nullptr);
    if (out.rc >= 0) out.rc = b.engine->ExtractResults(0);
    out.log = ReadAll(file.parent_path() / "QELCAL_MID" / "fea-debug.log");
    return out;
}

// Numbers that are not finite or beyond ±1e100, and a frame from a node to itself: the run
// fails in both run modes and the log names the file, the line, the reason and its text.
TEST(FeaEngine, BadNumbersAndDegenerateFramesAreRefusedWithTheirLine)
{
    struct Bad {
        const char* from;
        const char* to;
        const char* logText;
    };
    const Bad cases[] = {
        {"1 T=CONLOAD DIR=LX F=3.0,20.000", "1 T=CONLOAD DIR=LX F=nan,20.000",
         "DECK_MID.dat(68): number not finite or beyond 1e100 in F=: 1 T=CONLOAD DIR=LX F=nan,20.000"},
        {"1 T=CONLOAD DIR=LX F=3.0,20.000", "1 T=CONLOAD DIR=LX F=3.0,inf", "DECK_MID.dat(68): number not finite"},
        {"1 T=UNILOAD DIR=GZ F=0.0,-10.000,-1.0,-10.000", "1 T=UNILOAD DIR=GZ F=0.0,-1e101,-1.0,-10.000",
         "DECK_MID.dat(61): number not finite or beyond 1e100 in F="},
        {"2 T=Axial C=0.000,0.000,0.000", "2 T=Axial C=0.000,0.000,-NaN", "DECK_MID.dat(30): number not finite"},
        {"2 C=6.000000,0.000000", "2 C=6.000000,1e300", "DECK_MID.dat(37): number not finite or beyond 1e100 in C="},
        {"1  P=1.8000E-01", "1  P=infinity", "DECK_MID.dat(23): number not finite or beyond 1e100 in P="},
        {"1 P=3.0000E+07", "1 P=3.0000E+107", "DECK_MID.dat(20): number not finite"},
        {"*PLATELOAD\n\n*USE-STLD LCID=2", "*PLATELOAD\n\n*USE-STLD LCID=2\n*PRETENSION\n1 ET=SPRING F=nan",
         "DECK_MID.dat(68): number not finite or beyond 1e100 in F=: 1 ET=SPRING F=nan"},
        {"1 T=BEAM CS=7 N=1,2", "1 T=BEAM CS=7 N=1,1", "frame 1 (line 52): frame of zero length"},
    };
    for (int mode : {1, 2}) {
        for (const Bad& c : cases) {
            EngineRun r = RunDeck(FrameDeck(c.from, c.to), "bad_numbers", mode);
            EXPECT_LT(r.rc, 0) << c.to << " mode " << mode;
            EXPECT_NE(r.log.find(c.logText), std::string::npos) << c.to << " mode " << mode << "\n" << r.log;
        }
    }
    // The deck itself runs.
    EXPECT_EQ(RunDeck(FrameDeck("", ""), "bad_numbers", 1).rc, 0);
}

// STEPS= and ITER= of *NONL_CTRL are capped (a run with two billion steps ends at once) with a
// warning; the lever's results stay those of the hand calculation in FeaSpringTest.
TEST(FeaEngine, NonlinearStepAndIterationCountsAreCapped)
{
    std::string text = ReadAll(featest::DataFile("lever_combined.dat"));
    const std::string from = "STEPS=2 ITER=20";
    text.replace(text.find(from), from.size(), "STEPS=2000000000 ITER=2000000000");
    EngineRun r = RunDeck(text, "nonl_caps", 1);
    EXPECT_EQ(r.rc, 0) << r.log;
    EXPECT_NE(r.log.find("DECK_MID.dat(18): STEPS=2000000000 capped at 100"), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("DECK_MID.dat(18): ITER=2000000000 capped at 200"), std::string::npos) << r.log;
}

// Entities that name node -1 are left out, each with a warning that counts the loads left
// out with it; the rest of the model is analysed.
TEST(FeaEngine, EntitiesOnNodeMinusOneAreLeftOutWithAWarning)
{
    std::string text = FrameDeck("2 T=BEAM CS=7 N=4,3", "2 T=BEAM CS=7 N=4,-1");
    const std::string spring = "*SPRING\n";
    text.replace(text.find(spring), spring.size(),
                 "*SPRING\n7 T=0 N=-1,0 K=100.0 DIR=0,0,1 G=1 L=1 TWR=1\n");
    const std::string planar = "*PLANAR\n";
    text.replace(text.find(planar), planar.size(), "*PLANAR\n5 T=PLATE N=1,2,-1 M=1 H=0.3 L=1 TWR=1\n");
    const std::string constraint = "*CONSTRAINT\n";
    text.replace(text.find(constraint), constraint.size(), "*CONSTRAINT\n-1 R=1,1,1,1,1,1 G=1\n");
    EngineRun r = RunDeck(text, "node_minus_one", 1);
    EXPECT_EQ(r.rc, 0) << r.log;
    for (const char* w : {"frame 2 (line ", "spring 7 (line ", "plate 5 (line ", "constraint (line "}) {
        size_t at = r.log.find(std::string("warning: ") + w);
        EXPECT_NE(at, std::string::npos) << w << "\n" << r.log;
    }
    EXPECT_NE(r.log.find("frame 2 (line 55): node -1, left out with 1 load"), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("spring 7 (line 51): node -1, left out with 0 loads"), std::string::npos) << r.log;
}

// Tension-only springs that are all left out (node -1) leave a linear analysis: its cases are
// still solved (they once came back empty from a run that reported success).
TEST(FeaEngine, CasesAreSolvedWhenEveryTensionOnlySpringIsLeftOut)
{
    std::string text = FrameDeck("*SPRING\n", "*SPRING\n7 T=COMBINED N=-1,0 K=0.0,100.0 DIR=0,0,-1 G=1 L=1 TWR=1\n");
    std::filesystem::path file = featest::TestFolder("springs_left_out") / "DECK_MID.dat";
    std::ofstream(file, std::ios::binary) << text;
    auto a = featest::SolveFile(file);
    ASSERT_TRUE(a);
    ASSERT_FALSE(a->Case(a->CaseOfId(1)).reactions.empty());
    // Simply supported 6 m frame under 10 kN/m: reactions qL/2 at each end.
    EXPECT_NEAR(a->Case(a->CaseOfId(1)).reactions[static_cast<size_t>(a->Model().nodeIndex.Find(1)) * 6 + 2], 30.0, 1e-6);
}

// Once the results are recovered the engine gives back the model's plates, springs and loads: every
// result read through it is the analysis's own, bit for bit, and a second extraction keeps them.
TEST(FeaEngine, ResultsReadAfterTheInputsAreGivenBack)
{
    featest::Deck d;
    const featest::PlateMesh m = featest::AddPlateMesh(d, 4, 3, 6.0, 4.5, 0.5);
    for (int n = 1; n <= d.NodeCount(); ++n) d.VerticalSpring(n, n, 15000.0 + 500.0 * n);
    d.Support(1, "1,1,1,1,1,1");
    const int dead = d.AddCase("Dead"), live = d.AddCase("Live");
    d.NodeLoad(dead, m.Node(2, 1), -300.0, 4.0);
    d.NodeLoad(dead, m.Node(4, 3), -120.0);
    d.NodeLoad(live, m.Node(1, 2), -80.0, 0.0, -6.5);
    auto kept = featest::Solve(d.Text(), "engine_given_back");
    ASSERT_TRUE(kept);

    Binding b("Zorozari_FeaSolver");
    ASSERT_TRUE(b.engine) << GetLastLoadErrorText();
    const fs::path input = featest::TestFolder("engine_given_back") / "engine_given_back_MID.dat";
    b.engine->SetRunMode(1);
    b.engine->SetInputFile(ToWindowsPath(input.string()).c_str());
    ASSERT_GE(b.engine->Run(0, nullptr), 0);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_EQ(b.engine->ExtractResults(0), 0);
        FeaResults* r = b.engine->GetResults(0, 0);
        ASSERT_NE(r, nullptr);
        for (int caseId : {dead, live}) {
            const int c = kept->CaseOfId(caseId);
            const qelfea::FeaCaseResults& own = kept->Case(c);
            for (int n = 1; n <= d.NodeCount(); ++n) {
                double disp[6], values[5], want[6];
                ASSERT_TRUE(r->GetNodeDisp(n, caseId, disp));
                ASSERT_TRUE(own.NodeDisp(kept->Model().nodeIndex.Find(n), want));
                EXPECT_EQ(std::memcmp(disp, want, sizeof disp), 0) << n;
                ASSERT_TRUE(r->GetNodeValues(n, caseId, values));
                const size_t at = static_cast<size_t>(kept->Model().nodeIndex.Find(n)) * 5;
                EXPECT_EQ(std::memcmp(values, own.nodeValues.data() + at, sizeof values), 0) << n;
                double force = 0.0;
                ASSERT_TRUE(r->GetSpringForce(n, caseId, &force));
                EXPECT_EQ(force, own.springForce[static_cast<size_t>(kept->Model().springIndex.Find(n))]) << n;
            }
            double reaction[6];
            ASSERT_TRUE(r->GetSupportReaction(1, caseId, reaction));
            EXPECT_EQ(std::memcmp(reaction, own.reactions.data(), sizeof reaction), 0);
        }
    }
}

}  // namespace
