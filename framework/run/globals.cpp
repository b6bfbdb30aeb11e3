// The framework's global objects, all defined here in their creation order.
//
// Objects with dynamic initialisation are created in the order they are defined in this one file and
// destroyed in the reverse order. The order matters at exit: the argument and option tables and tout go
// first, then the finalize guard runs its checks and writes the validator's overview log, which still needs
// the validator, the names (the result file's and the feedback directory's) and the three streams (a verdict
// reported by the guard closes the streams).
// Values with constant initialisation hold their values before any of these.
#include <limits>

#include "dazezir.h"

namespace dazezir {

// Constant initialisation: no code runs for these.
TDazezirMode dazezirMode = _unknown;
bool DazezirFinalizeGuard::alive = true;
double __dazezir_points = std::numeric_limits<double>::infinity();
int __dazezir_testCase = -1;
bool __dazezir_hasTestCase = false;
bool appesMode = false;
int random_t::version = -1;
int __dazezir_format_buffer_usage_count = 0;
bool __dazezir_ToutWatch::toutDestroyed = false;
TJudgeProfile judgeProfile = _nativeProfile;
VerdictCause verdictCause = {false, false};
std::FILE* __dazezir_outcomeFile = NULL;
char __dazezir_format_buffer[__dazezir_format_buffer_size];
void (*streamReadEofHook)(InStream&) = countReadEofForGuard;
void (*textFailureHook)(const char*) = quitWithTextFailure;
void (*overviewLogWriter)() = NULL;

// Dynamic initialisation, in this order.
std::string outcomes[17] = {
    "accepted", "wrong-answer",   "presentation-error", "fail",     "fail",     "points",   "reserved",
    "reserved", "unexpected-eof", "reserved",           "reserved", "reserved", "reserved", "reserved",
    "reserved", "reserved",       "partially-correct"};
InStream inf;
InStream ouf;
InStream ans;
std::string resultName;
std::string feedbackDir;
std::string checkerName = "untitled checker";
random_t rnd;
Validator validator;
DazezirFinalizeGuard dazezirFinalizeGuard;
__dazezir_ToutWatch __dazezir_toutWatch;
std::fstream tout;
std::vector<std::string> __dazezir_argv;
std::map<std::string, std::string> __dazezir_opts;
std::set<std::string> optionsReadKeys;

} // namespace dazezir
