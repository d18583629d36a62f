#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace scenes::menu {

// The privacy policy inside the app, over everything in the menu (also over the consent that
// links to it): what the app keeps and where, that nothing leaves the computer, how to delete it.
// The "online copy" button shows only when a policy address is set (PrivacyPolicyUrl).
class PrivacyPage : public engine::Component {
    SKINSHELF_COMPONENT(PrivacyPage)
public:
    engine::Ref<engine::GameObject> _page;
    engine::Ref<engine::GameObject> _onlineCopy;

    void Open();
    void Close();
    bool IsOpen() const { return _page && _page->activeSelf(); }
};

} // namespace scenes::menu
