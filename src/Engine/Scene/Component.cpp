#include "Engine/Scene/Component.h"

namespace Zarnel2::inline Engine {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) EnableOrDisable();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    RoutineHandle handle;
    RestartRoutine(handle, std::move(routine));
    return handle;
}

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    if (ShouldLive()) ComponentRunner::Current()._routines.Start(this, std::move(routine), handle);
}

void Component::StopAllRoutines() {
    ComponentRunner::Current()._routines.StopAllOf(this);
}

void Component::CreateIfActive() {
    if (_nodeActive && !std::exchange(_created, true)) OnCreate();
}

void Component::EnableOrDisable() {
    if (!_created) return;
    const bool wasLive = std::exchange(_live, ShouldLive());
    if (_live && !wasLive) {
        if (TakesTurns() && !std::exchange(_listed, true)) ComponentRunner::Current()._components.emplace_back(this);
        OnEnable();
    } else if (!_live) {
        // Even one that never went live may have started a routine as it was created.
        StopAllRoutines();
        _whileEnabled.clear();
        if (wasLive) OnDisable();
    }
}

void Component::Retire() {
    if (std::exchange(_created, false)) OnDestroy();
    _whileAlive.clear();
}

template <class Call>
void ComponentRunner::ForEachLive(Call call) {
    // Counted, because a call may enable further components.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i].Get();
        if (component && component->_live) call(*component);
    }
}

void ComponentRunner::RunPhase(void (Component::*phase)()) {
    ForEachLive([phase](Component& component) {
        if (component._started) (component.*phase)();
    });
}

void ComponentRunner::RunFrame() {
    std::erase_if(_components, [](const Ref<Component>& component) {
        if (component && !component->_live) component->_listed = false;
        return !component || !component->_live;
    });
    ForEachLive([](Component& component) {
        if (!std::exchange(component._started, true)) component.OnStart();
    });
    RunPhase(&Component::OnUpdate);
    _routines.Step();
    RunPhase(&Component::OnLateUpdate);
    ForEachLive([](Component& component) { component.OnLayout(); });
}

void ComponentRunner::NotifyPause(bool paused) {
    ForEachLive([paused](Component& component) { component.OnApplicationPause(paused); });
}

void ComponentRunner::NotifyFocus(bool focused) {
    ForEachLive([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void ComponentRunner::NotifyQuit() {
    ForEachLive([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace Zarnel2::inline Engine
