#pragma once

#include "platform/behavior/shared.h"
#include "platform/content/content.h"

namespace Veldra {

class BehaviorTask;

/// A behaviour tree as content. Whoever runs it runs a copy of its tasks.
class BehaviorSource : public Asset {
public:
    static void Describe(Schema<BehaviorSource>& schema);

    BehaviorSource();
    ~BehaviorSource() override;

    /// Its own variables with their first values, and those of the trees it includes.
    const VariableValues& Variables() const { return variables; }
    std::unique_ptr<BehaviorTask> CloneRoot() const;

protected:
    void Finalize(ContentCheck& check) override;

private:
    VariableValues variables;
    std::unique_ptr<BehaviorTask> root;
};

}  // namespace Veldra
