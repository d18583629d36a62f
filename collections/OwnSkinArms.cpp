/*
 * Holds the number of the own skin opened last in one slot for the whole process, and reads or
 * changes the arm model in its stored record. The record is looked up afresh on each call, so a
 * deleted skin gives no result even though the slot stays set until SetOpened or ClearOpened.
 */
#include "collections/OwnSkinArms.h"

#include "collections/CollectionStore.h"

namespace {

std::optional<int32_t>& OpenedSlot() {
    static std::optional<int32_t> id;
    return id;
}

} // namespace

void OwnSkinArms::SetOpened(int32_t id) {
    OpenedSlot() = id;
}

void OwnSkinArms::ClearOpened() {
    OpenedSlot().reset();
}

std::optional<LocalSkinModel> OwnSkinArms::Opened() {
    if (!OpenedSlot()) return std::nullopt;
    for (const LocalSkinModel& record : CollectionStore::LoadLocalSkins().LocalSkins)
        if (record.ID == *OpenedSlot()) return record;
    return std::nullopt;
}

bool OwnSkinArms::Store(Choice choice) {
    if (!OpenedSlot()) return false;
    const int32_t id = *OpenedSlot();
    bool found = false;
    // One read-modify-write of the collection stored now, so another copy's records stay.
    CollectionStore::ChangeLocalSkins([&](LocalSkinsBase& stored) {
        // A repeated run must not keep the result of an earlier one.
        found = false;
        for (LocalSkinModel& record : stored.LocalSkins) {
            if (record.ID != id) continue;
            if (choice == Choice::Auto)
                record.armModel.reset();
            else
                record.armModel = Name(choice);
            found = true;
            return;
        }
    });
    return found;
}

OwnSkinArms::Choice OwnSkinArms::Parse(const std::string& armModel) {
    if (armModel == "classic") return Choice::Classic;
    if (armModel == "slim") return Choice::Slim;
    // Matching is exact, so an empty text, "Slim" or an unknown word counts as Auto.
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
