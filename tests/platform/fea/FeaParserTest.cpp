// Keyword reader: the writers' habits that must be read, and errors that name file, line, text.

#include "fea/KeywordParser.h"
#include "tests/PrivateTemp.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

using qelfea::FeaModel;

const char* kHead =
    "*MATERIAL\n1 P=3.0000E+07,2.0000E-01,2.5000E+01,0.0000E+00,0.0000E+00\n\n"
    "*SECTION\n1  P=1.8000E-01,5.4000E-03,1.3500E-03,3.7000E-03,1.5000E-01,1.5000E-01\n\n";

FeaModel Parse(const std::string& text)
{
    FeaModel m;
    qelfea::ParseKeywordText(text, "case.dat", m);
    return m;
}

TEST(KeywordParser, ReadsTheWritersHabits)
{
    const std::string text = std::string(kHead) +
                             "*STATIC_LDCASE\n"
                             "1 T=Dead C=0.000,0.000,0.000\n"
                             "\n"                                              // blank line inside a block
                             "2 T=1.35*Dead + 1.4*Live_COMB(2) C=0.000,0.000,0.000\n"   // name with blanks
                             "3 T=\xba\xe3\xd4\xd8 C=0.000,0.000,-1.000 P=2\n"  // code-page name
                             "4 T= C=0.000,0.000,0.000\n"                       // empty name
                             "1 T=Dead C=0.000,0.000,0.000\n"                   // declared again
                             "*NODE\n"                                          // keyword right after data
                             "1 C= 1.0,2.0,3.0 M= 1.0,1.0,1.0,0.0,0.0,0.0 L=1 TWR=1\r\n"   // blanks after "=", CR LF
                             "2  C=4.000000,5.000000,0.000000  M= 1.0,1.0,1.0,0.0,0.0,0.0 L=2 TWR=1\n"
                             "3 C=4.0, 6.0,0.0 L=1\n"                           // list broken by a blank
                             "\n"
                             "*MEMBER\n1 T=B CS=7 ELEM= L=1 TWR=1\n\n"          // empty value
                             "*CONSTRAINT\n*RIGIDLINK\n3 N=1 R=0,0,1,1,1,0\n\n"  // keyword after keyword
                             "*MATRIX L=1 TWR=1 SRC=\"..\\..\\KF.dat\" INP=\"..\\..\\fea stiff.dat\" KUB=0,0,10,10,10,0\n"
                             "1 T=COL N=2 REF=7\n\n"
                             "*SPRING\n1 T=COMBINED N=1,0 K=500.000000,1000.000000 DIR=0,0,-1 FTU=8.000000 G=1 L=1 TWR=1\n"
                             "2 T=1 N=2,0 K=12.5 DIR=1,0,0 G=1 L=1 TWR=1\n\n"
                             "*FRAME\n1 T=BEAM CS=7 N= M=1 SEC=1 DIR=0.000,0.000,1.000 L=1 TWR=1\n"   // no nodes
                             "2 T=BEAM CS=7 N=1,2 M=1 SEC=-1 DIR=0.000,0.000,1.000 R=100,0,100,0,0,0 L=1 TWR=1\n\n"
                             "*PLANAR\n1 T=PLATE N=1,2,-1 M=1 H=0.300000 L=1 TWR=1\n\n"     // missing node
                             "*USE-STLD LCID=1\n*NODELOAD\n2 F=0.0,0.0,-10.000,1.000,2.000,0.0\n-1 F=0.0,0.0,-5.0,0.0,0.0,0.0\n"
                             "*FRAMELOAD\n2 T=UNILOAD DIR=GZ F=0.0,-4.000,-1.0,-6.000\n"
                             "*PLATELOAD\n\n"
                             "*PRETENSION\n1 ET=SPRING F=6.000000\n\n"
                             "*PATIAL_ANALYSIS\nLC=3 AE=1";                      // no final line end
    FeaModel m = Parse(text);
    ASSERT_EQ(m.cases.size(), 4u);
    EXPECT_EQ(m.cases[0].name, "Dead");
    EXPECT_EQ(m.cases[1].name, "1.35*Dead + 1.4*Live_COMB(2)");
    EXPECT_EQ(m.cases[2].wideName, L"恒载");
    EXPECT_TRUE(m.cases[2].partial);
    EXPECT_DOUBLE_EQ(m.cases[2].selfWeight[2], -1.0);
    EXPECT_EQ(m.cases[3].name, "");
    ASSERT_EQ(m.nodes.size(), 3u);
    EXPECT_DOUBLE_EQ(m.nodes[0].xyz.z, 3.0);
    EXPECT_EQ(m.nodes[1].level, 2);
    EXPECT_DOUBLE_EQ(m.nodes[2].xyz.y, 6.0);
    ASSERT_EQ(m.rigidLinks.size(), 1u);
    EXPECT_EQ(m.rigidLinks[0].slave, 2);
    EXPECT_TRUE(m.rigidLinks[0].tied[2] && !m.rigidLinks[0].tied[0]);
    EXPECT_TRUE(m.matrix.present);
    EXPECT_EQ(m.matrix.inp, "..\\..\\fea stiff.dat");
    ASSERT_EQ(m.springs.size(), 2u);
    EXPECT_DOUBLE_EQ(m.springs[0].kt, 500.0);
    EXPECT_DOUBLE_EQ(m.springs[0].ftu, 8.0);
    EXPECT_DOUBLE_EQ(m.springs[0].dir.z, -1.0);
    EXPECT_EQ(m.frames[0].node[0], -1);
    EXPECT_EQ(m.frames[1].section, -1);
    EXPECT_EQ(m.frames[1].release[2], 100);
    EXPECT_EQ(m.plates[0].node[2], -1);
    ASSERT_EQ(m.nodeLoads.size(), 1u);   // the load on node -1 is left out
    EXPECT_DOUBLE_EQ(m.nodeLoads[0].f[4], 2.0);
    ASSERT_EQ(m.frameLoads.size(), 1u);
    EXPECT_NEAR(m.frameLoads[0].load.b, std::sqrt(27.0), 1e-12);   // -1.0: the end of the frame
    EXPECT_DOUBLE_EQ(m.frameLoads[0].load.qb, -6.0);
    ASSERT_EQ(m.pretensions.size(), 1u);
    EXPECT_DOUBLE_EQ(m.pretensions[0].force, 6.0);
    EXPECT_EQ(m.partialLevel, 1);
}

