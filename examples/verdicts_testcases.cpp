// A checker for "is each number prime?" with t test cases: the input holds t and the numbers, the answer
// and the output one word YES or NO per number. Every message names the test case it is about.
// Run: verdicts_testcases input-file output-file answer-file [report-file [-appes]]
#include <string>

#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);

    const int t = inf.readInt();
    for (int i = 1; i <= t; i++) {
        setTestCase(i);
        const int number = inf.readInt();
        const std::string expected = ans.readToken("YES|NO");
        const std::string found = ouf.readToken("YES|NO", "answer");
        if (found != expected)
            expectedButFound(_wa, expected, found, "is %d prime", number);
    }
    quitf(_ok, "all answers are right");
}
