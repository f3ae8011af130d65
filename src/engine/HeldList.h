// A list of entries each kept exactly as long as its move-only handle: the input gate's holds
// and the UI camera's modal objects are such lists. A handle removes its own entry when it is
// released or destroyed; ids are never reused, so a handle that outlived a Clear removes
// nothing. Lists live for the whole process (a handle still alive at exit releases into one).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

template <class T>
class HeldList {
public:
    struct Entry {
        uint64_t id;
        T value;
    };

    // Move-only; an empty handle holds nothing. Release is idempotent.
    class Handle {
    public:
        Handle() = default;
        ~Handle() { Release(); }
        Handle(Handle&& other) noexcept
            : list_(std::exchange(other.list_, nullptr)), id_(std::exchange(other.id_, 0)) {}
        Handle& operator=(Handle&& other) noexcept {
            if (this != &other) {
                Release();
                list_ = std::exchange(other.list_, nullptr);
                id_ = std::exchange(other.id_, 0);
            }
            return *this;
        }
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        void Release() {
            if (id_ != 0 && list_) std::erase_if(list_->entries_, [this](const Entry& e) {
                return e.id == id_;
            });
            id_ = 0;
            list_ = nullptr;
        }
        bool Held() const { return id_ != 0; }

    private:
        friend class HeldList;
        Handle(HeldList* list, uint64_t id) : list_(list), id_(id) {}
        HeldList* list_ = nullptr;
        uint64_t id_ = 0;
    };

    [[nodiscard]] Handle Add(T value) {
        const uint64_t id = nextId_++;
        entries_.push_back({id, std::move(value)});
        return Handle(this, id);
    }
    // Oldest first.
    const std::vector<Entry>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
};

}  // namespace eng
