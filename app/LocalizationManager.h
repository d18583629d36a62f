#pragma once
#include "app/Langauges.h"
#include "app/LocalizationLanguage.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

#include <optional>
#include <string>

// The localisation service of the run: loads the "strings" table at boot, picks Russian or
// English from the system language once, and answers text lookups by key.
class LocalizationManager : public engine::Component {
    SKINSHELF_COMPONENT(LocalizationManager)
public:
    static inline engine::Ref<LocalizationManager> _instance;

    // The text for `key` in the display language; none when the table has no such key. There is
    // no fallback between the languages: an empty value is an empty text.
    std::optional<std::string> GetLocalizedValue(const std::string& key) const;
    // The running manager's text for `key`, or `fallback` when there is no manager or no such key.
    static std::string TextOr(const std::string& key, const std::string& fallback);
    Langauges Langauge() const { return _langauge; }

    // The whole text of the packaged text resource `path`.
    static std::string LoadResourceTextfile(const std::string& path);

    void Awake() override;
    void Start() override;

    LocalizationLanguage _localization;

private:
    Langauges _langauge = En;
};
