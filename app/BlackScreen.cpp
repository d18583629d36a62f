/*
 * Asks the engine, on waking, to carry the whole object over scene loads.
 */
#include "app/BlackScreen.h"

#include "platform/engine/Engine.h"

void BlackScreen::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}
