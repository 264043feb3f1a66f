#include "preview/faded_rich_text.h"

#include <string>

#include "preview/tag_walk.h"

namespace preview {

namespace {

// Inserts at the end of the control's text; the formatting that a tag sets on
// the empty selection there is what the next inserted character takes.
class RichTextTarget : public TagTarget {
  public:
    explicit RichTextTarget(platform::RichTextControl& control) : control_(control) {}

    void Character(std::string_view character) override {
        SelectInsertionPoint();
        control_.SetSelText(control_.SelText() + std::string(character));
        ++inserted_;
        control_.SetSelStart(inserted_);
    }

    void LineBreak() override {}

    void Bold(bool on) override {
        SelectInsertionPoint();
        control_.SetSelBold(on);
    }

    void Italic(bool on) override {
        SelectInsertionPoint();
        control_.SetSelItalic(on);
    }

    void Underline(bool on) override {
        SelectInsertionPoint();
        control_.SetSelUnderline(on);
    }

    void Strikethru(bool on) override {
        SelectInsertionPoint();
        control_.SetSelStrikeThru(on);
    }

    void Shift(std::int16_t) override {}

    void Color(std::int32_t color) override {
        SelectInsertionPoint();
        control_.SetSelColor(color);
    }

    void Face(std::string_view name) override {
        SelectInsertionPoint();
        control_.SetSelFontName(name);
    }

  private:
    void SelectInsertionPoint() {
        control_.SetSelStart(inserted_);
        control_.SetSelLength(1);
    }

    platform::RichTextControl& control_;
    // 32 bits, so that texts beyond 32,767 characters go on to the end.
    std::int32_t inserted_ = 0;
};

}  // namespace

void ShowFadedRichText(platform::RichTextControl& control, std::string_view text,
                       platform::EventLoop&) {
    control.SetSelStart(0);
    control.SetSelBold(false);
    control.SetSelItalic(false);
    control.SetSelUnderline(false);
    control.SetSelStrikeThru(false);
    control.SetSelColor(0);
    control.SetText("");
    RichTextTarget target(control);
    WalkFadedText(text, target, LineBreaks::kNone);
}

}  // namespace preview
