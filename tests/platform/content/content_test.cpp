/*
 * Loads content from JSON texts, builds entries and objects from it, and checks both the results
 * and the wording of errors. The sample types describe their fields through Schema, and the same
 * description serves content and records. ContentTest boots the engine on a fixture and looks at
 * finished entries and spawned objects. The ContentCheckTest cases just load texts and read the
 * errors, and the Record test turns a struct into text and back without any content.
 */
#include "platform/scene/call_list.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The values are neither consecutive nor start at 0, so mixing up value and position would show.
// Content gives the enumerator's name, while a record's map key holds its number, 90 for Sour.
enum class Flavour { Bland = -1, Sweet = 2, Sour = 90 };

class SampleJam : public Asset {
public:
    static void Describe(Schema<SampleJam>& schema) {
        schema.Field(VELDRA_MEMBER(SampleJam, flavour));
        schema.Field(VELDRA_MEMBER(SampleJam, jars));
        schema.Field(VELDRA_MEMBER(SampleJam, goesWith));
    }

    Flavour flavour = Flavour::Bland;
    int jars = 1;
    // Filled from the name of another entry or from an entry written in place; stays null when the
    // field is left out.
    const SampleJam* goesWith = nullptr;

protected:
    void Check(ContentCheck& check) const override {
        // Zero is allowed. A negative count is reported under the field's path, as in
        // "/sampleJams/0/jars: too few".
        if (jars < 0) check.Error(*this, "jars", "too few");
    }
};
VELDRA_ASSET(SampleJam, "sampleJams", "jam");

// Has a required field, so an entry without `lid` is an error, unless a cycle of `extends` is what
// keeps it from inheriting one.
class SampleJar : public Asset {
public:
    static void Describe(Schema<SampleJar>& schema) { schema.Field(VELDRA_MEMBER(SampleJar, lid)).Required(); }

    std::string lid;
};
VELDRA_ASSET(SampleJar, "sampleJars", "jar");

// Base of what a polymorphic field may hold. It isn't registered itself, so content has to name a
// derived type such as SampleAim.
struct SampleTrick : Object {};

struct SampleAim : SampleTrick {
    static void Describe(Schema<SampleAim>& schema) { schema.Field(VELDRA_MEMBER(SampleAim, at)); }
    Ref<GameObject> at;
};
VELDRA_TYPE(SampleAim);

// Brings together the references that cloning must tell apart: an object in the same hierarchy, a
// template, an owned polymorphic part that points to an object, and calls with targets.
class SampleLamp : public Component {
public:
    static void Describe(Schema<SampleLamp>& schema) {
        schema.Field(VELDRA_MEMBER(SampleLamp, power));
        schema.Field(VELDRA_MEMBER(SampleLamp, bulb));
        schema.Field(VELDRA_MEMBER(SampleLamp, spare));
        schema.Field(VELDRA_MEMBER(SampleLamp, trick));
        schema.Field(VELDRA_MEMBER(SampleLamp, onLit));
        schema.Method(VELDRA_MEMBER(SampleLamp, Boost));
    }

    // Registered as a method, so that a call list can run it by name with a number taken from
    // JSON.
    void Boost(float amount) { power += amount; }

    float power = 1;
    Ref<GameObject> bulb;
    Template<SampleLamp> spare;
    std::unique_ptr<SampleTrick> trick;
    CallList onLit;
};
VELDRA_TYPE(SampleLamp);

struct SampleRecord {
    static void Describe(Schema<SampleRecord>& schema) {
        schema.Field(VELDRA_MEMBER(SampleRecord, ticks));
        schema.Field(VELDRA_MEMBER(SampleRecord, share));
        schema.Field(VELDRA_MEMBER(SampleRecord, counts));
        schema.Field(VELDRA_MEMBER(SampleRecord, flags));
    }

    int64_t ticks = 5;
    float share = 0.1f;
    std::map<Flavour, int> counts;
    std::vector<bool> flags;
};

using ContentTest = EngineTest;

TEST_F(ContentTest, EntriesExtendOneAnotherAndUseParamsAndConstants) {
    // Plum stands before the Base it extends, so the order in the list must not matter. `$count`
    // in Base is filled in separately for each entry that extends it: 12 for Plum through the
    // constant, 3 for Lime from Base's own default, 8 for the nested jam.
    BootFixture(R"({"constants": {"Dozen": 12}, "sampleJams": [
        {"name": "Plum", "extends": "Base", "params": {"count": "$Dozen"}, "goesWith": "Lime"},
        {"name": "Base", "abstract": true, "params": {"count": 3}, "flavour": "Sweet", "jars": "$count"},
        {"name": "Lime", "extends": "Base", "goesWith": {"extends": "Base", "flavour": "Sour", "params": {"count": 8}}}]})");
    const SampleJam& plum = *GameContent().Find<SampleJam>("Plum");
    EXPECT_EQ(plum.jars, 12);
    EXPECT_EQ(plum.flavour, Flavour::Sweet);
    EXPECT_EQ(plum.goesWith->jars, 3);
    EXPECT_EQ(plum.goesWith->goesWith->flavour, Flavour::Sour);
    EXPECT_EQ(plum.goesWith->goesWith->jars, 8);
    // An abstract entry can be extended but not found.
    EXPECT_EQ(GameContent().Find<SampleJam>("Base"), nullptr);
}

