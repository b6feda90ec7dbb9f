/*
 * Declares a window that keeps no list of its own: it reads the container by the shared switcher's
 * choice and only turns its objects on and off.
 */
#pragma once

#include "velto/gui/windows/WindowBase.h"

namespace Quarn::Pellando {

class LeaderboardContainer;
class RequestAndSaver;
struct Switcher;
class TypeButton;

/// The top lists, or a few words on why there is none to show.
class LeaderboardWindow : public Velto::GUI::WindowBase {
public:
    // Works by a click on the type button, so the first list is chosen the same way as a later
    // one.
    void SetInitialList();

private:
    void Start() override { SetInitialList(); }
    void Update() override;

    Engine::Injected<LeaderboardContainer> leaderboardContainer;
    Engine::Injected<Switcher> switcher;

    Engine::Handle<TypeButton> typeButton;
    Engine::Handle<RequestAndSaver> requests;
    // Update sets this and the three notices below together, so activity given to them elsewhere
    // lasts only until the next update.
    Engine::Handle<Engine::Object> rows;
    Engine::Handle<Engine::Object> loadingNotice;
    Engine::Handle<Engine::Object> emptyNotice;
    Engine::Handle<Engine::Object> unreachableNotice;

    ENGINE_FIELDS(LeaderboardWindow, (Velto::GUI::WindowBase), typeButton, requests, rows, loadingNotice, emptyNotice,
                  unreachableNotice);
};

}  // namespace Quarn::Pellando
