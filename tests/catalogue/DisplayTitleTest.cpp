/*
 * Checks the title a skin or a category is shown under. One table of title pairs and languages
 * runs through both DisplayTitle overloads, so the two types must follow the same rule. A second
 * test reads a catalogue without Russian titles, adds them and takes it through JSON again.
 */
#include "catalogue/DisplayTitle.h"
#include "platform/records/JsonUtility.h"

#include <gtest/gtest.h>

TEST(DisplayTitle, RussianOnlyInRussianAndOnlyWhenThereIsOne) {
    struct Case {
        const char *title, *titleRu;
        Langauges language;
        const char* shown;
    };
    // The Russian title needs both the language and a non-empty text: with Ru and "" the English
    // "Pirate" is shown, not a blank.
    const Case cases[] = {
        {"Pirate", "Пират", Ru, "Пират"},
        {"Pirate", "Пират", En, "Pirate"},
        {"Pirate", "", Ru, "Pirate"},
        {"Pirate", "", En, "Pirate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " / " + c.titleRu + " / " + std::to_string(c.language));
        Skin skin{1, c.title, "", "pirate.png", c.titleRu};
        Temperatures category{c.title, {}, c.titleRu};
        EXPECT_EQ(DisplayTitle(skin, c.language), c.shown);
        EXPECT_EQ(DisplayTitle(category, c.language), c.shown);
    }
    // Without a localisation service the run is English.
    EXPECT_EQ(DisplayLanguage(), En);
    // With no language passed, the run's own language decides, so the Russian title is left aside
    // here.
    EXPECT_EQ(DisplayTitle(Skin{1, "Pirate", "", "", "Пират"}), "Pirate");
}

TEST(DisplayTitle, ACatalogueWithoutRussianTitlesReadsAsBeforeAndTheyRoundTrip) {
    // The text has no title_ru key at all; a missing key must read as an empty string, which then
    // falls back to the plain title.
    const char* old = R"({"skins":[{"title":"Jobs","skins":[
        {"id":7,"title":"Doctor","skin_base64":"AAAA","thumbnail":"jobs_doctor.png"}]}]})";
    AllSkins read = engine::JsonUtility::FromJson<AllSkins>(old);
    ASSERT_EQ(read.skins.size(), 1u);
    ASSERT_EQ(read.skins[0].skins.size(), 1u);
    const Skin& doctor = read.skins[0].skins[0];
    EXPECT_EQ(read.skins[0].title, "Jobs");
    EXPECT_EQ(doctor.id, 7);
    EXPECT_EQ(doctor.title, "Doctor");
    EXPECT_EQ(doctor.skin_base64, "AAAA");
    EXPECT_EQ(doctor.thumbnail, "jobs_doctor.png");
    EXPECT_EQ(doctor.title_ru, "");
    EXPECT_EQ(DisplayTitle(read.skins[0], Ru), "Jobs");
    EXPECT_EQ(DisplayTitle(doctor, Ru), "Doctor");

    read.skins[0].title_ru = "Профессии";
    read.skins[0].skins[0].title_ru = "Врач";
    AllSkins again = engine::JsonUtility::FromJson<AllSkins>(engine::JsonUtility::ToJson(read));
    EXPECT_EQ(again.skins[0].title_ru, "Профессии");
    EXPECT_EQ(again.skins[0].skins[0].title_ru, "Врач");
    EXPECT_EQ(DisplayTitle(again.skins[0].skins[0], Ru), "Врач");
}
