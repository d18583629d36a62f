#pragma once
// Lookups the menu's lists make when they bind a row; a scene without what they need is a
// scene fault, reported with a clear error instead of a crash.
namespace engine {
class GameObject;
}
class PreviewContainer;
class PreviewFromJson;

namespace menu {

// The picture store of the loaded scenes; throws std::logic_error when there is none.
PreviewContainer& ScenePreviewContainer();
// The skin cell on a slot or strip item; throws std::logic_error when it carries none.
PreviewFromJson& CellOf(engine::GameObject& item);

} // namespace menu