TEST_F(ContentTest, ClonesOfNestedTemplatesReferToTheirOwnParts) {
    BootFixture(R"({"templates": [
        {"name": "Lamp", "children": [{"name": "Bulb"}],
         "SampleLamp": {"bulb": "Bulb", "spare": "Lamp", "trick": {"type": "SampleAim", "at": "Lamp"},
                        "onLit": [{"method": "Boost", "argument": 2},
                                  {"target": "Bulb", "method": "SetActive", "argument": false}]}},
        {"name": "Room", "children": [
            {"name": "Left", "extends": "Lamp"},
            {"name": "Right", "extends": "Lamp", "SampleLamp": {"power": 5},
             "children": [{"name": "Bulb", "position": [0, 2, 0]}, {"name": "Shade"}]}]}]})");
    GameObject& room = Spawn("Room");
    SampleLamp& right = *room.Find("Right")->GetComponent<SampleLamp>();
    // The Bulb listed under Right merges by name with the inherited one and Shade is added, which
    // makes 2 children and not 3.
    EXPECT_EQ(right.Owner().Children().size(), 2u);
    EXPECT_EQ(right.bulb, room.Find("Right/Bulb"));
    EXPECT_EQ(right.bulb->Position().y, 2);
    // `at` names Lamp, the template's root; in the clone that is the object now called Right.
    EXPECT_EQ(dynamic_cast<SampleAim&>(*right.trick).at, &right.Owner());
    EXPECT_EQ(right.spare->power, 1);

    SampleLamp& copy = Instantiate(right, &room);
    copy.onLit.Raise();
    // The copy starts from Right's 5 and Boost adds 2. The second call switches off the copy's own
    // bulb, so neither the power nor the bulb of `right` may change.
    EXPECT_EQ(copy.power, 7);
    EXPECT_FALSE(copy.bulb->ActiveSelf());
    EXPECT_EQ(right.power, 5);
    EXPECT_TRUE(right.bulb->ActiveSelf());
}

TEST(ContentCheckTest, NamesTheFileAndPlaceOfEachFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sampleJams": [{"goesWith": "Plm"}]})", R"(test.json: /sampleJams/0/goesWith: no jam named "Plm")"},
        {R"({"sampleJams": [{"jar": 2}]})", R"(/sampleJams/0/jar: SampleJam has no field "jar")"},
        {R"({"sampleJams": [{"jars": 2.5}]})", "/sampleJams/0/jars: expected a whole number"},
        {R"({"sampleJams": [{"flavour": "Hot"}]})", R"("Hot" is not one of Bland, Sweet, Sour)"},
        {R"({"sampleJams": [{"name": "A", "jars": -1}, {"extends": "A"}]})", "/sampleJams/0/jars: too few"},
        {R"({"sampleJams": [{"name": "A"}, {"name": "A"}]})", R"(/sampleJams/1/name: there is another jam named "A")"},
        {R"({"sampleJams": [{"name": "A", "extends": "A"}]})", "cycle"},
        {R"({"sampleJams": [{"jars": "$Many"}], "constants": {"Many": "$Many"}})", "cycle"},
        {R"({"sampleJams": [{"jars": 1, "jars": 2}]})", R"(/sampleJams/0: "jars" is given twice)"},
        {R"({"jams": []})", R"(/jams: no sort of content is called "jams")"},
        {"{\n\"sampleJams\": [,]}", "test.json: parse error at line 2"},
        {R"({"templates": [{"SampleLump": {}}]})", R"(/templates/0/SampleLump: no component named "SampleLump")"},
        {R"({"templates": [{"name": "A", "children": [{"extends": "A"}]}]})", "cycle"},
        {R"({"templates": [{"SampleLamp": {"bulb": "Bulb"}}]})", R"(/SampleLamp/bulb: no object named "Bulb")"},
        {R"({"templates": [{"SampleLamp": {"bulb": "B"}, "children": [{"name": "B"}, {"name": "B"}]}]})", "could be"},
        {R"({"templates": [{"SampleLamp": {"spare": "A"}}, {"name": "A"}]})", R"("A" has no SampleLamp)"},
        {R"({"templates": [{"SampleLamp": {"trick": "SampleLamp"}}]})", "must name a kind of SampleTrick"},
        {R"({"templates": [{"SampleLamp": {"onLit": [{"method": "Bust"}]}}]})", R"(has a method "Bust")"},
        {R"({"templates": [{"SampleLamp": {"onLit": [{"method": "Boost"}]}}]})", "/onLit/0: expected a number"},
    };
    for (const auto& [json, expected] : cases) EXPECT_THAT(ContentErrors(json), testing::Contains(HasSubstr(expected)));

    // One load reports both faults: a bad value in the first entry doesn't stop the check of the
    // second.
    EXPECT_THAT(ContentErrors(R"({"sampleJams": [{"jars": "x"}, {"goesWith": "Plum"}]})"),
                ElementsAre(HasSubstr("/0/jars"), HasSubstr("/1/goesWith")));
}

