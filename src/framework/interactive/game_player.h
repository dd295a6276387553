#pragma once

#include "engine/scene/event.h"
#include "engine/scene/template.h"

namespace mibbo::framework::InteractiveCore {

/// Hosts one self-contained game, and tells it when to play and stop.
class GamePlayer : public Component {
public:
    static void Describe(Fields<GamePlayer>& fields);

    /// Puts an instance of the template, which must hold a host, in a new scene. The old scene goes in the
    /// next frame, and only then does the game play.
    static GamePlayer& Load(const Asset<Template>& hostTemplate);

    // These take what Signal::Connect takes.
    GamePlayer& OnPlay(auto... listener) { return Listen(onPlayEvent, listener...); }
    GamePlayer& OnStop(auto... listener) { return Listen(onStopEvent, listener...); }
    GamePlayer& OnComplete(auto... listener) { return Listen(onCompleteEvent, listener...); }
    GamePlayer& Play() { return Raise(onPlayEvent); }
    GamePlayer& Stop() { return Raise(onStopEvent); }
    GamePlayer& Complete() { return Raise(onCompleteEvent); }

    /// The host that games listen to.
    static inline Ref<GamePlayer> current;

    bool playOnLoad = true;
    bool isWaitForUnload = false;

private:
    static Routine PlayAfterUnloading(Ref<GamePlayer> host, std::string oldScene);

    void OnDisable() override;
    GamePlayer& Raise(const Event<>& event);
    GamePlayer& Listen(Event<>& event, auto... listener) {
        event.Connect(listener...);
        return *this;
    }

    Event<> onPlayEvent;
    Event<> onStopEvent;
    Event<> onCompleteEvent;
};

/// For trying a game's scene by itself: plays it a frame after the start.
class DummyGamePlayer final : public GamePlayer {
    void OnCreate() override;
    void OnStart() override;
};

/// Base of a game that the current host runs.
class GameEventFramework : public Component {
protected:
    void OnStart() override;
    virtual void OnLoad() = 0;
    virtual void OnPlay() = 0;
    virtual void OnStop() = 0;
    virtual void OnComplete() = 0;
};

}  // namespace mibbo::framework::InteractiveCore
