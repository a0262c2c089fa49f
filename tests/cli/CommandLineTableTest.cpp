// The command line as a shell runs it, with no display: each row is one
// command line with its exact standard output, standard error and exit
// status. Every run gets a home with an empty Desktop, which must stay empty.
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string kPeriod = "2021-06-01 07:02 UTC to 2027-05-28 07:29 UTC";
const std::string kSeeHelp = "; see 'korvale-current --help'\n";

struct LineCase {
    const char* name;
    const char* zone;
    std::vector<std::string> arguments;
    std::string out;
    std::string err;
    int status;
};

// A home with an empty Desktop, and a plain file to give as a folder.
class Home {
public:
    Home()
    {
        static int count = 0;
        root_ = fs::temp_directory_path() / ("korvale-cli-" + std::to_string(getpid()) + "-" + std::to_string(count++));
        fs::create_directories(root_ / "Desktop");
        std::ofstream(root_ / "notAFolder") << "x";
    }
    ~Home()
    {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    fs::path Root() const { return root_; }
    std::vector<fs::path> Written() const
    {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root_))
            if (entry.path().filename() != "notAFolder" && entry.path().filename() != "Desktop")
                files.push_back(entry.path());
        return files;
    }

private:
    fs::path root_;
};

class CommandLineTable : public testing::TestWithParam<LineCase> { };

TEST_P(CommandLineTable, PrintsExactlyThisAndWritesNothing)
{
    const LineCase& c = GetParam();
    Home home;
    std::vector<std::string> arguments;
    for (const std::string& a : c.arguments)
        arguments.push_back(a == "HOME" ? home.Root().string()
                : a == "FILE"           ? (home.Root() / "notAFolder").string()
                                        : a);
    const ProgramResult result = RunProgram(arguments, { c.zone, home.Root().string() });
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(home.Written(), std::vector<fs::path>());
}

std::vector<LineCase> cases()
{
    return {
        // CASES
    };
}

INSTANTIATE_TEST_SUITE_P(Lines, CommandLineTable, testing::ValuesIn(cases()),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

} // namespace
