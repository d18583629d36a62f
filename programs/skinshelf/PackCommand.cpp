/*
 * Writes the stored skins as a pack file, installs them into the game, or does both, and returns
 * the exit status. It builds the app around a headless player, then runs the requested writers one
 * after the other.
 */
#include "programs/skinshelf/PackCommand.h"

#include "catalogue/Skin.h"
#include "export/PackExport.h"
#include "platform/assets/Resources.h"
#include "platform/player/HeadlessPlayer.h"
#include "platform/records/JsonUtility.h"
#include "programs/skinshelf/App.h"

#include <iostream>
#include <memory>

int RunPackCommand(const AppOptions& options) {
    // The app's start-up without its frames: the data folder, the settings, the services (the
    // storage volumes and the permission the user gave).
    player::HeadlessPlayer player;
    // Declared after the player because the app keeps a reference to its engine; it is also
    // destroyed first.
    App app(player.engine(), options);

    auto from = PackSkins::ParseFrom(options.packFrom).value_or(PackSkins::From::All);
    AllSkins catalogue;
    // Own skins are gathered with an empty catalogue, so the catalogue data is not loaded for
    // them.
    if (from != PackSkins::From::Own)
        catalogue = engine::JsonUtility::FromJsonShared<AllSkins>(
            std::make_shared<const std::string>(engine::Resources::LoadText("data")));
    const std::string name = options.packName.empty() ? "My skins" : options.packName;

    int status = 0;
    // Gathers the skins anew for each writer, since the writer takes the gathering by move. A
    // PackError in the export sets the status to 1 but does not stop the install, whose success
    // does not reset it.
    auto run = [&](auto write) {
        try {
            PackOutcome outcome = write(PackSkins::Stored(from, catalogue));
            std::cout << PackExport::Report(outcome) << '\n';
        } catch (const PackError& e) {
            std::cerr << "skinshelf: " << e.what() << '\n';
            status = 1;
        }
    };
    if (!options.exportPack.empty())
        run([&](PackGathering g) { return PackExport::SaveMcpack(options.exportPack, name, std::move(g)); });
    if (options.installPack) run([&](PackGathering g) { return PackExport::Install(name, std::move(g)); });
    return status;
}
