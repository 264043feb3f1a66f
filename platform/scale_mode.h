#pragma once

#include <cstdint>

namespace platform {

// Units in which a form or picture box measures positions and sizes.
enum class ScaleMode : std::int16_t {
    kUser = 0,
    kTwips = 1,
    kPoints = 2,
    kPixels = 3,
};

}  // namespace platform
