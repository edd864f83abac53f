#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// Picks a reminder to come back when the game goes into the background. This platform has no way to schedule it.
class NotificationIOS : public Component {
public:
    int alertHour = 19;

    // One of the morning texts before noon, else one of the later ones.
    static std::string PickReminder(DateTime now);

    static void NotificationMessage(const std::string& /*message*/, int /*hour*/, int /*minute*/, bool /*daily*/) {}
    static void NotificationMessage(const std::string& /*message*/, DateTime /*date*/, bool /*daily*/) {}
    static void CleanNotification() {}

    void Describe(Fields& fields) override;

private:
    void OnFocus(bool focused) override;
};

} // namespace Pelcro
