// preview-capture DATA_DIR [SKIN_PNG]: the capture square of the character (wearing SKIN_PNG) as
//   DATA_DIR/test.png, 768 x 768 for the 1080 x 1920 screen.
// preview-cut DATA_DIR: every picture of DATA_DIR/Resources/previews/ cut to its left half, into
//   DATA_DIR/Resources/previewsnew/ (the folder is made when missing).
//
// Both run the engine headless with the null renderer, so the capture holds the camera's clear
// colour; the layout and the files are what these tools settle.
#include "collections/PreviewCreater.h"
#include "collections/PreviewCut.h"
#include "platform/assets/File.h"
#include "platform/assets/RenderTexture.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/player/HeadlessPlayer.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshRenderer.h"
#include "programs/skinshelf-content/Subcommand.h"
#include "scenes/templates/PlayerModel.h"

#include <filesystem>
#include <iostream>

namespace content {

namespace {

namespace fs = std::filesystem;

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;

fs::path DataFolder(const std::string& arg) {
    fs::path data = fs::absolute(arg);
    if (!fs::is_directory(data)) throw UsageError("the data folder " + data.string() + " does not exist");
    return data;
}

void SetUp(player::HeadlessPlayer& player, const fs::path& data) {
    auto& app = player.engine().app();
    app.dataPath = data.string();
    app.persistentDataPath = data.string();
    app.screenWidth = kScreenWidth;
    app.screenHeight = kScreenHeight;
}

int RunCapture(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2)
        throw UsageError("needs the data folder and, if wanted, a skin picture");
    fs::path data = DataFolder(args[0]);
    std::shared_ptr<engine::Texture2D> skin;
    if (args.size() == 2) {
        skin = std::make_shared<engine::Texture2D>(2, 2);
        skin->LoadImage(engine::File::ReadAllBytes(args[1]));
        skin->SetFilterMode(engine::FilterMode::Point);
    }

    player::HeadlessPlayer player;
    SetUp(player, data);
    PreviewCreater* creater = nullptr;
    player.engine().RegisterScene("PreviewCapture", [&] {
        using namespace engine;
        GameObject* model = scenes::BuildPlayerModel(nullptr, /*animated=*/false);
        model->transform()->SetLocalEulerAngles({0, 25, 0});
        if (skin)
            for (MeshRenderer* r : model->GetComponentsInChildren<MeshRenderer>(true))
                r->material()->SetMainTexture(skin);
        GameObject* eye = GameObject::Create("CaptureCamera");
        eye->transform()->SetPosition({0, 1.0f, -5.6f});
        auto* camera = eye->AddComponent<Camera>();
        camera->SetTargetTexture(std::make_shared<RenderTexture>(kScreenWidth, kScreenHeight, "Capture"));
        camera->SetEnabled(false);
        creater = GameObject::Create("PreviewCreater")->AddComponent<PreviewCreater>();
        creater->_screeshotCamera = camera;
    });
    player.engine().LoadScene("PreviewCapture");
    player.Frame();

    fs::path out = data / "test.png";
    std::error_code ec;
    fs::remove(out, ec);
    creater->Create();
    player.Frames(2);
    if (!fs::exists(out)) throw std::runtime_error("the capture was not written (see the log above)");
    std::cout << out.string() << '\n';
    return 0;
}

int RunCut(const std::vector<std::string>& args) {
    if (args.size() != 1) throw UsageError("needs the data folder");
    fs::path data = DataFolder(args[0]);
    fs::path resources = data / "Resources";
    fs::create_directories(resources / "previewsnew");
    // In the authoring layout the data folder's Resources is the packaged resources folder.
    engine::Resources::SetRoot(resources);
    auto names = engine::Resources::LoadAll("previews");
    size_t pictures = names.size();
    // Halves left from an earlier run must not count as this run's.
    for (auto& t : names)
        fs::remove(resources / "previewsnew" / (t->name() + ".png"));

    player::HeadlessPlayer player;
    SetUp(player, data);
    PreviewCut* cut = nullptr;
    player.engine().RegisterScene(
        "PreviewCut", [&] { cut = engine::GameObject::Create("PreviewCut")->AddComponent<PreviewCut>(); });
    player.engine().LoadScene("PreviewCut");
    player.Frame();
    // 0.1 s between pictures at 60 frames a second, with room to spare.
    player.RunUntil([&] { return cut->RunningCoroutines("Saver") == 0; },
                    static_cast<int>(pictures) * 12 + 60);

    size_t written = 0;
    for (auto& t : names)
        if (fs::exists(resources / "previewsnew" / (t->name() + ".png"))) ++written;
    std::cout << written << " of " << pictures << " pictures cut into "
              << (resources / "previewsnew").string() << '\n';
    return written == pictures ? 0 : 1;
}

const RegisterSubcommand kCapture{{"preview-capture", "DATA_DIR [SKIN_PNG]",
                                   "renders the skin preview capture square to DATA_DIR/test.png",
                                   &RunCapture}};
const RegisterSubcommand kCut{{"preview-cut", "DATA_DIR",
                               "cuts DATA_DIR/Resources/previews/* to their left halves into "
                               "DATA_DIR/Resources/previewsnew/",
                               &RunCut}};

} // namespace

} // namespace content
