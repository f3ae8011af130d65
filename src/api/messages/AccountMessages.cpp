#include "api/messages/AccountMessages.h"

#include <array>

namespace Qel::API::Response::Account {

std::optional<std::vector<std::string>> HelpData::GetImageList() const {
    if (!image1 || image1->empty()) return std::nullopt;
    const std::array<const Text*, 10> images{&image1, &image2, &image3, &image4, &image5,
                                             &image6, &image7, &image8, &image9, &image10};
    std::vector<std::string> list;
    for (const Text* image : images) {
        if (*image && !(*image)->empty()) list.push_back(**image);
    }
    return list;
}

}  // namespace Qel::API::Response::Account
