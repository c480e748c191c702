/*
 * Checks that a text key without a string is reported with its file and its place in the JSON.
 */
#include "support/engine_test.h"

namespace Veldra {
namespace {

using testing::ElementsAre;

// The description key does exist, so exactly one error is expected, and the shipped content loaded
// alongside must add none.
TEST(ItemTextsCheck, AMissingStringIsPlacedAtTheAttributeThatNamesIt) {
    const std::unique_ptr<Content> content =
        Content::Load(BuildInfo::ContentDirectory(),
                      {{"test.json", R"({"items": [{"name": "Driftwood", "id": 99001, "category": "Resources",
                          "attributes": {"Weight": 0.5, "LocName": "Key_Drftwood", "Description": "Key_Wood_Description"}}]})"}});
    EXPECT_THAT(content->Errors(),
                ElementsAre(R"(test.json: /items/0/attributes/LocName: no string "Key_Drftwood" in "Items Table")"));
}

}  // namespace
}  // namespace Veldra