struct BadInput {
    const char* text;
    int line;
    const char* reason;
};

TEST(KeywordParser, ErrorsNameFileLineAndText)
{
    const BadInput cases[] = {
        {"*NODE\n1 C=0,0,0\n1 C=1,0,0\n", 3, "node defined twice"},
        {"*NODE\n1 C=0,x,0\n", 2, "bad number in C="},
        {"*MATERIAL\n1 Q=1\n", 2, "missing P="},
        {"*STATIC_LDCASE\n1 T=WaterG C=0,0,0\n1 T=Dead C=0,0,0\n", 3, "load case defined twice"},
        {"*NODE\n1 C=0,0,0\n*SPRING\n1 T=0 N=9,0 K=1 DIR=0,0,1\n", 4, "unknown node 9"},
        {"*STATIC_LDCASE\n1 T=Dead\n*USE-STLD LCID=2\n*NODELOAD\n1 F=0,0,1,0,0,0\n", 5, "undeclared case"},
        {"*NODE\n1 C=0,0,0\n*SPRING\n1 T=7 N=1,0 K=1 DIR=0,0,1\n", 4, "unknown spring type"},
        {"*NODE\n1 C=0,0,0\n2 C=1,0,0\n*FRAME\n1 T=BEAM N=1,2 M=1 SEC=4\n", 5, "unknown material"},
    };
    for (const BadInput& c : cases) {
        try {
            Parse(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const qelfea::FeaInputError& e) {
            std::string msg = e.what();
            EXPECT_NE(msg.find("case.dat(" + std::to_string(c.line) + ")"), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.reason), std::string::npos) << msg;
        }
    }
}

