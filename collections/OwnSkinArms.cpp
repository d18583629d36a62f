#include "collections/OwnSkinArms.h"

#include "platform/records/JsonUtility.h"
#include "platform/settings/PlayerPrefs.h"

namespace {

std::optional<int32_t>& OpenedSlot() {
    static std::optional<int32_t> id;
    return id;
}

LocalSkinsBase Stored() {
    std::string stored = engine::PlayerPrefs::GetString(kLocalSkinsKey, "");
    if (stored.empty()) return {};
    return engine::JsonUtility::FromJson<LocalSkinsBase>(stored);
}

} // namespace

void OwnSkinArms::SetOpened(int32_t id) {
    OpenedSlot() = id;
}

std::optional<int32_t> OwnSkinArms::OpenedId() {
    return OpenedSlot();
}

std::optional<LocalSkinModel> OwnSkinArms::Opened() {
    if (!OpenedSlot()) return std::nullopt;
    for (const LocalSkinModel& record : Stored().LocalSkins)
        if (record.ID == *OpenedSlot()) return record;
    return std::nullopt;
}

bool OwnSkinArms::Store(Choice choice) {
    if (!OpenedSlot()) return false;
    LocalSkinsBase base = Stored();
    for (LocalSkinModel& record : base.LocalSkins) {
        if (record.ID != *OpenedSlot()) continue;
        if (choice == Choice::Auto)
            record.armModel.reset();
        else
            record.armModel = Name(choice);
        engine::PlayerPrefs::SetString(kLocalSkinsKey, engine::JsonUtility::ToJson(base));
        engine::PlayerPrefs::Save();
        return true;
    }
    return false;
}

OwnSkinArms::Choice OwnSkinArms::Parse(const std::string& armModel) {
    if (armModel == "classic") return Choice::Classic;
    if (armModel == "slim") return Choice::Slim;
    return Choice::Auto;
}

const char* OwnSkinArms::Name(Choice choice) {
    switch (choice) {
    case Choice::Classic:
        return "classic";
    case Choice::Slim:
        return "slim";
    case Choice::Auto:
        break;
    }
    return "";
}
