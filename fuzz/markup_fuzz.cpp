// The inline colour codes of labels and the markup of message texts.
#include <cstdint>
#include <string>

#include "engine/ui/TextLayout.h"
#include "ui/MessageInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)eng::ParseColorCodes(text, eng::Color::White());
    Qel::Regex markup;
    markup.Match(text);
    for (int32_t i = 0; i < markup.Count(); ++i) (void)markup.GetText(i);
    return 0;
}
