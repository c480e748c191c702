/*
 * Hands a scene component's event id to the storyline, and checks in content that awaited events
 * can happen. The rule collects the ids that dialogue and scene components raise, then reports a
 * quest step whose awaited id is not among them.
 */
#include "quests/world_events/world_event_source.h"

#include "framework/models/models_holder.h"
#include "platform/scene/references.h"
#include "quests/conditions/condition_records.h"
#include "quests/dialogue/dialogue_events.h"
#include "quests/storyline/main_quests_model.h"

namespace Veldra {
namespace {

std::set<std::string_view> RaisedEvents(const Content& content) {
    std::set<std::string_view> events;
    for (const WorldQuestEvent* spoken : content.All<WorldQuestEvent>()) events.insert(spoken->WorldEvent());
    for (const TemplateAsset* tree : content.All<TemplateAsset>()) {
        // A source that is inactive in the asset can be switched on during play, so it counts as
        // well.
        for (const auto* source : tree->Root().GetComponentsInChildren<WorldEventSource>(Inactive::Include)) {
            events.insert(source->EventID());
        }
    }
    return events;
}

void CheckAwaitedEventsAreRaised(ContentCheck& check) {
    const std::set<std::string_view> raised = RaisedEvents(check.GetContent());
    for (const MainQuestStepData* step : check.GetContent().All<MainQuestStepData>()) {
        // The cast gives null both for a step without condition data and for one that waits for
        // something else; neither needs an event.
        const auto* awaited = dynamic_cast<const QuestsWorldEventItemConditionData*>(step->questConditionData.get());
        if (!awaited || raised.contains(awaited->eventID)) continue;
        check.Error(*step, fmt::format("nothing raises the world event \"{}\"", awaited->eventID));
    }
}

}  // namespace

VELDRA_CONTENT_RULE(CheckAwaitedEventsAreRaised);

void WorldEventSource::Describe(Schema<WorldEventSource>& schema) {
    schema.Field(VELDRA_MEMBER(WorldEventSource, eventID)).Required();
}

void WorldEventSource::RaiseEvent() { GameModels().mainQuestsModel->TriggerWorldQuestEvent(eventID); }

}  // namespace Veldra
