// A generator that prints what it reads from its options, for end-to-end tests of the option syntax and
// the typed reads: options_program [arguments...]. The keys n, size, real and flag are read typed.
#include <cstdio>
#include <map>
#include <string>

#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    std::printf("%d arguments\n", argc);
    for (std::map<std::string, std::string>::const_iterator option = __dazezir_opts.begin();
         option != __dazezir_opts.end(); ++option)
        std::printf("%s=%s\n", option->first.c_str(), option->second.c_str());
    if (has_opt("n"))
        std::printf("n %d\n", optValueToIntegral<int>(opt("n"), false));
    if (has_opt("size"))
        std::printf("size %d\n", optValueToIntegral<int>(opt("size"), true));
    if (has_opt("real"))
        std::printf("real %.6Lf\n", optValueToLongDouble(opt("real")));
    std::printf("flag %d\n", int(opt<bool>("flag")));
    return 0;
}
