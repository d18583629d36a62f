// The AR photo scene "MainScene": the camera picture fills the screen, the AR session finds the
// floor and the wall in it, a tap places the character wearing the current skin, and photos of
// the view can be saved and shared.
//
// Drawn from back to front: the camera picture (a plane at the AR camera's far end), the placed
// character, the detected planes and the point cloud, then the interface: the AR controls
// (back, reset, photo, switch camera), the result panel with the photo, and the overlay with the
// waiting pop-up. Sizes are canvas units of the 1080 x 1920 reference canvas.
#include "app/GoToScene.h"
#include "app/LocalizationUnit.h"
#include "ar/ArPlacementController.h"
#include "ar/CamerSetUp.h"
#include "ar/PhotoTaker.h"
#include "ar/SharingModule.h"
#include "catalogue/SetSkinToModel.h"
#include "platform/ar/ArPlaneGenerator.h"
#include "platform/ar/ArPointCloud.h"
#include "platform/ar/ArSessionDriver.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/RawImage.h"
#include "scenes/Scenes.h"
#include "scenes/ar/ArViewState.h"
#include "scenes/ar/FeedPlane.h"
#include "scenes/common/CommonParts.h"
#include "scenes/kit/UiKit.h"
#include "scenes/templates/PlayerModel.h"

namespace scenes {

using namespace engine;
namespace style = kit::style;

namespace {

// The character is 2 units tall as built; in the room it is a little over a metre.
constexpr float kCharacterScale = 0.55f;
// Half the model's depth at that scale: how far it stands out from a wall it leans on.
constexpr float kWallClearance = 0.25f * kCharacterScale;
constexpr float kShutter = 220;
constexpr float kBottomOffset = 72;

Text* Localized(Text* text, const char* key) {
    text->gameObject()->AddComponent<LocalizationUnit>()->_key = key;
    return text;
}
Text* Label(Button* button) {
    return button->transform()->Find("Label")->gameObject()->GetComponent<Text>();
}

// On a floor, a feature point or anything else the character stands on the hit, its feet at the
// hit point.
GameObject* StandingCharacter(Transform* parent) {
    GameObject* model = BuildPlayerModel(parent, true);
    model->transform()->SetLocalScale({kCharacterScale, kCharacterScale, kCharacterScale});
    return model;
}

// On a wall the hit's up is the wall's normal and, after the half turn, its forward points down
// the wall: the model inside is turned so it stands upright with its back to the wall, looking
// into the room.
GameObject* WallCharacter(Transform* parent) {
    GameObject* holder = GameObject::Create("WallCharacter", parent);
    GameObject* model = StandingCharacter(holder->transform());
    model->transform()->SetLocalRotation(Quaternion::AngleAxis(180, {0, 1, -1}));
    model->transform()->SetLocalPosition({0, kWallClearance, 0});
    return holder;
}

Camera* BuildArCamera(GameObject* session) {
    GameObject* cameraObject = GameObject::Create("FirstPersonCamera", session->transform());
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetNearClipPlane(0.05f);
    camera->SetFarClipPlane(60);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::Black());
    return camera;
}

Button* IconButton(const char* name, Transform* parent, kit::Icon icon, Vector2 anchor, Vector2 position,
                   Vector2 pivot, float size = style::IconButton) {
    Button* b = kit::MakeIconButton(name, parent, icon);
    kit::At(b->rectTransform(), anchor, position, {size, size}, pivot);
    return b;
}

// The switch-camera control shows the live picture of the camera in use.
RawImage* BuildSwitchCamera(Transform* parent, CamerSetUp* cameras) {
    Image* frame = kit::MakePanel("SwitchCamera", parent, style::SurfaceRaised, 28);
    kit::At(frame->rectTransform(), {1, 0}, {-style::Margin, kBottomOffset + (kShutter - 190) * 0.5f},
            {150, 190}, {1, 0});
    auto* button = frame->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(frame);
    button->onClick.AddListener(SKINSHELF_CALL(CamerSetUp, SwitchCamera, cameras));
    GameObject* live = GameObject::CreateUI("Live", frame->transform());
    kit::Fill(live->rectTransform(), 10, 10, 10, 10);
    auto* image = live->AddComponent<RawImage>();
    image->SetColor(Color::White());
    image->SetRaycastTarget(false);
    auto* thumbnail = live->AddComponent<FeedThumbnail>();
    thumbnail->_cameras = cameras;
    thumbnail->_image = image;
    Image* badge = kit::MakeIcon("Icon", frame->transform(), kit::Icon::Refresh, style::Text);
    kit::At(badge->rectTransform(), {1, 0}, {-14, 14}, {56, 56}, {1, 0});
    return image;
}

GameObject* BuildArControls(Transform* canvas, ArPlacementController* placement, PhotoTaker* photos,
                            CamerSetUp* cameras, GoToScene* back) {
    GameObject* controls = kit::MakeRect("ArCanvas", canvas);
    kit::Fill(controls->rectTransform());

    Button* close =
        IconButton("Back", controls->transform(), kit::Icon::Back, {0, 1}, {style::Margin, -32}, {0, 1});
    close->onClick.AddListener(SKINSHELF_CALL(GoToScene, Load, back));

    Image* hint = kit::MakePanel("Hint", controls->transform(), style::Rgb(0x1B1830, 0.6f), 44);
    hint->SetRaycastTarget(false);
    kit::Place(hint->rectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -(32 + style::IconButton + 24)},
               {-2 * style::Margin, 120});
    Text* hintText = kit::MakeText("Text", hint->transform(),
                                   "Point the camera at the floor, then tap it to place your character.",
                                   style::CaptionSize, style::Text, TextAnchor::MiddleCenter);
    kit::Fill(hintText->rectTransform(), 32, 32, 8, 8);
    Localized(hintText, "ArPlaceHint");

