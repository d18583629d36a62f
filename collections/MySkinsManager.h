#pragma once
#include "collections/LocalSkinModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Sprite;
class Texture2D;
} // namespace engine
class LocalSkinPreview;

// The user's own skins: keeps the collection, shows one entry per skin, and deletes the entries
// the user marks in the delete-selection mode.
//
// Adding keeps a copy of the skin's picture in the data folder (OwnSkinFiles) and stores that path.
// Deleting removes the marked records, stores the collection, removes their previews and kept
// pictures (only the app's own files in the data folder that no remaining record shows) and
// rebuilds the list; a picture outside the data folder is the user's own file and stays. A record
// whose picture can no longer be read is listed with the placeholder picture and kept; its tap
// says the picture is gone.
//
// With hundreds of own skins the list is filled as it is scrolled: the entries of the first
// records at once, more whenever the last one comes near the view. Nothing is decoded for the
// list as a whole: an entry's preview is read when its cell comes near the visible part of the
// list (a few a frame, nearest first) and let go again when it is far out of view; a skin's
// picture is read only when it is opened. `_instantiatedSkins` holds the entries made so far, in
// the records' order.
class MySkinsManager : public engine::Component {
    SKINSHELF_COMPONENT(MySkinsManager)
public:
    static inline engine::Ref<MySkinsManager> _instance;

    LocalSkinsBase _localSkinsBase;
    // One entry; carries a LocalSkinPreview.
    engine::Template _mySkinTemplate;
    engine::Transform* _mySkinParrent = nullptr;
    std::vector<engine::Ref<engine::GameObject>> _instantiatedSkins;
    std::vector<engine::Ref<LocalSkinPreview>> _selectedSkins;

    // Shown for a record whose preview or picture cannot be read.
    std::shared_ptr<engine::Sprite> _missingPreview;
    // The controls of the delete-selection mode (delete, cancel), shown while it runs.
    engine::Ref<engine::GameObject> _deleteModeBar;
    // The usual controls (add, start the mode), hidden while it runs.
    engine::Ref<engine::GameObject> _normalTools;
    // The confirmation pop-up and its message.
    engine::Ref<engine::GameObject> _deleteConfirm;
    engine::Ref<engine::Text> _deleteConfirmText;

    void Awake() override;
    // Rebuilds the list when another copy of the app changed the collection; shows the previews
    // of the entries in (or near) view and releases those far from it.
    void Update() override;

    // Seconds of preview decoding a frame may take (at least one preview is decoded a frame).
    float _previewBudget = 0.004f;
    // Previews of entries closer than this many viewport heights to the view are shown; those
    // further than twice that are released.
    float _previewReach = 0.5f;
    // Entries made at once, and at most each frame as the list is scrolled to its end.
    size_t _entriesAtOnce = 24;
    // How many previews were decoded from their files since the list was built.
    size_t PreviewsDecoded() const { return _previewsDecoded; }
    // How many entries show their preview now.
    size_t PreviewsShown() const;

    LocalSkinsBase Load() const;
    // Copies the skin's picture into the data folder, then stores the record naming the copy.
    // Throws when either fails (OwnSkinNotKept, or the store's error); nothing is stored then and
    // no copy is left.
    void Add(const LocalSkinModel& skin);
    // A skin just imported, with the pictures already in memory.
    struct Imported {
        LocalSkinModel record;
        std::shared_ptr<engine::Texture2D> preview;
        std::shared_ptr<engine::Texture2D> skin;
    };
    // Several at once, with one store; only their entries are added to the list. Their pictures
    // are kept already (OwnSkinFiles::KeepPicture); throws when the store fails.
    void AddAll(const std::vector<Imported>& skins);
    void StartSelect();
    void AddToSelected(LocalSkinPreview* localSkinPreview);
    void RemoveToSelected(LocalSkinPreview* localSkinPreview);

    // The record an entry shows; none for an entry that is not in the list now.
    const LocalSkinModel* RecordOf(const LocalSkinPreview* entry) const;
    // Gives the first record equal to `record` (number, paths and name) the new name, stores the
    // collection and rebuilds the list; false when there is no such record any more. Matched by
    // the whole record, not the number: two records may share a number.
    bool Rename(const LocalSkinModel& record, const std::string& name);
    // The entry's rename action (a long press, a right click, the pencil of the delete mode): the
    // naming screen with the current name.
    void StartRename(LocalSkinPreview* entry);

    // The delete-selection mode.
    bool IsDeleteMode() const { return _deleteMode; }
    void StartDeleteMode();
    void EndDeleteMode();
    // The mode's delete control: asks for confirmation when something is marked.
    void AskDelete();
    void CancelDelete();
    // The confirmation's delete control.
    void ConfirmDelete();

    // An own skin's picture or preview read from its stored path; throws when it cannot be.
    static std::shared_ptr<engine::Texture2D> ReadPicture(const std::string& path);
    static std::shared_ptr<engine::Texture2D> ReadPreview(const std::string& path, engine::Vector2 cell);

private:
    void InstntiateSkins();
    // The entry's pictures are read later: its preview when it comes into view, its skin when opened.
    void AppendEntry(const LocalSkinModel& record);
    void ShowPreviewsInView();
    // Adds entries while the last one made is near the view (or fewer than _entriesAtOnce exist).
    void FillList();

    std::vector<engine::Ref<LocalSkinPreview>> _entries; // parallel to the records
    // Parallel to the entries: whether its preview is read (or the placeholder shown for good).
    std::vector<char> _previewShown;
    size_t _previewsDecoded = 0;
    // The frame in which FillList last made entries (they have no place until the next layout).
    long long _filledInFrame = -1;
    bool _deleteMode = false;
    static std::pair<size_t, size_t> StoredFingerprint();
    std::pair<size_t, size_t> _shown; // the stored value the list was built from
    float _lastLook = 0;
};
