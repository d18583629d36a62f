#pragma once
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {
class Texture2D;
}

// One entry of the older skin list of SkinBase: a number and its texture.
class SkinData {
public:
    SkinData(int32_t id, std::shared_ptr<engine::Texture2D> skin) : _Id(id), _skin(std::move(skin)) {}

    int32_t Id() const { return _Id; }
    const std::shared_ptr<engine::Texture2D>& Skin() const { return _skin; }

    int32_t _Id = 0;
    std::shared_ptr<engine::Texture2D> _skin;
};
