#pragma once
#include "collections/LocalSkinModel.h"
#include "collections/MySkinsManager.h"
#include "collections/OwnSkinFiles.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/scene3d/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
class Material;
}

// The import of several pictures at once (a drop, a pick of several files, file arguments): each
// skin-sized picture becomes an own skin named after its file (shown as UTF-8), without the naming
// screen, its picture kept in the data folder. A few
// pictures are taken each frame, within a time budget, so the interface keeps drawing; a bar
// shows the progress of more than five, and the pictures left out are listed with their reasons
// in one pop-up at the end. What was taken is stored frame by frame, so a quit keeps it.
class SkinBatchImport : public engine::Component {
    SKINSHELF_COMPONENT(SkinBatchImport)
public:
    static inline engine::Ref<SkinBatchImport> _instance;
    // The progress bar shows for batches larger than this.
    static constexpr size_t kQuietBatch = 5;

    struct Problem {
        std::string file; // the file's name, without its folder
        std::string reason;
    };

    // Set with the scene: the capture rig the single import uses too.
    std::shared_ptr<engine::Material> _skinMaterial;
    engine::Ref<engine::Camera> _screeshotCamera;
    engine::Ref<engine::GameObject> _progress;
    engine::Ref<engine::Image> _progressBar; // filled left to right
    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::GameObject> _summary;
    engine::Ref<engine::Text> _summaryText;
    engine::Ref<engine::GameObject> _summaryCard; // sized to the lines it lists
    // Seconds of work a frame may take; at least one picture is taken each frame.
    float _frameBudget = 0.008f;

    // Queues the pictures (added to a batch that runs) and opens the my-skins screen.
    void Import(const std::vector<std::string>& paths);
    bool IsRunning() const { return !_queue.empty(); }
    size_t Done() const { return _done; }
    // The pictures of this batch that are stored as own skins.
    size_t Stored() const { return _stored; }
    size_t Total() const { return _total; }
    const std::vector<Problem>& Problems() const { return _problems; }
    void CloseSummary();

    void Awake() override { _instance = this; }
    void Update() override;

private:
    struct Taken {
        MySkinsManager::Imported skin;
        OwnSkinFiles::Kept kept;
        std::string file;   // as listed when it is left out
        std::string source; // the picture's path, for Try again
    };
    // One picture: its record, with its preview written and its picture kept, or a problem.
    void Take(const std::string& path, std::vector<Taken>& taken, std::unordered_set<int>& used);
    // Stores the frame's pictures; what cannot be stored is removed again and listed as left out.
    void Store(std::vector<Taken>& taken);
    void ShowProgress();
    void Finish();

    std::deque<std::string> _queue;
    std::vector<Problem> _problems;
    size_t _done = 0;
    size_t _stored = 0;
    size_t _total = 0;
};
