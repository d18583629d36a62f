#pragma once
// The whole app, headless, from its first scene: its own packaged resources (a generated
// catalogue with thumbnails) and data folder in temporary folders.
#include "catalogue/Skin.h"
#include "tests/support/AppWorld.h"

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

class WholeApp : public AppWorld {
public:
    // `categories` categories of `skins` skins each, changed by `adjust` before they are packaged;
    // the first launch is already behind. The boot runs with the first frame, so the language of
    // the run may still be set after construction. `adjustServices` changes the test services
    // before they are made.
    WholeApp(int categories, int skins, const std::function<void(AllSkins&)>& adjust = {},
             const TestServices::Adjust& adjustServices = {});
    ~WholeApp() override;

    const AllSkins& Catalogue() const { return _catalogue; }
    static std::vector<int64_t> Ids(const std::vector<Skin>& skins);

    // The packaged resources and the data folder, inside the world's folder.
    Folder resources{temp.Path() / "resources"};
    Folder data{temp.Path() / "data"};

private:
    AllSkins _catalogue;
};

} // namespace testsupport
