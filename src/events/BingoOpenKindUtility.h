// The display texts of a bingo square's condition: the open kind's square and information
// templates with the square's three parameters put in ("$1$".."$3$", "|" and "\n" as line
// breaks) and the "#KEY#" names of heroes, monsters, lands, stages, times and ranks looked up.
// A name that cannot be found (no record, a parameter that is no number, a stage text of
// fewer than four parts) keeps its keyword and writes a log line, so a bad row never stops
// the screen.
#pragma once

#include <string>
#include <string_view>

namespace eng::ui {
class Label;
class TextureWidget;
}  // namespace eng::ui

namespace Qel::Domain::Bingo {

class BingoOpenKindUtility {
public:
    BingoOpenKindUtility() = delete;

    static std::string GetSquareText(int openkind, std::string_view param1,
                                     std::string_view param2, std::string_view param3);
    static std::string GetInfoText(int openkind, std::string_view param1,
                                   std::string_view param2, std::string_view param3);
    static std::string ReplaceParam(std::string text, std::string_view param1,
                                    std::string_view param2, std::string_view param3);
    static std::string ReplaceKeyword(std::string text, std::string_view param1,
                                      std::string_view param2, std::string_view param3);
    // The picture and caption beside the condition, chosen by the raw information text.
    static void SetInfoTextureAndLabel(int openkind, std::string_view param1,
                                       std::string_view param2, std::string_view param3,
                                       eng::ui::TextureWidget* texture,
                                       eng::ui::Label* textureLabel);

    // "1分30秒", "2分", "0分30秒"; empty for a negative count.
    static std::string MinuteText(int seconds);
    // "C" to "SS" for 1 to 5, empty otherwise.
    static std::string ClearRankText(int rank);
};

}  // namespace Qel::Domain::Bingo
