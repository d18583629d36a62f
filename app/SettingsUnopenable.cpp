/*
 * Builds the message straight from the packaged table rather than through LocalizationManager, so
 * it works without a running manager, and puts the cause in place of "{0}".
 */
#include "app/SettingsUnopenable.h"

#include "app/LocalizationLanguage.h"
#include "platform/assets/Resources.h"
#include "platform/records/JsonUtility.h"

std::string SettingsUnopenableText(bool russian, const std::string& cause) {
    std::string text = "Skinshelf cannot open its settings file.\n{0}";
    try {
        auto table =
            engine::JsonUtility::FromJson<LocalizationLanguage>(engine::Resources::LoadText("strings"));
        if (const LocalizationUnitModel* unit = table.GetUnit("SettingsCannotOpen")) {
            const std::string& value = russian ? unit->valueRU : unit->valueEn;
            // An empty translation keeps the English default, so the message is not blank.
            if (!value.empty()) text = value;
        }
    } catch (const std::exception&) {
        // The plain English text then.
    }
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, cause);
    return text;
}
