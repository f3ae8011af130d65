// A text field of a master record. Nearly every master text is short (timestamps of 19
// bytes, names of up to ten kana, ids), and a std::string keeps only 15 bytes in place, so
// each of them cost the table build one allocation per record. This holds up to 30 bytes in
// the same 32 bytes. A longer text (messages, descriptions) built by a table lies in the
// table's MasterTextArena, which lives exactly as long as the table's records; anywhere
// else it is a heap block of its own. It is a value like std::string: a copy (or a move) of
// an arena text makes a heap text, so no text that leaves its table points into it. It
// reads as a std::string_view and converts to std::string where a caller keeps a copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <ostream>
#include <string>
#include <string_view>

namespace Qel::Data::Master::Csv {

class MasterText {
public:
    static constexpr size_t kInlineCapacity = 30;
    static constexpr size_t npos = std::string_view::npos;

    MasterText() noexcept { SetInline(0); }
    MasterText(std::string_view s) { Assign(s.data(), s.size()); }
    MasterText(const char* s) { Assign(s, std::strlen(s)); }
    MasterText(const std::string& s) { Assign(s.data(), s.size()); }
    MasterText(const MasterText& o) { Assign(o.data(), o.size()); }
    // Noexcept, so vectors of records move them when they grow instead of copying every
    // text; only an arena text is copied here, and a table's own records never move.
    MasterText(MasterText&& o) noexcept {
        if (o.IsBorrowed()) {
            Assign(o.data(), o.size());
            return;
        }
        std::memcpy(bytes_, o.bytes_, sizeof bytes_);
        o.SetInline(0);
    }
    MasterText& operator=(const MasterText& o) {
        if (this != &o) {
            MasterText copy(o);
            Swap(copy);
        }
        return *this;
    }
    MasterText& operator=(MasterText&& o) noexcept {
        if (o.IsBorrowed()) return *this = static_cast<const MasterText&>(o);
        if (this != &o) {
            Release();
            std::memcpy(bytes_, o.bytes_, sizeof bytes_);
            o.SetInline(0);
        }
        return *this;
    }
    ~MasterText() { Release(); }

    const char* data() const noexcept { return IsOutOfLine() ? Heap().ptr : bytes_; }
    const char* c_str() const noexcept { return data(); }
    size_t size() const noexcept {
        return IsOutOfLine() ? Heap().size : static_cast<unsigned char>(bytes_[kTag]);
    }
    size_t length() const noexcept { return size(); }
    bool empty() const noexcept { return size() == 0; }
    std::string_view view() const noexcept { return {data(), size()}; }
    std::string str() const { return std::string(view()); }

    operator std::string_view() const noexcept { return view(); }
    operator std::string() const { return str(); }

    char operator[](size_t i) const noexcept { return data()[i]; }
    const char* begin() const noexcept { return data(); }
    const char* end() const noexcept { return data() + size(); }
    char front() const noexcept { return data()[0]; }
    char back() const noexcept { return data()[size() - 1]; }

    size_t find(std::string_view s, size_t pos = 0) const noexcept { return view().find(s, pos); }
    size_t find(char c, size_t pos = 0) const noexcept { return view().find(c, pos); }
    size_t rfind(std::string_view s, size_t pos = npos) const noexcept {
        return view().rfind(s, pos);
    }
    size_t rfind(char c, size_t pos = npos) const noexcept { return view().rfind(c, pos); }
    bool starts_with(std::string_view s) const noexcept { return view().starts_with(s); }
    bool ends_with(std::string_view s) const noexcept { return view().ends_with(s); }
    int compare(std::string_view s) const noexcept { return view().compare(s); }
    // As std::string's: a copy of the part, since callers keep it.
    std::string substr(size_t pos = 0, size_t count = npos) const {
        return std::string(view().substr(pos, count));
    }

    friend bool operator==(const MasterText& a, const MasterText& b) noexcept {
        return a.view() == b.view();
    }
    friend bool operator==(const MasterText& a, std::string_view b) noexcept {
        return a.view() == b;
    }
    friend bool operator==(const MasterText& a, const char* b) noexcept {
        return a.view() == std::string_view(b);
    }
    friend bool operator==(const MasterText& a, const std::string& b) noexcept {
        return a.view() == std::string_view(b);
    }
    friend auto operator<=>(const MasterText& a, const MasterText& b) noexcept {
        return a.view() <=> b.view();
    }
    friend auto operator<=>(const MasterText& a, std::string_view b) noexcept {
        return a.view() <=> b;
    }
    friend auto operator<=>(const MasterText& a, const char* b) noexcept {
        return a.view() <=> std::string_view(b);
    }
    friend auto operator<=>(const MasterText& a, const std::string& b) noexcept {
        return a.view() <=> std::string_view(b);
    }

