/*
 * Chooses which of a record's two titles to show. The overloads without a language look it up and
 * pass it on, and all of them end in the one taking two strings.
 */
#include "catalogue/DisplayTitle.h"

#include "app/LocalizationManager.h"

// Returns a reference to one of its arguments, so the strings must outlive the result.
const std::string& DisplayTitle(const std::string& title, const std::string& titleRu, Langauges language) {
    return language == Ru && !titleRu.empty() ? titleRu : title;
}

const std::string& DisplayTitle(const Skin& skin, Langauges language) {
    return DisplayTitle(skin.title, skin.title_ru, language);
}

const std::string& DisplayTitle(const Temperatures& category, Langauges language) {
    return DisplayTitle(category.title, category.title_ru, language);
}

Langauges DisplayLanguage() {
    const LocalizationManager* localization = LocalizationManager::_instance.Get();
    return localization ? localization->Langauge() : En;
}

const std::string& DisplayTitle(const Skin& skin) {
    return DisplayTitle(skin, DisplayLanguage());
}

const std::string& DisplayTitle(const Temperatures& category) {
    return DisplayTitle(category, DisplayLanguage());
}
