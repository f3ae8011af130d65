/*
 * Turns a hero attribute into an icon name or a text from the table; GetName picks the text ID
 * first and then looks it up.
 */
#include "ui/AttributeClass.h"

#include "core/TextID.h"
#include "core/assets/PuzzleTextResource.h"

namespace Qel {

std::string AttributeClass::GetIcon(CharaAttr attr) {
    return CharaAttrIconName(attr);
}

std::string AttributeClass::GetName(CharaAttr attr) {
    TextID id;
    switch (attr) {
        case CharaAttr::Normal:
            id = TextID::ID_MENU_MAOUROOM_BOOK_ATTRIBUTE_01;
            break;
        case CharaAttr::Physics:
            id = TextID::ID_MENU_MAOUROOM_BOOK_ATTRIBUTE_02;
            break;
        case CharaAttr::Magic:
            id = TextID::ID_MENU_MAOUROOM_BOOK_ATTRIBUTE_03;
            break;
        default:
            // Returning here keeps the lookup below from using an id that was never set.
            return {};
    }
    PuzzleTextResource* texts = PuzzleTextResource::Instance();
    return texts ? texts->Get(id) : std::string();
}

}  // namespace Qel
