/*
 * Turns presses on one favourites entry into calls on the list that built it, which pushes the
 * mark's look back through Show.
 */
#include "collections/FavoriteMark.h"

#include "catalogue/PreviewFromJson.h"
#include "collections/FavoriteSystem.h"
#include "platform/engine/Input.h"

void FavoriteMark::Show(bool selectMode, bool marked) {
    _marked = marked;
    if (_toggle) _toggle->SetSprite(_states[marked ? 0 : 1]);
    if (_overlay) _overlay->SetActive(selectMode);
}

void FavoriteMark::Press() {
    if (engine::Input::ControlHeld() && _favorites) {
        _favorites->StartSelectMode();
        // The mode must start first: outside it ToggleMark does nothing.
        _favorites->ToggleMark(_id);
        return;
    }
    if (_cell) _cell->Select();
}

void FavoriteMark::ToggleClick() {
    if (_favorites) _favorites->ToggleMark(_id);
}
