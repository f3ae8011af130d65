// The reservation table of local notifications, one entry per kind. Screens reserve; only
// when a menu scene goes to the background are the future reservations handed to the
// phone, and when it comes back they are all withdrawn, so a notification only ever shows
// while the game is in the background.
#pragma once

#include <map>

#include "core/DateTime.h"
#include "core/notifications/LocalNotificationUtility.h"
#include "engine/Component.h"

namespace Qel {

class LocalNotificationManager final : public eng::Component {
public:
    using Kind = LocalNotificationUtility::Kind;

    struct NotificationInfo {
        BinaryDateTime RegisterTime{};  // ticks 0: the smallest date-time, always past
        int DigGridId = LocalNotificationUtility::DigGridNone;
        int DigLeaderHeroId = LocalNotificationUtility::DigLeaderHeroNone;
    };

    static LocalNotificationManager* Instance();

    // Withdraws whatever an earlier run left on the phone and empties every reservation.
    void Initialize();
    // -1 for the slot or the hero keeps what the entry held.
    void ReserveRegister(Kind kind, const BinaryDateTime& registerTime, int digGridId,
                         int digLeaderHeroId);
    // Due delayTime seconds after the server clock's now; slot and hero stay.
    void ReserveRegister(Kind kind, int delayTime);
    void CancelRegister(Kind kind);
    // Books every reservation due at least one whole second ahead.
    void RegisterAll();
    // Withdraws every booked notification; the reservations stay.
    void CancelAll();

    // The menu scenes' header bar, on pause and resume: with the notification option on,
    // pausing adds the week-long reminder and books everything, resuming withdraws it all;
    // with the option off the phone is not touched.
    void OnMenuApplicationPause(bool pause);

    const NotificationInfo* Find(Kind kind) const;

private:
    std::map<Kind, NotificationInfo> kindInfoList;
};

}  // namespace Qel
