/*
 * Turns the held flag into one `_onPressed` call per update.
 */
#include "app/ButtonLogInput.h"

void ButtonLogInput::Update() {
    if (_pressed) _onPressed.Invoke();
}
