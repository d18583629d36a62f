#include "platform/player/CommandTable.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

// The README's list of script commands is the program's help, so it cannot fall behind the table.
TEST(ScriptHelp, TheReadmeListsEveryCommandAsTheHelpDoes) {
    std::ifstream in(std::string(SKINSHELF_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(in);
    std::stringstream readme;
    readme << in.rdbuf();
    for (const player::ScriptCommand& c : player::StandardCommands().Commands())
        EXPECT_NE(readme.str().find("  " + c.name + " "), std::string::npos) << c.name;
    EXPECT_NE(readme.str().find(player::ScriptHelp()), std::string::npos)
        << "paste the script commands of `skinshelf --help` into README.md:\n"
        << player::ScriptHelp();
}
