// The control conformance suites on the in-memory controls.
#include "platform/fake/list_box.h"
#include "platform/fake/rich_text_model.h"
#include "tests/platform/list_box_conformance.h"
#include "tests/platform/rich_text_conformance.h"

namespace platform::fake {
namespace {

using conformance::ListBoxBackend;
using conformance::ListBoxConformance;
using conformance::RichTextConformance;

class FakeListBoxBackend : public ListBoxBackend {
  public:
    platform::ListBox& list() override { return list_; }
    unsigned codePage() override { return 1252; }
    std::string Shown(std::size_t index) override { return list_.items().at(index); }
    void AddShown(std::string_view text) override { list_.AddItem(text); }

  private:
    ListBox list_;
};

INSTANTIATE_TEST_SUITE_P(Fake, ListBoxConformance,
                         ::testing::Values([] { return std::make_unique<FakeListBoxBackend>(); }));

INSTANTIATE_TEST_SUITE_P(Fake, RichTextConformance,
                         ::testing::Values([]() -> std::unique_ptr<platform::RichTextControl> {
                             return std::make_unique<RichTextModel>();
                         }));

}  // namespace
}  // namespace platform::fake
