// Small builders for master-table tests: a data line whose every column holds a value of its
// own (column i holds 100 + i, so a field read from the wrong column shows at once), and a
// game clock set to a given timestamp on the fake device.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/TimeUtility.h"
#include "engine/Device.h"

namespace Qel::Data::Master::Csv::test {

// fields columns "100,101,..."; overrides replace single columns.
inline std::string DistinctRow(int fields, const std::map<int, std::string>& overrides = {}) {
    std::string s;
    for (int i = 0; i < fields; ++i) {
        if (i) s.push_back(',');
        auto it = overrides.find(i);
        s += it != overrides.end() ? it->second : std::to_string(100 + i);
    }
    return s;
}
inline std::string Col(int column) {
    return std::to_string(100 + column);
}

// The game clock reads stamp ("yyyy/MM/dd HH:mm:ss", UTC+9) now; restored on scope exit.
class GameClockAt {
public:
    explicit GameClockAt(std::string_view stamp) {
        TimeUtility::Reset();
        const auto unix = TimeUtility::ToUnixTime(stamp);
        TimeUtility::SetBaseTime(BinaryDateTime::FromUnixMillis(unix.value_or(0) * 1000, 1));
    }
    ~GameClockAt() { TimeUtility::Reset(); }
    void Advance(int64_t millis) { device_->Advance(millis); }

private:
    eng::ScopedFakeDevice device_;
};

}  // namespace Qel::Data::Master::Csv::test
