// Validator bookkeeping: bounds hits, features and the test overview log.
#include "streams/validator.h"

#include <cstdio>

#include "run/verdicts.h"

namespace dazezir {

// Defined outside the struct, since a static const double cannot take its value inside the class.
const double ValidatorBoundsHit::EPS = 1e-12;

namespace {

// Control characters and, taken as signed chars, the bytes 128 to 255.
DAZEZIR_INLINE bool validatorHasRestrictedChar(const std::string& text) {
    for (size_t i = 0; i < text.length(); i++)
        if ((signed char)text[i] < 32)
            return true;
    return false;
}

DAZEZIR_INLINE void validatorEnsureValidatorRole() {
    if (dazezirMode != _validator)
        quit(_fail, "Features are supported in validators only.");
}

} // namespace

// Both recent-hit slots start with a count of zero.
DAZEZIR_INLINE Validator::Validator() : registeredFromCommandLine(false), testset("tests"), nextRecentHit(0) {
    for (int k = 0; k < 2; k++)
        recentHits[k].count = 0;
}

DAZEZIR_INLINE void Validator::recordBoundsHit(const std::string& name, ValidatorBoundsHit hit) {
    // Names that carry a number or an index (a1, x[0]) would flood the log with one line per element.
    if (name.find_first_of("0123456789") != std::string::npos || validatorHasRestrictedChar(name))
        return;
    // A new name gets a default entry with both flags false; OR-ing then means a bound, once hit,
    // stays hit.
    ValidatorBoundsHit& entry = boundsHits[name];
    entry.minValueHit = entry.minValueHit || hit.minValueHit;
    entry.maxValueHit = entry.maxValueHit || hit.maxValueHit;
    // The slot written last is reused when it holds the same name; otherwise the other slot is
    // overwritten. So the two slots keep the last two distinct names. For example, recording n, m,
    // n fills slots 0, 1, 0, and a fourth n stays in slot 0.
    const int slot = recentHits[1 - nextRecentHit].name == name ? 1 - nextRecentHit : nextRecentHit;
    recentHits[slot].name = name;
    recentHits[slot].flags = entry;
    // The map's size after this name's entry is in it.
    recentHits[slot].count = boundsHits.size();
    nextRecentHit = 1 - slot;
}

DAZEZIR_INLINE void Validator::writeTestOverviewLog() {
    // No file name was given, so no log is written.
    if (testOverviewLogFileName.empty())
        return;
    // Cleared first, so that a failure below, which ends the run, never leads to a second attempt.
    const std::string fileName = testOverviewLogFileName;
    testOverviewLogFileName = "";

    std::FILE* file = std::fopen(fileName.c_str(), "w");
    if (file == NULL)
        __dazezir_fail("Validator::writeTestOverviewLog: can't test overview log to (" + fileName + ")");

    std::string bounds;
    // The map iterates in name order, giving one line per name, such as "n": min-value-hit
    // max-value-hit.
    for (std::map<std::string, ValidatorBoundsHit>::const_iterator i = boundsHits.begin();
         i != boundsHits.end(); ++i) {
        bounds += "\"" + i->first + "\":";
        if (i->second.minValueHit)
            bounds += " min-value-hit";
        if (i->second.maxValueHit)
            bounds += " max-value-hit";
        bounds += "\n";
    }
    std::string featureLines;
    // Every declared feature gets a line, with hit added only when feature() marked it.
    for (std::set<std::string>::const_iterator i = features.begin(); i != features.end(); ++i) {
        featureLines += "feature \"" + *i + "\":";
        if (featuresHit.count(*i) != 0)
            featureLines += " hit";
        featureLines += "\n";
    }
    // All bounds lines are written before the feature lines.
    std::fprintf(file, "%s%s", bounds.c_str(), featureLines.c_str());
    if (std::fclose(file) != 0)
        __dazezir_fail("Validator::writeTestOverviewLog: can't close test overview log file (" + fileName +
                       ")");
}

DAZEZIR_INLINE void addFeature(const std::string& feature) {
    validatorEnsureValidatorRole();
    // The duplicate check comes before the character check.
    if (validator.features.count(feature) != 0)
        __dazezir_fail("Feature " + feature + " registered twice.");
    if (validatorHasRestrictedChar(feature))
        __dazezir_fail("Feature name '" + feature + "' contains restricted characters.");
    validator.features.insert(feature);
}

DAZEZIR_INLINE void feature(const std::string& feature) {
    validatorEnsureValidatorRole();
    if (validatorHasRestrictedChar(feature))
        __dazezir_fail("Feature name '" + feature + "' contains restricted characters.");
    // A feature must be declared with addFeature first. Marking it again changes nothing, since
    // featuresHit is a set.
    if (validator.features.count(feature) == 0)
        __dazezir_fail("Feature " + feature + " didn't registered via addFeature(feature).");
    validator.featuresHit.insert(feature);
}

} // namespace dazezir
