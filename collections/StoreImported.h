#pragma once
#include "collections/MySkinsManager.h"

#include <vector>

// Adds imported skins to the collection in one change. When the store fails, the user is told why
// (Try again adds the same skins then) and false is returned: none of them was stored.
bool StoreImported(const std::vector<MySkinsManager::Imported>& skins);
