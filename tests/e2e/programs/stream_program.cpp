// A small program that reads through the streams in the role its first argument names, for end-to-end tests
// of real standard input and real files: stream_program validator | checker <in> <out> <ans>.
#include <cstdio>
#include <string>
#include <vector>

#include "dazezir.h"

namespace {

// A test of a name, a space, three words, a line end, a comment line and nothing after it.
void validate() {
    registerValidation();
    inf.readToken("[a-z]{1,10}", "name");
    inf.readSpace();
    inf.readWords(3, "[a-z]+", "w");
    inf.readEoln();
    inf.readLine("[a-z_]*", "comment");
    inf.readEof();
}

// Compares the contestant's tokens with the jury's, token by token.
void check(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    const std::string title = inf.readLine();
    int count = 0;
    while (!ans.seekEof()) {
        const std::string expected = ans.readToken();
        const std::string found = ouf.readToken();
        count++;
        if (expected != found)
            quitf(_wa, "%s: token %d differs: expected '%s', found '%s'", title.c_str(), count,
                  expected.c_str(), found.c_str());
    }
    quitf(_ok, "%d tokens", count);
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string role = argc > 1 ? argv[1] : "";
    if (role == "validator")
        validate();
    else if (role == "checker")
        check(argc - 1, argv + 1);
    else
        std::fprintf(stderr, "unknown role\n");
    return role == "validator" ? 0 : 99;
}
