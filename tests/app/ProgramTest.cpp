// The real program: its command line and a scripted run from boot to the preview.
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/player/CommandTable.h"
#include "tests/app/ScriptedProgram.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/wait.h>

#ifdef SKINSHELF_APP_PROGRAM

namespace {

// Starts the built program through the shell and judges it from outside, by its exit code and by
// what it prints. The tests go through RunProgram, which folds both output streams into one
// string, so a check cannot tell which stream a text came from. Tests that need files make them in
// a TempDir and pass the paths on the command line. The two scripted runs of the last test share a
// data folder, so the second starts from the state that the first left there.
struct Result {
    int exitCode;
    std::string output; // standard output and error together
};

// The shell splits the arguments, so callers quote paths themselves. An exit code of -1 means that
// the shell could not be started or was ended by a signal.
Result RunProgram(const std::string& arguments) {
    apptest::RunResult r = apptest::RunCommand(std::string(SKINSHELF_APP_PROGRAM) + " " + arguments);
    return {r.exitCode, r.output};
}

// Keeps spaces and other special characters of a path literal in the shell. The text itself must
// hold no single quote, which would end the word early.
std::string Quoted(const std::string& s) {
    return "'" + s + "'";
}

} // namespace

TEST(Program, CommandLineErrorsAreClearAndExitWithTwo) {
    struct Case {
        std::string arguments;
        std::string message;
    };
    // Values are tried both as a separate word and after "=", since both spellings must end in the
    // same message. The last row is well formed but names a folder that does not exist, which also
    // counts as a command line error.
    for (const Case& c :
         {Case{"--fly", "unknown option '--fly'"}, Case{"--fly=3", "unknown option '--fly'"},
          Case{"-x", "unknown option '-x'"}, Case{"--size 540", "option --size takes WxH"},
          Case{"--size=540", "option --size takes WxH"}, Case{"--size 20x20", "between 64 and 16384"},
          Case{"--language de", "option --language takes ru or en"},
          Case{"--scale 0.5", "option --scale takes a number from 1 to 4"},
          Case{"--scale=2x", "option --scale takes a number from 1 to 4"},
          Case{"--frames", "option --frames needs a value"}, Case{"--frames=-1", "needs a number >= 0"},
          Case{"--headless=yes", "option --headless takes no value"},
          Case{"--export-pack out.mcpack --pack-from friends",
               "option --pack-from takes favourites, own or all"},
          Case{"--pack-name Mine", "--pack-name and --pack-from go with --export-pack or --install-pack"},
          Case{"--headless --resources /nonexistent/folder",
               "the resources folder /nonexistent/folder does not exist"}}) {
        Result r = RunProgram(c.arguments);
        EXPECT_EQ(r.exitCode, 2) << c.arguments;
        // The message may stand anywhere in the output, so text around it can change without
        // breaking the row.
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.arguments << " printed: " << r.output;
    }
    Result help = RunProgram("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--script FILE"), std::string::npos);
    // The expected text comes from the command table linked into this test, so a new script
    // command needs no change here.
    EXPECT_NE(help.output.find(player::ScriptHelp()), std::string::npos) << "the script commands";
    for (const char* version : {"--version", "-V"}) {
        Result v = RunProgram(version);
        EXPECT_EQ(v.exitCode, 0);
        // Searching backwards from position 0 can only match at the very start, so a result of 0
        // means that the output begins with the name and version.
        EXPECT_EQ(v.output.rfind(std::string("skinshelf ") + SKINSHELF_APP_VERSION, 0), 0u) << v.output;
    }
}

TEST(Program, TheManualPageHasEveryOptionOfTheHelp) {
    Result help = RunProgram("--help");
    Result man = RunProgram("--man-page");
    ASSERT_EQ(man.exitCode, 0);
    EXPECT_NE(man.output.find(".SH OPTIONS"), std::string::npos) << man.output;
    int options = 0;
    size_t at = 0;
    // Only help lines that start with two spaces and a long option are found; one that puts a
    // short option first is not counted.
    while ((at = help.output.find("\n  --", at)) != std::string::npos) {
        // Steps over the line break and the two spaces to the first dash, which also keeps the
        // next search from finding the same line again.
        at += 3;
        // The name ends at a space, "=" or line end, so "--size WxH" gives "--size".
        std::string name = help.output.substr(at, help.output.find_first_of(" =\n", at) - at);
        std::string escaped;
        // The manual source writes a dash as "\-", so "--size" is looked for as "\fB\-\-size\fR".
        for (char c : name)
            escaped += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(man.output.find("\\fB" + escaped + "\\fR"), std::string::npos) << name;
        ++options;
    }
    // Without a lower bound, a change in the help's layout could leave the loop with nothing to
    // compare and the test would still pass.
    EXPECT_GE(options, 10);
    // An option's term is the option and at most one value: its text is never set as part of it.
    std::istringstream lines(man.output.substr(man.output.find(".SH OPTIONS")));
    std::string line;
    std::getline(lines, line); // the heading
    bool term = false;
    // Stops at the next section heading, so terms of other sections are not checked.
    while (std::getline(lines, line) && line.rfind(".SH", 0) != 0) {
        if (term) {
            size_t values = 0;
            // Each value opens with an italic mark; going on from i + 1 keeps the search from
            // finding the same mark again.
            for (size_t i = line.find("\\fI"); i != std::string::npos; i = line.find("\\fI", i + 1))
                ++values;
            EXPECT_LE(values, 1u) << line;
        }
        // Set at the end of the pass, because ".TP" makes the line after it the term.
        term = line == ".TP";
    }
}

