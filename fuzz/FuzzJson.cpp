// The JSON reader and writer on the records the app stores and loads: any text reads or fails with
// a JsonError; whatever reads is written and read back to the same text.
#include "catalogue/Skin.h"
#include "collections/FavoriteBase.h"
#include "collections/LocalSkinModel.h"
#include "platform/records/JsonUtility.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

template <class T> void RoundTrip(std::string_view text) {
    try {
        T record = engine::JsonUtility::FromJson<T>(text);
        std::string written = engine::JsonUtility::ToJson(record);
        if (engine::JsonUtility::ToJson(engine::JsonUtility::FromJson<T>(written)) != written) std::abort();
    } catch (const engine::JsonError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTrip<FavoriteBase>(text);
    RoundTrip<LocalSkinsBase>(text);
    RoundTrip<AllSkins>(text);
    return 0;
}
