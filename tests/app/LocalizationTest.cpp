/*
 * Writes a small text table into a temporary resources folder, boots a scene with the localisation
 * manager and some labels under a chosen system language, and reads what the labels show. The
 * labels start with a placeholder, so an empty one proves that the lookup replaced the text. The
 * resources root is shared by the whole process, so the fixture sets it before each test and puts
 * the usual one back afterwards.
 */
#include "app/LocalizationManager.h"
#include "app/LocalizationUnit.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Application.h"
#include "platform/ui/Text.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The rows hold the edge cases: a key that occurs twice, an English value that is empty, and one
// that is absent.
const char* kStrings = R"({"localizationUnits":[
    {"key":"Hello","valueRU":"Привет","valueEn":"Hello"},
    {"key":"Hello","valueRU":"Второй","valueEn":"Second"},
    {"key":"OnlyRussian","valueRU":"Только по-русски","valueEn":""},
    {"key":"NoEnglish","valueRU":"Без английского"}
]})";

// One run of a boot scene: the manager and a localised label per key.
struct BootRun {
    TestEngine t;
    std::vector<Text*> labels;

    // The language has to be set before the boot, because the manager and labels settle their
    // texts during it. The scene builder holds keys by reference, so the boot scene must not be
    // loaded again once the constructor has returned.
    BootRun(SystemLanguage language, const std::vector<std::string>& keys) {
        t.engine.app().systemLanguage = language;
        t.engine.RegisterScene("Menu", [] { GameObject::Create("MenuContent"); });
        t.Boot("Boot", [&] {
            GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
            for (const std::string& key : keys) {
                auto* label = GameObject::CreateUI("Label " + key, nullptr)->AddComponent<Text>();
                label->SetText("placeholder");
                label->gameObject()->AddComponent<LocalizationUnit>()->_key = key;
                labels.push_back(label);
            }
        });
    }
    // Index i belongs to the i-th key given to the constructor. The labels are objects of the boot
    // scene, so read them before further frames bring in the menu.
    const std::string& Label(size_t i) const { return labels.at(i)->text(); }
};

struct LocalizationTest : ::testing::Test {
    testsupport::TempDir dir;
    void SetUp() override {
        testsupport::WriteFile(dir.Path() / "strings.json", kStrings);
        Resources::SetRoot(dir.Path());
    }
    void TearDown() override { Resources::SetRoot(testsupport::ResourcesDir()); }
};

TEST_F(LocalizationTest, RussianOnlyForRussianEnglishForEveryOtherLanguage) {
    const std::pair<SystemLanguage, const char*> cases[] = {
        {SystemLanguage::Russian, "Привет"},  {SystemLanguage::English, "Hello"},
        {SystemLanguage::Ukrainian, "Hello"}, {SystemLanguage::Belarusian, "Hello"},
        {SystemLanguage::Unknown, "Hello"},   {SystemLanguage::German, "Hello"},
    };
    for (auto [language, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(language));
        BootRun run(language, {"Hello"});
        EXPECT_EQ(LocalizationManager::_instance->Langauge(), language == SystemLanguage::Russian ? Ru : En);
        EXPECT_EQ(run.Label(0), expected);
    }
}

TEST_F(LocalizationTest, LookupsTakeTheFirstUnitMatchTheKeyExactlyAndNeverFallBack) {
    BootRun english(SystemLanguage::English, {"Hello", "hello", "OnlyRussian", "NoEnglish"});
    EXPECT_EQ(english.Label(0), "Hello");
    EXPECT_EQ(english.Label(1), "");
    EXPECT_EQ(english.Label(2), "");
    EXPECT_EQ(english.Label(3), "");
    const LocalizationManager& m = *LocalizationManager::_instance;
    EXPECT_EQ(m.GetLocalizedValue("Hello"), "Hello");
    // A label is empty both for an unknown key and for an empty value. The manager tells them
    // apart: nullopt for the first, an empty string for the second.
    EXPECT_EQ(m.GetLocalizedValue("HELLO"), std::nullopt);
    EXPECT_EQ(m.GetLocalizedValue("OnlyRussian"), "");
    EXPECT_EQ(m._localization.GetUnit("Hello")->valueRU, "Привет");
    EXPECT_EQ(m._localization.GetUnit("Missing"), nullptr);
}

TEST_F(LocalizationTest, BootFixesTheFrameRateSurvivesAndLoadsTheMenuInTheBackground) {
    BootRun run(SystemLanguage::English, {});
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(run.t.engine.ActiveScene().name, "Boot");
    run.t.Frames(3);
    EXPECT_EQ(run.t.engine.ActiveScene().name, "Menu");
    ASSERT_TRUE(LocalizationManager::_instance);
    EXPECT_EQ(LocalizationManager::_instance->GetLocalizedValue("Hello"), "Hello");
}

TEST_F(LocalizationTest, AMissingOrBrokenTableLeavesEveryTextEmpty) {
    // The three inputs are no file at all, JSON that breaks off, and valid JSON whose top level is
    // an array instead of an object. The cast gives the list one element type, which a bare
    // nullptr beside string literals would not.
    for (const char* strings : {static_cast<const char*>(nullptr), "{\"localizationUnits\": [", "[]"}) {
        SCOPED_TRACE(strings ? strings : "missing");
        std::filesystem::remove(dir.Path() / "strings.json");
        if (strings) testsupport::WriteFile(dir.Path() / "strings.json", strings);
        BootRun run(SystemLanguage::Russian, {"Hello"});
        EXPECT_EQ(run.Label(0), "");
        EXPECT_EQ(LocalizationManager::_instance->GetLocalizedValue("Hello"), std::nullopt);
        bool logged = false;
        // rfind with position 0 is a prefix test, so whatever detail follows in the logged line
        // does not matter.
        for (const std::string& line : Debug::Lines())
            logged = logged || line.rfind("The text table \"strings\" could not be read", 0) == 0;
        EXPECT_TRUE(logged);
    }
}

} // namespace
