// Every figure that has been measured, beside its target.
#pragma once

#include <string>

namespace Zarnel2::Bench {

class Scorecard {
public:
    void BeginSection(std::string_view title);
    /// Met when `value` is at most `limit`. One that could not be measured is not a number, and a miss.
    void Judge(std::string_view figure, double value, double limit, std::string_view unit = "");
    /// Says what went into the figure above, and what did not.
    void Note(std::string_view text);
    void Fail(std::string_view reason);

    void Print() const;
    int Misses() const { return _misses; }

private:
    std::string _text;
    int _misses = 0;
};

}  // namespace Zarnel2::Bench
