// A piece of behaviour on a node.
#pragma once

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"

namespace Zarnel2::inline Engine {

class Node;

/// A component is created, then enabled, when its node first becomes active in the hierarchy, and started before its
/// first update. What the scene sets on it is in place before any of that. Of the components that wake together, all
/// are created before any is enabled.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not available in the constructor.
    Node& GetNode() const { return *_node; }

    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsLive() const { return _live; }

    /// Runs the routine's first step. It is stopped when this component is disabled or its node deactivated, and does
    /// not start while either is so.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops the routine that `handle` names, so that its guards let go, and only then starts the new one.
    void RestartRoutine(RoutineHandle& handle, Routine routine);
    void StopAllRoutines();

protected:
    template <class... Args>
    void WhileEnabled(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        _whileEnabled.push_back(event.Subscribe(std::move(handler)));
    }
    template <class... Args>
    void WhileAlive(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        _whileAlive.push_back(event.Subscribe(std::move(handler)));
    }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // Most components want none of these three turns. The defaults say so, and frames then pass them by.
    virtual void OnUpdate() { Decline(UpdateTurn); }
    /// After the updates and the routines.
    virtual void OnLateUpdate() { Decline(LateUpdateTurn); }
    /// After the late updates.
    virtual void OnLayout() { Decline(LayoutTurn); }
    /// Its routines have been stopped and its `WhileEnabled` subscriptions ended.
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class ComponentRunner;

    enum Turn { UpdateTurn = 1, LateUpdateTurn = 2, LayoutTurn = 4, EveryTurn = 7 };

    void Decline(Turn turn);
    bool ShouldLive() const { return _enabled && _nodeActive; }
    void CreateIfActive();
    void EnableOrDisable();
    void Retire();

    Node* _node = nullptr;
    std::vector<Subscription> _whileEnabled, _whileAlive;
    int _wantedTurns = EveryTurn;
    bool _nodeActive = false;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _listed = false;  // with the runner
    /// One that never has owns none to stop, and most never start one.
    bool _hasStartedRoutines = false;
};

/// Gives the live components their turns in a frame, in the order in which they were enabled.
class ComponentRunner : public Ambient<ComponentRunner> {
public:
    /// Starts, updates, routines, late updates and layout.
    void RunFrame();

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    int RoutineCount() const { return _routines.RunningCount(); }

private:
    friend class Component;
    using Components = std::vector<Ref<Component>>;

    template <class Call>
    void ForEachLive(Call call);
    void StartNewcomers();
    void ListTurns();
    void LayOutNewcomers();
    static void RunPhase(const Components& components, void (Component::*phase)());

    Components _components;
    Components _updating, _lateUpdating, _layingOut;
    /// How many components there were when the turns were last listed, and whether all of them were live then: one
    /// that a start switched off stays in the list of components, and is on no list of turns if it wakes again.
    std::size_t _listedCount = 0;
    bool _allListedWereLive = true;
    bool _turnsAreStale = false;
    /// Something has changed that the lists of turns would show: which components live, have started, or want a turn.
    bool _listsAreStale = false;
    // Since the last start of newcomers: otherwise every listed component is live, and every live one has started.
    bool _someoneListedLeft = false;
    bool _someoneAwaitsStart = false;
    Scheduler _routines;
};

}  // namespace Zarnel2::inline Engine
