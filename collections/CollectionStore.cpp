/*
 * Reads and rewrites the stored lists of favourites, own skins, own capes and skins' capes through
 * one shared pair of templates. Read turns a stored text into a list, falling back from the whole
 * text to single items to a raw scan, and notes whether anything was damaged. Change runs Read
 * inside a PlayerPrefs update, sets a damaged text aside, applies the caller's change and returns
 * the new text. The load functions read without writing and go through Change only when the text
 * is damaged. The public functions just supply the key, the wording, the reader and the counter.
 */
#include "collections/CollectionStore.h"

#include "collections/ListScan.h"

#include "app/LocalizationManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Utf8.h"
#include "platform/records/JsonUtility.h"
#include "platform/services/Toast.h"
#include "platform/settings/PlayerPrefs.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <utility>

namespace {

// Raised on every ReadLocalSkins call, including those made inside a change, so loading a damaged
// list adds at least two.
std::size_t localSkinsReads = 0;

// The lists with every element kept as its own text, so one bad element does not cost the others.
struct FavoritesText {
    // Bears the same name as the list in FavoriteBase, since both records are read from the same
    // stored text.
    std::vector<engine::JsonText> FavoriteSkins;
};
SKINSHELF_RECORD(FavoritesText, FavoriteSkins)

struct LocalSkinsText {
    std::vector<engine::JsonText> LocalSkins;
};
SKINSHELF_RECORD(LocalSkinsText, LocalSkins)

struct LocalCapesText {
    std::vector<engine::JsonText> LocalCapes;
};
SKINSHELF_RECORD(LocalCapesText, LocalCapes)

struct SkinCapesText {
    std::vector<engine::JsonText> SkinCapes;
};
SKINSHELF_RECORD(SkinCapesText, SkinCapes)

struct OneId {
    // Lets a bare number be read as a record: the item 42 is wrapped as {"v":42} and `v` is taken
    // from it.
    int64_t v = 0;
};
SKINSHELF_RECORD(OneId, v)

std::string TooLarge(std::size_t size) {
    // The shift turns bytes into MB: 16 << 20 is 16777216 bytes, and shifting back by 20 gives 16.
    return "the stored text is " + std::to_string(size) + " bytes, more than the limit of " +
           std::to_string(CollectionStore::StoredLimit >> 20) + " MB";
}

// Tries three ways in turn, from strict to lenient. Once the strict one fails, `damaged` stays
// true even if every item is then recovered, so the caller still keeps the old text aside. JSON
// errors are caught here and end up in the result.
template <class T, class Text, class Items, class Texts, class ReadItem>
CollectionStore::Reading<T> Read(const std::optional<std::string>& stored, Items T::*items,
                                 Texts Text::*texts, std::string_view listKey, ReadItem readItem) {
    CollectionStore::Reading<T> r;
    // A missing or empty value is an empty list, not damage.
    if (!stored || stored->empty()) return r;
    // Too long a text is not parsed at all: the list comes back empty with `lost` at 0, and
    // `reason` tells why.
    if (stored->size() > CollectionStore::StoredLimit) {
        r.damaged = true;
        r.reason = TooLarge(stored->size());
        return r;
    }
    try {
        r.value = engine::JsonUtility::FromJson<T>(*stored);
        return r;
    } catch (const engine::JsonError& e) {
        r.damaged = true;
        r.reason = e.what();
    }
    // Item by item: whatever still reads stays.
    try {
        // Succeeds when the outer structure is sound and only some element does not fit its type.
        // With three elements of which the second is bad, two are kept and `lost` is 1.
        auto parts = engine::JsonUtility::FromJson<Text>(*stored);
        for (const engine::JsonText& item : parts.*texts) {
            try {
                (r.value.*items).push_back(readItem(item.text));
            } catch (const engine::JsonError&) {
                ++r.lost;
            }
        }
        return r;
    } catch (const engine::JsonError&) {
        // The raw scan starts again from an empty list.
        r.value = T{};
    }
    // Not JSON at all (cut short, garbage after it, a bad byte, nesting too deep): every item
    // that stands whole in the text still reads.
    std::size_t cut = 0;
    // The scan works on the plain text, so it needs the list's key as a string.
    for (const std::string& item : ListScan::Items(*stored, listKey, cut)) {
        try {
            (r.value.*items).push_back(readItem(item));
        } catch (const engine::JsonError&) {
            // The untouched text is tried first, so the replacement alters only items that would
            // otherwise be lost.
            try {
                // Invalid UTF-8 replaced by U+FFFD, so one bad byte in a name does not cost its record.
                (r.value.*items).push_back(readItem(engine::ValidUtf8(item)));
            } catch (const engine::JsonError&) {
                ++r.lost;
            }
        }
    }
    // What the scan reports in `cut` is added to the items that failed both tries.
    r.lost += cut;
    return r;
}

std::string AsideKey(const char* key) {
    // Milliseconds and a counter: two damaged values in one second must not share a name.
    static std::atomic<int> counter{0};
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    // UTC, so a change of the device's time zone does not shift the stamps.
    gmtime_r(&seconds, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    std::string stamp = text;
    // Adding 1000 and dropping the first digit pads to three digits: 7 becomes "1007" and then
    // "007".
    stamp += "." + std::to_string(1000 + ms).substr(1) + "Z";
    // The first name made by this process has no suffix; the second ends in "-1".
    int n = counter++;
    if (n > 0) stamp += "-" + std::to_string(n);
    return std::string(key) + ".damaged-" + stamp;
}

// Collected while the update runs and reported once it is over.
struct Damage {
    std::string aside;
    std::string reason;
    std::size_t kept = 0;
    std::size_t lost = 0;
};

// `what` is put into sentences such as "The stored own skins were damaged", so it has to be a
// plural. The log gets the details and the user a general notice, which stays in English when
// there is no LocalizationManager or it has no such text.
void Report(const char* what, const Damage& d) {
    engine::Debug::LogWarning(std::string("The stored ") + what + " were damaged (" + d.reason + "): kept " +
                              std::to_string(d.kept) + " items, " + std::to_string(d.lost) +
                              " unreadable; the stored text is kept under \"" + d.aside + "\"");
    std::string notice = "Some saved data could not be read. Everything that could be read was kept.";
    if (LocalizationManager::_instance)
        if (auto text = LocalizationManager::_instance->GetLocalizedValue("StoredDataDamaged"))
            notice = *text;
    services::Toast::Instance().Show(notice);
}

// One read-modify-write of a list; `change` none only mends a damaged value.
template <class T, class ReadFn, class Count>
T Change(const char* key, const char* what, ReadFn read, Count count, const std::function<void(T&)>* change) {
    std::optional<Damage> damage;
    T result;
    // The callback works on the value stored at that moment, not on one the caller read earlier,
    // and the string it returns is the list's new text.
    engine::PlayerPrefs::Update(
        key, [&](const std::optional<std::string>& stored, engine::PlayerPrefs::Writes& also) {
            // Should the callback run more than once, only the damage found by its last run is
            // reported.
            damage.reset();
            auto reading = read(stored);
            if (reading.damaged) {
                // Kept aside in the same transaction that writes over it.
                damage = Damage{AsideKey(key), reading.reason, count(reading.value), reading.lost};
                // `stored` has a value here, because Read returns undamaged for a missing one.
                also.SetString(damage->aside, *stored);
            } else if (!change) {
                // Reached when a load saw damage but the value reads well by now, for instance
                // after another copy mended it. The text goes back as it is.
                result = std::move(reading.value);
                return stored.value_or("");
            }
            if (change) (*change)(reading.value);
            std::string json = engine::JsonUtility::ToJson(reading.value);
            // The same comparison as in Read: exactly 16777216 bytes still pass, so a list
            // accepted here is not refused for its size when read back.
            if (json.size() > CollectionStore::StoredLimit)
                throw CollectionFull(std::string("the ") + what + " are full: " + TooLarge(json.size()));
            // Moved only after ToJson has used it, so the caller gets the list that was written.
            result = std::move(reading.value);
            return json;
        });
    // After the update, so one that throws, as with a full list, shows no notice that data was
    // kept.
    if (damage) Report(what, *damage);
    return result;
}

std::size_t CountFavorites(const FavoriteBase& f) {
    return f.FavoriteSkins.size();
}
std::size_t CountLocalSkins(const LocalSkinsBase& l) {
    return l.LocalSkins.size();
}

} // namespace

CollectionStore::Reading<FavoriteBase>
CollectionStore::ReadFavorites(const std::optional<std::string>& stored) {
    // Favourites are bare numbers, not objects, so each one is wrapped into a OneId before it is
    // read.
    return Read(stored, &FavoriteBase::FavoriteSkins, &FavoritesText::FavoriteSkins, "FavoriteSkins",
                [](const std::string& item) {
                    return engine::JsonUtility::FromJson<OneId>("{\"v\":" + item + "}").v;
                });
}

CollectionStore::Reading<LocalSkinsBase>
CollectionStore::ReadLocalSkins(const std::optional<std::string>& stored) {
    // Counted before parsing, so missing, empty and oversized values count too.
    ++localSkinsReads;
    return Read(stored, &LocalSkinsBase::LocalSkins, &LocalSkinsText::LocalSkins, "LocalSkins",
                [](const std::string& item) { return engine::JsonUtility::FromJson<LocalSkinModel>(item); });
}

// A healthy or missing list is returned without any write. For a damaged one the first reading is
// dropped and Change reads again inside the update, as another copy may have saved in between.
FavoriteBase CollectionStore::LoadFavorites() {
    engine::PlayerPrefs::Refresh();
    std::optional<std::string> stored;
    if (engine::PlayerPrefs::HasKey(kFavoritesKey)) stored = engine::PlayerPrefs::GetString(kFavoritesKey);
    auto reading = ReadFavorites(stored);
    if (!reading.damaged) return std::move(reading.value);
    return Change<FavoriteBase>(kFavoritesKey, "favourites", ReadFavorites, CountFavorites, nullptr);
}

std::size_t CollectionStore::LocalSkinsReads() {
    return localSkinsReads;
}

LocalSkinsBase CollectionStore::LoadLocalSkins() {
    engine::PlayerPrefs::Refresh();
    std::optional<std::string> stored;
    if (engine::PlayerPrefs::HasKey(kLocalSkinsKey)) stored = engine::PlayerPrefs::GetString(kLocalSkinsKey);
    auto reading = ReadLocalSkins(stored);
    if (!reading.damaged) return std::move(reading.value);
    return Change<LocalSkinsBase>(kLocalSkinsKey, "own skins", ReadLocalSkins, CountLocalSkins, nullptr);
}

// An exception from `change` is not caught here or in Change's callback; it leaves before a new
// text is returned.
FavoriteBase CollectionStore::ChangeFavorites(const std::function<void(FavoriteBase&)>& change) {
    return Change<FavoriteBase>(kFavoritesKey, "favourites", ReadFavorites, CountFavorites, &change);
}

LocalSkinsBase CollectionStore::ChangeLocalSkins(const std::function<void(LocalSkinsBase&)>& change) {
    return Change<LocalSkinsBase>(kLocalSkinsKey, "own skins", ReadLocalSkins, CountLocalSkins, &change);
}

// Capes.

namespace {

std::size_t CountLocalCapes(const LocalCapesBase& l) {
    return l.LocalCapes.size();
}
std::size_t CountSkinCapes(const SkinCapesBase& l) {
    return l.SkinCapes.size();
}

// The load path of both cape lists: a plain read first, and a mending Change without a `change`
// only when that finds damage.
template <class T, class ReadFn, class Count>
T LoadList(const char* key, const char* what, ReadFn read, Count count) {
    engine::PlayerPrefs::Refresh();
    std::optional<std::string> stored;
    if (engine::PlayerPrefs::HasKey(key)) stored = engine::PlayerPrefs::GetString(key);
    auto reading = read(stored);
    if (!reading.damaged) return reading.value;
    return Change<T>(key, what, read, count, nullptr);
}

} // namespace

CollectionStore::Reading<LocalCapesBase>
CollectionStore::ReadLocalCapes(const std::optional<std::string>& stored) {
    // Each cape is an object of its own, so its text is read as a record without the wrapping that
    // favourites need.
    return Read(stored, &LocalCapesBase::LocalCapes, &LocalCapesText::LocalCapes, "LocalCapes",
                [](const std::string& item) { return engine::JsonUtility::FromJson<LocalCapeModel>(item); });
}

LocalCapesBase CollectionStore::LoadLocalCapes() {
    return LoadList<LocalCapesBase>(kLocalCapesKey, "own capes", ReadLocalCapes, CountLocalCapes);
}

LocalCapesBase CollectionStore::ChangeLocalCapes(const std::function<void(LocalCapesBase&)>& change) {
    return Change<LocalCapesBase>(kLocalCapesKey, "own capes", ReadLocalCapes, CountLocalCapes, &change);
}

CollectionStore::Reading<SkinCapesBase>
CollectionStore::ReadSkinCapes(const std::optional<std::string>& stored) {
    return Read(stored, &SkinCapesBase::SkinCapes, &SkinCapesText::SkinCapes, "SkinCapes",
                [](const std::string& item) { return engine::JsonUtility::FromJson<SkinCapeModel>(item); });
}

SkinCapesBase CollectionStore::LoadSkinCapes() {
    return LoadList<SkinCapesBase>(kSkinCapesKey, "skins' capes", ReadSkinCapes, CountSkinCapes);
}

SkinCapesBase CollectionStore::ChangeSkinCapes(const std::function<void(SkinCapesBase&)>& change) {
    return Change<SkinCapesBase>(kSkinCapesKey, "skins' capes", ReadSkinCapes, CountSkinCapes, &change);
}
