// Compiled into every test program: the environment its tests and the programs they start run in,
// set before main. CTest's per-test environment cannot carry more than one variable through test
// discovery, so the variables are set here.
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        // Runs of the program log into the build tree, never into the user's state folder.
        setenv("XDG_STATE_HOME", SKINSHELF_BINARY_DIR "/test-state", 1);
        // VAR=value pairs the test program asks for, separated by spaces.
        std::istringstream pairs(SKINSHELF_TEST_ENVIRONMENT);
        for (std::string pair; pairs >> pair;) {
            const auto equals = pair.find('=');
            if (equals != std::string::npos)
                setenv(pair.substr(0, equals).c_str(), pair.substr(equals + 1).c_str(), 1);
        }
    }
};

const TestEnvironment kEnvironment;

} // namespace
