/*
 * Shows a one-time notice built from the name stored under kKeptKey. Start uses up the stored
 * name, and Text puts it into the localized sentence, or into the English one when no translation
 * is found.
 */
#include "painting/PaintingKeptNotice.h"

#include "app/LocalizationManager.h"
#include "painting/PaintedSkinSaver.h"
#include "platform/services/Toast.h"
#include "platform/settings/PlayerPrefs.h"

std::string PaintingKeptNotice::Text(const std::string& name) {
    std::string text = "The painting left open when the app closed is kept in My skins as “{name}”.";
    if (LocalizationManager::_instance)
        if (auto localized = LocalizationManager::_instance->GetLocalizedValue("EditorKeptNotice"))
            text = *localized;
    // Only the first placeholder is filled, 6 being its length; a translation without one is shown
    // unchanged.
    if (auto at = text.find("{name}"); at != std::string::npos) text.replace(at, 6, name);
    return text;
}

void PaintingKeptNotice::Start() {
    std::string name = engine::PlayerPrefs::GetString(PaintedSkinSaver::kKeptKey, "");
    if (name.empty()) return;
    // Deleted and saved before the toast, so the next start finds no name and stays silent.
    engine::PlayerPrefs::DeleteKey(PaintedSkinSaver::kKeptKey);
    engine::PlayerPrefs::Save();
    services::Toast::Instance().Show(Text(name));
}
