// A sprite atlas: one picture plus named frames, each with borders for nine-slicing.
// The frame list is JSON: {"texture": "<resource path>", "frames": [{"name": "btn",
// "x": 0, "y": 0, "w": 64, "h": 32, "border": [left, bottom, right, top]}]}.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/Renderer.h"

namespace eng {

class Texture;

struct AtlasFrame {
    std::string name;
    RectF rect;  // pixels in the atlas picture, top-left origin
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
};

class Atlas {
public:
    // Reads the frame list; the picture is given (already loaded). nullptr and a logged
    // reason on malformed JSON; frames outside the picture are dropped with a warning.
    static std::unique_ptr<Atlas> FromJson(std::string_view json, std::shared_ptr<Texture> texture,
                                           std::string name);
    // The picture path named in a frame list, if any.
    static std::optional<std::string> TexturePathOf(std::string_view json);

    const std::string& Name() const { return name_; }
    Texture* GetTexture() const { return texture_.get(); }
    const AtlasFrame* Find(std::string_view frameName) const;
    std::vector<std::string> FrameNames() const;

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    std::vector<AtlasFrame> frames_;
    // Looked up by a string_view as it stands: a frame's name is asked for every draw.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> byName_;
};

}  // namespace eng
