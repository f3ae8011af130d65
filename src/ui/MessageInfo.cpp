#include "ui/MessageInfo.h"

#include <optional>

#include "engine/ui/TextLayout.h"

namespace Qel {

namespace {

const std::u32string kHeadOpen = U"<@";
const std::u32string kCloseTag = U"</@>";
const std::u32string kLineSequence = U"\\n";

std::optional<eng::Color> ColourWord(const std::string& value, float full) {
    if (value == "red") return eng::Color(full, 0, 0, full);
    if (value == "green") return eng::Color(0, full, 0, full);
    if (value == "blue") return eng::Color(0, 0, full, full);
    if (value == "yellow") return eng::Color(full, full, 0, full);
    return std::nullopt;
}

void ReplaceAll(std::u32string& text, const std::u32string& from, const std::u32string& to) {
    if (from.empty()) return;
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::u32string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

int32_t CountRecordsOf(const std::string& taggedText) {
    // The backslash-n sequence makes no record of its own.
    std::u32string t = eng::DecodeUtf8(taggedText);
    int32_t n = static_cast<int32_t>(t.size());
    for (size_t pos = 0; (pos = t.find(kLineSequence, pos)) != std::u32string::npos; pos += 2)
        n -= 2;
    return n;
}

}  // namespace

Regex::Regex(const std::string& /*format*/) {}

std::string Regex::At(const std::vector<std::string>& list, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return {};
    return list[static_cast<size_t>(index)];
}

void Regex::Match(const std::string& str) {
    match.clear();
    tag.clear();
    val.clear();
    text.clear();
    const std::u32string s = eng::DecodeUtf8(str);
    size_t start = 0;
    for (;;) {
        const size_t head = s.find(kHeadOpen, start);
        if (head == std::u32string::npos) return;
        const size_t close = s.find(kCloseTag, head);
        const size_t gt = s.find(U'>', head);
        if (close == std::u32string::npos || gt == std::u32string::npos) return;
        if (gt > close) {
            // The only ">" is the closer's own: this head never ended. Leave it as typed
            // and look for a well-formed one after it.
            start = head + kHeadOpen.size();
            continue;
        }
        const std::u32string headText = s.substr(head + 2, gt - head - 2);
        const size_t eq = headText.find(U'=');
        match.push_back(eng::EncodeUtf8(s.substr(head, close + kCloseTag.size() - head)));
        if (eq == std::u32string::npos) {
            tag.push_back(eng::EncodeUtf8(headText));
            val.emplace_back();
        } else {
            tag.push_back(eng::EncodeUtf8(headText.substr(0, eq)));
            val.push_back(eng::EncodeUtf8(headText.substr(eq + 1)));
        }
        text.push_back(eng::EncodeUtf8(s.substr(gt + 1, close - gt - 1)));
        start = close + kCloseTag.size();
    }
}

MessageLineInfo::MessageLineInfo(const std::string& text) {
    for (char32_t cp : eng::DecodeUtf8(text)) {
        MessageCharInfo& info = data.emplace_back(0.f, 0.f, 0.f, 1.f, 1.f);
        info.Char = eng::EncodeUtf8(std::u32string(1, cp));
    }
}

void MessageLineInfo::Remove(int32_t index) {
    if (index < 0 || index >= size()) return;
    data.erase(data.begin() + index);
}

MessageInfo::MessageInfo() : reg(std::make_unique<Regex>(format)), tag{"c", "s", "f"} {}

std::string MessageInfo::Analyze(const std::string& text) {
    // Texts from outside the text table may still carry the escaped line break; typed
    // out and broken into lines it must behave as the newline it stands for, and keeping
    // it would put tag positions and character records two apart.
    std::u32string working = eng::DecodeUtf8(text);
    ReplaceAll(working, kLineSequence, U"\n");
    std::u32string plain = working;

    reg->Match(eng::EncodeUtf8(working));
    std::vector<TagInfo> infos;
    for (int32_t i = 0; i < reg->Count(); ++i) {
        const std::u32string whole = eng::DecodeUtf8(reg->GetMatch(i));
        const std::u32string tagged = eng::DecodeUtf8(reg->GetText(i));
        const size_t at = working.find(whole);
        if (at == std::u32string::npos) continue;
        infos.push_back(
            {reg->GetTag(i), reg->GetVal(i), reg->GetText(i), static_cast<int32_t>(at)});
        working.replace(at, whole.size(), tagged);
        ReplaceAll(plain, whole, tagged);
    }
    planeText = eng::EncodeUtf8(plain);
    SetText(planeText);
    for (const TagInfo& info : infos) SetInfo(info);
    return planeText;
}

void MessageInfo::SetText(const std::string& text) {
    message = text;
    const std::u32string s = eng::DecodeUtf8(text);
    data.clear();
    size_t from = 0;
    for (;;) {
        const size_t at = s.find(kLineSequence, from);
        if (at == std::u32string::npos) {
            data.emplace_back(eng::EncodeUtf8(s.substr(from)));
            return;
        }
        data.emplace_back(eng::EncodeUtf8(s.substr(from, at - from)));
        from = at + kLineSequence.size();
    }
}

MessageCharInfo* MessageInfo::At(int32_t index) {
    if (index < 0) return nullptr;
    for (MessageLineInfo& line : data) {
        if (index < line.size()) return &line.GetAt(index);
        index -= line.size();
    }
    return nullptr;
}

const MessageCharInfo* MessageInfo::GetInfo(int32_t index) const {
    return const_cast<MessageInfo*>(this)->At(index);
}

int32_t MessageInfo::CharCount() const {
    int32_t n = 0;
    for (const MessageLineInfo& line : data) n += line.size();
    return n;
}

void MessageInfo::SetInfo(const TagInfo& tagInfo) {
    MessageCharInfo* first = At(tagInfo.Index);
    if (!first) return;
    first->Tags.push_back(tagInfo.Tag);
    first->Values.push_back(tagInfo.Value);

    const bool colour = tagInfo.Tag == "c";
    const bool scale = tagInfo.Tag == "s";
    if (!colour && !scale) {
        first->Tags.push_back(tagInfo.Tag);
        first->Values.push_back(tagInfo.Value);
        return;
    }
    // The enlarged run keeps its colours in 0..128; the window clamps them when it writes
    // a colour code, so they show as full colours yet compare unequal to the plain ones.
    const std::optional<eng::Color> c = ColourWord(tagInfo.Value, scale ? 128.f : 1.f);
    // A run that crosses a line record goes on in the next one; it never walks past the
    // last record.
    const int32_t count = CountRecordsOf(tagInfo.Text);
    for (int32_t i = 0; i < count; ++i) {
        MessageCharInfo* r = At(tagInfo.Index + i);
        if (!r) break;
        r->Tags.push_back(tagInfo.Tag);
        r->Values.push_back(tagInfo.Value);
        if (scale) r->ScaleX = r->ScaleY = 2.5f;
        if (c) r->color = *c;
    }
}

}  // namespace Qel
