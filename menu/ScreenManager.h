#pragma once
#include "menu/ScreenType.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

// Shows one panel of the menu at a time, opens and closes the side menu, and slides the side menu
// shut after a leftward swipe. The panel shown is remembered in PreviewScreenManager, so the menu
// reopens it after a visit to the preview.
class ScreenManager : public engine::Component {
    SKINSHELF_COMPONENT(ScreenManager)
public:
    static inline engine::Ref<ScreenManager> _instnce;

    // The panels; set with the scene.
    engine::Ref<engine::GameObject> _allSkins;
    engine::Ref<engine::GameObject> _mySkins;
    engine::Ref<engine::GameObject> _favorites;
    engine::Ref<engine::GameObject> _sideMenu;
    engine::Ref<engine::GameObject> _faq;
    engine::Ref<engine::GameObject> _aboutApp;
    engine::Ref<engine::GameObject> _fullCategory;
    engine::Ref<engine::GameObject> _skinName;

    // World units per second of the closing slide.
    float speed = 500;

    void OpenScreen(ScreenType screenType);
    // Remembers the panel shown now for the return from the preview.
    void SetCurrent();

    void OpenMainScreen() { OpenScreen(ScreenType::AllSkins); }
    void OpenMySkins() { OpenScreen(ScreenType::MySkins); }
    void OpenFavorites() { OpenScreen(ScreenType::Favorites); }
    void OpenFAQ() { OpenScreen(ScreenType::FAQ); }
    void OpenAboutApp() { OpenScreen(ScreenType::AboutApp); }
    void OpenSkinNamer() { OpenScreen(ScreenType::SkingName); }
    void OpenFullCategory() { OpenScreen(ScreenType::FullCategory); }
    // Returns to the remembered panel.
    void Back();
    void OpenSideMenu();
    void CloseSideMenu();

    ScreenType CurrentScreen() const { return _currentScreen; }
    bool IsSideMenuOpened() const { return _isSideMenuOpened; }
    bool IsSwiping() const { return _swiping; }
    engine::Vector3 OpenPosition() const { return _openPosition; }
    float JourneyLength() const { return journeyLength; }

    void Awake() override;
    void Start() override;
    // The swipe to close runs after every other per-frame step.
    void LateUpdate() override;

    // How far the side menu slides, in world units, and the swipe it takes (screen pixels, leftward).
    static constexpr float kSlideLength = 700;
    static constexpr float kSwipeDistance = 200;
    static constexpr float kArrivedWithin = 5;

private:
    bool _touchStarted = false;
    bool _isSideMenuOpened = false;
    engine::Vector3 _startSwipePosition{0, 0, 0};
    ScreenType _currentScreen = ScreenType::MySkins;
    bool _swiping = false;
    engine::Vector3 _openPosition{0, 0, 0};
    engine::Transform* _sideMenuRect = nullptr;
    float startTime = 0;
    float journeyLength = 0;
    bool _swipeEnd = true;
};
