// The inline markup of message texts: "<@tag=value>text</@>" heads are stripped and each
// remaining character gets a record with its colour, scale and the tags over it. The
// message and advice windows type the tag-free text and read these records as they go.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Color.h"

namespace Qel {

struct TagInfo {
    std::string Tag;
    std::string Value;
    std::string Text;
    int32_t Index = 0;  // first tagged character, in code points of the tag-free text
};

// A plain substring scanner for the flat head form; no nesting, no pattern engine.
class Regex {
public:
    explicit Regex(const std::string& format = {});

    void Match(const std::string& str);
    int32_t Count() const { return static_cast<int32_t>(tag.size()); }
    std::string GetMatch(int32_t index) const { return At(match, index); }
    std::string GetTag(int32_t index) const { return At(tag, index); }
    std::string GetVal(int32_t index) const { return At(val, index); }
    std::string GetText(int32_t index) const { return At(text, index); }

private:
    static std::string At(const std::vector<std::string>& list, int32_t index);

    std::vector<std::string> match;
    std::vector<std::string> tag;
    std::vector<std::string> val;
    std::vector<std::string> text;
};

struct MessageCharInfo {
    MessageCharInfo() = default;
    MessageCharInfo(float x, float y, float z, float scaleX, float scaleY)
        : X(x), Y(y), Z(z), ScaleX(scaleX), ScaleY(scaleY) {}

    float X = 0.f, Y = 0.f, Z = 0.f;
    float ScaleX = 1.f, ScaleY = 1.f;
    eng::Color color = eng::Color::White();
    std::string Char = " ";  // one code point, UTF-8
    std::vector<std::string> Tags;
    std::vector<std::string> Values;

    bool IsLineBreak() const { return Char == "\n" || Char == "\\n"; }
};

class MessageLineInfo {
public:
    explicit MessageLineInfo(const std::string& text);

    int32_t size() const { return static_cast<int32_t>(data.size()); }
    MessageCharInfo& GetAt(int32_t index) { return data[static_cast<size_t>(index)]; }
    void Remove(int32_t index);
    void ClearChar() { data.clear(); }

    std::vector<MessageCharInfo> data;
};

class MessageInfo {
public:
    MessageInfo();
    virtual ~MessageInfo() = default;

    // Parses text, rebuilds the records, applies every tag; returns the tag-free text.
    std::string Analyze(const std::string& text);
    // Line records from a tag-free text, split at the two characters backslash and "n".
    void SetText(const std::string& text);
    virtual void SetInfo(const TagInfo& tagInfo);
    // Null past the last record.
    const MessageCharInfo* GetInfo(int32_t index) const;
    int32_t CharCount() const;
    void ClearLine() { data.clear(); }

    const std::string& PlaneText() const { return planeText; }
    const std::vector<MessageLineInfo>& Lines() const { return data; }

private:
    MessageCharInfo* At(int32_t index);

    std::string message;
    std::string planeText;
    std::unique_ptr<Regex> reg;
    std::string format = "<@(?<tag>.*?)=(?<value>.*?)>(?<text>.*?)</@>";
    std::vector<std::string> tag;
    std::vector<MessageLineInfo> data;
};

}  // namespace Qel
