// reals_1e6: the reals checker with the tolerance fixed at 1e-6 (absolute or relative). Built from
// reals.cpp, which must sit next to this file.
//
// Usage: reals_1e6 <input-file> <output-file> <answer-file> [<report-file> [-appes]]
#define REALS_FIXED_TOLERANCE 1e-6
#include "reals.cpp"
