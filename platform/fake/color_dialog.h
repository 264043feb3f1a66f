#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "platform/color_dialog.h"

namespace platform::fake {

// A color dialog driven by the test: each ShowColor takes the next answer
// the test queued (a color for OK, nothing for Cancel) and may run a handler
// while it is "open", as events run while a modal dialog waits.
class ColorDialog : public platform::ColorDialog {
  public:
    void ShowColor() override;
    std::int32_t Color() const override { return color_; }

    void QueueOk(std::int32_t color) { answers_.push_back(color); }
    void QueueCancel() { answers_.push_back(std::nullopt); }
    void WhileOpen(std::function<void()> handler) { whileOpen_ = std::move(handler); }

    int shows() const { return shows_; }

  private:
    std::int32_t color_ = 0;
    std::deque<std::optional<std::int32_t>> answers_;
    std::function<void()> whileOpen_;
    int shows_ = 0;
};

}  // namespace platform::fake
