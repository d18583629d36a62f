/*
 * Covers the reading of whole numbers from text, then the consent window. The fixture builds the
 * window from bare objects and gives it a fixed clock, so ages can be counted back from a known
 * day. A typical test creates the window, enters a date, calls CloseWindow and lets Passed compare
 * the visible panels, the saved flag and the event. The fields' own checks are called directly,
 * because setting a text does not run them.
 */
#include "app/PrivacyPolicy.h"
#include "app/AnalyticsEventSender.h"
#include "app/NumberReading.h"
#include "platform/engine/Application.h"
#include "platform/settings/PlayerPrefs.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/TestServices.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

using namespace engine;
using namespace std::chrono;

namespace {

// Both readers accept an int with a sign, leading zeros and white space around it. They differ on
// failure: Strict throws, while Tolerant gives 0, which its caller cannot tell from a real "0".
TEST(NumberReadingTest, StrictFailsWhereTolerantGivesZero) {
    const std::pair<const char*, int> numbers[] = {
        {"42", 42},
        {" -7 ", -7},
        {"+3", 3},
        {"\t12\n", 12},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (auto [text, value] : numbers) {
        EXPECT_EQ(NumberReading::Strict(text), value) << text;
        EXPECT_EQ(NumberReading::Tolerant(text), value) << text;
    }
    for (const char* text : {"", "  ", "x", "1 2", "--1", "+", "0x1", "1.0", "12a", "١"}) {
        EXPECT_THROW(NumberReading::Strict(text), std::invalid_argument) << text;
        EXPECT_EQ(NumberReading::Tolerant(text), 0) << text;
    }
    // These are well-formed numbers just past either end of int, and one too long even for 64
    // bits, so Strict reports the range and not the format.
    for (const char* text : {"2147483648", "-2147483649", "99999999999999999999"}) {
        EXPECT_THROW(NumberReading::Strict(text), std::out_of_range) << text;
        EXPECT_EQ(NumberReading::Tolerant(text), 0) << text;
    }
}

// The consent window's objects with the device's clock pinned to `now`.
struct PrivacyPolicyTest : ::testing::Test {
    testsupport::TestServices testServices;
    TestEngine t;
    services::RecordingAnalyticsClient& client = testServices.Analytics();
    PrivacyPolicy* policy = nullptr;
    // A local time carries no time zone, so the tests give the same result wherever they run.
    PrivacyPolicy::LocalTime now = local_days{2024y / June / 15} + hours(10) + minutes(30);

    void SetUp() override { PlayerPrefs::DeleteAll(); }
    void TearDown() override { PlayerPrefs::DeleteAll(); }

    // Can be called repeatedly in one test, like a restart of the app: policy then points at the
    // new component. Preferences that should affect whether the window shows must be set before
    // the call.
    void Create() {
        t.Boot("Menu", [this] {
            GameObject::Create("Analytics")->AddComponent<AnalyticsEventSender>();
            GameObject* root = GameObject::Create("PrivacyPolicy");
            policy = root->AddComponent<PrivacyPolicy>();
            policy->_privacyPolicyWindow = GameObject::Create("Window", root->transform());
            policy->_badAgeError = GameObject::Create("BadAgeError", root->transform());
            policy->_badAgeError->SetActive(false);
            policy->_dayInput = GameObject::CreateUI("Day", nullptr)->AddComponent<InputField>();
            policy->_monthInput = GameObject::CreateUI("Month", nullptr)->AddComponent<InputField>();
            policy->_yearInput = GameObject::CreateUI("Year", nullptr)->AddComponent<InputField>();
            // The clock reads the fixture's field at the time of the call, so a later change to
            // now also takes effect.
            policy->_now = [this] { return now; };
        });
        // The boot itself can report events and log lines; dropping them lets the tests compare
        // exact contents afterwards.
        client.ClearReported();
        Debug::ClearLines();
    }
    void Enter(const std::string& day, const std::string& month, const std::string& year) {
        policy->_dayInput->SetText(day);
        policy->_monthInput->SetText(month);
        policy->_yearInput->SetText(year);
    }
    void EnterDaysBeforeToday(int days) {
        // Rounding down to whole days removes the time of day before counting back. With 15 June
        // 2024 as today, 1095 days give 16 June 2021, and a negative count gives a date in the
        // future.
        year_month_day date{floor<std::chrono::days>(now) - std::chrono::days(days)};
        Enter(std::to_string(unsigned(date.day())), std::to_string(unsigned(date.month())),
              std::to_string(int(date.year())));
    }
    // Takes the answer from the window alone and requires the other three signs to agree with it.
    // Use it only after CloseWindow: before that the window is open with no error showing, which
    // fails the check on the panel.
    bool Passed() const {
        bool passed = !policy->_privacyPolicyWindow->activeSelf();
        EXPECT_EQ(policy->_badAgeError->activeSelf(), !passed);
        EXPECT_EQ(PlayerPrefs::GetInt("FirstLounch", 0), passed ? 1 : 0);
        EXPECT_EQ(client.WasReported("Screen passed: privacy policy"), passed);
        return passed;
    }
};

TEST_F(PrivacyPolicyTest, TheWindowShowsUntilTheConsentWasGiven) {
    Create();
    EXPECT_TRUE(policy->_privacyPolicyWindow->activeSelf());
    PlayerPrefs::SetInt("FirstLounch", 1);
    Create();
    EXPECT_FALSE(policy->_privacyPolicyWindow->activeSelf());
    EXPECT_FALSE(policy->_badAgeError->activeSelf());
}

TEST_F(PrivacyPolicyTest, AcceptsAgesAboveThreeAndBelowEightyYearsAtAnyTimeOfDay) {
    // The limits count years of 365 days: 3 * 365 = 1095 is the first age accepted and 80 * 365 =
    // 29200 the first refused. By the calendar, 1095 days before this today is one day short of a
    // third birthday, because of the leap day in between.
    const std::pair<int, bool> cases[] = {
        {1094, false}, {1095, true}, {29199, true}, {29200, false},
        {0, false},    {-1, false},  {-400, false}, {10000, true},
    };
    // One second after midnight and one second before the next show that the hour does not shift
    // the limits by a day.
    const seconds clocks[] = {seconds(1), hours(10) + minutes(30), hours(23) + minutes(59) + seconds(59)};
    for (seconds clock : clocks) {
        for (auto [days, passes] : cases) {
            SCOPED_TRACE(std::to_string(days) + " days before today, " + std::to_string(clock.count()) +
                         " s after midnight");
            // A case that passes saves the flag, and the next window would then start hidden and
            // look as if it had passed too.
            PlayerPrefs::DeleteAll();
            now = local_days{2024y / June / 15} + clock;
            Create();
            EnterDaysBeforeToday(days);
            policy->CloseWindow();
            EXPECT_EQ(Passed(), passes);
        }
    }
}

TEST_F(PrivacyPolicyTest, DatesThatAreNotCalendarDatesAreRefusedAndLogged) {
    // Besides impossible days and months, the list has an empty year, a day that is no number, and
    // a year of -2000, which is refused although it reads as a number.
    const std::array<const char*, 3> cases[] = {
        {"31", "4", "2001"},  {"29", "2", "2023"}, {"15", "6", ""},      {"0", "6", "2000"},
        {"12", "13", "2000"}, {"x", "6", "2000"},  {"15", "6", "-2000"},
    };
    for (const auto& [day, month, year] : cases) {
        SCOPED_TRACE(std::string(day) + "." + month + "." + year);
        PlayerPrefs::DeleteAll();
        Create();
        Enter(day, month, year);
        policy->CloseWindow();
        EXPECT_FALSE(Passed());
        // A single line also shows that entering the texts did not run the fields' own checks, as
        // the day "x" would have logged BadDay as well.
        ASSERT_EQ(Debug::Lines().size(), 1u);
        EXPECT_NE(Debug::Lines()[0].find("is not a calendar date"), std::string::npos);
    }
    // 29 February of a leap year is a date.
    PlayerPrefs::DeleteAll();
    Create();
    Enter("29", "2", "2020");
    policy->CloseWindow();
    // On the pinned day this date is 1568 days back, above the lower limit of 1095, so the age
    // does not get in the way.
    EXPECT_TRUE(Passed());
}

TEST_F(PrivacyPolicyTest, EachFieldChecksItselfWhenItsEditEnds) {
    struct Case {
        const char* field;
        const char* text;
        const char* after;
        std::vector<std::string> log;
    };
    // A number out of range empties its field, while text that is no number stays and is logged.
    // For the year, 1920 and 2024 are the outermost values kept with the clock in 2024, and
    // YaerEnd is logged whatever the text, before any BarYaer.
    const Case cases[] = {
        {"day", "0", "", {}},
        {"day", "32", "", {}},
        {"day", "1", "1", {}},
        {"day", "31", "31", {}},
        {"day", "x", "x", {"BadDay"}},
        {"day", "", "", {"BadDay"}},
        {"month", "0", "", {}},
        {"month", "13", "", {}},
        {"month", "12", "12", {}},
        {"month", "1", "1", {}},
        {"month", "ab", "ab", {"BadMonth"}},
        {"year", "1919", "", {"YaerEnd"}},
        {"year", "1920", "1920", {"YaerEnd"}},
        {"year", "2024", "2024", {"YaerEnd"}},
        {"year", "2025", "", {"YaerEnd"}},
        {"year", "year", "year", {"YaerEnd", "BarYaer"}},
    };
    Create();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.text + "'");
        Debug::ClearLines();
        std::string field = c.field;
        InputField* input = field == "day"     ? policy->_dayInput.Get()
                            : field == "month" ? policy->_monthInput.Get()
                                               : policy->_yearInput.Get();
        input->SetText(c.text);
        if (field == "day") policy->OnMonthDayInput();
        if (field == "month") policy->OnMonthEndInput();
        if (field == "year") policy->OnYearEndInput();
        EXPECT_EQ(input->text(), c.after);
        EXPECT_EQ(Debug::Lines(), c.log);
    }
    // The checks do not look at each other: 31 February passes them.
    Enter("31", "2", "2000");
    // The combination is left to CloseWindow, which refuses such dates, as with 31 April in the
    // test above.
    policy->OnMonthDayInput();
    policy->OnMonthEndInput();
    EXPECT_EQ(policy->_dayInput->text(), "31");
    EXPECT_EQ(policy->_monthInput->text(), "2");
}