    Button* reset =
        IconButton("Reset", controls->transform(), kit::Icon::Refresh, {0, 0},
                   {style::Margin, kBottomOffset + (kShutter - style::IconButton) * 0.5f}, {0, 0});
    reset->onClick.AddListener(SKINSHELF_CALL(ArPlacementController, Reset, placement));

    Button* shutter = kit::MakeIconButton("TakePhoto", controls->transform(), kit::Icon::Camera, style::Text,
                                          style::Background);
    kit::At(shutter->rectTransform(), {0.5f, 0}, {0, kBottomOffset}, {kShutter, kShutter}, {0.5f, 0});
    shutter->onClick.AddListener(SKINSHELF_CALL(PhotoTaker, StartTakePhoto, photos));

    cameras->_image = BuildSwitchCamera(controls->transform(), cameras);
    return controls;
}

GameObject* BuildResultPanel(Transform* canvas, PhotoTaker* photos, SharingModule* sharing) {
    Image* panel = kit::MakePanel("TakedPhotoUI", canvas, style::Rgb(0x0F0D1C, 0.94f), 0);
    kit::Fill(panel->rectTransform());

    Text* title = kit::MakeText("Title", panel->transform(), "Your photo", style::HeadingSize, style::Text,
                                TextAnchor::MiddleCenter);
    title->SetBold(true);
    kit::Top(title->rectTransform(), style::IconButton, 32);
    Localized(title, "ArPhotoTitle");
    Button* close =
        IconButton("Close", panel->transform(), kit::Icon::Close, {1, 1}, {-style::Margin, -32}, {1, 1});
    close->onClick.AddListener(SKINSHELF_CALL(PhotoTaker, CloseTakePhotoUI, photos));
    // Escape closes the photo first; the view's own Escape (quitting) waits for the next press.
    KeyShortcut::On(close, {KeyCode::Escape, KeyCode::Backspace});

    Image* frame = kit::MakePanel("Frame", panel->transform(), style::Surface, style::Radius);
    kit::Fill(frame->rectTransform(), 72, 72, 32 + style::IconButton + 32,
              kBottomOffset + style::ButtonHeight + 48);
    Image* photo = kit::MakePanel("Photo", frame->transform(), Color::White(), 0);
    photo->SetPreserveAspect(true);
    photo->SetRaycastTarget(false);
    kit::Fill(photo->rectTransform(), 16, 16, 16, 16);
    photos->_photoPreview = photo;

    GameObject* row = kit::MakeRect("Buttons", panel->transform());
    kit::Bottom(row->rectTransform(), style::ButtonHeight, kBottomOffset);
    Button* save = kit::MakeButton("Save", row->transform(), "Save");
    kit::Place(save->rectTransform(), {0, 0}, {0.5f, 1}, {0, 0.5f}, {72, 0}, {-72 - style::Gap / 2, 0});
    Localized(Label(save), "ArSavePhoto");
    save->onClick.AddListener(SKINSHELF_CALL(PhotoTaker, SavetoGallery, photos));
    Button* share = kit::MakeButton("Share", row->transform(), "Share", style::SurfaceRaised);
    kit::Place(share->rectTransform(), {0.5f, 0}, {1, 1}, {1, 0.5f}, {-72, 0}, {-72 - style::Gap / 2, 0});
    Localized(Label(share), "ArSharePhoto");
    share->onClick.AddListener(SKINSHELF_CALL(SharingModule, Share, sharing));
    sharing->_shareButton = share;

    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

} // namespace

