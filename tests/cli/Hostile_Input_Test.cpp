// Every command of the tool on inputs that never end or inflate without
// bound: each run ends within a second and 100 MB, measured on the child
// process, with the sprite file refused past 16 MB and the PNG sheet read for
// its pixels alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "support/Hostile_Inputs.h"
#include "support/Resource_Use.h"
#include "support/Temp_Folder.h"

namespace {

// A command and its arguments: IN stands for the input, OUT for a file in the
// test's folder.
struct TCommand {
    std::vector<std::string> Arguments;
    bool Reads_Png = false;
    int Refused_Exit = 1;  // check tells a file it cannot read by 2
};

const std::vector<TCommand> Commands = {
    {{"info", "IN"}},
    {{"check", "IN"}, false, 2},
    {{"to-png", "IN", "OUT"}},
    {{"to-basic", "IN", "-o", "OUT"}},
    {{"from-png", "IN", "OUT"}, true},
};

std::vector<std::string> Arguments_Of(const TCommand& Command, const std::string& In, const std::string& Out) {
    std::vector<std::string> Arguments = Command.Arguments;
    for (std::string& Argument : Arguments)
        if (Argument == "IN")
            Argument = In;
        else if (Argument == "OUT")
            Argument = Out;
    return Arguments;
}

class Hostile_Input : public testing::TestWithParam<THostile_Input> {};

TEST_P(Hostile_Input, Every_Command_Ends_In_Bounded_Time_And_Memory) {
    const THostile_Input& Input = GetParam();
    for (const TCommand& Command : Commands) {
        const std::string& Name = Command.Arguments[0];
        SCOPED_TRACE(Name);
        TTemp_Folder Folder;
        std::unique_ptr<TFifo_Feeder> Feeder;
        const std::string Path = Input.Make(Folder, Feeder);
        const std::string Named = !Input.On_Standard_Input ? Path : Command.Reads_Png ? "-" : "/dev/stdin";
        const TResource_Use Use = Run_Measured(CELLWRIGHT_TOOL, Arguments_Of(Command, Named, Folder.Path("out")),
                                               Input.On_Standard_Input ? Path : "/dev/null");
        Feeder.reset();

        std::cout << "[ measured ] " << Input.Name << ", " << Name << ": " << Use.Seconds << " s, " << Use.Peak_MB
                  << " MB\n";
        ASSERT_TRUE(Use.Ended) << "still running after " << Use.Seconds << " s";
        EXPECT_LT(Use.Seconds, Hostile_Most_Seconds);
        if (Memory_Is_Measurable) {
            EXPECT_LT(Use.Peak_MB, Hostile_Most_MB);
        }
        if (Command.Reads_Png && Input.Is_Png) {
            EXPECT_EQ(Use.Exit, 0) << Use.Errors;
            continue;
        }
        if (!Command.Reads_Png && Input.Past_16_MB) {
            EXPECT_EQ(Use.Exit, Command.Refused_Exit) << Use.Errors;
            EXPECT_EQ(std::count(Use.Errors.begin(), Use.Errors.end(), '\n'), 1) << Use.Errors;
            EXPECT_NE(Use.Errors.find("more than 16 MB"), std::string::npos) << Use.Errors;
        } else {
            // No sprite file, or no PNG: refused, or for check reported as such.
            EXPECT_NE(Use.Exit, 0) << Use.Errors;
            EXPECT_LE(std::count(Use.Errors.begin(), Use.Errors.end(), '\n'), 1) << Use.Errors;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, Hostile_Input, testing::ValuesIn(Hostile_Inputs()), Hostile_Input_Name);

}  // namespace
