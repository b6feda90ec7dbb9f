#include "device/notifications/NotificationsCaller.h"
#include "engine/scene/Installer.h"

namespace Quarn::Pellando {

/// Binds the factory with which the last loading stage starts the local notifications.
class NotificationsInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        container.Bind<NotificationsCaller::Factory>(notificationsCaller);
    }

private:
    Engine::Template notificationsCaller;

    ENGINE_FIELDS(NotificationsInstaller, (Engine::Installer), notificationsCaller);
};

ENGINE_COMPONENT(NotificationsInstaller);

}  // namespace Quarn::Pellando
