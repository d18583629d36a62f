#pragma once
#include <string>
#include <vector>

namespace engine {
class Engine;
}
namespace services {
class Gallery;
}

// Pictures named on the command line: the readable PNG and JPEG files among `paths`, and one
// line naming the others and why ("" when all are pictures).
struct PictureCheck {
    std::vector<std::string> pictures;
    std::string problems;
};
PictureCheck CheckPictures(const std::vector<std::string>& paths);

// Hands pictures to the own-skin import the way files dropped on the window reach it. False
// when nothing takes them yet (the import is not on screen); nothing was handed over then.
bool DropPictures(services::Gallery& gallery, const std::vector<std::string>& paths);

// A file dropped on the window: it answers the gallery's pick or goes to the screen that takes
// drops (the menu's import, the editor); on another screen it waits for the menu's import, and a
// toast says so.
void TakeDroppedFile(engine::Engine& engine, services::Gallery& gallery, const std::string& path);

// Hands `pictures` to the import as soon as it is there (after boot), once. `tellIfWaiting`: a
// picture dropped or handed over while another screen shows waits for the menu, and a toast says
// so, so it does not seem lost.
void ImportPicturesWhenReady(engine::Engine& engine, services::Gallery& gallery,
                             std::vector<std::string> pictures, bool tellIfWaiting = false);
