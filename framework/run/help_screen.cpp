// The program's display name and the help screen.
#include "run/help_screen.h"

#include <cstdio>
#include <cstdlib>

#include "streams/in_stream.h"

namespace dazezir {

// The help screen prints exactly 84 entries, the declared size of this array, so adding or
// removing an entry means changing both this size and the loop bound in __dazezir_help together.
const char* latestFeatures[84] = {
    "Fixed hypothetical UB in stringToDouble and stringToStrictDouble",
    "rnd.partition(size, sum[, min_part=0]) returns random (unsorted) partition which is a representation of "
    "the "
    "given `sum` as a sum of `size` positive integers (or >=min_part if specified)",
    "rnd.distinct(size, n) and rnd.distinct(size, from, to)",
    "opt<bool>(\"some_missing_key\") returns false now",
    "has_opt(key)",
    "Abort validator on validator.testset()/validator.group() if registered without using command line",
    "Print integer range violations in a human readable way like `violates the range [1, 10^9]`",
    "Opts supported: use them like n = opt<int>(\"n\"), in a command line you can use an exponential "
    "notation",
    "Reformatted",
    "Use setTestCase(i) or unsetTestCase() to support test cases (you can use it in any type of program: "
    "generator, interactor, validator or checker)",
    "Fixed issue #87: readStrictDouble accepts \"-0.00\"",
    "Fixed issue #83: added InStream::quitif(condition, ...)",
    "Fixed issue #79: fixed missed guard against repeated header include",
    "Fixed issue #80: fixed UB in case of huge quitf message",
    "Fixed issue #84: added readXs(size, indexBase = 1)",
    "Fixed stringstream repeated usage issue",
    "Fixed compilation with an older compiler in C++11 mode",
    "Batch of println functions (support collections, iterator ranges)",
    "Introduced rnd.perm(size, first = 0) to generate a `first`-indexed permutation",
    "Allow any whitespace in readInts-like functions for non-validators",
    "Ignore 4+ command line arguments ifdef EJUDGE",
    "Speed up of vtos",
    "Show line number in validators in case of incorrect format",
    "Truncate huge checker/validator/interactor message",
    "Fixed issue with readTokenTo of very long tokens, now aborts with _pe/_fail depending of a stream type",
    "Introduced InStream::ensure/ensuref checking a condition, returns wa/fail depending of a stream type",
    "Fixed compilation in VS 2015+",
    "Introduced space-separated read functions: readWords/readTokens, multilines read functions: "
    "readStrings/readLines",
    "Introduced space-separated read functions: "
    "readInts/readIntegers/readLongs/readUnsignedLongs/readDoubles/readReals/readStrictDoubles/"
    "readStrictReals",
    "Introduced split/tokenize functions to separate string by given char",
    "Introduced InStream::readUnsignedLong and InStream::readLong with unsigned long long paramerters",
    "Supported --testOverviewLogFileName for validator: bounds hits + features",
    "Fixed UB (sequence points) in random_t",
    "POINTS_EXIT_CODE returned back to 7 (instead of 0)",
    "Removed disable buffers for interactive problems, because it works unexpectedly in wine",
    "InStream over string: constructor of InStream from base InStream to inherit policies and std::string",
    "Added expectedButFound quit function, examples: expectedButFound(_wa, 10, 20), expectedButFound(_fail, "
    "ja, "
    "pa, \"[n=%d,m=%d]\", n, m)",
    "Fixed incorrect interval parsing in patterns",
    "Use registerGen(argc, argv, 1) to develop new generator, use registerGen(argc, argv, 0) to compile old "
    "generators (originally created for dazezir under 0.8.7)",
    "Introduced disableFinalizeGuard() to switch off finalization checkings",
    "Use join() functions to format a range of items as a single string (separated by spaces or other "
    "separators)",
    "Use -DENABLE_UNEXPECTED_EOF to enable special exit code (by default, 8) in case of unexpected eof. It "
    "is good "
    "idea to use it in interactors",
    "Use -DUSE_RND_AS_BEFORE_087 to compile in compatibility mode with random behavior of versions before "
    "0.8.7",
    "Fixed bug with nan in stringToDouble",
    "Fixed issue around overloads for size_t on x64",
    "Added attribute 'points' to the XML output in case of result=_points",
    "Exit codes can be customized via macros, e.g. -DPE_EXIT_CODE=14",
    "Introduced InStream function readWordTo/readTokenTo/readStringTo/readLineTo for faster reading",
    "Introduced global functions: format(), englishEnding(), upperCase(), lowerCase(), compress()",
    "Manual buffer in InStreams, some IO speed improvements",
    "Introduced quitif(bool, const char* pattern, ...) which delegates to quitf() in case of first argument "
    "is true",
    "Introduced guard against missed quitf() in checker or readEof() in validators",
    "Supported readStrictReal/readStrictDouble - to use in validators to check strictly float numbers",
    "Supported registerInteraction(argc, argv)",
    "Print checker message to the stderr instead of stdout",
    "Supported TResult _points to output calculated score, use quitp(...) functions",
    "Fixed to be compilable on Mac",
    "PC_BASE_EXIT_CODE=50 in case of defined TESTSYS",
    "Fixed issues 19-21, added __attribute__ format printf",
    "Some bug fixes",
    "ouf.readInt(1, 100) and similar calls return WA",
    "Modified random_t to avoid integer overflow",
    "Thanks to everyone who sent patches and reports",
    "Renamed class random -> class random_t",
    "Supported name parameter for read-and-validation methods, like readInt(1, 2, \"n\")",
    "Fixed bug in readDouble()",
    "Improved ensuref(), fixed nextLine to work in case of EOF, added startTest()",
    "Supported \"partially correct\", example: quitf(_pc(13), \"result=%d\", result)",
    "Added shuffle(begin, end), use it instead of random_shuffle(begin, end)",
    "Added readLine(const string& ptrn), fixed the logic of readLine() in the validation mode",
    "Package extended with samples of generators and validators",
    "Written the documentation for classes and public methods in dazezir",
    "Implemented random routine to support generators, use registerGen() to switch it on",
    "Implemented strict mode to validate tests, use registerValidation() to switch it on",
    "Now ncmp and wcmp are return WA if answer is suffix or prefix of the output",
    "Added InStream::readLong() and removed InStream::readLongint()",
    "Now no footer added to each report by default (use directive FOOTER to switch on)",
    "Now every checker has a name, use setName(const char* format, ...) to set it",
    "Thanks to the makers of the judging tools we test with",
    "Added 'ensure(condition, message = \"\")' feature, it works like assert()",
    "Compatible with older compiler versions",
    "Added footer with exit code information",
    "Added compatibility with EJUDGE (compile with EJUDGE directive)",
    "Added compatibility with Contester (compile with CONTESTER directive)",
};

// Sets the name that the help screen prints; a program that never calls this keeps the default
// "untitled checker" given to checkerName where the globals are defined.
DAZEZIR_INLINE void setName(const char* format, ...) {
    // The macro formats the variadic arguments with the printf-style format and defines the local
    // name read on the next line.
    DAZEZIR_FORMAT_VARIADIC(name, format);
    checkerName = name;
}

// Prints the banner, the checker name, the feature list and the expected command line to standard
// error, then ends the process. Nothing after a call to this runs, and no verdict is delivered
// through the judge profile.
DAZEZIR_INLINE void __dazezir_help() {
    // The banner is printed in a highlight colour and the colour is set back to 7 after the
    // checker name. 7 is also the colour deliveryConsole uses for a verdict's message.
    InStream::textColor(11);
    // The format string ends with a space and no newline, so this call and the next one print a
    // single line of the banner.
    std::fprintf(stderr, "dazezir %s, a framework for contest test tooling (see its README for the manual) ",
                 DAZEZIR_VERSION);
    std::fprintf(stderr, "by the dazezir developers, 2026\n");
    // The name is quoted so that an empty name or one with spaces is still visible.
    std::fprintf(stderr, "Checker name: \"%s\"\n", checkerName.c_str());
    InStream::textColor(7);

    // A blank line separates the banner from the feature list.
    std::fprintf(stderr, "\n");
    std::fprintf(stderr, "Latest features: \n");
    // The bound must stay equal to the size of latestFeatures. A larger bound reads past the
    // array, and a smaller one silently drops the last entries.
    for (int i = 0; i < 84; i++)
        std::fprintf(stderr, "*) %s\n", latestFeatures[i]);
    std::fprintf(stderr, "\n");

    // The usage line names the positional arguments the registrations read.
    std::fprintf(stderr, "Program must be run with the following arguments: \n");
    // The brackets are nested: the report file is optional, and -appes can only follow a report
    // file.
    std::fprintf(stderr, "    <input-file> <output-file> <answer-file> [<report-file> [<-appes>]]\n\n");

    // The exit code 3 is fixed here. It equals the default failure code of the native profile and
    // the failure code of the package and CMS profiles, but it does not go through
    // __dazezir_deliveryExitCode, so FAIL_EXIT_CODE and the EJUDGE defaults do not change it.
    halt(3);
}

} // namespace dazezir
