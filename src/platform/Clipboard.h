// The clipboard (account-transfer codes are copied from it). The SDL form uses the desktop's
// clipboard while SDL video runs and falls back to a private buffer otherwise (headless runs
// and tests), so copying never fails silently into nowhere.
#pragma once

#include <string>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() const = 0;
};

class MemoryClipboard final : public Clipboard {
public:
    void SetText(const std::string& text) override { text_ = text; }
    std::string GetText() const override { return text_; }

private:
    std::string text_;
};

class SdlClipboard final : public Clipboard {
public:
    void SetText(const std::string& text) override;
    std::string GetText() const override;

private:
    MemoryClipboard fallback_;
};

}  // namespace platform
