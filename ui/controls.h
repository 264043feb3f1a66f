#pragma once

#include <cstdint>
#include <string>

#include "fade/color_codes.h"

namespace ui {

// Place and size of a control in twips (1/1440 inch), from the top left of
// the window's inner area.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Label {
    Bounds bounds;
    std::string caption;
    fade::ColorValue backColor = 0;
    fade::ColorValue foreColor = 0xFFFFFF;
    bool enabled = true;
};

struct ScrollBar {
    Bounds bounds;
    std::int16_t min = 1;
    std::int16_t max = 3;
    std::int16_t value = 3;
};

struct CheckBox {
    Bounds bounds;
    std::string caption;
    int value = 0;  // 0 off, 1 on
};

struct TextBox {
    Bounds bounds;
    std::string text;
};

// A picture that acts as a button; the program draws its word itself.
struct PictureButton {
    Bounds bounds;
    std::string word;
};

}  // namespace ui
