#include "dialogkit/application_name.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* path;
    const char* name;
};

TEST(ApplicationName, IsTheFileNameWithoutFolderAndExtension) {
    const NameCase cases[] = {
        {"/usr/bin/Lumivex", "Lumivex"},
        {"Lumivex", "Lumivex"},
        {"C:\\Program Files\\Lumivex\\coilcalc.exe", "coilcalc"},
        {"C:coilcalc.exe", "coilcalc"},
        {"D:\\tools/mixed\\Lumivex.EXE", "Lumivex"},
        {"/opt/lumivex-1.0/bin/Lumivex", "Lumivex"},  // a dot in a folder is no extension
        {"/opt/bin/archive.tar.gz", "archive.tar"},   // only the last extension goes
        {"/home/user/.hidden", ""},
        {"/usr/bin/", ""},
        {"", ""},
    };
    for (const NameCase& c : cases) EXPECT_EQ(ApplicationName(c.path), c.name) << c.path;
}

}  // namespace
