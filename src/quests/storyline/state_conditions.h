#pragma once

#include "platform/content/content.h"

namespace Veldra {

namespace Models {
class MainQuestsModel;
}

/// One test of how far the storyline has come. It keeps no state, so its holder asks again when it needs to.
class ICondition : public Object {
public:
    virtual bool CheckCondition(const Models::MainQuestsModel& mainQuestsModel) const = 0;
};

/// Tests that must all hold, for a scene component.
struct MainQuestCondition {
    static void Describe(Schema<MainQuestCondition>& schema);

    bool CheckCondition(const Models::MainQuestsModel& mainQuestsModel) const;

    std::vector<std::unique_ptr<ICondition>> conditoins;
};

/// A test that content can name and share.
class ConditionBase : public Asset {
public:
    virtual bool CheckCondition() const { return false; }
};

/// Tests that must all hold of the running game's storyline.
class MainQuestSOCondition : public ConditionBase {
public:
    static void Describe(Schema<MainQuestSOCondition>& schema);

    bool CheckCondition() const override;

private:
    std::vector<std::unique_ptr<ICondition>> conditoins;
};

}  // namespace Veldra