// Lines of one case on one node add up into one load; other cases and node -1 stay apart.
TEST(KeywordParser, LoadLinesOfOneCaseOnOneNodeAddUp)
{
    const FeaModel m = Parse(
        "*NODE\n1 C=0,0,0\n2 C=1,0,0\n*STATIC_LDCASE\n1 T=Dead\n2 T=Live\n"
        "*USE-STLD LCID=1\n*NODELOAD\n1 F=0,0,-1,0,0,0\n2 F=0,0,-2,0,0,0\n1 F=0,0,-3,0.5,0,0\n"
        "*USE-STLD LCID=2\n*NODELOAD\n1 F=0,0,-4,0,0,0\n-1 F=0,0,-5,0,0,0\n"
        "*USE-STLD LCID=1\n*NODELOAD\n2 F=1,0,0,0,0,0\n");
    double dead1[6] = {}, dead2[6] = {}, live1[6] = {};
    for (const qelfea::FeaNodeLoad& nl : m.nodeLoads) {
        double* into = nl.caseIndex == 0 ? (nl.node == 0 ? dead1 : dead2) : live1;
        ASSERT_TRUE(nl.caseIndex == 0 || nl.node == 0);
        for (int k = 0; k < 6; ++k) into[k] += nl.f[k];
    }
    EXPECT_LE(m.nodeLoads.size(), 4u);
    EXPECT_DOUBLE_EQ(dead1[2], -4.0);
    EXPECT_DOUBLE_EQ(dead1[3], 0.5);
    EXPECT_DOUBLE_EQ(dead2[2], -2.0);
    EXPECT_DOUBLE_EQ(dead2[0], 1.0);
    EXPECT_DOUBLE_EQ(live1[2], -4.0);
    size_t deadOnNode1 = 0;
    for (const qelfea::FeaNodeLoad& nl : m.nodeLoads) deadOnNode1 += nl.caseIndex == 0 && nl.node == 0;
    EXPECT_EQ(deadOnNode1, 1u);
}

// A file read from disk: an error found after the whole file was read still names its line and
// shows its text, far down the file and after CR LF line ends.
TEST(KeywordParser, ErrorsFarDownAFileShowTheirLine)
{
    const std::filesystem::path dir = veza_test::PrivateTemp() / "qelfea_parser_far";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "far.dat";
    std::string text = "*NODE\r\n";
    for (int i = 1; i <= 300; ++i) text += std::to_string(i) + " C=" + std::to_string(i) + ",0,0\r\n";
    text += "*STATIC_LDCASE\r\n1 T=Dead\r\n*USE-STLD LCID=1\r\n*NODELOAD\r\n";
    for (int i = 1; i <= 130; ++i) text += std::to_string(i) + " F=0,0,-1,0,0,0\r\n";
    text += "*USE-STLD LCID=7\r\n*NODELOAD\r\n5 F=0,0,-7.25,0,0,0\r\n";
    const int badLine = 1 + 300 + 4 + 130 + 3;
    std::ofstream(file, std::ios::binary) << text;
    try {
        FeaModel m;
        qelfea::ParseKeywordFile(file.string(), m);
        ADD_FAILURE() << "accepted";
    } catch (const qelfea::FeaInputError& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find("far.dat(" + std::to_string(badLine) + ")"), std::string::npos) << msg;
        EXPECT_NE(msg.find("undeclared case 7"), std::string::npos) << msg;
        EXPECT_NE(msg.find("5 F=0,0,-7.25,0,0,0"), std::string::npos) << msg;
        EXPECT_EQ(msg.find('\r'), std::string::npos) << msg;
    }
    // The same text read whole gives the same model as the file.
    text.resize(text.find("*USE-STLD LCID=7"));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    FeaModel fromFile;
    qelfea::ParseKeywordFile(file.string(), fromFile);
    const FeaModel fromText = Parse(text);
    ASSERT_EQ(fromFile.nodes.size(), 300u);
    ASSERT_EQ(fromFile.nodeLoads.size(), fromText.nodeLoads.size());
    EXPECT_EQ(fromFile.nodeLoads.size(), 130u);
    std::filesystem::remove_all(dir);
}

