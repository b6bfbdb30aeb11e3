// Validator bookkeeping: which named values hit their bounds and which declared features the test showed,
// written as the test overview log at exit.
#ifndef DAZEZIR_STREAMS_VALIDATOR_H
#define DAZEZIR_STREAMS_VALIDATOR_H

#include <map>
#include <set>
#include <string>

namespace dazezir {

// Whether a value hit the lower and the upper bound of its range.
struct ValidatorBoundsHit {
    // A real value closer than this to a bound hits it.
    static const double EPS;

    bool minValueHit;
    bool maxValueHit;

    ValidatorBoundsHit(bool minHit = false, bool maxHit = false) : minValueHit(minHit), maxValueHit(maxHit) {}
};

class Validator {
public:
    bool registeredFromCommandLine;
    std::string testset;
    std::string group;
    std::string testOverviewLogFileName;
    std::map<std::string, ValidatorBoundsHit> boundsHits;
    std::set<std::string> features;
    std::set<std::string> featuresHit;

    Validator();

    // Records the hit under name; names with digits or control characters are not recorded.
    void addBoundsHit(const std::string& name, ValidatorBoundsHit hit) {
        if (!repeatsLastHit(name, hit))
            recordBoundsHit(name, hit);
    }

    // Writes the test overview log once, when a log file name was given on the command line.
    void writeTestOverviewLog();

private:
    // The name of the last recorded hit and its entry's flags then, while the map holds lastHitCount
    // entries: a validator reads many values under one name, and a hit that adds nothing to that entry needs
    // no search of the map.
    std::string lastHitName;
    ValidatorBoundsHit lastHitFlags;
    size_t lastHitCount;

    // Whether hit adds nothing to the last recorded entry, name being its name. Names are short, so they are
    // compared here rather than by a library call.
    bool repeatsLastHit(const std::string& name, ValidatorBoundsHit hit) const {
        if (lastHitCount == 0 || lastHitCount != boundsHits.size() || name.size() != lastHitName.size() ||
            (hit.minValueHit && !lastHitFlags.minValueHit) || (hit.maxValueHit && !lastHitFlags.maxValueHit))
            return false;
        for (size_t i = 0; i < name.size(); i++)
            if (name[i] != lastHitName[i])
                return false;
        return true;
    }

    void recordBoundsHit(const std::string& name, ValidatorBoundsHit hit);
};

extern Validator validator;

// Declares a feature the validator may observe: addFeature("tree").
void addFeature(const std::string& feature);

// Marks a declared feature as shown by the test: feature("tree").
void feature(const std::string& feature);

} // namespace dazezir

#endif
