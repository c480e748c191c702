/*
 * Checks that JSON text comes back unchanged from parsing and dumping, key order and large whole
 * numbers included, and that damaged text is refused.
 */
#include "platform/content/json.h"

#include <cmath>

#include <gtest/gtest.h>

namespace Veldra {
namespace {

TEST(Json, TextSurvivesTheRoundTrip) {
    const std::string text = R"({"z":[1,-2.5,true,null],"ticks":639341856000000001,"a":"\"щ\"\n","empty":{}})";
    EXPECT_EQ(Json::Parse(text)->Dump(), text);
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
    EXPECT_EQ(Json(NAN).Dump(), "0");
}

TEST(Json, RefusesDamagedText) {
    // The 100000 brackets are balanced, so their depth alone must lead to the refusal.
    for (const std::string& text : std::vector<std::string>{"", "{", "[1,]", "{} x", "1e999", "\"\xff\"",
                                                            std::string(100000, '[') + std::string(100000, ']')}) {
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace Veldra
