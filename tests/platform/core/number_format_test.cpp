/*
 * Checks number formatting by pattern, strict parsing, and texts with numbered placeholders.
 */
#include "platform/core/number_format.h"

#include <gtest/gtest.h>

namespace Veldra {

TEST(NumberFormat, RoundsTheDecimalThatWasTyped) {
    // 2.675f is stored as about 2.67499995, so rounding the stored value would give 2.67; 2.68
    // comes from rounding the short decimal that stands for it.
    const struct {
        float value;
        const char* format;
        const char* expected;
    } cases[] = {
        {2.5f, "N0", "3"},       {-2.5f, "N0", "-3"},      {1234567.f, "N0", "1,234,567"},
        {999.5f, "N0", "1,000"}, {-0.2f, "N0", "0"},       {0.5f, "0", "1"},
        {0.04f, "0", "0"},       {2.675f, "0.00", "2.68"}, {0.005f, "0.00", "0.01"},
        {3, "0.00", "3.00"},     {1.5f, "0.##", "1.5"},    {1.999f, "0.##", "2"},
        {0.3f, "#", ""},         {12.6f, "#", "13"},       {7, "00", "07"},
        {0.1f, "", "0.1"},       {100, "", "100"},         {0, "", "0"},
        {0.0001f, "", "0.0001"}, {0.00001f, "", "1E-05"},  {1.5e10f, "", "1.5E+10"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
    // The magnitude of INT64_MIN doesn't fit in an int64_t, so negating it before formatting would
    // overflow.
    EXPECT_EQ(FormatNumber(INT64_MIN, "N0"), "-9,223,372,036,854,775,808");
}

TEST(NumberFormat, ParsesOnlyWholeTexts) {
    EXPECT_EQ(ParseNumber(" +1.5e2 "), 150);
    EXPECT_EQ(ParseInt("-12"), -12);
    for (const char* bad : {"", " ", "1x", "+-1", "nan", "1e999"}) EXPECT_FALSE(ParseNumber(bad)) << bad;
    EXPECT_FALSE(ParseInt("99999999999"));
}

TEST(NumberFormat, ABrokenPatternIsShownAsWritten) {
    EXPECT_EQ(FormatText("{1} of {0}, {{0}}", 2.5f, "half"), "half of 2.5, {0}");
    // The one argument fills {0}; a number without an argument and malformed braces stay as typed.
    EXPECT_EQ(FormatText("{3} {x} {} {0} {", 7), "{3} {x} {} 7 {");
}

}  // namespace Veldra
