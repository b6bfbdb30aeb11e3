// A program that defines common short names and the framework's helper names at global scope compiles
// (modular and single-file builds) and runs: the framework keeps its own names out of the program's way.
#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/temp_files.h"

#include <string>

namespace {

class UserNames : public ::testing::TestWithParam<std::string> {};

TEST_P(UserNames, AProgramOwnsTheGlobalNamespace) {
    TempDir dir;
    const std::string program = std::string(DAZEZIR_E2E_BIN_DIR) + "/e2e_user_names" + GetParam();
    const std::string in = dir.write("in.txt", "\n"), yes = dir.write("yes.txt", "yes\n");
    const ChildResult same = runProgram(program, {in, yes, yes});
    EXPECT_EQ(same.exitCode, 0) << same;
    EXPECT_EQ(same.err, "ok yes on line 1\n");
    const ChildResult other = runProgram(program, {in, dir.write("no.txt", "no\n"), yes});
    EXPECT_EQ(other.exitCode, 1) << other;
    EXPECT_EQ(other.err, "wrong answer no on line 1\n");
}

INSTANTIATE_TEST_SUITE_P(Builds, UserNames, ::testing::Values("", "_single"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param.empty() ? std::string("Modular") : std::string("SingleFile");
                         });

} // namespace