void BuildMainScene() {
    // The session object comes first: it advances the session and moves the camera before
    // anything reads them in a frame.
    GameObject* session = GameObject::Create("ArSession");
    auto* driver = session->AddComponent<services::ArSessionDriver>();
    Camera* camera = BuildArCamera(session);
    driver->_camera = camera;
    MeshRenderer* feed = BuildFeedPlane(camera);

    GameObject* planes = GameObject::Create("DetectedPlanes");
    planes->AddComponent<services::ArPlaneGenerator>();
    GameObject* pointCloud = GameObject::Create("PointCloud");
    pointCloud->AddComponent<services::ArPointCloud>()->_mode = services::ArPointCloud::Mode::Points;
    GameObject* visualizer = GameObject::Create("PointCloudVisualizer");
    auto* flares = visualizer->AddComponent<services::ArPointCloud>();
    flares->_mode = services::ArPointCloud::Mode::Discoveries;
    flares->_colour = {0.6f, 0.92f, 1.0f, 0.85f};
    flares->_size = 0.05f;

    GameObject* logic = GameObject::Create("ArLogic");
    auto* placement = logic->AddComponent<ArPlacementController>();
    placement->FirstPersonCamera = camera;
    placement->HorizontalPlaneTemplate = StandingCharacter;
    placement->PointTemplate = StandingCharacter;
    placement->VerticalPlaneTemplate = WallCharacter;
    // Textures whichever character is placed, in the first frame it exists.
    logic->AddComponent<SetSkinToModel>();
    auto* cameras = logic->AddComponent<CamerSetUp>();
    cameras->_renderer = feed;
    cameras->_plane = feed->gameObject();
    auto* photos = logic->AddComponent<PhotoTaker>();
    auto* sharing = logic->AddComponent<SharingModule>();
    auto* back = GameObject::Create("BackLink")->AddComponent<GoToScene>();
    back->_levelToLoad = "SkinPreview";

    GameObject* canvas = kit::MakeCanvas("Canvas", 0);
    GameObject* controls = BuildArControls(canvas->transform(), placement, photos, cameras, back);
    GameObject* result = BuildResultPanel(canvas->transform(), photos, sharing);

    photos->_canvas = canvas;
    photos->_arCanvas = controls;
    photos->_takedPhotoUI = result;
    photos->_discoverPointCloud = pointCloud;
    photos->_discoverPointCloudVisualizer = visualizer;

    auto* view = logic->AddComponent<ArViewState>();
    view->_placement = placement;
    view->_cameras = cameras;
    view->_hint = controls->transform()->Find("Hint")->gameObject();
    view->_roomObjects = {planes, pointCloud, visualizer};

    GameObject* overlay = kit::MakeCanvas("OverlayCanvas", 10);
    BuildWaitPopUp(overlay->transform());
    BuildSharePanel(overlay->transform());
    BuildSaveFailurePopUp(overlay->transform());
}

} // namespace scenes
