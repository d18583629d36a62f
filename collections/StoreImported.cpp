/*
 * Adds a batch through MySkinsManager; the retry keeps its own copy, since the caller's list may
 * be gone by then.
 */
#include "collections/StoreImported.h"

#include "app/SaveFailure.h"

bool StoreImported(const std::vector<MySkinsManager::Imported>& skins) {
    if (!MySkinsManager::_instance) return false;
    try {
        MySkinsManager::_instance->AddAll(skins);
        return true;
    } catch (const std::exception& e) {
        SaveFailure::Report("SaveFailedImport", e, [skins] { StoreImported(skins); });
        return false;
    }
}
