// The web links that screens open (terms, privacy, support, official pages), by kind. The
// addresses are this build's table, unless the server entry in force names its own pages
// (one without a scheme is a page under the API base in force).
#pragma once

#include <string>

namespace Qel {

enum class GameUrlKind : int {
    None = 0,
    TermsOfUse = 1,
    PrivacyPolicy = 2,
    SpecificTrade = 3,
    Settlement = 4,
    HomePage = 5,
    Line = 6,
    Twitter = 7,
    Lobi = 8,
    Wiki = 9,
    Support = 10,
};

class GameUrlInfo {
public:
    GameUrlInfo() = delete;
    // Kinds outside the table give "".
    static std::string GetTitle(GameUrlKind kind);
    static std::string GetUrl(GameUrlKind kind);
};

}  // namespace Qel
