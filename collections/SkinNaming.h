#pragma once
#include "collections/LocalSkinModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

class LocalSkinPreview;

// The naming screen: shows the preview of a freshly imported skin, takes its name and adds it to
// the collection.
class SkinNaming : public engine::Component {
    SKINSHELF_COMPONENT(SkinNaming)
public:
    static inline engine::Ref<SkinNaming> _instance;

    engine::Ref<engine::InputField> _skinName;
    engine::Ref<engine::Image> _skinPreview;
    LocalSkinModel _localSkinModel;

    void Awake() override { _instance = this; }
    // The field takes the keyboard once the screen shows.
    void Update() override;

    // Keeps the record and shows its preview. The field keeps what was typed last time.
    void Set(const LocalSkinModel& model);
    // Renaming an own skin: the field shows its current name and the preview its entry's picture;
    // Save then renames that record instead of adding one.
    void SetForRename(const LocalSkinModel& model, LocalSkinPreview* entry);
    bool IsRenaming() const { return _renaming; }
    // The confirm action: the typed name, unchanged, then the collection and the my-skins screen.
    void Save();

private:
    LocalSkinModel _renamed; // the record as it was when the renaming began
    bool _renaming = false;
    // What the field held before a rename showed a skin's name there, for the next import.
    std::string _typedBefore;
    bool _focusPending = false;
};