// Numbers come out as the nearest double, as the compiler reads the same literal: plain decimals
// and the ones beyond them (more than 19 digits, above 2^53, powers past 10^22, subnormals).
TEST(KeywordParser, NumbersAreReadToTheNearestDouble)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"0.1", 0.1},
        {"0.009", 0.009},         // 9 × 0.001 would be one unit off: the digits are divided
        {"0.000005", 5e-6},
        {"-11.250", -11.25},
        {"3.1500E+07", 3.15e7},
        {"2.0000E-01", 0.2},
        {"+7.5", 7.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"00012", 12.0},
        {"0.3333333333333333", 0.3333333333333333},
        {"123456789.123456789", 123456789.123456789},
        {"1234567890123456789", 1234567890123456789.0},
        {"12345678901234567890123", 12345678901234567890123.0},
        {"9007199254740993", 9007199254740993.0},
        {"1e22", 1e22},
        {"1e23", 1e23},
        {"7.0e-30", 7.0e-30},
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
        {"1.7976931348623157e+99", 1.7976931348623157e+99},
    };
    std::string text = "*NODE\n";
    int n = 0;
    for (const Case& c : cases) text += std::to_string(++n) + " C=" + c.text + ", 0.0, -0.0 L=1\n";
    FeaModel m = Parse(text);
    ASSERT_EQ(m.nodes.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(m.nodes[i].xyz.x, cases[i].value) << cases[i].text;
        EXPECT_EQ(m.nodes[i].xyz.y, 0.0);
        EXPECT_TRUE(std::signbit(m.nodes[i].xyz.z)) << "-0.0 keeps its sign";
    }
    for (const char* bad : {"1.5x", "1 2", "-", "1e5e", "--1"})
        EXPECT_THROW(Parse(std::string("*NODE\n1 C=") + bad + ",0,0 L=1\n"), qelfea::FeaInputError) << bad;
    // Empty items of a list read as 0.
    FeaModel blanks = Parse("*NODE\n1 C=,2.5, L=1\n");
    ASSERT_EQ(blanks.nodes.size(), 1u);
    EXPECT_EQ(blanks.nodes[0].xyz.x, 0.0);
    EXPECT_EQ(blanks.nodes[0].xyz.y, 2.5);
}

// Integer lists (node lists, release codes) in every form the writers or a hand give: signs, blanks
// after commas, empty items, leading zeros, long digit strings and whole decimals all read as the
// number they name; what is not a whole number, or too long a list, is refused with its key.
TEST(KeywordParser, IntegerListsReadInEveryForm)
{
    struct Case {
        const char* codes;
        std::array<int, 6> value;
    };
    const Case cases[] = {
        {"100,0,100,0,0,0", {100, 0, 100, 0, 0, 0}},
        {"+1,-2,3,4,5,6", {1, -2, 3, 4, 5, 6}},
        {"1,,3,", {1, 0, 3, 0, 0, 0}},                          // empty items 0, the trailing one too
        {"-0,007,0000000100,999999999,1,2", {0, 7, 100, 999999999, 1, 2}},   // ten digits: read as a number
        {"2.0,1e1,3.000,+4,-5.0,6", {2, 10, 3, 4, -5, 6}},       // whole decimals
        {"+-1,1, 2", {-1, 1, 2, 0, 0, 0}},                       // a sign after the plus; a blank after a comma
    };
    std::string text = "*MATERIAL\n1 P=3.0E+07,0.2,25.0\n*SECTION\n1 P=1,1,1,1,1,1\n*NODE\n1 C=0,0,0\n2 C=1,0,0\n*FRAME\n";
    int n = 0;
    for (const Case& c : cases)
        text += std::to_string(++n) + " T=BEAM N=+1, 2 M=1 SEC=1 DIR=0,0,1 R=" + c.codes + " L=1\n";
    const FeaModel m = Parse(text);
    ASSERT_EQ(m.frames.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(m.frames[i].release, cases[i].value) << cases[i].codes;
        EXPECT_EQ(m.frames[i].node[0], 0) << cases[i].codes;
        EXPECT_EQ(m.frames[i].node[1], 1) << cases[i].codes;
    }
    const std::pair<const char*, const char*> bad[] = {
        {"1,2.5", "bad integer in R="}, {"1;2", "bad number in R="}, {"1,-", "bad number in R="},
        {"1,2,3,4,5,6,7", "too many values in R="}, {"12x", "bad number in R="},
    };
    for (const auto& [codes, reason] : bad) {
        try {
            Parse(text + "99 T=BEAM N=1,2 M=1 SEC=1 R=" + codes + "\n");
            ADD_FAILURE() << "accepted: " << codes;
        } catch (const qelfea::FeaInputError& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << codes << ": " << e.what();
        }
    }
}

}  // namespace

