/*
 * Imports the capes named on the command line once the localized texts exist. ImportCapesWhenReady
 * hands the paths to a system owned by the engine, whose Dispatch waits for the localization
 * instance, imports the whole list in one go and then idles.
 */
#include "programs/skinshelf/CapeArguments.h"

#include "app/LocalizationManager.h"
#include "collections/OwnCapes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/services/Toast.h"

#include <memory>

namespace {

class PendingCapes : public engine::EngineSystem {
public:
    explicit PendingCapes(std::vector<std::string> capes) : _capes(std::move(capes)) {}
    void Dispatch() override {
        // The messages are in the display language, so they wait for the texts.
        if (_capes.empty() || !LocalizationManager::_instance) return;
        std::string shown;
        for (const std::string& path : _capes) {
            // Messages are joined by line breaks, so several capes share one toast, while the log
            // gets them one by one.
            OwnCapes::Imported imported = OwnCapes::ImportForUser(path);
            engine::Debug::Log(imported.message);
            shown += (shown.empty() ? "" : "\n") + imported.message;
        }
        // The emptied list is what stops later calls from importing the same capes again.
        _capes.clear();
        services::Toast::Instance().Show(shown);
    }

private:
    std::vector<std::string> _capes;
};

} // namespace

void ImportCapesWhenReady(engine::Engine& engine, std::vector<std::string> capes) {
    if (capes.empty()) return;
    engine.AddSystem(std::make_unique<PendingCapes>(std::move(capes)));
}