    friend std::string operator+(const MasterText& a, std::string_view b) {
        return Concat(a.view(), b);
    }
    friend std::string operator+(std::string_view a, const MasterText& b) {
        return Concat(a, b.view());
    }
    friend std::string operator+(const MasterText& a, const char* b) { return Concat(a.view(), b); }
    friend std::string operator+(const char* a, const MasterText& b) { return Concat(a, b.view()); }
    friend std::string operator+(const MasterText& a, const std::string& b) {
        return Concat(a.view(), b);
    }
    friend std::string operator+(const std::string& a, const MasterText& b) {
        return Concat(a, b.view());
    }
    friend std::string operator+(const MasterText& a, const MasterText& b) {
        return Concat(a.view(), b.view());
    }
    friend std::string operator+(const MasterText& a, char b) {
        std::string s = a.str();
        s.push_back(b);
        return s;
    }
    friend std::string& operator+=(std::string& s, const MasterText& t) {
        return s.append(t.data(), t.size());
    }
    friend std::ostream& operator<<(std::ostream& os, const MasterText& t) {
        return os << t.view();
    }

private:
    friend class MasterTextArena;
    // Inline: the characters, a terminating NUL, and the size in the last byte. Heap and
    // arena: the pointer and size, with kHeapTag or kBorrowedTag in the last byte.
    static constexpr size_t kTag = 31;
    static constexpr unsigned char kHeapTag = 0xFF;
    static constexpr unsigned char kBorrowedTag = 0xFE;

    // A text of n characters at p, NUL-terminated, owned by an arena.
    static MasterText Borrow(const char* p, size_t n) noexcept {
        MasterText t;
        t.SetOutOfLine(p, n, kBorrowedTag);
        return t;
    }
    struct HeapPart {
        char* ptr;
        size_t size;
    };

    static std::string Concat(std::string_view a, std::string_view b) {
        std::string s;
        s.reserve(a.size() + b.size());
        s.append(a).append(b);
        return s;
    }
    unsigned char Tag() const noexcept { return static_cast<unsigned char>(bytes_[kTag]); }
    bool IsHeap() const noexcept { return Tag() == kHeapTag; }
    bool IsBorrowed() const noexcept { return Tag() == kBorrowedTag; }
    bool IsOutOfLine() const noexcept { return Tag() > kInlineCapacity; }
    void SetOutOfLine(const char* p, size_t n, unsigned char tag) noexcept {
        const HeapPart h{const_cast<char*>(p), n};
        std::memcpy(bytes_, &h, sizeof h);
        bytes_[kTag] = static_cast<char>(tag);
    }
    HeapPart Heap() const noexcept {
        HeapPart h;
        std::memcpy(&h, bytes_, sizeof h);
        return h;
    }
    void SetInline(size_t n) noexcept {
        bytes_[n] = '\0';
        bytes_[kTag] = static_cast<char>(n);
    }
    void Assign(const char* s, size_t n) {
        if (n <= kInlineCapacity) {
            if (n) std::memcpy(bytes_, s, n);
            SetInline(n);
            return;
        }
        char* p = new char[n + 1];
        std::memcpy(p, s, n);
        p[n] = '\0';
        SetOutOfLine(p, n, kHeapTag);
    }
    void Release() noexcept {
        if (IsHeap()) delete[] Heap().ptr;
    }
    void Swap(MasterText& o) noexcept {
        char tmp[sizeof bytes_];
        std::memcpy(tmp, bytes_, sizeof bytes_);
        std::memcpy(bytes_, o.bytes_, sizeof bytes_);
        std::memcpy(o.bytes_, tmp, sizeof tmp);
    }

    alignas(8) char bytes_[32];
};

static_assert(sizeof(MasterText) == 32);

// The storage of one table's long texts: blocks of at least 16 KB, filled in order and freed
// together. Short texts never reach it.
class MasterTextArena {
public:
    MasterTextArena() = default;
    MasterTextArena(const MasterTextArena&) = delete;
    MasterTextArena& operator=(const MasterTextArena&) = delete;
    ~MasterTextArena() { Reset(); }

    MasterText Make(std::string_view s) {
        if (s.size() <= MasterText::kInlineCapacity) return MasterText(s);
        char* p = Allocate(s.size() + 1);
        std::memcpy(p, s.data(), s.size());
        p[s.size()] = '\0';
        return MasterText::Borrow(p, s.size());
    }
    // Room for up to n characters and the NUL; Finish(p, used) then makes the text of the
    // first used characters written there.
    char* Begin(size_t n) { return Allocate(n + 1); }
    MasterText Finish(char* p, size_t used) {
        p[used] = '\0';
        if (used <= MasterText::kInlineCapacity) return MasterText(std::string_view(p, used));
        return MasterText::Borrow(p, used);
    }
    void Reset() noexcept {
        Block* b = head_;
        while (b) {
            Block* next = b->next;
            std::free(b);
            b = next;
        }
        head_ = nullptr;
        cur_ = nullptr;
        left_ = 0;
    }

private:
    struct Block {
        Block* next;
    };
    static constexpr size_t kBlockBytes = 16 * 1024;

    char* Allocate(size_t n) {
        if (n > left_) {
            const size_t bytes = n > kBlockBytes - sizeof(Block) ? n + sizeof(Block) : kBlockBytes;
            auto* b = static_cast<Block*>(std::malloc(bytes));
            if (!b) throw std::bad_alloc();
            b->next = head_;
            head_ = b;
            cur_ = reinterpret_cast<char*>(b + 1);
            left_ = bytes - sizeof(Block);
        }
        char* p = cur_;
        cur_ += n;
        left_ -= n;
        return p;
    }

    Block* head_ = nullptr;
    char* cur_ = nullptr;
    size_t left_ = 0;
};

}  // namespace Qel::Data::Master::Csv
