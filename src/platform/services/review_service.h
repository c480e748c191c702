#pragma once

#include <functional>
#include <string>

namespace Veldra {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, StoreNotFound };

/// The service's permission to launch one review flow.
struct ReviewInfo {
    std::string ticket;
};

/// Asks the player for a review; the game never learns the answer. Any call may throw; answers come on the main thread.
class ReviewService {
public:
    virtual ~ReviewService() = default;

    virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, const ReviewInfo&)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) = 0;
};

}  // namespace Veldra
