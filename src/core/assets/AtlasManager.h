// The three item atlases of the UI toolkit, loaded once by the title scene (or the
// standalone start) and kept across scenes: the item atlas and the white-effect item atlas
// from their object templates, and the pickaxe atlas loaded directly.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class Atlas;
class GameObject;
}  // namespace eng

enum class AtlasObjType { Item = 0, WhiteItem = 1, Max = 2, Pickel = 3 };

// An atlas carried by an object of a template (the "atlas" property is its resource path).
class UIAtlasObject : public eng::Component {
public:
    std::string atlasPath;
    std::shared_ptr<eng::Atlas> atlas;
    void ReadLayout(const eng::Properties& props) override;
};

class AtlasManager : public eng::Component {
public:
    static constexpr const char* kTag = "AtlasManager";
    static constexpr const char* kFolder = "UI/Puzzle/";

    // Found by type; "AtlasManager Instance Error" on the debug log when missing.
    static AtlasManager* Instance();

    // Drops the atlases of an earlier load: not loaded.
    void Initialize();
    // Loads the three atlases over a few frames; IsLoad once done.
    void LoadAtlas();
    bool IsLoad() const { return _isLoadFlag; }
    std::shared_ptr<eng::Atlas> GetAtlas(AtlasObjType eType) const;
    // The pickaxe atlas for items and picks (kinds 3 and 5), the item atlas otherwise.
    std::shared_ptr<eng::Atlas> GetAtlas(int itemKind) const;

    void Awake() override;

private:
    eng::Routine LoadRoutine();

    static inline eng::Ref<AtlasManager> instance;
    bool _isLoadFlag = false;
    std::vector<eng::Ref<UIAtlasObject>> _atlasObjects;
    std::vector<std::shared_ptr<eng::Atlas>> _atlases;
};
