// The engine as the analysis binds it: loaded by name, driven through its call sequence, two
// engines alive at once, failures reported through Run and the debug log.

#include "fea/QelFeaInterface.h"

#include "FeaTestKit.h"
#include "winapi/FileApi.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"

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

}  // namespace
