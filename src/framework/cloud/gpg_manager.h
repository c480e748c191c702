#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/services/games_service.h"

namespace Veldra {

/// Signs the player in to the games service at start.
class GPGManager : public Component {
public:
    static inline Ref<GPGManager> Instance;

    /// Who signed in last, in this run or an earlier one; empty if nobody has.
    static std::string LastSignedInUserId();

    const std::string& LocalUserId() const { return localUserId; }

    Event<SignInStatus> OnAuthenticationComplete;

protected:
    void Awake() override;
    void Start() override;

private:
    void ProcessAuthentication(SignInStatus status);

    std::string localUserId;
};

}  // namespace Veldra