namespace bulk {

constexpr int kNodes = 60000;

// Nodes, springs, plates and two cases of node loads: some 10 MB, read in many windows and pieces.
// Node 7's line holds 2 MB of blanks before its level and plate 11's 300 kB: longer than a window
// and than a piece. extra[line] replaces that line (1-based).
std::string BulkText(const std::map<int, std::string>& extra = {})
{
    std::vector<std::string> lines = {"*MATERIAL", "1 P=3.0E+07,0.2,25.0", "*NODE"};
    for (int i = 1; i <= kNodes; ++i)
        lines.push_back(std::to_string(i) + " C=" + std::to_string(i * 0.25) + "," + std::to_string((i % 7) * 0.5) +
                        ",0.0" + (i == 7 ? std::string(2 << 20, ' ') + " L=2" : " L=1") + " TWR=1");
    lines.push_back("*SPRING");
    for (int i = 1; i <= kNodes; ++i)
        lines.push_back(std::to_string(i) + " T=0 N=" + std::to_string(i) + ",0 K=" + std::to_string(i * 10) +
                        " DIR=0,0,1 G=1 L=1 TWR=1");
    lines.push_back("*PLANAR");
    for (int i = 1; i < kNodes / 2; ++i)
        lines.push_back(std::to_string(i) + " T=PLATE N=" + std::to_string(i) + "," + std::to_string(i + 1) + "," +
                        std::to_string(i + 1 + kNodes / 2) + "," + std::to_string(i + kNodes / 2) + " M=1" +
                        (i == 11 ? std::string(300000, ' ') : std::string()) + " H=0.6 L=1 TWR=1");
    lines.push_back("*STATIC_LDCASE");
    lines.push_back("1 T=Dead");
    lines.push_back("2 T=Live");
    lines.push_back("*USE-STLD LCID=1");
    lines.push_back("*NODELOAD");
    for (int i = 1; i <= kNodes; ++i) {
        lines.push_back(std::to_string(i) + " F=0.0,0.0,-1.0,0.0,0.0,0.0");
        lines.push_back(std::to_string(i) + " F=0.0,0.0,-2.0,0.5,0.0,0.0");
    }
    lines.push_back("*USE-STLD LCID=2");
    lines.push_back("*NODELOAD");
    for (int i = 1; i <= kNodes; ++i) lines.push_back(std::to_string(i) + " F=0.0,0.0," + std::to_string(-i) + ",0.0,0.0,0.0");
    std::string text;
    for (size_t k = 0; k < lines.size(); ++k) {
        const auto at = extra.find(static_cast<int>(k) + 1);
        text += (at != extra.end() ? at->second : lines[k]) + "\n";
    }
    return text;
}

FeaModel ParseOn(const std::string& text, int threads)
{
    ::setenv("VEZA_THREADS", std::to_string(threads).c_str(), 1);
    FeaModel m;
    try {
        qelfea::ParseKeywordText(text, "bulk.dat", m);
    } catch (...) {
        ::unsetenv("VEZA_THREADS");
        throw;
    }
    ::unsetenv("VEZA_THREADS");
    return m;
}

std::string ErrorOn(const std::string& text, int threads)
{
    try {
        ParseOn(text, threads);
    } catch (const qelfea::FeaInputError& e) {
        return e.what();
    }
    return "accepted";
}

}  // namespace bulk

