// The reader against golden files whose S parameters an independent reading
// (reference/touchstone_reference.py) wrote, and bad files against messages.
#include "touchstone/touchstone_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using touchstone::ReadTouchstone;
using touchstone::TouchstoneError;

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TouchstoneReader, ReadsEveryGoldenFormAsTheReferenceDoes) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TOUCHSTONE_GOLDEN_DIR)) {
        const std::filesystem::path path = entry.path();
        if (path.extension() == ".expected") continue;
        SCOPED_TRACE(path.filename().string());
        ++files;
        const touchstone::Network network =
            ReadTouchstone(FileText(path), path.filename().string());
        std::istringstream expected(FileText(path.string() + ".expected"));
        std::string word;
        int ports = 0;
        expected >> word >> ports;
        ASSERT_EQ(network.ports, ports);
        expected >> word;
        for (int i = 0; i < ports; ++i) {
            double r = 0;
            expected >> r;
            EXPECT_DOUBLE_EQ(network.reference[static_cast<std::size_t>(i)], r);
        }
        std::size_t point = 0;
        double f = 0;
        while (expected >> f) {
            ASSERT_LT(point, network.points.size());
            const touchstone::NetworkPoint& p = network.points[point++];
            EXPECT_DOUBLE_EQ(p.frequency, f);
            for (const std::complex<double>& s : p.s) {
                double re = 0, im = 0;
                expected >> re >> im;
                EXPECT_NEAR(s.real(), re, 1e-13) << "point " << point;
                EXPECT_NEAR(s.imag(), im, 1e-13) << "point " << point;
            }
        }
        EXPECT_EQ(point, network.points.size());
    }
    EXPECT_GE(files, 1) << "no golden files in " << TOUCHSTONE_GOLDEN_DIR;
}

struct BadFile {
    const char* name;
    const char* text;
    const char* message;  // what() exactly
};

void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.message; }

class TouchstoneErrors : public testing::TestWithParam<BadFile> {};