TEST_F(PrivacyPolicyTest, CloseNewEndsTheConsentWithoutADateOrAnEvent) {
    Create();
    policy->CloseNew();
    EXPECT_FALSE(policy->_privacyPolicyWindow->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("FirstLounch", 0), 1);
    // The flag is saved but no event goes out, so Passed, which expects the two together, cannot
    // be used here.
    EXPECT_TRUE(client.Reported().empty());
}

TEST_F(PrivacyPolicyTest, TheErrorPanelClosesOnItsOwnAndTheLinkOpensTheSetAddress) {
    Create();
    // This date is 166 days before the pinned day, a real date but far too young, so the panel
    // shows because of the age.
    Enter("1", "1", "2024");
    policy->CloseWindow();
    EXPECT_TRUE(policy->_badAgeError->activeSelf());
    policy->Close();
    EXPECT_FALSE(policy->_badAgeError->activeSelf());
    EXPECT_TRUE(policy->_privacyPolicyWindow->activeSelf());

    // With the preferences cleared, the first call falls back to kDefaultUrl. The second finds the
    // saved address, so it is read at the call and not kept from creation.
    policy->OpenPrivacyPolicyUrl();
    PlayerPrefs::SetString("PrivacyPolicyUrl", "https://example.com/policy");
    policy->OpenPrivacyPolicyUrl();
    EXPECT_EQ(t.engine.app().openedUrls,
              (std::vector<std::string>{PrivacyPolicy::kDefaultUrl, "https://example.com/policy"}));
}

} // namespace