// Bulk lines read ahead side by side give what reading them in turn gives: every value by hand,
// across window and piece edges and lines longer than either.
TEST(KeywordParser, BulkLinesReadSideBySideAsInTurn)
{
    using namespace bulk;
    const std::string text = BulkText();
    const FeaModel one = ParseOn(text, 1), eight = ParseOn(text, 8);
    for (const FeaModel* m : {&one, &eight}) {
        ASSERT_EQ(m->nodes.size(), static_cast<size_t>(kNodes));
        ASSERT_EQ(m->springs.size(), static_cast<size_t>(kNodes));
        ASSERT_EQ(m->plates.size(), static_cast<size_t>(kNodes / 2 - 1));
        ASSERT_EQ(m->nodeLoads.size(), static_cast<size_t>(2 * kNodes));
        for (int i = 1; i <= kNodes; ++i) {
            const qelfea::FeaNode& n = m->nodes[i - 1];
            ASSERT_EQ(n.number, i);
            ASSERT_EQ(n.xyz.x, i * 0.25);
            ASSERT_EQ(n.xyz.y, (i % 7) * 0.5);
            ASSERT_EQ(n.level, i == 7 ? 2 : 1);
            ASSERT_EQ(m->springs[i - 1].node, i - 1);
            ASSERT_EQ(m->springs[i - 1].k, i * 10.0);
        }
        const qelfea::FeaPlate& p = m->plates[10];
        EXPECT_EQ(p.number, 11);
        EXPECT_EQ(p.node[2], 11 + kNodes / 2);
        EXPECT_EQ(p.thickness, 0.6);
        // Case 1: the two lines on a node add up; case 2: -i on node i.
        for (const qelfea::FeaNodeLoad& nl : m->nodeLoads) {
            if (nl.caseIndex == 0) {
                ASSERT_EQ(nl.f[2], -3.0);
                ASSERT_EQ(nl.f[3], 0.5);
            } else {
                ASSERT_EQ(nl.f[2], -(nl.node + 1.0));
            }
        }
    }
    for (size_t i = 0; i < one.nodeLoads.size(); ++i) {
        ASSERT_EQ(one.nodeLoads[i].node, eight.nodeLoads[i].node);
        ASSERT_EQ(one.nodeLoads[i].caseIndex, eight.nodeLoads[i].caseIndex);
    }
    EXPECT_EQ(one.warnings, eight.warnings);
}

// The first fault in the file is the one told, with its own line number, whichever thread read it.
TEST(KeywordParser, BulkLinesFaultsNameTheirLineOnEveryThreadCount)
{
    using namespace bulk;
    const int node = 3 + 30000, spring = 3 + kNodes + 1 + 25000, load = 3 + kNodes + 1 + kNodes + 1 + kNodes / 2 + 5 + 70001;
    const int plate = 3 + kNodes + 1 + kNodes + 1 + 20000;
    struct Case {
        std::map<int, std::string> extra;
        int line;
        const char* reason;
    } cases[] = {
        {{{node, "30000 C=1.0,x,0.0"}}, node, "bad number in C="},
        {{{node, "29999 C=1.0,2.0,0.0"}, {spring, "25000 T=0 N=25000,0 K=z DIR=0,0,1"}}, node, "node defined twice"},
        {{{spring, "25000 T=0 N=25000,0 K=z DIR=0,0,1"}, {load, "35001 F=0.0,0.0,-1.0,0.0,0.0,0.0,7.0"}}, spring,
         "bad number in K="},
        {{{load, "35001 F=0.0,0.0,-1.0,0.0,0.0,0.0,7.0"}}, load, "too many values in F="},
        // Numbers resolved after the reading: the first unknown one of springs, plates, loads in turn.
        {{{spring, "25000 T=0 N=70001,0 K=1 DIR=0,0,1"}}, spring, "unknown node 70001 in spring"},
        {{{plate, "20000 T=PLATE N=20000,20001,50001,90000 M=1 H=0.6"}, {load, "70001 F=0.0,0.0,-1.0,0.0,0.0,0.0"}},
         plate, "unknown node 90000 in plate"},
        {{{plate, "20000 T=PLATE N=20000,20001,50001,50000 M=4 H=0.6"}}, plate, "unknown material 4"},
        {{{load, "70001 F=0.0,0.0,-1.0,0.0,0.0,0.0"}}, load, "unknown node 70001 in node load"},
    };
    for (const Case& c : cases) {
        const std::string text = BulkText(c.extra);
        for (int threads : {1, 8}) {
            const std::string msg = ErrorOn(text, threads);
            EXPECT_NE(msg.find("bulk.dat(" + std::to_string(c.line) + "): " + c.reason), std::string::npos)
                << threads << " threads: " << msg.substr(0, 300);
        }
    }
}

