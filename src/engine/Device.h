// The device's clocks and locale behind one injectable interface. Game logic never reads
// the system clock directly: it asks Device(), which tests replace with a FakeDevice.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace eng {

class DeviceEnvironment {
public:
    virtual ~DeviceEnvironment() = default;
    // Wall-clock time, milliseconds since 1970-01-01T00:00:00Z.
    virtual int64_t UtcNowMillis() const = 0;
    // A clock that never jumps, milliseconds from an arbitrary origin.
    virtual int64_t MonotonicMillis() const = 0;
    // The device zone's offset from UTC at the given UTC time, in seconds (Tokyo: 32400).
    virtual int LocalUtcOffsetSeconds(int64_t utcMillis) const = 0;
    // ISO 639 language ("ja") and ISO 3166 country ("JP") of the device locale.
    virtual std::string LanguageCode() const = 0;
    virtual std::string CountryCode() const = 0;
    // The decimal separator of the device's number format ('.' or ',').
    virtual char DecimalSeparator() const = 0;
};

// The system's clocks and locale (from LANG / LC_ALL).
class SystemDevice final : public DeviceEnvironment {
public:
    int64_t UtcNowMillis() const override;
    int64_t MonotonicMillis() const override;
    int LocalUtcOffsetSeconds(int64_t utcMillis) const override;
    std::string LanguageCode() const override;
    std::string CountryCode() const override;
    char DecimalSeparator() const override;
};

// A device whose time and locale a test sets; time moves only when told.
class FakeDevice final : public DeviceEnvironment {
public:
    int64_t utcMillis = 1'700'000'000'000;  // 2023-11-14T22:13:20Z
    int64_t monotonicMillis = 0;
    int utcOffsetSeconds = 9 * 3600;
    std::string language = "ja";
    std::string country = "JP";
    char decimalSeparator = '.';

    void Advance(int64_t millis) {
        utcMillis += millis;
        monotonicMillis += millis;
    }

    int64_t UtcNowMillis() const override { return utcMillis; }
    int64_t MonotonicMillis() const override { return monotonicMillis; }
    int LocalUtcOffsetSeconds(int64_t) const override { return utcOffsetSeconds; }
    std::string LanguageCode() const override { return language; }
    std::string CountryCode() const override { return country; }
    char DecimalSeparator() const override { return decimalSeparator; }
};

// The device in force (a SystemDevice unless replaced).
DeviceEnvironment& Device();
// Replaces the device; nullptr restores the system device. Returns the previous override.
std::unique_ptr<DeviceEnvironment> SetDevice(std::unique_ptr<DeviceEnvironment> device);

// Installs a FakeDevice for a scope (tests).
class ScopedFakeDevice {
public:
    ScopedFakeDevice();
    ~ScopedFakeDevice();
    ScopedFakeDevice(const ScopedFakeDevice&) = delete;
    ScopedFakeDevice& operator=(const ScopedFakeDevice&) = delete;
    FakeDevice& operator*() { return *fake_; }
    FakeDevice* operator->() { return fake_; }

private:
    FakeDevice* fake_;
    std::unique_ptr<DeviceEnvironment> previous_;
};

}  // namespace eng
