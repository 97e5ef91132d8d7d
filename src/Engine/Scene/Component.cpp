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
    if (!ShouldLive()) return;
    _hasStartedRoutines = true;
    ComponentRunner::Current()._routines.Start(this, std::move(routine), handle);
}

// Each look goes through every routine that is running.
void Component::StopAllRoutines() {
    if (_hasStartedRoutines) ComponentRunner::Current()._routines.StopAllOf(this);
}

void Component::Decline(Turn turn) {
    ComponentRunner& runner = ComponentRunner::Current();
    runner._turnsAreStale = true;
    if (_wantedTurns & turn) runner._listsAreStale = true;
    _wantedTurns &= ~turn;
}

void Component::CreateIfActive() {
    if (_nodeActive && !std::exchange(_created, true)) OnCreate();
}

void Component::EnableOrDisable() {
    if (!_created) return;
    const bool wasLive = std::exchange(_live, ShouldLive());
    if (_live != wasLive) {
        ComponentRunner::Current()._turnsAreStale = true;
        // One that has declined every turn is in none of the lists, whether it lives or not.
        if (_wantedTurns != 0) ComponentRunner::Current()._listsAreStale = true;
    }
    if (_live && !wasLive) {
        ComponentRunner& runner = ComponentRunner::Current();
        if (!std::exchange(_listed, true)) runner._components.emplace_back(this);
        if (!_started) runner._someoneAwaitsStart = true;
        OnEnable();
    } else if (!_live) {
        if (_listed) ComponentRunner::Current()._someoneListedLeft = true;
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

void ComponentRunner::RunFrame() {
    if (_turnsAreStale) {
        StartNewcomers();
        if (std::exchange(_listsAreStale, false)) ListTurns();
        _listedCount = _components.size();
        _allListedWereLive = !_someoneListedLeft;
    }
    RunPhase(_updating, &Component::OnUpdate);
    _routines.Step();
    RunPhase(_lateUpdating, &Component::OnLateUpdate);
    // Decided before the layout: in a frame that was quiet until then, one that another's layout wakes waits for its
    // start, as it always has.
    const bool someoneWokeOrSlept = _turnsAreStale;
    if (someoneWokeOrSlept && !_allListedWereLive) {
        // Also those that woke in this frame. One that has declined the turn would only decline it again.
        ForEachLive([](Component& component) {
            if (component._wantedTurns & Component::LayoutTurn) component.OnLayout();
        });
    } else {
        RunPhase(_layingOut, &Component::OnLayout);
        if (someoneWokeOrSlept) LayOutNewcomers();
    }
}

// The same as a walk of every component, when every one that was there as the turns were listed was live then: each
// of them that wants the turn is on the list, in the same order, and those that have come since stand behind them.
void ComponentRunner::LayOutNewcomers() {
    for (std::size_t i = _listedCount; i < _components.size(); ++i) {
        Component* component = _components[i].Get();
        if (component && component->_live && (component->_wantedTurns & Component::LayoutTurn)) component->OnLayout();
    }
}

// Each of the two walks takes in every component, so it is made only when there is something for it to do.
void ComponentRunner::StartNewcomers() {
    _turnsAreStale = false;
    if (std::exchange(_someoneListedLeft, false)) {
        std::erase_if(_components, [](const Ref<Component>& component) {
            if (component && !component->_live) component->_listed = false;
            return !component || !component->_live;
        });
    }
    if (std::exchange(_someoneAwaitsStart, false)) {
        ForEachLive([this](Component& component) {
            if (std::exchange(component._started, true)) return;
            if (component._wantedTurns != 0) _listsAreStale = true;
            component.OnStart();
        });
    }
}

void ComponentRunner::ListTurns() {
    for (Components* list : {&_updating, &_lateUpdating, &_layingOut}) list->clear();
    ForEachLive([this](Component& component) {
        if (!component._started) return;
        if (component._wantedTurns & Component::UpdateTurn) _updating.emplace_back(component);
        if (component._wantedTurns & Component::LateUpdateTurn) _lateUpdating.emplace_back(component);
        if (component._wantedTurns & Component::LayoutTurn) _layingOut.emplace_back(component);
    });
}

void ComponentRunner::RunPhase(const Components& components, void (Component::*phase)()) {
    for (const Ref<Component>& component : components) {
        if (component && component->_live) (*component.*phase)();
    }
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