TEST_P(TouchstoneErrors, NameTheFileTheLineAndTheFault) {
    const BadFile& bad = GetParam();
    try {
        ReadTouchstone(bad.text, bad.name);
        FAIL() << "read without complaint";
    } catch (const TouchstoneError& e) {
        EXPECT_STREQ(e.what(), bad.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, TouchstoneErrors,
    testing::Values(
        BadFile{"a.s1p", "# MHz S RI\n1 0.1 0.2\n1 0.1 0.2\n",
                "a.s1p:3: frequency 1 is not above the one before it; points go in rising "
                "frequency"},
        BadFile{"a.s1p", "# MHz S RI\n2 0.1 0.2\n1 0.1 0.2\n",
                "a.s1p:3: frequency 1 is not above the one before it; points go in rising "
                "frequency"},
        BadFile{"a.s1p", "# MHz S RI\n1 0.1 0.2 2 0.3 0.4\n",
                "a.s1p:2: the line holds more numbers than one frequency's data"},
        BadFile{"a.s2p", "# MHz S RI\n1 0.1 0.2 0.3\n",
                "a.s2p:2: the frequency's data end after 4 of 9 numbers"},
        BadFile{"a.s1p", "! comment\n# MHz S RI\n1 0.1 O.2\n", "a.s1p:3: not a number: 'O.2'"},
        BadFile{"a.s1p", "# MHz S RI\n1 0.1 nan\n", "a.s1p:2: not a number: 'nan'"},
        BadFile{"a.s1p", "# MHz S XY\n1 0.1 0.2\n",
                "a.s1p:1: the option line has 'XY'; it takes Hz kHz MHz GHz, S Y Z H G, MA DB "
                "RI and R with a resistance"},
        BadFile{"a.s1p", "# MHz S RI R\n1 0.1 0.2\n",
                "a.s1p:1: R on the option line needs a resistance after it"},
        BadFile{"a.s1p", "# MHz S RI R -50\n1 0.1 0.2\n",
                "a.s1p:1: the reference resistance is a number above 0, not '-50'"},
        BadFile{"a.s1p", "# MHz kHz S RI\n",
                "a.s1p:1: the option line names the frequency unit twice"},
        BadFile{"a.s1p", "1 0.1 0.2\n# MHz S RI\n",
                "a.s1p:2: the option line comes after the first data"},
        BadFile{"a.s1p", "# MHz S RI\n! nothing\n", "a.s1p: no network data"},
        BadFile{"a.s1p", "", "a.s1p: no network data"},
        BadFile{"a.s1p", "# MHz H RI\n1 0.1 0.2\n",
                "a.s1p:2: H and G parameters are for 2-port files only"},
        BadFile{"a.s1p", "# MHz Z RI\n1 -1 0\n",
                "a.s1p:2: the parameters at frequency 1 have no S parameters (a singular "
                "matrix)"},
        BadFile{"a.s1p", "# MHz S RI\n-1 0.1 0.2\n", "a.s1p:2: negative frequency -1"},
        BadFile{"coil.txt", "# MHz S RI\n1 0.1 0.2\n",
                "coil.txt:2: the number of ports is unknown: name the file .s1p, .s2p ... or "
                "give [Number of Ports]"},
        BadFile{"a.s1p", "# MHz S RI\n[Number of Ports] 1\n",
                "a.s1p:2: keyword '[Number of Ports]' in a version 1 file (one without "
                "[Version] 2.0 first)"},
        BadFile{"a.s2p", "# MHz S RI R 50 60 70\n1 0 0 0 0 0 0 0 0\n",
                "a.s2p:1: the option line has 3 reference resistances for 2 ports"},
        BadFile{"a.s2p", "# MHz S RI\n1 0 0 0 0 0 0 0 0\n0.5 1 2 3\n",
                "a.s2p:3: noise data come in lines of 5 numbers (in a 2-port file a frequency "
                "not above the one before begins them)"},
        BadFile{"a.s2p", "# MHz S RI\n2 0 0 0 0 0 0 0 0\n2 0 0 0 0 0 0 0 0\n",
                "a.s2p:3: noise data come in lines of 5 numbers (in a 2-port file a frequency "
                "not above the one before begins them)"},
        BadFile{"a.ts",
                "[Version] 2.0\n# MHz S RI\n[Number of Ports] 1\n[Number of Frequencies] "
                "1\n[Network Data]\n1 0 0\n[Noise Data]\n1 2 3 4\n[End]\n",
                "a.ts:8: noise data come in lines of 5 numbers"},
        BadFile{"a.ts", "# MHz S RI\n[Version] 2.0\n",
                "a.ts:2: [Version] must come before everything else"},
        BadFile{"a.ts", "[Version] 3.0\n", "a.ts:1: [Version] takes 2.0 or 2.1, not '3.0'"},
        BadFile{"a.ts", "[Version] 2.0\n# MHz S RI\n[Number of Ports] 1\n[Network Data]\n",
                "a.ts:4: [Network Data] before [Number of Frequencies]"},
        BadFile{"a.ts",
                "[Version] 2.0\n# MHz S RI\n[Number of Ports] 2\n[Number of Frequencies] "
                "1\n[Network Data]\n",
                "a.ts:5: a 2-port file needs [Two-Port Data Order] before [Network Data]"},
        BadFile{"a.ts",
                "[Version] 2.0\n# MHz S RI\n[Number of Ports] 1\n[Number of Frequencies] "
                "2\n[Network Data]\n1 0 0\n[End]\n",
                "a.ts:7: [Number of Frequencies] is 2 but the data hold 1"},
        BadFile{"a.ts",
                "[Version] 2.0\n# MHz S RI\n[Number of Ports] 1\n[Number of Frequencies] "
                "1\n[Network Data]\n1 0 0\n",
                "a.ts: a version 2 file ends with [End]"},
        BadFile{"a.ts",
                "[Version] 2.0\n# MHz S RI\n[Number of Ports] 1\n[Number of Frequencies] "
                "1\n1 0 0\n",
                "a.ts:5: numbers outside [Network Data]"},
        BadFile{"a.ts", "[Version] 2.0\n[Number of Ports] 2\n[Reference] 50\n[Network Data]\n",
                "a.ts:4: [Reference] needs one resistance for each port"},
        BadFile{"a.ts", "[Version] 2.0\n[Number of Ports] 0\n",
                "a.ts:2: [Number of Ports] takes a whole number from 1 to 64, not '0'"},
        // Found by the fuzzer: references for two ports, then one port.
        BadFile{"a.ts",
                "[Version] 2.0\n# S RI\n[Number of Ports] 2\n[Reference] 50 50\n[Number of "
                "Ports] 1\n[Number of Frequencies] 1\n[Network Data]\n1 0 0\n[End]\n",
                "a.ts:5: [Number of Ports] given twice"},
        BadFile{"a.ts", "[Version] 2.0\n[Frobnicate]\n", "a.ts:2: unknown keyword '[Frobnicate]'"},
        BadFile{"a.ts", "[Version] 2.0\n# MHz S RI\n# GHz S RI\n", "a.ts:3: a second option line"},
        BadFile{"a.ts", "[Version] 2.0\n[Begin Information]\n",
                "a.ts:2: [Begin Information] without [End Information]"},
        BadFile{"a.ts", "[Version] 2.0\n[Mixed-Mode Order] D2,1 C2,1\n",
                "a.ts:2: mixed-mode data are not read"}));

TEST(TouchstoneReader, PortsComeFromTheNameInVersionOne) {
    const std::vector<std::pair<const char*, int>> names{
        {"coil.s1p", 1}, {"COIL.S2P", 2}, {"x.s12p", 12}, {"x.sp", 0},
        {"x.s0p", 0},    {"x.txt", 0},    {"s1p", 0},     {"x.s+1p", 0}};
    for (const auto& [name, ports] : names) EXPECT_EQ(touchstone::PortsOfName(name), ports) << name;
}

TEST(TouchstoneReader, LaterOptionLinesOfVersionOneAreIgnored) {
    const auto network = ReadTouchstone("# MHz S RI\n# GHz S MA\n1 0.5 0.5\n", "a.s1p");
    EXPECT_DOUBLE_EQ(network.points[0].frequency, 1e6);
    EXPECT_DOUBLE_EQ(network.points[0].s[0].imag(), 0.5);
}

}  // namespace
