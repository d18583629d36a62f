/*
 * Runs the consent window: Awake shows it while the "FirstLounch" flag is unset, the field checks
 * clear out-of-range numbers, and CloseWindow makes the final decision from all three fields. The
 * field checks only help with typing, so CloseWindow validates everything again. CloseWindow and
 * CloseNew both end in MarkConsentGiven, which stores the flag that Awake reads at the next
 * creation.
 */
#include "app/PrivacyPolicy.h"

#include "app/AnalyticsEventSender.h"
#include "app/NumberReading.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/settings/PlayerPrefs.h"

#include <ctime>
#include <exception>

using namespace std::chrono;

namespace {

// The key must stay the same as the one read in Awake, odd spelling included; with another one,
// installations that have already passed would be asked again.
void MarkConsentGiven() {
    engine::PlayerPrefs::SetInt("FirstLounch", 1);
    engine::PlayerPrefs::Save();
}

} // namespace

// Adds the zone's offset from UTC to the system clock, so the result counts wall-clock time: 22:00
// UTC with an offset of 10800 seconds becomes 01:00 of the next day.
PrivacyPolicy::LocalTime PrivacyPolicy::DeviceLocalNow() {
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return LocalTime{now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff)};
}

void PrivacyPolicy::Awake() {
    bool ask = engine::PlayerPrefs::GetInt("FirstLounch", 0) == 0;
    _privacyPolicyWindow->SetActive(ask);
    // The first field takes the keyboard at once, so the date can be typed straight away.
    if (ask && _dayInput) _dayInput->ActivateInputField();
}

// Text that is no number stays in the field and is only logged; a number outside 1 to 31 is
// cleared. Whether the day exists in its month is left to CloseWindow.
void PrivacyPolicy::OnMonthDayInput() {
    int day = 0;
    try {
        day = NumberReading::Strict(_dayInput->text());
    } catch (const std::exception&) {
        engine::Debug::Log("BadDay");
        return;
    }
    if (day < 1 || day > 31) _dayInput->SetText("");
}

void PrivacyPolicy::OnMonthEndInput() {
    int month = 0;
    try {
        month = NumberReading::Strict(_monthInput->text());
    } catch (const std::exception&) {
        engine::Debug::Log("BadMonth");
        return;
    }
    if (month < 1 || month > 12) _monthInput->SetText("");
}

void PrivacyPolicy::OnYearEndInput() {
    engine::Debug::Log("YaerEnd");
    int year = 0;
    try {
        year = NumberReading::Strict(_yearInput->text());
    } catch (const std::exception&) {
        engine::Debug::Log("BarYaer");
        return;
    }
    // Uses `_now`, so a pinned clock also moves the upper bound.
    int thisYear = int(year_month_day(floor<days>(_now())).year());
    if (year < 1920 || year > thisYear) _yearInput->SetText("");
}

void PrivacyPolicy::CloseWindow() {
    // Unreadable fields become 0, which fails the range test below and so leads to the same error
    // panel.
    int year = NumberReading::Tolerant(_yearInput->text());
    int day = NumberReading::Tolerant(_dayInput->text());
    int month = NumberReading::Tolerant(_monthInput->text());

    // A calendar date of the Gregorian calendar in the years 1 to 9999.
    bool inRange = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    // Out-of-range parts are replaced by 1 so that the date is built from valid values only;
    // `inRange` still rejects the input. `date.ok()` then catches days that a month lacks, such as
    // 30 February.
    year_month_day date{std::chrono::year(inRange ? year : 1),
                        std::chrono::month(inRange ? unsigned(month) : 1u),
                        std::chrono::day(inRange ? unsigned(day) : 1u)};
    if (!inRange || !date.ok()) {
        engine::Debug::Log("The birth date " + std::to_string(day) + "." + std::to_string(month) + "." +
                           std::to_string(year) + " is not a calendar date");
        _badAgeError->SetActive(true);
        return;
    }
    LocalTime birth = local_days(date);
    LocalTime now = _now();
    if (!(birth < now)) {
        _badAgeError->SetActive(true);
        return;
    }
    // Counts fractional days in years of 365 days, without leap days: 1095 days are exactly 3.0,
    // which is still refused because both bounds are exclusive.
    double age = duration<double, days::period>(now - birth).count() / 365.0;
    if (age > 3.0 && age < 80.0) {
        _privacyPolicyWindow->SetActive(false);
        AnalyticsEventSender::_instance->SendEvent("Screen passed: privacy policy");
        MarkConsentGiven();
    } else {
        _badAgeError->SetActive(true);
    }
}

// Stores the same flag as a passed age check, but sends no analytics event.
void PrivacyPolicy::CloseNew() {
    _privacyPolicyWindow->SetActive(false);
    MarkConsentGiven();
}

void PrivacyPolicy::Close() {
    _badAgeError->SetActive(false);
}

// An address stored in the settings takes precedence over the built-in one.
void PrivacyPolicy::OpenPrivacyPolicyUrl() {
    engine::Application::OpenURL(engine::PlayerPrefs::GetString(kUrlKey, kDefaultUrl));
}
