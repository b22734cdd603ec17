#pragma once

#include <string>

#include "framework/foundation/concurrent/Future.h"
#include "platform/TimeSpan.h"

namespace Brask::Quarvel {

// The device's local notifications, as the game uses them.
class INotification {
public:
    virtual ~INotification() = default;
    // Whether notifications may be shown.
    [[nodiscard]] virtual LumEngine::concurrent::Future<bool> RequestPermission() = 0;
    // Cancels every scheduled notification of the app.
    virtual void CancelAllNotification() = 0;
    // One notification after delay.
    virtual void SendNotification(const std::string& title, const std::string& text, Platform::TimeSpan delay) = 0;
    // A notification first after the interval, then at that interval.
    virtual void SendRepeatNotification(const std::string& title, const std::string& text,
                                        Platform::TimeSpan repeatInterval) = 0;

protected:
    INotification() = default;
    INotification(const INotification&) = default;
    INotification& operator=(const INotification&) = default;
};

// The device's service: the channel "Tolvenar_Android", registered when made.
class Notification_Android final : public INotification {
public:
    static constexpr const char* NOTIFICATION_CHANNEL = "Tolvenar_Android";

    Notification_Android();
    // Always true.
    [[nodiscard]] LumEngine::concurrent::Future<bool> RequestPermission() override;
    void CancelAllNotification() override;
    // With the icons "large" and "small" and the game's accent colour.
    void SendNotification(const std::string& title, const std::string& text, Platform::TimeSpan delay) override;
    void SendRepeatNotification(const std::string& title, const std::string& text,
                                Platform::TimeSpan repeatInterval) override;
};

// No device service: it only logs what it would schedule.
class Notification_Dummy final : public INotification {
public:
    // Always false.
    [[nodiscard]] LumEngine::concurrent::Future<bool> RequestPermission() override;
    void CancelAllNotification() override {}
    void SendNotification(const std::string& title, const std::string& text, Platform::TimeSpan delay) override;
    void SendRepeatNotification(const std::string& title, const std::string& text,
                                Platform::TimeSpan repeatInterval) override;
};

}  // namespace Brask::Quarvel
