/*
 * Forwards the button's number to SkinBase, whose instance must already exist.
 */
#include "catalogue/InoutSkinButton.h"

#include "catalogue/SkinBase.h"

void InoutSkinButton::Input(int32_t id) {
    SkinBase::_instance->SkinSet(id);
}
