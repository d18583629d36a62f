// The tolerant scan of damaged stored lists: any text gives items that are pieces of it, and each
// item reads as a favourite id or an own-skin record or fails with a JsonError.
#include "collections/FavoriteBase.h"
#include "collections/ListScan.h"
#include "collections/LocalSkinModel.h"
#include "platform/records/JsonUtility.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

struct OneId {
    int64_t v = 0;
};
SKINSHELF_RECORD(OneId, v)

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* key : {"FavoriteSkins", "LocalSkins"}) {
        std::size_t cut = 0;
        for (const std::string& item : ListScan::Items(text, key, cut)) {
            if (item.empty() || text.find(item) == std::string_view::npos) std::abort();
            try {
                engine::JsonUtility::FromJson<OneId>("{\"v\":" + item + "}");
            } catch (const engine::JsonError&) {
            }
            try {
                engine::JsonUtility::FromJson<LocalSkinModel>(item);
            } catch (const engine::JsonError&) {
            }
        }
        if (cut > 1) std::abort();
    }
    return 0;
}
