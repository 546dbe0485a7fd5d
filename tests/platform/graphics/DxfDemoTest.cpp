// The platform demonstration run by the host with --dxf: the raft drawing read back through dime.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "DxfReadBack.h"
#include "platform/winapi/TempDir.h"

// Runs the host as a separate process and judges it by its exit status, its log and the DXF file
// it leaves.
TEST(DxfDemoTest, PlatformScriptWritesTheRaftWithItsLayerOutlineAndText) {
    TempDir project;
    // Without the variable the script is looked up from the working directory.
    const std::string source = std::getenv("VEZA_SOURCE_DIR") ? std::getenv("VEZA_SOURCE_DIR") : ".";
    const std::string out = project.native() + "/dxf";
    const std::string cmd = VezaBinDir() + "/veza --project " + project.native() +
                            " --plugin vezaTestPlugin.dll --script " + source + "/examples/scripts/platform-demo.vzs --dxf " +
                            out + " 2>&1";
    std::string log;
    FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[4096];
    // Reads to the end of the output before pclose(), so the child is not stopped by a full or
    // closed pipe.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) log.append(buf, n);
    const int st = ::pclose(p);
    // pclose() gives a wait status, not an exit code; a host ended by a signal fails here too.
    ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << log;
    EXPECT_NE(log.find("05-DrawRaft.dxf (DXF AC1018)"), std::string::npos) << log;

    const dxfread::Drawing d = dxfread::Read(out + "/05-DrawRaft.dxf");
    ASSERT_TRUE(d.ok) << log;
    ASSERT_NE(d.FindLayer(L"筏板轮廓"), nullptr);
    // Red 0, green 96 and blue 192 packed as 0xRRGGBB, which is 0x0060C0.
    EXPECT_EQ(d.FindLayer(L"筏板轮廓")->trueColor, 96 * 256 + 192);
    int outlines = 0, labels = 0;
    for (const auto& e : d.entities) {
        if (e.type == "LWPOLYLINE" && e.layer == L"筏板轮廓") {
            ++outlines;
            // Bit 1 marks a closed polyline, so the six corners do not repeat the first.
            EXPECT_EQ(e.flags & 1, 1);
            EXPECT_EQ(e.xs, (std::vector<double>{0, 8000, 8000, 5000, 5000, 0}));
            EXPECT_EQ(e.ys, (std::vector<double>{0, 0, 6000, 6000, 3000, 3000}));
        }
        if (e.type == "TEXT" && e.layer == L"筏板轮廓") {
            ++labels;
            EXPECT_EQ(e.text, L"筏板 R-1 h=0.80 m");
            EXPECT_FLOAT_EQ(e.x, 4000);
            EXPECT_FLOAT_EQ(e.y, 1500);
        }
    }
    EXPECT_EQ(outlines, 1);
    EXPECT_EQ(labels, 1);
}
