// The real program: its command line and a scripted run from boot to the preview.
#include "platform/player/CommandTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

#ifdef SKINSHELF_APP_PROGRAM

namespace {

struct Result {
    int exitCode;
    std::string output; // standard output and error together
};

Result RunProgram(const std::string& arguments) {
    std::string command = std::string(SKINSHELF_APP_PROGRAM) + " " + arguments + " 2>&1";
    Result r{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        r.output.append(buffer, n);
    int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string Quoted(const std::string& s) {
    return "'" + s + "'";
}

} // namespace

TEST(Program, CommandLineErrorsAreClearAndExitWithTwo) {
    struct Case {
        std::string arguments;
        std::string message;
    };
    for (const Case& c :
         {Case{"--fly", "unknown option '--fly'"}, Case{"--size 540", "option --size takes WxH"},
          Case{"--language de", "option --language takes ru or en"},
          Case{"--frames", "option --frames needs a value"},
          Case{"--headless --resources /nonexistent/folder",
               "the resources folder /nonexistent/folder does not exist"}}) {
        Result r = RunProgram(c.arguments);
        EXPECT_EQ(r.exitCode, 2) << c.arguments;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.arguments << " printed: " << r.output;
    }
    Result help = RunProgram("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--script FILE"), std::string::npos);
    EXPECT_NE(help.output.find(player::ScriptHelp()), std::string::npos) << "the script commands";
}

TEST(Program, AScriptedRunGoesFromBootThroughTheConsentToASkinInThePreview) {
    testsupport::TempDir dir;
    auto script = dir.Path() / "road.script";
    testsupport::WriteFile(script, "wait 1.5\n"
                                   "expect-scene Menu\n"
                                   "press OverlayCanvas/PrivacyPolicy/Window/Card/Date/Day\n"
                                   "type 12\n"
                                   "press OverlayCanvas/PrivacyPolicy/Window/Card/Date/Month\n"
                                   "type 5\n"
                                   "press OverlayCanvas/PrivacyPolicy/Window/Card/Date/Year\n"
                                   "type 2001\n"
                                   "key return\n"
                                   "press-action PrivacyPolicy.CloseWindow\n"
                                   "expect-event Screen passed: privacy policy\n"
                                   "press-first PreviewFromJson\n"
                                   "frames 2\n"
                                   "expect-scene SkinPreview\n"
                                   "expect-event Open skin screen\n"
                                   "expect-tag Player\n");
    std::string common = "--headless --quiet --data " + Quoted((dir.Path() / "data").string()) +
                         " --resources " + Quoted(testsupport::ResourcesDir().string());
    Result r = RunProgram(common + " --script " + Quoted(script.string()));
    EXPECT_EQ(r.exitCode, 0) << r.output;

    // A failed expectation names its line and fails the run; the consent is remembered by now.
    auto wrong = dir.Path() / "wrong.script";
    testsupport::WriteFile(wrong, "wait 1.5\nexpect-scene SkinPreview\n");
    Result w = RunProgram(common + " --script " + Quoted(wrong.string()));
    EXPECT_EQ(w.exitCode, 1);
    EXPECT_NE(w.output.find("wrong.script:2: expect-scene SkinPreview: the active scene is 'Menu'"),
              std::string::npos)
        << w.output;
}

#endif