namespace edges {

constexpr int kRounds = 560, kPerRound = 12;

// Rounds of every kind of line: node lines with a list broken by a blank, springs in CR LF lines, a
// keyword after blanks, blank and blank-only lines, an unknown block, a case name holding '*', plates
// and two cases of node loads, then a long block of a third case's loads; some 1.6 MB, so that the pieces and the window edge fall on each kind.
// pad: blanks on the first line; bad: line number (1-based) -> its text.
std::string EdgeText(int pad, const std::map<int, std::string>& bad = {})
{
    std::vector<std::string> lines = {std::string(static_cast<size_t>(pad), ' '), "*MATERIAL", "1 P=3.0E+07,0.2,25.0",
                                      "*STATIC_LDCASE", "1 T=Dead", "2 T=Live"};
    for (int r = 0; r < kRounds; ++r) {
        const int base = r * kPerRound;
        lines.push_back("*NODE");
        for (int i = 1; i <= kPerRound; ++i)
            lines.push_back(std::to_string(base + i) + " C=" + std::to_string(base + i) + ".5, " + std::to_string(i) +
                            ".25,0.0 L=1 TWR=1");
        lines.push_back("   *SPRING");
        for (int i = 1; i <= kPerRound; ++i)
            lines.push_back(std::to_string(base + i) + " T=0 N=" + std::to_string(base + i) + ",0 K=" +
                            std::to_string(i) + ".0 DIR=0,0,1 G=1 L=1 TWR=1\r");
        lines.push_back("");
        lines.push_back(" \t ");
        lines.push_back("*NOT_A_BLOCK X=1");
        lines.push_back("1 P=7");
        lines.push_back("*STATIC_LDCASE");
        lines.push_back("3 T=Wind*Gust C=0.000,0.000,0.000");
        lines.push_back("*PLANAR");
        for (int i = 1; i < kPerRound; ++i)
            lines.push_back(std::to_string(base + i) + " T=PLATE N=" + std::to_string(base + i) + "," +
                            std::to_string(base + i + 1) + "," + std::to_string(base + i + 1) + "," +
                            std::to_string(base + i) + " M=1 H=0.5 L=1 TWR=1");
        for (int c = 1; c <= 2; ++c) {
            lines.push_back("*USE-STLD LCID=" + std::to_string(c));
            lines.push_back("*NODELOAD");
            for (int i = 1; i <= kPerRound; ++i)
                lines.push_back(std::to_string(base + i) + " F=0.0,0.0,-" + std::to_string(c) + ".0,0.0,0.0,0.0");
        }
        lines.push_back(std::string(static_cast<size_t>(r % 50), ' '));
    }
    // A long block of loads alone, a blank line after every 37th, every other line CR LF.
    lines.push_back("*USE-STLD LCID=3");
    lines.push_back("*NODELOAD");
    for (int n = 1; n <= kRounds * kPerRound; ++n) {
        lines.push_back(std::to_string(n) + " F=0.0,0.0,-3.0,0.0,0.0,0.0" + (n % 2 != 0 ? "\r" : ""));
        if (n % 37 == 0) lines.push_back("");
    }
    std::string text;
    for (size_t k = 0; k < lines.size(); ++k) {
        const auto at = bad.find(static_cast<int>(k) + 1);
        text += (at != bad.end() ? at->second : lines[k]) + "\n";
    }
    return text;
}

}  // namespace edges

