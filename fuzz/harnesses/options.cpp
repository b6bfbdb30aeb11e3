// Fuzzing harness for options: the input becomes a command line, which registerGen parses; then the
// accessors and converters run on what it stored.
//
// Input: one plan byte, then the arguments separated by NUL bytes (the program name is fixed). The plan's
// low three bits choose the conversion applied to every value (see the switch below); bit 3 applies it to
// the positional arguments instead of the option values. A conversion that refuses a text ends the run
// with a verdict, as it does in a generator.
#include "dazezir.h"
#include "fuzz_support.h"

namespace {

// The conversion chosen by the plan, applied to one text (and, for the boolean reads, its key or index).
void optionsConvert(int conversion, const std::string& text, const std::string& key, int index) {
    switch (conversion) {
    case 0:
        opt<bool>(key);
        break;
    case 1:
        opt<bool>(index);
        break;
    case 2:
    case 3: {
        const int value = optValueToIntegral<int>(text, conversion == 3);
        FUZZ_CHECK(conversion == 2 || value >= 0);
        // A text that reads as an integer reads as the same real number.
        FUZZ_CHECK(optValueToLongDouble(text) == (long double)value);
        break;
    }
    case 4:
        optValueToLongDouble(text);
        break;
    case 5: {
        const std::string plain = parseExponentialOptValue(text);
        // The rewritten text has no exponent left to rewrite.
        FUZZ_CHECK(parseExponentialOptValue(plain) == plain);
        break;
    }
    case 6:
        opt(index);
        break;
    default:
        opt(key);
        break;
    }
}

void optionsRunOne(const std::string& input) {
    const unsigned char plan = fuzzHeaderByte(input, 0);
    std::vector<std::string> arguments(1, "options");
    if (input.size() > 1) {
        const std::vector<std::string> rest = fuzzSplit(input.substr(1), '\0');
        arguments.insert(arguments.end(), rest.begin(), rest.end());
    }
    std::vector<char*> argv;
    for (size_t i = 0; i < arguments.size(); i++)
        argv.push_back(&arguments[i][0]);
    argv.push_back(NULL);
    const int argc = int(arguments.size());

    registerGen(argc, &argv[0], 1);

    // What registration stored reads back unchanged, by position and by key.
    FUZZ_CHECK(__dazezir_argv.size() == arguments.size());
    for (int i = 0; i < argc; i++)
        FUZZ_CHECK(opt(i) == arguments[i]);
    const std::map<std::string, std::string> options = __dazezir_opts;
    for (std::map<std::string, std::string>::const_iterator it = options.begin(); it != options.end(); ++it) {
        FUZZ_CHECK(!it->first.empty());
        FUZZ_CHECK(has_opt(it->first));
        FUZZ_CHECK(opt(it->first) == it->second);
    }

    const int conversion = plan & 7;
    if (plan & 8) {
        // The program name is not a value: start at the first argument.
        for (int i = 1; i < argc; i++)
            optionsConvert(conversion, arguments[i], arguments[i], i);
    } else {
        int index = 0;
        for (std::map<std::string, std::string>::const_iterator it = options.begin(); it != options.end();
             ++it)
            optionsConvert(conversion, it->second, it->first, index++);
    }
    // Reads that must fail: an index past the table and a key that was not given.
    if (conversion == 6)
        opt(argc);
    if (conversion == 7)
        opt(std::string("no such key"));
}

} // namespace

FUZZ_IN_MEMORY_MAIN(optionsRunOne)
