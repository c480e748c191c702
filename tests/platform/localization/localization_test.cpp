/*
 * Checks looked-up texts, the locale-change event and the errors raised for bad string tables. One
 * test boots an engine from JSON and switches its language. The other passes faulty JSON to
 * ContentErrors, with TestSign providing a component field that holds a string key.
 */
#include "platform/localization/localization.h"

#include "support/engine_test.h"

namespace Veldra {
namespace {

using testing::HasSubstr;

class TestSign : public Component {
public:
    static void Describe(Schema<TestSign>& schema) { schema.Field(VELDRA_MEMBER(TestSign, text)); }

    StringKey<Tables::UI> text;
};

VELDRA_TYPE(TestSign);

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, TextsFollowTheSelectedLanguageAndAMissingKeyIsLoggedOnce) {
    BootFixture(R"({"strings": [
        {"table": "UI Table", "entries": {"Level": {"en": "Level {0}", "ru": "Уровень {0}"}}},
        {"table": "UI Table", "entries": {"Yes": {"en": "Yes", "ru": "Да"}}}]})");
    Localization& localization = Engine::Get<Localization>();
    std::string heard;
    localization.OnSelectedLocaleChanged.Add(&localization, [&] { heard += Localize(Tables::UI, "Yes"); });
    EXPECT_EQ(Localize(Tables::UI, "Level", 3), "Level 3");

    // The second pass selects the locale already in use. One "Да" in heard shows the event fired
    // once, and the single logged error shows the repeated miss stayed quiet. A missing key comes
    // back as its own text.
    for (int i = 0; i < 2; ++i) {
        localization.SetSelectedLocale(*Localization::FindLocale("ru"));
        EXPECT_EQ(Localize(Tables::Items, "Yes"), "Yes");
    }
    EXPECT_EQ(heard, "Да");
    EXPECT_EQ(Localize(Tables::UI, "Level", 3), "Уровень 3");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("no string \"Yes\" in \"Items Table\"")));
}

TEST(LocalizationContent, EveryFaultIsReported) {
    // "UI" is not accepted as a short form of "UI Table".
    EXPECT_THAT(ContentErrors(R"({
        "strings": [{"table": "UI Table", "entries": {"A": {"en": "a"}}},
                    {"table": "UI Table", "entries": {"A": {"en": "a", "ru": "а"}}},
                    {"table": "UI", "entries": {}}],
        "templates": [{"name": "Sign", "TestSign": {"text": "B"}}]})"),
                testing::UnorderedElementsAre(HasSubstr("no \"ru\" text"), HasSubstr("already in"),
                                              HasSubstr("no string table"), HasSubstr("/text: no string \"B\"")));
}

}  // namespace
}  // namespace Veldra
