/*
 * Switches the menu's panels and runs the side menu's closing slide. OpenScreen stores the panel
 * being left in PreviewScreenManager, where Back finds it, and then activates the panel of the new
 * type. OpenSideMenu and CloseSideMenu leave the current panel alone, and LateUpdate moves the
 * menu between them after a swipe. PreviewScreenManager::_instance has to be set before Start
 * runs.
 */
#include "menu/ScreenManager.h"

#include "menu/PreviewScreenManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

#include <cmath>
#include <utility>

using namespace engine;

void ScreenManager::Awake() {
    _instnce = this;
}

void ScreenManager::Start() {
    // The scene places the side menu where it sits when open.
    _sideMenuRect = _sideMenu->transform();
    _openPosition = _sideMenuRect->position();
    _currentScreen = PreviewScreenManager::_instance->ScreenType();
    journeyLength = glm::distance(_openPosition, _openPosition - Vector3(kSlideLength, 0, 0));
    // _currentScreen already holds the remembered panel, so OpenScreen writes the same value back
    // instead of the field's initial MySkins.
    OpenScreen(_currentScreen);
    if (_currentScreen == ScreenType::FullCategory) PreviewScreenManager::_instance->OpenCategory();
}

void ScreenManager::OpenScreen(ScreenType screenType) {
    // Has to come before the assignment below: going from AllSkins to FAQ stores AllSkins. Back
    // then reopens AllSkins and stores FAQ, so repeated calls alternate between the two.
    PreviewScreenManager::_instance->SetScreen(_currentScreen);
    _currentScreen = screenType;
    const std::pair<const Ref<GameObject>*, ScreenType> panels[] = {
        {&_mySkins, ScreenType::MySkins},
        {&_allSkins, ScreenType::AllSkins},
        {&_sideMenu, ScreenType::SideMenu},
        {&_favorites, ScreenType::Favorites},
        {&_faq, ScreenType::FAQ},
        {&_aboutApp, ScreenType::AboutApp},
        {&_fullCategory, ScreenType::FullCategory},
        {&_skinName, ScreenType::SkingName},
    };
    for (auto& [panel, type] : panels)
        if (GameObject* g = panel->Get()) g->SetActive(type == screenType);
}

void ScreenManager::SetCurrent() {
    PreviewScreenManager::_instance->SetScreen(_currentScreen);
}

void ScreenManager::Back() {
    OpenScreen(PreviewScreenManager::_instance->ScreenType());
}

void ScreenManager::OpenSideMenu() {
    _swiping = false;
    _sideMenu->SetActive(true);
    _touchStarted = false;
    if (!_sideMenuRect) {
        // Opened before the manager started: where the menu sits now is its open place.
        _sideMenuRect = _sideMenu->transform();
        _openPosition = _sideMenuRect->position();
    }
    // A finished slide leaves the menu at its closed place, so each opening moves it back.
    _sideMenuRect->SetPosition(_openPosition);
    _swipeEnd = true;
    _isSideMenuOpened = true;
    // The tap that opened the menu must not count as the start of a swipe.
    Input::ResetInputAxes();
}

void ScreenManager::CloseSideMenu() {
    _sideMenu->SetActive(false);
    _swiping = false;
    _touchStarted = false;
    _isSideMenuOpened = false;
    Input::ResetInputAxes();
}

void ScreenManager::LateUpdate() {
    if (!_isSideMenuOpened) return;

    // The swipe is judged when the finger lifts; the menu does not follow the finger.
    if (_swipeEnd && Input::TouchCount() > 0) {
        Touch touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Began) {
            _startSwipePosition = Vector3(touch.position.x, touch.position.y, 0);
            _touchStarted = true;
        } else if (touch.phase == TouchPhase::Ended) {
            // A finger going from x 500 to 290 moves -210 and starts the slide; ending at 300 is
            // exactly -200 and does not.
            if (touch.position.x - _startSwipePosition.x < -kSwipeDistance && _touchStarted) {
                startTime = Time::time();
                _swiping = true;
            }
            _touchStarted = false;
        }
    }

    if (_swiping) {
        // Touches are ignored during the slide, so another swipe cannot reset startTime.
        _swipeEnd = false;
        // At speed 500 over 700 units, t reaches 1 after 1.4 seconds.
        float t = (Time::time() - startTime) * speed / journeyLength;
        Vector3 closed = _openPosition - Vector3(kSlideLength, 0, 0);
        _sideMenuRect->SetPosition(Lerp(_openPosition, closed, Mathf::Clamp01(t)));
        if (std::fabs(_sideMenuRect->position().x - closed.x) < kArrivedWithin) {
            _swipeEnd = true;
            _swiping = false;
            CloseSideMenu();
        }
    }
}
