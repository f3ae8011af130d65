/*
 * Turns a JSON frame list and an already loaded picture into a table of named rectangles.
 * TexturePathOf reads just the picture's path, so a caller can load that picture first and hand it
 * to FromJson, which checks the frames against its size. Find then goes from a name through
 * byName_ to an index into frames_.
 */
#include "engine/ui/Atlas.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/ui/Texture.h"

namespace eng {

std::optional<std::string> Atlas::TexturePathOf(std::string_view json) {
    // Parsing with exceptions off yields a discarded value for malformed text, so bad input ends
    // in nullopt just as a missing or non-string entry does.
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("texture") ||
        !doc["texture"].is_string()) {
        return std::nullopt;
    }
    return doc["texture"].get<std::string>();
}

std::unique_ptr<Atlas> Atlas::FromJson(std::string_view json, std::shared_ptr<Texture> texture,
                                       std::string name) {
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("frames") ||
        !doc["frames"].is_array()) {
        Log::Error("atlas '" + name + "': frame list is not valid JSON with a \"frames\" array");
        return nullptr;
    }
    if (!texture) {
        Log::Error("atlas '" + name + "': picture missing");
        return nullptr;
    }
    std::unique_ptr<Atlas> atlas(new Atlas());
    atlas->name_ = std::move(name);
    atlas->texture_ = std::move(texture);
    float tw = static_cast<float>(atlas->texture_->Width()),
          th = static_cast<float>(atlas->texture_->Height());
    // A missing or non-numeric field reads as 0, so a frame without w or h fails the size test
    // below.
    auto num = [](const nlohmann::json& o, const char* key) -> float {
        auto it = o.find(key);
        return it != o.end() && it->is_number() ? it->get<float>() : 0.f;
    };
    size_t index = 0;
    for (const auto& f : doc["frames"]) {
        std::string where = "atlas '" + atlas->name_ + "' frames[" + std::to_string(index++) + "]";
        if (!f.is_object() || !f.contains("name") || !f["name"].is_string()) {
            Log::Warning(where + ": no name, skipped");
            continue;
        }
        AtlasFrame frame;
        frame.name = f["name"].get<std::string>();
        frame.rect = {num(f, "x"), num(f, "y"), num(f, "w"), num(f, "h")};
        // Touching the far edge is allowed: in a picture 64 wide, x 40 with w 24 passes and w 25
        // is dropped.
        if (frame.rect.w <= 0 || frame.rect.h <= 0 || frame.rect.x < 0 || frame.rect.y < 0 ||
            frame.rect.x + frame.rect.w > tw || frame.rect.y + frame.rect.h > th) {
            Log::Warning(where + " '" + frame.name + "': outside the picture, skipped");
            continue;
        }
        if (auto b = f.find("border"); b != f.end() && b->is_array() && b->size() == 4) {
            auto at = [&](size_t i) { return (*b)[i].is_number() ? (*b)[i].get<float>() : 0.f; };
            frame.borderLeft = at(0);
            frame.borderBottom = at(1);
            frame.borderRight = at(2);
            frame.borderTop = at(3);
        }
        // Taken before the push, the size is the new frame's own index. A repeated name makes Find
        // return the later frame, while FrameNames lists both.
        atlas->byName_[frame.name] = atlas->frames_.size();
        atlas->frames_.push_back(std::move(frame));
    }
    return atlas;
}

const AtlasFrame* Atlas::Find(std::string_view frameName) const {
    auto it = byName_.find(frameName);
    return it == byName_.end() ? nullptr : &frames_[it->second];
}

std::vector<std::string> Atlas::FrameNames() const {
    std::vector<std::string> names;
    for (const auto& f : frames_) names.push_back(f.name);
    return names;
}

}  // namespace eng
