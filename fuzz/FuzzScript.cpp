// The script parser and runner: any text runs to its end or stops with a line's error, within a
// bounded number of frames, on an engine with no scenes.
#include "platform/player/HeadlessPlayer.h"
#include "platform/player/ScriptRunner.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static player::HeadlessPlayer* headless = new player::HeadlessPlayer();
    player::ScriptRunner script(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    headless->Run(script, 120);
    return 0;
}