// Where the pieces and windows fall (a keyword line, blanks before a keyword, an unknown block, a CR LF
// line, a list broken by a blank, a blank line, a long block of loads alone) the model is that of
// reading in turn, every value as written; a bad line is told with its own number on 1 and 8 threads.
TEST(KeywordParser, PiecesCutAtEveryKindOfLineGiveTheSameModel)
{
    using namespace edges;
    using bulk::ParseOn;
    const FeaModel one = ParseOn(EdgeText(0), 1);
    const int nodes = kRounds * kPerRound;
    ASSERT_EQ(one.nodes.size(), static_cast<size_t>(nodes));
    ASSERT_EQ(one.springs.size(), static_cast<size_t>(nodes));
    ASSERT_EQ(one.plates.size(), static_cast<size_t>(kRounds * (kPerRound - 1)));
    ASSERT_EQ(one.nodeLoads.size(), static_cast<size_t>(3 * nodes));
    for (int n = 1; n <= nodes; ++n) {
        const int i = (n - 1) % kPerRound + 1;
        ASSERT_EQ(one.nodes[n - 1].xyz.x, n + 0.5);
        ASSERT_EQ(one.nodes[n - 1].xyz.y, i + 0.25);
        ASSERT_EQ(one.springs[n - 1].k, static_cast<double>(i));
    }
    for (const qelfea::FeaNodeLoad& nl : one.nodeLoads) ASSERT_EQ(nl.f[2], -(nl.caseIndex + 1.0));
    ASSERT_EQ(one.cases.size(), 3u);
    EXPECT_EQ(one.cases[2].name, "Wind*Gust");
    for (int pad = 0; pad < 4000; pad += 211) {
        const FeaModel eight = ParseOn(EdgeText(pad), 8);
        ASSERT_EQ(eight.nodes.size(), one.nodes.size()) << pad;
        ASSERT_EQ(eight.springs.size(), one.springs.size()) << pad;
        ASSERT_EQ(eight.plates.size(), one.plates.size()) << pad;
        ASSERT_EQ(eight.nodeLoads.size(), one.nodeLoads.size()) << pad;
        for (size_t k = 0; k < one.nodes.size(); ++k) {
            ASSERT_EQ(eight.nodes[k].number, one.nodes[k].number) << pad;
            ASSERT_EQ(eight.nodes[k].xyz.x, one.nodes[k].xyz.x) << pad;
            ASSERT_EQ(eight.nodes[k].xyz.y, one.nodes[k].xyz.y) << pad;
            ASSERT_EQ(eight.springs[k].node, one.springs[k].node) << pad;
            ASSERT_EQ(eight.springs[k].k, one.springs[k].k) << pad;
        }
        for (size_t k = 0; k < one.plates.size(); ++k)
            for (int c = 0; c < 4; ++c) ASSERT_EQ(eight.plates[k].node[c], one.plates[k].node[c]) << pad;
        for (size_t k = 0; k < one.nodeLoads.size(); ++k) {
            ASSERT_EQ(eight.nodeLoads[k].node, one.nodeLoads[k].node) << pad;
            ASSERT_EQ(eight.nodeLoads[k].caseIndex, one.nodeLoads[k].caseIndex) << pad;
            ASSERT_EQ(eight.nodeLoads[k].f, one.nodeLoads[k].f) << pad;
        }
        ASSERT_EQ(eight.warnings, one.warnings) << pad;
    }
    // A round's lines: 1 + 12 nodes, 1 + 12 springs, 6 others, 1 + 11 plates, 2 * (2 + 12) loads, 1.
    const int round = 13 + 13 + 6 + 12 + 28 + 1, first = 7;
    const int spring = first + 150 * round + 13 + 5, load = first + 200 * round + 13 + 13 + 6 + 12 + 2 + 3;
    const int tail = first + kRounds * round + 2 + 4999 + 4999 / 37;   // the third case's load on node 5000
    for (const auto& [line, text, reason] :
         std::vector<std::tuple<int, std::string, std::string>>{{spring, "9 T=0 N=9,0 K=x DIR=0,0,1\r", "bad number in K="},
                                                                {load, "5 F=0.0,0.0,z", "bad number in F="},
                                                                {load, "*NODELOAD", ""},
                                                                {tail, "5000 F=0.0,0.0,-3.0,0.0,0.0,0.0,1", "too many values in F="}}) {
        for (int threads : {1, 8}) {
            const std::string msg = bulk::ErrorOn(EdgeText(0, {{line, text}}), threads);
            if (reason.empty()) {
                EXPECT_EQ(msg, "accepted");
                continue;
            }
            EXPECT_NE(msg.find("bulk.dat(" + std::to_string(line) + "): " + reason), std::string::npos)
                << threads << " threads: " << msg.substr(0, 300);
        }
    }
}
