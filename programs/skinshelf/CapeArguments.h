#pragma once
#include <string>
#include <vector>

namespace engine {
class Engine;
}

// The --cape pictures: added to the own capes in the first frame the texts are loaded in, each
// with a toast saying it was added or why not.
void ImportCapesWhenReady(engine::Engine& engine, std::vector<std::string> capes);
