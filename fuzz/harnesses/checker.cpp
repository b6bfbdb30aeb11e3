// Fuzzing harness for a checker: a small but typical checker reads arbitrary contestant output with the
// number, token and line readers, compares it with the jury's answer and ends with a verdict, reported on
// standard error, in a plain result file or in an XML result file.
//
// Input: one byte choosing the report (its value modulo 3: standard error only, a result file, an XML
// result file), then the contestant's output. The test input and the jury's answer are fixed:
//   input:  3
//   answer: 10 -20 30 / hello 2.5 / the last line
// Every run ends with a verdict; a verdict is a normal end.
#include <cmath>

#include "dazezir.h"
#include "fuzz_support.h"

int main(int argc, char* argv[]) {
    const std::string input = fuzzReadAll(stdin);
    const int report = fuzzHeaderByte(input, 0) % 3;
    const std::string directory = fuzzScratchDir(argc, argv);
    const std::string inputPath = directory + "/input.txt";
    const std::string outputPath = directory + "/output.txt";
    const std::string answerPath = directory + "/answer.txt";
    const std::string resultPath = directory + "/result.txt";
    fuzzWriteFile(inputPath, "3\n");
    fuzzWriteFile(answerPath, "10 -20 30\nhello 2.5\nthe last line\n");
    fuzzWriteFile(outputPath, input.size() > 1 ? input.substr(1) : std::string());

    std::vector<std::string> arguments;
    arguments.push_back("checker");
    arguments.push_back(inputPath);
    arguments.push_back(outputPath);
    arguments.push_back(answerPath);
    if (report >= 1)
        arguments.push_back(resultPath);
    if (report == 2)
        arguments.push_back("-appes");
    std::vector<char*> checkerArgv;
    for (size_t i = 0; i < arguments.size(); i++)
        checkerArgv.push_back(&arguments[i][0]);
    checkerArgv.push_back(NULL);
    registerDazezirCmd(int(arguments.size()), &checkerArgv[0]);

    const int n = inf.readInt(1, 10, "n");
    for (int i = 1; i <= n; i++) {
        const long long expected = ans.readLong();
        const long long found = ouf.readLong(-1000000000000000000LL, 1000000000000000000LL, "a");
        if (found != expected)
            quitf(_wa, "%d-th numbers differ: expected %lld, found %lld", i, expected, found);
    }

    const std::string expectedWord = ans.readToken();
    const std::string word = ouf.readToken("[a-z]{1,20}", "word");
    const double expectedReal = ans.readDouble();
    const double real = ouf.readDouble();
    // Scores in the word's place: the real number is the score.
    if (word == "points")
        quitp(real, "points for '" + word + "'");
    if (word == "partial" && real >= 0 && real <= 100)
        quitf(_pc(int(real)), "partial credit %d", int(real));
    if (word != expectedWord)
        quitf(_wa, "expected word '%s', found '%s'", expectedWord.c_str(), word.c_str());
    if (!(std::fabs(real - expectedReal) <= 1e-6))
        expectedButFound(_wa, expectedReal, real, "real number");

    ans.nextLine();
    ouf.nextLine();
    const std::string expectedLine = ans.readLine();
    const std::string line = ouf.readLine();
    ouf.ensuref(line.size() <= 1000, "line of %d characters", int(line.size()));
    if (line != expectedLine)
        expectedButFound(_wa, expectedLine, line, "last line");
    // The quit sequence itself refuses output with anything but blanks after this.
    quitf(_ok, "%d numbers, '%s', %s", n, word.c_str(), __dazezir_part(line).c_str());
}
