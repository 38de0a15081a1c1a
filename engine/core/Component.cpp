/*
 * Forwards a component's requests to the World and its scheduler, passing the component along as
 * owner so that its routines and delayed calls can be found and stopped later. The component
 * itself keeps just its flags. Names and activity come through owner_, which is null until the
 * component is attached, so these calls do not belong in a constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

const std::string& Component::name() const {
    return owner_->name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // The flag is stored first, so isActiveAndEnabled() already gives the new answer when the
    // World reacts.
    World::Instance().OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}

CoroutineHandle Component::StartCoroutine(Routine routine) {
    return World::Instance().scheduler().Start(*this, std::move(routine));
}

void Component::StopCoroutine(CoroutineHandle handle) {
    World::Instance().scheduler().Stop(handle);
}

void Component::StopAllCoroutines() {
    World::Instance().scheduler().StopAllOwnedBy(this);
}

void Component::Invoke(std::function<void()> call, float seconds, std::string name) {
    World::Instance().scheduler().Invoke(*this, std::move(call), seconds, std::move(name));
}

void Component::InvokeAfterFixedSteps(std::function<void()> call, int steps, std::string name) {
    World::Instance().scheduler().InvokeAfterFixedSteps(*this, std::move(call), steps,
                                                        std::move(name));
}

void Component::SetPhasesIdle(unsigned phases, bool idle) {
    unsigned was = idlePhases_;
    // Phases are bits, and only those passed in change. With 2 idle, idling 6 gives 6; waking 4
    // then gives 2 again. The World receives the old mask to compare with, and hears nothing if
    // the mask is unchanged.
    idlePhases_ = idle ? (idlePhases_ | phases) : (idlePhases_ & ~phases);
    if (idlePhases_ != was) {
        World::Instance().OnPhasesIdleChanged(*this, was);
    }
}

void Component::InvokeRepeating(std::function<void()> call, float seconds, float repeatSeconds,
                                std::string name) {
    // The same scheduler call as Invoke with a repeat interval added, so CancelInvoke and
    // IsInvoking take these names too.
    World::Instance().scheduler().Invoke(*this, std::move(call), seconds, std::move(name),
                                         repeatSeconds);
}

void Component::CancelInvoke(const std::string& name) {
    World::Instance().scheduler().CancelInvoke(this, name);
}

bool Component::IsInvoking(const std::string& name) const {
    return World::Instance().scheduler().IsInvoking(this, name);
}

}  // namespace engine