TEST(ContentCheckTest, ReportsEachCauseOnceAtItsPlaceAndNotWhatFollowsFromIt) {
    const auto errorsOf = [](const std::vector<Content::Source>& sources) {
        // The deduced return type is not a reference, so the caller gets its own copy of the
        // errors.
        return Content::Load({}, sources)->Errors();
    };
    // A file that cannot be read takes its entries along, so whatever names them would be at fault as well.
    const Content::Source usesPlum = {"b.json", R"({"sampleJams": [{"name": "Lime", "goesWith": "Plum"}]})"};
    // b.json names Plum in all four rounds. That Plum is missing follows from the broken a.json,
    // so exactly one error may come back.
    for (const auto& [broken, cause] : std::vector<std::pair<std::string, std::string>>{
             {R"({"sampleJams": [{"name": "Plum",]})", "a.json: parse error"},
             {R"(["sampleJams"])", "a.json: expected an object of lists"},
             {R"({"sampleJam": [{"name": "Plum"}]})", R"(no sort of content is called "sampleJam")"},
             {R"({"sampleJams": {"name": "Plum"}})", "a.json: /sampleJams: expected a list"}}) {
        EXPECT_THAT(errorsOf({usesPlum, {"a.json", broken}}), ElementsAre(HasSubstr(cause))) << broken;
    }

    // Entries on a cycle of `extends`, or extending one, lack what they would inherit only because of it.
    EXPECT_THAT(ContentErrors(R"({"sampleJars": [{"name": "A", "extends": "B"}, {"name": "B", "extends": "A"},
                                                 {"name": "C", "extends": "A"}, {"name": "D"}]})"),
                ElementsAre(HasSubstr("goes round in a cycle"),
                            HasSubstr(R"(/sampleJars/3: SampleJar needs the field "lid")")));

    // By file, and in each file in the order found.
    EXPECT_THAT(errorsOf({{"b.json", R"({"sampleJams": [{"goesWith": "Fig"}, {"jars": -2}]})"},
                          {"a.json", R"({"sampleJams": [{"jars": -1}]})"}}),
                ElementsAre(HasSubstr("a.json: /sampleJams/0/jars"), HasSubstr("b.json: /sampleJams/0/goesWith"),
                            HasSubstr("b.json: /sampleJams/1/jars")));
}

TEST(Record, IgnoresUnknownFieldsKeepsDefaultsAndRefusesWrongShapes) {
    // The ticks lie above 2^53, where a double can no longer hold each whole number; the final 1
    // would be lost if they passed through one.
    const SampleRecord written{639'171'144'000'000'001, 0.3f, {{Flavour::Sour, 4}}, {true, false}};
    const std::string text = WriteRecord(written);
    EXPECT_EQ(text, R"({"ticks":639171144000000001,"share":0.3,"counts":{"90":4},"flags":[true,false]})");
    EXPECT_EQ(WriteRecord(ReadRecord<SampleRecord>(text).value()), text);
    // The unknown field `later` is passed over, and the missing ticks keep the default of 5.
    EXPECT_EQ(ReadRecord<SampleRecord>(R"({"share": 2, "later": {}})").value().ticks, 5);
    // 1e39 is beyond the range of a float and 3e9 beyond a 32-bit int; both are refused and not
    // clamped. An empty text is refused too and doesn't count as a record of defaults.
    for (const char* damaged : {"", "[]", R"({"ticks": "5"})", R"({"share": 1e39})", R"({"counts": {"2": 3e9}})"}) {
        EXPECT_FALSE(ReadRecord<SampleRecord>(damaged)) << damaged;
    }
}

}  // namespace
}  // namespace Veldra
