#pragma once
// The whole app, headless, from its first scene: its own packaged resources (a generated
// catalogue with thumbnails) and data folder in temporary folders.
#include "catalogue/Skin.h"
#include "platform/engine/Engine.h"
#include "platform/player/HeadlessPlayer.h"
#include "tests/support/TestServices.h"

#include <functional>
#include <string>
#include <vector>

namespace scenetest {

class AppWorld {
public:
    // `categories` categories of `skins` skins each, changed by `adjust` before they are packaged;
    // the first launch is already behind. The boot runs with the first frame, so the language of
    // the run may still be set after construction. `adjustServices` changes the test services
    // before they are made.
    AppWorld(int categories, int skins, const std::function<void(AllSkins&)>& adjust = {},
             const testsupport::TestServices::Adjust& adjustServices = {});
    ~AppWorld();

    engine::Engine& engine() { return player.engine(); }
    void Frames(int n) { player.Frames(n); }
    bool RunUntilScene(const std::string& name, int maxFrames = 600);
    void Tap(engine::Vector2 at);

    const AllSkins& Catalogue() const { return _catalogue; }
    static std::vector<int64_t> Ids(const std::vector<Skin>& skins);

    testsupport::TempDir resources;
    testsupport::TempDir data;
    // Before the player: its objects go before the services they use.
    testsupport::TestServices testServices;
    player::HeadlessPlayer player;

private:
    AllSkins _catalogue;
};

} // namespace scenetest
