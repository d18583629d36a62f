#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/InputField.h"

#include <chrono>
#include <functional>
#include <string>

// The first-launch consent window: a birth date (day, month, year), a link to the privacy policy
// and a confirm button that accepts ages above 3 and below 80 years. Passing is stored under
// "FirstLounch", so the window never shows again on this installation.
class PrivacyPolicy : public engine::Component {
    SKINSHELF_COMPONENT(PrivacyPolicy)
public:
    using LocalTime = std::chrono::local_time<std::chrono::system_clock::duration>;

    engine::Ref<engine::GameObject> _privacyPolicyWindow;
    engine::Ref<engine::GameObject> _badAgeError;
    engine::Ref<engine::InputField> _dayInput;
    engine::Ref<engine::InputField> _monthInput;
    engine::Ref<engine::InputField> _yearInput;
    // The device's local date and time; tests pin it.
    std::function<LocalTime()> _now = &DeviceLocalNow;

    // The settings key of the privacy-policy page address, and the address used without it.
    static constexpr const char* kUrlKey = "PrivacyPolicyUrl";
    static constexpr const char* kDefaultUrl = "https://skinshelf.example.org/privacy-policy";

    void Awake() override;

    // End-of-edit checks of the three fields.
    void OnMonthDayInput();
    void OnMonthEndInput();
    void OnYearEndInput();
    // The confirm button: the age check.
    void CloseWindow();
    // Ends the consent without a date.
    void CloseNew();
    // The error panel's button.
    void Close();
    void OpenPrivacyPolicyUrl();

    static LocalTime DeviceLocalNow();
};
