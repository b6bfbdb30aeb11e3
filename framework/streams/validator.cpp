// Validator bookkeeping: bounds hits, features and the test overview log.
#include "streams/validator.h"

const double ValidatorBoundsHit::EPS = 1e-12;

Validator::Validator() : registeredFromCommandLine(false), testset("tests") {}

void Validator::writeTestOverviewLog() {}
