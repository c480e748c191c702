#pragma once

#include "platform/scene/component.h"

namespace Veldra {
class CraftMachine;
class CraftMachineRecipe;
}  // namespace Veldra

namespace Veldra::Models {

/// What all craft machines share: the terms of shortening their wait, and the news that one has made something.
class CraftMachineModel : public Component {
public:
    static void Describe(Schema<CraftMachineModel>& schema);

    /// The seconds that one rewarded video takes off.
    float AdsSkipTime() const { return adsSkipTime; }
    float OneMinuteSkipCoinsCost() const { return oneMinuteSkipCoinsCost; }
    /// The coins that finish the machine's running batch.
    int SkipPrice(const CraftMachine& machine) const;

    /// While set, baking meat is skipped for nothing.
    bool IsTutorialFireFreeSkip() const { return isTutorialFireFreeSkip; }
    void SetIsTutorialFireFreeSkip(bool isFree) { isTutorialFireFreeSkip = isFree; }

    void CraftFinished(CraftMachine& machine, const CraftMachineRecipe& recipe) {
        OnCraftFinished.Raise(machine, recipe);
    }

    /// Once for each frame in which a machine finished batches, however many.
    Event<CraftMachine&, const CraftMachineRecipe&> OnCraftFinished;

private:
    float adsSkipTime = 900;
    float oneMinuteSkipCoinsCost = 0.3f;
    bool isTutorialFireFreeSkip = false;
};

/// The request to open a machine's window. It keeps the last one.
class CraftMachineViewModel : public Component {
public:
    void ShowCraftMachineView(Veldra::CraftMachine& machine);
    Veldra::CraftMachine* CraftMachine() const;

    Event<> OnShowCraftMachineView;

private:
    Ref<Veldra::CraftMachine> craftMachine;
};

}  // namespace Veldra::Models
