#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/Factories.h"
#include "engine/scene/Resources.h"
#include "foundation/economy/ResourceType.h"
#include "profile/counters/IValueProvider.h"

namespace Engine {
class Application;
class Scenes;
class SignalBus;
}  // namespace Engine

namespace Quarn::Pellando {

class LivesRecoverer;
class NotificationsScheduler;
class NotificationsTracker;
enum class NotificationType;
struct LivesConfig;
struct NotificationsHolder;

/// Decides when to call the player back: once a day, and when lives have returned. It lasts the whole run.
class NotificationsCaller : public Engine::Component {
public:
    using Factory = Engine::TemplateFactory<NotificationsCaller>;

    void ScheduleNotifications();
    void CheckLifeRestoredNotification(int count);
    void CheckHealthRestoredNotification(int count);
    /// The count is passed in because its listeners run before it is stored.
    Engine::UtcTime GetTimeRestoreFullHealth(int count) const;

    ENGINE_FIELDS(NotificationsCaller, (Component), scheduler, tracker, notifications);

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override { ScheduleNotifications(); }

    Velto::Common::ObservablePropertyInt& LifeCount() const;
    void CheckLives(int count);
    void Request(NotificationType type, Engine::UtcTime time);

    Engine::Handle<NotificationsScheduler> scheduler;
    Engine::Handle<NotificationsTracker> tracker;
    Engine::Asset<NotificationsHolder> notifications;
    Engine::Injected<Engine::Application> application;
    Engine::Injected<Engine::Scenes> scenes;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<LivesConfig> livesConfig;
    Engine::Injected<LivesRecoverer> livesRecoverer;
    Engine::Injected<ICounterProvider<ResourceType>> resourceValueProvider;
};

}  // namespace Quarn::Pellando