TEST(Program, BadResourcesAndPictureArgumentsGetOneClearLine) {
    testsupport::TempDir dir;
    std::string data = " --data " + Quoted((dir.Path() / "data").string());
    // A resources folder without the packaged texts.
    Result empty = RunProgram("--headless --frames 1" + data + " --resources " + Quoted(dir.Str()));
    // This folder exists, so the result is 1 and not the 2 that a missing folder gets.
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_NE(empty.output.find("is missing or unreadable (no strings.json)"), std::string::npos)
        << empty.output;

    // Each readable picture becomes an own skin (its preview and picture appear in the data folder); the
    // others are named in one warning, and the run goes on.
    engine::Texture2D skin(64, 64);
    engine::File::WriteAllBytes(dir.Path() / "skin.png", skin.EncodeToPNG());
    testsupport::WriteFile(dir.Path() / "notes.txt", "not a picture");
    auto script = dir.Path() / "wait.script";
    testsupport::WriteFile(script, "wait 3\n");
    Result r = RunProgram(
        "--headless" + data + " --resources=" + Quoted(testsupport::ResourcesDir().string()) +
        " --script=" + Quoted(script.string()) + " " + Quoted((dir.Path() / "skin.png").string()) + " " +
        Quoted((dir.Path() / "notes.txt").string()) + " " + Quoted((dir.Path() / "gone.png").string()));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // Both bad files share one warning, in the order they have on the command line, each with its
    // own reason.
    EXPECT_NE(r.output.find("warning: left out: " + (dir.Path() / "notes.txt").string() +
                            ": not a PNG or JPEG picture; " + (dir.Path() / "gone.png").string() +
                            ": cannot be read"),
              std::string::npos)
        << r.output;
    // Its preview "<number>.png", and the copy of its picture "<number>.skin.png" beside it.
    int previews = 0, copies = 0;
    // A preview such as "7.png" has the stem "7" with no extension. A copy such as "7.skin.png"
    // has the stem "7.skin", whose extension ".skin" makes it count as a copy.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path() / "data"))
        if (entry.path().extension() == ".png")
            ++(entry.path().stem().extension().empty() ? previews : copies);
    EXPECT_EQ(previews, 1) << r.output;
    EXPECT_EQ(copies, 1) << r.output;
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
                                   "expect-event Screen passed: privacy policy\n"
                                   // The first-launch storage question shows over the menu.
                                   "frames 2\n"
                                   "press OverlayCanvas/PermissionDialog/Window/Card/Buttons/Allow\n"
                                   "press-first PreviewFromJson\n"
                                   "frames 2\n"
                                   "expect-scene SkinPreview\n"
                                   "expect-event Open skin screen\n"
                                   "expect-tag Player\n");
    // Both runs below use this same data folder, so the second finds the consent already given.
    std::string common = "--headless --quiet --data " + Quoted((dir.Path() / "data").string()) +
                         " --resources " + Quoted(testsupport::ResourcesDir().string());
    Result r = RunProgram(common + " --script " + Quoted(script.string()));
    EXPECT_EQ(r.exitCode, 0) << r.output;

    // A failed expectation names its line and fails the run; the consent is remembered by now.
    auto wrong = dir.Path() / "wrong.script";
    testsupport::WriteFile(wrong, "wait 1.5\nexpect-scene SkinPreview\n");
    Result w = RunProgram(common + " --script " + Quoted(wrong.string()));
    EXPECT_EQ(w.exitCode, 1);
    // The failing command is the script's second line, hence ":2:". The scene is still the menu
    // because this script opens nothing.
    EXPECT_NE(w.output.find("wrong.script:2: expect-scene SkinPreview: the active scene is 'Menu'"),
              std::string::npos)
        << w.output;
}

#endif
