// The integer conversion used for range fields, animation fields and the
// header of a sprite file.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "sysutils/SysUtils.h"

namespace {

// Checks the conversion between texts and 32-bit integers in both directions, and the building of
// its error message. Two tables drive the first tests: each text goes through StrToInt, which
// throws on a refusal, and TryStrToInt, which returns an empty optional, so the two must agree.
// The message tests install a translator that stays in force across calls until it is cleared.
struct TAccepted {
    const char* Text;
    std::int32_t Value;
};

// Hex digits fill the 32 bits as a pattern, so $FFFFFFFF reads as -1, and a minus then negates
// with wraparound: -$FFFFFFFF gives 1 and -$80000000 stays the minimum. Decimal texts must fit the
// signed range, but may carry many leading zeros.
const TAccepted Accepted_Texts[] = {
    {"0", 0},
    {"-3", -3},
    {"+3", 3},
    {"07", 7},
    {"  7", 7},
    {"   -12", -12},
    {"$10", 16},
    {"x1f", 31},
    {"X1F", 31},
    {"0x1f", 31},
    {"0X1F", 31},
    {"$aBcD", 0xABCD},
    {"-$10", -16},
    {"+$10", 16},
    {"$7FFFFFFF", 2147483647},
    {"$FFFFFFFF", -1},
    {"$80000000", std::numeric_limits<std::int32_t>::min()},
    {"-$80000000", std::numeric_limits<std::int32_t>::min()},
    {"-$FFFFFFFF", 1},
    {"$00000001", 1},
    {"2147483647", 2147483647},
    {"-2147483648", std::numeric_limits<std::int32_t>::min()},
    {"00000000000000000042", 42},
    {"-0", 0},
};

TEST(Conversion, Accepts_Integer_Texts) {
    for (const TAccepted& Case : Accepted_Texts) {
        SCOPED_TRACE(std::string("text \"") + Case.Text + "\"");
        EXPECT_EQ(StrToInt(Case.Text), Case.Value);
        EXPECT_EQ(TryStrToInt(Case.Text), Case.Value);
    }
}

// Spaces may lead but not trail, and a tab is refused on either side. Hex takes at most eight
// digits, so $000000001 is refused although its value is 1. The last literal is split because \xA0
// would otherwise take the 7 as a further hex digit.
const char* const Refused_Texts[] = {
    "",
    " ",
    "+",
    "-",
    "$",
    "x",
    "0x",
    "-$",
    "7 ",
    "7\t",
    "\t7",
    "abc",
    "1e3",
    "1.5",
    "1,5",
    "+-1",
    "--1",
    "- 1",
    "$-1",
    "$ 1",
    "$1g",
    "0x0x1",
    "$$1",
    "$100000000",
    "$000000001",
    "2147483648",
    "-2147483649",
    "99999999999999999999",
    "\xC2\xA0"
    "7",
};

TEST(Conversion, Refuses_Other_Texts_Quoting_Them_Whole) {
    for (const char* Text : Refused_Texts) {
        SCOPED_TRACE(std::string("text \"") + Text + "\"");
        EXPECT_EQ(TryStrToInt(Text), std::nullopt);
        try {
            StrToInt(Text);
            // Reached only when StrToInt returns; the failure is not fatal, so the remaining texts
            // still run.
            ADD_FAILURE() << "no error raised";
        } catch (const EConvertError& Error) {
            EXPECT_EQ(Error.Message(), std::string("\"") + Text + "\" is not a valid integer value");
        }
    }
}

// English until a translator is set; the translator's text then takes the
// quoted text in the place of %1.
TEST(Conversion, Message_Is_English_Or_The_Translators_Text) {
    EXPECT_EQ(Invalid_Integer_Message(" 7 "), "\" 7 \" is not a valid integer value");
    EXPECT_EQ(Invalid_Integer_Message(""), "\"\" is not a valid integer value");
    Set_Message_Translator([](const char* Source) -> std::string {
        return std::string(Source) == Invalid_Integer_Source ? "''%1'' n'est pas une valeur enti\xC3\xA8re valide"
                                                             : Source;
    });
    EXPECT_EQ(Invalid_Integer_Message(""), "'''' n'est pas une valeur enti\xC3\xA8re valide");
    // An argument that itself reads %1 is put in as it stands and not filled again.
    EXPECT_EQ(Invalid_Integer_Message("%1"), "''%1'' n'est pas une valeur enti\xC3\xA8re valide");
    try {
        StrToInt("x");
        ADD_FAILURE() << "no error raised";
    } catch (const EConvertError& Error) {
        EXPECT_EQ(Error.Message(), "''x'' n'est pas une valeur enti\xC3\xA8re valide");
    }
    // Without this the French text would stay in force for tests that run later in the same
    // process.
    Set_Message_Translator(nullptr);
    EXPECT_EQ(Invalid_Integer_Message("x"), "\"x\" is not a valid integer value");
}

// A message's places take their arguments in any order, from %1 to %10 and
// past; a place without an argument stays.
TEST(Conversion, Message_Text_Fills_Each_Place_With_Its_Argument) {
    EXPECT_EQ(Message_Text("%2 before %1", {"a", "b"}), "b before a");
    // %10 is the tenth place here, not the first followed by a 0, and the bare % at the end stays.
    EXPECT_EQ(Message_Text("%1%10 %3 50%", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}), "1ten 3 50%");
    // With a single argument there is no tenth place, so %10 falls back to %1 and a literal 0,
    // giving "one0".
    EXPECT_EQ(Message_Text("%10 of %1", {"one"}), "one0 of one");
    EXPECT_EQ(Message_Text("%2 and %", {"one"}), "%2 and %");
}

// Passes for a derived type too, so a handler for Exception also catches conversion errors.
TEST(Conversion, The_Error_Is_An_Exception) { EXPECT_THROW(StrToInt("abc"), Exception); }

TEST(Conversion, IntToStr_Writes_Plain_Decimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(16), "16");
    EXPECT_EQ(IntToStr(-3), "-3");
    EXPECT_EQ(IntToStr(255), "255");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int32_t>::max()), "2147483647");
    // The minimum has no positive counterpart in 32 bits, so its digits can't come from simply
    // negating the value.
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST(Conversion, IntToStr_Reads_Back) {
    for (std::int32_t Value :
         {0, 1, -1, 30, -500, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        EXPECT_EQ(StrToInt(IntToStr(Value)), Value);
    }
}

}  // namespace
