/*
 * Turns the figures of a run, with its seed and outcome, into a line of JSON.
 */
#include "Checks/Figures.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Zarnel2::Autoplay {

std::string Figures::ToJson(std::uint32_t seed, bool passed) const {
    // An ordered object keeps the keys as listed here, where the plain one would sort them by
    // name. The fingerprint goes in as text of 16 hexadecimal digits, padded with zeros, because
    // many readers of JSON would round so large a number.
    const nlohmann::ordered_json object{{"passed", passed},
                                        {"seed", seed},
                                        {"frames", frames},
                                        {"secondsOfPlay", std::lround(seconds)},
                                        {"actions", actions},
                                        {"launches", launches},
                                        {"levelsCompleted", levelsCompleted},
                                        {"gamesFinished", gamesFinished},
                                        {"heartsEarned", heartsEarned},
                                        {"heartsLost", heartsLost},
                                        {"wrongCups", wrongCups},
                                        {"restarts", restarts},
                                        {"erases", erases},
                                        {"inspections", inspections},
                                        {"fingerprint", fmt::format("{:016x}", fingerprint.Result())}};
    // Called without an indent, dump puts no line breaks between the entries.
    return object.dump();
}

}  // namespace Zarnel2::Autoplay
