#pragma once

// The wash stations. Each opens its door, lets the car drive in along its rails while the camera follows,
// closes the door and offers its task; it goes 5 s after the next step has begun.
//
// - ToycarWashStation itself is the water bar's, whose bar takes drags from the moment it shows.
// - ToycarWashBubbleStation raises a lever whose press lets the foam out and hands over the small brush.
// - ToycarWashDryStation raises the same lever, whose press starts the dryers, which end the step.
// - ToycarWashPolishStation raises the car on a lift and hands over the big brush.

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "framework/touch/touch_reciever.h"

namespace mibbo::games::carwash {

class ToycarWashStation : public Component {
public:
    static void Describe(Fields<ToycarWashStation>& fields);

    void EntranceCar() { StartRoutine(EntranceCarCor()); }
    void DestroyStation() { StartRoutine(DestroyCor()); }
    Routine DestroyCor();

    /// From its start, at once; its length in seconds if it started, else 0.
    static float PlayAnim(const Ref<Animator>& animator, std::string_view stateName);
    /// Until the state has been current for its length.
    static Routine PlayAnimAndWait(Ref<Animator> animator, std::string name);

    /// The hint's state while this station waits for the child.
    std::string tutoAnimName;
    /// The task can be done: the hint may show.
    bool showTutoral = false;

protected:
    void OnCreate() override;
    virtual Routine EntranceCarCor();

    Ref<Animator> _camAnimator;
    Ref<Animator> _toycarAnimator;
    Ref<Animator> _entranceAnimator;
    Ref<Animator> _railAnimator;
    Ref<Animator> _beforeRailAnimator;
    int gameStep = 100;
    float destroyAfterSeconds = 5;

private:
    void SetRails(float speed);
};

class ToycarWashBubbleStation : public ToycarWashStation {
public:
    static void Describe(Fields<ToycarWashBubbleStation>& fields);

    virtual void LeverTouch();

protected:
    Routine EntranceCarCor() override;
    virtual Routine AnimProgressCor();

    /// The lever's. Its object has a box collider and a touch receiver.
    Ref<Animator> controller;
    /// Shown as the lever is pressed. The first has the foam that the small brush works.
    std::vector<Ref<SceneObject>> paticles;
    float leverRiseSeconds = 1.334f;
};

class ToycarWashDryStation final : public ToycarWashBubbleStation {
public:
    static void Describe(Fields<ToycarWashDryStation>& fields);

protected:
    Routine AnimProgressCor() override;

    /// The dryers.
    std::vector<Ref<Animator>> ainms;
    float drySeconds = 3;
};

class ToycarWashPolishStation final : public ToycarWashStation {
public:
    static void Describe(Fields<ToycarWashPolishStation>& fields);

protected:
    void OnCreate() override;
    Routine EntranceCarCor() override;

    Ref<Animator> _liftAnimator;
    /// Turns all the time.
    Ref<Animator> _wheelAnimator;
};

}  // namespace mibbo::games::carwash
