// A checker for end-to-end tests of the judge profiles, built once per profile. The first token of the input
// file says what it does:
//   compare   reads one integer from the answer and one from the output and compares them
//   points    reads k from the output and gives k / 4 points
//   partial   reads n from the output and gives the partial verdict with grade n
//   silent    reads v from the output: 0 accepts, a negative v rejects, a positive v is grade v; no message
//   bug       fails as a broken checker does
//   options   accepts with its extra arguments (by index and by key) as the message
#include <string>

#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    const std::string action = inf.readToken();
    if (action == "points")
        quitp(ouf.readInt() / 4.0, "quarters");
    if (action == "partial")
        quitf(_pc(ouf.readInt()), "graded");
    if (action == "silent") {
        const int v = ouf.readInt();
        quitf(v == 0 ? _ok : v < 0 ? _wa : _pc(v), "%s", "");
    }
    if (action == "bug")
        quitf(_fail, "broken");
    if (action == "options") {
        ouf.readInt();
        quitf(_ok, "first=%s n=%s mode=%s flag=%d", opt(1).c_str(), opt("n").c_str(),
              has_opt("mode") ? opt("mode").c_str() : "-", int(opt<bool>("flag")));
    }
    const int expected = ans.readInt();
    const int found = ouf.readInt();
    if (expected != found)
        quitf(_wa, "expected %d, found %d", expected, found);
    quitf(_ok, "%d", found);
}
