/*
 * Runs once on start as a coroutine that halves the pictures one after another. For each name it
 * loads the source file, lays a sprite over the left half and has textureFromSprite copy that area
 * into a texture of its own, which is then saved as a PNG.
 */
#include "collections/PreviewCut.h"

#include "platform/assets/File.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

void PreviewCut::Start() {
    StartCoroutine(Saver(), "Saver");
}

engine::Routine PreviewCut::Saver() {
    // The packaged pictures give the names; the pixels come from the source files.
    auto textures = engine::Resources::LoadAll("previews");
    const std::string data = engine::Application::DataPath();
    for (size_t i = 0; i < textures.size(); ++i) {
        const std::string name = textures[i]->name();
        auto source = std::make_shared<engine::Texture2D>(2, 2);
        source->LoadImage(engine::File::ReadAllBytes(data + "/Resources/previews/" + name + ".png"));
        // A source of 400 x 300 gives the area 0, 0, 200, 300, so the saved picture is 200 x 300.
        auto sprite = engine::Sprite::Create(
            source, {0, 0, static_cast<float>(source->width()) * 0.5f, static_cast<float>(source->height())},
            {0, 0});
        auto half = textureFromSprite(*sprite);
        engine::File::WriteAllBytes(data + "/Resources/previewsnew/" + name + ".png", half->EncodeToPNG());
        // Hands control back between pictures, so the application keeps running frames during a
        // long folder.
        co_await engine::WaitForSeconds{0.1};
    }
}

std::shared_ptr<engine::Texture2D> PreviewCut::textureFromSprite(const engine::Sprite& sprite) {
    engine::Debug::Log(static_cast<double>(sprite.textureRect().width));
    engine::Debug::Log(static_cast<double>(sprite.rect().width));
    const engine::Rect& r = sprite.textureRect();
    // The casts drop fractions: an area 200.5 wide is copied as 200 columns.
    int width = static_cast<int>(r.width), height = static_cast<int>(r.height);
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    texture->SetPixels(
        sprite.texture()->GetPixels(static_cast<int>(r.x), static_cast<int>(r.y), width, height));
    texture->Apply();
    return texture;
}
