#pragma once

#include "engine/render/Texture.h"
#include "game/common/Common.h"

namespace game {

/// Keeps one object turned like another.
class MatchRotation : public Component {
public:
    Transform* me = nullptr;
    Transform* target = nullptr;
    REQUIRED_REFERENCES(me, target)

    void OnFrame() override { me->SetRotation(target->Rotation()); }
};

/// Shrinks textures, for devices short of memory.
class ReduceTextureSize : public Component {
public:
    static constexpr int kSize = 128;

    std::vector<TexturePtr> texturesArray;

    void OnFirstFrame() override {
        for (const TexturePtr& texture : texturesArray) texture->Resize(kSize, kSize);
    }
};

}  // namespace game
