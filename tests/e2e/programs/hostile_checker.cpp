// A checker for end-to-end tests on hostile contestant output: the first token of the input file says how
// it reads the output, and every way ends with a verdict that says what it read.
//   token           one token
//   tokens          every token up to the end
//   real            one real number
//   line            one line
//   lines           every line up to the end
//   ints <n>        a list of n integers, n taken from the input file
//   counted-ints    a count, then a list of that many integers
//   counted-tokens  a count, then a list of that many tokens
#include <string>
#include <vector>

#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    const std::string action = inf.readToken();
    if (action == "token")
        quitf(_ok, "a token of %d characters", int(ouf.readToken().size()));
    if (action == "real")
        quitf(_ok, "the real %.17g", ouf.readReal());
    if (action == "line")
        quitf(_ok, "a line of %d characters", int(ouf.readLine().size()));
    if (action == "tokens" || action == "lines") {
        long long count = 0;
        long long characters = 0;
        while (action == "tokens" ? !ouf.seekEof() : !ouf.eof()) {
            characters += (long long)(action == "tokens" ? ouf.readToken() : ouf.readLine()).size();
            count++;
        }
        quitf(_ok, "%lld %s, %lld characters", count, action.c_str(), characters);
    }
    if (action == "ints") {
        const std::vector<int> values = ouf.readInts(inf.readInt());
        quitf(_ok, "%d integers", int(values.size()));
    }
    if (action == "counted-ints") {
        const std::vector<int> values = ouf.readInts(ouf.readInt());
        quitf(_ok, "%d integers", int(values.size()));
    }
    if (action == "counted-tokens") {
        const std::vector<std::string> tokens = ouf.readTokens(ouf.readInt());
        quitf(_ok, "%d tokens", int(tokens.size()));
    }
    quitf(_fail, "unknown action %s", action.c_str());
}
