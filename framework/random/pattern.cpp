// Patterns: construction from text, greedy matching without backtracking, and generation.
#include "random/pattern.h"
