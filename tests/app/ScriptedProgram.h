#pragma once
// Runs the real program headless on a script, with a data folder kept between runs.
#include "tests/support/TestSupport.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace apptest {

// The first-launch consent answered with a birth date; Return in the last field confirms it.
inline const std::string kAnswerConsent = "press OverlayCanvas/PrivacyPolicy/Window/Card/Date/Day\n"
                                          "type 12\n"
                                          "press OverlayCanvas/PrivacyPolicy/Window/Card/Date/Month\n"
                                          "type 5\n"
                                          "press OverlayCanvas/PrivacyPolicy/Window/Card/Date/Year\n"
                                          "type 2001\n"
                                          "key return\n";

// A fresh data folder's first launch: the menu, the consent answered.
inline const std::string kFirstLaunch = "wait 1.5\n"
                                        "expect-scene Menu\n" +
                                        kAnswerConsent + "frames 2\n";

// A path as one shell word (the program is started through the shell).
inline std::string Quoted(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

} // namespace apptest

#ifdef SKINSHELF_APP_PROGRAM

namespace apptest {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

// Runs a shell command, its standard output and error read together.
inline RunResult RunCommand(const std::string& command) {
    RunResult r;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        r.output.append(buffer, n);
    int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// `extra` goes onto the command line as it is.
inline RunResult RunScript(const testsupport::TempDir& dir, const std::string& name,
                           const std::string& script, const std::string& extra = "") {
    auto file = dir.Path() / name;
    testsupport::WriteFile(file, script);
    std::string command = std::string(SKINSHELF_APP_PROGRAM) + " --headless --quiet --data '" +
                          (dir.Path() / "data").string() + "' --resources '" +
                          testsupport::ResourcesDir().string() + "' --script '" + file.string() + "' " +
                          extra;
    return RunCommand(command);
}

} // namespace apptest

#endif
