// Program roles: registration of checkers, validators and interactors, and the finalize guard.
#include "run/roles.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "run/help_screen.h"
#include "run/platform.h"
#include "run/result_file.h"
#include "streams/in_stream.h"
#include "streams/numbers.h"
#include "streams/validator.h"

namespace dazezir {

namespace {

const std::string usagePrefix = "Program must be run with the following arguments: ";
const std::string checkerUsage = "<input-file> <output-file> <answer-file> [<report-file> [<-appes>]]";
const std::string interactorUsage = "<input-file> <output-file> [<answer-file> [<report-file> [<-appes>]]]";
const std::string helpHint = "\nUse \"--help\" to get help information";
const std::string validatorUsage = "Validator must be run with the following arguments: "
                                   "[--testset testset] [--group group] [--testOverviewLogFileName fileName]";

bool equals(const char* argument, const char* text) {
    return argument != NULL && std::strcmp(argument, text) == 0;
}

// The steps every registration begins with.
void beginRegistration(TDazezirMode mode) {
    __dazezir_ensuresPreconditions();
    dazezirMode = mode;
    __dazezir_set_binary(stdin);
}

// The optional report file and -appes switch at argv[4] and argv[5] of checkers and interactors.
void takeResultSettings(int argc, char* argv[], const std::string& usage) {
    if (argc == 6 && !equals(argv[5], "-APPES") && !equals(argv[5], "-appes"))
        quit(_fail, usagePrefix + usage);
    resultName = argc >= 5 ? argv[4] : "";
    appesMode = argc == 6;
}

} // namespace

DAZEZIR_INLINE DazezirFinalizeGuard::~DazezirFinalizeGuard() {
    __dazezir_markExiting();
    const bool wasAlive = alive;
    alive = false;
    if (wasAlive) {
        if (dazezirMode == _checker && quitCount == 0)
            __dazezir_fail("Checker must end with quit or quitf call.");
        if (dazezirMode == _validator && readEofCount == 0 && quitCount == 0)
            __dazezir_fail("Validator must end with readEof call.");
    }
    validator.writeTestOverviewLog();
}

DAZEZIR_INLINE void __dazezir_closeTestOutput() {
    if (!__dazezir_ToutWatch::toutDestroyed && tout.is_open())
        tout.close();
}

DAZEZIR_INLINE void __dazezir_ensuresPreconditions() {
    const unsigned long long patterns[2] = {0x7FF8000000000000ULL, 0xFFF8000000000000ULL};
    for (int i = 0; i < 2; i++) {
        double value = 0;
        std::memcpy(&value, &patterns[i], sizeof(value));
        if (!__dazezir_isNaN(value))
            quit(_fail,
                 "Function __dazezir_isNaN is not working correctly: possible reason is '-ffast-math'");
    }
}

DAZEZIR_INLINE void registerDazezirCmd(int argc, char* argv[]) {
    beginRegistration(_checker);
    if (argc > 1 && equals(argv[1], "--help"))
        __dazezir_help();
    if (argc < 4 || argc > 6)
        quit(_fail, usagePrefix + checkerUsage + helpHint);
    takeResultSettings(argc, argv, checkerUsage);
    inf.init(argv[1], _input);
    ouf.init(argv[2], _output);
    ans.init(argv[3], _answer);
}

DAZEZIR_INLINE void registerDazezir(int argc, ...) {
    if (argc < 3 || argc > 5)
        quit(_fail, usagePrefix + checkerUsage);
    std::vector<char*> arguments(size_t(argc) + 1, (char*)NULL);
    va_list names;
    va_start(names, argc);
    for (int i = 1; i <= argc; i++)
        arguments[i] = va_arg(names, char*);
    va_end(names);
    registerDazezirCmd(argc + 1, &arguments[0]);
}

DAZEZIR_INLINE void registerInteraction(int argc, char* argv[]) {
    beginRegistration(_interactor);
    if (argc > 1 && equals(argv[1], "--help"))
        __dazezir_help();
    if (argc < 3 || argc > 6)
        quit(_fail, usagePrefix + interactorUsage + helpHint);
    takeResultSettings(argc, argv, interactorUsage);
    ignoreBrokenPipe();
    inf.init(argv[1], _input);
    tout.open(argv[2], std::ios_base::out);
    if (tout.fail() || !tout.is_open())
        quit(_fail, std::string("Can not write to the test-output-file '") + argv[2] + "'");
    ouf.init(stdin, _output);
    if (argc == 3)
        ans.streamName = "unopened answer stream";
    else
        ans.init(argv[3], _answer);
}

DAZEZIR_INLINE void registerValidation() {
    beginRegistration(_validator);
    inf.init(stdin, _input);
    inf.strict = true;
}

DAZEZIR_INLINE void registerValidation(int argc, char* argv[]) {
    registerValidation();
    validator.registeredFromCommandLine = true;
    // A value just taken becomes the current argument, so it is compared with the later option names too.
    for (int i = 1; i < argc; i++) {
        if (equals(argv[i], "--testset")) {
            if (i + 1 >= argc || argv[i + 1][0] == 0)
                quit(_fail, validatorUsage);
            validator.testset = argv[++i];
        }
        if (equals(argv[i], "--group")) {
            if (i + 1 >= argc)
                quit(_fail, validatorUsage);
            validator.group = argv[++i];
        }
        if (equals(argv[i], "--testOverviewLogFileName")) {
            if (i + 1 >= argc)
                quit(_fail, validatorUsage);
            validator.testOverviewLogFileName = argv[++i];
        }
    }
}

DAZEZIR_INLINE void startTest(int test) {
    const std::string name = vtos(test);
    if (std::freopen(name.c_str(), "w", stdout) == NULL)
        __dazezir_fail("Unable to write file '" + name + "'");
}

DAZEZIR_INLINE void disableFinalizeGuard() {
    DazezirFinalizeGuard::alive = false;
}

} // namespace dazezir
