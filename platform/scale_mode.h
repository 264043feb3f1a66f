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

// Pixels for one unit of a scale mode on a device with that many pixels to
// the inch; the user's scale counts in pixels until it is given its own.
inline double PixelsPerUnit(ScaleMode unit, double pixelsPerInch) {
    switch (unit) {
        case ScaleMode::kTwips:
            return pixelsPerInch / 1440;
        case ScaleMode::kPoints:
            return pixelsPerInch / 72;
        default:
            return 1;
    }
}

}  // namespace platform
