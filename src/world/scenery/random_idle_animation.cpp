#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/random.h"

namespace Veldra {

/// Draws the animator's "IdleIndex" anew whenever its state is entered.
class RandomIdleAnimation : public StateMachineBehaviour {
    static constexpr int IdleCount = 4;

    void OnStateEnter(Animator& animator) const override {
        animator.SetInteger("IdleIndex", Random().Range(0, IdleCount));
    }
};

VELDRA_TYPE(RandomIdleAnimation);

}  // namespace Veldra
